#pragma once
// The inbreeding calculator's controls as data, at its design size 1016 x 624
// (below its toolbar), and as typed members of the window.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_CALCULATOR_CONTROLS(X) \
    X(GroupBox, Frame1) \
    X(ComboBox, cboGenerations) \
    X(Label, lblMaleTitle) \
    X(Label, lblFemaleTitle) \
    X(nameChooser, picName_1) \
    X(nameChooser, picName_2) \
    X(QPushButton, cmdCalculateRC) \
    X(QPushButton, cmdCalculateCOI) \
    X(Label, lblGenerations) \
    X(PictureButton, Canvas1) \
    X(Label, lblDescription) \
    X(RecordList, lstCoefficient) \
    X(lpListboxPrinter, lpListboxPrinter1) \
    X(Toolbar1, Toolbar11) \
    X(PictureButton, cvsBack) \
    X(ComboBox, cboOrder) \
    X(Label, lblOrder)

namespace calculatorwindow {

constexpr int designWidth = 1016;
constexpr int designHeight = 624;

// In creation order.
const std::vector<layout::ControlSpec>& controls();
const std::vector<layout::ListSpec>& lists();

inline constexpr layout::ControlNames calculatorControls{OSTREVANE_CALCULATOR_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace calculatorwindow
