#pragma once
// Date texts of an animal record: when it was added, and its next heat.

#include <QString>

class Animal;

namespace mysystem {

// "Record #id - Added  date"; empty without an animal.
QString getDateAdded(const Animal* animal);
// The date of the current animal's next heat after `date`: its own interval
// between heats, else the breeder's; empty when neither is known.
QString getNextHeat(const QString& date);
// The date of a female's next heat after `date`: her own interval between
// heats (the last length of her `cycle`), else the breeder's; empty when the
// date is none.
QString getNextHeatOf(const QString& femaleId, const QString& date);

} // namespace mysystem
