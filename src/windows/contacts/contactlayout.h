#pragma once
// The contact window as data, at its design size 625 x 385: the fields of
// one contact on the left, the notes on the right, Save and Delete in the
// top right corner; and its typed members, in creation order.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_CONTACT_CONTROLS(X) \
    X(TextField, txtID) \
    X(QPushButton, cmdDelete) \
    X(TextField, txtPhone) \
    X(QTextEdit, txtNotes) \
    X(TextField, txtEmail) \
    X(QTextEdit, txtAddress) \
    X(TextField, txtName) \
    X(Label, lblInfo) \
    X(Label, Label5) \
    X(Label, Label4) \
    X(Label, Label3) \
    X(Label, Label2) \
    X(Label, Label1) \
    X(QPushButton, cmdSave) \
    X(Label, Label31) \
    X(TextField, txtCity) \
    X(Label, Label32) \
    X(TextField, txtState) \
    X(Label, Label33) \
    X(TextField, txtCountry) \
    X(Label, Label34) \
    X(TextField, txtPostcode) \
    X(ComboBox, cboCategory) \
    X(Label, Label21) \
    X(PictureButton, Canvas1) \
    X(TextField, txtOrganization) \
    X(Label, Label22)

namespace contactwindow {

constexpr int designWidth = 625;
constexpr int designHeight = 385;

const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames contactControls{OSTREVANE_CONTACT_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace contactwindow
