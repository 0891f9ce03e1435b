#include "windows/swappicslayout.h"

namespace swappicswindow {

using namespace layout;

namespace {

ControlSpec choice(int order, int index, int left)
{
    return {.order = order, .name = "cboPicChoice", .index = index, .kind = Kind::ComboBox, .left = left, .top = 45,
            .width = 117, .height = 26, .props = {.editable = true, .autoComplete = true}};
}

ControlSpec preview(int order, int index, int left)
{
    return {.order = order, .name = "thumb", .index = index, .kind = Kind::Custom, .className = previewClass,
            .left = left, .top = 77, .width = 64, .height = 48};
}

} // namespace

// The directions, the two choices over their previews, the progress text
// and Move; creation order is the tab order.
const std::vector<ControlSpec>& controls()
{
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "lblSwapDirections", .kind = Kind::Label, .left = 19, .top = 10, .width = 286,
         .height = 19, .text = "Choose pictures to move", .props = {.fromTop = true}},
        choice(2, 1, 19),
        choice(3, 2, 188),
        preview(4, 1, 19),
        preview(5, 2, 179),
        {.order = 6, .name = "lblProgress", .kind = Kind::Label, .left = 20, .top = 142, .width = 169, .height = 47,
         .props = {.multiline = true}},
        {.order = 7, .name = "cmdSwap", .kind = Kind::PushButton, .left = 225, .top = 142, .width = 80, .height = 20,
         .text = "Move"},
    };
    return rows;
}

} // namespace swappicswindow
