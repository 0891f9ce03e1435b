#pragma once
// The waiting-list window's controls as data, at its design size 531 x 657,
// and as typed members of the window. The litter's parents, due date and
// offspring name lie in the group box GroupBox1.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_WAITING_CONTROLS(X) \
    X(PictureButton, Canvas1) \
    X(QPushButton, cmdSave) \
    X(QPushButton, cmdDelete) \
    X(Label, Label1) \
    X(QPushButton, cmdAddContact) \
    X(contactChooser, picBuyer) \
    X(TextField, txtID) \
    X(PictureButton, btnDatePickerApplied) \
    X(Label, Label13) \
    X(TextField, txtDateApplied) \
    X(Label, Label61) \
    X(TextField, txtPrice) \
    X(Label, lblmnyPrice) \
    X(Label, Label64) \
    X(ComboBox, cboStatus) \
    X(Label, Label62) \
    X(TextField, txtDeposit) \
    X(Label, lblmnyDeposit) \
    X(Label, Label63) \
    X(TextField, txtOwing) \
    X(Label, lblmnyOwing) \
    X(Label, lblReceived) \
    X(TextField, txtDateReceived) \
    X(PictureButton, btnDatePickerReceived) \
    X(GroupBox, GroupBox1) \
    X(Label, lblFather) \
    X(nameChooser, picFather) \
    X(nameChooser, picMother) \
    X(Label, lblMother) \
    X(Label, Label14) \
    X(TextField, txtDateDue) \
    X(PictureButton, btnDatePickerDue) \
    X(Label, Label65) \
    X(TextField, txtOffpringName) \
    X(Label, Label8) \
    X(QPlainTextEdit, txtNotes) \
    X(Label, Label11)

namespace waitingwindow {

constexpr int designWidth = 531;
constexpr int designHeight = 657;

// In creation order.
const std::vector<layout::ControlSpec>& controls();

// On a screen too low for the design: the litter beside the payments, the
// notes across the window beneath both.
const layout::CompactArrangement& compactArrangement();

inline constexpr layout::ControlNames waitingControls{OSTREVANE_WAITING_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace waitingwindow
