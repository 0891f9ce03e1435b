/*
 * Checks the two events a window can hear from this toolbar: the press of an item, which comes
 * through QToolBar's own actionTriggered, and the choice of a drop-down entry, which comes through
 * dropDownMenuAction with the item first and the entry second. The tests click buttons or trigger
 * menu entries, then read the arguments a QSignalSpy recorded. Items are built by hand at first
 * and by mysystem::AddToolItem in the last test.
 */
#include "widgets/toolbar1.h"

#include "base/pictures.h"
#include "widgets/toolitems.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

TEST(Toolbar1Test, StartsEmpty)
{
    Toolbar1 toolbar;
    EXPECT_TRUE(toolbar.actions().isEmpty());
}

TEST(Toolbar1Test, PressedItemReachesTheWindowWithItsName)
{
    QMainWindow window;
    auto* toolbar = new Toolbar1(&window);
    window.addToolBar(toolbar);
    QAction* help = toolbar->addAction(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("btnHelp"));
    QAction* print = toolbar->addAction(QStringLiteral("Print"));
    print->setObjectName(QStringLiteral("btnPrint"));
    window.show();
    // The click below needs a button that is laid out and on screen; a window that is never
    // exposed ends the test here.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QSignalSpy pressed(toolbar, &QToolBar::actionTriggered);
    QWidget* button = toolbar->widgetForAction(print);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(pressed.count(), 1);
    // The first at(0) picks the emission, the second its argument: the action, whose object name
    // tells Print from Help.
    EXPECT_EQ(pressed.at(0).at(0).value<QAction*>()->objectName(), QStringLiteral("btnPrint"));
}

TEST(Toolbar1Test, DropDownEntryReachesTheWindowWithItemAndEntry)
{
    struct Case {
        const char* label;
        bool menuBeforeAdding;
    };
    // In the second case the toolbar takes in an item without a menu, so it must notice the menu
    // given later.
    for (const Case c : {Case{"menu given before the item is added", true},
                         Case{"menu given after the item is added", false}}) {
        SCOPED_TRACE(c.label);
        Toolbar1 toolbar;
        auto* item = new QAction(QStringLiteral("Help"), &toolbar);
        item->setObjectName(QStringLiteral("btnHelp"));
        auto* menu = new QMenu(&toolbar);
        QAction* helpFile = menu->addAction(QStringLiteral("Help file"));
        menu->addAction(QStringLiteral("Repair"));
        if (c.menuBeforeAdding) item->setMenu(menu);
        toolbar.addAction(item);
        if (!c.menuBeforeAdding) item->setMenu(menu);
        item->setText(QStringLiteral("Help!"));  // a later change must not connect the menu twice

        QSignalSpy chosen(&toolbar, &Toolbar1::dropDownMenuAction);
        helpFile->trigger();
        ASSERT_EQ(chosen.count(), 1);
        EXPECT_EQ(chosen.at(0).at(0).value<QAction*>(), item);
        EXPECT_EQ(chosen.at(0).at(1).value<QAction*>()->text(), QStringLiteral("Help file"));

        // An item taken off the toolbar reports nothing more.
        toolbar.clear();
        // clear() takes the item off but does not delete it, so the entry can still be triggered;
        // the count must stay at 1.
        helpFile->trigger();
        EXPECT_EQ(chosen.count(), 1);
    }
}

TEST(Toolbar1Test, ItemsBuiltByTheWindowsToolItemHelperReportBothEvents)
{
    QMainWindow window;
    auto* toolbar = new Toolbar1(&window);
    window.addToolBar(toolbar);
    mysystem::AddToolItem(toolbar, false, QStringLiteral("btnPrint"), QStringLiteral("Print"),
                          QIcon(pictures::printer()));
    QAction* help = mysystem::AddToolItem(toolbar, true, QStringLiteral("btnHelp"), QStringLiteral("Help"),
                                          QIcon(pictures::help()), QString(),
                                          {{QStringLiteral("Help file"), QIcon(pictures::help_file())},
                                           {QStringLiteral("Repair"), QIcon(pictures::toolbox())}});
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->menu(), nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QSignalSpy pressed(toolbar, &QToolBar::actionTriggered);
    QSignalSpy chosen(toolbar, &Toolbar1::dropDownMenuAction);
    // The point (4, 4) lies near the button's top left corner, away from the menu arrow, which
    // stands at the right in a left-to-right layout; a hit on the arrow would open the menu
    // instead of pressing the item.
    QTest::mouseClick(toolbar->widgetForAction(help), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).value<QAction*>(), help);

    help->menu()->actions().at(1)->trigger();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<QAction*>(), help);
    EXPECT_EQ(chosen.at(0).at(1).value<QAction*>()->text(), QStringLiteral("Repair"));
}
