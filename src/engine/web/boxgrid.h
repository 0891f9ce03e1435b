#pragma once
// The grid of the box layout: one column per generation of ancestors, each
// box a table cell spanning the rows of its own two parents in the next
// column, pale green for the first-placed parent of a pair and pale pink for
// the second. Plain code over the ancestor array; the page hands in what a
// box shows.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace web {

// The cell that starts in one row of one column: its row span (0 in the
// last column, which spans one row) and the ancestor index it shows.
struct GridCell {
    qint64 span = 0;
    qint64 index = 0;
};
// Rows by columns; column 0 stays empty.
using CellPlan = std::vector<std::vector<std::optional<GridCell>>>;

class BoxGrid {
public:
    // The name and the details of the ancestor at an index, as the page
    // builds them; asked only for an index that holds an animal.
    struct BoxTexts {
        std::function<QString(qint64 index)> name;
        std::function<QString(qint64 index)> details;
    };

    BoxGrid(const QStringList& htmlTree, BoxTexts texts);

    // The rows of a grid of 3 to 12 generations, rows left open ("<TR>" and
    // its cells); the empty text for any other count.
    QString makeBoxPedigree(qint64 generations) const;
    // Fills column `column` of the plan: a cell every `span` rows (every row
    // for span 0) from row 0 to `lastRow`, indices counting up from
    // `firstIndex`.
    static void makePedigreeColumn(CellPlan& plan, qint64 column, qint64 span, qint64 lastRow, qint64 firstIndex);
    // One cell and its line end; "<p>&nbsp</p>" without a cell end where the
    // slot holds no animal.
    QString fillHTML(qint64 span, qint64 index) const;
    // What one box holds: "<br>" for an empty slot or one past the end.
    QString br(qint64 index) const;
    // The generation columns the deepest ancestor present needs, 3 to 6.
    qint64 getHTMLGenNum() const;

private:
    QString idAt(qint64 index) const;

    const QStringList& tree_;
    BoxTexts texts_;
};

} // namespace web
