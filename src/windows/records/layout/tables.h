#pragma once
// The animal record window's layout tables at the design size 540 x 634,
// one per region.

#include "windows/layout/controlspec.h"

#include <vector>

namespace records::layout {

using ::layout::ControlSpec;
using ::layout::ListSpec;

constexpr int designWidth = 540;
constexpr int designHeight = 634;

const std::vector<ControlSpec>& frameControls();   // top row, tab panel, bottom labels
const std::vector<ControlSpec>& detailsControls(); // Details page
const std::vector<ControlSpec>& statusControls();  // Status page
const std::vector<ControlSpec>& otherPageControls(); // Custom Fields, Notes/Awards, Heat Cycle, Photos
const std::vector<ListSpec>& statusLists();          // the group list's column

// On a screen too low for the design: the tab panel at the top, the commands
// and the two lines that stood above and below it in a column at its right.
const ::layout::CompactArrangement& compactArrangement();

// Every control of the window in creation order (the order of the class's
// controls), and the list columns.
std::vector<ControlSpec> allControls();
std::vector<ListSpec> allLists();

} // namespace records::layout
