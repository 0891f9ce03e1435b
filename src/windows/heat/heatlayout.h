#pragma once
// The heat cycle window's controls as data, at its design size 476 x 327,
// and as typed members of the window.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_HEAT_CONTROLS(X) \
    X(PictureButton, Canvas1) \
    X(Label, lblInfo) \
    X(QPushButton, btnSave) \
    X(QPushButton, btnDelete) \
    X(Label, Label11) \
    X(nameChooser, picName) \
    X(Label, Label14) \
    X(TextField, txtID) \
    X(Label, Label1) \
    X(Label, lblNextHeat)
// The stage sets, indexed 0 proestrus, 1 estrus, 2 diestrus, 3 anestrus.
#define OSTREVANE_HEAT_SETS(X) \
    X(Label, lblHeatCycle) \
    X(TextField, txtHeatDate) \
    X(PictureButton, btnDatePicker)

namespace heatwindow {

constexpr int designWidth = 476;
constexpr int designHeight = 327;

// In creation order.
const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames heatControls{
    OSTREVANE_HEAT_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_HEAT_SETS(OSTREVANE_CONTROL_NAME)};

} // namespace heatwindow
