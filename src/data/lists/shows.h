#pragma once
// The show results the Shows page lists: those of the last twelve months, of
// one year, of one animal, or every one; with the animals' names, newest
// first.

#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace lists::shows {

// Any other option of the page lists every show.
enum class Filter { LastTwelveMonths, Year, Animal, All };

// What is asked for: the animal's id for Filter::Animal, the year combo's
// text for Filter::Year, and the moment the last twelve months end at.
struct Request {
    Filter filter = Filter::All;
    QString animalId;
    QString yearText;
    QDateTime now;
};

// One show result, its texts as the user wrote them.
struct ShowResult {
    qint64 id = 0;
    // The name stored with the show when no animal id is; else the animal's
    // "name (prefix)", empty when no animal has the id.
    QString name;
    QString show;
    QString date; // "yyyy-mm-dd" as a rule
    QString showClass;
    QString entries; // the competitor's number
    QString judge;
    QString place;
    QString points;
    QString awards;
};

// The first show date still inside the year before `now`: a show counts from
// its midnight, so the day a year back only counts when `now` is midnight.
QDate firstDayOfLastYear(const QDateTime& now);

// Ordered by the stored date descending as SQL orders it (newest first,
// empty dates last), shows of one date in the order they were read. Only a
// stored "yyyy-mm-dd" (anything after it aside) is dated for the last twelve
// months and the year; a year text that no year is written as lists none,
// and the year 0 lists the undated shows.
std::vector<ShowResult> showResults(db::Connection& connection, const Request& request);

} // namespace lists::shows
