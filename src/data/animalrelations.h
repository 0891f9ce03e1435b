#pragma once
// Look-ups over many animals of `tree` at once: the title names of all of
// them, and a parent link of one.

#include <QHash>
#include <QString>

namespace animalrelations {

// Every animal's title name (prefix name suffix) by id, in one query, so long
// lists stay quick.
QHash<QString, QString> titleNames();

// The parent id an animal's row records ("father" or "mother"); empty for none.
QString parentId(const QString& id, const QString& which);

} // namespace animalrelations
