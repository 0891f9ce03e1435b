#pragma once
// The diet window's layout table at its design size of 556 x 431: the filter
// row along the top, the animal list on the left, the group box "Schedule"
// with the feeding's fields and buttons on the right.

#include "windows/layout/controlspec.h"

#include <vector>

namespace diet::layout {

constexpr int designWidth = 556;
constexpr int designHeight = 431;
// Adding: the list at the left edge and the group box this far to its right,
// in a window this high.
constexpr int listGap = 20;
constexpr int addHeight = 431;
// Editing one stored feeding leaves the group box alone, at the left edge,
// in a window this high.
constexpr int editHeight = 396;

const std::vector<::layout::ControlSpec>& dietControls();

} // namespace diet::layout
