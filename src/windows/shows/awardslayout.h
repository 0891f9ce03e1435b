#pragma once
// The awards window's controls as data, at its design size 519 x 295, and as
// typed members of the window, in creation order.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_AWARDS_CONTROLS(X) \
    X(PictureButton, Canvas1) \
    X(Label, lblAddHealthDirections) \
    X(QPushButton, cmdSave) \
    X(Label, Label11) \
    X(nameChooser, picName) \
    X(QTextEdit, txtNotes)

namespace awardswindow {

constexpr int designWidth = 519;
constexpr int designHeight = 295;

const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames awardsControls{OSTREVANE_AWARDS_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace awardswindow
