#pragma once
// Texts of one aspect of an animal: its full siblings, its COI and its
// latest treatments. Plain text; see render.h.

#include "engine/describe/render.h"

#include <vector>

namespace describe {

struct SiblingRow {
    QString id;
    QString sex;
};

// The animal and its full siblings by name, as the sibling lists count them:
// an animal with neither parent recorded stands alone, and a parent that is
// not recorded (no id or an empty one) matches only another unrecorded one.
std::vector<SiblingRow> siblingRows(const Render& render, const Animal& animal);
// "\n1. <title name> <sex label>\n2. ..." over the animal and its full
// siblings by name; empty when none.
QString siblings(Render& render, const Animal& animal);
// "<percentage> (<depth> generations)"; stores the coefficient (see Render::coi).
QString coiText(Render& render, const Animal& animal);
// One line per treatment, latest due date first: "<date>\t<treatment>\t<category> [<done>]\n".
// A count of 0 gives nothing; a negative count takes every row.
QString treatments(Render& render, const Animal& animal, int count);

} // namespace describe
