#pragma once
// Emptying the links that name animals which leave the database, so that no
// row points at an id the database may later hand to a new animal. The
// names stored beside the links (`ps`, `pd` of an animal, `Boar`, `Sow` of a
// mating) stay as they are. Runs inside the caller's transaction.

#include <QString>
#include <QStringList>

#include <functional>

namespace db { class Connection; }

namespace animalLinks {

// Empties `fatherId` and `motherId` of every animal that names one of the
// ids as its father or mother: what deleting an animal does.
[[nodiscard]] bool clearParentLinks(db::Connection& connection, const QStringList& ids, QString* error = nullptr);

// The same in every table that holds an animal's id: the parent links, the
// matings' parents, the sales' and purchases' animals and parents, the
// waiting list's parents, and the animal of every per-animal record (weights,
// treatments, shows, finance, journal, diet, produce, pictures, heat, the
// recent list). For animals that leave with a split, whose records of the
// groups not taken stay behind. `progress` hears of each column emptied, of
// `linkCount()` in all.
using LinkProgress = std::function<void(int done, int total)>;
[[nodiscard]] bool clearAllLinks(db::Connection& connection, const QStringList& ids, QString* error = nullptr,
                                 const LinkProgress& progress = {});
// How many columns clearAllLinks empties (those an older file lacks count too).
int linkCount();

} // namespace animalLinks
