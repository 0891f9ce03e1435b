// The directions over the operation box, Start to its right.
#include "windows/repair/fixlayout.h"

namespace fixwindow {

using namespace layout;

const std::vector<ControlSpec>& controls()
{
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "lblDirections", .kind = Kind::Label, .left = 28, .top = 13, .width = 391, .height = 20,
         .text = "Choose a repair option", .props = {.tabIndex = 0}},
        {.order = 2, .name = "cboRepair", .kind = Kind::ComboBox, .left = 28, .top = 41, .width = 391, .height = 26,
         .props = {.editable = true, .autoComplete = true, .tabIndex = 1}},
        {.order = 3, .name = "cmdFix", .kind = Kind::PushButton, .left = 431, .top = 45, .width = 80, .height = 22,
         .text = "Start", .props = {.tabIndex = 2}},
    };
    return rows;
}

} // namespace fixwindow
