#pragma once
// Controls of the weight and produce chart, as typed members of the chart.
#define OSTREVANE_WEIGHTCHART_CONTROLS(X) \
    X(ChartCanvas, picChart) \
    X(Slider, scrollChart) \
    X(Label, lblCompare) \
    X(Label, Label1) \
    X(QCheckBox, chkShowPregnant)
