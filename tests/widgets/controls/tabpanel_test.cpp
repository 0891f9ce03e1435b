#include "widgets/controls/tabpanel.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

const QStringList sixPages = {"Details", "Status", "Custom Fields", "Notes/Awards", "Heat Cycle", "Photos"};

QFont sized(int points)
{
    QFont font;
    font.setPointSize(points);
    return font;
}

// The tab row shows every tab within the panel's width: a text too large for
// it gets smaller, a text with room keeps the panel's size.
TEST(TabPanelRow, TheTabsKeepWithinThePanelsWidth)
{
    struct Case {
        int width;
        int points;
        bool shrinks;
    };
    const Case cases[] = {{512, 16, true}, {1400, 11, false}, {1400, 16, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " wide at " << c.points);
        TabPanel panel;
        panel.resize(c.width, 300);
        panel.setFont(sized(c.points));
        panel.setCaptions(sixPages);
        EXPECT_LE(panel.tabBar()->sizeHint().width(), c.width);
        EXPECT_EQ(panel.tabBar()->font().pointSize() < c.points, c.shrinks);
    }
}

TEST(TabPanelRow, ANarrowerPanelOrALongerCaptionFitsTheRowAgain)
{
    TabPanel panel;
    panel.resize(2000, 300);
    panel.setFont(sized(14));
    panel.setCaptions(sixPages);
    panel.show();
    ASSERT_EQ(panel.tabBar()->font().pointSize(), 14);
    const int narrower = panel.tabBar()->sizeHint().width() * 4 / 5;
    panel.resize(narrower, 300);
    EXPECT_LE(panel.tabBar()->sizeHint().width(), narrower);
    const int shrunk = panel.tabBar()->font().pointSize();
    EXPECT_LT(shrunk, 14);
    panel.setCaption(2, QStringLiteral("Custom Fields and Notes"));
    EXPECT_LE(panel.tabBar()->sizeHint().width(), narrower);
    EXPECT_LT(panel.tabBar()->font().pointSize(), shrunk);
}

// Removing pages keeps the later pages, with their controls, under the tabs
// that move up; a removed page's controls stay alive but out of sight.
TEST(TabPanelPages, RemovedPagesLeaveTheOthersInOrder)
{
    TabPanel panel;
    panel.resize(512, 300);
    panel.setCaptions(sixPages);
    panel.show();
    QPointer<QLabel> onNotes = new QLabel(QStringLiteral("notes"), panel.page(3));
    QWidget* photos = panel.page(5);
    QSignalSpy changes(&panel, &TabPanel::change);

    panel.removePage(4);
    panel.removePage(3);

    EXPECT_EQ(panel.captions(), QStringList({"Details", "Status", "Custom Fields", "Photos"}));
    EXPECT_EQ(panel.pageCount(), 4);
    EXPECT_EQ(panel.page(3), photos);
    ASSERT_FALSE(onNotes.isNull());
    EXPECT_FALSE(onNotes->isVisible());
    EXPECT_EQ(panel.value(), 0);
    EXPECT_EQ(changes.count(), 0); // the shown page stayed
}

TEST(TabPanelPages, RemovingTheShownPageShowsTheNextAndReportsIt)
{
    TabPanel panel;
    panel.resize(512, 300);
    panel.setCaptions(sixPages);
    panel.show();
    panel.setValue(3);
    QSignalSpy changes(&panel, &TabPanel::change);

    panel.removePage(3);

    EXPECT_EQ(panel.caption(panel.value()), QStringLiteral("Heat Cycle"));
    EXPECT_TRUE(panel.page(panel.value())->isVisible());
    EXPECT_EQ(changes.count(), 1);
    panel.removePage(7); // no such page: nothing happens
    EXPECT_EQ(panel.pageCount(), 5);
}

} // namespace
