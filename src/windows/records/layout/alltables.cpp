#include "windows/records/layout/tables.h"

namespace records::layout {

const std::vector<ControlSpec>& frameControls()
{
    static const std::vector<ControlSpec> rows{};
    return rows;
}

const std::vector<ControlSpec>& detailsControls()
{
    static const std::vector<ControlSpec> rows{};
    return rows;
}

const std::vector<ControlSpec>& statusControls()
{
    static const std::vector<ControlSpec> rows{};
    return rows;
}

const std::vector<ControlSpec>& otherPageControls()
{
    static const std::vector<ControlSpec> rows{};
    return rows;
}

std::vector<ControlSpec> allControls()
{
    std::vector<ControlSpec> all;
    for (const auto* table : {&frameControls(), &detailsControls(), &statusControls(), &otherPageControls()})
        all.insert(all.end(), table->begin(), table->end());
    return all;
}

std::vector<ListSpec> allLists()
{
    return {};
}

} // namespace records::layout
