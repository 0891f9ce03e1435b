#pragma once
// How the columns of a table share the width of a page, so that paper and
// PDF lists can be read: what each column needs is measured from its texts
// in the font it is drawn in, and the width goes where the texts need it.
// A word is never broken while the page has room for the widest word of
// every column, and a short entry (a date, a number, a name with its
// prefix, "Due" and a date) stays on one line; a column that holds nothing
// takes no more than its heading.

#include <QString>

#include <vector>

class Graphics;

namespace columnLayout {

// What one column needs, its padding on both sides included.
struct Need {
    // The least width that breaks none of its words and no short entry.
    double least = 0;
    // The width that puts each of its entries on one line.
    double most = 0;
    // The width that puts its heading on one line too.
    double full = 0;
};

// What a text is to its column.
enum class Text {
    Heading,  // broken between words when need be; printed once a page
    Entry,    // a cell: broken between words, but one of one or two words stays whole
};

// Widens `need` so it holds `text` (measured in the surface's current font)
// with `padding` on both sides. Widths are rounded up to whole points, so a
// width cut to whole points still holds the text.
void hold(Need& need, const Graphics& g, const QString& text, double padding, Text kind);

// The widths of the columns on `available` points.
//
// `preferred` is the layout the caller would use by itself (the columns'
// widths on screen scaled to the page, or equal shares): it stands while it
// puts every text on one line. Otherwise, in the first of these steps that
// fits the page, the columns get
// - their full widths, the spare width shared in proportion to them;
// - the widths of their entries, the spare width going to the headings that
//   would wrap, in proportion to what they lack;
// - their least widths, the spare width going to the columns whose entries
//   would wrap, in proportion to what they lack;
// - when even the least widths are more than the page: the columns that
//   need no more than an equal share keep their least, the others share
//   what is left in proportion to their least.
std::vector<double> widths(const std::vector<Need>& needs, const std::vector<double>& preferred, double available);

} // namespace columnLayout
