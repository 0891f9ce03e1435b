/*
 * Checks that CsvGrid accepts its first and last cells and throws just outside them, that it stays
 * empty until written, and that a new PublicVar holds its expected start values. The grid tests go
 * through at, set, usedRows and clear; the last test only reads the fields of a const object.
 */
#include "data/publicvar.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(PublicVarTest, CsvGridBoundsAreInclusive)
{
    CsvGrid grid;
    EXPECT_EQ(CsvGrid::rowCount, 250001);
    EXPECT_EQ(CsvGrid::columnCount, 71);
    struct Case {
        int row, column;
        bool inside;
    };
    // Valid indexes run from 0 to the count minus one, so 250000,70 is the last cell, while 250001
    // or 71 must throw.
    const std::vector<Case> cases = {
        {0, 0, true}, {250000, 70, true}, {250001, 0, false}, {0, 71, false}, {-1, 0, false}, {0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        if (c.inside) {
            EXPECT_TRUE(grid.at(c.row, c.column).isEmpty());
            grid.set(c.row, c.column, QStringLiteral("v"));
            EXPECT_EQ(grid.at(c.row, c.column), QStringLiteral("v"));
        } else {
            EXPECT_THROW(grid.at(c.row, c.column), std::out_of_range);
            EXPECT_THROW(grid.set(c.row, c.column, QStringLiteral("v")), std::out_of_range);
        }
    }
}

TEST(PublicVarTest, CsvGridIsEmptyUntilWrittenAndAllocatedOnUse)
{
    CsvGrid grid;
    EXPECT_EQ(grid.usedRows(), 0);
    // Reading a cell in the middle must leave usedRows at 0.
    EXPECT_TRUE(grid.at(125000, 35).isEmpty());
    EXPECT_EQ(grid.usedRows(), 0);
    grid.set(2, 3, QStringLiteral("Bella"));
    // Writing to row 2 gives 3, since the untouched rows 0 and 1 count too.
    EXPECT_EQ(grid.usedRows(), 3);
    EXPECT_TRUE(grid.at(1, 3).isEmpty());
    EXPECT_TRUE(grid.at(2, 4).isEmpty());

    CsvGrid copy = grid;
    // A write to the copy must not reach the original.
    copy.set(2, 3, QStringLiteral("Max"));
    EXPECT_EQ(grid.at(2, 3), QStringLiteral("Bella"));

    grid.clear();
    EXPECT_EQ(grid.usedRows(), 0);
    EXPECT_TRUE(grid.at(2, 3).isEmpty());
}

TEST(PublicVarTest, StartValues)
{
    const PublicVar v;
    EXPECT_EQ(v.ArrayPrintSettings.size(), 47u);
    for (qint64 x : v.ArrayPrintSettings) EXPECT_EQ(x, 0);
    EXPECT_EQ(v.publicUploadFolder.size(), 3u);
    for (const QString& s : v.publicUploadFolder) EXPECT_TRUE(s.isEmpty());
    for (const QColor& c : {v.FontM, v.FontF, v.drawColor, v.darkFill, v.lightFill}) EXPECT_EQ(c, QColor(Qt::black));
    EXPECT_EQ(v.gIntFontSize, 11);
    EXPECT_EQ(v.wrapPoint, 45);
    EXPECT_EQ(v.frmTop, 0);
    EXPECT_EQ(v.frmLeft, 0);
    EXPECT_EQ(v.frmHeight, 768);
    EXPECT_EQ(v.frmWidth, 1024);
    EXPECT_EQ(v.CSVb.usedRows(), 0);
}
