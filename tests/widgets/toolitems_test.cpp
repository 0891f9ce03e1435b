/*
 * Checks the helpers that fill a toolbar: AddToolItem appends a named action, with a drop-down
 * menu when its second argument is true, and AddToolSeperator appends a separator. The tests start
 * from an empty QToolBar of their own and read the result back from the action, its menu or the
 * button the toolbar made for it. New items go to the end, so a place in actions() tells which
 * call made the item.
 */
#include "widgets/toolitems.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A solid colour lets a single pixel, read back from the icon, tell whose picture it is.
QIcon colourIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// An item without a menu gives the same empty list as a menu without rows, so a caller that needs
// to tell them apart checks menu() first.
QStringList rowTexts(const QAction* item)
{
    QStringList texts;
    if (item->menu()) {
        for (const QAction* row : item->menu()->actions()) texts << row->text();
    }
    return texts;
}

TEST(ToolItemsTest, PushButtonGetsNameCaptionIconTooltipAndIsAppendedLast)
{
    QToolBar toolbar;
    mysystem::AddToolItem(&toolbar, false, QStringLiteral("btnAdd"), QStringLiteral("Add"), colourIcon(Qt::red),
                          QStringLiteral("Add a record"));
    QAction* item = mysystem::AddToolItem(&toolbar, false, QStringLiteral("btnDelete"), QStringLiteral("Delete"),
                                          colourIcon(Qt::blue), QString(),
                                          {{QStringLiteral("ignored"), QIcon()}});
    ASSERT_EQ(toolbar.actions().size(), 2);
    EXPECT_EQ(toolbar.actions().last(), item);
    EXPECT_EQ(item->objectName(), QStringLiteral("btnDelete"));
    EXPECT_EQ(item->text(), QStringLiteral("Delete"));
    EXPECT_FALSE(item->icon().isNull());
    EXPECT_EQ(item->menu(), nullptr);  // rows are ignored for a push button
    EXPECT_EQ(toolbar.actions().first()->toolTip(), QStringLiteral("Add a record"));
}

// The menu exists even when no row is left to show. Only an empty text skips a row: a single blank
// counts as a text and stays. The menu takes thirteen rows at most, so of the fourteen numbered 0
// to 13 the last is dropped.
TEST(ToolItemsTest, DropDownMenuRowsSkipEmptyTexts)
{
    struct Case {
        const char* name;
        QList<mysystem::ToolMenuRow> rows;
        QStringList expected;
    };
    const QIcon red = colourIcon(Qt::red);
    const QIcon green = colourIcon(Qt::green);
    QList<mysystem::ToolMenuRow> fourteen;
    for (int i = 0; i < 14; ++i) fourteen.append({QString::number(i), QIcon()});
    const std::vector<Case> cases{
        {"none", {}, {}},
        {"all empty", QList<mysystem::ToolMenuRow>(13, {QString(), red}), {}},
        {"gap", {{QStringLiteral("Help file"), red}, {QString(), green}, {QStringLiteral("Repair"), green}},
         {QStringLiteral("Help file"), QStringLiteral("Repair")}},
        {"blank", {{QStringLiteral(" "), QIcon()}}, {QStringLiteral(" ")}},
        {"thirteen at most", fourteen,
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QToolBar toolbar;
        QAction* item = mysystem::AddToolItem(&toolbar, true, QStringLiteral("btnHelp"), QStringLiteral("Help"),
                                              QIcon(), QString(), c.rows);
        ASSERT_NE(item->menu(), nullptr);
        EXPECT_EQ(rowTexts(item), c.expected);
        // widgetForAction returns a plain QWidget, so the cast is needed to read popupMode.
        // MenuButtonPopup keeps the press of the item apart from the opening of its menu.
        auto* button = qobject_cast<QToolButton*>(toolbar.widgetForAction(item));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->popupMode(), QToolButton::MenuButtonPopup);
    }
}

// The middle row has no text and is skipped together with its blue picture. If pictures were
// matched by position after the skip, C would show blue instead of green.
TEST(ToolItemsTest, RowsKeepTheirOwnPictures)
{
    QToolBar toolbar;
    QAction* item = mysystem::AddToolItem(
        &toolbar, true, QStringLiteral("btnHelp"), QStringLiteral("Help"), QIcon(), QString(),
        {{QStringLiteral("A"), colourIcon(Qt::red)}, {QString(), colourIcon(Qt::blue)},
         {QStringLiteral("C"), colourIcon(Qt::green)}});
    const QList<QAction*> rows = item->menu()->actions();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->icon().pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::red));
    EXPECT_EQ(rows[1]->icon().pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::green));
}

TEST(ToolItemsTest, PressedItemIsKnownByItsName)
{
    QToolBar toolbar;
    mysystem::AddToolItem(&toolbar, false, QStringLiteral("btnSave"), QStringLiteral("Save"), QIcon());
    toolbar.show();
    QSignalSpy spy(&toolbar, &QToolBar::actionTriggered);
    QWidget* button = toolbar.widgetForAction(toolbar.actions().first());
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<QAction*>()->objectName(), QStringLiteral("btnSave"));
}

TEST(ToolItemsTest, SeparatorsAreNotMerged)
{
    QToolBar toolbar;
    mysystem::AddToolItem(&toolbar, false, QStringLiteral("btnA"), QStringLiteral("A"), QIcon());
    mysystem::AddToolSeperator(&toolbar);
    mysystem::AddToolSeperator(&toolbar);
    const QList<QAction*> items = toolbar.actions();
    // One item and two separators in a row make three actions; items[0] is btnA.
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_TRUE(items[1]->objectName().isEmpty());
    EXPECT_TRUE(items[1]->text().isEmpty());
}

// Without a toolbar both helpers return null, so a caller that goes on to use the result must
// allow for it.
TEST(ToolItemsTest, NoToolbarAppendsNothing)
{
    EXPECT_EQ(mysystem::AddToolItem(nullptr, true, QStringLiteral("btnA"), QStringLiteral("A"), QIcon()), nullptr);
    EXPECT_EQ(mysystem::AddToolSeperator(nullptr), nullptr);
}

} // namespace
