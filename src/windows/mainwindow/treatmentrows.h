#pragma once
// The rows of the Treatments and Reminders page: which treatments an option
// lists, each with its animal's name and age on the due date, earliest due
// first.

#include "data/lists/treatments.h"

#include <QDateTime>
#include <QString>

#include <memory>

class RecordRowSource;

namespace db {
class Connection;
}

namespace treatmentrows {

// The page's option combo, by index. The two options of the current animal
// list every treatment while no animal is chosen; any other index lists
// every treatment.
using Filter = lists::treatments::Filter;
Filter filterFor(int option, bool animalChosen);

// What is asked for: the option, the current animal's id, the year combo's
// text and the moment the last twelve months end at.
struct Request {
    int option = -1;
    QString animalId;
    QString yearText;
    QDateTime now;
};

// The nine cells per treatment of the page's list, in the statement's order
// (by due date, empty dates first); empty when the database refuses the query.
// Under the last twelve months and the year a treatment without a readable
// due date is left out.
std::shared_ptr<RecordRowSource> rows(db::Connection& connection, const Request& request);

} // namespace treatmentrows
