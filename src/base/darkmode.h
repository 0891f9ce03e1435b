#pragma once
// Whether the desktop shows dark windows. Qt 6.4 offers no colour-scheme
// query, so the palette's window colour decides: a dark window background
// means a dark desktop.

#include <QPalette>

namespace darkmode {

bool isDark(const QPalette& palette);
// The application's current palette.
bool isDark();

} // namespace darkmode
