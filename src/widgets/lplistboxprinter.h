#pragma once
// Prints any list of the program on paper as a ruled table in landscape: on
// every page the printout's title and the column headings in bold, one
// printed row per list row (or per selected row), every other row shaded,
// rules around and between the columns down to the foot of the table, and a
// framed page number at the bottom. Columns take their widths on screen, or
// are fitted to the page: scaled by one factor while that puts every text on
// one line, else sharing the printable width by what their texts need (see
// base/columnlayout.h), so that no date or number is broken.
//
// A non-visual control: each window that prints lists holds one. Each keeps
// its own page setup, so the user's choices in the printer dialog carry over
// to its next printout. All lengths are in points.

#include "engine/reports/listsource.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class Graphics;
class PaperJob;
class QPrinter;
class RecordList;

class lpListboxPrinter : public QObject {
    Q_OBJECT
public:
    explicit lpListboxPrinter(QObject* parent = nullptr);
    ~lpListboxPrinter() override;

    // ---- Settings ----
    QColor LineColor = QColor(0xDD, 0xDD, 0xDD);
    QColor TextColor = QColor(0, 0, 0);
    qint64 LeftMargin = 20;
    qint64 RightMargin = 20;
    qint64 TopMargin = 40;
    qint64 BottomMargin = 10;
    qint64 CellPadding = 4;
    QColor AlternateColor = QColor(0xE6, 0xE6, 0xE6);
    // The number of the page last begun in the printout in progress.
    qint64 pageNumber = 0;
    bool UsePageNumbers = true;
    // The page number's place in its box: 1 left, 2 centred, 3 right; any
    // other value the box's left edge.
    qint64 NumberOrientation = 2;
    bool DrawLines = true;
    QColor PageNumberColor = QColor(0x99, 0x99, 0x99);

    // Draws above the heading row of each page, on the page within the four
    // margins below the title, with its origin at that area's top left
    // corner; returns the height used. None: nothing is drawn there.
    std::function<qint64(Graphics& area)> DrawHeader;

    // Prints the list after the printer dialog. A list without rows says
    // "Nothing to print" and opens no dialog; a cancelled dialog prints
    // nothing. The title names the printout and stands on every page.
    void Print(const ListSource& list, const QString& title, bool fitToPage, bool selectedOnly);
    void Print(const RecordList& list, const QString& title, bool fitToPage, bool selectedOnly);

protected:
    // Draws one cell with its top left corner at (x, y), wrapped to the
    // width; `height` gets the height it used.
    virtual void printCell(int row, int column, Graphics& page, qint64 x, qint64 y, qint64 width, qint64& height);
    // Rebuilds the column positions, draws the title, what DrawHeader draws,
    // the heading row and the page's horizontal rules; returns the lower edge
    // of the heading row (below the title when the list shows no headings).
    virtual qint64 printHeaders(int firstColumn, Graphics& page, std::vector<qint64>& positions);

    // The list being printed; set only while a printout runs.
    const ListSource* source = nullptr;
    // The height DrawHeader took on the last page with headings.
    qint64 headerHeight = 0;

private:
    qint64 printFooter(Graphics& page);
    // The title centred over the table at the top margin; the height it
    // took with the gap below it (0 without a title).
    qint64 printTitle(Graphics& page, qint64 right);
    void drawVerticalRules(Graphics& page, const std::vector<qint64>& positions);
    void useListFont(Graphics& page) const;
    qint64 tableRight(const std::vector<qint64>& positions) const;
    // A column's printed width, a whole number; 0 for a hidden one.
    qint64 printedWidth(int column) const;
    int nextPrintedRow(int after, bool selectedOnly) const;
    // The text a cell shows on paper.
    QString cellText(int row, int column) const;
    // The printed widths: on screen, or fitted to the printable width.
    void layOutColumns(Graphics& page, bool fitToPage, double printable);
    std::vector<double> fittedWidths(Graphics& page, const std::vector<double>& scaled, double printable);

    std::unique_ptr<QPrinter> pSetup_;
    PaperJob* job_ = nullptr;
    std::vector<qint64> widths_;
    QString title_;
    qint64 lastPixel_ = 0;
};
