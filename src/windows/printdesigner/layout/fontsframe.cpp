// Option frame 3, "Fonts": font, size, style and colour of the title, the
// main animal's name and the other texts, the prefix and suffix colours, the
// whole-name highlights and the wrap length. The colours are held as text in
// hidden labels beside their swatches. Places are within the frame.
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
    return {.order = order, .name = name, .kind = kind, .parent = frame, .parentIndex = Fonts, .left = left,
            .top = top, .width = width, .height = height, .text = text, .props = props};
}

ControlSpec heading(int order, const char* name, int left, int top, int width, int height, const char* text)
{
    return row(order, name, Kind::Label, left, top, width, height, text,
               {.italic = true, .textColor = blue, .transparent = true});
}

ControlSpec rightLabel(int order, const char* name, int left, int top, int width, int height, const char* text)
{
    return row(order, name, Kind::Label, left, top, width, height, text,
               {.align = Align::Right, .textColor = black, .transparent = true});
}

ControlSpec colourLabel(int order, const char* name, int left, int top, int width, const char* colour)
{
    ControlSpec label = row(order, name, Kind::Label, left, top, width, 14, colour);
    label.visible = false;
    return label;
}

ControlSpec fontBox(int order, const char* name, int left, int top, bool completes)
{
    return row(order, name, Kind::ComboBox, left, top, 147, 26, "Arial",
               {.items = {"Arial"}, .editable = true, .autoComplete = completes, .listIndex = 0});
}

ControlSpec sizeBox(int order, const char* name, int left, int top, const char* size)
{
    return row(order, name, Kind::ComboBox, left, top, 49, 26, size,
               {.items = {size}, .editable = true, .listIndex = 0});
}

ControlSpec boldBox(int order, const char* name, int left, int top, int width)
{
    return row(order, name, Kind::CheckBox, left, top, width, 21, "B", {.bold = true});
}

ControlSpec italicBox(int order, const char* name, int left, int top)
{
    return row(order, name, Kind::CheckBox, left, top, 28, 21, "I", {.font = "Times New Roman", .italic = true});
}

ControlSpec swatch(int order, const char* name, int left, int top, int size)
{
    return row(order, name, Kind::Canvas, left, top, size, size, "", {.transparent = true, .noFocus = true});
}

} // namespace

const std::vector<ControlSpec>& fontsFrame()
{
    static const std::vector<ControlSpec> rows = inFrame({
        row(400, "Canvas6", Kind::Canvas, 20, 15, 35, 34, "",
            {.transparent = true, .picture = &pictures::font1, .noFocus = true}),
        {.order = 401, .name = "lblPrintOption", .index = 5, .kind = Kind::Label, .parent = frame,
         .parentIndex = Fonts, .left = 62, .top = 19, .width = 63, .height = 16, .text = "Fonts",
         .props = {.fontSize = 14, .italic = true, .textColor = Rgb{77, 103, 22}, .transparent = true}},
        // The title ("Organization Name")
        heading(402, "Label1", 17, 61, 125, 16, "Organization Name"),
        colourLabel(403, "lblTitleColour", 158, 61, 35, "0,0,0"),
        fontBox(404, "cboTitleFont", 52, 82, true),
        rightLabel(405, "Label26", 8, 89, 32, 19, "Font"),
        sizeBox(406, "cboTitleFontSize", 52, 110, "12"),
        rightLabel(407, "Label25", 9, 112, 31, 19, "Size"),
        swatch(408, "cmdTitleFontColour", 111, 115, 17),
        boldBox(409, "chkTitleBold", 135, 112, 30),
        italicBox(410, "chkTitleItalic", 165, 112),
        // The main animal's name
        heading(411, "Label30", 17, 155, 166, 16, "Main Animal Name"),
        colourLabel(412, "lblSubjectColour", 158, 156, 36, "0,0,0"),
        fontBox(413, "cboSubjectFont", 51, 174, true),
        rightLabel(414, "Label28", 9, 182, 32, 19, "Font"),
        sizeBox(415, "cboSubjectFontSize", 51, 201, "8"),
        rightLabel(416, "Label4", 10, 204, 31, 19, "Size"),
        swatch(417, "cmdSubjectFontColour", 110, 207, 17),
        boldBox(418, "chkSubjectBold", 135, 205, 30),
        italicBox(419, "chkSubjectItalic", 166, 205),
        // Every other text
        heading(420, "Label24", 17, 237, 166, 16, "Other text"),
        colourLabel(421, "lblColor", 158, 237, 36, "0,0,0"),
        fontBox(422, "cboFont", 50, 258, false),
        rightLabel(423, "Label27", 9, 263, 32, 19, "Font"),
        sizeBox(424, "cboFontSize", 50, 282, "8"),
        rightLabel(425, "Label29", 10, 285, 31, 19, "Size"),
        swatch(426, "cmdBodyFontColour", 110, 285, 16),
        boldBox(427, "chkBodyBold", 137, 285, 31),
        italicBox(428, "chkBodyItalic", 166, 286),
        // Name prefixes and suffixes
        heading(429, "Label38", 17, 318, 128, 16, "Title colors"),
        rightLabel(430, "lblPrefix", 21, 336, 84, 19, "Prefix Color"),
        swatch(431, "cmdPrefixFontColour", 110, 336, 16),
        colourLabel(432, "lblPrefixColor", 141, 339, 36, "255,0,0"),
        rightLabel(433, "lblSuffix", 21, 368, 84, 19, "Suffix Color"),
        swatch(434, "cmdSuffixFontColour", 110, 368, 16),
        colourLabel(435, "lblSuffixColour", 141, 371, 36, "0,0,255"),
        heading(436, "Label41", 20, 403, 128, 16, "Highlight Champions"),
        row(437, "Label40", Kind::Label, 20, 425, 162, 15, "(Overrides colors above)",
            {.font = "Arial", .textColor = black, .transparent = true, .multiline = true}),
        row(438, "chkHighlightPrefix", Kind::CheckBox, 20, 447, 183, 20, "Whole name prefix color",
            {.font = "Arial"}),
        row(439, "chkHighlightSuffix", Kind::CheckBox, 20, 468, 183, 20, "Whole name suffix color",
            {.font = "Arial"}),
        rightLabel(440, "lblWrap", 16, 500, 77, 19, "Word Wrap"),
        row(441, "sldWrap", Kind::Slider, 100, 505, 90, 19, "",
            {.range = {.minimum = 0, .maximum = 100, .value = 50, .lineStep = 1, .pageStep = 20, .live = true,
                       .ticks = false}}),
    });
    return rows;
}

} // namespace printdesigner::layout
