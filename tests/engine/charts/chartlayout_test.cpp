#include "engine/charts/certificatelabels.h"
#include "engine/charts/chartlayout.h"
#include "engine/charts/fivegenerationchart.h"
#include "engine/charts/positionlist.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <limits>

#include <gtest/gtest.h>

namespace {

using charts::Family;
namespace five = charts::fiveGeneration;

qint64 leftOf(const charts::ChartModel& chart, Family family, int index = charts::singleIndex)
{
    return chart.item(family, index)->place.left;
}

// The positions of the list that differ between two lists, as entry numbers.
QList<int> changedEntries(const QString& before, const QString& after)
{
    const QStringList a = before.split(QLatin1Char(','));
    const QStringList b = after.split(QLatin1Char(','));
    QList<int> changed;
    for (int i = 0; i + 1 < a.size() && i + 1 < b.size(); i += 2)
        if (a.mid(i, 2) != b.mid(i, 2)) changed << i / 2;
    return changed;
}

// ---- columns for a number of generations ----

TEST(ChartColumns, EachNumberOfGenerationsPlacesItsColumnsAndParksTheRest)
{
    const qint64 off = charts::offScreen;
    const struct {
        int generations;
        qint64 subject;
        qint64 boxes[5];    // the first box of generations 1 to 5 (and the heading over it)
        qint64 brackets[5]; // the brackets that lead into generations 1 to 5
    } cases[] = {
        {0, 61, {off, off, off, off, off}, {off, off, off, off, off}},
        {1, 61, {280, off, off, off, off}, {250, off, off, off, off}},
        {2, 61, {530, 780, off, off, off}, {500, 750, off, off, off}},
        {3, 20, {280, 530, 780, off, off}, {250, 500, 750, off, off}},
        {4, 20, {230, 430, 630, 830, off}, {200, 400, 600, 800, off}},
        {5, 20, {210, 390, 570, 730, 880}, {180, 360, 540, 700, 850}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.generations);
        charts::ChartModel chart(five::items());
        charts::moveLabelsAndBrackets(chart, c.generations);
        EXPECT_EQ(leftOf(chart, Family::Box, 0), c.subject);
        for (int generation = 1; generation <= 5; ++generation) {
            const int first = (1 << generation) - 1;
            for (int box = first; box <= 2 * first; ++box)
                EXPECT_EQ(leftOf(chart, Family::Box, box), c.boxes[generation - 1]) << "box " << box;
            EXPECT_EQ(leftOf(chart, Family::Heading, generation - 1), c.boxes[generation - 1]);
            for (int bracket = (first - 1) / 2; bracket < first; ++bracket)
                EXPECT_EQ(leftOf(chart, Family::Bracket, bracket), c.brackets[generation - 1]) << "bracket " << bracket;
        }
        EXPECT_EQ(chart.item(Family::BoldTitle)->place.top, 50);
        EXPECT_EQ(chart.item(Family::Name)->place.top, 70);
        EXPECT_EQ(chart.item(Family::Box, 5)->place.top, 356) << "tops stay";
    }
}

TEST(ChartColumns, ANumberOutsideTheTableMovesOnlyTheTitleAndName)
{
    for (const int generations : {7, -1}) {
        charts::ChartModel chart(five::items());
        const QString before = charts::getObjectPositions(chart.items());
        charts::moveLabelsAndBrackets(chart, generations);
        EXPECT_EQ(changedEntries(before, charts::getObjectPositions(chart.items())), QList<int>({105, 106}));
        EXPECT_EQ(chart.item(Family::BoldTitle)->place, (charts::ItemPlace{285, 50, 125, 15}));
        EXPECT_EQ(chart.item(Family::Name)->place, (charts::ItemPlace{285, 70, 184, 15}));
    }
    charts::ChartModel chart(five::items());
    charts::moveLabel(chart, 5, 4, 999);
    charts::moveLabel(chart, 3, 3, 999);
    EXPECT_EQ(leftOf(chart, Family::Box, 3), 999);
    EXPECT_EQ(leftOf(chart, Family::Box, 4), 234) << "a run that ends before it starts moves nothing";
}

// ---- nudging, compressing, scaling ----

TEST(ChartNudges, EveryLabelAndCanvasMovesAndTheLineStays)
{
    const struct {
        const char* name;
        void (*move)(charts::ChartModel&);
        qint64 dLeft;
        qint64 dTop;
    } cases[] = {
        {"right", [](charts::ChartModel& c) { charts::moveLeft(c, 1); }, 1, 0},
        {"left", [](charts::ChartModel& c) { charts::moveLeft(c, -1); }, -1, 0},
        {"down", [](charts::ChartModel& c) { charts::moveDown(c, 1); }, 0, 1},
        {"up", [](charts::ChartModel& c) { charts::moveDown(c, -1); }, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        charts::ChartModel chart(five::items());
        chart.item(Family::Box, 7)->place.left = -2147482645;
        const charts::ChartModel before = chart;
        c.move(chart);
        int moved = 0;
        for (std::size_t i = 0; i < chart.items().size(); ++i) {
            const charts::ChartItem& now = chart.items()[i];
            const charts::ChartItem& was = before.items()[i];
            if (now.kind == charts::ItemKind::Line) {
                EXPECT_EQ(now.place, was.place);
                continue;
            }
            EXPECT_EQ(now.place.left, was.place.left + c.dLeft);
            EXPECT_EQ(now.place.top, was.place.top + c.dTop);
            ++moved;
        }
        EXPECT_EQ(moved, 109);
    }
}

TEST(ChartNudges, CompressingMovesTopEdgesTowardsTheMiddleLine)
{
    // A container 641 high has its middle line at 320.
    const struct {
        const char* name;
        qint64 step;
        qint64 top;
        qint64 after;
    } cases[] = {
        {"one below the line comes onto it", 1, 321, 320},
        {"on the line goes one below", 1, 320, 321},
        {"above the line goes down", 1, 10, 11},
        {"expanding lifts one on the line", -1, 320, 319},
        {"expanding lowers one below", -1, 321, 322},
        {"a long step crosses the line", 500, 321, -179},
        {"step 0 changes nothing", 0, 321, 321},
        {"far off the page passes unchanged", 0, -2147482645, -2147482645},
        {"the 64-bit end holds", -1, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        charts::ChartModel chart(five::items());
        chart.item(Family::Signed)->place.top = c.top;
        chart.item(Family::Bracket, 2)->place.top = c.top;
        const qint64 lineTop = chart.item(Family::Line)->place.top;
        charts::compressVertical(chart, c.step, 641);
        EXPECT_EQ(chart.item(Family::Signed)->place.top, c.after) << "a label";
        EXPECT_EQ(chart.item(Family::Bracket, 2)->place.top, c.after) << "a canvas";
        EXPECT_EQ(chart.item(Family::Line)->place.top, lineTop);
    }
    // Across, the same about the vertical middle line.
    charts::ChartModel chart(five::items());
    chart.item(Family::Name)->place.left = 478;
    charts::compressHorizontal(chart, 1, 955);
    EXPECT_EQ(leftOf(chart, Family::Name), 477);
}

TEST(ChartNudges, ScalingStartsFromThePlacesOfTheLastPaint)
{
    charts::ChartModel chart(five::items());
    chart.item(Family::Heading, 0)->place = {101, 40, 50, 15};
    const charts::LayoutSnapshot painted = charts::snapshotOf(chart, QSize(955, 669));
    chart.item(Family::Heading, 0)->place = {500, 500, 1, 1};

    charts::resizePedigree(chart, {QSize(0, 0), {}}, QSize(955, 669), 0.8);
    EXPECT_EQ(chart.item(Family::Heading, 0)->place, (charts::ItemPlace{500, 500, 1, 1})) << "before a paint";

    const struct {
        QSize now;
        double across;
        charts::ItemPlace place;
    } cases[] = {
        {{955, 669}, 1.0, {101, 40, 50, 15}}, // the recorded place back
        {{955, 669}, 0.8, {80, 40, 40, 15}},  // across x 0.8 only: 101 x 0.8 = 80.8
        {{1910, 1338}, 0.8, {161, 80, 80, 30}},
    };
    for (const auto& c : cases) {
        charts::resizePedigree(chart, painted, c.now, c.across);
        EXPECT_EQ(chart.item(Family::Heading, 0)->place, c.place) << "twice gives the same";
    }
    EXPECT_EQ(chart.item(Family::Line)->place.width, 871 * 2 * 8 / 10) << "the line scales too";
}

// ---- hidden controls ----

TEST(HiddenControls, ItemsOffThePageAreParkedAtItsRightEdgeAndNamed)
{
    constexpr int height = 669;
    const struct {
        const char* name;
        Family family;
        int index;
        charts::ItemPlace before;
        const char* text; // the label's text before
        charts::ItemPlace after;
        const char* caption; // the text after
        QColor colour;
    } cases[] = {
        {"box 5 far right", Family::Box, 5, {4000, 356, 170, 45}, "", {800, 50, 170, 45}, "Animal 5",
         QColor(255, 0, 0)},
        {"heading 2", Family::Heading, 2, {4000, 60, 101, 15}, "G. Grandparents", {800, 20, 101, 15}, "Title 2",
         QColor(0, 255, 0)},
        {"a box left of the page", Family::Box, 62, {-1, 10, 170, 15}, "", {800, 620, 170, 15}, "Animal 62",
         QColor(255, 0, 0)},
        {"a label at 801", Family::Signed, -1, {801, 602, 385, 14}, "", {800, 0, 385, 14}, "Other 0",
         QColor(100, 100, 100)},
        {"a label with a text keeps it", Family::Details, -1, {900, 5, 123, 27}, "Kept", {800, 0, 123, 27}, "Kept",
         QColor(0, 0, 1)},
        {"an empty custom text", Family::CustomDetails, 1, {0, -1, 153, 26}, "", {800, 10, 153, 26},
         "Custom Detail 1", QColor(0, 0, 255)},
        {"a label one below the bottom", Family::Name, -1, {301, height + 1, 184, 15}, "", {800, 0, 184, 15},
         "Other 0", QColor(100, 100, 100)},
        {"a label at 800 stays", Family::Signed, -1, {800, 602, 385, 14}, "", {800, 602, 385, 14}, "", QColor(0, 0, 1)},
        {"a label on the bottom stays", Family::Name, -1, {301, height, 184, 15}, "", {301, height, 184, 15}, "",
         QColor(0, 0, 1)},
        {"a bracket far right keeps its top", Family::Bracket, 3, {4000, 80, 10, 62}, "", {800, 80, 10, 62}, "",
         QColor(0, 0, 1)},
        {"a bracket at 500 stays", Family::Bracket, 3, {500, 80, 10, 62}, "", {500, 80, 10, 62}, "", QColor(0, 0, 1)},
        {"the picture frame far left", Family::Picture, -1, {-2147482645, 36, 33, 33}, "", {800, 36, 33, 33}, "",
         QColor(0, 0, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        charts::ChartModel chart(five::items());
        chart.recolour(false, true);
        charts::ChartItem& item = *chart.item(c.family, c.index);
        chart.setColour(item, charts::ColourRole::Plain);
        item.place = c.before;
        item.text = QString::fromUtf8(c.text);
        item.visible = false;
        const bool parked = c.before != c.after;
        charts::showHiddenControls(chart, height);
        EXPECT_EQ(item.place, c.after);
        EXPECT_EQ(item.text, QString::fromUtf8(c.caption));
        EXPECT_EQ(item.colour, c.colour);
        EXPECT_EQ(item.visible, parked && item.kind == charts::ItemKind::Label);
    }
}

TEST(HiddenControls, ASecondPassFindsNothingMoreAndTheDesignLayoutNothingAtAll)
{
    charts::ChartModel chart(five::items());
    const QString design = charts::getObjectPositions(chart.items());
    charts::showHiddenControls(chart, 669);
    EXPECT_EQ(charts::getObjectPositions(chart.items()), design);

    charts::moveLabelsAndBrackets(chart, 3);
    charts::showHiddenControls(chart, 669);
    const QString parked = charts::getObjectPositions(chart.items());
    EXPECT_FALSE(parked.contains(QStringLiteral("4000")));
    charts::showHiddenControls(chart, 669);
    EXPECT_EQ(charts::getObjectPositions(chart.items()), parked);
}

// ---- certificate labels and backdrop ----

TEST(CertificateLabels, TextsAsGivenInThePlainColourAndUnsetOnesKept)
{
    charts::ChartModel chart(five::items());
    chart.recolour(true, true);
    charts::CertificateTexts texts;
    texts.boldTitle = QStringLiteral("Oakfield Stud");
    texts.name = QStringLiteral("Ch. Bella");
    texts.details = QString();
    texts.customDetails[1] = QStringLiteral("Born [dob]");
    charts::fillDetails(chart, texts);
    const struct {
        Family family;
        int index;
        const char* text;
    } cases[] = {
        {Family::BoldTitle, -1, "Oakfield Stud"},        {Family::Name, -1, "Ch. Bella"},
        {Family::Details, -1, ""},                       {Family::Association, -1, "Association"},
        {Family::CustomDetails, 0, "Custom details (2)"}, {Family::CustomDetails, 1, "Born [dob]"},
    };
    for (const auto& c : cases) {
        const charts::ChartItem* item = chart.item(c.family, c.index);
        EXPECT_EQ(item->text, QString::fromUtf8(c.text)) << charts::familyName(c.family);
        EXPECT_EQ(item->colour, QColor(0, 0, 1)) << "print colour on a dark desktop";
    }
}

TEST(CertificateLabels, TheBackdropStretchesTheBackgroundAndLaysTheOverlayOverIt)
{
    QImage background(20, 10, QImage::Format_ARGB32);
    background.fill(Qt::white);
    QPainter(&background).fillRect(0, 0, 10, 10, Qt::red);  // left half red
    QImage overlay(4, 4, QImage::Format_ARGB32);
    overlay.fill(Qt::transparent);
    QPainter(&overlay).fillRect(0, 0, 2, 2, Qt::blue);  // top-left quarter blue

    const QSize size(100, 300);
    const struct {
        const char* name;
        QImage background;
        QImage overlay;
        QColor topLeft, topRight, bottomLeft, bottomRight;
    } cases[] = {
        {"both", background, overlay, Qt::blue, Qt::white, Qt::red, Qt::white},
        {"the background alone", background, QImage(), Qt::red, Qt::white, Qt::red, Qt::white},
        {"the overlay alone", QImage(), overlay, Qt::blue, Qt::transparent, Qt::transparent, Qt::transparent},
        {"neither", QImage(), QImage(), Qt::transparent, Qt::transparent, Qt::transparent, Qt::transparent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage backdrop = charts::makeBackdrop(size, c.background, c.overlay);
        ASSERT_EQ(backdrop.size(), size);
        EXPECT_EQ(backdrop.pixelColor(5, 5), c.topLeft);
        EXPECT_EQ(backdrop.pixelColor(94, 5), c.topRight);
        EXPECT_EQ(backdrop.pixelColor(5, 294), c.bottomLeft);
        EXPECT_EQ(backdrop.pixelColor(94, 294), c.bottomRight);
    }
}

} // namespace
