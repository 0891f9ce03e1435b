#pragma once
// One stored row read back by its id, for a record window to show it again.

#include "data/db/database.h"

#include <QString>

#include <optional>

namespace rowRead {

// The statement `sql` (one value bound: the id) standing on its first row;
// none when it gives no row, or when the read was refused, which the error
// log then holds under `logSource`. Text columns are as stored.
std::optional<db::Statement> byId(db::Connection& connection, const QString& sql, const QString& id,
                                  const QString& logSource);

} // namespace rowRead
