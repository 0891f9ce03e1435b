#pragma once
// The inbreeding section of an animal's report: the paths through the common
// ancestors of the animal's own sire and dam, over ten generations, in the
// columns of the inbreeding calculator's listing. The calculator window is
// not involved: a report leaves whatever the user has open there untouched.

#include "engine/reports/listsource.h"

class Animal;
class User;
class inbreedingold;
namespace db {
class Connection;
}

namespace reports {

// Generations searched for the report's inbreeding rows.
constexpr qint64 inbreedingGenerations = 10;

// Id (hidden), common ancestor, sire-side generation, dam-side generation
// (headed by the settings record's words for sire and dam), contribution and
// the ancestor's own coefficient; largest contribution first, in the
// connection's pedigree, the ancestors named from its records. No rows for an
// animal without a recorded sire and dam in common.
ListTable inbreedingRows(db::Connection& connection, const User& user, const Animal& animal);

// The same for a subject given by its sire and dam, searched over
// `generations` (4 for fewer than 5, 10 for more than 10) by `engine`, whose
// summary line then names the common ancestors found. The subject's id
// (empty for a planned mating) places the search in its own record.
ListTable inbreedingRows(inbreedingold& engine, db::Connection& connection, const User& user, const QString& subject,
                         const QString& sire, const QString& dam, qint64 generations);

} // namespace reports
