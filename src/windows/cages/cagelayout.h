#pragma once
// The cages and tags window as data, at its design size 581 x 614, and its
// typed members.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_CAGE_CONTROLS(X) \
    X(PictureButton, Canvas1) \
    X(Label, Label1) \
    X(PictureButton, cmdExportCage) \
    X(PictureButton, cmdPrintCage) \
    X(GroupBox, Frame1) \
    X(Label, Label2) \
    X(ComboBox, cboGroup) \
    X(PictureButton, picHeart) \
    X(QCheckBox, chkMyStock) \
    X(RecordList, lstCage) \
    X(Label, lblTotal)
// The order buttons: 0 cage, 1 name, 2 tag.
#define OSTREVANE_CAGE_SETS(X) X(QRadioButton, optOrder)

namespace cagewindow {

constexpr int designWidth = 581;
constexpr int designHeight = 614;

const std::vector<layout::ControlSpec>& controls();
const std::vector<layout::ListSpec>& lists();

inline constexpr layout::ControlNames cageControls{
    OSTREVANE_CAGE_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_CAGE_SETS(OSTREVANE_CONTROL_NAME)};

} // namespace cagewindow
