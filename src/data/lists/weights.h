#pragma once
// The weighings the Weight page lists: one animal's, those of one year, or
// every weighing; each with its animal, newest first by date and time.

#include "data/lists/joinedanimal.h"

#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace lists::weights {

enum class Filter { Animal, Year, All };

struct Weighing {
    qint64 id = 0;
    QString date;   // as stored: an SQL date, or what the file holds
    QString time;   // as the user wrote it
    QString weight; // as stored: a number in the settings' unit
    bool pregnant = false;
    QString notes;
    AnimalOfRow animal;
};

// `animalId` for Filter::Animal; `yearText` for Filter::Year, which keeps the
// dated weighings whose date and time read in that year. Newest first by
// date and time (letter case aside), a weighing with a time above one
// without on the same day; equal moments in the order they were stored.
std::vector<Weighing> weighings(db::Connection& connection, Filter filter, const QString& animalId,
                                const QString& yearText);

} // namespace lists::weights
