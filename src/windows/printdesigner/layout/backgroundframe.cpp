// Option frame 5, "Background": the background picture and its
// transparency, the line border, the overlay, and the connectors between
// the generations (style, line colour, width). Places are within the frame.
#include "windows/printdesigner/layout/framerows.h"

#include "base/pictures.h"

namespace printdesigner::layout {

using namespace ::layout;

namespace {

// Carries the Background frame number into the rows below: FrameRows::row() writes it to
// parentIndex, so a control made through this object is placed in that member of fmePrintOption
// without naming it again.
constexpr FrameRows frame{Background};

// Fixes the size of a group heading at 150 by 19, so that the two groups of this frame, the
// picture and the connectors, line up at left 20 and differ only in top and text.
ControlSpec heading(int order, const char* name, int left, int top, const char* text)
{
    // The qualified call reaches the FrameRows method of the same name, which adds the italic blue
    // look; this helper supplies nothing but the size.
    return frame.heading(order, name, left, top, 150, 19, text);
}

} // namespace

// Hands out one shared table, with order numbers running from 600 to 621 in step with the rows.
// Three rows start hidden: cboOverlayType, btnClearOverlay and lblBracketColour, the last holding
// the line colour as the text "0,0,0" beside its swatch. The title's member number, 4, counts
// within lblPrintOption and is independent of the frame number.
const std::vector<ControlSpec>& backgroundFrame()
{
    // Built on the first call and kept for the rest of the program. withTip() and hidden() each
    // take a finished row and return the changed one, which is why they can be nested, as for
    // btnClearOverlay. Where a row has no text but does have properties, the empty string must
    // still be passed, because the properties come after it.
    static const std::vector<ControlSpec> rows = inFrame({
        frame.icon(600, "Canvas5", 20, 12, 39, 44, &pictures::background),
        frame.title(601, 4, 70, 21, 106, 16, "Background"),
        frame.row(602, "lblBackground", Kind::Label, 115, 49, 60, 16, "",
                  {.textColor = headingBlue, .transparent = true}),
        heading(603, "Label73112", 20, 68, "Background Picture"),
        frame.row(604, "cboBackground", Kind::ComboBox, 20, 97, 155, 23, "",
                  {.font = "Arial",
                   .items = {"Birth Certificate", "Blank", "Blue", "Box - 4 generations", "Box - 5 generations",
                             "Box - 5g colored", "Butterflies", "Brown", "Fancy", "Formal",
                             "Horizontal - 3 generations", "Horizontal - 4 generations", "Leaves", "Lines",
                             "Parchment", "Purple", "Rodent", "Tree"},
                   .editable = true,
                   .listIndex = 0}),
        withTip(frame.row(605, "btnDeletePhoto", Kind::PushButton, 178, 101, 20, 20, "X"), "Remove background"),
        frame.caption(606, "lblTransparency", 20, 132, 83, 22, "Transparency"),
        frame.row(607, "sldTransparency", Kind::Slider, 118, 137, 75, 29, "",
                  {.range = {.minimum = 0, .maximum = 100, .value = 0, .lineStep = 1, .pageStep = 20, .live = true,
                             .ticks = true}}),
        frame.icon(608, "CanvasTransparent", 121, 166, 72, 10, &pictures::gradient),
        withTip(frame.row(609, "btnAddBackground", Kind::PushButton, 20, 188, 83, 23, "Custom"),
                "Choose a new background"),
        withTip(frame.row(610, "cmdNetBackgrounds", Kind::PushButton, 20, 216, 83, 23, "Online"),
                "Choose a new background online"),
        frame.row(611, "chkAddBorder", Kind::CheckBox, 20, 279, 143, 22, "Line border", {.checked = true}),
        frame.row(612, "chkOverlay", Kind::CheckBox, 20, 310, 171, 20, "Overlay"),
        hidden(frame.row(613, "cboOverlayType", Kind::ComboBox, 20, 342, 155, 20, "",
                         {.items = {"4 gen"}, .editable = true, .listIndex = 0})),
        hidden(withTip(frame.row(614, "btnClearOverlay", Kind::PushButton, 178, 342, 20, 20, "X"),
                       "Remove overlay")),
        heading(615, "Label73111", 20, 380, "Connectors"),
        frame.row(616, "cboBracket", Kind::ComboBox, 20, 404, 180, 26, "",
                  {.font = "Arial",
                   .items = {"Lines", "Lines (blue and pink)", "Curly Brown", "Curly Blue", "Curly Green",
                             "Curly Black", "Swirls"},
                   .editable = true,
                   .listIndex = 0}),
        frame.caption(617, "lblbrackcolour", 20, 447, 72, 22, "Line Colour"),
        frame.row(618, "cmdBracketColour", Kind::Canvas, 115, 447, 19, 19, "",
                  {.transparent = true, .noFocus = true}),
        hidden(frame.row(619, "lblBracketColour", Kind::Label, 161, 453, 28, 14, "0,0,0",
                         {.textColor = Rgb{16, 128, 0}})),
        frame.caption(620, "lblbracketwidth", 20, 481, 83, 22, "Bracket Width"),
        frame.row(621, "sldBracketWidth", Kind::Slider, 125, 483, 75, 29, "",
                  {.range = {.minimum = 0, .maximum = 5, .value = 3, .lineStep = 1, .pageStep = 20, .live = true,
                             .ticks = true}}),
    });
    // Returns a reference to the static table, so repeated calls yield the same vector and copy
    // nothing.
    return rows;
}

} // namespace printdesigner::layout
