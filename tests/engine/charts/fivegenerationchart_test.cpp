/*
 * Pins down the five-generation design table and the text lists that store where its items stand.
 * The table's order matters as much as its contents, because a stored list holds bare left,top
 * pairs that are matched to items by position. The first tests check that order, the geometry, the
 * design values and the index arithmetic that links a box to its bracket and heading. The later
 * ones write, read, shorten and lengthen position lists against fresh charts.
 */
#include "engine/charts/chartmodel.h"
#include "engine/charts/fivegenerationchart.h"
#include "engine/charts/positionlist.h"
#include "charttablechecks.h"

#include <QStringList>

#include <limits>

#include <gtest/gtest.h>

namespace {

using charts::Family;
namespace five = charts::fiveGeneration;

using chartChecks::member;

// Swapping two rows of the table would send stored pairs to the wrong items, so known positions
// are checked by name. The order is not a plain count: bracket 1 comes before bracket 0, and
// bracket 2 only at position 101.
TEST(FiveGenerationChart, TheControlOrderPlacesEachItemWhereStoredLayoutsExpectIt)
{
    const std::span<const charts::ItemSpec> items = five::items();
    ASSERT_EQ(items.size(), std::size_t(five::itemCount));
    const struct {
        int position;
        const char* member;
    } cases[] = {{0, "lblCavy(0)"},     {1, "bracket(1)"},     {2, "bracket(0)"},     {3, "bracket(3)"},
                 {30, "bracket(30)"},   {31, "lblCavy(30)"},   {46, "lblCavy(15)"},   {47, "lblCavy(7)"},
                 {55, "lblCavy(2)"},    {56, "lblCavy(6)"},    {59, "lblCavy(3)"},    {60, "lblCavy(1)"},
                 {61, "lblCavy(31)"},   {71, "lblCavy(42)"},   {74, "lblCavy(41)"},   {75, "lblAnimal(0)"},
                 {79, "lblAnimal(4)"},  {80, "lblCavy(45)"},   {97, "lblCavy(62)"},   {98, "lblPlainText"},
                 {100, "lblSigned"},    {101, "bracket(2)"},   {102, "lblCustomDetails(0)"},
                 {103, "lblCustomDetails(1)"}, {106, "lblBoldTitle"}, {107, "cvsPicture"}, {108, "cvsLogo"},
                 {109, "LineTree"}};
    for (const auto& c : cases) {
        const charts::ItemSpec& spec = items[std::size_t(c.position)];
        EXPECT_EQ(member(spec.family, spec.index), QString::fromLatin1(c.member)) << c.position;
    }

    // The order is also kept as compact runs; expanding them must give the same sequence as the
    // table, so a change to one needs the same change to the other.
    chartChecks::expectRunsMakeTheTable(items, five::order(), {five::boxCount, five::bracketCount, five::headingCount});
}

// The parents of box i are boxes 2i+1 and 2i+2, and bracket i joins them: box 3 has parents 7 and
// 8, joined by bracket 3.
TEST(FiveGenerationChart, BoxesStandBetweenTheirParentsAndBracketsJoinTheTwo)
{
    const charts::ChartModel chart(five::items());
    const auto box = [&chart](int i) { return chart.item(Family::Box, i)->place.toRect(); };
    // Dividing by 2.0 keeps the half pixel of an odd height: box 0, at top 25 and 15 high, has its
    // middle at 32.5.
    const auto middle = [&box](int i) { return box(i).top() + box(i).height() / 2.0; };
    // Box 30 is the last with parents on the chart, since 2 * 30 + 2 = 62 is the last box.
    for (int i = 0; i <= 30; ++i) {
        SCOPED_TRACE(i);
        const QRect upper = box(2 * i + 1);
        const QRect lower = box(2 * i + 2);
        // The subject is left out because it stands in the top corner, not between its parents:
        // its right edge is 20 + 187 = 207, while bracket 0 starts at 15.
        if (i > 0) {
            EXPECT_GT(middle(i), middle(2 * i + 1));
            EXPECT_LT(middle(i), middle(2 * i + 2));
            EXPECT_LT(box(i).left() + box(i).width(), chart.item(Family::Bracket, i)->place.toRect().left());
        }
        const QRect bracket = chart.item(Family::Bracket, i)->place.toRect();
        // Edges are computed as left plus width because QRect::right() is one less than that; the
        // same holds for bottom().
        EXPECT_LE(bracket.left() + bracket.width(), upper.left());
        EXPECT_EQ(upper.left(), lower.left());
        // Each end of the bracket must fall within the height of the parent's box it points to,
        // the upper end at the sire's row and the lower end at the dam's.
        EXPECT_GT(bracket.top(), upper.top());
        EXPECT_LE(bracket.top(), upper.top() + upper.height());
        EXPECT_GT(bracket.top() + bracket.height(), lower.top());
        EXPECT_LE(bracket.top() + bracket.height(), lower.top() + lower.height());
    }
    // No two boxes overlap.
    for (int a = 0; a < five::boxCount; ++a)
        for (int b = a + 1; b < five::boxCount; ++b) EXPECT_FALSE(box(a).intersects(box(b))) << a << " " << b;
    // One past the last member of each family gives a null pointer, not a neighbouring item.
    EXPECT_EQ(chart.item(Family::Box, 63), nullptr);
    EXPECT_EQ(chart.item(Family::Bracket, 31), nullptr);
    EXPECT_EQ(chart.item(Family::Heading, 5), nullptr);
    EXPECT_EQ(chart.item(Family::CustomDetails, 2), nullptr);
}

TEST(FiveGenerationChart, DesignValuesThatDifferFromTheDefaults)
{
    const charts::ChartModel chart(five::items());
    EXPECT_EQ(chart.item(Family::Box, 46)->colour, QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(chart.item(Family::Box, 45)->colour, QColor(Qt::black));
    EXPECT_EQ(chart.item(Family::Box, 1)->fontSize, 10);
    EXPECT_EQ(chart.item(Family::Box, 3)->fontSize, 8);
    EXPECT_EQ(chart.item(Family::Box, 0)->place.toRect(), QRect(20, 25, 187, 15));
    EXPECT_EQ(chart.item(Family::Signed)->text.size(), 106);
    EXPECT_TRUE(chart.item(Family::Signed)->text.endsWith(QStringLiteral("knowledge.       Signed .......................")));
    EXPECT_EQ(chart.item(Family::BoldTitle)->tooltip.size(), 227);
    EXPECT_TRUE(chart.item(Family::CustomDetails, 1)->tooltip.endsWith(QLatin1Char('\n')));
    EXPECT_FALSE(chart.item(Family::CustomDetails, 0)->tooltip.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(chart.item(Family::Bracket, 0)->tooltip, QStringLiteral("Select Background to change bracket style and colour"));
    EXPECT_TRUE(chart.item(Family::Bracket, 1)->tooltip.isEmpty());
    EXPECT_EQ(chart.item(Family::Heading, 4)->text, QStringLiteral("G.G.G. Grandparents"));
    EXPECT_TRUE(chart.item(Family::Heading, 4)->bold);
    EXPECT_FALSE(chart.item(Family::Picture)->visible);
    EXPECT_FALSE(chart.item(Family::Line)->visible);
    EXPECT_TRUE(chart.item(Family::PlainText)->visible);
}

// The bracket of a box is (box - 1) / 2 and its heading is its generation less one. Box 14 is the
// last of generation 3 and box 15 the first of generation 4; box 62 gives bracket 30 and heading
// 4. The subject has neither, hence -1.
TEST(FiveGenerationChart, ParentsBracketsAndHeadingsOfABox)
{
    const struct {
        int box;
        int generation;
        int bracket;
        int heading;
    } cases[] = {{0, 0, -1, -1}, {1, 1, 0, 0}, {2, 1, 0, 0}, {6, 2, 2, 1}, {14, 3, 6, 2},
                 {15, 4, 7, 3},  {31, 5, 15, 4}, {61, 5, 30, 4}, {62, 5, 30, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(charts::generationOf(c.box), c.generation) << c.box;
        EXPECT_EQ(charts::findBracket(c.box), c.bracket) << c.box;
        EXPECT_EQ(charts::findTitle(c.box), c.heading) << c.box;
    }
}

// ---- position lists ----

TEST(PositionList, AFreshChartWritesEveryLabelAndCanvasAndReadsItsOwnListBack)
{
    charts::ChartModel chart(five::items());
    const QString list = charts::getObjectPositions(chart.items());
    EXPECT_TRUE(list.startsWith(QStringLiteral("20,25,219,111,15,157,409,80,"))) << list.left(40).toStdString();
    EXPECT_TRUE(list.endsWith(QStringLiteral("197,539,15,573,301,22,329,0,20,36,15,527,"))) << list.right(50).toStdString();
    EXPECT_EQ(list.count(QLatin1Char(',')), 218) << "109 entries, the line has none";
    // Pair 101 is bracket 2.
    EXPECT_EQ(list.split(QLatin1Char(',')).mid(202, 2), QStringList({"219", "359"}));

    // White space around the list is ignored, and the call uses up the text it reads, so the
    // variable is empty afterwards.
    QString applied = QStringLiteral("  \n") + list + QStringLiteral("\n ");
    charts::AssignObjectPosition(chart.items(), applied);
    EXPECT_EQ(charts::getObjectPositions(chart.items()), list);
    EXPECT_TRUE(applied.isEmpty());
}

// Reading stops at the first character that does not belong to a whole number, so fractions are
// cut towards zero: -3.7 gives -3. Text without a number gives 0, and a value too large for 64
// bits stops at the largest one.
TEST(PositionList, ValuesReadTheirLeadingWholeNumber)
{
    const struct {
        const char* text;
        qint64 value;
    } cases[] = {{"12.9", 12},
                 {"-3.7", -3},
                 {"-0.5", 0},
                 {"abc", 0},
                 {"", 0},
                 {"-2147482645", -2147482645},
                 {"2147483648", 2147483648},
                 {"-9223372036854775808", std::numeric_limits<qint64>::min()},
                 {"99999999999999999999", std::numeric_limits<qint64>::max()},
                 {" 40", 40},
                 {"7px", 7},
                 {"+5", 5},
                 {"-", 0}};
    for (const auto& c : cases) EXPECT_EQ(charts::positionValue(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(PositionList, ShortAndLongListsMoveWhatTheyHoldAndKeepTheRest)
{
    const struct {
        const char* name;
        const char* list;
        QPoint box0;
        QPoint bracket1;
        QPoint bracket0;
        const char* left;
    } cases[] = {
        {"one entry leaves the rest in place", "10,8,", {10, 8}, {219, 111}, {15, 157}, ""},
        {"an entry without its last comma is not read", "10,8,998,353", {10, 8}, {219, 111}, {15, 157}, "998,353"},
        {"letters and fractions", "x,12.9,-3.7,4000,", {0, 12}, {-3, 4000}, {15, 157}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        charts::ChartModel chart(five::items());
        QString list = QString::fromLatin1(c.list);
        charts::AssignObjectPosition(chart.items(), list);
        // The pairs follow the control order, so the second goes to bracket 1 and the third would
        // go to bracket 0. In the last case the four values make two pairs: 0,12 for box 0 and
        // -3,4000 for bracket 1.
        EXPECT_EQ(chart.item(Family::Box, 0)->place.toRect().topLeft(), c.box0);
        EXPECT_EQ(chart.item(Family::Bracket, 1)->place.toRect().topLeft(), c.bracket1);
        EXPECT_EQ(chart.item(Family::Bracket, 0)->place.toRect().topLeft(), c.bracket0);
        EXPECT_EQ(chart.item(Family::Box, 0)->place.toRect().size(), QSize(187, 15)) << "only the place changes";
        // A pair counts only when both of its values end in a comma. With "998,353" the second
        // does not, so both stay in the text, the complete 998 included.
        EXPECT_EQ(list, QString::fromLatin1(c.left));
    }

    // A longer list places all 109 and leaves its surplus.
    charts::ChartModel chart(five::items());
    QString longer = charts::getObjectPositions(chart.items()) + QStringLiteral("1,2,3,4,");
    charts::AssignObjectPosition(chart.items(), longer);
    EXPECT_EQ(longer, QStringLiteral("1,2,3,4,"));
}

} // namespace
