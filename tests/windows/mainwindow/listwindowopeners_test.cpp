// The reminders and cages windows have one opener each, reached from the
// Tools menu and from the toolbar's items of those names (letter case
// ignored); without an open database they open nothing and say why.
#include "windows/mainwindow/mainwindowfixture.h"

#include "support/scriptedmessages.h"
#include "windows/cages/frmcage.h"
#include "windows/reminders/frmreminders.h"

#include <QAction>
#include <QCoreApplication>

#include <functional>

namespace {

// Runs the same four openers twice, first with no file open and then with a new database, and
// compares the windows open after each one. The helpers press a toolbar item, list the open
// windows and close them, so every case starts from none open.
class ListWindowOpeners : public MainWindowFixture {
protected:
    void TearDown() override
    {
        // Done before the base fixture closes the main window.
        closeBoth();
        MainWindowFixture::TearDown();
    }
    static void closeBoth()
    {
        if (frmReminders* list = frmReminders::sharedIfOpen()) list->close();
        if (frmCage* cages = frmCage::sharedIfOpen()) cages->close();
        // Carries out deletions that closing has posted, as no event loop runs between the cases
        // to do so.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Names come in a fixed order, so comparing with a one-name list also proves that the other
    // window is closed.
    QStringList openNow() const
    {
        QStringList open;
        if (frmReminders::sharedIfOpen()) open << QStringLiteral("frmReminders");
        if (frmCage::sharedIfOpen()) open << QStringLiteral("frmCage");
        return open;
    }
    // An item of that name pressed on the toolbar (none has it yet).
    void toolbarItem(const char* name)
    {
        QAction item(QString::fromLatin1(name));
        item.setObjectName(QString::fromLatin1(name));
        window->mainToolbar().Toolbar11->addAction(&item);
        // The handler is called directly, without a click, while the local action is still alive.
        window->mainToolbar().Toolbar11_Action(&item);
        window->mainToolbar().Toolbar11->removeAction(&item);
    }

    ScriptedMessages messages;
};

TEST_F(ListWindowOpeners, MenuAndToolbarOpenTheWindowWithADatabaseOpen)
{
    EXPECT_EQ(window->mnuReminders->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
    EXPECT_EQ(window->mnuCage->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
    EXPECT_EQ(window->mnuCage->text(), QStringLiteral("&Cages and Tags"));
    const struct {
        const char* what;
        // Run later, once per loop, so the same entry serves with and without a database.
        std::function<void()> open;
        const char* window;
    } cases[] = {
        {"menu Reminders", [this] { window->mnuReminders->trigger(); }, "frmReminders"},
        {"menu Cages and Tags", [this] { window->mnuCage->trigger(); }, "frmCage"},
        {"toolbar btnReminders", [this] { toolbarItem("btnReminders"); }, "frmReminders"},
        {"toolbar BTNCAGE", [this] { toolbarItem("BTNCAGE"); }, "frmCage"},
    };
    for (const auto& c : cases) {
        c.open();
        EXPECT_TRUE(openNow().isEmpty()) << c.what << ": no database";
        EXPECT_EQ(messages.texts().last(), QStringLiteral("Please open a database first")) << c.what;
    }
    openDatabase();
    for (const auto& c : cases) {
        c.open();
        EXPECT_EQ(openNow(), QStringList{QString::fromLatin1(c.window)}) << c.what;
        // Without this, frmReminders from the first case would still be listed in the second.
        closeBoth();
    }
    // Four cases give four messages, all from the first loop: none was shown twice, and opening
    // with a database adds none.
    EXPECT_EQ(messages.shown().size(), std::size(cases));
}

} // namespace
