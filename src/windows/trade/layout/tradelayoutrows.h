#pragma once
// The rows the purchase and sale layouts share: right-aligned captions, the
// entry fields in the entry text size, buttons and the date pickers.

#include "windows/layout/controlspec.h"

#include <QRect>

namespace tradewindows {

inline constexpr layout::Rgb red{255, 0, 0};
inline constexpr int entrySize = 11;

layout::ControlSpec caption(int order, const char* name, QRect place, const char* text, std::optional<int> tab,
                            const char* parent = "");
layout::ControlSpec entry(int order, const char* name, QRect place, int tab, const char* parent = "");
layout::ControlSpec button(int order, const char* name, QRect place, const char* caption, int tab, bool visible = true,
                           const char* parent = "");
layout::ControlSpec datePicker(int order, const char* name, QRect place, int tab, const char* parent = "");
layout::ControlSpec headerIcon(int order);
layout::ControlSpec notesArea(int order, QRect place, int tab);
layout::ControlSpec chooser(int order, const char* name, const char* className, QRect place, int tab,
                            const char* parent = "");

} // namespace tradewindows
