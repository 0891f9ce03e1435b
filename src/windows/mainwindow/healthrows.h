#pragma once
// How the Health lists write a row's animal (lists::JoinedAnimal, read with
// the row): its names, cage and age. No animal (null) writes empty names.

#include "base/mysystem_dates.h"
#include "data/lists/joinedanimal.h"

#include <QString>

namespace healthrows {

// "name (prefix)", or the name alone without a prefix; empty for no animal.
QString bracketTitleName(const lists::JoinedAnimal* animal);
// Prefix, name and suffix joined by blanks and trimmed; empty for no animal.
QString titleName(const lists::JoinedAnimal* animal);
QString cage(const lists::JoinedAnimal* animal);
// The age on `at` from the stored date of birth; the translated "No DOB"
// when there is no age to give (no animal, no date of birth).
QString ageOrNoDob(const lists::JoinedAnimal* animal, const mysystem::Date& at);
// A long age text in the user's words, for the width of an age column.
QString longAgeSample();

} // namespace healthrows
