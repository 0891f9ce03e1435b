#pragma once
// The diet window's layout table at its design size of 556 x 431: the filter
// row along the top, the animal list on the left, the group box "Schedule"
// with the feeding's fields and buttons on the right; and its controls as
// typed members of the window.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

// The controls by their names, in creation order.
#define OSTREVANE_DIET_CONTROLS(X) \
    X(GroupBox, fmeEdit) \
    X(QPushButton, cmdDelete) \
    X(QPushButton, cmdSave) \
    X(Label, lblInfo) \
    X(Label, Label4) \
    X(TextField, txtId) \
    X(ComboBox, cboMinutes) \
    X(Label, Label3) \
    X(ComboBox, cboHour) \
    X(Label, Label2) \
    X(ComboBox, cboDay) \
    X(Label, Label1) \
    X(QTextEdit, txtDiet) \
    X(QPushButton, cmdClear) \
    X(QPushButton, cmdSelectAll) \
    X(AnimalSelectionList, SearchList) \
    X(Label, lblFilter) \
    X(PictureButton, imgHeart) \
    X(QCheckBox, optCStock) \
    X(PictureButton, Canvas1)

namespace dietwindow {

constexpr int designWidth = 556;
constexpr int designHeight = 431;
// Adding: the list at the left edge and the group box this far to its right,
// in a window this high.
constexpr int listGap = 20;
constexpr int addHeight = 431;
// Editing one stored feeding leaves the group box alone, at the left edge,
// in a window this high.
constexpr int editHeight = 396;

// In creation order.
const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames dietControls{OSTREVANE_DIET_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace dietwindow
