#pragma once
// What the Breeding section's lists share in their queries: the test SQL
// makes of a stored date, the last twelve months and the year as conditions
// on such a date, and the names of the parents a row carries.

#include "base/mysystem_dates.h"
#include "data/db/sqlcondition.h"

#include <QDateTime>
#include <QString>

// An SQL truth value: the first ten characters of `column` (a column the
// program names, written as a literal) are a real "yyyy-mm-dd" day. "+0
// days" carries an impossible day ("2024-02-30") into the next month, so it
// no longer reads back unchanged. A macro, so that each list's test is one
// literal of program SQL, checked while compiling.
#define OSTREVANE_DATED_DAY(column)                                                                                    \
    "coalesce(date(substr(" column ", 1, 10), '+0 days') = substr(" column ", 1, 10) AND substr(" column               \
    ", 1, 4) <> '0000', 0)"

namespace lists {

class Row;

namespace breeding {

// A stored date of a list and the tests its filters make of it.
struct DatedColumn {
    sql::ProgramSql dated;   // OSTREVANE_DATED_DAY of the column
    sql::ProgramSql fromDay; // its day is on or after the bound "yyyy-mm-dd"
    sql::ProgramSql ofYear;  // its first four characters are the bound year
};

// Dates SQL can judge pass by `test`; any other text (a date in display
// form, a broken one) passes too, for the program's own date reading to
// judge as the rows are read.
sql::Condition testedOrOdd(const DatedColumn& column, const sql::Condition& test);
// The date lies in the last twelve months before `now`, or is odd.
sql::Condition fromLastYear(const DatedColumn& column, const QDateTime& now);
// The date lies in the year the combo's text names, or is odd.
sql::Condition ofYear(const DatedColumn& column, const QString& yearText);

// The first day still inside the year before `now`: a day counts from its
// midnight, so the day a year back counts only when `now` is midnight.
QString firstDayOfLastYear(const QDateTime& now);
// Whether a date (at its midnight) is no earlier than `now` a year back.
bool withinLastYear(const QDateTime& date, const QDateTime& now);

// The year combo's text as the first four characters of an SQL date, when it
// is a year written as a plain number ("2023", "999" -> "0999"); empty for
// any other text, which no date matches.
QString yearDigits(const QString& yearText);
// Whether a date read by the program lies in the year the combo's text names.
bool inYear(const mysystem::Date& date, const QString& yearText);

// The parts of a name as stored, as the user wrote them.
struct StoredName {
    QString prefix;
    QString name;
    QString suffix;
    bool found = false; // an animal has the id

    // "name (prefix)", or the name alone.
    QString bracketTitleName() const;
    // Prefix, name and suffix joined by blanks, trimmed.
    QString titleName() const;

    friend bool operator==(const StoredName&, const StoredName&) = default;
};
// Reads prefix, name, suffix and whether the row was found from four
// columns in that order, starting at `first`.
StoredName storedName(const Row& row, int first);
// The query columns storedName reads for the animal joined as `alias`.
QString nameColumns(const QString& alias);

} // namespace breeding
} // namespace lists
