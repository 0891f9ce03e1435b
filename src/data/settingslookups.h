#pragma once
// One-question look-ups about one animal by its tree id, and the writing of
// one column of the settings row. The look-ups give "" or false when there is
// no database, no row or any failure, and show nothing.

#include <QString>

namespace dataConnect {

// The registration number (tag) unescaped; bracketed: " [" + tag + "]".
QString GetRegNumber(const QString& id, bool bracketed);
// The buyer of the animal's first sale record, unescaped.
QString getSoldTo(const QString& id);
// The breed as stored.
QString getBreed(const QString& id);
// Any column of the row whose id is the id; the table and column must exist.
QString GetAnyField(const QString& id, const QString& table, const QString& column, bool asStored);
// Alive, not sold and owned: the user's own stock.
bool GetStatusMyStock(const QString& id);
// Alive and not sold, whoever owns it.
bool GetStatusAliveNotSold(const QString& id);

// Writes the value as given into the named column of the settings row (a
// new row when there is none) and reloads the settings record. A column the
// row lacks changes nothing.
void UpdateSettings(const QString& column, const QString& value);

// Writes the program's version into the settings' Version column unless it
// holds that text already: an opening that changes nothing leaves the file
// (and its undo copy) as it was.
void storeVersion(const QString& version);

} // namespace dataConnect
