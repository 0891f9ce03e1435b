#pragma once
// The "Move Picture" window's controls as data, at its design size 325 x 182
// (below its menu bar), and as typed members of the window.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_SWAPPICS_CONTROLS(X) \
    X(Label, lblSwapDirections) \
    X(Label, lblProgress) \
    X(QPushButton, cmdSwap)
// Members 1 and 2: a choice in cboPicChoice(k) is previewed in thumb(k).
#define OSTREVANE_SWAPPICS_SETS(X) \
    X(ComboBox, cboPicChoice) \
    X(ImageWell, thumb)

namespace swappicswindow {

constexpr int designWidth = 325;
constexpr int designHeight = 182;

// The previews' class.
inline constexpr const char* previewClass = "ImageWell";

const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames swapControls{
    OSTREVANE_SWAPPICS_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_SWAPPICS_SETS(OSTREVANE_CONTROL_NAME)};

} // namespace swappicswindow
