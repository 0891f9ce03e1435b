#include "engine/pdf/pdftable.h"

#include "base/columnlayout.h"
#include "base/graphics.h"
#include "base/textwrap.h"

#include <algorithm>

namespace pdf {

Table::Table(int columns, double width, Style style)
    : columns_(std::max(1, columns)), width_(width), style_(std::move(style)),
      widths_(static_cast<size_t>(columns_), width / columns_)
{
}

double Table::columnLeft(int column) const
{
    double left = 0;
    for (int c = 0; c < column; ++c) left += columnWidth(c);
    return left;
}

void Table::fitColumns(const Graphics& g)
{
    fitted_ = true;
    if (!style_.fitColumns) return;
    std::vector<columnLayout::Need> needs(static_cast<size_t>(columns_));
    for (size_t row = 0; row < rows_.size(); ++row) {
        const columnLayout::Text kind = static_cast<int>(row) < style_.headingRows ? columnLayout::Text::Heading
                                                                                   : columnLayout::Text::Entry;
        for (int column = 0; column < columns_; ++column)
            columnLayout::hold(needs[static_cast<size_t>(column)], g, rows_[row].cells.value(column), style_.padding,
                               kind);
    }
    widths_ = columnLayout::widths(needs, widths_, width_);
}

int Table::addRow(const QStringList& cells)
{
    rows_.push_back({cells});
    return rowCount() - 1;
}

void Table::applyFont(Graphics& g) const
{
    g.setFontName(style_.fontFamily);
    g.setTextSize(style_.fontSize);
    g.setBold(false);
    g.setItalic(false);
}

Table::LaidOut Table::layOut(Graphics& g, const Row& row) const
{
    LaidOut laidOut;
    const double lineHeight = g.lineSpacing();
    size_t tallest = 1;
    for (int column = 0; column < columns_; ++column) {
        const double textWidth = std::max(1.0, columnWidth(column) - 2 * style_.padding);
        laidOut.lines.push_back(textwrap::wrappedLines(g, row.cells.value(column), textWidth));
        tallest = std::max(tallest, static_cast<size_t>(laidOut.lines.back().size()));
    }
    laidOut.height = static_cast<double>(tallest) * lineHeight + 2 * style_.padding;
    return laidOut;
}

void Table::drawRow(Graphics& g, const LaidOut& row, double x, double y) const
{
    const double lineHeight = g.lineSpacing();
    const double ascent = g.ascent();
    g.setForeColor(style_.textColour);
    for (int column = 0; column < columns_; ++column) {
        const QStringList& lines = row.lines[static_cast<size_t>(column)];
        const double textHeight = static_cast<double>(lines.size()) * lineHeight;
        const double room = row.height - 2 * style_.padding - textHeight;
        double top = y + style_.padding;
        if (style_.vertical == VerticalAlignment::Centre) top += room / 2;
        if (style_.vertical == VerticalAlignment::Bottom) top += room;
        const double left = x + columnLeft(column) + style_.padding;
        for (qsizetype line = 0; line < lines.size(); ++line) {
            const QString text = lines.at(line).trimmed();
            if (!text.isEmpty()) g.drawString(text, left, top + static_cast<double>(line) * lineHeight + ascent);
        }
    }
}

void Table::drawLines(Graphics& g, double x, double y, const std::vector<double>& rowHeights) const
{
    if (rowHeights.empty()) return;
    double total = 0;
    for (double height : rowHeights) total += height;
    // The grid between rows and between columns.
    if (style_.gridWidthHorizontal > 0) {
        g.setPenWidth(style_.gridWidthHorizontal);
        g.setForeColor(style_.gridColourHorizontal);
        double top = y;
        for (size_t row = 0; row + 1 < rowHeights.size(); ++row) {
            top += rowHeights[row];
            g.drawLine(x, top, x + width_, top);
        }
    }
    if (style_.gridWidthVertical > 0) {
        g.setPenWidth(style_.gridWidthVertical);
        g.setForeColor(style_.gridColourVertical);
        for (int c = 1; c < columns_; ++c) g.drawLine(x + columnLeft(c), y, x + columnLeft(c), y + total);
    }
    // Every cell's frame over it: neighbouring cells share their edges, so
    // each edge is drawn once, centred on it.
    if (style_.borderWidth > 0) {
        g.setPenWidth(style_.borderWidth);
        g.setForeColor(style_.borderColour);
        double top = y;
        g.drawLine(x, top, x + width_, top);
        for (double rowHeight : rowHeights) {
            top += rowHeight;
            g.drawLine(x, top, x + width_, top);
        }
        for (int c = 0; c <= columns_; ++c) g.drawLine(x + columnLeft(c), y, x + columnLeft(c), y + total);
    }
}

double Table::draw(Graphics& g, double x, double y, double height)
{
    applyFont(g);
    if (!fitted_) fitColumns(g);
    std::vector<LaidOut> page;
    std::vector<double> heights;
    double used = 0;
    while (next_ < rows_.size()) {
        LaidOut row = layOut(g, rows_[next_]);
        if (!page.empty() && used + row.height > height) break;
        used += row.height;
        heights.push_back(row.height);
        page.push_back(std::move(row));
        ++next_;
    }
    double top = y;
    for (const LaidOut& row : page) {
        drawRow(g, row, x, top);
        top += row.height;
    }
    drawLines(g, x, y, heights);
    return used;
}

} // namespace pdf
