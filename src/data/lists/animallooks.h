#pragma once
// What the search list shows beside the names of the rows it paints: each
// animal's stored sex, whether it is the breeder's own stock, and the first
// picture kept in the database for it. Read for the rows about to show, so a
// long list costs what the screen shows.

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Connection;
}

namespace lists {

struct AnimalLook {
    QString id;         // as stored
    QString storedSex;  // `tree.sex` as stored ("male", "female" or another word)
    bool myStock = false;
};

// The looks of the animals of these ids, any number of them, in the
// database's order; an id without a `tree` row is left out. A refused read is
// logged and ends the looks where it happened.
std::vector<AnimalLook> animalLooks(db::Connection& connection, const QStringList& ids);

// The first picture stored in slot 0 for the animal, from its first
// `pictures` row that holds one; a null image when there is none, it does
// not decode or the read is refused (which is logged).
QImage firstStoredPhoto(db::Connection& connection, const QString& id);

} // namespace lists
