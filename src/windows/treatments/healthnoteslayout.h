#pragma once
// The health notes window's layout table at its design size of 587 x 416:
// the directions and Save along the top, the animal chooser, the notes
// below; and its controls as typed members of the window.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

// The controls by their names, in creation order.
#define OSTREVANE_HEALTH_NOTES_CONTROLS(X) \
    X(QPushButton, cmdSave) \
    X(Label, lblAddHealthDirections) \
    X(Label, Label11) \
    X(PictureButton, Canvas1) \
    X(nameChooser, picName) \
    X(QTextEdit, txtHealth)

namespace healthnoteswindow {

constexpr int designWidth = 587;
constexpr int designHeight = 416;

// In creation order.
const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames healthNotesControls{OSTREVANE_HEALTH_NOTES_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace healthnoteswindow
