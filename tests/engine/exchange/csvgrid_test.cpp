/*
 * Checks a cell grid of fixed bounds and the two readers that fill it from delimited text, one
 * taking an open device and the other a path. A read reports how it ended, how many lines it
 * counted and which were bad, and puts the cells into the grid with the heading as row 0. Where a
 * refused file's grid is looked at, it must be empty. Lines without content make no row and do not
 * count towards the limit on data lines; the heading is counted in lineCount but not in that
 * limit.
 */
#include "engine/exchange/csvgrid.h"

#include "support/furthestread.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

// Row 0 takes the heading, so 250,001 rows leave room for 250,000 data lines, and the last valid
// cell is 250000, 70. Reading and writing one step outside must both throw.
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

// usedRows is the highest written row plus one: writing row 2 gives 3, with rows 0 and 1 counted
// though empty. Reading a cell far down must not raise it.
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

    // Writing to the copy must leave the original alone.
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
    // limit ends with the line that passes the limit. The lines added here, 2,250,000 bytes of
    // them, make a reader that went on to the end stand out.
    QByteArray bytes = limit + lines(exchange::csvMaxDataLines);
    FurthestRead device(&bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    CsvGrid grid;
    const exchange::CsvGridRead read = exchange::readIntoGrid(device, QLatin1Char(','), grid);
    EXPECT_EQ(read.end, exchange::CsvGridRead::End::TooLong);
    // Allows 65,536 bytes of reading ahead past that line, far less than the tail behind it.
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
    // The heading and 1,000 lines of two cells make 2,002; rows of full width would hold 71,071.
    EXPECT_EQ(grid.heldCells(), 2 * 1001);
    EXPECT_EQ(grid.at(1000, 1), QStringLiteral("male"));
    // Column 70 lies past the cells this row holds but inside the grid's bounds, so it reads as
    // empty and does not throw.
    EXPECT_TRUE(grid.at(1000, 70).isEmpty());
}

// The file is read aside and becomes the grid only when read whole.
TEST(CsvGridTest, AFileReadAsideBecomesTheGridOnlyWhenReadWhole)
{
    QTemporaryDir folder;
    // The file closes as the QFile goes out of scope, so its bytes are written out before the
    // reader opens it by name. The checks are EXPECT because ASSERT needs a function that returns
    // void.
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
    // The grid still holds the rows of a.csv here. A file without the delimiter is refused and the
    // old rows go too, so nothing of the earlier file can be taken for the new one's.
    const exchange::CsvGridRead refused =
        exchange::readFileIntoGrid(write(QStringLiteral("b.csv"), "name\nRex\n"), QLatin1Char(','), grid);
    EXPECT_EQ(refused.end, exchange::CsvGridRead::End::NoDelimiter);
    EXPECT_EQ(grid.usedRows(), 0);
    EXPECT_EQ(exchange::readFileIntoGrid(folder.filePath(QStringLiteral("none.csv")), QLatin1Char(','), grid).end,
              exchange::CsvGridRead::End::NotOpened);
}

namespace {

struct GridReadCase {
    const char* what;
    QByteArray bytes;
    exchange::CsvGridRead::End end;
    int lineCount;
    int errors;
    QStringList names; // column 0 of each row after the heading
};

class GridReads : public ::testing::TestWithParam<GridReadCase> {};

// Encodes the text as UTF-16 or UTF-32 with no byte order mark. Each unit is built low byte first
// and turned round for big endian: U+0141 becomes 41 01 or 01 41 in two-byte units, and 41 01 00
// 00 or 00 00 01 41 in four-byte ones.
QByteArray withoutMark(const QString& text, bool little, int unitBytes)
{
    QByteArray bytes;
    for (const char32_t code : text.toUcs4()) {
        QByteArray unit;
        if (unitBytes == 4) {
            for (int shift = 0; shift < 32; shift += 8) unit.append(static_cast<char>((code >> shift) & 0xFF));
            if (!little) std::reverse(unit.begin(), unit.end());
            bytes += unit;
            continue;
        }
        // A code point above U+FFFF gives two units here: U+1F415 becomes D83D DC15. Bytes are
        // swapped within each unit, so the high surrogate stays first in both byte orders.
        for (const QChar c : QString::fromUcs4(&code, 1)) {
            unit = QByteArray(1, static_cast<char>(c.unicode() & 0xFF)) + QByteArray(1, static_cast<char>(c.unicode() >> 8));
            if (!little) std::reverse(unit.begin(), unit.end());
            bytes += unit;
        }
    }
    return bytes;
}

// One heading and four rows, hence the line count of 5 in the cases that use it. The last name
// holds a character beyond U+FFFF, so surrogate pairs are covered as well.
const QString lettersCsv = QStringLiteral("name,sex\r\n\u0141ukasz,male\r\n\u0395\u03BB\u03AD\u03BD\u03B7,female\r\n"
                                          "Euro\u20AC,male\r\nDog\U0001F415,female\r\n");
const QStringList letters{QStringLiteral("\u0141ukasz"), QStringLiteral("\u0395\u03BB\u03AD\u03BD\u03B7"),
                          QStringLiteral("Euro\u20AC"), QStringLiteral("Dog\U0001F415")};

} // namespace

// A blank line is no row; a file of UTF-16 or UTF-32 without a mark keeps
// its letters; an empty file and one of no text are refused before a row is
// kept.
TEST_P(GridReads, ReadAsTheFileMeantIt)
{
    const GridReadCase& c = GetParam();
    QByteArray bytes = c.bytes;
    QBuffer device(&bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    CsvGrid grid;
    const exchange::CsvGridRead read = exchange::readIntoGrid(device, QLatin1Char(','), grid);
    EXPECT_EQ(read.end, c.end);
    // The line count is checked only for files read whole; for other ends the value is compared
    // with itself, and the 0 in those cases is not tested.
    EXPECT_EQ(read.lineCount, c.end == exchange::CsvGridRead::End::Read ? c.lineCount : read.lineCount);
    EXPECT_EQ(read.errorLines.size(), c.errors) << read.errorLines.join(QLatin1Char('\n')).toStdString();
    QStringList names;
    // Starts at 1 to skip the heading. A bad line keeps its row with empty cells, so the line that
    // holds Rex alone shows as an empty name before Bo.
    for (int row = 1; row < grid.usedRows(); ++row) names << grid.at(row, 0);
    EXPECT_EQ(names, c.names);
    if (c.end != exchange::CsvGridRead::End::Read) {
        EXPECT_EQ(grid.usedRows(), 0);
    }
}

// Byte arrays with a NUL inside are given their length, such as 30 for the text with NULs in its
// fields, since a plain literal would end at the first NUL. A DOS mark alone on the last line is
// no line, and after the last field it adds neither a row nor an error.
INSTANTIATE_TEST_SUITE_P(
    Files, GridReads,
    ::testing::Values(
        GridReadCase{"a blank last line", "name,sex\r\nRex,male\r\n\r\n", exchange::CsvGridRead::End::Read, 2, 0, {"Rex"}},
        GridReadCase{"blank lines between and before", "\n\nname,sex\n\nRex,male\n \n\nBo,female\n",
                     exchange::CsvGridRead::End::Read, 3, 0, {"Rex", "Bo"}},
        GridReadCase{"a line of one field is still a bad row", "name,sex\nRex\nBo,female\n\n",
                     exchange::CsvGridRead::End::Read, 3, 1, {"", "Bo"}},
        GridReadCase{"an empty file", "", exchange::CsvGridRead::End::Empty, 0, 0, {}},
        GridReadCase{"blank lines alone", "\r\n\r\n\n", exchange::CsvGridRead::End::Empty, 0, 0, {}},
        GridReadCase{"a jpeg", QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x48,\x00\x48\n\x00\x00", 22),
                     exchange::CsvGridRead::End::NotText, 0, 0, {}},
        GridReadCase{"random bytes with NULs", [] {
                         QByteArray bytes;
                         // The fixed seed and unsigned arithmetic, which wraps, give the same
                         // 8,000 bytes on every run.
                         quint32 state = 12345;
                         for (int i = 0; i < 8000; ++i) {
                             state = state * 1103515245u + 12345u;
                             // Takes the top byte because the lowest bits of such a generator
                             // repeat after a few steps.
                             bytes.append(static_cast<char>(state >> 24));
                         }
                         return bytes;
                     }(),
                     exchange::CsvGridRead::End::NotText, 0, 0, {}},
        // NULs on both sides of the units: UTF-8 (NULs all on one side are
        // UTF-16's, however few).
        GridReadCase{"NULs in the fields of a text file", QByteArray("name,sex\nR\0ex,male\nBo,f\0emale\n", 30),
                     exchange::CsvGridRead::End::Read, 3, 0, {QString::fromUtf8("R\0ex", 4), "Bo"}},
        // A line whose fields all hold nothing once cleaned is no row.
        GridReadCase{"lines of delimiters alone", "name,sex\r\n,\r\nRex,male\r\n , \r\n,,\r\n , , , \r\n",
                     exchange::CsvGridRead::End::Read, 2, 0, {"Rex"}},
        GridReadCase{"lines of characters that show nothing",
                     QStringLiteral("name,sex\n\u200B,\u2060\nRex,male\n\u00AD\n").toUtf8(),
                     exchange::CsvGridRead::End::Read, 2, 0, {"Rex"}},
        GridReadCase{"a dos end of file mark", "name,sex\r\nM\xFCller,male\r\n\x1A", exchange::CsvGridRead::End::Read, 2, 0,
                     {QStringLiteral("M\u00FCller")}},
        GridReadCase{"a dos end of file mark after the last field", "name,sex\r\nRex,male\x1A",
                     exchange::CsvGridRead::End::Read, 2, 0, {"Rex"}},
        GridReadCase{"delimiters alone are no file", ",\r\n , \r\n\x1A", exchange::CsvGridRead::End::Empty, 0, 0, {}},
        GridReadCase{"cyrillic utf16 le without a mark",
                     withoutMark(QStringLiteral("name,sex\r\n\u0411\u043E\u0440\u0438\u0441,male\r\n,\r\n"), true, 2),
                     exchange::CsvGridRead::End::Read, 2, 0, {QStringLiteral("\u0411\u043E\u0440\u0438\u0441")}},
        GridReadCase{"utf16 le without a mark", withoutMark(lettersCsv, true, 2), exchange::CsvGridRead::End::Read, 5, 0, letters},
        GridReadCase{"utf16 be without a mark", withoutMark(lettersCsv, false, 2), exchange::CsvGridRead::End::Read, 5, 0, letters},
        GridReadCase{"utf32 le without a mark", withoutMark(lettersCsv, true, 4), exchange::CsvGridRead::End::Read, 5, 0, letters},
        GridReadCase{"utf32 be without a mark", withoutMark(lettersCsv, false, 4), exchange::CsvGridRead::End::Read, 5, 0, letters},
        GridReadCase{"utf32 le with its mark", QByteArray("\xFF\xFE\0\0", 4) + withoutMark(lettersCsv, true, 4),
                     exchange::CsvGridRead::End::Read, 5, 0, letters}),
    [](const ::testing::TestParamInfo<GridReadCase>& info) {
        std::string name = info.param.what;
        // gtest accepts only letters, digits and underscores in these names and wants them unique,
        // so two descriptions must not differ in punctuation alone.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Lines of delimiters alone and a DOS end-of-file mark after the last of
// 250,000 data lines are no lines past the limit either.
TEST(CsvGridTest, EmptyRowsAndAnEndOfFileMarkDoNotCountAgainstTheLineLimit)
{
    // Each ending comes right after the last allowed data line, so a single row counted for it
    // would take the file past the limit.
    for (const QByteArray& end : {QByteArray(",\r\n"), QByteArray(" , \r\n,\r\n"), QByteArray("\x1A")}) {
        QByteArray bytes = "name,sex\r\n" + lines(exchange::csvMaxDataLines) + end;
        QBuffer device(&bytes);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        CsvGrid grid;
        const exchange::CsvGridRead read = exchange::readIntoGrid(device, QLatin1Char(','), grid);
        EXPECT_EQ(read.end, exchange::CsvGridRead::End::Read) << end.toStdString();
        EXPECT_EQ(read.lineCount, exchange::csvMaxDataLines + 1);
        EXPECT_TRUE(read.errorLines.isEmpty());
    }
}

// A blank line after the last of 250,000 data lines is no line past the limit.
TEST(CsvGridTest, BlankLinesDoNotCountAgainstTheLineLimit)
{
    // The heading ends in CRLF and the data lines in LF, so mixed line ends are covered too.
    // lineCount comes to 250,001 with the heading, which is the grid's full height.
    QByteArray bytes = "name,sex\r\n" + lines(exchange::csvMaxDataLines) + "\r\n\r\n";
    QBuffer device(&bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    CsvGrid grid;
    const exchange::CsvGridRead read = exchange::readIntoGrid(device, QLatin1Char(','), grid);
    EXPECT_EQ(read.end, exchange::CsvGridRead::End::Read);
    EXPECT_EQ(read.lineCount, exchange::csvMaxDataLines + 1);
    EXPECT_TRUE(read.errorLines.isEmpty());
}
