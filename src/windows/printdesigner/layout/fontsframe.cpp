// Option frame 3, "Fonts": font, size, style and colour of the title, the
// main animal's name and the other texts, the prefix and suffix colours, the
// whole-name highlights and the wrap length. The colours are held as text in
// hidden labels beside their swatches. Places are within the frame.
#include "windows/printdesigner/layout/framerows.h"

#include "base/pictures.h"

namespace printdesigner::layout {

using namespace ::layout;

namespace {

// Binds the rows of this table to the Fonts member of fmePrintOption; the helpers below go through
// it, so none of them takes a frame argument.
constexpr FrameRows frame{Fonts};

// A caption that stands left of its box and is aligned towards it. Label26, for example, starts at
// 8 with width 32 and so ends at 40, short of the font box at 52.
ControlSpec rightLabel(int order, const char* name, int left, int top, int width, int height, const char* text)
{
    return frame.caption(order, name, left, top, width, height, text, Align::Right);
}

// Holds a colour as three comma-separated numbers in the label's text, for example "255,0,0" for
// the prefix. The label starts invisible, while the swatch is a separate visible row.
ControlSpec colourLabel(int order, const char* name, int left, int top, int width, const char* colour)
{
    return hidden(frame.row(order, name, Kind::Label, left, top, width, 14, colour));
}

// The box starts with the text "Arial", which is also its single item, so listIndex 0 and the
// shown text agree. Change the two together. `completes` turns auto-completion on for the title
// and main animal boxes and off for cboFont.
ControlSpec fontBox(int order, const char* name, int left, int top, bool completes)
{
    return frame.row(order, name, Kind::ComboBox, left, top, 147, 26, "Arial",
                     {.items = {"Arial"}, .editable = true, .autoComplete = completes, .listIndex = 0});
}

// `size` serves both as the starting text and as the single list item, which keeps listIndex 0 in
// step with what is shown: "12" for the title, "8" for the other two groups.
ControlSpec sizeBox(int order, const char* name, int left, int top, const char* size)
{
    return frame.row(order, name, Kind::ComboBox, left, top, 49, 26, size,
                     {.items = {size}, .editable = true, .listIndex = 0});
}

// The width is a parameter because the groups differ slightly: 30 for the title and main animal,
// 31 for the other texts. In the title group the box runs from 135 to 165, exactly where the
// italic box begins.
ControlSpec boldBox(int order, const char* name, int left, int top, int width)
{
    return frame.row(order, name, Kind::CheckBox, left, top, width, 21, "B", {.bold = true});
}

// Sets its letter in Times New Roman italics, so the caption itself shows the style it stands for,
// as the bold box does with its B.
ControlSpec italicBox(int order, const char* name, int left, int top)
{
    return frame.row(order, name, Kind::CheckBox, left, top, 28, 21, "I", {.font = "Times New Roman", .italic = true});
}

// A square canvas, so one size gives both sides: 17 for the title and main animal, 16 for the
// rest. It is transparent and takes no focus, and its row carries no colour of its own.
ControlSpec swatch(int order, const char* name, int left, int top, int size)
{
    return frame.row(order, name, Kind::Canvas, left, top, size, size, "", {.transparent = true, .noFocus = true});
}

} // namespace

// The rows 402 to 428 form three groups of nine in the same sequence: heading, colour label, font
// box and its caption, size box and its caption, swatch, bold, italic. A change to one group
// usually has a counterpart 9 and 18 order numbers away; cboTitleFont is 404, cboSubjectFont 413
// and cboFont 422.
const std::vector<ControlSpec>& fontsFrame()
{
    // Filled once, on the first call. The wrap slider at the end starts at 50, the middle of its
    // range of 0 to 100, and unlike the sliders of the Background frame it has no ticks.
    static const std::vector<ControlSpec> rows = inFrame({
        frame.icon(400, "Canvas6", 20, 15, 35, 34, &pictures::font1),
        frame.title(401, 5, 62, 19, 63, 16, "Fonts"),
        // The title ("Organization Name")
        frame.heading(402, "Label1", 17, 61, 125, 16, "Organization Name"),
        colourLabel(403, "lblTitleColour", 158, 61, 35, "0,0,0"),
        fontBox(404, "cboTitleFont", 52, 82, true),
        rightLabel(405, "Label26", 8, 89, 32, 19, "Font"),
        sizeBox(406, "cboTitleFontSize", 52, 110, "12"),
        rightLabel(407, "Label25", 9, 112, 31, 19, "Size"),
        swatch(408, "cmdTitleFontColour", 111, 115, 17),
        boldBox(409, "chkTitleBold", 135, 112, 30),
        italicBox(410, "chkTitleItalic", 165, 112),
        // The main animal's name
        frame.heading(411, "Label30", 17, 155, 166, 16, "Main Animal Name"),
        colourLabel(412, "lblSubjectColour", 158, 156, 36, "0,0,0"),
        fontBox(413, "cboSubjectFont", 51, 174, true),
        rightLabel(414, "Label28", 9, 182, 32, 19, "Font"),
        sizeBox(415, "cboSubjectFontSize", 51, 201, "8"),
        rightLabel(416, "Label4", 10, 204, 31, 19, "Size"),
        swatch(417, "cmdSubjectFontColour", 110, 207, 17),
        boldBox(418, "chkSubjectBold", 135, 205, 30),
        italicBox(419, "chkSubjectItalic", 166, 205),
        // Every other text
        frame.heading(420, "Label24", 17, 237, 166, 16, "Other text"),
        colourLabel(421, "lblColor", 158, 237, 36, "0,0,0"),
        fontBox(422, "cboFont", 50, 258, false),
        rightLabel(423, "Label27", 9, 263, 32, 19, "Font"),
        sizeBox(424, "cboFontSize", 50, 282, "8"),
        rightLabel(425, "Label29", 10, 285, 31, 19, "Size"),
        swatch(426, "cmdBodyFontColour", 110, 285, 16),
        boldBox(427, "chkBodyBold", 137, 285, 31),
        italicBox(428, "chkBodyItalic", 166, 286),
        // Name prefixes and suffixes
        frame.heading(429, "Label38", 17, 318, 128, 16, "Title colors"),
        rightLabel(430, "lblPrefix", 21, 336, 84, 19, "Prefix Color"),
        swatch(431, "cmdPrefixFontColour", 110, 336, 16),
        colourLabel(432, "lblPrefixColor", 141, 339, 36, "255,0,0"),
        rightLabel(433, "lblSuffix", 21, 368, 84, 19, "Suffix Color"),
        swatch(434, "cmdSuffixFontColour", 110, 368, 16),
        colourLabel(435, "lblSuffixColour", 141, 371, 36, "0,0,255"),
        frame.heading(436, "Label41", 20, 403, 128, 16, "Highlight Champions"),
        frame.row(437, "Label40", Kind::Label, 20, 425, 162, 15, "(Overrides colors above)",
                  {.font = "Arial", .textColor = captionBlack, .transparent = true, .multiline = true}),
        frame.row(438, "chkHighlightPrefix", Kind::CheckBox, 20, 447, 183, 20, "Whole name prefix color",
                  {.font = "Arial"}),
        frame.row(439, "chkHighlightSuffix", Kind::CheckBox, 20, 468, 183, 20, "Whole name suffix color",
                  {.font = "Arial"}),
        rightLabel(440, "lblWrap", 16, 500, 77, 19, "Word Wrap"),
        frame.row(441, "sldWrap", Kind::Slider, 100, 505, 90, 19, "",
                  {.range = {.minimum = 0, .maximum = 100, .value = 50, .lineStep = 1, .pageStep = 20, .live = true,
                             .ticks = false}}),
    });
    return rows;
}

} // namespace printdesigner::layout
