/*
 * Checks the state a chart model keeps apart from painting: text size, hit testing, clearing and
 * colour. Each test builds its own chart from the five-generation design table, changes items
 * through the model's methods or the pointer that item() returns, and reads the result back from
 * the same items. No state passes from one test to another, so they can run in any order.
 */
#include "engine/charts/chartmodel.h"
#include "engine/charts/fivegenerationchart.h"

#include <gtest/gtest.h>

namespace {

using charts::Family;

QPoint centreOf(const charts::ChartModel& chart, Family family, int index)
{
    // The result of item() is used unchecked, so the family and index must exist in the chart.
    return chart.item(family, index)->place.toRect().center();
}

TEST(ChartModel, TheTextSizeReachesTheStandardFontLabelsOnly)
{
    charts::ChartModel chart(charts::fiveGeneration::items());
    chart.setFontSize(12);
    // Boxes 30 and 31 stand on either side of a boundary: after a size of 12 is set, the first
    // reads 12 and the second 11.
    const struct {
        Family family;
        int index;
        int size;
    } cases[] = {{Family::Box, 0, 12},       {Family::Box, 1, 12},         {Family::Box, 30, 12},
                 {Family::Box, 31, 11},      {Family::Box, 62, 11},        {Family::Heading, 0, 12},
                 {Family::Heading, 4, 12},   {Family::Name, -1, 12},       {Family::CustomDetails, 1, 12},
                 {Family::BoldTitle, -1, 18}};
    for (const auto& c : cases)
        EXPECT_EQ(chart.item(c.family, c.index)->fontSize, c.size) << charts::familyName(c.family) << c.index;
}

TEST(ChartModel, OnlyAVisibleBoxHoldingAnAnimalAnswersAtAPoint)
{
    charts::ChartModel chart(charts::fiveGeneration::items());
    chart.setBoxAnimal(5, QStringLiteral("17"), QStringLiteral("Bella"));
    chart.setBoxAnimal(6, QStringLiteral("18"), QStringLiteral("Unknown"));
    // Box 6 does hold an animal, so its answer of -1 can come only from being hidden; box 4 tests
    // the reverse, visible but empty.
    chart.item(Family::Box, 6)->visible = false;
    const struct {
        const char* name;
        QPoint point;
        int box;
    } cases[] = {
        {"a box with an animal", centreOf(chart, Family::Box, 5), 5},
        {"a visible box that holds none", centreOf(chart, Family::Box, 4), -1},
        {"a hidden box", centreOf(chart, Family::Box, 6), -1},
        {"a bracket", centreOf(chart, Family::Bracket, 3), -1},
        {"blank space", QPoint(600, 640), -1},
    };
    for (const auto& c : cases) EXPECT_EQ(chart.boxAt(c.point), c.box) << c.name;

    // The topmost item wins: an item later in control order covers an earlier one.
    chart.item(Family::Heading, 1)->place = chart.item(Family::Box, 5)->place;
    // Box 5 is still visible and filled, yet the heading on top ends the search with -1 instead of
    // letting the point fall through to the box.
    EXPECT_EQ(chart.boxAt(centreOf(chart, Family::Box, 5)), -1);
}

TEST(ChartModel, ClearingEmptiesTheBoxesAndHidesBracketsAndHeadings)
{
    charts::ChartModel chart(charts::fiveGeneration::items());
    charts::ChartItem* box = chart.item(Family::Box, 9);
    box->text = QStringLiteral("Bella");
    box->bold = true;
    box->visible = false;
    box->colour = Qt::red;
    chart.setBoxAnimal(9, QStringLiteral("4"), QStringLiteral("Bella"));
    chart.clearTree();
    EXPECT_TRUE(box->text.isEmpty());
    EXPECT_FALSE(box->bold);
    EXPECT_TRUE(chart.boxId(9).isEmpty());
    EXPECT_FALSE(box->visible) << "visibility stays";
    EXPECT_EQ(box->colour, QColor(Qt::red)) << "colour stays";
    EXPECT_FALSE(chart.item(Family::Bracket, 0)->visible);
    EXPECT_FALSE(chart.item(Family::Heading, 4)->visible);
    EXPECT_TRUE(chart.item(Family::PlainText)->visible);

    chart.hidedetails();
    for (const Family family : {Family::PlainText, Family::Association, Family::Signed, Family::Details,
                                Family::Name, Family::BoldTitle})
        EXPECT_FALSE(chart.item(family)->visible) << charts::familyName(family);
    EXPECT_FALSE(chart.item(Family::CustomDetails, 0)->visible);
    EXPECT_FALSE(chart.item(Family::CustomDetails, 1)->visible);
    EXPECT_TRUE(chart.item(Family::Box, 0)->visible);
}

TEST(ChartModel, ColoursFollowTheLookAndTheMode)
{
    charts::ChartModel chart(charts::fiveGeneration::items());
    charts::ChartItem& bracket = *chart.item(Family::Bracket, 0);
    charts::ChartItem& plainBox = *chart.item(Family::Box, 3);
    charts::ChartItem& redBox = *chart.item(Family::Box, 4);
    chart.setColour(bracket, charts::ColourRole::Plain);
    chart.setColour(plainBox, charts::ColourRole::Plain);
    chart.setColour(redBox, charts::ColourRole::Fixed, Qt::red);
    const QColor white(255, 255, 255);
    // One step of blue away from black, so the checks can tell an item given the plain role from
    // one that was never coloured.
    const QColor nearBlack(0, 0, 1);
    const struct {
        bool dark;
        bool print;
        QColor plain;
        QColor neverColoured;
    } cases[] = {{false, false, nearBlack, Qt::black},
                 {true, false, white, white},
                 {true, true, nearBlack, Qt::black}};
    for (const auto& c : cases) {
        // One chart goes through the three looks in turn, so a colour must follow the remembered
        // role: plain items turn white in the second case and near black again in the third, where
        // printing overrides the dark look.
        chart.recolour(c.dark, c.print);
        EXPECT_EQ(bracket.colour, c.plain);
        EXPECT_EQ(plainBox.colour, c.plain);
        EXPECT_EQ(redBox.colour, QColor(Qt::red));
        EXPECT_EQ(chart.item(Family::Box, 5)->colour, c.neverColoured);
        EXPECT_EQ(chart.item(Family::Box, 46)->colour, QColor(0xC0, 0xC0, 0xC0));
    }
}

} // namespace
