/*
 * Joins the four control tables into one list sorted by order number, and hands on the status
 * page's lists as those of the whole window.
 */
#include "windows/records/layout/tables.h"

#include <algorithm>

namespace records::layout {

std::vector<ControlSpec> allControls()
{
    std::vector<ControlSpec> all;
    for (const auto* table : {&frameControls(), &detailsControls(), &statusControls(), &otherPageControls()})
        all.insert(all.end(), table->begin(), table->end());
    // The numbering runs across the tables: the frame alone holds both 1 and 137, with the page
    // rows in between.
    std::stable_sort(all.begin(), all.end(),
                     [](const ControlSpec& a, const ControlSpec& b) { return a.order < b.order; });
    return all;
}

std::vector<ListSpec> allLists()
{
    return statusLists();
}

} // namespace records::layout
