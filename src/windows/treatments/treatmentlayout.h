#pragma once
// The treatment window's layout table at its design size of 674 x 441: the
// filter row along the top, the animal list on the left, the treatment and
// schedule group boxes on the right; and its controls as typed members of
// the window.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

// The controls by their names, in creation order.
#define OSTREVANE_TREATMENT_CONTROLS(X) \
    X(QCheckBox, optCStock) \
    X(PictureButton, imgHeart) \
    X(Label, lblFilter) \
    X(QPushButton, cmdClear) \
    X(QPushButton, cmdSelectAll) \
    X(GroupBox, fmeEdit) \
    X(TextField, txtVacsDate) \
    X(Label, Label1) \
    X(Label, Label2) \
    X(QCheckBox, chkDone) \
    X(Label, lblInfo) \
    X(QPushButton, cmdSave) \
    X(QPushButton, cmdDelete) \
    X(TextField, txtID) \
    X(ComboBox, cboVaccination) \
    X(PictureButton, btnDatePicker) \
    X(Label, lblCategory) \
    X(ComboBox, cboCategory) \
    X(Label, Label5) \
    X(QTextEdit, txtNotes) \
    X(AnimalSelectionList, SearchList) \
    X(PictureButton, Canvas1) \
    X(ComboBox, cboGroup) \
    X(Label, lblGroup) \
    X(ComboBox, cboCage) \
    X(Label, lblCage) \
    X(GroupBox, fmeSchedule) \
    X(TextField, txtVacsUntil) \
    X(Label, Label4) \
    X(TextField, txtVacsEvery) \
    X(PictureButton, btnDatePicker1) \
    X(Label, Label3)

namespace treatmentwindow {

constexpr int designWidth = 674;
constexpr int designHeight = 441;
// Editing one stored treatment leaves the treatment group box alone, at the
// left edge, in a window this high.
constexpr int editHeight = 325;

// In creation order.
const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames treatmentControls{OSTREVANE_TREATMENT_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace treatmentwindow
