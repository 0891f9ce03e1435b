#include "data/db/storedsize.h"

#include "data/db/database.h"

#include <sqlite3.h>

namespace db {

std::optional<qint64> storedBytes(Connection& connection, const char* table, const char* column, qint64 rowid)
{
    sqlite3* handle = connection.handle();
    if (!handle) return std::nullopt;
    sqlite3_blob* blob = nullptr;
    // Opening the value reads its row's header, not its overflow pages.
    const int opened = sqlite3_blob_open(handle, "main", table, column, rowid, 0, &blob);
    std::optional<qint64> bytes;
    if (opened == SQLITE_OK) bytes = sqlite3_blob_bytes(blob);
    // Closing a handle that failed to open is harmless; it may be null.
    sqlite3_blob_close(blob);
    return bytes;
}

} // namespace db
