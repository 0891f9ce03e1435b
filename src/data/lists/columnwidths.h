#pragma once
// The column widths of the main window's lists, kept in each herd file so
// that it opens with its columns as they were left: the text of
// `preferences.columnWidths` in the table's row 1, the table's only use.

#include <QString>

namespace db {
class Connection;
}

namespace lists::columnWidths {

// The widths stored in the file; "" when none are. A refused read is written
// to the error log and reads as none stored.
QString stored(db::Connection& connection);

// Stores the widths: row 1 takes them when the table has a row, else a new
// row holds them (the first row of an empty table is row 1). A refused write
// gives false with the database's reason in `error`.
[[nodiscard]] bool store(db::Connection& connection, const QString& widths, QString& error);

// Removes the stored widths; the next store writes row 1 anew. A refused
// delete gives false with the reason in `error`.
[[nodiscard]] bool forget(db::Connection& connection, QString& error);

} // namespace lists::columnWidths
