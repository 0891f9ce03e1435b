// Option frame 2, "Page": orientation, margin with its small preview, and
// the buttons that move or spread every object of the layout at once.
// Places are within the frame.
#include "windows/printdesigner/layout/tables.h"

#include "base/pictures.h"

namespace printdesigner::layout {

using namespace ::layout;

namespace {

constexpr const char* frame = "fmePrintOption";
constexpr Rgb olive{77, 103, 22};
constexpr Rgb black{0, 0, 0};

ControlSpec label(int order, const char* name, int left, int top, int width, int height, const char* text,
                  Props props = {})
{
    props.transparent = true;
    if (!props.textColor) props.textColor = black;
    return {.order = order, .name = name, .kind = Kind::Label, .parent = frame, .parentIndex = Page, .left = left,
            .top = top, .width = width, .height = height, .text = text, .props = props};
}

ControlSpec heading(int order, const char* name, int left, int top, int width, int height, const char* text)
{
    return label(order, name, left, top, width, height, text, {.italic = true, .textColor = olive});
}

// A row's name, centred, with the hint of the row's two buttons.
ControlSpec centred(int order, const char* name, int left, int top, const char* text)
{
    ControlSpec row = label(order, name, left, top, 95, 18, text, {.align = Align::Centre});
    row.tooltip = "Move all objects towards or away from centre";
    return row;
}

ControlSpec button(int order, const char* name, int left, int top, const char* caption, int tabIndex)
{
    return {.order = order, .name = name, .kind = Kind::PushButton, .parent = frame, .parentIndex = Page,
            .left = left, .top = top, .width = 45, .height = 20, .text = caption, .props = {.tabIndex = tabIndex}};
}

ControlSpec emptyCanvas(int order, const char* name, int left, int top)
{
    return {.order = order, .name = name, .kind = Kind::Canvas, .parent = frame, .parentIndex = Page, .left = left,
            .top = top, .width = 32, .height = 28, .props = {.transparent = true, .noFocus = true}};
}

} // namespace

const std::vector<ControlSpec>& pageFrame()
{
    static const std::vector<ControlSpec> rows = inFrame({
        {.order = 300, .name = "Canvas8", .kind = Kind::Canvas, .parent = frame, .parentIndex = Page, .left = 20,
         .top = 18, .width = 39, .height = 40, .props = {.transparent = true, .picture = &pictures::layout,
                                                         .noFocus = true}},
        {.order = 301, .name = "lblPrintOption", .index = 6, .kind = Kind::Label, .parent = frame,
         .parentIndex = Page, .left = 61, .top = 18, .width = 92, .height = 18, .text = "Page",
         .props = {.fontSize = 14, .italic = true, .textColor = olive, .transparent = true}},
        emptyCanvas(302, "Canvas7", 20, 77),
        {.order = 303, .name = "optPortrait", .index = 1, .kind = Kind::RadioButton, .parent = frame,
         .parentIndex = Page, .left = 65, .top = 77, .width = 92, .height = 18, .text = "Landscape",
         .tooltip = "Landscape", .props = {.checked = true, .tabIndex = 0}},
        emptyCanvas(304, "Canvas9", 22, 111),
        {.order = 305, .name = "optPortrait", .index = 0, .kind = Kind::RadioButton, .parent = frame,
         .parentIndex = Page, .left = 65, .top = 114, .width = 87, .height = 18, .text = "Portrait",
         .tooltip = "Portrait", .props = {.tabIndex = 1}},
        heading(306, "Label2", 22, 151, 52, 16, "Margin"),
        {.order = 307, .name = "picCertBackdrop", .kind = Kind::Rectangle, .parent = frame, .parentIndex = Page,
         .left = 20, .top = 179, .width = 70, .height = 48,
         .props = {.fill = Rgb{255, 255, 255}, .border = 1, .borderColor = black}},
        {.order = 308, .name = "picCertDemo", .kind = Kind::Rectangle, .parent = "picCertBackdrop", .left = 35,
         .top = 189, .width = 40, .height = 27,
         .props = {.fill = Rgb{255, 255, 0}, .border = 1, .borderColor = black}},
        {.order = 309, .name = "sldMargin", .kind = Kind::Slider, .parent = frame, .parentIndex = Page, .left = 20,
         .top = 234, .width = 170, .height = 29, .tooltip = "Slide to increase margins",
         .props = {.range = {.minimum = 0, .maximum = 20, .value = 0, .lineStep = 1, .pageStep = 2, .live = true,
                             .ticks = true},
                   .tabIndex = 2}},
        // Holds the layout's position list; never shown.
        {.order = 310, .name = "lblObjectPositions", .kind = Kind::Label, .parent = frame, .parentIndex = Page,
         .left = 113, .top = 246, .width = 89, .height = 17, .visible = false},
        heading(311, "Label3", 20, 275, 133, 16, "Move all objects"),
        label(312, "Label13", 20, 305, 81, 16, "Horizontal"),
        button(313, "cmdNudgeLeft", 95, 303, "left", 8),
        button(314, "cmdNudgeRight", 143, 303, "right", 7),
        label(315, "Label39", 22, 337, 91, 16, "Vertical"),
        button(316, "cmdNudgeUp", 95, 335, "up", 10),
        button(317, "cmdNudgeDown", 143, 335, "down", 9),
        heading(318, "Label43", 22, 411, 133, 16, "Compress / Expand"),
        centred(319, "Label14", 6, 440, "Horizontal"),
        button(320, "cmdCompress", 95, 439, "> <", 4),
        button(321, "cmdExpand", 143, 439, "< >", 3),
        centred(322, "Label15", 0, 469, "Vertical"),
        button(323, "cmdCompressHeight", 95, 471, "> <", 6),
        button(324, "cmdExpandHeight", 143, 471, "< >", 5),
    });
    return rows;
}

} // namespace printdesigner::layout
