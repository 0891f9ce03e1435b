#pragma once
// What the lineage lists show of each animal beside the pedigree itself: its
// title name, sex, date of birth, stored coefficient, colour, whether it is
// the breeder's own stock and one chosen custom field. Read for all the rows
// a list is about to add at once, never row by row and never while painting.

#include <QHash>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace lineage {

struct AnimalFacts {
    QString titleName;    // prefix, name and suffix in display form, trimmed
    QString sex;          // as stored
    QString dob;          // the stored SQL date; empty when none
    double coi = 0;       // the stored coefficient; 0 when none
    QString colour;       // in display form
    bool myStock = false; // owned, not sold and not deceased
    QString flag;         // the chosen custom field in display form; empty without one
};

// The highest custom field number.
constexpr int customFieldCount = 15;

// The facts of the animals of these stored ids (an id asked twice is read
// once), keyed by the ids as stored, from the herd's connection, in one query
// for every 999 ids, each id a bound value. `customField` 1 to 15 reads that
// custom field into `flag`; any other number reads none. An empty id, an id
// without a row and a failed query (logged) give no entry.
QHash<QString, AnimalFacts> readFacts(db::Connection& connection, const QStringList& ids, int customField = 0);

} // namespace lineage
