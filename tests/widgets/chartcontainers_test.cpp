/*
 * Exercises the pedigree and lineage widgets as plain QWidgets: built, called, resized and painted
 * without a herd being set up. One table-driven test covers their class names, focus policy and
 * painting, and two more follow DescendantsTreeview inside a real window, for its list's geometry
 * and its activate signal. Those two wait for the window system before they check anything.
 */
#include "widgets/ccpedigree.h"
#include "widgets/controls/recordlist.h"
#include "widgets/lineageviews.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

TEST(PedigreeContainers, EachTakesTheWindowsCallsAndPaintsAtAnySize)
{
    struct Case {
        const char* className;
        std::function<std::unique_ptr<QWidget>()> make;
        // Takes a QWidget so that one table can hold different classes. The static_cast in a row
        // is valid only because make in the same row builds that very class.
        std::function<void(QWidget*)> call;
    };
    const std::vector<Case> cases{
        {"ccPedigree", [] { return std::make_unique<ccPedigree>(); },
         [](QWidget* w) {
             auto* chart = static_cast<ccPedigree*>(w);
             chart->hidedetails();
             chart->processTree(QStringLiteral("12"));
             chart->processTree(QString());
         }},
        {"ccPedigreeSeven", [] { return std::make_unique<ccPedigreeSeven>(); },
         [](QWidget* w) {
             auto* chart = static_cast<ccPedigreeSeven*>(w);
             chart->hidedetails();
             chart->processTree(QStringLiteral("12"));
         }},
        {"familyTreeview", [] { return std::make_unique<familyTreeview>(); },
         [](QWidget* w) { static_cast<familyTreeview*>(w)->LoadFamilyTree(); }},
        {"DescendantsTreeview", [] { return std::make_unique<DescendantsTreeview>(); },
         [](QWidget* w) { static_cast<DescendantsTreeview*>(w)->LoadDescendants(); }},
        {"DescendantsTable", [] { return std::make_unique<DescendantsTable>(); },
         [](QWidget* w) { static_cast<DescendantsTable*>(w)->loadDescendantsTable(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const auto widget = c.make();
        // The layout builder matches the class by name.
        EXPECT_STREQ(widget->metaObject()->className(), c.className);
        EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
        c.call(widget.get());
        for (const QSize size : {QSize(227, 167), QSize(1221, 1116), QSize(3, 3), QSize(0, 0)}) {
            widget->resize(size);
            // A QImage of 0x0 is null and cannot be painted on, so the canvas is at least 1x1 even
            // for the empty widget. The pixels are not examined; the pass only has to get through
            // painting.
            QImage canvas(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
            widget->render(&canvas);
        }
    }
}

// The list keeps its distance to all four edges of the view (8 left, 38
// above the controls' row, 9 right, 8 below).
TEST(PedigreeContainers, LineageListFollowsTheViewsSize)
{
    QWidget window;
    // The window is the parent and deletes the view.
    auto* view = new DescendantsTreeview(&window);
    ASSERT_NE(view->lstDescendantsTree, nullptr);
    EXPECT_EQ(view->lstDescendantsTree->objectName(), QStringLiteral("lstDescendantsTree"));
    // Qt holds back resize events for hidden widgets, so the window must be on screen before the
    // sizes are tried.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const QSize size : {QSize(295, 189), QSize(1002, 517)}) {
        view->resize(size);
        QCoreApplication::processEvents();
        // At 295x189 the list starts at (8, 38) and measures 278x143, that is 295 - 17 by 189 -
        // 46.
        EXPECT_EQ(view->lstDescendantsTree->geometry(), view->rect().adjusted(8, 38, -9, -8));
    }
}

TEST(PedigreeContainers, DescendantsTreeRaisesActivateWhenItsWindowBecomesActive)
{
    QWidget window;
    auto* view = new DescendantsTreeview(&window);
    QSignalSpy activated(view, &DescendantsTreeview::activate);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // At least one, since the window system may activate a window more than once.
    EXPECT_GE(activated.count(), 1);

    // Hidden with the Descendants page: the window's activation does not reach it.
    view->hide();
    // A second window has to take the activation first, or the first one would stay active and
    // could not become active again.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Drops the earlier signals, so the count below covers only the activation that follows.
    activated.clear();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(activated.count(), 0);
}

} // namespace
