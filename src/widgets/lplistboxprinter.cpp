/*
 * Prints a list as a table, page by page. Print starts a paper job, fixes the column widths once
 * through layOutColumns, then lets printHeaders, printFooter and printCell fill a page, and
 * drawVerticalRules closes it when its rows are done. These methods share what Print sets up:
 * source, job_, title_, widths_, lastPixel_ (the height of the lowest rule) and headerHeight (the
 * space between the top margin and the heading row). The source has to be set before the layout
 * and drawing methods run, as they read it without a check.
 */
#include "widgets/lplistboxprinter.h"

#include "base/columnlayout.h"
#include "base/graphics.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/textwrap.h"
#include "widgets/controls/recordlist.h"
#include "widgets/paperjob.h"
#include "widgets/recordlistsource.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

// Cuts towards zero, so 12.9 gives 12. Positions and widths are kept in whole points, and a width
// cut down cannot push the table past the room it was given.
qint64 truncated(double value)
{
    return static_cast<qint64>(std::trunc(value));
}

// The box of the page number at the foot of the page.
constexpr qint64 footerHeight = 28;
// The title stands this much larger than the list's text, and this far
// above the headings.
constexpr double titleGrowth = 2;
constexpr qint64 titleGap = 6;

} // namespace

lpListboxPrinter::lpListboxPrinter(QObject* parent) : QObject(parent) {}

// Defined here, where QPrinter is a complete type: the header only declares it, and the unique_ptr
// needs the full class to delete it.
lpListboxPrinter::~lpListboxPrinter() = default;

void lpListboxPrinter::Print(const RecordList& list, const QString& title, bool fitToPage, bool selectedOnly)
{
    // The adapter lives on the stack; that is enough, because the other Print returns only when
    // the printout is over and clears its pointer to the list.
    const RecordListSource source(list);
    Print(source, title, fitToPage, selectedOnly);
}

// Sets the family and size only. Bold, italic and underline stay as the last text left them, so
// callers set those themselves.
void lpListboxPrinter::useListFont(Graphics& page) const
{
    page.setFontName(source->fontFamily());
    page.setTextSize(source->fontSize());
}

// The first row after `after` that will be printed, or -1. With rows 0 to 4 and only 1 and 2
// selected, a call after row 2 gives -1, and Print then starts no further page.
int lpListboxPrinter::nextPrintedRow(int after, bool selectedOnly) const
{
    for (int row = after + 1; row < source->rowCount(); ++row)
        if (!selectedOnly || source->isRowSelected(row)) return row;
    return -1;
}

void lpListboxPrinter::Print(const ListSource& list, const QString& title, bool fitToPage, bool selectedOnly)
{
    if (list.rowCount() == 0) {
        messages::msgBox(language::gl(QStringLiteral("Nothing to print")));
        return;
    }
    // Made at the first printout and kept for the later ones, which is how the printer settings
    // last. Landscape is set again each time, before the job starts.
    if (!pSetup_) pSetup_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pSetup_->setPageOrientation(QPageLayout::Landscape);
    const std::unique_ptr<PaperJob> job =
        PaperJob::start(*pSetup_, nullptr, QStringLiteral("lpListboxPrinter ") + title);
    if (!job) return;

    // From here on the members describe this printout. Both pointers refer to objects that live no
    // longer than this call, so they are cleared again at the end.
    source = &list;
    job_ = job.get();
    title_ = title;
    pageNumber = 0;
    Graphics& page = job->page();
    // The paper's width is read after the job has started, so that a paper size chosen in the
    // dialog counts.
    layOutColumns(page, fitToPage, pSetup_->pageLayout().paintRect(QPageLayout::Point).width());

    std::vector<qint64> positions;
    // The footer comes first here, because printHeaders draws the table's lowest rule at
    // lastPixel_, which is not known before.
    lastPixel_ = printFooter(page) - 3;
    qint64 y = printHeaders(0, page, positions) + 3;
    bool whole = true;
    for (int row = 0; row < list.rowCount() && whole; ++row) {
        if (selectedOnly && !list.isRowSelected(row)) continue;
        qint64 rowHeight = 0;
        for (int column = 0; column < list.columnCount(); ++column) {
            const qint64 width = printedWidth(column);
            // A hidden column is skipped, but it still has an entry in positions, so the column
            // number stays a valid index.
            if (width <= 0) continue;
            qint64 height = 0;
            printCell(row, column, page, positions.at(static_cast<size_t>(column)), y, width, height);
            // The tallest cell sets the row's height, and the next row starts 2 points below it.
            rowHeight = std::max(rowHeight, height);
        }
        // The test asks whether the next row's first baseline would fall below the lowest rule.
        // With lastPixel_ at 555 and an ascent of 9, y = 546 still stays on the page and y = 547
        // breaks. The second condition keeps a page without rows from following the last one.
        y += rowHeight + 2;
        // A row is never split: the break comes after it.
        if (static_cast<double>(y) + page.ascent() > static_cast<double>(lastPixel_) &&
            nextPrintedRow(row, selectedOnly) >= 0) {
            // Has to come before newPage, while the page just filled is still the one being drawn
            // on.
            drawVerticalRules(page, positions);
            whole = job->newPage();
            if (!whole) break;
            // The headings draw their lowest rule with the lastPixel_ of the page before;
            // printFooter then works it out anew from this page's height and counts the page.
            y = printHeaders(0, page, positions) + 3;
            lastPixel_ = printFooter(page) - 3;
        }
    }
    // When a new page could not be begun, the job is left without finish().
    if (whole) {
        drawVerticalRules(page, positions);
        job->finish();
    }
    job_ = nullptr;
    source = nullptr;
    title_.clear();
}

void lpListboxPrinter::layOutColumns(Graphics& page, bool fitToPage, double printable)
{
    // Fitted, the margins enter the factor with the columns.
    float scale = 1;
    // With 1500 points of columns, 40 of margins and 770 printable, the factor is 770 / 1540 =
    // 0.5, and a column of 301 becomes 150. The check on total avoids a division by zero when
    // there are neither margins nor columns with a width.
    if (fitToPage) {
        double total = static_cast<double>(LeftMargin + RightMargin);
        for (int column = 0; column < source->columnCount(); ++column) total += source->actualWidth(column);
        scale = static_cast<float>(total > 0 ? printable / total : 1.0);
    }
    std::vector<double> scaled;
    for (int column = 0; column < source->columnCount(); ++column)
        scaled.push_back(std::trunc(static_cast<double>(source->actualWidth(column)) * static_cast<double>(scale)));
    // The scaled widths are only the preferred ones when fitting; the margins are taken off the
    // room here because fittedWidths deals with columns alone. Without fitting they are used as
    // they are, even if the table is wider than the page.
    const std::vector<double> chosen =
        fitToPage ? fittedWidths(page, scaled, printable - static_cast<double>(LeftMargin + RightMargin)) : scaled;
    widths_.clear();
    for (const double width : chosen) widths_.push_back(truncated(width));
}

// Measures the headings and cells, lets columnLayout share out the room, and returns one width per
// column of the list, 0 for the hidden ones.
std::vector<double> lpListboxPrinter::fittedWidths(Graphics& page, const std::vector<double>& scaled, double room)
{
    // Maps the place among the visible columns to the column number. With column 1 of three hidden
    // it holds 0 and 2, so needs[1] belongs to column 2.
    std::vector<int> shown;
    for (int column = 0; column < source->columnCount(); ++column)
        if (source->actualWidth(column) > 0) shown.push_back(column);
    // Measured in the fonts they are printed in.
    std::vector<columnLayout::Need> needs(shown.size());
    const double padding = static_cast<double>(CellPadding);
    useListFont(page);
    page.setItalic(false);
    page.setUnderline(false);
    if (source->headingVisible()) {
        page.setBold(true);
        for (size_t i = 0; i < shown.size(); ++i)
            columnLayout::hold(needs[i], page, source->heading(shown[i]), padding, columnLayout::Text::Heading);
    }
    // Rows are measured whether they are selected or not, so a printout of the selection gets the
    // same widths as one of the whole list.
    for (int row = 0; row < source->rowCount(); ++row) {
        for (size_t i = 0; i < shown.size(); ++i) {
            page.setBold(source->cellBold(row, shown[i]));
            page.setItalic(source->cellItalic(row, shown[i]));
            columnLayout::hold(needs[i], page, cellText(row, shown[i]), padding, columnLayout::Text::Entry);
        }
    }
    page.setBold(false);
    page.setItalic(false);

    std::vector<double> preferred;
    for (const int column : shown) preferred.push_back(scaled[static_cast<size_t>(column)]);
    const std::vector<double> fitted = columnLayout::widths(needs, preferred, room);
    // Back from visible places to column numbers; columns that are not in shown keep the 0.
    std::vector<double> result(scaled.size(), 0);
    for (size_t i = 0; i < shown.size(); ++i) result[static_cast<size_t>(shown[i])] = fitted[i];
    return result;
}

// Both the measuring in fittedWidths and the drawing in printCell take their text from here, so a
// column is sized for exactly what is printed in it.
QString lpListboxPrinter::cellText(int row, int column) const
{
    // The sex markers a descendant list puts after a name to colour it; in
    // other lists "%m" is the user's text.
    QString text = source->cell(row, column);
    if (source->carriesSexMarkers()) {
        text.remove(QStringLiteral("%m"));
        text.remove(QStringLiteral("%f"));
    }
    return text;
}

void lpListboxPrinter::printCell(int row, int column, Graphics& page, qint64 x, qint64 y, qint64 width,
                                 qint64& height)
{
    const QString text = cellText(row, column);
    useListFont(page);
    page.setBold(source->cellBold(row, column));
    page.setItalic(source->cellItalic(row, column));
    page.setUnderline(source->cellUnderline(row, column));
    // Wrapped within the padding on both sides, so that no line reaches past
    // the column's right edge (or the page's, for the last column).
    const QStringList lines =
        textwrap::wrappedLines(page, text, static_cast<double>(std::max<qint64>(1, width - 2 * CellPadding)));
    // At least one line high, so that an empty cell still takes up a row.
    height = std::max(truncated(static_cast<double>(lines.size()) * page.lineSpacing()), truncated(page.lineSpacing()));

    // Even rows of the list are shaded, counted in the list.
    if (row % 2 == 0) {
        page.setForeColor(AlternateColor);
        page.fillRect(static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                      static_cast<double>(height));
    }
    page.setForeColor(TextColor);
    // The width of the text before wrapping. A text wider than its column therefore gives a left
    // edge before x below, and falls back to the left padding.
    const qint64 textWidth = truncated(page.stringWidth(text));
    qint64 left = x + CellPadding;
    // With x = 100, a width of 80 and a padding of 4, a text 50 wide starts at 115 when centred
    // and at 126 when set right. One 120 wide would start at 80 or 56, so it starts at 104
    // instead.
    switch (source->alignment(column)) {
    case ListSource::Alignment::Centre:
        left = truncated(static_cast<double>(x) + static_cast<double>(width - textWidth) / 2);
        if (left < x) left = x + CellPadding;
        break;
    case ListSource::Alignment::Right:
        left = x + width - textWidth - CellPadding;
        if (left < x) left = x + CellPadding;
        break;
    case ListSource::Alignment::Default:
    case ListSource::Alignment::Left:
        break;
    }
    textwrap::drawLines(page, lines, static_cast<double>(left), static_cast<double>(y) + page.ascent());
    // The other text routines set bold and italic for themselves; underline is switched off at
    // once so that it cannot run on into later text.
    page.setUnderline(false);
}

// The bounds check also answers for column -1, which tableRight asks for when the list has no
// columns.
qint64 lpListboxPrinter::printedWidth(int column) const
{
    return column >= 0 && static_cast<size_t>(column) < widths_.size() ? widths_[static_cast<size_t>(column)] : 0;
}

// The last column's left edge plus its width. If that column is hidden its width is 0, and the
// edge is where the visible columns end.
qint64 lpListboxPrinter::tableRight(const std::vector<qint64>& positions) const
{
    if (positions.empty()) return LeftMargin;
    return positions.back() + printedWidth(source->columnCount() - 1);
}

qint64 lpListboxPrinter::printTitle(Graphics& page, qint64 right)
{
    // A blank title takes no height, so the table moves up to the top margin.
    if (title_.trimmed().isEmpty()) return 0;
    useListFont(page);
    page.setTextSize(source->fontSize() + titleGrowth);
    page.setBold(true);
    page.setItalic(false);
    page.setUnderline(false);
    page.setForeColor(TextColor);
    // Centred over the table, not over the page. With the table from 20 to 740 a title 100 wide
    // starts at 330; one wider than the table starts at the left margin and runs out to the right.
    const double left = static_cast<double>(LeftMargin + right) / 2 - page.stringWidth(title_) / 2;
    page.drawString(title_, std::max(static_cast<double>(LeftMargin), left),
                    static_cast<double>(TopMargin) + page.ascent());
    const qint64 height = truncated(page.lineSpacing()) + titleGap;
    // Puts the list's own size back, since the title was set larger.
    useListFont(page);
    page.setBold(false);
    return height;
}

// Lays out one page's columns and draws what stands above the rows. An override has to fill
// positions for every column and set headerHeight, because Print indexes the one by column number
// and drawVerticalRules starts at the other.
qint64 lpListboxPrinter::printHeaders(int firstColumn, Graphics& page, std::vector<qint64>& positions)
{
    positions.clear();
    qint64 x = LeftMargin;
    for (int column = 0; column < source->columnCount(); ++column) {
        // Hidden columns get an entry too, equal to that of the column after them, as they add no
        // width.
        positions.push_back(x);
        x += printedWidth(column);
    }
    const qint64 right = tableRight(positions);
    const qint64 titleHeight = printTitle(page, right);
    useListFont(page);

    // Without headings the rows begin right below the title, and DrawHeader is not called.
    if (!source->headingVisible()) {
        headerHeight = titleHeight;
        if (DrawLines) {
            page.setForeColor(LineColor);
            page.setPenWidth(1);
            const double top = static_cast<double>(headerHeight + TopMargin);
            page.drawLine(static_cast<double>(LeftMargin), top, static_cast<double>(right), top);
            page.drawLine(static_cast<double>(LeftMargin), static_cast<double>(lastPixel_), static_cast<double>(right),
                          static_cast<double>(lastPixel_));
            page.setForeColor(TextColor);
        }
        return TopMargin + titleHeight;
    }

    // What DrawHeader draws comes below the title.
    headerHeight = titleHeight;
    // The painter counts in device pixels, while the lengths here are points. On a page 800 points
    // wide with 8000 pixels the factor is 10, so a left margin of 20 moves the origin by 200
    // pixels.
    if (DrawHeader && job_) {
        QPainter& painter = job_->painter();
        painter.save();
        const double scaleToDevice = page.width() > 0 ? painter.device()->width() / page.width() : 1.0;
        const QRectF area(static_cast<double>(LeftMargin), static_cast<double>(TopMargin + titleHeight),
                          page.width() - static_cast<double>(LeftMargin + RightMargin),
                          page.height() - static_cast<double>(TopMargin + titleHeight + BottomMargin));
        // Moved first and clipped second: the clip rectangle is given from the new origin. The
        // painter's restore undoes both, else the table would be shifted and cut as well.
        painter.translate(area.topLeft() * scaleToDevice);
        painter.setClipRect(QRectF(QPointF(0, 0), area.size() * scaleToDevice));
        PainterGraphics clipped(painter, area.size());
        // Added to the title's height, so headerHeight covers both, and the heading row and the
        // vertical rules start below what was drawn.
        headerHeight += DrawHeader(clipped);
        painter.restore();
    }
    const qint64 top = headerHeight + TopMargin;

    page.setBold(true);
    page.setItalic(false);
    page.setUnderline(false);
    page.setForeColor(TextColor);
    x = LeftMargin;
    qint64 tallest = 0;
    for (int column = firstColumn; column < source->columnCount(); ++column) {
        const qint64 width = printedWidth(column);
        if (width <= 0) continue;
        const QString heading = source->heading(column);
        const QStringList lines = textwrap::wrappedLines(page, heading, static_cast<double>(width));
        const qint64 height =
            std::max(truncated(static_cast<double>(lines.size()) * page.lineSpacing()), truncated(page.lineSpacing()));
        tallest = std::max(tallest, height);
        const double headingWidth = page.stringWidth(heading);
        // A heading narrower than its column is centred: 40 in a column of 60 is set in by 10. One
        // that is as wide or wider starts at the padding.
        qint64 offset = CellPadding;
        if (static_cast<double>(width) > headingWidth)
            offset = truncated(static_cast<double>(width) / 2 - headingWidth / 2);
        textwrap::drawLines(page, lines, static_cast<double>(x + offset), static_cast<double>(top) + page.ascent());
        x += width;
    }
    if (DrawLines) {
        page.setForeColor(LineColor);
        page.setPenWidth(1);
        // Above the headings, below them, and at the foot of the table. The last is drawn before
        // any row is, so it stands at the same height on a page that is only half full.
        for (const qint64 level : {top, top + tallest, lastPixel_})
            page.drawLine(static_cast<double>(LeftMargin), static_cast<double>(level), static_cast<double>(right),
                          static_cast<double>(level));
        page.setForeColor(TextColor);
    }
    page.setBold(false);
    return top + tallest;
}

void lpListboxPrinter::drawVerticalRules(Graphics& page, const std::vector<qint64>& positions)
{
    if (!DrawLines) return;
    page.setForeColor(LineColor);
    page.setPenWidth(1);
    const double top = static_cast<double>(headerHeight + TopMargin);
    const double bottom = static_cast<double>(lastPixel_);
    // One rule at each column's left edge. The table's right edge has no entry in positions and
    // gets its own line below.
    for (const qint64 x : positions) page.drawLine(static_cast<double>(x), top, static_cast<double>(x), bottom);
    const double right = static_cast<double>(tableRight(positions));
    page.drawLine(right, top, right, bottom);
    page.setForeColor(TextColor);
}

// Draws the framed page number and returns how far down the table may reach. It counts the page as
// well, so it must run exactly once per page, even when no numbers are printed.
qint64 lpListboxPrinter::printFooter(Graphics& page)
{
    ++pageNumber;
    const double height = page.height();
    if (!UsePageNumbers) return truncated(height - static_cast<double>(BottomMargin));

    useListFont(page);
    page.setBold(false);
    page.setItalic(false);
    page.setUnderline(false);
    const double boxLeft = static_cast<double>(LeftMargin);
    const double boxTop = height - static_cast<double>(BottomMargin + footerHeight);
    const double boxWidth = page.width() - static_cast<double>(LeftMargin + RightMargin);
    // Not translated: the number reads the same in every language.
    const QString text = QStringLiteral("Page ") + QString::number(pageNumber) + QLatin1Char('.');
    // Centres the line in the box: with an ascent of 9 and a line spacing of 12 the baseline lies
    // 9 + (28 - 12) / 2 = 17 below the box's top.
    const qint64 baseline =
        truncated(page.ascent() + (static_cast<double>(footerHeight) - page.lineSpacing()) / 2);
    const double textWidth = page.stringWidth(text);
    qint64 x = 0;
    switch (NumberOrientation) {
    case 1: x = CellPadding; break;
    case 2: x = truncated((boxWidth - textWidth) / 2); break;
    case 3: x = truncated(boxWidth - static_cast<double>(CellPadding) - textWidth); break;
    default: break;
    }
    page.setForeColor(PageNumberColor);
    page.setPenWidth(1);
    page.drawRect(boxLeft, boxTop, boxWidth, static_cast<double>(footerHeight));
    page.drawString(text, boxLeft + static_cast<double>(x), boxTop + static_cast<double>(baseline));
    page.setForeColor(TextColor);
    // The 32 is the box's height of 28 and 4 points of space above it. On a page 600 high with a
    // bottom margin of 10 the box starts at 562 and the result is 558. A change of footerHeight
    // has to be carried over here by hand.
    return truncated(height - static_cast<double>(BottomMargin) - 32);
}
