#include "windows/multicoilayout.h"

#include "base/pictures.h"

namespace multicoiwindow {

using namespace layout;

namespace {

ControlSpec stockBox(int order, int index, int left, int top, int width)
{
    return {.order = order, .name = "optCStock", .index = index, .kind = Kind::CheckBox, .left = left, .top = top,
            .width = width, .height = 21, .props = {.checked = true, .clickFocus = true}};
}

ControlSpec heart(int order, const char* name, int left, int top, int width)
{
    return {.order = order, .name = name, .kind = Kind::Label, .left = left, .top = top, .width = width,
            .height = 19, .props = {.picture = pictures::heart_16, .noFocus = true, .passesPointer = true}};
}

ControlSpec filterLabel(int order, int index, int left, int width, const char* text)
{
    return {.order = order, .name = "lblFilter", .index = index, .kind = Kind::Label, .left = left, .top = 10,
            .width = width, .height = 21, .text = text,
            .props = {.bold = true, .textColor = Rgb{255, 0, 0}, .passesPointer = true}};
}

} // namespace

// Each list with its my-stock box and filter line above it, the group
// filter above the partners, the buttons and the tip below.
const std::vector<ControlSpec>& controls()
{
    static const std::vector<ControlSpec> rows = {
        stockBox(1, 0, 0, 10, 36),
        heart(2, "imgHeart", 36, 10, 19),
        filterLabel(3, 0, 79, 129, "Subject Animal"),
        {.order = 4, .name = "cmdClear", .kind = Kind::PushButton, .left = 7, .top = 536, .width = 137,
         .height = 23, .text = "Clear Selections", .tooltip = "Clear all selections", .props = {.tabIndex = 2}},
        {.order = 5, .name = "SearchListIndividual", .kind = Kind::ListBox, .left = 7, .top = 43, .width = 386,
         .height = 479, .props = {.fontSize = 11, .tabIndex = 0, .scrollBars = true}},
        {.order = 6, .name = "SearchListMulti", .kind = Kind::ListBox, .left = 398, .top = 44, .width = 386,
         .height = 479, .props = {.fontSize = 11, .tabIndex = 1, .scrollBars = true}},
        {.order = 7, .name = "cmdDone", .kind = Kind::PushButton, .left = 678, .top = 534, .width = 106,
         .height = 22, .text = "Calculate", .props = {.fontSize = 11, .clickFocus = true}},
        {.order = 8, .name = "lblTip", .kind = Kind::Label, .left = 133, .top = 536, .width = 450, .height = 20,
         .text = "Hold down the Ctrl key to select mulitple partners",
         .props = {.align = Align::Centre, .passesPointer = true}},
        stockBox(9, 1, 385, 12, 33),
        heart(10, "imgHeart1", 422, 12, 23),
        filterLabel(11, 1, 466, 72, "My Stock"),
        {.order = 12, .name = "Label1", .kind = Kind::Label, .left = 503, .top = 10, .width = 80, .height = 20,
         .text = "Group", .props = {.align = Align::Right, .passesPointer = true}},
        {.order = 13, .name = "cboGroup", .kind = Kind::ComboBox, .left = 595, .top = 8, .width = 189, .height = 20,
         .props = {.editable = true, .tabIndex = 3}},
    };
    return rows;
}

const std::vector<ListSpec>& lists()
{
    static const std::vector<ListSpec> specs = {
        {.name = "SearchListIndividual", .columns = 2, .widths = "0,300", .headings = {"Id", "Subject Animal"}},
        {.name = "SearchListMulti", .columns = 2, .widths = "0,300", .headings = {"Id", "Partners"},
         .multiSelect = true},
    };
    return specs;
}

} // namespace multicoiwindow
