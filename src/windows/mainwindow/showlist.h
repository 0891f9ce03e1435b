#pragma once
// The rows of the Shows page: which show results an option lists, with the
// animals' names, newest first.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class RecordRowSource;

namespace showlist {

// The page's option combo, by index; any other index lists every show.
enum class Filter { LastTwelveMonths, Year, Animal, All };
Filter filterFor(int option);

struct Query {
    QString sql;
    QVariantList values;
};

// What is asked for: the animal's id for Filter::Animal, the year combo's
// text for Filter::Year, and the moment the last twelve months end at.
struct Request {
    Filter filter = Filter::All;
    QString animalId;
    QString yearText;
    QDateTime now;
};

// The first show date still inside the year before `now`: a show counts from
// its midnight, so the day a year back only counts when `now` is midnight.
QDate firstDayOfLastYear(const QDateTime& now);

// The rows asked for, with the animals' names; unordered.
Query query(const Request& request);

// The list's twelve cells per show, ordered by the stored date text
// descending as SQL orders it (newest first, empty dates last); empty when
// the database has none or refuses the query.
std::shared_ptr<RecordRowSource> rows(const Request& request);

} // namespace showlist
