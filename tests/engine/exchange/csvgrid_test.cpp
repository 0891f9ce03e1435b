#include "engine/exchange/csvgrid.h"

#include "support/furthestread.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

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

namespace {

QByteArray lines(int count)
{
    QByteArray text;
    text.reserve(count * 9);
    for (int i = 0; i < count; ++i) text += "Rex,male\n";
    return text;
}

} // namespace

// The line past the limit refuses the file as it is read: the rest of the
// file is never read, and nothing of what was read stays held.
TEST(CsvGridTest, AFileOverTheLineLimitIsRefusedAtTheLineThatPassesIt)
{
    const QByteArray limit = "name,sex\n" + lines(exchange::csvMaxDataLines + 1);
    QByteArray bytes = limit + lines(exchange::csvMaxDataLines);
    FurthestRead device(&bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    CsvGrid grid;
    const exchange::CsvGridRead read = exchange::readIntoGrid(device, QLatin1Char(','), grid);
    EXPECT_EQ(read.end, exchange::CsvGridRead::End::TooLong);
    EXPECT_LE(device.furthest, limit.size() + (1 << 16));
    EXPECT_EQ(grid.usedRows(), 0);
    EXPECT_EQ(grid.heldCells(), 0);
    EXPECT_TRUE(read.stored.empty());
}

// A row holds the cells of its own fields, not the grid's 71: a file of two
// columns at the line limit costs what its cells cost.
TEST(CsvGridTest, ARowHoldsOnlyTheCellsOfItsFields)
{
    QByteArray bytes = "name,sex\n" + lines(1000);
    QBuffer device(&bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    CsvGrid grid;
    ASSERT_EQ(exchange::readIntoGrid(device, QLatin1Char(','), grid).end, exchange::CsvGridRead::End::Read);
    EXPECT_EQ(grid.usedRows(), 1001);
    EXPECT_EQ(grid.heldCells(), 2 * 1001);
    EXPECT_EQ(grid.at(1000, 1), QStringLiteral("male"));
    EXPECT_TRUE(grid.at(1000, 70).isEmpty());
}

// The file is read aside and becomes the grid only when read whole.
TEST(CsvGridTest, AFileReadAsideBecomesTheGridOnlyWhenReadWhole)
{
    QTemporaryDir folder;
    const auto write = [&folder](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return file.fileName();
    };
    CsvGrid grid;
    const exchange::CsvGridRead read = exchange::readFileIntoGrid(write(QStringLiteral("a.csv"), "name,sex\nRex,male\n"),
                                                                  QLatin1Char(','), grid);
    ASSERT_EQ(read.end, exchange::CsvGridRead::End::Read);
    EXPECT_EQ(read.lineCount, 2);
    EXPECT_EQ(grid.at(1, 0), QStringLiteral("Rex"));
    const exchange::CsvGridRead refused =
        exchange::readFileIntoGrid(write(QStringLiteral("b.csv"), "name\nRex\n"), QLatin1Char(','), grid);
    EXPECT_EQ(refused.end, exchange::CsvGridRead::End::NoDelimiter);
    EXPECT_EQ(grid.usedRows(), 0);
    EXPECT_EQ(exchange::readFileIntoGrid(folder.filePath(QStringLiteral("none.csv")), QLatin1Char(','), grid).end,
              exchange::CsvGridRead::End::NotOpened);
}
