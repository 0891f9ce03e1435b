#pragma once
// A table drawn on PDF pages a page at a time: equal column shares of the
// table's width, or shares fitted to the texts (base/columnlayout.h), each
// cell's text wrapped within its padding, grid lines and cell borders in
// widths and colours of their own. Each draw lays out as
// many of the rows not yet drawn as fit from a point within a height; the
// caller begins a new page and draws again while rows are left.

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

class Graphics;

namespace pdf {

class Table {
public:
    enum class VerticalAlignment { Top, Centre, Bottom };

    struct Style {
        QString fontFamily;
        double fontSize = 8;
        // Inside each cell, around its text.
        double padding = 5;
        VerticalAlignment vertical = VerticalAlignment::Centre;
        // The lines between rows and between columns.
        double gridWidthHorizontal = 1;
        double gridWidthVertical = 1;
        QColor gridColourHorizontal = QColor(100, 100, 100);
        QColor gridColourVertical = QColor(100, 100, 100);
        // The frame of every cell, over the grid; 0 draws none.
        double borderWidth = 1;
        QColor borderColour = QColor(100, 100, 100);
        QColor textColour = Qt::black;
        // The columns share the width by what their texts need, measured
        // when the table is first drawn, rather than equally.
        bool fitColumns = false;
        // The first rows hold the headings, which may wrap between words.
        int headingRows = 0;
    };

    Table(int columns, double width, Style style);

    // A row of texts, one per column (missing ones are empty); its index.
    int addRow(const QStringList& cells);
    int rowCount() const { return static_cast<int>(rows_.size()); }
    int columnCount() const { return columns_; }

    // Draws the rows not yet drawn that fit, whole, from (x, y) within
    // `height`; a row taller than `height` is drawn when it comes first, so
    // every draw makes progress. Returns the height drawn.
    double draw(Graphics& g, double x, double y, double height);
    // True while rows are left to draw.
    bool haveMore() const { return next_ < rows_.size(); }

private:
    struct Row {
        QStringList cells;
    };
    struct LaidOut {
        std::vector<QStringList> lines; // per column
        double height = 0;
    };

    LaidOut layOut(Graphics& g, const Row& row) const;
    void drawRow(Graphics& g, const LaidOut& row, double x, double y) const;
    void drawLines(Graphics& g, double x, double y, const std::vector<double>& rowHeights) const;
    double columnWidth(int column) const { return widths_[static_cast<size_t>(column)]; }
    double columnLeft(int column) const;
    void applyFont(Graphics& g) const;
    void fitColumns(const Graphics& g);

    int columns_;
    double width_;
    Style style_;
    std::vector<Row> rows_;
    std::vector<double> widths_;
    bool fitted_ = false;
    size_t next_ = 0;
};

} // namespace pdf
