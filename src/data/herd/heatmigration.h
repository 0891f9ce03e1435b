#pragma once
// Files of older versions kept one heat cycle per animal in four columns of
// its `tree` row; current files keep cycles in table `heat`. The migration
// moves them over once, when such a file is first opened.

#include <QtGlobal>

class User;
namespace db {
class Connection;
}

namespace dataConnect {

// The first version that keeps heat cycles in their own table, as the
// settings row stores versions.
inline constexpr qint64 heatTableVersion = 90708;

// Whether a file last opened by `storedVersion` still holds its cycles in
// `tree`; 0 (no version stored) never migrates.
bool heatMigrationDue(qint64 storedVersion);

// Copies every old cycle into `heat` and clears the old columns, all in one
// transaction on `connection`, auto-saving as `settings` ask: an interruption leaves the file as it was,
// never with cycles in both places. A row whose copy fails keeps its dates in
// `tree` and is reported once the transaction has ended.
void copyTreeHeatToHeat(db::Connection& connection, const User& settings);

// Empties the four old heat columns of every `tree` row of `connection`;
// false when the database refused.
[[nodiscard]] bool deleteOldHeatRecords(db::Connection& connection);

} // namespace dataConnect
