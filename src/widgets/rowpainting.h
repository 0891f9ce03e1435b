#pragma once
// The striped background of the program's list rows.

class QPainter;
class QPalette;
class QRect;

namespace displayGraphics {

// Fills a list cell with its row's background: even rows white, odd rows
// red 243, green 247, blue 251; in dark mode even rows 15, 15, 15 and odd rows black.
// Dark mode is read from the given palette (the list's own).
void paintRows(QPainter* painter, const QRect& cell, int row, const QPalette& palette);

} // namespace displayGraphics
