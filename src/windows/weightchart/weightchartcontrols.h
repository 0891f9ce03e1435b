#pragma once
// Controls of the weight and produce chart, as typed members of the chart,
// and the comparison buttons' set. The same lists give the names code may
// write as text, checked while compiling (weightchartwindow::chartControls).

#include "windows/layout/controlnames.h"

#define OSTREVANE_WEIGHTCHART_CONTROLS(X) \
    X(ChartCanvas, picChart) \
    X(Slider, scrollChart) \
    X(Label, lblCompare) \
    X(Label, Label1) \
    X(QCheckBox, chkShowPregnant)

#define OSTREVANE_WEIGHTCHART_SETS(X) \
    X(CompareButton, optCompare)

namespace weightchartwindow {

inline constexpr ::layout::ControlNames chartControls{
    OSTREVANE_WEIGHTCHART_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_WEIGHTCHART_SETS(OSTREVANE_CONTROL_NAME)};

} // namespace weightchartwindow
