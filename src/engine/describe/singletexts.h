#pragma once
// Texts of one aspect of an animal: its full siblings, its COI and its
// latest treatments. Plain text; see render.h.

#include "engine/describe/render.h"

namespace describe {

// "\n1. <title name> <sex label>\n2. ..." over the animal and its full
// siblings by name; empty when none.
QString siblings(Render& render, const Animal& animal);
// "<percentage> (<depth> generations)"; stores the coefficient (see Render::coi).
QString coiText(Render& render, const Animal& animal);
// One line per treatment, latest due date first: "<date>\t<treatment>\t<category> [<done>]\n".
// A count of 0 gives nothing; a negative count takes every row.
QString treatments(Render& render, const Animal& animal, int count);

} // namespace describe
