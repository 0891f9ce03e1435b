#include "engine/charts/chartfill.h"
#include "engine/charts/fivegenerationchart.h"

#include "base/namecolours.h"
#include "engine/pedigree/pedigreefixture.h"

#include <gtest/gtest.h>

namespace {

using charts::Family;

const QColor plain(0, 0, 1);

// Which boxes show which animal: "box:name" for every visible box with a text.
QStringList shownBoxes(const charts::ChartModel& chart)
{
    QStringList shown;
    for (int box = 0; box < chart.boxCount(); ++box) {
        const charts::ChartItem* item = chart.item(Family::Box, box);
        if (item->visible && !item->text.isEmpty()) shown << QStringLiteral("%1:%2").arg(box).arg(item->text);
    }
    return shown;
}

QList<int> visible(const charts::ChartModel& chart, Family family, int count)
{
    QList<int> members;
    for (int i = 0; i < count; ++i)
        if (chart.item(family, i)->visible) members << i;
    return members;
}

charts::FillOptions inView(int view)
{
    charts::FillOptions options;
    options.view = view;
    return options;
}

// X stands behind both parents of Sub: by S out of M1 and by D out of M2.
PedigreeFixture inbred()
{
    return PedigreeFixture{{"XS"}, {"XD"}, {"X", "XS", "XD"}, {"M1"}, {"M2"},
                           {"S", "X", "M1"}, {"D", "X", "M2"}, {"Sub", "S", "D"}};
}

TEST(ChartFill, BoxesBracketsAndHeadingsFollowTheAncestors)
{
    PedigreeFixture pedigree{{"Sire"}, {"Dam"}, {"Lone"}, {"Kid", "", "Dam"}, {"Unk"}, {"Pup", "Unk", "Dam"}};
    pedigree.database.exec(QStringLiteral("UPDATE tree SET name = 'unknown' WHERE id = ?"), {pedigree.id("Unk")});
    const struct {
        const char* name;
        const char* subject;
        QStringList boxes;
        QList<int> hiddenBoxes;
        QList<int> brackets;
        QList<int> headings;
    } cases[] = {
        {"no parents", "Lone", {"0:Lone"}, {1, 2}, {}, {}},
        {"only the dam", "Kid", {"0:Kid", "2:Dam"}, {1}, {0}, {0}},
        {"an animal named Unknown is hidden", "Pup", {"0:Pup", "2:Dam"}, {1}, {0}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        charts::ChartModel chart(charts::fiveGeneration::items());
        charts::processTree(chart, *pedigree.database.shared(), pedigree.id(c.subject), inView(charts::DetailsOnMouseOver));
        EXPECT_EQ(shownBoxes(chart), c.boxes);
        for (const int box : c.hiddenBoxes) EXPECT_FALSE(chart.item(Family::Box, box)->visible) << box;
        EXPECT_EQ(visible(chart, Family::Bracket, 31), c.brackets);
        EXPECT_EQ(visible(chart, Family::Heading, 5), c.headings);
        EXPECT_TRUE(chart.boxId(3).isEmpty()) << "past the array's end no box holds an animal";
    }
    charts::ChartModel chart(charts::fiveGeneration::items());
    charts::processTree(chart, *pedigree.database.shared(), pedigree.id("Kid"), inView(charts::DetailsOnMouseOver));
    EXPECT_EQ(chart.item(Family::Heading, 0)->text, QStringLiteral("Parents"));
    EXPECT_EQ(chart.boxId(2), pedigree.id("Dam"));
}

TEST(ChartFill, TheDamOnTopSettingSwapsEveryPair)
{
    const PedigreeFixture pedigree = inbred();
    const struct {
        bool damOnTop;
        QStringList boxes;
    } cases[] = {
        {false, {"0:Sub", "1:S", "2:D", "3:X", "4:M1", "5:X", "6:M2", "7:XS", "8:XD", "11:XS", "12:XD"}},
        {true, {"0:Sub", "1:D", "2:S", "3:M2", "4:X", "5:M1", "6:X", "9:XD", "10:XS", "13:XD", "14:XS"}},
    };
    for (const auto& c : cases) {
        charts::ChartModel chart(charts::fiveGeneration::items());
        charts::FillOptions options = inView(charts::DetailsOnMouseOver);
        options.damOnTop = c.damOnTop;
        charts::processTree(chart, *pedigree.database.shared(), pedigree.id("Sub"), options);
        EXPECT_EQ(shownBoxes(chart), c.boxes) << c.damOnTop;
        EXPECT_EQ(chart.item(Family::Box, 1)->place.top, 154) << "the boxes never move";
    }
}

TEST(ChartFill, CommonAncestorViewsMarkTheSameAnimalBoldInItsOwnColour)
{
    const PedigreeFixture pedigree = inbred();
    const QColor x = displayGraphics::getNameColor(QStringLiteral("X"), false, false);
    const QColor xs = displayGraphics::getNameColor(QStringLiteral("XS"), false, false);
    const struct {
        int view;
        QList<int> bold;
    } cases[] = {{charts::CommonAncestors, {3, 5}}, {charts::CommonAncestorTrees, {3, 5, 7, 8, 11, 12}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        charts::ChartModel chart(charts::fiveGeneration::items());
        charts::processTree(chart, *pedigree.database.shared(), pedigree.id("Sub"), inView(c.view));
        QList<int> bold;
        for (int box = 0; box < 63; ++box)
            if (chart.item(Family::Box, box)->bold) bold << box;
        EXPECT_EQ(bold, c.bold);
        EXPECT_EQ(chart.item(Family::Box, 3)->colour, x);
        EXPECT_EQ(chart.item(Family::Box, 5)->colour, x);
        EXPECT_EQ(chart.item(Family::Box, 7)->colour, c.view == charts::CommonAncestors ? plain : xs);
        EXPECT_EQ(chart.item(Family::Box, 1)->colour, plain);
    }
}

TEST(ChartFill, PrefixedAndSuffixedViewsColourAndTheDetailsViewKeepsColours)
{
    PedigreeFixture pedigree = inbred();
    pedigree.database.exec(QStringLiteral("UPDATE tree SET prefix = 'Oak' WHERE id = ?"), {pedigree.id("S")});
    pedigree.database.exec(QStringLiteral("UPDATE tree SET suffix = 'Jr' WHERE id = ?"), {pedigree.id("D")});
    charts::ChartModel chart(charts::fiveGeneration::items());
    const struct {
        int view;
        QColor sire;
        QColor dam;
    } steps[] = {
        {charts::PrefixedAnimals, Qt::red, plain},
        {charts::DetailsOnMouseOver, Qt::red, plain},
        {charts::SuffixedAnimals, plain, Qt::blue},
        {charts::DetailsOnMouseOver, plain, Qt::blue},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.view);
        charts::processTree(chart, *pedigree.database.shared(), pedigree.id("Sub"), inView(step.view));
        EXPECT_EQ(chart.item(Family::Box, 1)->colour, step.sire);
        EXPECT_EQ(chart.item(Family::Box, 2)->colour, step.dam);
        EXPECT_EQ(chart.item(Family::Box, 1)->text, QStringLiteral("Oak S"));
        EXPECT_EQ(chart.item(Family::Box, 2)->text, QStringLiteral("D Jr"));
        EXPECT_FALSE(chart.item(Family::Box, 3)->bold) << "no common ancestors in these views";
    }
}

TEST(ChartFill, TheSilverBoxStaysSilverUntilAViewColoursIt)
{
    // Box 46 is the dam's dam's dam's dam of the sire.
    PedigreeFixture pedigree{{"D4"}, {"D3", "", "D4"}, {"D2", "", "D3"}, {"D1", "", "D2"}, {"S1", "", "D1"},
                             {"Sub", "S1", ""}, {"Lone"}};
    const QColor silver(0xC0, 0xC0, 0xC0);
    charts::ChartModel chart(charts::fiveGeneration::items());
    const struct {
        const char* subject;
        int view;
        QColor colour;
        bool holdsAnimal;
    } steps[] = {{"Sub", charts::DetailsOnMouseOver, silver, true},
                 {"Sub", charts::CommonAncestors, plain, true},
                 {"Lone", charts::DetailsOnMouseOver, plain, false}};
    for (const auto& step : steps) {
        charts::processTree(chart, *pedigree.database.shared(), pedigree.id(step.subject), inView(step.view));
        const charts::ChartItem* box = chart.item(Family::Box, 46);
        EXPECT_EQ(box->colour, step.colour) << step.subject;
        EXPECT_EQ(!chart.boxId(46).isEmpty(), step.holdsAnimal) << step.subject;
        EXPECT_TRUE(box->visible) << "a box past the array keeps its visibility";
        EXPECT_EQ(box->text.isEmpty(), !step.holdsAnimal);
    }
    EXPECT_EQ(visible(chart, Family::Bracket, 31), QList<int>());
    EXPECT_EQ(visible(chart, Family::Heading, 5), QList<int>());
}

TEST(ChartFill, PrintModeWritesTheGenerationsTemplateAndAnEmptyOneLeavesTheBoxEmpty)
{
    PedigreeFixture pedigree{{"Dam"}, {"Kid", "", "Dam"}};
    charts::ChartModel chart(charts::fiveGeneration::items());
    charts::FillOptions options = inView(charts::CommonAncestors);
    options.printMode = true;
    options.darkDesktop = true;
    options.generationTemplates = QStringList{QStringLiteral("[name]"), QString()};
    options.herd = pedigree.database.herd();
    charts::processTree(chart, *pedigree.database.shared(), pedigree.id("Kid"), options);
    EXPECT_EQ(chart.item(Family::Box, 0)->text, QStringLiteral("Kid"));
    EXPECT_TRUE(chart.item(Family::Box, 2)->visible);
    EXPECT_TRUE(chart.item(Family::Box, 2)->text.isEmpty());
    EXPECT_TRUE(chart.item(Family::Bracket, 0)->visible);
    EXPECT_EQ(chart.item(Family::Box, 2)->colour, plain) << "print colour on a dark desktop too";
    EXPECT_EQ(chart.boxTitle(2), QStringLiteral("Dam"));
}

TEST(ChartFill, NamesOfAllShownAnimalsComeUnescaped)
{
    PedigreeFixture pedigree{{"Rex"}, {"O`Hara"}};
    pedigree.database.exec(QStringLiteral("UPDATE tree SET prefix = 'Oak', suffix = 'Jr' WHERE id = ?"),
                           {pedigree.id("Rex")});
    const QString rex = pedigree.id("Rex");
    const QString hara = pedigree.id("O`Hara");
    const auto names = charts::chartNames(*pedigree.database.shared(), {rex, QString(), hara, QStringLiteral("0") + rex, QStringLiteral("999"), rex});
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names.value(rex).title, QStringLiteral("Oak Rex Jr"));
    EXPECT_TRUE(names.value(rex).hasPrefix);
    EXPECT_TRUE(names.value(rex).hasSuffix);
    EXPECT_EQ(names.value(hara).title, QStringLiteral("O'Hara"));
    EXPECT_FALSE(names.value(hara).hasPrefix);
    EXPECT_EQ(names.value(QStringLiteral("0") + rex).title, QStringLiteral("Oak Rex Jr"));
}

} // namespace
