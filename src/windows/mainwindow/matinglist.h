#pragma once
// The rows of the Matings page: the matings of table `breeding` with their
// parents, the dates planned from the mating and the birth, the outcome, the
// litter and the notes; for an egg-laying species the same rows as clutches
// with their hatch result.

#include "windows/mainwindow/breedinglists.h"

#include <QDateTime>
#include <QString>

#include <memory>

class RecordRowSource;

namespace matinglist {

// Columns of lstMating.
enum Column {
    IdColumn,
    SqlMated,     // 1, 3 to 8: SQL dates, the sort keys of 11 to 17
    BlankColumn,  // always empty
    SqlRemoveMale,
    SqlCheck,
    SqlNestbox,
    SqlDue,
    SqlWean,
    SqlRebreed,
    FatherColumn,
    MotherColumn,
    Mated,
    RemoveMale,
    CheckPregnant,
    Nestbox,
    Due,        // the outcome; "Hatched" for clutches
    Wean,
    BreedAgain,
    EventColumn, // the breeder's own event
    Details,     // the litter or hatch summary
    Notes,
    ColumnCount
};

// The option combo's rows, by index; any other index lists nothing.
enum class Filter { LastTwelveMonths, YearMated, YearBorn, Parent, Offspring, All, Mate, None };
Filter filterFor(int option);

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

// The statement of a request; none (empty sql) when it can list nothing.
breedinglists::Query query(const Request& request);

// The rows, their cells written as the list first needs them. The settings
// record gives the periods and the species' words. A record whose date mated
// (date laid) cannot be read is left out with a line in the error log; a date
// born that cannot be read leaves the dates counted from it empty, with a
// line in the error log.
std::shared_ptr<RecordRowSource> rows(const Request& request);

} // namespace matinglist
