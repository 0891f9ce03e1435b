#pragma once
// One-question look-ups about one animal by its tree id, and the writing of
// one column of the settings row, on the connection given. The look-ups give
// "" or false when it is closed, for no row or any failure, and show nothing.

#include <QString>

class User;
namespace db {
class Connection;
}

namespace dataConnect {

// The registration number (tag) unescaped; bracketed: " [" + tag + "]".
QString GetRegNumber(db::Connection& connection, const QString& id, bool bracketed);
// The buyer of the animal's first sale record, unescaped.
QString getSoldTo(db::Connection& connection, const QString& id);
// The breed as stored.
QString getBreed(db::Connection& connection, const QString& id);
// Any column of the row whose id is the id; the table and column must exist.
QString GetAnyField(db::Connection& connection, const QString& id, const QString& table, const QString& column,
                    bool asStored);
// Alive, not sold and owned: the user's own stock.
bool GetStatusMyStock(db::Connection& connection, const QString& id);
// Alive and not sold, whoever owns it.
bool GetStatusAliveNotSold(db::Connection& connection, const QString& id);

// Writes the value as given into the named column of the settings row of the
// open herd's `connection` (a new row when there is none) and reloads its
// settings record `user`. A column the row lacks changes nothing.
void UpdateSettings(db::Connection& connection, User& user, const QString& column, const QString& value);

// Writes the program's version into the settings' Version column unless it
// holds that text already: an opening that changes nothing leaves the file
// (and its undo copy) as it was. `user` is reloaded after a write.
void storeVersion(db::Connection& connection, User& user, const QString& version);

} // namespace dataConnect
