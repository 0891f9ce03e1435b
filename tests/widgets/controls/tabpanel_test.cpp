#include "widgets/controls/tabpanel.h"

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

} // namespace
