#pragma once
// What the Breeding section's lists share: the test SQL makes of a stored
// date, the last twelve months, the settings' periods in days, and the
// names of the parents a row carries.

#include "base/mysystem_dates.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariantList>

namespace db {
class Statement;
}

namespace breedinglists {

struct Query {
    QString sql;
    QVariantList values;
};

// An SQL truth value: the first ten characters of `column` are a real
// "yyyy-mm-dd" day. Such dates are filtered in the query; any other text (a
// date in display form, a broken one) is judged by the program's own date
// reading. "+0 days" carries an impossible day ("2024-02-30") into the next
// month, so it no longer reads back unchanged.
QString datedSql(const QString& column);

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

// A period of the settings in whole days: its leading number cut toward zero
// (63.9 gives 63); 0 for an empty or non-numeric text.
qint64 periodDays(const QString& period);

// A date as the hidden sort columns keep it: "yyyy-mm-dd"; empty for none.
QString sqlDate(const mysystem::Date& date);

// The date readings and display texts of one fill's rows: the rows share
// most of their dates, so each is read or written once.
class DateTexts {
public:
    // mysystem::convSqlToDate of a stored text.
    mysystem::Date read(const QString& stored) const;
    // mysystem::convSqlToShortDate of a stored text.
    QString shownStored(const QString& stored) const;
    // mysystem::cShortDate of a date.
    QString shown(const mysystem::Date& date) const;

private:
    mutable QHash<QString, mysystem::Date> read_;
    mutable QHash<QString, QString> shownStored_;
    mutable QHash<qint64, QString> shown_; // by day number
};

// The parts of a name as stored, in display form.
struct StoredName {
    QString prefix;
    QString name;
    QString suffix;
    bool found = false; // an animal has the id

    // "name (prefix)", or the name alone.
    QString bracketTitleName() const;
    // Prefix, name and suffix joined by blanks, trimmed.
    QString titleName() const;
};
// Reads prefix, name, suffix and whether the row was found from four
// columns in that order, starting at `first`.
StoredName storedName(const db::Statement& statement, int first);
// The query columns storedName reads for the animal joined as `alias`.
QString nameColumns(const QString& alias);

} // namespace breedinglists
