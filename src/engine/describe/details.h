#pragma once
// The animal's details block: the standard one (registration, colour, sex,
// birth, parents, COI, custom fields, weight, notes) and the full one, which
// adds the breeder, the owner and the histories. Every line begins with a
// line break; empty values leave their line out.

#include "engine/describe/render.h"

namespace describe {

QString notes(Render& render, const Animal& animal, bool full);
// The custom field lines of the species, between the COI and the weight.
QString customDetails(Render& render, const Animal& animal);
QString soldNotes(Render& render, const Animal& animal);
QString purchaseNotes(Render& render, const Animal& animal);

} // namespace describe
