#pragma once
// The rows of the Pairs page: animals grouped into litters by birth date and
// mother, newest birth first. A litter's first row carries the birth date and
// both parents; a blank row and a row of full stops part one birth date from
// the next.

#include "windows/mainwindow/breedinglists.h"

#include <QDateTime>
#include <QString>

#include <memory>

class RecordRowSource;

namespace litterlist {

// Columns of lstLitters.
enum Column { IdColumn, Birthdate, MotherColumn, FatherColumn, Offspring, Sex, Details, ColumnCount };

// The optLitter members, by index.
enum class Choice { Parent, LastTwelveMonths, Year, Mate };

struct Request {
    Choice choice = Choice::LastTwelveMonths;
    QString animalId;   // the current animal (Parent, Mate)
    QString mateId;     // the chosen mate (Mate)
    QString yearText;   // the year combo's text (Year)
    bool breederOnly = false; // "I am the breeder"
    QDateTime now;      // the moment the last twelve months end at
};

// The animals asked for with their parents' names, newest birth first; none
// (empty sql) when the request can list nothing.
breedinglists::Query query(const Request& request);

// The list's rows: head, member, blank and separator rows.
std::shared_ptr<RecordRowSource> rows(const Request& request);

// The text of every cell of a separator row: 164 full stops.
QString separatorText();

} // namespace litterlist
