#include "windows/mainwindow/layout/tables.h"

#include <algorithm>

namespace layout {

std::vector<ControlSpec> allControls()
{
    std::vector<ControlSpec> all;
    for (const auto* region :
         {&frameControls(), &searchPaneControls(), &animalTabControls(), &pedigreePageControls(),
          &recordBarControls(), &openPageControls(), &databaseRowControls(), &healthControls(),
          &breedingControls(), &financeControls()}) {
        all.insert(all.end(), region->begin(), region->end());
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const ControlSpec& a, const ControlSpec& b) { return a.order < b.order; });
    return all;
}

std::vector<ListSpec> allLists()
{
    std::vector<ListSpec> all;
    for (const auto* region : {&searchPaneLists(), &animalTabLists(), &openPageLists(), &healthLists(),
                               &breedingLists(), &financeLists()}) {
        all.insert(all.end(), region->begin(), region->end());
    }
    return all;
}

} // namespace layout
