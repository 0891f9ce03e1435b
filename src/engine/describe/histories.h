#pragma once
// The animal's breeding and show histories as text sections of the full
// details block.

#include "engine/describe/render.h"

namespace describe {

// The latest mating, with the counts of its offspring.
QString matingHistory(Render& render, const Animal& animal);
// The animal's offspring, grouped by their other parent.
QString offspring(Render& render, const Animal& animal);
// The animal's show results.
QString shows(Render& render, const Animal& animal);

} // namespace describe
