#pragma once
// The treatment window's layout table at its design size of 674 x 441: the
// filter row along the top, the animal list on the left, the treatment and
// schedule group boxes on the right.

#include "windows/layout/controlspec.h"

#include <vector>

namespace treatments::layout {

constexpr int designWidth = 674;
constexpr int designHeight = 441;
// Editing one stored treatment leaves the treatment group box alone, at the
// left edge, in a window this high.
constexpr int editHeight = 325;

const std::vector<::layout::ControlSpec>& treatmentControls();

} // namespace treatments::layout
