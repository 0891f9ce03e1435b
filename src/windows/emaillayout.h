#pragma once
// The support request window's controls as data, at its design size 582 x 369
// (below its menu bar), and as typed members of the window.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

// In creation order.
#define OSTREVANE_EMAIL_CONTROLS(X) \
    X(QPushButton, cmdSend) \
    X(TextField, emailAddress) \
    X(Label, StaticText1) \
    X(Label, txtDirections) \
    X(QTextEdit, emailContents) \
    X(TextField, emailSubject) \
    X(Label, Subject)

namespace emailwindow {

constexpr int designWidth = 582;
constexpr int designHeight = 369;

const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames emailControls{OSTREVANE_EMAIL_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace emailwindow
