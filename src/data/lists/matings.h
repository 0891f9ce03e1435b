#pragma once
// The records the Matings page lists: the matings of table `breeding` with
// their parents' names and the mother's sale and death, newest first; for an
// egg-laying species the same records as clutches.

#include "data/lists/breedinglists.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace lists::matings {

// What a fill lists; None lists nothing.
enum class Filter { LastTwelveMonths, YearMated, YearBorn, Parent, Offspring, All, Mate, None };

// What one fill asks for.
struct Request {
    Filter filter = Filter::None;
    bool clutches = false;  // the egg-laying form
    QString animalId;       // the current animal
    QString fatherId;       // its parents and birth date (Offspring)
    QString motherId;
    QString birthDate;      // "yyyy-mm-dd"
    QString mateId;         // the chosen mate (Mate)
    QString yearText;       // the year combo's text (YearMated, YearBorn)
    QDateTime now;          // the moment the last twelve months end at
};

// One `breeding` record as read, its texts as the user wrote them.
struct Mating {
    QString id;
    QString fatherId; // as stored
    QString motherId;
    QString boar;     // the parents' names typed for those outside the database
    QString sow;
    QString mated;    // the day part of what is stored (date laid)
    QString born;     // the day part of the date born (hatched); empty for none
    QString unsuccessful;
    QString numBoars; // as stored
    QString numSows;  // as stored
    QString undefined;
    QString stillBorn;
    QString numInfertile;
    QString notes;
    breeding::StoredName father;
    breeding::StoredName mother;
    bool motherSold = false;
    bool motherDeceased = false;

    friend bool operator==(const Mating&, const Mating&) = default;
};

// The records of a request in list order: by the date mated, or by the date
// born for YearBorn, newest first. A record with no date mated is never
// listed. Every date the list shows counts from the date mated: a record
// whose date mated cannot be read is left out with a line in the error log
// (the year mated passes over it silently, as a record of no year); a
// mating's date born that cannot be read keeps the record, with a line in
// the error log. A refused query is logged; the records read until then
// are listed.
std::vector<Mating> matings(db::Connection& connection, const Request& request);

} // namespace lists::matings
