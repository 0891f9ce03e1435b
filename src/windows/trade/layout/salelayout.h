/*
 * Gives the sale window one list of its controls, which the window class expands into typed
 * members and this header expands into a table of names. The layout rows themselves come from
 * controls(), so the list and those rows have to be kept in step.
 */
#pragma once
// The sale window's controls as data, at its design size 531 x 589, and as
// typed members of the window, in creation order.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

// Each entry pairs a widget type with the control's name, which is also the member's name. A new
// control needs an entry here and a row at the same position in controls(), under the same name.
#define OSTREVANE_SALE_CONTROLS(X) \
    X(QPushButton, cmdDelete) \
    X(QTextEdit, txtPurchaseNotes) \
    X(TextField, txtID) \
    X(Label, Label11) \
    X(Label, Label8) \
    X(Label, Label1) \
    X(QPushButton, cmdSave) \
    X(TextField, txtPrice) \
    X(Label, Label61) \
    X(PictureButton, Canvas1) \
    X(nameChooser, picName) \
    X(Label, Label13) \
    X(TextField, txtDateForSale) \
    X(PictureButton, btnDatePicker2) \
    X(GroupBox, GroupBox1) \
    X(PictureButton, btnDatePicker1) \
    X(TextField, txtDateCollected) \
    X(Label, lblCollected) \
    X(TextField, txtOwing) \
    X(Label, Label63) \
    X(TextField, txtDeposit) \
    X(Label, Label62) \
    X(PictureButton, btnDatePicker) \
    X(Label, Label6) \
    X(TextField, txtDateSold) \
    X(QPushButton, cmdAddContact) \
    X(Label, lblCollectedHelp) \
    X(Label, lblmnyDeposit) \
    X(Label, lblmnyOwing) \
    X(contactChooser, picBuyer) \
    X(Label, lblmnyPrice) \
    X(Label, Label7)

namespace salewindow {

constexpr int designWidth = 531;
constexpr int designHeight = 589;

const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames saleControls{OSTREVANE_SALE_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace salewindow
