// The chart fills the control between the comparison buttons above and the
// age slider below; both rows keep their place at the top and the bottom
// when the control is resized. Rows in creation order, which is also the
// keyboard order. The comparison buttons are radio buttons of a set that
// report ticks from code too.
#include "windows/weightchart/weightchartlayout.h"

namespace layout {

const std::vector<ControlSpec>& weightChartControls()
{
    static const std::vector<ControlSpec> controls = {
        {.order = 1, .name = "picChart", .kind = Kind::Custom, .className = "ChartCanvas", .left = 0, .top = 51,
         .width = 690, .height = 229, .anchors = LockAll,
         .props = {.transparent = true, .noFocus = true, .tabIndex = 0}},
        {.order = 2, .name = "scrollChart", .kind = Kind::Slider, .left = 76, .top = 284, .width = 614, .height = 35,
         .anchors = LockLeft | LockRight | LockBottom,
         .tooltip = "Use the slider to change the amount of years that can be viewed at once. The maximum comes "
                    "from the Life Expectancy entered in your Settings.",
         .props = {.range = {.minimum = 1, .maximum = 7000, .value = 425, .lineStep = 300, .pageStep = 20,
                             .live = true},
                   .tabIndex = 1}},
        {.order = 3, .name = "optCompare", .index = 1, .kind = Kind::Custom,
         .className = "CompareButton", .left = 96, .top = 25,
         .width = 90, .height = 20, .anchors = LockLeftTop, .text = "Litter", .props = {.tabIndex = 2}},
        {.order = 4, .name = "lblCompare", .kind = Kind::Label, .left = 24, .top = 0, .width = 60, .height = 20,
         .anchors = LockLeftTop, .text = "Display:", .props = {.align = Align::Right, .tabIndex = 3}},
        {.order = 5, .name = "optCompare", .index = 2, .kind = Kind::Custom,
         .className = "CompareButton", .left = 204, .top = 25,
         .width = 97, .height = 20, .anchors = LockLeftTop, .text = "Siblings", .props = {.tabIndex = 4}},
        {.order = 6, .name = "optCompare", .index = 3, .kind = Kind::Custom,
         .className = "CompareButton", .left = 319, .top = 25,
         .width = 94, .height = 20, .anchors = LockLeftTop, .text = "All Records", .props = {.tabIndex = 5}},
        {.order = 7, .name = "Label1", .kind = Kind::Label, .left = 12, .top = 290, .width = 52, .height = 20,
         .anchors = LockLeft | LockBottom, .text = "Age", .props = {.align = Align::Right, .opaque = true,
         .tabIndex = 6}},
        {.order = 8, .name = "optCompare", .index = 4, .kind = Kind::Custom,
         .className = "CompareButton", .left = 430, .top = 25,
         .width = 99, .height = 20, .anchors = LockLeftTop, .text = "Sex", .props = {.tabIndex = 7}},
        {.order = 9, .name = "optCompare", .index = 0, .kind = Kind::Custom,
         .className = "CompareButton", .left = 96, .top = 0,
         .width = 273, .height = 20, .anchors = LockLeftTop, .text = "Current", .props = {.tabIndex = 8}},
        {.order = 10, .name = "chkShowPregnant", .kind = Kind::CheckBox, .left = 430, .top = 5, .width = 240,
         .height = 20, .anchors = LockLeftTop, .text = "Include weights while pregnant", .props = {.tabIndex = 9}},
    };
    return controls;
}

} // namespace layout
