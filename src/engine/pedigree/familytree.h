#pragma once
// Parent look-up and the heap-ordered ancestor array that every pedigree
// consumer fills for itself: the subject at position 0, the parents of
// position i at 2i+1 (sire) and 2i+2 (dam), or the other way round, at every
// depth, with the dam on top. A parent that is not recorded is the empty
// text, and the array ends at its last known position (never before 2).
//
// Parents come from the pedigree graph the caller hands in (the current one
// of a connection, see data/lineage/pedigreegraph.h): ids exactly as stored, a parent
// link that closes a cycle counted as unknown. Nothing here raises or shows
// anything.

#include "data/lineage/pedigreegraph.h"

#include <QString>
#include <QStringList>

namespace Family_Tree {

// The sire's id in `graph` when `which` is "Father" (any letter case), else
// the dam's; the empty text when not recorded or the animal is unknown.
QString FindParent(const PedigreeGraph& graph, const QString& id, const QString& which);
// The same look-up under the second name callers use.
QString FindParentId(const PedigreeGraph& graph, const QString& id, const QString& which);

// Refills `array` in heap order up to `lastIndex` from `graph`. With a subject id its
// recorded parents are used; with an empty one, `father` and `mother` stand
// at positions 1 and 2 (a planned mating). With `noDuplicates` an animal
// stands only at the first position where the fill meets it.
void FillFamilyArray(const PedigreeGraph& graph, const QString& subjectId, QStringList& array, qint64 lastIndex,
                     const QString& father, const QString& mother, bool noDuplicates, bool damOnTop);

// Whether the value equals an element of the array, letter case ignored.
bool checkArrayDuplicate(const QStringList& array, const QString& value);

} // namespace Family_Tree
