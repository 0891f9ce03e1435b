#pragma once
// Text laid out in lines within a width on the drawing surface, measured in
// its current font: what page writers wrap and draw line by line.

#include <QString>
#include <QStringList>

class Graphics;

namespace textwrap {

// The text's lines within the width: broken at its line ends, and between
// words where a line would be wider; a word wider than the width by itself
// is broken between characters. Each line is an exact piece of the text, its
// trailing blanks kept, so the pieces of a paragraph joined give it back.
// A width of 0 or less breaks at line ends only.
QStringList wrappedLines(const Graphics& g, const QString& text, double width);

// Draws the lines one line spacing apart, the first on the baseline at
// (x, y); blanks at their ends are not drawn.
void drawLines(Graphics& g, const QStringList& lines, double x, double y);

} // namespace textwrap
