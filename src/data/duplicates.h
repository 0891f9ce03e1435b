#pragma once
// Checks made before a record is added or saved: whether its name,
// registration number or microchip number is already held by another record.
// Each asks the user whether to go on and returns true when the caller must
// stop; only the answer Yes goes on. A check that cannot run (no database, a
// failing statement, an unknown table) gives false, so it never blocks a save.

#include <QString>

namespace lists {

// Another record of the table whose name equals `name`, letter case ignored
// (stored form on both sides). In `tree` the record `id` itself is left out
// (an empty id leaves nothing out). The prefix appears only in the question's
// title. With `quiet` no question is asked and a match gives true.
bool FoundSimilarName(const QString& prefix, const QString& name, const QString& table, const QString& id,
                      bool quiet);

// Another animal (not `id`) whose registration number (`tree.tag`) or
// microchip number equals the number as given; the question names the first
// one found. An empty number is never a duplicate. The second argument is
// kept for the callers and has no effect.
bool FoundDuplicateReg(const QString& registration, const QString& formerName, const QString& id);
bool FoundDuplicateMicro(const QString& microchip, const QString& formerName, const QString& id);

} // namespace lists
