/*
 * Covers the six-generation chart from its design table through stored positions, column layout,
 * scaling and painting to filling it from a pedigree database. The table's order is checked first,
 * since stored positions and layout snapshots refer to items by their place in it. Layout tests
 * move items on fresh charts and compare them with the untouched design. Filling tests write
 * animals to a fixture database, run processTree for one subject and read back which boxes,
 * brackets and headings show, with what text, weight and colour.
 */
#include "engine/charts/chartfill.h"
#include "engine/charts/chartlayout.h"
#include "engine/charts/chartmodel.h"
#include "engine/charts/chartpainter.h"
#include "engine/charts/positionlist.h"
#include "engine/charts/sixgenerationchart.h"

#include "base/namecolours.h"
#include "engine/pedigree/pedigreefixture.h"
#include "charttablechecks.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using charts::Family;
namespace six = charts::sixGeneration;

// The colour expected of a box that a view does not mark; it is one step of blue away from pure
// black, so the two do not compare equal.
const QColor plain(0, 0, 1);

using chartChecks::member;

QRect placeOf(const charts::ChartModel& chart, Family family, int index = charts::singleIndex)
{
    // Gives whole-pixel places. The item must exist, because the pointer is not checked for null.
    return chart.item(family, index)->place.toRect();
}

// The sixth generation's brackets and boxes begin at position 105, after the items shared with
// smaller charts, and a few members stand out of sequence: boxes 19, 20 and 22 are at 202 to 204,
// far from box 21 at 38. Sorting the table would hand their stored positions to other items.
TEST(SixGenerationChart, TheControlOrderPlacesEachItemWhereStoredPositionsExpectIt)
{
    const std::span<const charts::ItemSpec> items = six::items();
    ASSERT_EQ(items.size(), std::size_t(six::itemCount));
    const struct {
        int position;
        const char* member;
    } cases[] = {{0, "lblCavy(0)"},    {1, "bracket(1)"},    {2, "bracket(0)"},    {3, "bracket(3)"},
                 {29, "bracket(29)"},  {30, "lblCavy(30)"},  {38, "lblCavy(21)"},  {42, "lblCavy(15)"},
                 {43, "lblCavy(7)"},   {51, "lblCavy(2)"},   {55, "lblCavy(3)"},   {56, "lblCavy(1)"},
                 {57, "lblCavy(31)"},  {69, "lblCavy(44)"},  {70, "lblCavy(41)"},  {71, "lblAnimal(0)"},
                 {72, "lblAnimal(1)"}, {73, "lblAnimal(2)"}, {74, "lblAnimal(3)"}, {75, "lblAnimal(4)"},
                 {76, "lblCavy(45)"},  {94, "lblPlainText"}, {97, "bracket(2)"},   {98, "lblCustomDetails(0)"},
                 {102, "lblBoldTitle"}, {103, "cvsPicture"}, {104, "cvsLogo"},     {105, "bracket(31)"},
                 {120, "bracket(46)"}, {121, "lblCavy(63)"}, {149, "lblCavy(91)"}, {152, "lblCavy(94)"},
                 {153, "bracket(47)"}, {169, "lblCavy(95)"}, {180, "lblCavy(106)"}, {201, "bracket(30)"},
                 {202, "lblCavy(19)"}, {203, "lblCavy(20)"}, {204, "lblCavy(22)"}, {205, "lblAnimal(5)"},
                 {206, "LineTree"}};
    for (const auto& c : cases) {
        const charts::ItemSpec& spec = items[std::size_t(c.position)];
        EXPECT_EQ(member(spec.family, spec.index), QString::fromLatin1(c.member)) << c.position;
    }

    chartChecks::expectRunsMakeTheTable(items, six::order(), {six::boxCount, six::bracketCount, six::headingCount});

    const charts::ChartModel chart(items);
    // Six generations above the subject make 1 + 2 + 4 + 8 + 16 + 32 + 64 = 127 boxes, 0 to 126.
    // Boxes 0 to 62 have parents on the chart, which gives 63 brackets.
    EXPECT_NE(chart.item(Family::Box, 126), nullptr);
    EXPECT_NE(chart.item(Family::Bracket, 62), nullptr);
    // The first entry is spelled out as a std::pair so that the bare braces after it take the same
    // type.
    for (const auto& [family, index] : {std::pair{Family::Box, 127}, {Family::Bracket, 63}, {Family::Heading, 6},
                                        {Family::CustomDetails, 2}, {Family::Box, -2}})
        EXPECT_EQ(chart.item(family, index), nullptr) << member(family, index).toStdString();
    EXPECT_EQ(chart.generations(), 6);
}

// Each box stands between its parents, each bracket reaches from its sire's
// box to its dam's, and no two boxes overlap.
TEST(SixGenerationChart, BoxesStandBetweenTheirParentsAndBracketsJoinTheTwo)
{
    const charts::ChartModel chart(six::items());
    const auto box = [&chart](int i) { return placeOf(chart, Family::Box, i); };
    // The subject is left out: its top at 25 is above even its sire's at 274. Box 62 is the last
    // with parents, boxes 125 and 126.
    for (int i = 1; i <= 62; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(box(i).top(), box(2 * i + 1).top());
        EXPECT_LT(box(i).top(), box(2 * i + 2).top());
    }
    for (int i = 1; i <= 62; ++i) {
        SCOPED_TRACE(i);
        const QRect bracket = placeOf(chart, Family::Bracket, i);
        // Both distances are measured from the top of the parent's box. For bracket 2 the lower
        // end is 676 + 242 = 918 and box 6 starts at 909, so belowDam is 9, inside the allowed 4
        // to 12.
        const int belowSire = bracket.top() - box(2 * i + 1).top();
        const int belowDam = bracket.top() + bracket.height() - box(2 * i + 2).top();
        EXPECT_GE(belowSire, 0);
        EXPECT_LE(belowSire, 6);
        EXPECT_GE(belowDam, 4);
        EXPECT_LE(belowDam, 12);
        // The bracket must fit in the gap between two columns. Bracket 2 runs from 219 to 229,
        // between box 2, which ends at 38 + 170 = 208, and the parents' column at 234.
        EXPECT_LT(bracket.left() + bracket.width(), box(2 * i + 1).left()) << "left of the parents";
        EXPECT_GE(bracket.left(), box(i).left() + box(i).width()) << "right of the child";
    }
    for (int a = 0; a < six::boxCount; ++a)
        for (int b = a + 1; b < six::boxCount; ++b) EXPECT_FALSE(box(a).intersects(box(b))) << a << " " << b;
    // The design size is the base for scaling, so a box reaching past it would be cut off at any
    // size. The last box ends at 1002 + 215 = 1217 across and 1029 + 15 = 1044 down.
    for (int i = 0; i < six::boxCount; ++i) {
        const QRect right = box(i);
        EXPECT_LE(right.left() + right.width(), six::designSize.width()) << i;
        EXPECT_LE(right.top() + right.height(), six::designSize.height()) << i;
    }
}

// These uneven values look like slips but belong to the design: columns at 423 and 425, one box of
// 37 high, a dam 8 pixels right of the sire. Tidying them in the table would change how a fresh
// chart looks.
TEST(SixGenerationChart, TheDesignsQuirksStandAsLaidOut)
{
    const charts::ChartModel chart(six::items());
    const struct {
        const char* name;
        Family family;
        int index;
        QRect place;
    } cases[] = {
        {"the subject", Family::Box, 0, {20, 25, 228, 111}},
        {"the sire", Family::Box, 1, {30, 274, 170, 81}},
        {"the dam, a little right", Family::Box, 2, {38, 766, 170, 81}},
        {"a grandparent of its own height", Family::Box, 6, {234, 909, 170, 154}},
        {"a great-grandparent at 423", Family::Box, 12, {423, 729, 170, 55}},
        {"a great-grandparent at 425", Family::Box, 14, {425, 978, 170, 55}},
        {"the one higher box", Family::Box, 20, {610, 381, 163, 37}},
        {"box 41, made after 44", Family::Box, 41, {792, 365, 190, 15}},
        {"box 65", Family::Box, 65, {1002, 81, 215, 15}},
        {"the last box", Family::Box, 126, {1002, 1029, 215, 15}},
        {"bracket 0, 11 wide", Family::Bracket, 0, {15, 280, 11, 496}},
        {"the dam's shorter bracket", Family::Bracket, 2, {219, 676, 10, 242}},
        {"bracket 30", Family::Bracket, 30, {778, 986, 10, 38}},
        {"bracket 46", Family::Bracket, 46, {988, 518, 10, 19}},
        {"the last heading", Family::Heading, 5, {990, 32, 149, 19}},
        {"the plain text", Family::PlainText, charts::singleIndex, {38, 916, 14, 16}},
        {"the second custom text, left of the first", Family::CustomDetails, 1, {199, 1000, 153, 68}},
        {"the logo", Family::Logo, charts::singleIndex, {302, 586, 50, 50}},
    };
    for (const auto& c : cases) EXPECT_EQ(placeOf(chart, c.family, c.index), c.place) << c.name;

    EXPECT_EQ(chart.item(Family::Box, 1)->fontSize, 10);
    EXPECT_EQ(chart.item(Family::Box, 3)->fontSize, 8);
    EXPECT_EQ(chart.item(Family::Name)->fontSize, 0) << "the default size";
    EXPECT_TRUE(chart.item(Family::Name)->bold);
    EXPECT_FALSE(chart.item(Family::BoldTitle)->design->font.multiline);
    EXPECT_EQ(chart.item(Family::PlainText)->colour, QColor(0, 0, 128));
    const QString signedText = chart.item(Family::Signed)->text;
    EXPECT_EQ(signedText.size(), 106);
    EXPECT_TRUE(signedText.endsWith(QStringLiteral("knowledge.       Signed .......................")));
    EXPECT_EQ(chart.item(Family::Heading, 5)->text, QStringLiteral("G.G.G.G. Grandparents"));
    EXPECT_TRUE(chart.item(Family::Heading, 5)->bold);
    // The backdrop is a C string, so its text is compared, not its address; an item without one
    // holds a null pointer.
    EXPECT_STREQ(chart.item(Family::Logo)->design->backdrop, "peacock");
    EXPECT_EQ(chart.item(Family::Picture)->design->backdrop, nullptr);
    EXPECT_FALSE(chart.item(Family::Logo)->visible);
    EXPECT_FALSE(chart.item(Family::Picture)->visible);
    // No item of this design has a tooltip, unlike the five-generation chart, where the title,
    // bracket 0 and the custom texts have one.
    for (const charts::ChartItem& item : chart.items()) EXPECT_TRUE(item.tooltip.isEmpty()) << item.index;

    const charts::ChartItem& line = *chart.item(Family::Line);
    // With QRectF the bottom right corner is the true left plus width and top plus height, so the
    // line spans 1217 by 5. An integer QRect would give one less each way.
    EXPECT_EQ(line.place.toRectF().topLeft(), QPointF(4, 540));
    EXPECT_EQ(line.place.toRectF().bottomRight(), QPointF(1221, 545));
    EXPECT_EQ(line.colour, QColor(115, 115, 115));
    EXPECT_TRUE(line.visible);
}

// ---- stored positions ----

TEST(SixGenerationPositions, AFreshListAndListsOfOtherLengths)
{
    charts::ChartModel chart(six::items());
    const QString list = charts::getObjectPositions(chart.items());
    // The first three pairs belong to box 0, bracket 1 and bracket 0, in control order rather than
    // by number.
    EXPECT_TRUE(list.startsWith(QStringLiteral("20,25,219,157,15,280,"))) << list.left(40).toStdString();
    EXPECT_TRUE(list.endsWith(QStringLiteral("778,986,610,319,610,381,610,507,990,32,"))) << list.right(50).toStdString();
    EXPECT_EQ(list.count(QLatin1Char(',')), 2 * 206) << "206 pairs: the line takes none";

    // A pair for each of the 207 items: the line takes none, the last stays.
    QString longer = list + QStringLiteral("7,8,");
    charts::AssignObjectPosition(chart.items(), longer);
    EXPECT_EQ(longer, QStringLiteral("7,8,"));
    EXPECT_EQ(charts::getObjectPositions(chart.items()), list);

    // Two pairs with a fraction in the first and white space at both ends: 12.7 and 3.9 are cut to
    // 12 and 3, and negative places are taken as they are.
    QString fractions = QStringLiteral(" 12.7,3.9,-5,-10,\n");
    charts::AssignObjectPosition(chart.items(), fractions);
    EXPECT_EQ(placeOf(chart, Family::Box, 0).topLeft(), QPoint(12, 3));
    EXPECT_EQ(placeOf(chart, Family::Bracket, 1).topLeft(), QPoint(-5, -10));
    EXPECT_EQ(placeOf(chart, Family::Bracket, 0).topLeft(), QPoint(15, 280)) << "an item without a pair stays";
    EXPECT_TRUE(fractions.isEmpty());
}

// ---- columns and scaling ----

TEST(SixGenerationLayout, ColumnsForFewerGenerationsLeaveTheSixthWhereItIs)
{
    // An untouched chart to compare with. Both charts come from the same table, so the same index
    // means the same item in each.
    const charts::ChartModel fresh(six::items());
    const qint64 off = charts::offScreen;
    // Fewer generations get wider columns, and a column that is not needed goes off screen: with
    // two, the parents stand at 530 and the grandparents at 780, but boxes 31 to 62 are off. For 6
    // and for -1 the expected columns are those of the design.
    const struct {
        int generations;
        qint64 box0;
        qint64 bracket0;
        qint64 parents;
        qint64 brackets1to2;
        qint64 grandparents;
        qint64 boxes31to62;
    } cases[] = {
        {0, 61, off, off, off, off, off},   {2, 61, 500, 530, 750, 780, off},
        {3, 20, 250, 280, 500, 530, off},   {5, 20, 180, 210, 360, 390, 880},
        {6, 20, 15, 30, 219, 234, 792},     {-1, 20, 15, 30, 219, 234, 792},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.generations);
        // Each case needs a new chart, because box 0 can keep its place from an earlier call: the
        // 61 set for two generations could still be there when the next row expects 20.
        charts::ChartModel chart(six::items());
        charts::moveLabelsAndBrackets(chart, c.generations);
        EXPECT_EQ(chart.item(Family::Box, 0)->place.left, c.box0);
        EXPECT_EQ(chart.item(Family::Bracket, 0)->place.left, c.bracket0);
        EXPECT_EQ(chart.item(Family::Box, 1)->place.left, c.parents);
        // The first heading is expected to share the parents' column for counts from 0 to 5; for 6
        // and -1 its place is not checked.
        if (c.generations >= 0 && c.generations <= 5) {
            EXPECT_EQ(chart.item(Family::Heading, 0)->place.left, c.parents);
        }
        EXPECT_EQ(chart.item(Family::Bracket, 2)->place.left, c.brackets1to2);
        EXPECT_EQ(chart.item(Family::Box, 6)->place.left, c.grandparents);
        EXPECT_EQ(chart.item(Family::Box, 62)->place.left, c.boxes31to62);
        EXPECT_EQ(placeOf(chart, Family::BoldTitle).topLeft(), QPoint(285, 50));
        EXPECT_EQ(placeOf(chart, Family::Name).topLeft(), QPoint(285, 70));
        for (std::size_t i = 0; i < chart.items().size(); ++i) {
            const charts::ChartItem& item = chart.items()[i];
            const charts::ChartItem& before = fresh.items()[i];
            // The sixth generation is boxes from 63, brackets from 31 and heading 5. Their left
            // edges must match the design even when the generations before them are off screen.
            const bool sixth = (item.family == Family::Box && item.index >= 63) ||
                               (item.family == Family::Bracket && item.index >= 31) ||
                               (item.family == Family::Heading && item.index == 5);
            if (sixth) {
                EXPECT_EQ(item.place.left, before.place.left) << member(item.family, item.index).toStdString();
            }
            // The columns move sideways only. The title and the name are the exceptions, as they
            // get a fixed place of their own at 285,50 and 285,70.
            if (item.family != Family::BoldTitle && item.family != Family::Name) {
                EXPECT_EQ(item.place.top, before.place.top) << member(item.family, item.index).toStdString();
            }
        }
    }
    // Box 0 keeps the place a call with few generations gave it.
    charts::ChartModel chart(six::items());
    charts::moveLabelsAndBrackets(chart, 0);
    charts::moveLabelsAndBrackets(chart, 4);
    // Four generations do not set box 0 back, so it stays at 61 from the call before. The result
    // of the layout therefore depends on the calls that came earlier.
    EXPECT_EQ(chart.item(Family::Box, 0)->place.left, 61);
    charts::moveLabel(chart, 5, 4, 900);
    // 430 is the grandparents' column that the call for four generations left behind; the
    // requested 900 must not show.
    EXPECT_EQ(chart.item(Family::Box, 4)->place.left, 430) << "a run from 5 down to 4 moves nothing";
}

TEST(SixGenerationLayout, ScalingTakesTheRatioOfTheSizesAlone)
{
    charts::ChartModel chart(six::items());
    // The snapshot keeps a place for each item in table order, 207 with the line, whereas a
    // position list has only 206 pairs.
    const charts::LayoutSnapshot painted = charts::snapshotOf(chart, six::designSize);
    EXPECT_EQ(painted.places.size(), std::size_t(six::itemCount)) << "the line is recorded too";
    charts::resizePedigree(chart, painted, QSize(610, 1116), 1.0);
    // The width shrinks to about half while the heights stay. Left 15 becomes 7 and width 11
    // becomes 5, so fractions are dropped, not rounded up.
    EXPECT_EQ(chart.item(Family::Bracket, 0)->place, (charts::ItemPlace{7, 280, 5, 496}));
    // Places are worked out from the snapshot, not from the chart as it stands, so going back to
    // the design size restores them exactly. Doubling the shrunken 7 would give 14 instead of 15.
    charts::resizePedigree(chart, painted, six::designSize, 1.0);
    for (std::size_t i = 0; i < chart.items().size(); ++i) EXPECT_EQ(chart.items()[i].place, painted.places[i]) << i;
}

// The sixth generation's boxes are 15 high and stand 15 or 16 apart: at a
// large text size a name is drawn smaller, never into the next box's row.
TEST(SixGenerationPainting, ALargeTextSizeKeepsEachNameWithinItsRow)
{
    charts::ChartModel chart(six::items());
    // With the other items hidden, any ink in the picture comes from box 63, the one shown again
    // below.
    for (charts::ChartItem& item : chart.items()) item.visible = false;
    chart.setFontSize(16);
    charts::ChartItem& box = *chart.item(Family::Box, 63);
    box.visible = true;
    box.text = QStringLiteral("Oakwood Rex");
    QImage picture(six::designSize, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be filled before white can be taken to mean
    // blank.
    picture.fill(Qt::white);
    {
        // The painter lives in a block of its own so that painting has ended before the pixels are
        // read.
        QPainter painter(&picture);
        charts::paintChart(painter, chart.items(), QFont(QStringLiteral("DejaVu Sans")));
    }
    const int nextTop = chart.item(Family::Box, 64)->place.toRect().top();
    int inkRows = 0;
    for (int y = 0; y < picture.height(); ++y) {
        bool ink = false;
        // Scans the sixth generation's column, from 1002 to just before 1002 + 215 = 1217, and
        // stops at the first pixel that is not white, which is enough to count the row.
        for (int x = 1002; x < 1217 && !ink; ++x) ink = picture.pixel(x, y) != QColor(Qt::white).rgb();
        if (!ink) continue;
        ++inkRows;
        EXPECT_LT(y, nextTop) << "ink in the next box's row";
    }
    // Without this check a chart that drew nothing would pass, since a blank picture has no ink in
    // the next row either.
    EXPECT_GT(inkRows, 5) << "the name was drawn";
}

// ---- filling ----

charts::FillOptions inView(int view, bool damOnTop = false)
{
    charts::FillOptions options;
    options.view = view;
    options.damOnTop = damOnTop;
    return options;
}

QList<int> shown(const charts::ChartModel& chart, Family family, int count)
{
    QList<int> members;
    // A visible box counts only if it also holds text, because boxes without an animal may stay
    // visible and empty. Brackets and headings count by visibility alone. The count must not
    // exceed the family's size, or item() returns null.
    for (int i = 0; i < count; ++i)
        if (chart.item(family, i)->visible && (family != Family::Box || !chart.item(family, i)->text.isEmpty()))
            members << i;
    return members;
}

// G6 is the subject's sire's sire's ... sire, six generations up: box 63.
PedigreeFixture lineOfSires()
{
    // Each entry is a name followed by its sire and dam, with parents entered before their
    // offspring. The nth sire in a straight line stands in box 2^n - 1, so G1 to G6 land in boxes
    // 1, 3, 7, 15, 31 and 63.
    return PedigreeFixture{{"G6"}, {"G5", "G6"}, {"G4", "G5"}, {"G3", "G4"}, {"G2", "G3"}, {"G1", "G2"},
                           {"Sub", "G1"}};
}

TEST(SixGenerationFill, BoxesBracketsAndHeadingsFollowTheAncestors)
{
    PedigreeFixture pedigree = lineOfSires();
    pedigree.add({{"Max"}, {"Sire"}, {"Dam"}, {"Kid", "Sire", "Dam"}, {"Lonely", "Sire"}, {"Unk"}, {"Named"},
                  {"Pup", "Unk", "Named"}});
    pedigree.database.exec(QStringLiteral("UPDATE tree SET prefix = 'Ch', suffix = 'Jr' WHERE id = ?"),
                           {pedigree.id("Max")});
    // Two parents test the rule for unknown animals: a bare "unknown" in lower case hides its box,
    // while the same word with a prefix is shown as a name.
    pedigree.database.exec(QStringLiteral("UPDATE tree SET name = 'unknown' WHERE id = ?"), {pedigree.id("Unk")});
    pedigree.database.exec(QStringLiteral("UPDATE tree SET prefix = 'Ch', name = 'Unknown' WHERE id = ?"),
                           {pedigree.id("Named")});
    const struct {
        const char* name;
        const char* subject;
        bool damOnTop;
        QList<int> boxes;
        QList<int> brackets;
        QList<int> headings;
        const char* box1;
    } cases[] = {
        {"no parents", "Max", false, {0}, {}, {}, ""},
        {"sire only", "Lonely", false, {0, 1}, {0}, {0}, "Sire"},
        {"the dam above", "Kid", true, {0, 1, 2}, {0}, {0}, "Dam"},
        {"\"unknown\" hidden, \"Ch Unknown\" shown", "Pup", false, {0, 2}, {0}, {0}, "unknown"},
        {"a sixth-generation ancestor", "Sub", false, {0, 1, 3, 7, 15, 31, 63}, {0, 1, 3, 7, 15, 31},
         {0, 1, 2, 3, 4, 5}, "G1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        charts::ChartModel chart(six::items());
        // When the dam goes on top she takes box 1 and the sire box 2, so the box numbers shown
        // stay the same and only the title of box 1 tells the two layouts apart.
        charts::processTree(chart, *pedigree.database.shared(), pedigree.id(c.subject), inView(charts::DetailsOnMouseOver, c.damOnTop));
        EXPECT_EQ(shown(chart, Family::Box, six::boxCount), c.boxes);
        EXPECT_EQ(shown(chart, Family::Bracket, six::bracketCount), c.brackets);
        EXPECT_EQ(shown(chart, Family::Heading, six::headingCount), c.headings);
        // The title is kept for a hidden box too: the subject Pup shows boxes 0 and 2 only, yet
        // box 1 still answers "unknown", and the bracket and heading remain.
        EXPECT_EQ(chart.boxTitle(1), QString::fromLatin1(c.box1));
    }
    // One chart is filled three times in a row, so each fill must replace what the one before it
    // wrote.
    charts::ChartModel chart(six::items());
    charts::processTree(chart, *pedigree.database.shared(), pedigree.id("Max"), inView(charts::CommonAncestors));
    EXPECT_EQ(chart.item(Family::Box, 0)->text, QStringLiteral("Ch Max Jr"));
    charts::processTree(chart, *pedigree.database.shared(), pedigree.id("Pup"), inView(charts::CommonAncestors));
    EXPECT_EQ(chart.item(Family::Box, 2)->text, QStringLiteral("Ch Unknown"));
    charts::processTree(chart, *pedigree.database.shared(), pedigree.id("Sub"), inView(charts::CommonAncestors));
    EXPECT_EQ(chart.item(Family::Box, 63)->text, QStringLiteral("G6"));
    EXPECT_EQ(chart.item(Family::Heading, 5)->text, QStringLiteral("G.G.G.G. Grandparents"));
}

// X is the sire of both S and D: a grandsire on both sides.
TEST(SixGenerationFill, ViewsMarkCommonPrefixedAndSuffixedAnimals)
{
    // S is in box 1 with parents in 3 and 4, D is in box 2 with parents in 5 and 6. X therefore
    // fills boxes 3 and 5, M1 box 4 and M2 box 6.
    PedigreeFixture pedigree{{"X"}, {"M1"}, {"M2"}, {"S", "X", "M1"}, {"D", "X", "M2"}, {"Sub", "S", "D"}};
    pedigree.database.exec(QStringLiteral("UPDATE tree SET prefix = 'Oak' WHERE id = ?"), {pedigree.id("M1")});
    pedigree.database.exec(QStringLiteral("UPDATE tree SET suffix = 'Jr' WHERE id = ?"), {pedigree.id("M2")});
    // The expected colour is taken from the function that colours names, so the test does not
    // depend on which shade the name X is given.
    const QColor x = displayGraphics::getNameColor(QStringLiteral("X"), false, false);
    // The chart is shared by the steps on purpose: bold type and colours from one view must be
    // gone in the next. Boxes 3 and 5 lose their bold in the second step and their name colour in
    // the third.
    charts::ChartModel chart(six::items());
    const struct {
        int view;
        QList<int> bold;
        QColor grandsires; // boxes 3 and 5
        QColor m1;         // box 4
        QColor m2;         // box 6
    } steps[] = {
        {charts::CommonAncestors, {3, 5}, x, plain, plain},
        {charts::DetailsOnMouseOver, {}, x, plain, plain},
        {charts::PrefixedAnimals, {}, plain, Qt::red, plain},
        {charts::SuffixedAnimals, {}, plain, plain, Qt::blue},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.view);
        charts::processTree(chart, *pedigree.database.shared(), pedigree.id("Sub"), inView(step.view));
        QList<int> bold;
        // Going through the whole range of boxes also catches a box wrongly set bold, not just a
        // missing one.
        for (int box = 0; box < six::boxCount; ++box)
            if (chart.item(Family::Box, box)->bold) bold << box;
        EXPECT_EQ(bold, step.bold);
        EXPECT_EQ(chart.item(Family::Box, 3)->colour, step.grandsires);
        EXPECT_EQ(chart.item(Family::Box, 5)->colour, step.grandsires);
        EXPECT_EQ(chart.item(Family::Box, 4)->colour, step.m1);
        EXPECT_EQ(chart.item(Family::Box, 6)->colour, step.m2);
    }
}

} // namespace
