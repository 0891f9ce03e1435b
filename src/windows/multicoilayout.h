#pragma once
// The subject-and-partners window's controls as data, at its design size
// 804 x 569, and as typed members of the window.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_MULTICOI_CONTROLS(X) \
    X(Label, imgHeart) \
    X(QPushButton, cmdClear) \
    X(RecordList, SearchListIndividual) \
    X(RecordList, SearchListMulti) \
    X(QPushButton, cmdDone) \
    X(Label, lblTip) \
    X(Label, imgHeart1) \
    X(Label, Label1) \
    X(ComboBox, cboGroup)
// Member 0 over the subject list, 1 over the partner list.
#define OSTREVANE_MULTICOI_SETS(X) \
    X(QCheckBox, optCStock) \
    X(Label, lblFilter)

namespace multicoiwindow {

constexpr int designWidth = 804;
constexpr int designHeight = 569;

const std::vector<layout::ControlSpec>& controls();
const std::vector<layout::ListSpec>& lists();

inline constexpr layout::ControlNames multiCoiControls{
    OSTREVANE_MULTICOI_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_MULTICOI_SETS(OSTREVANE_CONTROL_NAME)};

} // namespace multicoiwindow
