// Option frame 5, "Background": the background picture and its
// transparency, the line border, the overlay, and the connectors between
// the generations (style, line colour, width). Places are within the frame.
#include "windows/printdesigner/layout/tables.h"

#include "base/pictures.h"

namespace printdesigner::layout {

using namespace ::layout;

namespace {

constexpr const char* frame = "fmePrintOption";
constexpr Rgb blue{0, 0, 255};
constexpr Rgb black{0, 0, 0};

ControlSpec row(int order, const char* name, Kind kind, int left, int top, int width, int height,
                const char* text = "", Props props = {})
{
    return {.order = order, .name = name, .kind = kind, .parent = frame, .parentIndex = Background, .left = left,
            .top = top, .width = width, .height = height, .text = text, .props = props};
}

ControlSpec heading(int order, const char* name, int left, int top, const char* text)
{
    return row(order, name, Kind::Label, left, top, 150, 19, text,
               {.italic = true, .textColor = blue, .transparent = true});
}

ControlSpec plain(int order, const char* name, int left, int top, int width, int height, const char* text)
{
    return row(order, name, Kind::Label, left, top, width, height, text, {.textColor = black, .transparent = true});
}

ControlSpec withTip(ControlSpec spec, const char* tip)
{
    spec.tooltip = tip;
    return spec;
}

ControlSpec hidden(ControlSpec spec)
{
    spec.visible = false;
    return spec;
}

} // namespace

const std::vector<ControlSpec>& backgroundFrame()
{
    static const std::vector<ControlSpec> rows = inFrame({
        row(600, "Canvas5", Kind::Canvas, 20, 12, 39, 44, "",
            {.transparent = true, .picture = &pictures::background, .noFocus = true}),
        {.order = 601, .name = "lblPrintOption", .index = 4, .kind = Kind::Label, .parent = frame,
         .parentIndex = Background, .left = 70, .top = 21, .width = 106, .height = 16, .text = "Background",
         .props = {.fontSize = 14, .italic = true, .textColor = Rgb{77, 103, 22}, .transparent = true}},
        row(602, "lblBackground", Kind::Label, 115, 49, 60, 16, "", {.textColor = blue, .transparent = true}),
        heading(603, "Label73112", 20, 68, "Background Picture"),
        row(604, "cboBackground", Kind::ComboBox, 20, 97, 155, 23, "",
            {.font = "Arial",
             .items = {"Birth Certificate", "Blank", "Blue", "Box - 4 generations", "Box - 5 generations",
                       "Box - 5g colored", "Butterflies", "Brown", "Fancy", "Formal", "Horizontal - 3 generations",
                       "Horizontal - 4 generations", "Leaves", "Lines", "Parchment", "Purple", "Rodent", "Tree"},
             .editable = true,
             .listIndex = 0}),
        withTip(row(605, "btnDeletePhoto", Kind::PushButton, 178, 101, 20, 20, "X"), "Remove background"),
        plain(606, "lblTransparency", 20, 132, 83, 22, "Transparency"),
        row(607, "sldTransparency", Kind::Slider, 118, 137, 75, 29, "",
            {.range = {.minimum = 0, .maximum = 100, .value = 0, .lineStep = 1, .pageStep = 20, .live = true,
                       .ticks = true}}),
        row(608, "CanvasTransparent", Kind::Canvas, 121, 166, 72, 10, "",
            {.transparent = true, .picture = &pictures::gradient, .noFocus = true}),
        withTip(row(609, "btnAddBackground", Kind::PushButton, 20, 188, 83, 23, "Custom"),
                "Choose a new background"),
        withTip(row(610, "cmdNetBackgrounds", Kind::PushButton, 20, 216, 83, 23, "Online"),
                "Choose a new background online"),
        row(611, "chkAddBorder", Kind::CheckBox, 20, 279, 143, 22, "Line border", {.checked = true}),
        row(612, "chkOverlay", Kind::CheckBox, 20, 310, 171, 20, "Overlay"),
        hidden(row(613, "cboOverlayType", Kind::ComboBox, 20, 342, 155, 20, "",
                   {.items = {"4 gen"}, .editable = true, .listIndex = 0})),
        hidden(withTip(row(614, "btnClearOverlay", Kind::PushButton, 178, 342, 20, 20, "X"), "Remove overlay")),
        heading(615, "Label73111", 20, 380, "Connectors"),
        row(616, "cboBracket", Kind::ComboBox, 20, 404, 180, 26, "",
            {.font = "Arial",
             .items = {"Lines", "Lines (blue and pink)", "Curly Brown", "Curly Blue", "Curly Green", "Curly Black",
                       "Swirls"},
             .editable = true,
             .listIndex = 0}),
        plain(617, "lblbrackcolour", 20, 447, 72, 22, "Line Colour"),
        row(618, "cmdBracketColour", Kind::Canvas, 115, 447, 19, 19, "", {.transparent = true, .noFocus = true}),
        hidden(row(619, "lblBracketColour", Kind::Label, 161, 453, 28, 14, "0,0,0",
                   {.textColor = Rgb{16, 128, 0}})),
        plain(620, "lblbracketwidth", 20, 481, 83, 22, "Bracket Width"),
        row(621, "sldBracketWidth", Kind::Slider, 125, 483, 75, 29, "",
            {.range = {.minimum = 0, .maximum = 5, .value = 3, .lineStep = 1, .pageStep = 20, .live = true,
                       .ticks = true}}),
    });
    return rows;
}

} // namespace printdesigner::layout
