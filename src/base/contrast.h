#pragma once
// Text colours that stay readable on their background: the contrast of two
// colours as the web's accessibility guidelines measure it, and a colour
// moved towards black or white until its text reaches the ratio asked for.

#include <QColor>
#include <QPalette>

namespace contrast {

// The ratio the guidelines ask of ordinary text.
inline constexpr double minimumTextRatio = 4.5;

// The relative luminance of an opaque colour, 0 (black) to 1 (white).
double relativeLuminance(const QColor& colour);
// 1 for equal luminances up to 21 for black against white.
double ratio(const QColor& first, const QColor& second);

// The colour itself when its text reaches `minimum` on the background;
// otherwise the same colour mixed with black or white (whichever the
// background sets off better) in the smallest step that does. An invalid
// colour or background comes back as given.
QColor readableOn(const QColor& text, const QColor& background, double minimum = minimumTextRatio);

// A palette that sets only the selection colour, in every colour group,
// moved until the selected text reads on it: a widget given it still takes
// everything else from its parent.
QPalette readableSelection(const QPalette& palette);

} // namespace contrast
