#pragma once
// Program-wide settings kept outside any database, with typed accessors.

#include <QByteArray>

namespace programSettings {

// The key every database file is encrypted with. Kept in the settings file of
// the application-data folder; never logged or shown.
QByteArray databaseKey();
void setDatabaseKey(const QByteArray& key);

} // namespace programSettings
