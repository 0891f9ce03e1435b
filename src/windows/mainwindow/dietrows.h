#pragma once
// The rows of the Diet page: the feedings an option lists, grouped by
// weekday from Sunday on and within a day from the latest time down. The
// first row of a day names it; a blank row and a row of full stops stand
// between two days.

#include "data/lists/diet.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Connection;
}

namespace dietrows {

// The text of every cell of the row between two days: 164 full stops.
QString separatorText();

struct Request {
    int option = -1;   // 0 the animal today, 1 the animal's week, 2 all today, other all feedings
    QString animalId;  // the animal's options list every feeding without one
    QDate today;
    bool dayOnEveryRow = false;
};

// The feedings an option of the page lists.
lists::diet::Filter filterFor(int option, bool animalIdKnown);

// The six cells of each list row: the feeding's id, the day, time, the
// animal's cage and name and the feed.
std::vector<QStringList> rows(db::Connection& connection, const Request& request);

} // namespace dietrows
