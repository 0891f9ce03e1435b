/*
 * Turns the feedings of one option into text rows for the Diet page. filterFor picks what is read,
 * and rows() walks the result once, comparing each day with the one before to place the day names
 * and dividers. It relies on the feedings arriving grouped by day.
 */
#include "windows/mainwindow/dietrows.h"

#include "base/mysystem_dates.h"
#include "windows/mainwindow/healthrows.h"

namespace dietrows {

namespace {

// The order is the column order of the list, and CellCount, here 6, sizes each row.
enum Cell { IdCell, DayCell, TimeCell, CageCell, NameCell, FeedCell, CellCount };

} // namespace

QString separatorText()
{
    return QString(164, QLatin1Char('.'));
}

// The animal's options need an id: option 1 without one lists all feedings, not an empty week.
lists::diet::Filter filterFor(int option, bool animalIdKnown)
{
    using lists::diet::Filter;
    switch (option) {
    case 0: return animalIdKnown ? Filter::AnimalToday : Filter::All;
    case 1: return animalIdKnown ? Filter::AnimalWeek : Filter::All;
    case 2: return Filter::EveryAnimalToday;
    default: return Filter::All;
    }
}

std::vector<QStringList> rows(db::Connection& connection, const Request& request)
{
    const std::vector<lists::diet::Feeding> feedings = lists::diet::feedings(
        connection, filterFor(request.option, !request.animalId.isEmpty()), request.animalId, request.today);
    std::vector<QStringList> listed;
    const QStringList blank(CellCount);
    QString previousDay;
    for (const lists::diet::Feeding& feeding : feedings) {
        const QString day = mysystem::extendDay(feeding.day);
        // Two feedings on Sunday and one on Monday give five rows: Sunday, a row without a day, a
        // blank, the full stops and Monday. The first feeding has no day before it and gets no
        // divider. In divider rows the id cell holds no id: it is empty or full of stops.
        listed.push_back(blank);
        if (day != previousDay && listed.size() > 1) {
            // The row just added stays blank between the two days.
            listed.push_back(QStringList(CellCount, separatorText()));
            listed.push_back(blank);
            listed.back()[DayCell] = day;
        } else if (listed.size() == 1) {
            listed.back()[DayCell] = day;
        }
        // Taken only after the last push_back, which may move the rows and leave an earlier
        // reference dangling.
        QStringList& row = listed.back();
        row[IdCell] = QString::number(feeding.id);
        if (request.dayOnEveryRow) row[DayCell] = day;
        row[TimeCell] = feeding.time;
        row[CageCell] = healthrows::cage(feeding.animal.get());
        row[NameCell] = healthrows::bracketTitleName(feeding.animal.get());
        row[FeedCell] = feeding.feed;
        previousDay = day;
    }
    return listed;
}

} // namespace dietrows
