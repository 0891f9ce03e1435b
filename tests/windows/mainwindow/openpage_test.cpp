// The open page: the list of the data folder's databases, the commands of its
// rows, files dropped on it, the update notice with the news and help links,
// and the ways to find a lost database. Driven through the real window: the
// rows' own signals, picture buttons pressed with the mouse, and drop events
// sent to the drop zone.
#include "windows/mainwindow/mainwindowfixture.h"
#include "support/openfile.h"

#include "windows/archive/frmftp.h"
#include "base/pictures.h"
#include "base/programsettings.h"
#include "widgets/publicvar.h"
#include "data/herd/programfolders.h"
#include "engine/updatecheck.h"
#include "widgets/frmlargemessage.h"
#include "widgets/frmwait.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "data/herd/connectdata.h"
#include "windows/frmemail.h"
#include "support/scriptedinput.h"
#include "support/urlcatcher.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"
#include "support/waitfor.h"
#include "support/scriptedwaiter.h"
#include "support/writerhalfway.h"
#include "support/deadwriter.h"
#include "base/backgroundrun.h"
#include "windows/startvalues.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>

namespace {

using testfiles::readFile;
using testfiles::writeFile;

// Answers questions like ScriptedMessages and also runs a check at each
// question, to see the program's state at that moment.
class CheckingMessages final : public messages::Handler {
public:
    // The callback runs inside each askYesNo call and its return value is the answer the program
    // gets. It must hold a function: calling an empty std::function throws std::bad_function_call.
    explicit CheckingMessages(std::function<messages::Answer()> onQuestion) : onQuestion_(std::move(onQuestion)) {}
    // Only the text is recorded; title and icon are dropped, so a test that needs them has to use
    // ScriptedMessages instead.
    void show(const QString& text, const QString&, messages::Icon) override { shown << text; }
    // The text is stored before the callback runs, so the callback already finds its own question
    // in asked, and a question counts even if the callback throws.
    messages::Answer askYesNo(const QString& text, const QString&, messages::Icon) override
    {
        asked << text;
        return onQuestion_();
    }
    QStringList shown;
    QStringList asked;

private:
    std::function<messages::Answer()> onQuestion_;
};

// A one-page HTTP server on 127.0.0.1.
class OnePageServer : public QTcpServer {
public:
    // Starts listening on construction, so url() can be used at once. The body is kept for the
    // server's lifetime and sent again for each request it answers.
    explicit OnePageServer(QByteArray body) : body_(std::move(body))
    {
        // One newConnection signal can stand for several waiting connections, so the loop takes
        // sockets until nextPendingConnection() returns null. Taking one per signal could leave a
        // client without an answer.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                // The sockets belong to the server and go with it. Nothing deletes them earlier,
                // which is fine for a server that lives for one round of a test.
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    // The answer goes out as soon as a received chunk holds a line end, which the
                    // request line already brings. Method and path are not looked at, so the path
                    // given to url() makes no difference to the body.
                    if (!socket->readAll().contains("\r\n")) return;
                    // Content-Length counts the bytes of the QByteArray, not characters, so it
                    // stays right for text beyond ASCII. "Connection: close" announces the
                    // disconnect that follows the body.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: "
                                  + QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
                    // disconnectFromHost() waits until the written bytes have been sent before it
                    // closes; abort() here would throw away what is still in the buffer and cut
                    // the answer short.
                    socket->disconnectFromHost();
                });
            }
        });
        // Port 0 lets the system pick a free port, so servers of different rounds or parallel runs
        // don't collide. That is why url() has to ask serverPort() for the number.
        listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    }
    // The path follows the port directly, so it has to begin with a slash: port 50123 and
    // "/macversion" join to 50123/macversion, while a path without the slash would run into the
    // port number.
    QUrl url(const char* path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QLatin1String(path)));
    }

private:
    QByteArray body_;
};

// A port where nothing listens: a request there fails at once.
QUrl unreachable(const char* path)
{
    // The 1 before the placeholder is the port, and the path takes the place of %1. As in
    // OnePageServer::url(), the path must bring its own leading slash.
    return QUrl(QStringLiteral("http://127.0.0.1:1%1").arg(QLatin1String(path)));
}

// Sets the time of last change, which the list sorts by and shows. setFileTime needs an open file,
// and ReadWrite opens it without truncating, so the content stays. Call it after the last write,
// since writing moves the time to now. A failed ASSERT leaves this function only; the calling test
// runs on with the failure recorded.
void setModified(const QString& path, const QDateTime& when)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

// Names and dates get their colour through the palette's WindowText role, so both the hover red
// and the red of today's dates are read here and compared as plain QColor values.
QColor textColour(const QWidget* control)
{
    return control->palette().color(QPalette::WindowText);
}

// Shared ground of the suites below. Most of them are just aliases of this class, which gives each
// group its own suite name in the test report without a class of its own; UpdateNotice derives
// from it to add a clean-up.
class OpenPageFixture : public MainWindowFixture {
protected:
    // The base set-up has to come first: createChildFolders works on the folder that publicVar
    // names at the moment of the call.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The pictures and documents folders of the data folder.
        startvalues::createChildFolders(publicVar.VelmoranFolder);
    }

    // The path is built from publicVar at each call, so it follows a test that points
    // VelmoranFolder elsewhere.
    QString dataFile(const QString& name) const { return QDir(publicVar.VelmoranFolder).filePath(name); }
    // A place beside the data folder for files to be dropped. The name may hold subfolders, such
    // as "Pictures/rex.jpg". The folder is not created here, so a test that uses QFile::copy has
    // to make it first.
    QString outsideFile(const QString& name) const { return folder.filePath(QStringLiteral("outside/") + name); }

    // A file of the data folder with the given content and time of change.
    QString makeFile(const QString& name, const QDateTime& changed = QDateTime::currentDateTime(),
                     const QByteArray& content = "data")
    {
        const QString path = dataFile(name);
        writeFile(path, content);
        // The time is set after the content because writing would reset it to now. The default
        // content is no real database: it does for listing, renaming, deleting and dropping, while
        // tests that open a herd use makeDatabase or openDatabase.
        setModified(path, changed);
        return path;
    }

    // Needed after a test changes files on disk by itself. The rows are built as new widgets, so a
    // Label pointer fetched before a refresh must not be used after it; tests that need to notice
    // the change hold a QPointer.
    void refresh()
    {
        window->openPage().removeDatabaseList();
        window->openPage().listDatabases();
    }

    // A data folder holding only Herd.qbx and Flock.qbx, listed.
    void startWithHerdAndFlock()
    {
        // entryList gives bare names, hence dataFile() around each one. Hidden files are included
        // so that a dot name from an earlier round can't slip through, and folders are left out,
        // so the child folders made in SetUp stay.
        for (const QString& name : QDir(publicVar.VelmoranFolder).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(dataFile(name));
        // The two contents differ so that a later read tells which file stands under a name. The
        // times are nearly equal, so the order of the two rows isn't fixed and tests find them
        // with rowOf().
        makeFile(QStringLiteral("Herd.qbx"), QDateTime::currentDateTime(), "herd");
        makeFile(QStringLiteral("Flock.qbx"), QDateTime::currentDateTime(), "flock");
        refresh();
    }

    // Starts at 1 because element 0 is not a file row: it is there with an empty folder too. Index
    // 0 of the result is therefore row 1 of the page.
    QStringList listedNames() const
    {
        QStringList names;
        for (size_t k = 1; k < window->openPage().link.size(); ++k) names << window->openPage().link[k]->text();
        return names;
    }

    // Rows sit inside a scroll area and the hint does not, so places are compared in the one
    // coordinate system of the window's content area. mapTo needs the control to be a descendant
    // of that area.
    QPoint windowPlace(const QWidget* control) const { return control->mapTo(window->contentArea(), QPoint(0, 0)); }

    // The name menu of row k built through the row's own signal.
    QList<QAction*> nameMenu(int k, QMenu& menu) const
    {
        // The signal is emitted directly, so the page's handler fills the menu before the call
        // returns, and no popup opens. The menu belongs to the caller and must outlive the use of
        // the returned actions.
        Q_EMIT window->openPage().link.at(static_cast<size_t>(k))->constructContextualMenu(&menu, 0, 0);
        return menu.actions();
    }
    // Same way as nameMenu, for the picture at the start of the row. Its menu is a shorter one and
    // is built by a handler of its own, so the two are tested apart.
    QList<QAction*> iconMenu(int k, QMenu& menu) const
    {
        Q_EMIT window->openPage().linkIcon.at(static_cast<size_t>(k))->constructContextualMenu(&menu, 0, 0);
        return menu.actions();
    }
    // Compares the caption exactly as displayed, so with a language file loaded the translated
    // word has to be given. Returns the first match, or null when there is none; callers check
    // that before they use it.
    static QAction* item(const QList<QAction*>& items, const QString& text)
    {
        for (QAction* action : items) {
            if (action->text() == text) return action;
        }
        return nullptr;
    }
    // Chooses a command of row k's name menu, as the user does.
    void chooseFromName(int k, const QString& caption)
    {
        // The menu has to live until the command has run, since the chosen action belongs to it.
        QMenu menu;
        QAction* chosen = item(nameMenu(k, menu), caption);
        ASSERT_NE(chosen, nullptr) << caption.toStdString();
        // The command runs within this emission, so scripted answers and typed names must be
        // installed before chooseFromName is called, and their results can be checked right after
        // it.
        Q_EMIT window->openPage().link.at(static_cast<size_t>(k))->contextualMenuAction(chosen);
    }
    // The icon counterpart of chooseFromName. The caption is looked up in the icon's menu, so a
    // command that only the name menu has, such as Duplicate, fails here at the ASSERT.
    void chooseFromIcon(int k, const QString& caption)
    {
        QMenu menu;
        QAction* chosen = item(iconMenu(k, menu), caption);
        ASSERT_NE(chosen, nullptr) << caption.toStdString();
        Q_EMIT window->openPage().linkIcon.at(static_cast<size_t>(k))->contextualMenuAction(chosen);
    }
    // Turns a position in listedNames() into a row number: the second name has index 1 and is row
    // 2. A name that isn't listed gives -1 + 1 = 0, the element that is no file row.
    int rowOf(const QString& name) const { return static_cast<int>(listedNames().indexOf(name)) + 1; }

    // Drops local files on the drop zone.
    void drop(const QStringList& paths)
    {
        // The events below are sent by hand, without a real drag from the desktop, so the zone's
        // willingness to take drops is checked on its own first.
        ASSERT_TRUE(window->openPage().fmeLinks->acceptDrops());
        // The events keep only a pointer to the mime data. It can live on the stack because both
        // events are sent, not posted, and are done with before this function returns.
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
        mime.setUrls(urls);
        const QPointF at(window->openPage().fmeLinks->width() / 2.0, window->openPage().fmeLinks->height() / 2.0);
        // A drop follows an accepted enter, as in a real drag. Qt hands the drop to the widget
        // that accepted the enter, so leaving this event out would not exercise the drop handler.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window->openPage().fmeLinks, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent event(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Whatever the drop causes, questions and copying included, happens inside sendEvent. A
        // test therefore installs its message script before drop() and reads the files straight
        // after it.
        QCoreApplication::sendEvent(window->openPage().fmeLinks, &event);
    }
};

// ---------------------------------------------------------------- list

using DatabaseList = OpenPageFixture;

TEST_F(DatabaseList, AnEmptyDataFolderListsNothingAndShowsTheHints)
{
    refresh();
    // Size 1 means no rows: the three lists keep their element 0, which for linkProperties_nl is
    // the heading of the date column.
    EXPECT_EQ(window->openPage().link.size(), 1U);
    EXPECT_EQ(window->openPage().linkIcon.size(), 1U);
    EXPECT_EQ(window->openPage().linkProperties_nl.size(), 1U);
    EXPECT_EQ(window->openPage().lblVelmoranFolder->text(), QStringLiteral("Database Location:  ")
                                                     + QDir::toNativeSeparators(publicVar.VelmoranFolder)
                                                     + QStringLiteral("\nClick to show contents"));
    EXPECT_EQ(window->openPage().lblDatabases->text(), QStringLiteral("Databases"));
    EXPECT_EQ(window->openPage().lblDropFile->text(),
              QStringLiteral("No database files found in this location.\n\n"
                             "Click the NEW button on the toolbar to create a new database or right click here to "
                             "view a Getting Started video.\nDrop a database here to add to this location."));
    // Without files the hint stands higher, at 360 instead of the 560 expected once there are
    // rows, since no list needs the room above it.
    EXPECT_EQ(windowPlace(window->openPage().lblDropFile).y(), 360);
    // The date column's heading stays, empty and bold.
    EXPECT_TRUE(window->openPage().linkProperties_nl[0]->isVisible());
    EXPECT_TRUE(window->openPage().linkProperties_nl[0]->text().isEmpty());
    EXPECT_TRUE(window->openPage().linkProperties_nl[0]->font().bold());
}

// Three files of different ages trace the sorting, the date texts, the colours and the exact
// places of the rows, while look-alikes in the same folder must stay out of the list.
TEST_F(DatabaseList, FilesAreListedNewestFirstWithTheirDatesInRows25Apart)
{
    const QDateTime now = QDateTime::currentDateTime();
    // Shows that "Today" goes by the calendar date and not by age: in a run at noon this file is
    // only about twelve hours old and still has to appear with its date, in black.
    const QDateTime yesterdayLate(now.date().addDays(-1), QTime(23, 59, 30));
    const QDateTime lastWeek(now.date().addDays(-7), QTime(8, 5, 0));
    makeFile(QStringLiteral("Old.qbx"), lastWeek);
    makeFile(QStringLiteral("Late.qbx"), yesterdayLate);
    // The extension in capitals is deliberate: it is matched without regard to case and the name
    // is shown as it is on disk.
    makeFile(QStringLiteral("Now.QBX"), now);
    // Not database files, whatever they hold.
    makeFile(QStringLiteral("notes.qbx.txt"), now);
    makeFile(QStringLiteral("language.csv"), now);
    // A folder with a database's extension must not become a row, because the commands of a row
    // work on files.
    QDir(publicVar.VelmoranFolder).mkdir(QStringLiteral("Backups.qbx"));
    refresh();

    ASSERT_EQ(listedNames(), (QStringList{"Now.QBX", "Late.qbx", "Old.qbx"}));
    // Three rows and element 0 make four.
    ASSERT_EQ(window->openPage().linkProperties_nl.size(), 4U);
    ASSERT_EQ(window->openPage().linkIcon.size(), 4U);
    const QLocale locale;
    struct Expected {
        QString date;
        QColor colour;
    };
    // Held in the expected order of the rows, newest first. The rows count from 1 and this array
    // from 0, hence expected[k - 1] below.
    const Expected expected[] = {
        {QStringLiteral("Today    ") + locale.toString(now.time(), QLocale::ShortFormat), QColor(255, 0, 0)},
        {mysystem::cShortDate(yesterdayLate) + QStringLiteral("    ")
             + locale.toString(yesterdayLate.time(), QLocale::ShortFormat),
         QColor(Qt::black)},
        {mysystem::cShortDate(lastWeek) + QStringLiteral("    ") + locale.toString(lastWeek.time(), QLocale::ShortFormat),
         QColor(Qt::black)},
    };
    // Names are compared with the font size of element 0, so the test holds whatever size the page
    // uses for them; the dates have a fixed size of 10.
    const int nameSize = static_cast<int>(window->openPage().link[0]->font().pointSizeF());
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const Label* name = window->openPage().link[static_cast<size_t>(k)];
        const Label* date = window->openPage().linkProperties_nl[static_cast<size_t>(k)];
        const PictureButton* icon = window->openPage().linkIcon[static_cast<size_t>(k)];
        EXPECT_EQ(date->text(), expected[k - 1].date);
        EXPECT_EQ(textColour(date), expected[k - 1].colour);
        EXPECT_EQ(textColour(name), QColor(Qt::black));
        EXPECT_EQ(date->font().pointSize(), 10);
        EXPECT_EQ(name->font().pointSize(), nameSize);
        EXPECT_FALSE(icon->picture().isNull());
        EXPECT_TRUE(name->isVisible() && date->isVisible() && icon->isVisible());
        // Window places with the page shown: names and dates on one line every
        // 25 px from 168, icons one px lower for the first row, two for the others.
        EXPECT_EQ(windowPlace(name), QPoint(31, 143 + 25 * k));
        EXPECT_EQ(windowPlace(date), QPoint(240, 143 + 25 * k));
        // Worked through: row 1 has its name at 143 + 25 = 168 and its icon at 169; row 2 has its
        // name at 193 and its icon at 195; row 3 has 218 and 220.
        EXPECT_EQ(windowPlace(icon), QPoint(9, k == 1 ? 169 : 143 + 25 * k + 2));
    }
    const Label* heading = window->openPage().linkProperties_nl[0];
    EXPECT_EQ(heading->text(), QStringLiteral("Last opened"));
    EXPECT_EQ(windowPlace(heading).y(), 130);
    EXPECT_TRUE(heading->font().bold());
    // With rows present the hint makes room for the list and carries another text than for an
    // empty folder.
    EXPECT_EQ(windowPlace(window->openPage().lblDropFile).y(), 560);
    EXPECT_EQ(window->openPage().lblDropFile->text(), QStringLiteral("Drop a database file or a language file here to add it.\n"
                                                          "Right click a database name to upload, rename or delete."));
}

TEST_F(DatabaseList, AFolderInProgramFilesGetsTheWarning)
{
    // Two spellings, one in small letters and with the suffix, show that the folder is recognised
    // without regard to case and by more than one exact name.
    for (const char* part : {"Program Files", "program files (x86)"}) {
        SCOPED_TRACE(part);
        // The folder is made below the test's own folder, so the warning must come from the name
        // appearing inside the path, not from the path beginning with it.
        publicVar.VelmoranFolder = folder.filePath(QLatin1String(part) + QStringLiteral("/Velmoran"));
        QDir().mkpath(publicVar.VelmoranFolder);
        refresh();
        const QStringList lines = window->openPage().lblVelmoranFolder->text().split(QLatin1Char('\n'));
        // The label normally has two lines, the location and the click hint; the warning is added
        // as the third.
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines.at(2), QStringLiteral("WARNING: You can't save data in Program Files. Click the FOLDER icon "
                                              "and move your databases to the default location."));
    }
}

TEST_F(DatabaseList, EveryRowOfALongListCanBeScrolledToAndARefreshLeavesOneRowPerFile)
{
    const QDateTime start = QDateTime::currentDateTime().addDays(-2);
    // The number is padded to two digits, so 7 gives Herd07.qbx. The times lie one second apart,
    // which fixes the order: Herd44 is the newest and gets row 1, Herd00 gets row 45, and in
    // general number i gets row 45 - i.
    for (int i = 0; i < 45; ++i) makeFile(QStringLiteral("Herd%1.qbx").arg(i, 2, 10, QLatin1Char('0')), start.addSecs(i));
    refresh();
    // The second refresh in a row shows that old rows are taken away before new ones are added: 45
    // files must give 46 elements, not 91.
    refresh();
    ASSERT_EQ(window->openPage().link.size(), 46U);
    EXPECT_EQ(window->openPage().link[1]->text(), QStringLiteral("Herd44.qbx"));
    EXPECT_EQ(window->openPage().link[45]->text(), QStringLiteral("Herd00.qbx"));

    // The scroll area is no member reached through the page here but is found by its object name,
    // so renaming that object breaks this test and the one for the context menus.
    auto* area = window->openPage().fmeLinks->findChild<QScrollArea*>(QStringLiteral("databaseListArea"));
    ASSERT_NE(area, nullptr);
    // The list stops above the hint instead of running under it.
    EXPECT_LE(windowPlace(area).y() + area->height(), windowPlace(window->openPage().lblDropFile).y());
    EXPECT_EQ(windowPlace(area).y(), 168);
    QScrollBar* bar = area->verticalScrollBar();
    // 45 rows of 25 px need 1125 px, while the list begins at 168 and has to end above the hint,
    // so there must be something to scroll.
    EXPECT_GT(bar->maximum(), 0);
    // The last row comes into view when scrolled to, with its row mates.
    area->ensureWidgetVisible(window->openPage().link[45]);
    const QRect seen = area->viewport()->rect();
    // Name, icon and date are separate widgets, so each one is checked: scrolling to the name must
    // bring the whole row along.
    for (QWidget* member : {static_cast<QWidget*>(window->openPage().link[45]), static_cast<QWidget*>(window->openPage().linkIcon[45]),
                            static_cast<QWidget*>(window->openPage().linkProperties_nl[45])}) {
        // The member's rectangle is moved into the viewport's coordinates; contains() then asks
        // for the whole of it, so a row cut off at the edge fails.
        const QRect place(member->mapTo(area->viewport(), QPoint(0, 0)), member->size());
        EXPECT_TRUE(seen.contains(place)) << member->objectName().toStdString();
    }

    // A file deleted outside the program leaves the list at the next refresh.
    ASSERT_TRUE(QFile::remove(dataFile(QStringLiteral("Herd10.qbx"))));
    refresh();
    EXPECT_EQ(window->openPage().link.size(), 45U);
    EXPECT_FALSE(listedNames().contains(QStringLiteral("Herd10.qbx")));
    // The list goes back to its top after a rebuild. The bar fetched earlier is still the right
    // one, because a refresh replaces the rows but keeps the scroll area.
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(DatabaseList, HoverTurnsOnlyThatNameRed)
{
    makeFile(QStringLiteral("A.qbx"));
    makeFile(QStringLiteral("B.qbx"));
    refresh();
    Label* first = window->openPage().link[1];
    Label* second = window->openPage().link[2];
    // The events are made by hand, so the result doesn't depend on where the real mouse pointer
    // happens to be.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(second, &enter);
    EXPECT_EQ(textColour(second), QColor(255, 0, 0));
    EXPECT_EQ(textColour(first), QColor(Qt::black));
    EXPECT_EQ(textColour(window->openPage().linkProperties_nl[2]), QColor(255, 0, 0));  // today's date, red as listed
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(second, &leave);
    // Leaving puts the name back to black, so the red marks only the name under the pointer.
    EXPECT_EQ(textColour(second), QColor(Qt::black));
}

TEST_F(DatabaseList, APlainClickOpensTheRowsDatabaseAndAContextClickDoesNot)
{
    makeDatabase(QStringLiteral("Herd.qbx"));
    makeDatabase(QStringLiteral("Flock.qbx"));
    // Making Herd a day older fixes the order of the two rows, so the clicks below surely land on
    // row 2 and not on the newest file.
    setModified(dataFile(QStringLiteral("Herd.qbx")), QDateTime::currentDateTime().addDays(-1));
    refresh();
    ASSERT_EQ(listedNames(), (QStringList{"Flock.qbx", "Herd.qbx"}));
    ScriptedMessages msgs;
    Label* herd = window->openPage().link[2];
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(herd, &press);
        // Opening is put off through a posted event. Without sending the posted events here, the
        // empty path would prove nothing, as the opening might just not have run yet.
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(openFilePath().isEmpty());
    }
    // The opening runs once the press is over.
    QTest::mouseClick(herd, Qt::LeftButton, {}, QPoint(3, 3));
    // Still nothing open right after the click: this pins down that the work is posted and not
    // done within the mouse event, while the clicked label is still handling it.
    EXPECT_TRUE(openFilePath().isEmpty());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(openFilePath(), dataFile(QStringLiteral("Herd.qbx")));
    EXPECT_FALSE(window->isOpenPageShown());
}

// A herd that needs its journal settled, opened with a click on its row:
// what stands beside it is named and the user asked; No opens nothing and
// leaves the file as it is, Yes opens the herd as it is (another herd's
// journal moved aside, kept beside it under a name that says so).
TEST_F(DatabaseList, AHerdRefusedAtItsJournalIsOpenedAsItIsOnlyOnTheUsersYes)
{
    // Each case is run with both answers, on a herd made anew, so the four rounds don't depend on
    // each other.
    struct Case {
        const char* name;
        // Leaves the herd at the path with its journal; gives words the question holds.
        std::function<QString(const QString& herd)> make;
        bool notItsOwn;  // the journal is another herd's: kept whatever the answer
    };
    const QByteArray key = programSettings::databaseKey();
    // Fills the herd with 3000 animals whose notes are 200 characters each, since hex() gives two
    // characters per byte: about 600 KB. SQLite's rollback journal stores the old pages before
    // they change, so a herd of this size leaves a journal long enough to be cut. One transaction
    // avoids 3000 commits.
    const auto fill = [&key](const QString& herd) {
        db::Connection connection;
        ASSERT_TRUE(connection.open(herd, key));
        db::Transaction transaction(connection);
        for (int i = 0; i < 3000; ++i)
            ASSERT_TRUE(connection.exec(QStringLiteral("INSERT INTO tree (name, notes) VALUES (?, hex(randomblob(100)))"),
                                        {QStringLiteral("Animal %1").arg(i)}));
        ASSERT_TRUE(transaction.commit());
    };
    // Writes 400 characters of notes per animal, twice what fill() stored, and changes each name
    // as well, so the interrupted update touches pages all through the table.
    const QString growing = QStringLiteral("UPDATE tree SET name = 'changed ' || name, notes = hex(randomblob(200))");
    const std::vector<Case> cases{
        {"another herd's journal beside it",
         [&](const QString& herd) {
             // The helper herd gets a name that doesn't end in .qbx, and it is removed again
             // below, so it can't turn up as a row of its own.
             const QString other = QFileInfo(herd).dir().filePath(QStringLiteral("Other.qbx.part"));
             deadWriter::makeHerdOf(other, key, QStringLiteral("Alder"), 3000);
             // The journal is made beside its own herd and then moved to Herd.qbx's name. SQLite
             // finds a journal by the database's file name plus "-journal", so after the rename it
             // looks like Herd's.
             EXPECT_TRUE(deadWriter::leaveHotJournal(other, key, growing));
             EXPECT_TRUE(QFile::rename(other + QStringLiteral("-journal"), herd + QStringLiteral("-journal")));
             EXPECT_TRUE(QFile::remove(other));
             return QStringLiteral("Herd.qbx-journal.not-its-own-");
         },
         true},
        {"its own journal, cut short",
         [&](const QString& herd) {
             fill(herd);
             // Here herd and journal do belong together; what is wrong is only the cut made next,
             // after which the journal can't restore the whole herd.
             EXPECT_TRUE(deadWriter::leaveHotJournal(herd, key, growing));
             QFile journal(herd + QStringLiteral("-journal"));
             // Keeps the first 45 per cent. The multiplication comes first because this is integer
             // arithmetic: 45 / 100 alone would be 0 and would empty the file.
             EXPECT_TRUE(journal.resize(journal.size() * 45 / 100));
             return QStringLiteral("Database > Repair");
         },
         false},
    };
    for (const Case& journalCase : cases) {
        for (const messages::Answer answer : {messages::Answer::No, messages::Answer::Yes}) {
            SCOPED_TRACE(std::string(journalCase.name) + (answer == messages::Answer::Yes ? " / Yes" : " / No"));
            // A round answered with Yes leaves the herd open. It has to be closed before its files
            // are deleted and made again.
            closeFile();
            // Removes more than the databases: a journal or a moved-aside journal of the round
            // before would otherwise be counted in this one.
            for (const QString& name : QDir(publicVar.VelmoranFolder).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(dataFile(name));
            const QString herd = makeDatabase(QStringLiteral("Herd.qbx"));
            const QString asked = journalCase.make(herd);
            refresh();
            // The journal lies in the same folder but gets no row, so link[1] is surely the herd.
            ASSERT_EQ(listedNames(), QStringList{QStringLiteral("Herd.qbx")});
            // Read before the click, because opening with Yes moves the journal or uses it up, and
            // the bytes are needed later for the comparison.
            const QByteArray journal = readFile(herd + QStringLiteral("-journal"));
            ScriptedMessages msgs;
            msgs.answer(answer);
            QTest::mouseClick(window->openPage().link[1], Qt::LeftButton, {}, QPoint(3, 3));
            QCoreApplication::sendPostedEvents();
            ASSERT_EQ(msgs.shown().size(), 1u) << msgs.texts().join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(msgs.shown().front().question);
            EXPECT_TRUE(msgs.texts().front().contains(asked)) << msgs.texts().front().toStdString();
            // The name of a moved-aside journal has an ending that isn't known beforehand, so it
            // is found by pattern.
            const QStringList aside = QDir(publicVar.VelmoranFolder)
                                          .entryList({QStringLiteral("Herd.qbx-journal.not-its-own-*")}, QDir::Files);
            if (answer == messages::Answer::No) {
                EXPECT_TRUE(openFilePath().isEmpty());
                EXPECT_TRUE(window->isOpenPageShown());
                EXPECT_TRUE(aside.isEmpty());
            } else {
                EXPECT_EQ(openFilePath(), herd);
                // After Yes no journal may remain under the herd's own name, in either case:
                // SQLite would take it for the herd's again at the next opening.
                EXPECT_FALSE(QFileInfo::exists(herd + QStringLiteral("-journal")));
            }
            if (journalCase.notItsOwn) {
                // Another herd's journal is never played into this one, and never goes.
                const QString kept = answer == messages::Answer::No ? herd + QStringLiteral("-journal")
                                                                    : dataFile(aside.value(0));
                EXPECT_EQ(readFile(kept), journal);
            }
        }
    }
}

TEST_F(DatabaseList, TheRefreshButtonRebuildsOnReleaseEvenAwayFromIt)
{
    refresh();
    PictureButton* button = window->openPage().btnRefreshList;
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(button->isPressed());
    // The file appears between press and release, so its row at the end proves that the rebuild
    // ran on the release and not on the press.
    makeFile(QStringLiteral("Herd.qbx"));
    // The release point lies away from the button, yet the command still runs. These picture
    // buttons differ in this from ordinary push buttons, which do nothing when let go outside.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_FALSE(button->isPressed());
    // A null picture has cache key 0, so this says that the button shows some picture again after
    // the release.
    EXPECT_EQ(button->picture().cacheKey() != 0, true);
    EXPECT_EQ(listedNames(), QStringList{QStringLiteral("Herd.qbx")});
}

TEST_F(DatabaseList, TheZonesMenuOffersTheGettingStartedVideo)
{
    // Catches the addresses the program hands to the desktop, so no browser opens and the test can
    // read them.
    UrlCatcher browser;
    QMenu menu;
    Q_EMIT window->openPage().fmeLinks->constructContextualMenu(&menu, 5, 5);
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions().at(0)->text(), QStringLiteral("Watch Getting Started video"));
    Q_EMIT window->openPage().fmeLinks->contextualMenuAction(menu.actions().at(0));
    ASSERT_EQ(browser.urls.size(), 1);
    // For the built-in address only the scheme is checked, which leaves the address itself free to
    // change.
    EXPECT_EQ(browser.urls.at(0).scheme(), QStringLiteral("https"));

    // The address is a setting.
    const QUrl video(QStringLiteral("https://videos.example.org/watch?v=start"));
    QSettings(QDir(publicVar.appDataFolder).filePath(QStringLiteral("ostrevane.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("network/gettingStartedVideo"), video.toString());
    // The same action is used again without restarting the program: the setting written just
    // before must count, so the address is read at the time of the command. The temporary
    // QSettings object has stored its value by the end of its statement.
    window->openPage().fmeLinks_ContextualMenuAction(menu.actions().at(0));
    ASSERT_EQ(browser.urls.size(), 2);
    EXPECT_EQ(browser.urls.at(1), video);
}

TEST_F(DatabaseList, ARightClickBesideTheRowsOpensTheZonesMenuAndOnADateNothing)
{
    makeFile(QStringLiteral("Herd.qbx"));
    refresh();
    auto* area = window->openPage().fmeLinks->findChild<QScrollArea*>(QStringLiteral("databaseListArea"));
    ASSERT_NE(area, nullptr);
    // An empty items list means that no menu may open at that point.
    struct Case {
        QWidget* target;
        QPoint at;
        QStringList items;
    };
    const Case cases[] = {
        {area->viewport(), QPoint(area->viewport()->width() / 2, area->viewport()->height() - 5),
         {"Watch Getting Started video"}},
        {window->openPage().linkProperties_nl[1], QPoint(3, 3), {}},
        {window->openPage().link[1], QPoint(3, 3),
         {"Duplicate", "Delete", "Rename", "Save As", "Upload to private archive", "Upload ALL to private archive"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target->objectName().toStdString());
        QStringList shown;
        // The menu runs modal: read it and close it from within.
        QTimer::singleShot(0, [&shown] {
            // For the date label there is no popup, so the timer does nothing and shown stays
            // empty, which is what that case expects.
            if (QWidget* popup = QApplication::activePopupWidget()) {
                for (QAction* action : popup->actions()) shown << action->text();
                popup->close();
            }
        });
        // The event is sent to the widget under the point, as a real right click would be, so it
        // also tests that the scroll area's viewport passes the click on to the zone.
        QContextMenuEvent event(QContextMenuEvent::Mouse, c.at, c.target->mapToGlobal(c.at));
        QCoreApplication::sendEvent(c.target, &event);
        // Where no menu opened, the timer has not run yet. It must fire in this round: its
        // function holds a reference to shown, which is gone when the next case begins.
        QCoreApplication::processEvents();
        EXPECT_EQ(shown, c.items);
    }
}

TEST_F(DatabaseList, NewDogsIsOpenedAndListedFirstInTodaysRedAfterARestart)
{
    // An older database gives the list a second row, so being first means something for the new
    // one.
    makeFile(QStringLiteral("Cats.qbx"), QDateTime::currentDateTime().addDays(-3));
    {
        // The scripts live in their own block and are gone before the second window is made, which
        // gets a fresh message script.
        ScriptedInput input(QStringLiteral("Dogs"));
        ScriptedMessages msgs;
        QAction* newItem = nullptr;
        // The toolbar's action is found by object name, which stays the same when the visible
        // caption is translated.
        for (QAction* action : window->mainToolbar().Toolbar11->actions()) {
            if (action->objectName() == QLatin1String("btnNew")) newItem = action;
        }
        ASSERT_NE(newItem, nullptr);
        window->mainToolbar().Toolbar11_Action(newItem);
        EXPECT_EQ(openFilePath(), dataFile(QStringLiteral("Dogs.qbx")));
        EXPECT_FALSE(window->isOpenPageShown());
        // Closing is the first half of the restart; the window object itself goes with the
        // deferred deletion sent below.
        window->close();
    }
    // deleteLater() is carried out by an event loop, and none is running here, so the deferred
    // deletions are sent by hand. While the old window exists, instance() would not make a new
    // one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(frmTree::existing(), nullptr);

    ScriptedMessages msgs;
    window = frmTree::instance();
    window->show();
    // No refresh() here on purpose: the new window has to list the folder by itself.
    ASSERT_EQ(listedNames(), (QStringList{"Dogs.qbx", "Cats.qbx"}));
    // The expected time is read from the file, since creating and closing the database sets it to
    // a moment the test doesn't know.
    const QString time = QLocale().toString(QFileInfo(dataFile(QStringLiteral("Dogs.qbx"))).lastModified().time(),
                                            QLocale::ShortFormat);
    EXPECT_EQ(window->openPage().linkProperties_nl[1]->text(), QStringLiteral("Today    ") + time);
    EXPECT_EQ(textColour(window->openPage().linkProperties_nl[1]), QColor(255, 0, 0));
}

// ---------------------------------------------------------------- commands

using DatabaseCommands = OpenPageFixture;

TEST_F(DatabaseCommands, TheNameMenuHasSixCommandsAndTheIconMenuTwo)
{
    makeFile(QStringLiteral("Herd.qbx"));
    refresh();
    QMenu names;
    QStringList captions;
    // Captions are compared as a whole list, so their order counts as well as their number.
    for (QAction* action : nameMenu(1, names)) captions << action->text();
    EXPECT_EQ(captions, (QStringList{"Duplicate", "Delete", "Rename", "Save As", "Upload to private archive",
                                     "Upload ALL to private archive"}));
    QMenu icons;
    captions.clear();
    for (QAction* action : iconMenu(1, icons)) captions << action->text();
    EXPECT_EQ(captions, (QStringList{"Delete", "Rename"}));
}

// The number is the lowest one free, not one past the highest: with (1) and (3) taken the copy
// becomes Herd(2).qbx.
TEST_F(DatabaseCommands, DuplicateCopiesUnderTheFirstFreeNumberWithoutAQuestion)
{
    struct Case {
        QStringList present;
        QString expected;
    };
    const Case cases[] = {
        {{"Herd.qbx"}, "Herd(1).qbx"},
        {{"Herd.qbx", "Herd(1).qbx"}, "Herd(2).qbx"},
        {{"Herd.qbx", "Herd(1).qbx", "Herd(3).qbx"}, "Herd(2).qbx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        for (const QString& name : QDir(publicVar.VelmoranFolder).entryList({"*.qbx"}, QDir::Files))
            QFile::remove(dataFile(name));
        // Each file holds its own name as content, so reading "Herd.qbx" from the copy proves
        // which file was the source.
        for (const QString& name : c.present) makeFile(name, QDateTime::currentDateTime(), name.toUtf8());
        refresh();
        ScriptedMessages msgs;
        chooseFromName(rowOf(QStringLiteral("Herd.qbx")), QStringLiteral("Duplicate"));
        // Duplicate asks for nothing: the free number makes both a name prompt and an overwrite
        // question needless.
        EXPECT_TRUE(msgs.shown().empty());
        EXPECT_EQ(readFile(dataFile(c.expected)), QByteArray("Herd.qbx"));
        EXPECT_TRUE(listedNames().contains(c.expected));
    }
}

TEST_F(DatabaseCommands, DeleteClosesTheOpenDatabaseThenDeletesOnYesOnly)
{
    for (const messages::Answer answer : {messages::Answer::No, messages::Answer::Yes}) {
        SCOPED_TRACE(answer == messages::Answer::Yes ? "Yes" : "No");
        // Opened again in each round, since the command closes it whatever the answer is.
        const QString herd = openDatabase();
        refresh();
        ScriptedMessages msgs;
        msgs.answer(answer);
        chooseFromName(rowOf(QStringLiteral("Herd.qbx")), QStringLiteral("Delete"));
        ASSERT_EQ(msgs.shown().size(), 1U);
        EXPECT_EQ(msgs.shown().at(0).text, QStringLiteral("Are you sure you want to permanently delete \nHerd.qbx?"));
        EXPECT_TRUE(msgs.shown().at(0).title.isEmpty());
        EXPECT_TRUE(msgs.shown().at(0).question);
        // Checked for both answers: the database is closed even when the user then says No and the
        // file stays.
        EXPECT_TRUE(openFilePath().isEmpty());
        EXPECT_EQ(QFileInfo::exists(herd), answer == messages::Answer::No);
        EXPECT_EQ(listedNames().contains(QStringLiteral("Herd.qbx")), answer == messages::Answer::No);
    }
}

TEST_F(DatabaseCommands, RenameTakesATypedNameAndNeverLosesADatabase)
{
    struct Case {
        // What is typed into the prompt. The empty text stands for a cancelled prompt, and the
        // word "bad" in the message field stands for the long text in badName.
        const char* answer;
        QStringList afterwards;  // the data folder's database files
        const char* message;     // shown, or none
    };
    const QString badName = QStringLiteral("Sorry, this name cannot be used as a file name.\nPlease choose a name "
                                           "without slashes, without a dot at the start and without control "
                                           "characters.");
    // The extension is always added to what was typed, so "Ewes.qbx" becomes Ewes.qbx.qbx. The
    // user's own old name is taken as no change and brings no message, while the name of the other
    // database is refused.
    const Case cases[] = {
        {"Ewes", {"Ewes.qbx", "Flock.qbx"}, nullptr},
        {"Ewes.qbx", {"Ewes.qbx.qbx", "Flock.qbx"}, nullptr},
        {"", {"Flock.qbx", "Herd.qbx"}, nullptr},     // cancelled
        {"Herd", {"Flock.qbx", "Herd.qbx"}, nullptr}, // left as it was
        {"Flock", {"Flock.qbx", "Herd.qbx"}, "This file already exists. Please choose another name"},
        {"../Escaped", {"Flock.qbx", "Herd.qbx"}, "bad"},
        {"sub/Herd2", {"Flock.qbx", "Herd.qbx"}, "bad"},
        {".hidden", {"Flock.qbx", "Herd.qbx"}, "bad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        startWithHerdAndFlock();
        ScriptedInput input(std::deque<QString>{QString::fromUtf8(c.answer)});
        ScriptedMessages msgs;
        chooseFromName(rowOf(QStringLiteral("Herd.qbx")), QStringLiteral("Rename"));
        EXPECT_EQ(input.prompts(), QStringList{QStringLiteral("Please enter a new name for your database?")});
        // The prompt offers the present name without its extension, in keeping with the extension
        // being added afterwards.
        EXPECT_EQ(input.defaults(), QStringList{QStringLiteral("Herd")});
        // The folder is read sorted by name and compared whole, so a file lost, left over or
        // hidden behind a dot shows up at once.
        EXPECT_EQ(QDir(publicVar.VelmoranFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  c.afterwards);
        const QString expectedMessage = !c.message                   ? QString()
                                        : qstrcmp(c.message, "bad") == 0 ? badName
                                                                         : QString::fromUtf8(c.message);
        EXPECT_EQ(msgs.texts(), expectedMessage.isEmpty() ? QStringList() : QStringList{expectedMessage});
        // Guards the neighbour: a rename to "Flock" that went through would put Herd's content
        // under this name.
        EXPECT_EQ(readFile(dataFile(QStringLiteral("Flock.qbx"))), QByteArray("flock"));
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("Escaped.qbx"))));
        EXPECT_EQ(listedNames().size(), 2);
    }
}

TEST_F(DatabaseCommands, AFailedDeleteOrRenameIsReported)
{
    // A folder bearing a database's name cannot be deleted as a file; a file
    // that went away meanwhile cannot be renamed.
    const QString standIn = dataFile(QStringLiteral("Folder.qbx"));
    ASSERT_TRUE(QDir().mkpath(standIn));
    {
        ScriptedMessages msgs;
        msgs.answer(messages::Answer::Yes);
        // Called directly because a folder gets no row in the list, so there is no menu to choose
        // the command from.
        window->openPage().DeleteDatabase(standIn);
        // Two texts: first the question, answered with Yes, then the report of the failure.
        ASSERT_EQ(msgs.texts().size(), 2);
        // Only the beginning is compared; what follows the file name is left open.
        EXPECT_TRUE(msgs.texts().at(1).startsWith(QStringLiteral("The database could not be deleted\nFolder.qbx\n")))
            << msgs.texts().at(1).toStdString();
        EXPECT_TRUE(QFileInfo(standIn).isDir());
    }
    {
        ScriptedInput input(std::deque<QString>{QStringLiteral("New")});
        ScriptedMessages msgs;
        // Gone.qbx was never made, which stands for a row whose file was removed by another
        // program after the list was built.
        window->openPage().renameDatabase(dataFile(QStringLiteral("Gone.qbx")), QStringLiteral("Gone"));
        ASSERT_EQ(msgs.texts().size(), 1);
        EXPECT_TRUE(msgs.texts().at(0).startsWith(QStringLiteral("The database could not be renamed\n")));
        EXPECT_FALSE(QFileInfo::exists(dataFile(QStringLiteral("New.qbx"))));
    }
}

TEST_F(DatabaseCommands, TheIconMenuRenamesAndDeletesWithItsPlainCaptions)
{
    // A language file that translates the name menu's captions.
    writeFile(QDir(publicVar.appDataFolder).filePath(QStringLiteral("language.csv")),
              "\"Delete\",\"Löschen\"\n\"Rename\",\"Umbenennen\"\n");
    // Loaded before refresh() and before any menu is built, so the captions of the name menu come
    // out translated.
    language::loadLanguageFile();
    makeFile(QStringLiteral("Herd.qbx"));
    // A minute older than Herd, which keeps the order of the two rows fixed.
    makeFile(QStringLiteral("Flock.qbx"), QDateTime::currentDateTime().addSecs(-60));
    refresh();
    QMenu names;
    EXPECT_NE(item(nameMenu(1, names), QStringLiteral("Löschen")), nullptr);

    {
        ScriptedInput input(QStringLiteral("Ewes"));
        ScriptedMessages msgs;
        // The icon's menu is asked for "Rename" although a translation is loaded: its captions
        // stay as written, and the command behind them has to work all the same.
        chooseFromIcon(rowOf(QStringLiteral("Herd.qbx")), QStringLiteral("Rename"));
    }
    EXPECT_TRUE(QFileInfo::exists(dataFile(QStringLiteral("Ewes.qbx"))));
    {
        ScriptedMessages msgs;
        msgs.answer(messages::Answer::Yes);
        chooseFromIcon(rowOf(QStringLiteral("Flock.qbx")), QStringLiteral("Delete"));
    }
    {
        ScriptedMessages msgs;
        msgs.answer(messages::Answer::Yes);
        // The other way round: the name menu's command is chosen by its translated caption, so the
        // handler must recognise it by the translation and not by the English word.
        chooseFromName(rowOf(QStringLiteral("Ewes.qbx")), QStringLiteral("Löschen"));
    }
    EXPECT_TRUE(QDir(publicVar.VelmoranFolder).entryList({"*.qbx"}, QDir::Files).isEmpty());
    EXPECT_TRUE(listedNames().isEmpty());
}

TEST_F(DatabaseCommands, NewRefusesNamesThatLeaveTheFolderOrHideTheFile)
{
    QAction* newItem = nullptr;
    for (QAction* action : window->mainToolbar().Toolbar11->actions()) {
        if (action->objectName() == QLatin1String("btnNew")) newItem = action;
    }
    ASSERT_NE(newItem, nullptr);
    // One name for each way of going wrong: up out of the folder, down into a subfolder, and
    // hidden by a leading dot.
    for (const char* name : {"../Escaped", "sub/Dogs", ".Dogs"}) {
        SCOPED_TRACE(name);
        ScriptedInput input(QString::fromUtf8(name));
        ScriptedMessages msgs;
        window->mainToolbar().Toolbar11_Action(newItem);
        EXPECT_EQ(msgs.texts().size(), 1);
        EXPECT_TRUE(openFilePath().isEmpty());
        // Hidden files are asked for too, otherwise a wrongly made .Dogs.qbx would go unnoticed.
        EXPECT_TRUE(QDir(publicVar.VelmoranFolder).entryList(QDir::Files | QDir::Hidden).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("Escaped.qbx"))));
    }
}

TEST_F(DatabaseCommands, NewAsksForTheNameAndACancelMakesNothing)
{
    QAction* newItem = nullptr;
    for (QAction* action : window->mainToolbar().Toolbar11->actions()) {
        if (action->objectName() == QLatin1String("btnNew")) newItem = action;
    }
    ASSERT_NE(newItem, nullptr);
    // An empty queue gives no text at all, which the program sees as a cancelled prompt.
    ScriptedInput input(std::deque<QString>{});  // cancelled
    ScriptedMessages msgs;
    window->mainToolbar().Toolbar11_Action(newItem);
    EXPECT_EQ(input.prompts(), QStringList{QStringLiteral("Please give your new database a name eg. Dogs")});
    EXPECT_EQ(input.defaults(), QStringList{QString()});
    // A cancel is no mistake, so it brings no message.
    EXPECT_TRUE(msgs.texts().isEmpty());
    EXPECT_TRUE(openFilePath().isEmpty());
    EXPECT_TRUE(QDir(publicVar.VelmoranFolder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(DatabaseCommands, SaveAsCopiesUnderATypedNameThatIsFree)
{
    struct Case {
        const char* answer;
        // Null means that nothing may be made; the count of files below is then 2 instead of 3.
        const char* made;     // the new file, or none
        const char* message;  // shown, or none
    };
    // The empty answer differs from Rename here: Save As tells the user that a name is needed
    // instead of ending quietly.
    const Case cases[] = {
        {"Copy", "Copy.qbx", nullptr},
        {"", nullptr, "You must give the new database a name"},
        {"Flock", nullptr, "This file already exists. Please choose another name"},
        {"../Copy", nullptr, "Sorry, this name cannot be used as a file name.\nPlease choose a name without slashes, "
                             "without a dot at the start and without control characters."},
        {".Copy", nullptr, "Sorry, this name cannot be used as a file name.\nPlease choose a name without slashes, "
                           "without a dot at the start and without control characters."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        startWithHerdAndFlock();
        ScriptedInput input(std::deque<QString>{QString::fromUtf8(c.answer)});
        ScriptedMessages msgs;
        chooseFromName(rowOf(QStringLiteral("Herd.qbx")), QStringLiteral("Save As"));
        EXPECT_EQ(input.prompts(), QStringList{QStringLiteral("Please give your new database a name")});
        EXPECT_EQ(input.defaults(), QStringList{QString()});
        EXPECT_EQ(msgs.texts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
        // Herd and Flock are there in each case; a successful copy is the third file.
        const int expectedFiles = c.made ? 3 : 2;
        EXPECT_EQ(QDir(publicVar.VelmoranFolder).entryList(QDir::Files | QDir::Hidden).size(), expectedFiles);
        if (c.made) {
            // The copy carries the content of the row it was chosen from.
            EXPECT_EQ(readFile(dataFile(QString::fromUtf8(c.made))), QByteArray("herd"));
        }
        EXPECT_EQ(readFile(dataFile(QStringLiteral("Flock.qbx"))), QByteArray("flock"));
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("Copy.qbx"))));
    }
}

// A database another connection is half-way through writing is not copied,
// and the user is told why; once that write has ended the copy is whole.
TEST_F(DatabaseCommands, DuplicateAndSaveAsCopyADatabaseWholeOrNotAtAll)
{
    // The expected names follow from how the copy is named: Duplicate takes the first free number,
    // Save As takes the "Copy" typed below.
    const struct {
        const char* command;
        const char* copy;
    } cases[] = {{"Duplicate", "Herd(1).qbx"}, {"Save As", "Copy.qbx"}};
    // Another connection half-way through a write: the copy waits for it on
    // its worker while the wait window shows; Stop there makes no copy, and
    // the write let go of inside the wait gives a whole one. Then with the
    // write ended first.
    enum class Writer { Stopped, EndsInsideTheWait, EndedBefore };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // A real database this time, since the copy is opened and checked afterwards.
        const QString herd = makeDatabase(QStringLiteral("Herd.qbx"));
        refresh();
        const QString copy = dataFile(QString::fromUtf8(c.copy));
        for (const Writer writing : {Writer::Stopped, Writer::EndsInsideTheWait, Writer::EndedBefore}) {
            SCOPED_TRACE(int(writing));
            WriterHalfWay writer(herd, programSettings::databaseKey());
            // In this round the write is over before the command begins, so there is nothing to
            // wait for.
            if (writing == Writer::EndedBefore) writer.end();
            ScriptedWaiterInstalled waiter;
            waiter->pressStop = writing == Writer::Stopped;
            // The write ends from within the wait itself. This shows that the waiting copy notices
            // the release and goes on by itself, without a second try by the user.
            if (writing == Writer::EndsInsideTheWait) waiter->atFirstTurn = [&writer] { writer.end(); };
            // Only Save As asks for a name; for Duplicate the scripted answer is left unused.
            ScriptedInput input(std::deque<QString>{QStringLiteral("Copy")});
            ScriptedMessages msgs;
            chooseFromName(rowOf(QStringLiteral("Herd.qbx")), QString::fromUtf8(c.command));
            // Ends the write that the Stopped round leaves open. In the other rounds this is a
            // repeated call, so end() has to bear being called twice.
            writer.end();
            const bool stopped = writing == Writer::Stopped;
            // The copy is made on a worker while the window waits, Stop offered;
            // a copy that ends within the GUI thread's first moment of waiting
            // shows no wait window.
            if (writing == Writer::EndedBefore)
                EXPECT_LE(waiter->stoppableWaits.size(), 1);
            else
                EXPECT_EQ(waiter->stoppableWaits, QStringList{QStringLiteral("Copying the database")});
            EXPECT_EQ(msgs.texts(), stopped ? QStringList{QStringLiteral("The copy was stopped: no copy was made.")}
                                            : QStringList());
            // An assertion and not an expectation, since the checks that follow open the copy.
            ASSERT_EQ(QFileInfo::exists(copy), !stopped);
            if (stopped) continue;
            db::Connection read;
            // Opened read-only, so the check itself doesn't change the copy or begin a write on
            // it.
            ASSERT_TRUE(read.openReadOnly(copy, programSettings::databaseKey()));
            db::Statement check = read.prepare(QStringLiteral("PRAGMA integrity_check"));
            ASSERT_EQ(check.step(), db::Statement::Step::Row);
            EXPECT_EQ(check.text(0), QStringLiteral("ok"));
            db::Statement count = read.prepare(QStringLiteral("SELECT count(*) FROM tree"));
            ASSERT_EQ(count.step(), db::Statement::Step::Row);
            // The new herd has no animals, so any row here would have come from the other
            // connection's unfinished write.
            EXPECT_EQ(count.text(0), QStringLiteral("0"));
            // Assigning empty statements finalises the two queries. SQLite refuses to close a
            // connection that still has open statements, and the file is removed right after the
            // close.
            check = {};
            count = {};
            read.close();
            // The copy has to go before the next round, or Duplicate would find (1) taken and
            // choose another number.
            ASSERT_TRUE(QFile::remove(copy));
            refresh();
        }
        ASSERT_TRUE(QFile::remove(herd));
    }
}

// Duplicate and a dropped database copy the file on a worker: the GUI thread
// runs an event of its own while the copy is under way (the worker held at
// its first report until it has), and the copy is the whole file.
TEST_F(DatabaseCommands, DuplicateAndADroppedDatabaseAreCopiedOnAWorkerWhileTheWindowTurns)
{
    enum class Road { Duplicate, Drop };
    for (const Road road : {Road::Duplicate, Road::Drop}) {
        SCOPED_TRACE(road == Road::Duplicate ? "Duplicate" : "Drop");
        const QString herd = makeDatabase(QStringLiteral("Herd.qbx"));
        const QString outside = outsideFile(QStringLiteral("Dropped.qbx"));
        QDir().mkpath(QFileInfo(outside).absolutePath());
        // QFile::copy doesn't overwrite, so the file left by the round before has to be removed
        // first.
        QFile::remove(outside);
        ASSERT_TRUE(QFile::copy(herd, outside));
        refresh();
        QThread* const gui = QThread::currentThread();
        // These are written on the worker thread and read here, hence atomics. guiTurned starts as
        // true and only a wait that ran out turns it false.
        std::atomic<int> reports{0};
        std::atomic<bool> onGui{false};
        std::atomic<bool> guiTurned{true};
        // The hook runs at each progress report of the copy, on the thread that reports. The one
        // set before is kept and put back once the command is over, because the lambda refers to
        // local variables.
        const background::ReportPause previous = background::setReportPause([&](const background::Progress&) {
            if (QThread::currentThread() == gui) onGui = true;
            // Only the first report holds the worker; the later ones pass at once, so the copy
            // isn't slowed down at each step.
            if (++reports != 1) return;
            // Shared with the queued function, which may still be waiting to run after the time
            // below has run out. A promise on this stack would then be gone.
            auto ran = std::make_shared<std::promise<void>>();
            std::future<void> done = ran->get_future();
            // qApp lives in the GUI thread, so a queued call to it runs only when that thread's
            // event loop turns, which is just what is to be proved.
            QMetaObject::invokeMethod(qApp, [ran] { ran->set_value(); }, Qt::QueuedConnection);
            // Were the copy made on the GUI thread, this wait would block the very thread that has
            // to fulfil the promise, and it would end with a timeout. The limit turns such a
            // deadlock into a failed check.
            if (done.wait_for(std::chrono::minutes(1)) != std::future_status::ready) guiTurned = false;
        });
        ScriptedWaiterInstalled waiter;
        ScriptedMessages msgs;
        if (road == Road::Duplicate)
            chooseFromName(rowOf(QStringLiteral("Herd.qbx")), QStringLiteral("Duplicate"));
        else
            drop({outside});
        (void)background::setReportPause(previous);
        // Without a single report the two checks below would pass on their starting values and
        // prove nothing.
        EXPECT_GT(reports.load(), 0) << "nothing of the copy was reported from a worker";
        EXPECT_FALSE(onGui.load());
        EXPECT_TRUE(guiTurned.load());
        EXPECT_TRUE(msgs.shown().empty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
        // Duplicate adds a number; a dropped file keeps its name because nothing in the folder has
        // it yet.
        const QString copy = dataFile(road == Road::Duplicate ? QStringLiteral("Herd(1).qbx") : QStringLiteral("Dropped.qbx"));
        db::Connection read;
        ASSERT_TRUE(read.openReadOnly(copy, programSettings::databaseKey()));
        db::Statement check = read.prepare(QStringLiteral("PRAGMA integrity_check"));
        ASSERT_EQ(check.step(), db::Statement::Step::Row);
        EXPECT_EQ(check.text(0), QStringLiteral("ok"));
        check = {};
        read.close();
        ASSERT_TRUE(QFile::remove(copy));
        ASSERT_TRUE(QFile::remove(herd));
    }
}

// The command goes through rows 1 to 30. With 3 files it meets a missing row at 4 and ends with
// false, leaving the list alone; with 31 files it gets through, returns true and rebuilds the
// list.
TEST_F(DatabaseCommands, UploadAllWalksRowsOneToThirtyAndRebuildsOnlyWhenItGotThere)
{
    struct Case {
        int files;
        bool result;
    };
    for (const Case c : {Case{3, false}, Case{31, true}}) {
        SCOPED_TRACE(c.files);
        for (const QString& name : QDir(publicVar.VelmoranFolder).entryList(QDir::Files))
            QFile::remove(dataFile(name));
        for (int i = 0; i < c.files; ++i) makeFile(QStringLiteral("Herd%1.qbx").arg(i));
        refresh();
        QMenu menu;
        QAction* all = item(nameMenu(1, menu), QStringLiteral("Upload ALL to private archive"));
        ASSERT_NE(all, nullptr);
        // A QPointer becomes null when its label is deleted, which later tells whether the row was
        // replaced.
        const QPointer<Label> before = window->openPage().link[1];
        ScriptedMessages msgs;
        // The handler is called directly because its return value matters here, and a signal would
        // drop it.
        EXPECT_EQ(window->openPage().link_ContextualMenuAction(1, all), c.result);
        // The archive window takes the files; without a breeder name it has
        // no folder and says so in its own message area, with no box.
        EXPECT_TRUE(msgs.shown().empty());
        ASSERT_NE(frmFtp::existing(), nullptr);
        EXPECT_TRUE(frmFtp::existing()->ftpHostname.isEmpty());
        // Closed in each round so that the next one starts without the archive window of the last.
        frmFtp::existing()->close();
        // Rebuilt rows are new members; the old ones go once the event is over.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(before.isNull(), c.result);
    }
}

TEST_F(DatabaseCommands, AMissingRowOrNoOpenDatabaseEndsQuietlyOrSaysSo)
{
    makeFile(QStringLiteral("Herd.qbx"));
    refresh();
    QMenu menu;
    QAction* duplicate = item(nameMenu(1, menu), QStringLiteral("Duplicate"));
    ScriptedMessages msgs;
    // With one file the rows end at 1, so row 7 doesn't exist. Both handlers have to check the row
    // number before they reach into the lists.
    EXPECT_FALSE(window->openPage().link_ContextualMenuAction(7, duplicate));
    EXPECT_FALSE(window->openPage().linkIcon_ContextualMenuAction(7, duplicate));
    EXPECT_TRUE(msgs.shown().empty());
    // The one file is still alone: the Duplicate given with the missing row made no copy.
    EXPECT_EQ(QDir(publicVar.VelmoranFolder).entryList({"*.qbx"}, QDir::Files).size(), 1);

    window->openPage().backupOnlineSingle();
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Please open a database first")});
}

// ---------------------------------------------------------------- drops

using OpenPageDrop = OpenPageFixture;

TEST_F(OpenPageDrop, ADroppedDatabaseIsCopiedInAndListed)
{
    writeFile(outsideFile(QStringLiteral("Herd.QBX")), "herd");
    writeFile(outsideFile(QStringLiteral("Flock.qbx")), "flock");
    writeFile(outsideFile(QStringLiteral("Goats.qbx")), "goats");
    ScriptedMessages msgs;
    // Three databases in one drop, of which the first alone is taken. The extension in capitals is
    // accepted and kept in the name.
    drop({outsideFile(QStringLiteral("Herd.QBX")), outsideFile(QStringLiteral("Flock.qbx")),
          outsideFile(QStringLiteral("Goats.qbx"))});
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(readFile(dataFile(QStringLiteral("Herd.QBX"))), QByteArray("herd"));
    EXPECT_EQ(listedNames(), QStringList{QStringLiteral("Herd.QBX")});  // the first file only
    // Dropping copies and doesn't move, so the source stays where it was.
    EXPECT_TRUE(QFileInfo::exists(outsideFile(QStringLiteral("Herd.QBX"))));
}

// No doesn't mean cancel here: the dropped file still comes in, under the first free number, and
// the user's own file keeps its name.
TEST_F(OpenPageDrop, ATakenNameIsReplacedOnYesAndNumberedOnNo)
{
    for (const messages::Answer answer : {messages::Answer::No, messages::Answer::Yes}) {
        SCOPED_TRACE(answer == messages::Answer::Yes ? "Yes" : "No");
        for (const QString& name : QDir(publicVar.VelmoranFolder).entryList(QDir::Files))
            QFile::remove(dataFile(name));
        // "mine" and "dropped" tell afterwards which of the two files stands under which name.
        makeFile(QStringLiteral("Herd.qbx"), QDateTime::currentDateTime(), "mine");
        writeFile(outsideFile(QStringLiteral("Herd.qbx")), "dropped");
        ScriptedMessages msgs;
        msgs.answer(answer);
        drop({outsideFile(QStringLiteral("Herd.qbx"))});
        ASSERT_EQ(msgs.shown().size(), 1U);
        EXPECT_EQ(msgs.shown().at(0).text,
                  QStringLiteral("The file already exists in this folder. Do you want to overwrite it?"));
        EXPECT_EQ(msgs.shown().at(0).title, QStringLiteral("Overwrite File"));
        if (answer == messages::Answer::Yes) {
            EXPECT_EQ(readFile(dataFile(QStringLiteral("Herd.qbx"))), QByteArray("dropped"));
            EXPECT_EQ(listedNames().size(), 1);
        } else {
            EXPECT_EQ(readFile(dataFile(QStringLiteral("Herd.qbx"))), QByteArray("mine"));
            EXPECT_EQ(readFile(dataFile(QStringLiteral("Herd(1).qbx"))), QByteArray("dropped"));
            EXPECT_EQ(listedNames().size(), 2);
        }
    }
}

// A herd left with a hot journal by a writer killed mid-write, replaced by
// a dropped one: the herd afterwards is the dropped one, whole (the old
// journal played back into the old file first, not into the copy).
TEST_F(OpenPageDrop, ADroppedHerdOverOneLeftWithAJournalIsTheDroppedHerdWhole)
{
    const QByteArray key = programSettings::databaseKey();
    // Made beforehand so that the helper can create its database in an existing folder.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(outsideFile(QStringLiteral("Herd.qbx"))).absolutePath()));
    // The two herds differ in number and name, 2000 times "Dropped" against 3000 times "Local", so
    // that any mixture of them would show in the content read at the end.
    deadWriter::makeHerdOf(outsideFile(QStringLiteral("Herd.qbx")), key, QStringLiteral("Dropped"), 2000);
    deadWriter::makeHerdOf(dataFile(QStringLiteral("Herd.qbx")), key, QStringLiteral("Local"), 3000);
    ASSERT_TRUE(deadWriter::leaveHotJournal(dataFile(QStringLiteral("Herd.qbx")), key,
                                            QStringLiteral("UPDATE tree SET notes = hex(randomblob(300))")));
    ScriptedMessages msgs;
    msgs.answer(messages::Answer::Yes);
    drop({outsideFile(QStringLiteral("Herd.qbx"))});
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("The file already exists in this folder. Do you want to overwrite it?")});
    // The old journal must not outlive the replacement: SQLite would take it as belonging to the
    // new file of the same name and write old pages into it.
    EXPECT_FALSE(QFileInfo::exists(dataFile(QStringLiteral("Herd.qbx-journal"))));
    // Both parts point to the dropped herd: 2000 animals and the name "Dropped". An integrity
    // check answers "ok" only for a database whose structure is whole.
    EXPECT_EQ(deadWriter::herdContent(dataFile(QStringLiteral("Herd.qbx")), key), QStringLiteral("ok\n2000/Dropped 0"));
}

TEST_F(OpenPageDrop, AFileOfTheDataFolderItselfIsNotCopiedOntoItself)
{
    makeFile(QStringLiteral("Herd.qbx"), QDateTime::currentDateTime(), "herd");
    refresh();
    // Kept as a QPointer to see that the row is replaced, although the file and its name stay the
    // same.
    const QPointer<Label> before = window->openPage().link[1];
    ScriptedMessages msgs;
    drop({dataFile(QStringLiteral("Herd.qbx"))});
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("The destination folder is the same as the source folder")});
    EXPECT_EQ(readFile(dataFile(QStringLiteral("Herd.qbx"))), QByteArray("herd"));
    // The list was rebuilt all the same; the old rows go once the drop is over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(before.isNull());
    EXPECT_EQ(listedNames(), QStringList{QStringLiteral("Herd.qbx")});
}

TEST_F(OpenPageDrop, ReplacingTheOpenDatabasesFileClosesItFirst)
{
    const QString herd = openDatabase();
    writeFile(outsideFile(QStringLiteral("Herd.qbx")), "dropped");
    // Starts as true so that the test fails if the question is never asked: only the callback can
    // set it to false.
    bool openWhenAsked = true;
    auto handler = std::make_unique<CheckingMessages>([this, &openWhenAsked] {
        // Looks at the state at the moment of the question, both at the path and at the open file
        // itself. Checking after the drop could not tell whether the closing came before the
        // question or later.
        openWhenAsked = !openFilePath().isEmpty() || fileOpen();
        return messages::Answer::Yes;
    });
    // Ownership moves to the message module in the next statement; the plain pointer is kept to
    // read what was asked.
    CheckingMessages* seen = handler.get();
    auto previous = messages::setHandler(std::move(handler));
    drop({outsideFile(QStringLiteral("Herd.qbx"))});
    // Has to be read before the former handler is put back, since that destroys the one seen
    // points to.
    EXPECT_EQ(seen->asked.size(), 1);
    messages::setHandler(std::move(previous));
    EXPECT_FALSE(openWhenAsked);
    EXPECT_TRUE(openFilePath().isEmpty());
    EXPECT_EQ(readFile(herd), QByteArray("dropped"));
}

TEST_F(OpenPageDrop, ADroppedLanguageFileIsInstalledAndBothFilesKeepDatedNames)
{
    // The second spelling shows that the name is matched without regard to case and that the file
    // is installed as language.csv all the same.
    for (const char* droppedName : {"language.csv", "Language.CSV"}) {
        SCOPED_TRACE(droppedName);
        // Clears what the round before installed, including the dated copy, whose name would
        // otherwise be taken.
        QDir(publicVar.appDataFolder).removeRecursively();
        QDir().mkpath(publicVar.appDataFolder);
        const QString inUse = QDir(publicVar.appDataFolder).filePath(QStringLiteral("language.csv"));
        writeFile(inUse, "old");
        // Fixed times, because the dated names are made from each file's last change and not from
        // today's date: 2 January 2024 gives language_2024-01-02.csv.
        setModified(inUse, QDateTime(QDate(2024, 1, 2), QTime(9, 0)));
        const QString dropped = outsideFile(QLatin1String(droppedName));
        writeFile(dropped, "new");
        setModified(dropped, QDateTime(QDate(2024, 2, 3), QTime(9, 0)));

        ScriptedMessages msgs;
        drop({dropped});
        EXPECT_EQ(msgs.texts(),
                  QStringList{QStringLiteral("Language file installed.\nPlease restart the program to view changes.")});
        EXPECT_EQ(readFile(inUse), QByteArray("new"));
        EXPECT_EQ(readFile(QDir(publicVar.appDataFolder).filePath(QStringLiteral("language_2024-01-02.csv"))),
                  QByteArray("old"));
        // The dropped file doesn't keep its name: it is renamed in its own folder to
        // language_2024-02-03.csv after its own date, with the content unchanged.
        EXPECT_FALSE(QFileInfo::exists(dropped));
        EXPECT_EQ(readFile(outsideFile(QStringLiteral("language_2024-02-03.csv"))), QByteArray("new"));
        QFile::remove(outsideFile(QStringLiteral("language_2024-02-03.csv")));
    }
}

TEST_F(OpenPageDrop, OtherFilesChangeNothing)
{
    makeFile(QStringLiteral("Herd.qbx"));
    refresh();
    // A .csv file counts as a language file by its name, not by its extension, so animals.csv has
    // to be passed over like the others.
    for (const char* name : {"animals.csv", "readme.txt", "old.wbv", "photo.jpg"}) {
        SCOPED_TRACE(name);
        writeFile(outsideFile(QLatin1String(name)), "x");
        ScriptedMessages msgs;
        drop({outsideFile(QLatin1String(name))});
        EXPECT_TRUE(msgs.shown().empty());
        EXPECT_EQ(QDir(publicVar.VelmoranFolder).entryList(QDir::Files), QStringList{QStringLiteral("Herd.qbx")});
        // Looks in the folder where a language file would have been installed.
        EXPECT_EQ(QDir(publicVar.appDataFolder).entryList(QDir::Files).filter(QStringLiteral(".csv")).size(), 0);
        EXPECT_EQ(listedNames(), QStringList{QStringLiteral("Herd.qbx")});
    }
}

TEST_F(OpenPageDrop, WhatComesWithADatabaseNeverReplacesTheUsersOwnFiles)
{
    // The user's own files.
    writeFile(QDir(publicVar.imageFolder).filePath(QStringLiteral("rex.jpg")), "my rex");
    writeFile(QDir(publicVar.imageFolder).filePath(QStringLiteral("same.jpg")), "same");
    // The user's folder is written Docfiles and the one beside the dropped database DocFiles, so
    // the companions must be found in spite of the different capitals.
    writeFile(QDir(dataFile(QStringLiteral("Docfiles"))).filePath(QStringLiteral("Rex/papers.pdf")), "my papers");
    const QString language = QDir(publicVar.appDataFolder).filePath(QStringLiteral("language.csv"));
    writeFile(language, "my words");
    // The old date gives the moved-aside file a name known beforehand.
    setModified(language, QDateTime(QDate(2024, 1, 2), QTime(9, 0)));
    // The dropped database's companions, newer than the user's files.
    const QDateTime newer = QDateTime::currentDateTime();
    // Holds one of each kind: files that clash with the user's, one that is identical, and some
    // that are new, in a folder the user has and in one still to be made.
    const QStringList droppedFiles = {"Herd.qbx", "language.csv", "Pictures/rex.jpg", "Pictures/same.jpg",
                                      "Pictures/bella.jpg", "DocFiles/Rex/papers.pdf", "DocFiles/Rex/vet.pdf",
                                      "DocFiles/Bella/birth.pdf"};
    for (const QString& name : droppedFiles) {
        // Each file says where it came from, except same.jpg, which gets exactly the content of
        // the user's file and so is no clash.
        writeFile(outsideFile(name), name.endsWith(QLatin1String("same.jpg")) ? "same" : "dropped " + name.toUtf8());
        // Newer than the user's files on purpose: a later date gives no right to replace them.
        setModified(outsideFile(name), newer);
    }

    ScriptedMessages msgs;
    drop({outsideFile(QStringLiteral("Herd.qbx"))});

    EXPECT_EQ(readFile(dataFile(QStringLiteral("Herd.qbx"))), QByteArray("dropped Herd.qbx"));
    // Never put over the user's own, and said so.
    EXPECT_EQ(readFile(QDir(publicVar.imageFolder).filePath(QStringLiteral("rex.jpg"))), QByteArray("my rex"));
    EXPECT_EQ(readFile(QDir(dataFile(QStringLiteral("Docfiles"))).filePath(QStringLiteral("Rex/papers.pdf"))),
              QByteArray("my papers"));
    // What takes nobody's place comes along.
    EXPECT_EQ(readFile(QDir(publicVar.imageFolder).filePath(QStringLiteral("bella.jpg"))),
              QByteArray("dropped Pictures/bella.jpg"));
    EXPECT_EQ(readFile(QDir(dataFile(QStringLiteral("Docfiles"))).filePath(QStringLiteral("Rex/vet.pdf"))),
              QByteArray("dropped DocFiles/Rex/vet.pdf"));
    EXPECT_EQ(readFile(QDir(dataFile(QStringLiteral("Docfiles"))).filePath(QStringLiteral("Bella/birth.pdf"))),
              QByteArray("dropped DocFiles/Bella/birth.pdf"));
    // The language file replaces the one in use only after it moved aside.
    EXPECT_EQ(readFile(language), QByteArray("dropped language.csv"));
    EXPECT_EQ(readFile(QDir(publicVar.appDataFolder).filePath(QStringLiteral("language_2024-01-02.csv"))),
              QByteArray("my words"));
    // All that was held back or moved aside is told in a single message, not in one per file.
    ASSERT_EQ(msgs.texts().size(), 1);
    const QString report = msgs.texts().at(0);
    EXPECT_TRUE(report.contains(QStringLiteral("Pictures/rex.jpg")));
    EXPECT_TRUE(report.contains(QStringLiteral("DocFiles/Rex/papers.pdf")));
    EXPECT_FALSE(report.contains(QStringLiteral("same.jpg")));  // the same file is not missed
    EXPECT_TRUE(report.contains(QStringLiteral("language_2024-01-02.csv")));
    // The dropped folder keeps everything.
    for (const QString& name : droppedFiles) EXPECT_TRUE(QFileInfo::exists(outsideFile(name))) << name.toStdString();
}

// ---------------------------------------------------------------- update notice, news and help

class UpdateNotice : public OpenPageFixture {
protected:
    // Both things undone here outlive a single test: the request window and the version last
    // retrieved. They are put right before the base takes the main window down.
    void TearDown() override
    {
        if (frmEmail* open = frmEmail::existing()) open->close();
        internet::setRetrievedVersion(savedVersion_);
        OpenPageFixture::TearDown();
    }
    // Initialised when the fixture is constructed, so before SetUp and before the test body can
    // change the version.
    const QString savedVersion_ = internet::retrievedVersion();
};

TEST_F(UpdateNotice, TheWaitingTextCyclesAndTheResultStopsTheTimer)
{
    // An empty text means that the check has not answered yet; as long as it is empty the timer's
    // action only moves the dots.
    publicVar.strVersionInfo.clear();
    window->openPage().lblUpdate->setText(QStringLiteral("Checking for update ."));
    // The dots run from one to four and then start again at one.
    const QStringList expected = {"Checking for update ..", "Checking for update ...", "Checking for update ....",
                                  "Checking for update ."};
    for (const QString& text : expected) {
        // The timer's action is called directly, so the test needs no waiting and sees each step.
        window->openPage().tmrUpdate_Action();
        EXPECT_EQ(window->openPage().lblUpdate->text(), text);
    }
    // A text of another wording (a translation, the "turned off" lines) stays.
    window->openPage().lblUpdate->setText(QStringLiteral("Suche nach Updates ."));
    window->openPage().tmrUpdate_Action();
    EXPECT_EQ(window->openPage().lblUpdate->text(), QStringLiteral("Suche nach Updates ."));

    // Started here only so that its stopping can be seen below.
    window->tmrUpdate->start();
    publicVar.strVersionInfo = QStringLiteral("You installed the latest version");
    window->openPage().tmrUpdate_Action();
    EXPECT_EQ(window->openPage().lblUpdate->text(), QStringLiteral("You installed the latest version"));
    EXPECT_FALSE(window->tmrUpdate->isActive());
}

TEST_F(UpdateNotice, TickingTheBoxStartsACheckWhoseFailureBecomesTheNotice)
{
    // Set before the box is ticked, because ticking starts the request at once.
    programSettings::setVersionPageUrl(unreachable("/macversion"));
    // A result left from before would end the new wait immediately: the timer's action shows any
    // text it finds here and stops.
    publicVar.strVersionInfo = QStringLiteral("the result of an earlier check");
    // Stopped first, so that a running timer afterwards can only come from the tick.
    window->tmrUpdate->stop();
    window->openPage().chkUpdates->setChecked(true);
    EXPECT_TRUE(publicVar.strVersionInfo.isEmpty()) << "the earlier result is no answer to this check";
    EXPECT_TRUE(publicVar.checkForUpdates);
    EXPECT_TRUE(window->tmrUpdate->isActive());
    // The timer has to repeat: a single shot would be used up before the answer arrives.
    EXPECT_FALSE(window->tmrUpdate->isSingleShot());
    // The check answers on the event loop; the timer then shows its text.
    ASSERT_TRUE(testwait::until([&] { return !window->tmrUpdate->isActive(); }, "the update timer to stop"));
    EXPECT_EQ(window->openPage().lblUpdate->text(), QStringLiteral("Check for update failed."));

    window->openPage().chkUpdates->setChecked(false);
    EXPECT_FALSE(publicVar.checkForUpdates);
    // Turning the check off leaves the last notice standing.
    EXPECT_EQ(window->openPage().lblUpdate->text(), QStringLiteral("Check for update failed."));
}

TEST_F(UpdateNotice, UpdateAsksAboutABackupThenClosesAndOpensTheWebSite)
{
    for (const messages::Answer answer : {messages::Answer::No, messages::Answer::Yes}) {
        SCOPED_TRACE(answer == messages::Answer::Yes ? "Yes" : "No");
        // Emptied in each round, so that a folder found afterwards can only be a backup made by
        // this update.
        QDir(publicVar.backupFolder).removeRecursively();
        QDir().mkpath(publicVar.backupFolder);
        makeFile(QStringLiteral("Herd.qbx"));
        UrlCatcher browser;
        ScriptedMessages msgs;
        msgs.answer(answer);
        QTest::mouseClick(window->openPage().cmdUpdate, Qt::LeftButton);
        // At least two, the backup question and the closing notice. The count is left open, so the
        // notice is looked for anywhere among the texts.
        ASSERT_GE(msgs.shown().size(), 2U);
        EXPECT_EQ(msgs.shown().at(0).text,
                  QStringLiteral("If you haven't backed up your data recently it is advisable to backup now.\n"
                                 "Do you want to backup your data before using this version?"));
        EXPECT_EQ(msgs.shown().at(0).title, QStringLiteral("Backup"));
        // The notice names the bare host for the user to type, while the browser gets the full
        // address.
        const QString host = QUrl(programSettings::makerWebSite()).host();
        EXPECT_TRUE(msgs.texts().contains(QStringLiteral("Velmoran will now close and open the Velmoran webpage.\n"
                                                         "If your web browser doesn't open, go to ")
                                          + host
                                          + QStringLiteral(" and download the latest version for your operating "
                                                           "system.")));
        EXPECT_EQ(browser.urls, QList<QUrl>{QUrl(programSettings::makerWebSite())});
        const QStringList backups = QDir(publicVar.backupFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // A backup is stored as a folder of its own, so any folder here means that one was made.
        EXPECT_EQ(backups.isEmpty(), answer == messages::Answer::No);
        // The window closed by the update is deleted only with this call, as no event loop runs in
        // the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(frmTree::existing(), nullptr);  // the program ends
        // The window ended with the update, so the next round and the tear-down need a new one.
        window = frmTree::instance();
        window->show();
    }
}

TEST_F(UpdateNotice, TheHelpNewsAndRequestButtonsRunOnRelease)
{
    UrlCatcher browser;
    QSettings(QDir(publicVar.appDataFolder).filePath(QStringLiteral("ostrevane.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("network/facebookPage"), QStringLiteral("https://social.example.org/breeders"));
    // The request button looks up the published version first; with nothing listening there, that
    // step fails quickly and the window opens all the same.
    programSettings::setVersionPageUrl(unreachable("/macversion"));
    for (PictureButton* button : {window->openPage().cvsHelp, window->openPage().cvsFacebook, window->openPage().cvsRequestHelp}) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(button->isPressed());
        // Let go far to the right of the button; as with the refresh button, the release counts
        // wherever it happens.
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(300, 5));
        EXPECT_FALSE(button->picture().isNull());
    }
    // Two addresses for three buttons: the third opens the request window instead of the browser.
    EXPECT_EQ(browser.urls, (QList<QUrl>{programSettings::helpDocumentUrl(),
                                         QUrl(QStringLiteral("https://social.example.org/breeders"))}));
    ASSERT_NE(frmEmail::existing(), nullptr);
    EXPECT_TRUE(frmEmail::existing()->isVisible());
}

TEST_F(UpdateNotice, AHelpRequestWarnsAnOlderVersionBeforeTheRequestWindowOpens)
{
    // The published versions are built from the running one, so the test needs no change when the
    // version goes up.
    const qint64 running = dataConnect::getVersion(false).toLongLong();
    struct Case {
        // If the running version were 100, the cases would be 101 with a warning, then 100 and 99
        // without. The first also has a second row of text, so only the first row may be read as
        // the number.
        QByteArray published;
        bool warned;
    };
    const QByteArray newer = QByteArray::number(running + 1);
    const Case cases[] = {
        {newer + "\nnotes", true},
        {QByteArray::number(running), false},
        {QByteArray::number(running - 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.published.toStdString());
        // Lives for one round and has to stay until requestHelp() has its answer.
        OnePageServer server(c.published);
        programSettings::setVersionPageUrl(server.url("/macversion"));
        // Closes the window of the round before, so that each round opens its own.
        if (frmEmail* open = frmEmail::existing()) open->close();
        ScriptedMessages msgs;
        window->openPage().requestHelp();
        const QString warning = QStringLiteral("You are using an older version of the program Your problem may have "
                                               "already been fixed in an updated version. Please try to update "
                                               "before requesting help.");
        // Read straight after the call, so the version must have been fetched and the warning
        // shown before requestHelp() returns.
        EXPECT_EQ(msgs.texts(), c.warned ? QStringList{warning} : QStringList());
        ASSERT_NE(frmEmail::existing(), nullptr);
        EXPECT_TRUE(frmEmail::existing()->isVisible());
    }
    // Without an answer the version of the last answer stands.
    programSettings::setVersionPageUrl(unreachable("/macversion"));
    // Stands for the answer of an earlier check. The request now fails, and this older answer must
    // still bring the warning.
    internet::setRetrievedVersion(QString::fromLatin1(newer));
    ScriptedMessages msgs;
    window->openPage().requestHelp();
    EXPECT_EQ(msgs.texts().size(), 1);
    // A failed request must not wipe what the last successful one found.
    EXPECT_EQ(internet::retrievedVersion(), QString::fromLatin1(newer));
}

// ---------------------------------------------------------------- lost databases

using LostDatabases = OpenPageFixture;

TEST_F(LostDatabases, RestoreRecentExplainsThenOpensTheUndoFolder)
{
    UrlCatcher browser;
    ScriptedMessages msgs;
    QTest::mousePress(window->openPage().btnFindRecent, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(window->openPage().btnFindRecent->isPressed());
    // The press alone does nothing but change the look of the button; explanation and folder come
    // with the release.
    EXPECT_TRUE(browser.urls.isEmpty());
    QTest::mouseRelease(window->openPage().btnFindRecent, Qt::LeftButton, {}, QPoint(-40, 5));
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("This function will display copies of recent files saved "
                                                       "automatically by the program for undo purposes.\n"
                                                       "Drag a database file to the file list to restore.")});
    EXPECT_EQ(browser.urls, QList<QUrl>{QUrl::fromLocalFile(publicVar.appDataFolder)});
}

TEST_F(LostDatabases, TheSearchAsksFirstAndListsEveryDatabaseUnderHome)
{
    // The search covers the home folder, so HOME is pointed at a small tree of the test's own.
    // This keeps the real files out of the result and the search short.
    const QByteArray savedHome = qgetenv("HOME");
    const QString home = folder.filePath(QStringLiteral("home"));
    writeFile(QDir(home).filePath(QStringLiteral("old/Lost.qbx")), "lost");
    // Two levels down and with capitals in the extension: the search must go into subfolders and
    // ignore case.
    writeFile(QDir(home).filePath(QStringLiteral("deep/er/Other.QBX")), "other");
    writeFile(QDir(home).filePath(QStringLiteral("notes.txt")), "notes");
    // encodeName gives the path in the bytes the file system uses, which is the form an
    // environment variable needs.
    qputenv("HOME", QFile::encodeName(home));

    const char* const question = "This function will display a list of all Velmoran databases on your computer.\n"
                                 "Make a note of the path to the most recent copy and open in Explorer/Finder.\n"
                                 "Drag the file to the program window below. Do you want to continue?";
    {
        ScriptedMessages msgs;
        msgs.answer(messages::Answer::No);
        QTest::mouseClick(window->openPage().btnSearch, Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_EQ(msgs.shown().size(), 1U);
        EXPECT_EQ(msgs.shown().at(0).text, QLatin1String(question));
        EXPECT_EQ(msgs.shown().at(0).title, QStringLiteral("Search for databases"));
        // With No nothing is searched, so no list may open.
        EXPECT_FALSE(frmLargeMessage::isOpen());
    }
    {
        ScriptedMessages msgs;
        msgs.answer(messages::Answer::Yes);
        QTest::mouseClick(window->openPage().btnSearch, Qt::LeftButton, {}, QPoint(5, 5));
        // The list comes up some time after the click, so it is waited for while events are
        // handled.
        EXPECT_TRUE(testwait::until([] { return frmLargeMessage::isOpen(); }, "the list of found files"));
    }
    // Put back before the assertion below, which can leave the test early and would otherwise hand
    // the changed HOME to the tests that follow.
    qputenv("HOME", savedHome);
    ASSERT_TRUE(frmLargeMessage::isOpen());
    const QString listed = frmLargeMessage::instance()->txtDisplay->toPlainText();
    EXPECT_TRUE(listed.contains(QDir(home).filePath(QStringLiteral("old/Lost.qbx"))));
    EXPECT_TRUE(listed.contains(QDir(home).filePath(QStringLiteral("deep/er/Other.QBX"))));
    // A file of another kind in the same tree must not be listed.
    EXPECT_FALSE(listed.contains(QStringLiteral("notes.txt")));
    frmLargeMessage::instance()->close();
    // The button shows the pointing hand again once the search is over.
    EXPECT_EQ(window->openPage().btnSearch->cursor().shape(), Qt::PointingHandCursor);
}

} // namespace

