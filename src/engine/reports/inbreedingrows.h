#pragma once
// The inbreeding section of an animal's report: the paths through the common
// ancestors of the animal's own sire and dam, over ten generations, in the
// columns of the inbreeding calculator's listing. The calculator window is
// not involved: a report leaves whatever the user has open there untouched.

#include "engine/reports/listsource.h"

class Animal;

namespace reports {

// Generations searched for the report's inbreeding rows.
constexpr qint64 inbreedingGenerations = 10;

// Id (hidden), common ancestor, sire-side generation, dam-side generation,
// contribution and the ancestor's own coefficient; largest contribution
// first. No rows for an animal without a recorded sire and dam in common.
ListTable inbreedingRows(const Animal& animal);

} // namespace reports
