#pragma once
// The treatments the Treatments and Reminders page lists: those due in the
// last twelve months or in one year, one animal's (all or not done), every
// treatment not done, or every one; each with its animal, earliest due first.

#include "data/lists/joinedanimal.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace lists::treatments {

enum class Filter { LastTwelveMonths, Year, Animal, AnimalNotDone, NotDone, All };

// What is asked for: the filter, the animal's id for its filters, the year's
// text for Filter::Year and the moment the last twelve months end at.
struct Request {
    Filter filter = Filter::All;
    QString animalId;
    QString yearText;
    QDateTime now;
};

struct Treatment {
    qint64 id = 0;
    QString due; // as stored: an SQL date, or what the file holds
    QString storedName; // the name stored with the row, for an animal gone
    QString treatment;
    QString category;
    bool done = false;
    QString notes;
    AnimalOfRow animal;
};

// Whether a done text reads as done: it holds a "y" in either case.
bool isDone(const QString& text);

// By the stored due date (empty dates first), then by id. Under the last
// twelve months and the year a treatment without a readable due date is
// left out.
std::vector<Treatment> treatments(db::Connection& connection, const Request& request);

} // namespace lists::treatments
