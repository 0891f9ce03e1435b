#pragma once
// Produce entries (table `produce`: how much of one product one animal
// yielded on one day) and the products with their units of measure (table
// `productInfo`). Each write is one user action that takes the auto-save
// copy once.

#include "data/db/rowwrite.h"

#include <QString>

#include <optional>

class User;

namespace db {
class Connection;
}

namespace produceEntries {

// The entry as the produce window holds it, the date as typed.
struct TypedEntry {
    QString animalName{}; // as the chooser shows it
    QString animalId{};   // tree id
    QString date{};
    QString product{};
    QString amount{};     // as typed; stored as its check read it
    QString notes{};
};

// What keeps the entry from being stored, one line each (each ending in a
// line end): no animal (by its name; `animalWord` the settings' word), an
// amount the one money reader does not read in full, a date that is none.
// Empty when it may be stored. The product may be empty.
QString problems(const TypedEntry& entry, const QString& animalWord);

using Result = rowWrite::Result;
using Outcome = rowWrite::Outcome;

// The entry `id` as its Edit form shows it: the animal's id and the date as
// stored (an SQL date, or whatever text an older file holds), the product,
// amount and notes with the stored text form undone; no animal name (the
// window shows the animal's own). None when no row has the id (a refused read
// is written to the error log and counts as none).
std::optional<TypedEntry> read(db::Connection& connection, const QString& id);

Outcome addEntry(db::Connection& connection, const User& user, const TypedEntry& entry);
Outcome updateEntry(db::Connection& connection, const User& user, const QString& id, const TypedEntry& entry);
// The entry gone; an id no entry has deletes nothing and counts as done.
Outcome deleteEntry(db::Connection& connection, const User& user, const QString& id);

} // namespace produceEntries

namespace products {

// The new-product dialog's checks, each message followed by a line end;
// empty when both are typed (blanks count as typed).
QString problems(const QString& name, const QString& measure);

// Stores the product; a name defined already is stored again.
rowWrite::Outcome addProduct(db::Connection& connection, const User& user, const QString& name, const QString& measure);

struct [[nodiscard]] Removal {
    bool ok = false;
    int removed = 0; // the rows of that name that went
    QString error;
};

// Whether a product row has that name (exactly, in its stored form), as
// removeProduct would find it; true also when that cannot be read.
bool isDefined(db::Connection& connection, const QString& name);


// Removes every product row of that name (exactly, in its stored form);
// the produce entries keep their product text.
Removal removeProduct(db::Connection& connection, const User& user, const QString& name);

} // namespace products
