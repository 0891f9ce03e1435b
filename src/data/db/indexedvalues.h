#pragma once
// The distinct values of a column found through an index that leads with
// it: one seek per value, so that a value list of a handful of breeds reads
// a few dozen index entries of a whole studbook instead of every animal.

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace db {

class Connection;

// The distinct values of `column` of `table` (both as the file names them)
// in the column's order, as a record set keeps them (a blob or the text),
// NULL left out. None when no index serves: the column has no text affinity,
// or no index of the table leads with it in its own order and over every
// row; or when a read fails. The caller then reads the table.
std::optional<std::vector<QVariant>> distinctByIndex(Connection& connection, const QString& table,
                                                     const QString& column);

} // namespace db
