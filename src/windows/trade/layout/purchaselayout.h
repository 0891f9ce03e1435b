#pragma once
// The purchase window's controls as data, at its design size 489 x 427, and
// as typed members of the window, in creation order.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_PURCHASE_CONTROLS(X) \
    X(QPushButton, cmdDelete) \
    X(QPushButton, cmdAddContact) \
    X(QTextEdit, txtPurchaseNotes) \
    X(TextField, txtDatePurchased) \
    X(TextField, txtID) \
    X(Label, Label11) \
    X(Label, Label8) \
    X(Label, Label7) \
    X(Label, Label6) \
    X(Label, Label1) \
    X(QPushButton, cmdSave) \
    X(TextField, txtPrice) \
    X(Label, Label61) \
    X(PictureButton, Canvas1) \
    X(nameChooser, picName) \
    X(PictureButton, btnDatePicker) \
    X(contactChooser, picSeller)

namespace purchasewindow {

constexpr int designWidth = 489;
constexpr int designHeight = 427;

const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames purchaseControls{OSTREVANE_PURCHASE_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace purchasewindow
