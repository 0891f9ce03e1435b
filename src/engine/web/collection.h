#pragma once
// The animals of a pedigree site: all of them, the user's stock, those for
// sale, or those of the search list, in name order.

#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Connection;
}

namespace web {

// The members of the window's "Which Records" set.
enum class Collection { All = 0, MyStock = 1, ForSale = 2, SearchList = 3 };

struct SiteAnimal {
    QString id;  // as stored
    QString name;
    QString prefix;
    QString suffix;
    QString registration;  // the tag column

    // Prefix, name and suffix joined by blanks and trimmed.
    QString titleName() const;
};

// The collection's animals, ordered by the stored name as the database
// orders text (ties by id). `searchListIds` are the search list's animals,
// read only for Collection::SearchList; an id without a row is left out. A
// refused read is logged and ends the list where it happened.
std::vector<SiteAnimal> collectionAnimals(db::Connection& connection, Collection collection,
                                          const QStringList& searchListIds);

} // namespace web
