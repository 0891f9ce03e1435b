#pragma once
// Date texts of an animal record: when it was added, and its next heat.

#include <QString>

class Animal;
class User;
namespace db {
class Connection;
}

namespace mysystem {

// "Record #id - Added  date"; empty without an animal.
QString getDateAdded(const Animal* animal);
// The date of the animal's next heat after `date`: its own interval between
// heats, else the breeder's of `settings`; empty without an animal or when
// neither is known.
QString getNextHeat(const User& settings, const Animal* animal, const QString& date);
// The date of a female's next heat after `date`: her own anestrus length (the
// last of her stored cycle lengths), else the breeder's; empty when `date` is
// no date or no length is known. Reads her `tree` row on `connection`, not
// the current animal.
QString nextHeatOf(db::Connection& connection, const User& settings, const QString& femaleId, const QString& date);
// The same from her stored cycle text ("proestrus.estrus.diestrus.anestrus",
// as in `tree.cycle`) instead of a look-up: for lists that read it with her.
QString nextHeatFromCycle(const User& settings, const QString& cycle, const QString& date);

} // namespace mysystem
