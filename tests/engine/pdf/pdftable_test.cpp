// The table of the PDF pages on the recording surface: rows that fit in a
// height, pages after pages, wrapped cells, lines and frames.
#include "base/recordinggraphics.h"
#include "engine/pdf/pdftable.h"

#include <gtest/gtest.h>

namespace {

pdf::Table::Style style()
{
    pdf::Table::Style s;
    s.fontSize = 8;
    s.padding = 5;
    s.borderWidth = 2;
    s.borderColour = QColor(63, 101, 139);
    return s;
}

TEST(PdfTable, DrawsTheRowsThatFitAndGoesOnWhereItStopped)
{
    RecordingGraphics g(842, 595);
    pdf::Table table(2, 700, style());
    for (int row = 0; row < 100; ++row)
        table.addRow({QStringLiteral("r%1a").arg(row), QStringLiteral("r%1b").arg(row)});
    g.setTextSize(8);
    const double rowHeight = g.lineSpacing() + 10;
    const int perPage = static_cast<int>(495 / rowHeight);

    const double used = table.draw(g, 50, 80, 495);
    EXPECT_NEAR(used, perPage * rowHeight, 0.001);
    EXPECT_TRUE(table.haveMore());
    QStringList first = g.texts();
    EXPECT_EQ(first.size(), perPage * 2);
    EXPECT_EQ(first.constLast(), QStringLiteral("r%1b").arg(perPage - 1));

    int pages = 1;
    while (table.haveMore()) {
        RecordingGraphics next(842, 595);
        table.draw(next, 50, 50, 495);
        ++pages;
        if (!table.haveMore()) { EXPECT_EQ(next.texts().constLast(), QStringLiteral("r99b")); }
    }
    EXPECT_EQ(pages, (100 + perPage - 1) / perPage);
}

TEST(PdfTable, CellsShareTheWidthAndWrapWithinTheirPadding)
{
    RecordingGraphics g(842, 595);
    pdf::Table table(3, 600, style());
    table.addRow({QStringLiteral("left"), QStringLiteral("a long text that cannot stand on one line of a narrow cell"),
                  QStringLiteral("right")});
    table.draw(g, 50, 80, 495);
    const RecordingGraphics::Item* right = g.findText(QStringLiteral("right"));
    ASSERT_NE(right, nullptr);
    EXPECT_DOUBLE_EQ(right->position.x(), 50 + 400 + 5);
    int middleLines = 0;
    for (const auto& item : g.itemsOf(RecordingGraphics::Kind::Text))
        if (item.position.x() == 50 + 200 + 5) ++middleLines;
    EXPECT_GT(middleLines, 1);
    for (const auto& item : g.itemsOf(RecordingGraphics::Kind::Text))
        if (item.position.x() == 50 + 200 + 5) { EXPECT_LE(g.stringWidth(item.text), 190); }
}

TEST(PdfTable, FittedColumnsGiveTheLongTextTheRoomTheDatesLeave)
{
    RecordingGraphics g(842, 595);
    pdf::Table::Style fitted = style();
    fitted.fitColumns = true;
    fitted.headingRows = 1;
    pdf::Table table(3, 600, fitted);
    const QString notes = QStringLiteral("a long text that stands on one line when the dates leave it room");
    table.addRow({QStringLiteral("Mated"), QStringLiteral("Notes"), QStringLiteral("Due")});
    table.addRow({QStringLiteral("13/03/2024"), notes, QStringLiteral("Due 13/05/2024")});
    table.draw(g, 50, 80, 495);
    EXPECT_NE(g.findText(QStringLiteral("13/03/2024")), nullptr);
    EXPECT_NE(g.findText(notes), nullptr) << "on one line";
    EXPECT_NE(g.findText(QStringLiteral("Due 13/05/2024")), nullptr);
    // The columns still make up the table's width.
    double right = 0;
    for (const auto& line : g.itemsOf(RecordingGraphics::Kind::Line))
        right = std::max({right, line.points.at(0).x(), line.points.at(1).x()});
    EXPECT_DOUBLE_EQ(right, 650);
}

TEST(PdfTable, EveryCellEdgeIsDrawnOnceInTheBorderColour)
{
    RecordingGraphics g(842, 595);
    pdf::Table table(2, 400, style());
    table.addRow({QStringLiteral("a"), QStringLiteral("b")});
    table.addRow({QStringLiteral("c"), QStringLiteral("d")});
    table.draw(g, 50, 80, 495);
    int borders = 0;
    for (const auto& line : g.itemsOf(RecordingGraphics::Kind::Line))
        if (line.colour == QColor(63, 101, 139)) {
            ++borders;
            EXPECT_EQ(line.size, 2);
        }
    EXPECT_EQ(borders, 3 + 3) << "three rules across, three down";
}

TEST(PdfTable, ARowTallerThanThePageIsDrawnAllTheSame)
{
    RecordingGraphics g(842, 595);
    pdf::Table table(1, 100, style());
    table.addRow({QString(QStringLiteral("word ")).repeated(400)});
    table.draw(g, 50, 50, 100);
    EXPECT_FALSE(table.haveMore());
}

} // namespace
