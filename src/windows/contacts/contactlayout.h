#pragma once
// The contact window's adding face as data, at its design size 440 x 100: the
// name, the category and Save; and as typed members of the window, in
// creation order.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_CONTACT_CONTROLS(X) \
    X(TextField, txtName) \
    X(Label, Label1) \
    X(QPushButton, cmdSave) \
    X(ComboBox, cboCategory) \
    X(Label, Label21)

namespace contactwindow {

constexpr int designWidth = 440;
constexpr int designHeight = 100;

const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames contactControls{OSTREVANE_CONTACT_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace contactwindow
