#pragma once
// Paper printouts that are not ruled tables: the names of a list whose rows
// stand for animals (the search list, which paints its names from each row's
// animal id), and a titled text block. Both ask the printer dialog first; a
// cancelled dialog prints nothing. Positions are in points from the top left
// corner of the printable page.

#include <QString>

class QWidget;
class ListSource;
namespace db { class Connection; }

namespace Print {

// A column of title names under the title on landscape pages: each row shows
// its animal's prefix, name and suffix in every column from `startColumn` on
// whose width on screen is not 0 (a row naming no animal keeps its line
// empty). The names are read on `connection`, the herd's. The first page
// shows the title and a rule; later pages also the column headings. 36 rows
// to a page. `width` is not used.
void printPaintedNames(db::Connection& connection, const ListSource& list, int startColumn, const QString& title,
                       int width, QWidget* parent = nullptr);

// The title and the text on portrait pages, the text followed by an empty
// line and " (Information current as of <today>)", wrapped at 110 characters;
// text that does not fit goes on over further pages.
void printTextBlock(const QString& title, const QString& text, QWidget* parent = nullptr);

} // namespace Print
