#pragma once
// Drawing a chart's items with a QPainter in design-space coordinates: the
// chart on screen paints through it, and the certificate page and PDF call it
// with a scaling transform. It reads only the items: no query, no colour
// worked out here.

#include "engine/charts/chartitems.h"

#include <QFont>

#include <span>

class QPainter;

namespace charts {

// The font an item's text is drawn in: `standard` (the program's font) at
// the item's size, or the item's own family.
QFont itemFont(const ChartItem& item, const QFont& standard);

// Draws every visible item in control order: texts word-wrapped (unless
// single-line) and clipped to their rectangles, brackets as their four
// strokes, canvases with their own pictures, lines from the top left to the
// bottom right of their rectangles (a level line has no height).
void paintChart(QPainter& painter, std::span<const ChartItem> items, const QFont& standard);

// A bracket in its own coordinates (top left at 0, 0), H its height: an arm
// 8 wide on the top and bottom rows and a 1-wide stem down the upper and the
// lower quarter of the left edge; the width is not read.
void paintBracket(QPainter& painter, const QRectF& rect, const QColor& colour);

} // namespace charts
