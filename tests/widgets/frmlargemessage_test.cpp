/*
 * Checks the window that shows long texts, a single shared instance that
 * frmLargeMessage::instance() both creates and shows. While it is open, further calls return the
 * same window with its title and text untouched, and callers fill it through setWindowTitle and
 * txtDisplay. Closing drops the instance at once and frees the object later, and the next call
 * starts from the default title and an empty text area. The edit menu works on the text area that
 * has the focus.
 */
#include "widgets/frmlargemessage.h"

#include "widgets/menuaddedit.h"
#include "widgets/windowplacement.h"
#include "support/publicvarguard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class LargeTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.setObjectName(QStringLiteral("frmTree"));
        main.setGeometry(100, 60, 1000, 700);
        main.show();
    }
    void TearDown() override
    {
        // instance() would open a new window if none were open, so the check has to come first.
        if (frmLargeMessage::isOpen()) frmLargeMessage::instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    PublicVarGuard guard;
    QWidget main;
};

TEST_F(LargeTextTest, FirstFetchOpensTheDesignWindowCentredOverItsOpener)
{
    ASSERT_FALSE(frmLargeMessage::isOpen());
    frmLargeMessage* window = frmLargeMessage::instance();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Results"));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());  // not resizable
    EXPECT_EQ(window->width(), 658);
    EXPECT_EQ(window->centralWidget()->size(), QSize(658, 449));
    // The height is not a fixed number here, as the menu bar adds to the 449 of the central
    // widget. The expected corner is therefore worked out from the window's actual size.
    EXPECT_EQ(window->geometry().topLeft(), mysystem::placementOver(main.geometry(), window->size(), false));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    QPlainTextEdit* area = window->txtDisplay;
    EXPECT_EQ(area->geometry(), QRect(7, 12, 642, 417));
    EXPECT_TRUE(area->toPlainText().isEmpty());
    EXPECT_FALSE(area->isReadOnly());
    EXPECT_EQ(area->frameShape(), QFrame::NoFrame);

    const auto* menus = window->findChild<MenuAddEdit*>();
    ASSERT_NE(menus, nullptr);
    // The menu found among the children must also be the one installed as the window's menu bar.
    EXPECT_EQ(window->menuBar(), menus);
    EXPECT_EQ(menus->FileQuit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(menus->EditSelectAll->text(), QStringLiteral("Select &All"));
}

TEST_F(LargeTextTest, AnOpenWindowIsReusedWithItsTitleAndTextReplacedInPlace)
{
    frmLargeMessage* window = frmLargeMessage::instance();
    window->setWindowTitle(QStringLiteral("Same Family Tree"));
    window->txtDisplay->setPlainText(QStringLiteral("Bella\nMax"));

    frmLargeMessage* again = frmLargeMessage::instance();
    EXPECT_EQ(again, window);
    again->txtDisplay->setPlainText(QStringLiteral("All files listed under their location.\n"));
    // The second fetch left the title alone; a caller that wants another one has to set it.
    EXPECT_EQ(again->windowTitle(), QStringLiteral("Same Family Tree"));
    EXPECT_EQ(again->txtDisplay->toPlainText(), QStringLiteral("All files listed under their location.\n"));
    // Counts this window among the top-level widgets, where it must be listed once.
    EXPECT_EQ(QApplication::topLevelWidgets().count(window), 1);
}

TEST_F(LargeTextTest, ClosingReleasesTheWindowAndDropsTypedText)
{
    // The QPointer lets the test see the two stages of closing: isOpen() is false straight after
    // close(), while the object is checked as gone after the deferred delete has been delivered.
    QPointer<frmLargeMessage> window = frmLargeMessage::instance();
    window->setWindowTitle(QStringLiteral("Same Family Tree"));
    // Sent as key presses, so this also shows that the text area accepts typing.
    QTest::keyClicks(window->txtDisplay, QStringLiteral("typed"));
    EXPECT_EQ(window->txtDisplay->toPlainText(), QStringLiteral("typed"));
    window->close();
    EXPECT_FALSE(frmLargeMessage::isOpen());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    frmLargeMessage* fresh = frmLargeMessage::instance();
    EXPECT_EQ(fresh->windowTitle(), QStringLiteral("Results"));
    EXPECT_TRUE(fresh->txtDisplay->toPlainText().isEmpty());
}

TEST_F(LargeTextTest, EditMenuCopiesTheSelectionOfTheTextArea)
{
    frmLargeMessage* window = frmLargeMessage::instance();
    window->txtDisplay->setPlainText(QStringLiteral("a.qbx\nb.qbx"));
    // Focus counts only within the active window, so the window is activated before setFocus().
    // The menu actions are triggered without naming a target, and the assertion stops the test
    // early if the text area did not get the focus.
    QApplication::setActiveWindow(window);
    window->txtDisplay->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), window->txtDisplay);
    const auto* menus = window->findChild<MenuAddEdit*>();
    // Emptied first so that text left from elsewhere cannot make the comparison pass.
    QApplication::clipboard()->clear();
    menus->EditSelectAll->trigger();
    menus->EditCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a.qbx\nb.qbx"));
}

} // namespace
