#pragma once
// How many bytes one stored text or blob takes, told by its row without
// reading the value: a value of millions of letters costs no read to size.

#include <QtGlobal>

#include <optional>

namespace db {

class Connection;

// The bytes of `column` in the row `rowid` of `table` (the program's own
// names); nothing when there is no such row or the value is no text or
// blob (NULL, a number).
std::optional<qint64> storedBytes(Connection& connection, const char* table, const char* column, qint64 rowid);

} // namespace db
