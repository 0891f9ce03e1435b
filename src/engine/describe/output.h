#pragma once
// Texts that exist only as HTML.

#include "engine/describe/render.h"

namespace describe {

// The sibling list for a page cell: escaped lines joined by "<br>" (the
// list starts with one), the animal's own row in bold.
QString siblingsHtml(Render& render, const Animal& animal);

} // namespace describe
