#pragma once
// Which table groups one import takes: the thirteen boxes of the table
// chooser, read as they stand when the user confirms it. One value per run;
// nothing keeps it between runs.
#include <QString>

#include <array>
#include <optional>

namespace exchange {

// The chooser's boxes, in their order on the chooser.
enum class TableGroup {
    Animal, Notes, Weights, Treatments, Matings, Shows, Produce, Journal, Finance, Pictures, Settings,
    Templates, Contacts,
};
inline constexpr int tableGroupCount = 13;

struct TableChoices {
    std::array<bool, tableGroupCount> ticked{true, false, false, false, false, false, false,
                                             false, false, false, false, false, false};
    bool operator[](TableGroup group) const { return ticked[static_cast<int>(group)]; }
    void set(TableGroup group, bool on) { ticked[static_cast<int>(group)] = on; }
};

// The box whose caption an import's count of rows added to `table` is told
// under (letter case ignored); nothing for a table no box brings by itself.
std::optional<TableGroup> countedGroupOf(const QString& table);
// Whether `table` holds the sale records, told under the import window's own box.
bool isSaleTable(const QString& table);

} // namespace exchange
