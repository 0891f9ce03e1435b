#pragma once
// The main window's layout tables, one per region, at the design size
// 1024 x 624.

#include "windows/layout/controlspec.h"

#include <vector>

namespace layout {

// One table per region of the window.
const std::vector<ControlSpec>& frameControls();         // toolbar, timers, splitter, font strip, subject line
const std::vector<ControlSpec>& searchPaneControls();    // search pane
const std::vector<ControlSpec>& animalTabControls();     // Animal section panel (Individual, Journal, Shows, Documents)
const std::vector<ControlSpec>& pedigreePageControls();  // Tree and Descendants pages
const std::vector<ControlSpec>& recordBarControls();     // record button bar
const std::vector<ControlSpec>& openPageControls();      // open page
const std::vector<ControlSpec>& databaseRowControls();   // database list row templates
const std::vector<ControlSpec>& healthControls();        // Health section panel
const std::vector<ControlSpec>& breedingControls();      // Breeding section panel
const std::vector<ControlSpec>& financeControls();       // Finance section panel

const std::vector<ListSpec>& searchPaneLists();
const std::vector<ListSpec>& animalTabLists();
const std::vector<ListSpec>& openPageLists();
const std::vector<ListSpec>& healthLists();
const std::vector<ListSpec>& breedingLists();
const std::vector<ListSpec>& financeLists();

// Every control of the window in creation order, and every list's columns.
std::vector<ControlSpec> allControls();
std::vector<ListSpec> allLists();

} // namespace layout
