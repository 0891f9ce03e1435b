#pragma once
// What the Health lists read of each row's animal: its tree row joined to the
// list's own query by the stored animal id, so a fill is one query and no
// row looks its animal up by itself.

#include "base/mysystem_dates.h"

#include <QString>

namespace db {
class Statement;
}

namespace healthrows {

// The joined columns, for a query whose table has the alias of `rowAlias`
// and whose tree row is joined as "t": read back by readAnimal from the
// column where they start.
QString animalColumns();
QString animalJoin(const QString& rowAlias);

// One row's animal as stored (escaped texts, raw date); `found` is false when
// no tree row has the stored id.
struct JoinedAnimal {
    bool found = false;
    QString name;
    QString prefix;
    QString suffix;
    QString dob;
    QString cage;
};

JoinedAnimal readAnimal(const db::Statement& row, int firstColumn);

// "name (prefix)", or the name alone without a prefix; empty for no animal.
QString bracketTitleName(const JoinedAnimal& animal);
// Prefix, name and suffix joined by blanks and trimmed; empty for no animal.
QString titleName(const JoinedAnimal& animal);
QString cage(const JoinedAnimal& animal);
// The age on `at` from the stored date of birth; the translated "No DOB"
// when there is no age to give (no animal, no date of birth).
QString ageOrNoDob(const JoinedAnimal& animal, const mysystem::Date& at);
// A long age text in the user's words, for the width of an age column.
QString longAgeSample();

} // namespace healthrows
