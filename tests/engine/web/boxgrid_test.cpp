// The box layout's grid without a database: which ancestor stands in which
// row and column with what span and colour, empty slots, the counts it
// refuses, and the generation count the ancestors present need.
#include "engine/web/boxgrid.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr const char* green = "237,255,250";
constexpr const char* pink = "255,242,247";

// An ancestor array with an id in every slot up to `last`.
QStringList filledTree(qint64 last)
{
    QStringList tree;
    for (qint64 index = 0; index <= last; ++index) tree << QStringLiteral("a%1").arg(index);
    return tree;
}

struct Cell {
    qint64 span;
    qint64 index;  // -1 for an empty box
    QString colour;
};

// The cells of each row, read back from the grid's text.
std::vector<std::vector<Cell>> rowsOf(const QString& grid)
{
    static const QRegularExpression cellPattern(QStringLiteral(
        "^<TD (?:rowSpan=(\\d+))? style='background-color: rgb\\(([\\d,]+)\\);'>(?:<p i=(\\d+)>:[^<]*</p></TD>|<p>&nbsp</p>)$"));
    std::vector<std::vector<Cell>> rows;
    QStringList parts = grid.split(QStringLiteral("<TR>"));
    if (parts.isEmpty() || !parts.takeFirst().isEmpty()) return {};
    for (const QString& row : parts) {
        std::vector<Cell> cells;
        const QStringList lines = row.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_TRUE(row.endsWith(QLatin1Char('\n'))) << row.toStdString();
        for (const QString& line : lines) {
            const QRegularExpressionMatch match = cellPattern.match(line);
            EXPECT_TRUE(match.hasMatch()) << line.toStdString();
            const QString index = match.captured(3);
            cells.push_back({match.captured(1).isEmpty() ? 0 : match.captured(1).toLongLong(),
                             index.isEmpty() ? -1 : index.toLongLong(), match.captured(2)});
        }
        rows.push_back(cells);
    }
    return rows;
}

// A box shows "<p i=N>" and the details ":dN".
class Grid : public ::testing::Test {
protected:
    web::BoxGrid grid(const QStringList& tree)
    {
        return web::BoxGrid(tree, {[this](qint64 index) {
                                       asked.push_back(index);
                                       return QStringLiteral("i=%1>").arg(index);
                                   },
                                   [](qint64 index) { return QStringLiteral(":d%1").arg(index); }});
    }
    std::vector<qint64> asked;
};

TEST_F(Grid, ThreeGenerationsPlaceFourteenCellsInEightRows)
{
    const QStringList tree = filledTree(14);
    const QString text = grid(tree).makeBoxPedigree(3);
    const std::vector<std::vector<std::pair<qint64, qint64>>> expected = {
        {{4, 1}, {2, 3}, {0, 7}}, {{0, 8}}, {{2, 4}, {0, 9}}, {{0, 10}},
        {{4, 2}, {2, 5}, {0, 11}}, {{0, 12}}, {{2, 6}, {0, 13}}, {{0, 14}},
    };
    const std::vector<std::vector<Cell>> rows = rowsOf(text);
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        ASSERT_EQ(rows[r].size(), expected[r].size()) << r;
        for (size_t c = 0; c < rows[r].size(); ++c) {
            EXPECT_EQ(rows[r][c].span, expected[r][c].first) << r << "," << c;
            EXPECT_EQ(rows[r][c].index, expected[r][c].second) << r << "," << c;
            EXPECT_EQ(rows[r][c].colour, QLatin1String(rows[r][c].index % 2 ? green : pink)) << rows[r][c].index;
        }
    }
    EXPECT_TRUE(text.startsWith(QLatin1String("<TR><TD rowSpan=4 style='background-color: rgb(237,255,250);'><p i=1>:d1</p></TD>\n"
                                              "<TD rowSpan=2 style='background-color: rgb(237,255,250);'><p i=3>:d3</p></TD>\n"
                                              "<TD  style='background-color: rgb(237,255,250);'><p i=7>:d7</p></TD>\n<TR>")))
        << text.left(300).toStdString();
    EXPECT_TRUE(text.endsWith(QLatin1String("<TR><TD  style='background-color: rgb(255,242,247);'><p i=14>:d14</p></TD>\n")));
    EXPECT_EQ(asked.size(), 14u) << "each box is asked once";
}

TEST_F(Grid, EveryCountFromThreeToTwelvePlacesEachAncestorOnceLevelWithItsParents)
{
    const struct {
        qint64 generations;
        size_t rows;
        size_t cells;
    } cases[] = {{3, 8, 14}, {4, 16, 30}, {6, 64, 126}, {9, 512, 1022}, {12, 4096, 8190}};
    const QStringList tree = filledTree(8190);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.generations);
        const std::vector<std::vector<Cell>> rows = rowsOf(grid(tree).makeBoxPedigree(c.generations));
        ASSERT_EQ(rows.size(), c.rows);
        size_t cells = 0;
        std::vector<int> seen(c.cells + 1, 0);
        for (size_t r = 0; r < rows.size(); ++r) {
            ASSERT_FALSE(rows[r].empty()) << "row " << r << " holds the last column's cell";
            EXPECT_EQ(rows[r].back().span, 0) << r;
            cells += rows[r].size();
            for (const Cell& cell : rows[r]) {
                ASSERT_GE(cell.index, 1);
                ASSERT_LE(cell.index, static_cast<qint64>(c.cells));
                ++seen[static_cast<size_t>(cell.index)];
                // Column c of index i spans 2^(g-c) rows from row (i - 2^c + 1) * 2^(g-c).
                qint64 column = 0;
                while ((qint64{2} << column) - 1 <= cell.index) ++column;
                const qint64 span = qint64{1} << (c.generations - column);
                EXPECT_EQ(static_cast<qint64>(r), (cell.index - (qint64{1} << column) + 1) * span) << cell.index;
                EXPECT_EQ(cell.span, column == c.generations ? 0 : span) << cell.index;
                EXPECT_EQ(cell.colour, QLatin1String(cell.index % 2 ? green : pink)) << cell.index;
            }
        }
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), 1), static_cast<long>(c.cells));
        if (c.generations == 6) {
            std::vector<qint64> first;
            for (const Cell& cell : rows.front()) first.push_back(cell.index);
            EXPECT_EQ(first, (std::vector<qint64>{1, 3, 7, 15, 31, 63}));
            EXPECT_EQ(rows.back().size(), 1u);
            EXPECT_EQ(rows.back().front().index, 126);
        }
    }
}

TEST_F(Grid, CountsOutsideThreeToTwelveGiveNothing)
{
    const QStringList tree = filledTree(100);
    for (const qint64 generations : {-1, 0, 1, 2, 13, 40}) {
        EXPECT_EQ(grid(tree).makeBoxPedigree(generations), QString()) << generations;
    }
    EXPECT_TRUE(asked.empty());
}

TEST_F(Grid, AnEmptySlotOrOnePastTheEndKeepsItsSpanAndColourWithAnEmptyParagraph)
{
    QStringList tree = filledTree(11);  // ends before 12, 13 and 14
    tree[5].clear();
    tree[8].clear();
    const web::BoxGrid boxes = grid(tree);
    const struct {
        qint64 span;
        qint64 index;
        const char* expected;
    } cases[] = {
        {2, 5, "<TD rowSpan=2 style='background-color: rgb(237,255,250);'><p>&nbsp</p>\n"},
        {0, 8, "<TD  style='background-color: rgb(255,242,247);'><p>&nbsp</p>\n"},
        {0, 13, "<TD  style='background-color: rgb(237,255,250);'><p>&nbsp</p>\n"},
        {0, 14, "<TD  style='background-color: rgb(255,242,247);'><p>&nbsp</p>\n"},
        {4, 2, "<TD rowSpan=4 style='background-color: rgb(255,242,247);'><p i=2>:d2</p></TD>\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(boxes.fillHTML(c.span, c.index), QString::fromLatin1(c.expected)) << c.index;
    EXPECT_EQ(asked, std::vector<qint64>{2}) << "empty slots ask no builder";
    const std::vector<std::vector<Cell>> rows = rowsOf(boxes.makeBoxPedigree(3));
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[4][1].index, -1);
    EXPECT_EQ(rows[4][1].span, 2);
    EXPECT_EQ(rows[7][0].index, -1);
    EXPECT_EQ(rows[7][0].colour, QLatin1String(pink));
}

TEST_F(Grid, ABoxIsTheNameThenTheDetailsAndAnEmptyOneABreak)
{
    QStringList tree = filledTree(4);
    tree[3].clear();
    const web::BoxGrid boxes = grid(tree);
    EXPECT_EQ(boxes.br(1), QStringLiteral("i=1>:d1"));
    EXPECT_EQ(boxes.br(3), QStringLiteral("<br>"));
    EXPECT_EQ(boxes.br(9), QStringLiteral("<br>"));
    EXPECT_EQ(boxes.br(-1), QStringLiteral("<br>"));
    // Builders that give nothing leave the box empty.
    const web::BoxGrid silent(tree, {[](qint64) { return QString(); }, [](qint64) { return QString(); }});
    EXPECT_EQ(silent.fillHTML(0, 1), QStringLiteral("<TD  style='background-color: rgb(237,255,250);'><p>&nbsp</p>\n"));
}

TEST(BoxGridDepth, TheDeepestAncestorPresentChoosesThreeToSix)
{
    const struct {
        qint64 deepest;  // -1: every entry empty
        qint64 generations;
    } cases[] = {{-1, 3}, {0, 3}, {14, 3}, {15, 4}, {30, 4}, {31, 5}, {62, 5}, {63, 6}, {126, 6}, {300, 6}};
    for (const auto& c : cases) {
        QStringList tree(std::max<qint64>(c.deepest + 1, 127) + 3);  // empty entries after the deepest too
        if (c.deepest >= 0) tree[c.deepest] = QStringLiteral("x");
        EXPECT_EQ(web::BoxGrid(tree, {}).getHTMLGenNum(), c.generations) << c.deepest;
    }
    EXPECT_EQ(web::BoxGrid(QStringList(), {}).getHTMLGenNum(), 3);
}

} // namespace
