#pragma once
// The rows of the Matings page: the matings of table `breeding` with their
// parents, the dates planned from the mating and the birth, the outcome, the
// litter and the notes; for an egg-laying species the same rows as clutches
// with their hatch result.

#include "data/lists/matings.h"

#include <memory>

class RecordRowSource;

class Herd;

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
using Filter = lists::matings::Filter;
Filter filterFor(int option);

// What one fill asks for.
using Request = lists::matings::Request;

// The rows of the program's database, their cells written as the list first
// needs them. The settings record gives the periods and the species' words.
// Which records are listed, and which are logged, lists::matings::matings
// says; a date born that cannot be read leaves the dates counted from it
// empty.
std::shared_ptr<RecordRowSource> rows(const Herd* herd, const Request& request);

} // namespace matinglist
