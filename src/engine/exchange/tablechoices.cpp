#include "engine/exchange/tablechoices.h"

#include <utility>

namespace exchange {

namespace {

constexpr std::pair<const char*, TableGroup> countedTables[] = {
    {"tree", TableGroup::Animal},         {"weights", TableGroup::Weights},
    {"vaccinations", TableGroup::Treatments}, {"breeding", TableGroup::Matings},
    {"shows", TableGroup::Shows},         {"journal", TableGroup::Journal},
    {"expenditure", TableGroup::Finance}, {"pictures", TableGroup::Pictures},
    {"print", TableGroup::Templates},     {"contacts", TableGroup::Contacts},
};

} // namespace

std::optional<TableGroup> countedGroupOf(const QString& table)
{
    for (const auto& [name, group] : countedTables) {
        if (table.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return group;
    }
    return std::nullopt;
}

bool isSaleTable(const QString& table)
{
    return table.compare(QLatin1String("soldStock"), Qt::CaseInsensitive) == 0;
}

} // namespace exchange
