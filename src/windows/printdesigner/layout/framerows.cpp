/*
 * Builds the control descriptions from which the option frames' tables are put together. The
 * title, icon, heading and caption builders each choose a fixed set of properties and pass through
 * row(), the one place that fills in the parent set and the frame's number. withTip() and hidden()
 * then adjust a finished description. The only state is the frame number held by the builder.
 */
#include "windows/printdesigner/layout/framerows.h"

#include <utility>

namespace printdesigner::layout {

using namespace ::layout;

ControlSpec FrameRows::row(int order, const char* name, Kind kind, int left, int top, int width, int height,
                           const char* text, Props props, int index) const
{
    // Fields not named here, such as tooltip, visible and enabled, keep their defaults, so callers
    // set them on the returned value. The properties arrived by value and are moved on.
    return {.order = order, .name = name, .index = index, .kind = kind, .parent = optionFrame,
            .parentIndex = frame_, .left = left, .top = top, .width = width, .height = height, .text = text,
            .props = std::move(props)};
}

ControlSpec FrameRows::title(int order, int member, int left, int top, int width, int height, const char* text) const
{
    // The name is the same for each frame's title, so `member` alone tells them apart.
    return row(order, "lblPrintOption", Kind::Label, left, top, width, height, text,
               {.fontSize = 14, .italic = true, .textColor = titleOlive, .transparent = true}, member);
}

ControlSpec FrameRows::icon(int order, const char* name, int left, int top, int width, int height,
                            Picture picture) const
{
    return row(order, name, Kind::Canvas, left, top, width, height, "",
               {.transparent = true, .picture = picture, .noFocus = true});
}

ControlSpec FrameRows::heading(int order, const char* name, int left, int top, int width, int height,
                               const char* text) const
{
    return row(order, name, Kind::Label, left, top, width, height, text,
               {.italic = true, .textColor = headingBlue, .transparent = true});
}

ControlSpec FrameRows::caption(int order, const char* name, int left, int top, int width, int height,
                               const char* text, Align align) const
{
    return row(order, name, Kind::Label, left, top, width, height, text,
               {.align = align, .textColor = captionBlack, .transparent = true});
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

} // namespace printdesigner::layout
