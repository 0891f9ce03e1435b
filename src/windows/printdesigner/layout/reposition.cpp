// The arrange window's one control: the certificate layout surface at the top
// left, keeping its size and place when the window is resized.
#include "windows/printdesigner/layout/tables.h"

namespace printdesigner::layout {

const std::vector<ControlSpec>& repositionControls()
{
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "repositionTree", .kind = ::layout::Kind::Custom, .className = "ccPedigreeLayout",
         .left = 0, .top = 0, .width = 955, .height = 669, .props = {.noFocus = true}},
    };
    return rows;
}

} // namespace printdesigner::layout
