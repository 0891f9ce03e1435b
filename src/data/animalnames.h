#pragma once
// The names of the animals a list's rows point at, read once per fill. A
// join would look every row's animal up in the wide `tree` table; for a list
// the size of a herd one pass over the names is several times faster, and
// for a few rows a look-up per animal is.
//
// A row's animal is the one its stored id text equals under SQLite's
// comparison, as `tree.id = x.nameId` would find it: `keyColumn` gives that
// id as a number, or NULL when the text can name no animal.

#include <QHash>
#include <QSet>
#include <QString>

namespace db {
class Connection;
}

namespace animalNames {

// The query column giving the animal id of the stored id text `column`.
QString keyColumn(const QString& column);

// How a list writes an animal's name, in display form.
enum class Form {
    Title,          // prefix, name and suffix joined by blanks, trimmed
    NameThenPrefix, // "name (prefix)", or the name alone
};

struct Names {
    // By animal id; an id no animal has is absent.
    QHash<qint64, QString> byId;
    // Why the names could not all be read; empty when they were.
    QString error;
};

Names namesOf(db::Connection& connection, const QSet<qint64>& ids, Form form);

} // namespace animalNames
