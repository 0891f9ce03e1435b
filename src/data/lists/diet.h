#pragma once
// The feedings the Diet page lists: one animal's today or all week, every
// animal's today, or every feeding; each with its animal, by weekday from
// Sunday on and within a day from the latest time down.

#include "data/lists/joinedanimal.h"

#include <QDate>
#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace lists::diet {

enum class Filter { AnimalToday, AnimalWeek, EveryAnimalToday, All };

struct Feeding {
    qint64 id = 0;
    QString day; // the weekday as stored: "1" Sunday to "7" Saturday
    QString time;
    QString feed;
    AnimalOfRow animal;
};

// `animalId` for the animal's filters, `today` for the day's; in the order
// of the day, the time descending, the id.
std::vector<Feeding> feedings(db::Connection& connection, Filter filter, const QString& animalId, const QDate& today);

} // namespace lists::diet
