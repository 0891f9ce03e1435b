#pragma once
// Look-ups over many animals of `tree` at once: the title names of all of
// them, and a parent link of one.

#include <QHash>
#include <QString>

namespace db {
class Connection;
}

namespace animalrelations {

// Every animal's title name (prefix name suffix) of `connection` by id, in one
// query, so long lists stay quick.
QHash<QString, QString> titleNames(db::Connection& connection);

// The parent id an animal's row of `connection` records ("father" or
// "mother"); empty for none.
QString parentId(db::Connection& connection, const QString& id, const QString& which);

} // namespace animalrelations
