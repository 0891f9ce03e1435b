#pragma once
// The [variables] of the label templates the breeder designs, replaced with
// one animal's data in one pass over the template's own text; a line whose
// variables all came out empty is left out (the first line always stays).

#include "engine/describe/render.h"

namespace describe {

// Plain text; the caller applies Render::finish once.
QString replaceVariables(Render& render, const QString& text, const QString& id);

} // namespace describe

namespace dataConnect {

// The finished plain text of one template for the animal `id` of `herd`, on
// the GUI thread; `designerOpen` tells whether the print designer is open.
// The last flag is the caller's (custom label or chart box) and changes
// nothing. Any failure gives the empty text.
QString replaceVariables(const Herd& herd, bool designerOpen, const QString& text, const QString& id,
                         bool customLabel);

} // namespace dataConnect
