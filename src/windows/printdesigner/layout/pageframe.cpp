// Option frame 2, "Page": orientation, margin with its small preview, and
// the buttons that move or spread every object of the layout at once.
// Places are within the frame.
#include "windows/printdesigner/layout/framerows.h"

#include "base/pictures.h"

#include <utility>

namespace printdesigner::layout {

using namespace ::layout;

namespace {

// Ties the rows below to the Page member of fmePrintOption. picCertDemo is the exception: it names
// another parent.
constexpr FrameRows frame{Page};

// Base of the text rows here; heading() and centred() both go through it and add only what
// differs.
ControlSpec label(int order, const char* name, int left, int top, int width, int height, const char* text,
                  Props props = {})
{
    // Set regardless of what the caller passed, so a label made here cannot be opaque.
    props.transparent = true;
    // Black applies only when no colour was given; without this test the olive chosen by heading()
    // would be overwritten.
    if (!props.textColor) props.textColor = captionBlack;
    return frame.row(order, name, Kind::Label, left, top, width, height, text, std::move(props));
}

// Uses olive where FrameRows::heading() uses blue, so the group headings of this frame match its
// title.
ControlSpec heading(int order, const char* name, int left, int top, int width, int height, const char* text)
{
    return label(order, name, left, top, width, height, text, {.italic = true, .textColor = titleOlive});
}

// A row's name, centred, with the hint of the row's two buttons.
ControlSpec centred(int order, const char* name, int left, int top, const char* text)
{
    return withTip(label(order, name, left, top, 95, 18, text, {.align = Align::Centre}),
                   "Move all objects towards or away from centre");
}

// The tab index is given by hand because tabbing does not follow the rows: "Expand" has 3 before
// "Compress" with 4, and "right" has 7 before "left" with 8. With the two radio buttons and the
// slider the numbers cover 0 to 10 once each, so a new stop means renumbering those after it.
ControlSpec button(int order, const char* name, int left, int top, const char* caption, int tabIndex)
{
    return frame.row(order, name, Kind::PushButton, left, top, 45, 20, caption, {.tabIndex = tabIndex});
}

// A canvas of 32 by 28 with no picture in its row, standing left of an orientation button; it
// takes no focus.
ControlSpec emptyCanvas(int order, const char* name, int left, int top)
{
    return frame.row(order, name, Kind::Canvas, left, top, 32, 28, "", {.transparent = true, .noFocus = true});
}

} // namespace

// The orientation buttons share the name optPortrait and differ by index: 1 is Landscape, listed
// first and checked at the start, and 0 is Portrait. Code that reads the choice must go by the
// index, not by the row order.
const std::vector<ControlSpec>& pageFrame()
{
    // picCertDemo has picCertBackdrop as its parent, yet its place is given on the same scale as
    // the backdrop's, within the frame. The backdrop spans 20 to 90 across and the demo 35 to 75,
    // which leaves 15 on either side. Moving the backdrop therefore means changing both rows.
    static const std::vector<ControlSpec> rows = inFrame({
        frame.icon(300, "Canvas8", 20, 18, 39, 40, &pictures::layout),
        frame.title(301, 6, 61, 18, 92, 18, "Page"),
        emptyCanvas(302, "Canvas7", 20, 77),
        withTip(frame.row(303, "optPortrait", Kind::RadioButton, 65, 77, 92, 18, "Landscape",
                          {.checked = true, .tabIndex = 0}, 1),
                "Landscape"),
        emptyCanvas(304, "Canvas9", 22, 111),
        withTip(frame.row(305, "optPortrait", Kind::RadioButton, 65, 114, 87, 18, "Portrait", {.tabIndex = 1}, 0),
                "Portrait"),
        heading(306, "Label2", 22, 151, 52, 16, "Margin"),
        frame.row(307, "picCertBackdrop", Kind::Rectangle, 20, 179, 70, 48, "",
                  {.fill = Rgb{255, 255, 255}, .border = 1, .borderColor = captionBlack}),
        {.order = 308, .name = "picCertDemo", .kind = Kind::Rectangle, .parent = "picCertBackdrop", .left = 35,
         .top = 189, .width = 40, .height = 27,
         .props = {.fill = Rgb{255, 255, 0}, .border = 1, .borderColor = captionBlack}},
        withTip(frame.row(309, "sldMargin", Kind::Slider, 20, 234, 170, 29, "",
                          {.range = {.minimum = 0, .maximum = 20, .value = 0, .lineStep = 1, .pageStep = 2,
                                     .live = true, .ticks = true},
                           .tabIndex = 2}),
                "Slide to increase margins"),
        // Holds the layout's position list; never shown.
        hidden(frame.row(310, "lblObjectPositions", Kind::Label, 113, 246, 89, 17)),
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
