#pragma once
// Windows built on a fixed-size design area, made able to be smaller than
// their design on a small screen.

class QScrollArea;
class QWidget;

namespace mysystem {

// The object name a window gives its fixed-size design area.
inline constexpr const char* designAreaName = "content";

// Puts the window's fixed-size design area (its direct child named
// designAreaName: a main window's central widget or a widget of the window's own
// layout) into a scroll area, and lets the window be sized from a small
// minimum up to its full design size, which shows the area without scroll
// bars. True when the window can now be made smaller (also when its area
// scrolls already); false, changing nothing, for a window without such an area.
bool scrollDesignContent(QWidget* window);

// The scroll area a design area was put into, or null.
QScrollArea* designScrollArea(const QWidget* window);

} // namespace mysystem
