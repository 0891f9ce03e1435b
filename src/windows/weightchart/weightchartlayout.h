#pragma once
// The chart control's children at its design size 690 x 319.

#include "windows/layout/controlspec.h"

#include <vector>

namespace layout {

const std::vector<ControlSpec>& weightChartControls();

} // namespace layout
