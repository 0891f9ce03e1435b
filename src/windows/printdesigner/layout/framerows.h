#pragma once
// The rows an option frame's table is made of. Every control of a frame
// stands in its member of fmePrintOption, placed within the frame, and the
// frames share one look: the title in large olive italics beside its
// picture, blue italic headings over the groups, black captions, all on the
// frame's own colour.

#include "windows/printdesigner/layout/tables.h"

namespace printdesigner::layout {

inline constexpr const char* optionFrame = "fmePrintOption";
inline constexpr ::layout::Rgb headingBlue{0, 0, 255};
inline constexpr ::layout::Rgb captionBlack{0, 0, 0};
inline constexpr ::layout::Rgb titleOlive{77, 103, 22};

class FrameRows {
public:
    explicit constexpr FrameRows(Frame frame) : frame_(frame) {}

    // A control of the frame; `index` for a member of a set.
    ControlSpec row(int order, const char* name, ::layout::Kind kind, int left, int top, int width, int height,
                    const char* text = "", ::layout::Props props = {}, int index = -1) const;
    // The frame's title: a member of lblPrintOption.
    ControlSpec title(int order, int member, int left, int top, int width, int height, const char* text) const;
    // A picture that takes no focus.
    ControlSpec icon(int order, const char* name, int left, int top, int width, int height,
                     ::layout::Picture picture) const;
    ControlSpec heading(int order, const char* name, int left, int top, int width, int height,
                        const char* text) const;
    // A caption; right-aligned where it stands left of its box.
    ControlSpec caption(int order, const char* name, int left, int top, int width, int height, const char* text,
                        ::layout::Align align = ::layout::Align::Left) const;

private:
    Frame frame_;
};

ControlSpec withTip(ControlSpec spec, const char* tip);
ControlSpec hidden(ControlSpec spec);

} // namespace printdesigner::layout
