#pragma once
// The repair window's controls as data, at its design size 531 x 87, and as
// typed members of the window.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

// In creation order.
#define OSTREVANE_FIX_CONTROLS(X) \
    X(Label, lblDirections) \
    X(ComboBox, cboRepair) \
    X(QPushButton, cmdFix)

namespace fixwindow {

constexpr int designWidth = 531;
constexpr int designHeight = 87;

const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames fixControls{OSTREVANE_FIX_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace fixwindow
