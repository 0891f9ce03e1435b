#include "engine/exchange/csvgrid.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(CsvGridTest, BoundsAreInclusive)
{
    CsvGrid grid;
    EXPECT_EQ(CsvGrid::rowCount, 250001);
    EXPECT_EQ(CsvGrid::columnCount, 71);
    struct Case {
        int row, column;
        bool inside;
    };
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

TEST(CsvGridTest, IsEmptyUntilWrittenAndAllocatedOnUse)
{
    CsvGrid grid;
    EXPECT_EQ(grid.usedRows(), 0);
    EXPECT_TRUE(grid.at(125000, 35).isEmpty());
    EXPECT_EQ(grid.usedRows(), 0);
    grid.set(2, 3, QStringLiteral("Bella"));
    EXPECT_EQ(grid.usedRows(), 3);
    EXPECT_TRUE(grid.at(1, 3).isEmpty());
    EXPECT_TRUE(grid.at(2, 4).isEmpty());

    CsvGrid copy = grid;
    copy.set(2, 3, QStringLiteral("Max"));
    EXPECT_EQ(grid.at(2, 3), QStringLiteral("Bella"));

    grid.clear();
    EXPECT_EQ(grid.usedRows(), 0);
    EXPECT_TRUE(grid.at(2, 3).isEmpty());
}

