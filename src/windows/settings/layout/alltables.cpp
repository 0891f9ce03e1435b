#include "windows/settings/layout/tables.h"

#include <algorithm>

namespace settings::layout {

std::vector<ControlSpec> allControls()
{
    std::vector<ControlSpec> all;
    for (const auto* table : {&frameControls(), &detailsAnimalControls(), &breedingControls(), &otherPageControls()})
        all.insert(all.end(), table->begin(), table->end());
    std::stable_sort(all.begin(), all.end(),
                     [](const ControlSpec& a, const ControlSpec& b) { return a.order < b.order; });
    return all;
}

} // namespace settings::layout
