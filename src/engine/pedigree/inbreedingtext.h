#pragma once
// The common ancestors of an animal's sire and dam as a short text for
// printed output (the template variable "[commonAncestors]").

#include <QString>

namespace db {
class Connection;
}

namespace inbreeding {

// One line per common ancestor and pair of generations within five
// generations of the animal's pedigree: the dam-side generation, " / ", the
// sire-side generation (the animal itself being 1), " - " and the ancestor's
// title name; in text order, each line preceded by a line break. Empty when
// the sire or the dam is unknown or they share no ancestor. The pedigree and
// names are read through `connection`.
QString listCommonAncestors(db::Connection& connection, const QString& id);

} // namespace inbreeding
