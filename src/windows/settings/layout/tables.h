#pragma once
// The settings window's layout tables at the design size 741 x 543, one per
// region. Coordinates are window coordinates, also on the pages and inside
// the two group boxes of the Breeding page.

#include "windows/layout/controlspec.h"

#include <vector>

namespace settings::layout {

using ::layout::ControlSpec;

inline constexpr int designWidth = 741;
inline constexpr int designHeight = 543;
inline constexpr const char* tabPanel = "TabUser";

// The pages of the tab panel, numbered from 1 as the tables place them.
enum Page { Details = 1, Animal = 2, Breeding = 3, CustomFields = 4, Pedigree = 5, Options = 6 };

const std::vector<ControlSpec>& frameControls();        // help panel, tab panel, Save, species icon
const std::vector<ControlSpec>& detailsAnimalControls(); // Details and Animal pages
const std::vector<ControlSpec>& breedingControls();      // Breeding page
const std::vector<ControlSpec>& otherPageControls();     // Custom Fields, Pedigree, Options

// Every control of the window in creation order (the order of the class's
// controls).
std::vector<ControlSpec> allControls();

} // namespace settings::layout
