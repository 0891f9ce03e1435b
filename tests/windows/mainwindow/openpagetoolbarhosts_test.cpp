// The open page and the toolbar on their own, over a host that records what
// they ask of the window: each reaches the window and its sibling parts
// through its host alone, and a failing command of the open page reaches the
// error log instead of vanishing.
#include "support/buttonmenus.h"
#include "windows/mainwindow/maintoolbar.h"
#include "windows/mainwindow/openpage.h"

#include "data/db/errorlog.h"
#include "widgets/publicvar.h"
#include "widgets/toolbar1.h"
#include "windows/aboutinfo.h"
#include "windows/closeallforms.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/mainwindow/layout/tables.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"
#include "support/urlcatcher.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Both hosts, writing down each request as "name argument".
class RecordingHost final : public mainwindow::OpenPageHost, public mainwindow::MainToolbarHost {
public:
    // Requests in the order they arrive. Tests compare the whole list, so an extra or reordered
    // request fails just as a missing one does.
    QStringList calls;
    // What windowWidth() answers, independent of the real size of the PartWindow, so a test can
    // change the width the toolbar sees without resizing anything.
    int width = 1024;
    // What openPageShown() answers. showOpenPage() is written down but does not change this flag;
    // the test sets the state itself.
    bool onOpenPage = true;
    // No file is open for the toolbar.
    std::shared_ptr<Herd> openHerd() const override { return nullptr; }
    // Nothing is open: nothing to close.
    bool closeHeldHerd() override { return true; }

    void openListedDatabase(const QString& name) override { calls << QStringLiteral("openListedDatabase ") + name; }
    // The argument is left out of the record, so a test sees that the folders were handed over but
    // not which argument came with them.
    void bringDatabaseFolders(const QString&) override { calls << QStringLiteral("bringDatabaseFolders"); }
    void closeForUpdate() override { calls << QStringLiteral("closeForUpdate"); }
    std::shared_ptr<const User> lastSettings() const override { return nullptr; }

    int windowWidth() const override { return width; }
    void setMainTitle(const QString& title) override { calls << QStringLiteral("setMainTitle ") + title; }
    // The number goes into the record: a call with section 2 leaves "showSection 2".
    void showSection(qint64 section) override { calls << QStringLiteral("showSection %1").arg(section); }
    bool openPageShown() const override { return onOpenPage; }
    void showOpenPage() override { calls << QStringLiteral("showOpenPage"); }
    void chooseDatabaseToOpen() override { calls << QStringLiteral("chooseDatabaseToOpen"); }
    void resetRecordBar() override { calls << QStringLiteral("resetRecordBar"); }
    void editRecords() override { calls << QStringLiteral("editRecords"); }
    void showReports() override { calls << QStringLiteral("showReports"); }
    void showNews() override { calls << QStringLiteral("showNews"); }
    void requestHelp() override { calls << QStringLiteral("requestHelp"); }
    void searchAgain() override { calls << QStringLiteral("searchAgain"); }
};

// Picks the rows of one control name out of a layout table and keeps their order, so a part can be
// built without the rest of the frame. Names are compared by content and by case; a name that is
// not in the table gives an empty vector, not an error.
std::vector<layout::ControlSpec> specsNamed(const std::vector<layout::ControlSpec>& table, const char* name)
{
    std::vector<layout::ControlSpec> chosen;
    for (const layout::ControlSpec& spec : table)
        if (qstrcmp(spec.name, name) == 0) chosen.push_back(spec);
    return chosen;
}

// A bare main window holding only the controls of one part.
class PartWindow {
public:
    PartWindow() : content(new QWidget(&window)), builder(&window, content)
    {
        window.setCentralWidget(content);
        content->resize(1024, 624);
        // Registered in the constructor so that the factory is in place before a fixture calls
        // build(). The new widget gets the parent it is handed and is not deleted here.
        builder.addCustomClass(QStringLiteral("aboutInfo"), [](QWidget* parent) -> QWidget* {
            return new aboutInfo(parent);
        });
    }

    // The order of these three matters: members are initialised as declared, content needs window
    // as its parent, and builder is handed both.
    QMainWindow window;
    QWidget* content;
    layout::Builder builder;
};

// ---------------------------------------------------------------- toolbar

class ToolbarOnItsOwn : public ::testing::Test {
protected:
    // The control has to be built before MainToolbar is made, because the toolbar is given the
    // builder's registry. The window is shown last, so the clicks land on visible buttons.
    void SetUp() override
    {
        part.builder.build(specsNamed(layout::frameControls(), "Toolbar11"), {});
        toolbar = std::make_unique<MainToolbar>(host, part.builder.registry(), &part.window);
        part.window.show();
    }
    void TearDown() override
    {
        startup::closeAllForms();
        // Objects released with deleteLater() go when their event is delivered. No event loop runs
        // between tests, so the events are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Finds the action by object name, then the widget the toolbar made for it. The result is null
    // when no action has that name, and also when the action's widget is not a QToolButton, so
    // callers check it.
    QToolButton* buttonOf(const QString& name) const
    {
        for (QAction* action : toolbar->Toolbar11->actions())
            if (action->objectName() == name)
                return qobject_cast<QToolButton*>(toolbar->Toolbar11->widgetForAction(action));
        return nullptr;
    }
    // The assertion leaves this helper, not the test that called it. After a missing button the
    // test goes on, and its comparison of the calls fails as well.
    void press(const QString& name)
    {
        QToolButton* button = buttonOf(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        // Clicks left of the middle: a button 90 wide and 30 high is hit at (30, 15). That keeps
        // clear of the right edge, where a QToolButton with a split menu has its arrow.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 3, button->height() / 2));
    }

    // Destruction runs in reverse: the toolbar goes first, then the window and builder it was made
    // over, then the host, and the guard last, so it spans the life of the others.
    PublicVarGuard saved;
    RecordingHost host;
    PartWindow part;
    std::unique_ptr<MainToolbar> toolbar;
};

// The calls are not cleared first, so building the toolbar in SetUp() must not have asked the host
// for anything either.
TEST_F(ToolbarOnItsOwn, TheOpenPagesItemsNameTheWindowThroughTheHost)
{
    toolbar->showopenToolbar();
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("setMainTitle My Databases")});
}

TEST_F(ToolbarOnItsOwn, EachPressedItemAsksTheHostForItsStep)
{
    struct Case {
        const char* item;
        bool onOpenPage;  // which items are shown, and what Open does
        QStringList calls;
    };
    // btnOpen comes twice because its second request depends on the page: the chooser when the
    // open page is shown, the way back to it otherwise. The record bar is reset first in both. The
    // four section buttons count from 0 to 3.
    const Case cases[] = {
        {"btnOpen", true, {QStringLiteral("resetRecordBar"), QStringLiteral("chooseDatabaseToOpen")}},
        {"btnOpen", false, {QStringLiteral("resetRecordBar"), QStringLiteral("showOpenPage")}},
        {"btnNews", true, {QStringLiteral("showNews")}},
        {"btnIndividual", false, {QStringLiteral("showSection 0")}},
        {"btnHealth", false, {QStringLiteral("showSection 1")}},
        {"btnBreeding", false, {QStringLiteral("showSection 2")}},
        {"btnFinance", false, {QStringLiteral("showSection 3")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        host.onOpenPage = c.onOpenPage;
        if (c.onOpenPage) toolbar->showopenToolbar();
        else toolbar->showFullToolbar(QStringLiteral("profile"));
        // Each command closes the secondary windows, this bare one among them.
        part.window.show();
        // Filling the toolbar can itself call the host, as showopenToolbar() does to set the
        // title. Clearing here leaves what the press alone asked for.
        host.calls.clear();
        press(QString::fromLatin1(c.item));
        EXPECT_EQ(host.calls, c.calls);
    }
}

TEST_F(ToolbarOnItsOwn, TheHelpMenusRequestGoesToTheOpenPageThroughTheHost)
{
    toolbar->showopenToolbar();
    // Drops the title request made by filling the toolbar.
    host.calls.clear();
    QToolButton* button = buttonOf(QStringLiteral("btnHelp"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(chooseFromButtonMenu(button, QStringLiteral("Request Help")));
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("requestHelp")});
}

TEST_F(ToolbarOnItsOwn, TheHostsWindowWidthDecidesTheCaptions)
{
    // One width on each side of the limit of 1500: at 1024 the button has no text, at 1600 it has.
    for (const int width : {1024, 1600}) {
        SCOPED_TRACE(width);
        host.width = width;
        toolbar->showFullToolbar(QStringLiteral("health"));
        // Looked up again after each filling, so the test does not depend on a button outliving
        // the next one.
        QToolButton* health = buttonOf(QStringLiteral("btnHealth"));
        ASSERT_NE(health, nullptr);
        EXPECT_EQ(health->text().isEmpty(), width <= 1500);
    }
}

// ---------------------------------------------------------------- open page

class OpenPageOnItsOwn : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The paths lead into the temporary folder and are set before the page is made, so its
        // files stay out of the real ones. The data and backup folders are created below; the
        // appdata folder is not.
        publicVar.VelmoranFolder = folder.filePath(QStringLiteral("data"));
        publicVar.appDataFolder = folder.filePath(QStringLiteral("appdata"));
        publicVar.backupFolder = folder.filePath(QStringLiteral("data/Velmoran Backups"));
        ASSERT_TRUE(QDir().mkpath(publicVar.VelmoranFolder));
        ASSERT_TRUE(QDir().mkpath(publicVar.backupFolder));
        // The row controls come from a table of their own and are appended, so that a single
        // build() makes both sets before the page is constructed on them.
        std::vector<layout::ControlSpec> controls = layout::openPageControls();
        for (const layout::ControlSpec& spec : layout::databaseRowControls()) controls.push_back(spec);
        part.builder.build(controls, layout::openPageLists());
        page = std::make_unique<OpenPage>(host, updateTimer, part.builder, &part.window);
        part.window.show();
    }
    void TearDown() override
    {
        // The page goes first, while the window, the timer and the host still exist. Deletions it
        // left pending are then carried out by the next line.
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString logText() const { return QString::fromUtf8(testfiles::readFile(Error::logFilePath())); }

    PublicVarGuard saved;
    QTemporaryDir folder;
    RecordingHost host;
    QTimer updateTimer;
    PartWindow part;
    std::unique_ptr<OpenPage> page;
};

TEST_F(OpenPageOnItsOwn, APressedNameAsksTheHostToOpenItsDatabase)
{
    testfiles::writeFile(QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Herd.qbx")), "herd");
    page->listDatabases();
    // Entry 0 is the template row, so one database file gives two entries and its own row is
    // link[1].
    ASSERT_EQ(page->link.size(), 2U);
    QTest::mouseClick(page->link[1], Qt::LeftButton);
    EXPECT_TRUE(host.calls.isEmpty());  // once the press is over
    // The click leaves its request in the event queue, and this pass delivers it.
    QCoreApplication::processEvents();
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("openListedDatabase Herd.qbx")});
}

// No is the one answer scripted, yet the result is two messages, one address opened and the
// request to close.
TEST_F(OpenPageOnItsOwn, UpdateClosesTheProgramThroughTheHost)
{
    UrlCatcher browser;
    ScriptedMessages msgs;
    msgs.answer(messages::Answer::No);
    QTest::mouseClick(page->cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(msgs.shown().size(), 2U);
    EXPECT_EQ(browser.urls.size(), 1);
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("closeForUpdate")});
}

TEST_F(OpenPageOnItsOwn, TheUpdateNoticeRunsOnTheTimerItWasHanded)
{
    page->lblUpdate->setText(QStringLiteral("Checking for update ."));
    publicVar.strVersionInfo.clear();
    // A minute is long enough that the timer does not fire by itself; the test makes the ticks. It
    // is started so that the last check can show that the notice stopped it.
    updateTimer.start(60000);
    // Invoking the signal by name with a direct connection runs the connected slots before the
    // call returns. While the version text is empty, a tick adds one dot.
    ASSERT_TRUE(QMetaObject::invokeMethod(&updateTimer, "timeout", Qt::DirectConnection));
    EXPECT_EQ(page->lblUpdate->text(), QStringLiteral("Checking for update .."));
    publicVar.strVersionInfo = QStringLiteral("You have the latest version");
    ASSERT_TRUE(QMetaObject::invokeMethod(&updateTimer, "timeout", Qt::DirectConnection));
    EXPECT_EQ(page->lblUpdate->text(), QStringLiteral("You have the latest version"));
    EXPECT_FALSE(updateTimer.isActive());
}

TEST_F(OpenPageOnItsOwn, ADatabaseDroppedWithItsFoldersHandsThemToTheHost)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString dropped = QDir(outside.path()).filePath(QStringLiteral("Flock.qbx"));
    testfiles::writeFile(dropped, "flock");
    ASSERT_TRUE(QDir(outside.path()).mkpath(QStringLiteral("Pictures")));
    testfiles::writeFile(QDir(outside.path()).filePath(QStringLiteral("Pictures/Ewe.jpg")), "ewe");
    // The dropped database has a filled Pictures folder beside it, while this target inside the
    // data folder has not been created.
    publicVar.imageFolder = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Pictures"));
    ScriptedMessages msgs;
    page->fmeLinks_Open();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(dropped)});
    const QPoint at(page->fmeLinks->width() / 2, page->fmeLinks->height() / 2);
    // A drop is preceded by an accepted enter event in Qt. Both are sent by hand here, so
    // acceptance is asserted before the drop goes out.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page->fmeLinks, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page->fmeLinks, &drop);
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("bringDatabaseFolders")});
    // The host merely records, so the page itself put the database file there; the folders are
    // what it leaves to the host.
    EXPECT_TRUE(QFileInfo::exists(QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Flock.qbx"))));
}

// A row command that fails is not dropped without a word: it returns false
// as before and leaves its failure in the error log.
TEST_F(OpenPageOnItsOwn, AFailingRowCommandIsLoggedUnderItsHandler)
{
    Error::clearLog();
    page->listDatabases();
    QAction rename(QStringLiteral("Rename"));
    struct Case {
        const char* source;
        bool (OpenPage::*handler)(int, QAction*);
    };
    // The log is not cleared between the two cases. That does not blur them, since "link_" does
    // not occur in "linkIcon_", so neither source text can match the other's entry.
    const Case cases[] = {
        {"OpenPage.link_ContextualMenuAction: ", &OpenPage::link_ContextualMenuAction},
        {"OpenPage.linkIcon_ContextualMenuAction: ", &OpenPage::linkIcon_ContextualMenuAction},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // Row 7 is gone: the list holds only its template row.
        EXPECT_FALSE(((*page).*c.handler)(7, &rename));
        EXPECT_TRUE(logText().contains(QString::fromLatin1(c.source))) << logText().toStdString();
    }
    EXPECT_TRUE(host.calls.isEmpty());
}

} // namespace
