#pragma once
// The animals the Pairs page lists as litters: those of a parent, of the
// last twelve months, of a year or of a pair, with their parents' names,
// newest birth first.

#include "data/animals/animal.h"
#include "data/lists/breedinglists.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace lists::litters {

// The page's choices, by the index of their option button.
enum class Choice { Parent, LastTwelveMonths, Year, Mate };

struct Request {
    Choice choice = Choice::LastTwelveMonths;
    QString animalId;   // the current animal (Parent, Mate)
    QString mateId;     // the chosen mate (Mate)
    QString yearText;   // the year combo's text (Year)
    bool breederOnly = false; // "I am the breeder"
    QDateTime now;      // the moment the last twelve months end at
};

// One animal of a litter.
struct Offspring {
    QString id;
    breeding::StoredName name;
    QString sex; // as stored
    QString dob; // as stored; empty when unknown
    breeding::StoredName mother;
    breeding::StoredName father;
    Animal::AgeFacts ageFacts; // what its age-and-status text is composed of
};

// The animals asked for, newest birth first as the stored dates order, one
// birth date's animals in the order they were entered; the undated last.
// The last twelve months and the year list only animals with a date of
// birth. Parent and Mate without an animal id list none. A refused query is
// logged; the animals read until then are listed.
std::vector<Offspring> offspring(db::Connection& connection, const Request& request);

} // namespace lists::litters
