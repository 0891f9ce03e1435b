// The calendar's web page and the combined calendar through the real window
// over the real main window: the page file and its hand-over to the browser,
// a page that cannot be written, and the herds of the data folder read
// without touching them or the program's open database.
#include "windows/frmcalendar.h"
#include "support/openfile.h"
#include "data/db/database.h"
#include "data/herd/herd.h"

#include "data/herd/connectdata.h"
#include "base/workerthreads.h"
#include "data/db/user.h"
#include "support/insertrow.h"
#include "support/screenshots.h"
#include "support/scriptedmessages.h"
#include "support/scriptedprogress.h"
#include "support/testfiles.h"
#include "support/urlcatcher.h"
#include "windows/mainwindow/mainwindowfixture.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QWebEngineView>

#include <map>

namespace {

using Columns = std::vector<std::pair<const char*, QVariant>>;

// Gives a day relative to today in the form the herd's date columns are filled with here: 0 is
// today and 3 is three days ahead. Fixed dates would drift out of the current month that the page
// is built for.
QString sqlDay(int fromToday)
{
    return QDate::currentDate().addDays(fromToday).toString(QStringLiteral("yyyy-MM-dd"));
}

// Sets up herd files in the data folder and reads back what the calendar made of them: the list,
// the page file and the addresses caught on their way to the browser. No database is open after
// SetUp, so a test that needs one calls openDatabase itself.
class CalendarWebPage : public MainWindowFixture {
protected:
    // The open file, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        publicVar.htmlFolder = folder.filePath(QStringLiteral("html"));
        QDir().mkpath(publicVar.htmlFolder);
    }
    void TearDown() override
    {
        // Closing the calendar and carrying out its deletion come before the wait for the workers,
        // so that no window is left to start or receive a run.
        if (frmCalendar* calendar = frmCalendar::existing()) calendar->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A combined run given up still reads (and translates) until it sees
        // its token: it ends before the program's state is put back.
        EXPECT_TRUE(workerThreads::waitForDone(60000));
        MainWindowFixture::TearDown();
    }

    // A herd of the data folder with one reminder, under the key or plain.
    QString herd(const char* name, const QByteArray& key, const char* reminder, const char* done = "")
    {
        const QString path = QDir(publicVar.VelmoranFolder).filePath(QString::fromLatin1(name));
        db::Connection connection;
        // EXPECT is used instead of ASSERT because this helper returns a value, and ASSERT can
        // only leave a void function. A failure is recorded, but the lines after it still run.
        EXPECT_TRUE(connection.open(path, key, true));
        EXPECT_TRUE(dataConnect::makeFields(connection));
        EXPECT_EQ(testSettings::writeCompleteSettings(connection), QString());
        insertRow(connection, QStringLiteral("reminders"),
                  Columns{{"duedate", sqlDay(3)}, {"reminder", QString::fromUtf8(reminder)}, {"done", QString::fromUtf8(done)}});
        return path;
    }

    // The herd files of the data folder (the error log beside them may grow).
    std::map<QString, QByteArray> folderBytes() const
    {
        std::map<QString, QByteArray> bytes;
        // The trailing star takes in side files such as a journal named after its herd, so a
        // leftover one makes the map larger. Subfolders are not searched.
        QDirIterator it(publicVar.VelmoranFolder, {QStringLiteral("*.qbx*")}, QDir::Files | QDir::Hidden);
        while (it.hasNext()) {
            const QString path = it.next();
            bytes[path] = testfiles::readFile(path);
        }
        return bytes;
    }

    static QStringList column(const RecordList* list, int column)
    {
        QStringList cells;
        for (int row = 0; row < list->rowCount(); ++row) cells << list->cell(row, column);
        return cells;
    }

    static void waitForCombined(frmCalendar* calendar)
    {
        // A run that is already over will not send its signal again, and waiting for it would last
        // the full minute and then fail.
        if (!calendar->combinedRunning()) return;
        QSignalSpy finished(calendar, &frmCalendar::combinedFinished);
        ASSERT_TRUE(finished.wait(60000));
    }

    QString pageText() const { return QString::fromUtf8(testfiles::readFile(frmCalendar::pagePath())); }

    ScriptedMessages messages;
    UrlCatcher browser;
};

TEST_F(CalendarWebPage, TheOpenHerdsPageIsWrittenAsBuiltAndHandedToTheBrowser)
{
    openDatabase();
    // The text holds characters that HTML gives a meaning, which the page must escape, and an
    // umlaut, which comes through only if the file's encoding matches its charset line.
    insertRow(herdConnection(), QStringLiteral("reminders"), Columns{{"duedate", sqlDay(1)}, {"reminder", "Müller & <Sons>"}});
    frmCalendar* calendar = frmCalendar::showForToolbar(window->openHerd());
    calendar->cboFilter->setCurrentText(QStringLiteral("Breeding"));
    EXPECT_EQ(calendar->windowTitle(), QStringLiteral("Herd.qbx Calendar - Breeding"));
    EXPECT_EQ(calendar->btnCombined->text(), QStringLiteral("Show All Databases"));
    EXPECT_EQ(calendar->btnCombined->toolTip(), QStringLiteral("Generate a combined calendar for all databases"));
    calendar->cboFilter->setCurrentText(QStringLiteral("Reminders"));
    calendar->cboFilter->setCurrentText(QStringLiteral("Reminders")); // no change: no load
    const QDate today = QDate::currentDate();
    const QString page = pageText();
    EXPECT_EQ(page, frmCalendar::GenerateHTMLCalendar(*calendar->lstCalendar, today.month(), today.year()));
    EXPECT_TRUE(page.contains(QStringLiteral("Müller &amp; &lt;Sons&gt;")));
    EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset='utf-8'>\n")));
    EXPECT_FALSE(testfiles::readFile(frmCalendar::pagePath()).startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
    // The three loads are the opening, the change to Breeding and the change to Reminders. Setting
    // Reminders a second time adds none.
    ASSERT_EQ(browser.urls.size(), 3) << "one hand-over per load";
    EXPECT_EQ(browser.urls.last(), QUrl::fromLocalFile(frmCalendar::pagePath()));
    // The page's file name contains a number sign. It must travel as %23, or the browser would
    // take the rest of the name for a fragment and look for a file called "calendar".
    EXPECT_TRUE(browser.urls.last().toEncoded().endsWith("/html/calendar%23today.html"));
    EXPECT_TRUE(browser.urls.last().fragment().isEmpty());
    EXPECT_EQ(column(calendar->lstCalendar, calendarwindow::DescriptionColumn).count(QStringLiteral("Today")), 1)
        << "two loads keep one row of today";
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(CalendarWebPage, ARowMarkedDoneInAnyCaseGetsDoneAfterItsDetails)
{
    openDatabase();
    frmCalendar* calendar = frmCalendar::showForToolbar(window->openHerd());
    const QString day = sqlDay(0);
    // The word done is accepted in either letter case, while "yes" does not count. With an empty
    // description the details become " done", and the leading space is part of what is expected.
    const struct {
        const char* description;
        const char* done;
        const char* details;
    } cases[] = {{"Wormer", "DONE", "Wormer done"}, {"", "done", " done"}, {"Wormer", "yes", "Wormer"},
                 {"Wormer", "", "Wormer"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.done);
        // The rows go straight into the list and the page is built as a string, so neither the
        // database nor the page file plays a part. The first row is dated today to fall into the
        // month asked for.
        calendar->lstCalendar->setRows({{QString(), QStringLiteral("Bella"), QString::fromUtf8(c.description),
                                         QString::fromUtf8(c.done), QStringLiteral("health"), day},
                                        {QString(), QStringLiteral("Lost"), QStringLiteral("no date"), QString(),
                                         QString(), QStringLiteral("someday")}});
        const QString page = frmCalendar::GenerateHTMLCalendar(*calendar->lstCalendar, QDate::currentDate().month(),
                                                               QDate::currentDate().year());
        EXPECT_TRUE(page.contains(QStringLiteral("<div class='event-name'>Bella</div>\n<div class='event-details'>")
                                  + QString::fromUtf8(c.details) + QStringLiteral("</div>\n")));
        EXPECT_FALSE(page.contains(QStringLiteral("Lost"))) << "a row without a day is left out";
    }
}

TEST_F(CalendarWebPage, APageThatCannotBeWrittenIsSaidOnceAndNeitherShownNorOpened)
{
    openDatabase();
    frmCalendar* calendar = frmCalendar::showForToolbar(window->openHerd());
    ASSERT_EQ(browser.urls.size(), 1);
    // The opening has already written and handed over one page. Without its folder the next write
    // fails, so the address count must stay at 1.
    QDir(publicVar.htmlFolder).removeRecursively();
    calendar->cboFilter->setCurrentText(QStringLiteral("Heat"));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().at(0).startsWith(QStringLiteral("The calendar page could not be written:")));
    EXPECT_EQ(browser.urls.size(), 1) << "no browser for a page not written";
    EXPECT_NE(calendar->htmlCalendar->url(), QUrl::fromLocalFile(frmCalendar::pagePath()).adjusted(QUrl::RemoveFragment));
    EXPECT_FALSE(calendar->htmlCalendar->url().isLocalFile()) << "no stale page in the view";
    EXPECT_EQ(calendar->windowTitle(), QStringLiteral("Herd.qbx Calendar - Heat")) << "the list and title are rebuilt";
}

TEST_F(CalendarWebPage, TheCombinedCalendarReadsEveryHerdAndLeavesAllAsTheyWere)
{
    const QString open = openDatabase();
    const QByteArray key = programSettings::databaseKey();
    // A and B hold the same job on the same day, with B's marked done, and the combined list must
    // show it once. Plain has no key and is still read. Other is under a different key, so its job
    // must not appear and no message may complain about it.
    herd("A.qbx", key, "Shared job");
    herd("B.qbx", key, "Shared job", "YES");
    herd("Plain.qbx", QByteArray(), "Plain job");
    herd("Other.qbx", "another-key", "Hidden job");
    {
        // A herd whose reminders table lacks the due date and done columns. The run has to get
        // past it without a message and without adding the missing fields. The block ends the
        // connection's life before the files are recorded.
        db::Connection old;
        ASSERT_TRUE(old.open(QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Old.qbx")), key, true));
        ASSERT_TRUE(old.exec(QStringLiteral("CREATE TABLE reminders (id integer PRIMARY KEY, reminder)")));
    }
    const std::shared_ptr<Herd> held = window->openHerd();
    const std::shared_ptr<db::Connection> connection = held->sharedConnection();
    const std::shared_ptr<User> settings = held->sharedUser();
    const QString species = settings->animalType;
    const auto animal = publicVar.A;
    // Recorded after the last herd is written and before the calendar opens, so any difference
    // later comes from the calendar.
    const auto before = folderBytes();

    frmCalendar* calendar = frmCalendar::showForToolbar(window->openHerd());
    calendar->cboFilter->setCurrentText(QStringLiteral("Reminders"));
    QTest::mouseClick(calendar->btnCombined, Qt::LeftButton);
    // Read straight after the click, before events are processed again: the controls must be
    // locked from the start, not from the first progress report.
    EXPECT_FALSE(calendar->Toolbar11->isEnabled()) << "the controls wait for the run";
    waitForCombined(calendar);
    EXPECT_TRUE(calendar->Toolbar11->isEnabled());
    EXPECT_EQ(calendar->windowTitle(), QStringLiteral("Combined Database Calendar - Reminders"));
    EXPECT_EQ(calendar->btnCombined->text(), QStringLiteral("Show Current Database"));
    const QStringList descriptions = column(calendar->lstCalendar, calendarwindow::DescriptionColumn);
    EXPECT_EQ(descriptions.count(QStringLiteral("Shared job")), 1);
    EXPECT_EQ(descriptions.count(QStringLiteral("Plain job")), 1);
    EXPECT_EQ(descriptions.count(QStringLiteral("Hidden job")), 0);
    EXPECT_EQ(descriptions.count(QStringLiteral("Today")), 1);
    EXPECT_TRUE(pageText().contains(QStringLiteral("Shared job")));

    const auto after = folderBytes();
    EXPECT_EQ(after.size(), before.size()) << "no journal or other file beside the herds";
    for (const auto& [path, bytes] : before) {
        // The count comes first because at throws for a path that is gone.
        EXPECT_TRUE(after.count(path) && after.at(path) == bytes) << path.toStdString() << " byte for byte";
    }
    // These compare the shared pointers themselves. A herd closed and opened again from the same
    // file would look alike but be another object, and the check would fail.
    ASSERT_EQ(window->openHerd(), held);
    EXPECT_EQ(held->sharedConnection(), connection);
    EXPECT_TRUE(connection->isOpen());
    EXPECT_EQ(connection->path(), open);
    EXPECT_EQ(held->sharedUser(), settings);
    EXPECT_EQ(settings->animalType, species);
    EXPECT_EQ(publicVar.A, animal);
    EXPECT_EQ(openFilePath(), open);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(CalendarWebPage, AClosedDatabaseStaysClosedAndAFolderWithoutHerdsGivesTodayAlone)
{
    openDatabase();
    dataConnect::CloseData(&herdConnection());
    ASSERT_TRUE(openFilePath().isEmpty());
    const std::shared_ptr<Herd> held = window->openHerd();
    // Without a herd to show, the toolbar call goes to the combined calendar by itself, with no
    // click on the button.
    frmCalendar* calendar = frmCalendar::showForToolbar(nullptr);
    waitForCombined(calendar);
    EXPECT_TRUE(openFilePath().isEmpty());
    EXPECT_EQ(window->openHerd(), held);
    EXPECT_FALSE(held && held->connection().isOpen()) << "the closed database is not opened again";
    EXPECT_EQ(calendar->windowTitle(), QStringLiteral("Combined Database Calendar - All Events"));

    // The first window has to be gone before the second call, which must build its list from the
    // emptied folder.
    calendar->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir data(publicVar.VelmoranFolder);
    for (const QString& name : data.entryList(QDir::Files)) ASSERT_TRUE(data.remove(name));
    calendar = frmCalendar::showForToolbar(nullptr);
    // With no herd file to read, no background run is started, so the single row for today is
    // there at once and needs no wait.
    EXPECT_FALSE(calendar->combinedRunning());
    EXPECT_EQ(calendar->lstCalendar->rowCount(), 1);
    EXPECT_EQ(calendar->lstCalendar->cell(0, calendarwindow::DescriptionColumn), QStringLiteral("Today"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(CalendarWebPage, AStoppedCombinedRunLeavesListTitleAndPageAsTheyWere)
{
    openDatabase();
    herd("A.qbx", programSettings::databaseKey(), "Far job");
    frmCalendar* calendar = frmCalendar::showForToolbar(window->openHerd());
    const QStringList rows = column(calendar->lstCalendar, calendarwindow::DescriptionColumn);
    const QString title = calendar->windowTitle();
    const QByteArray page = testfiles::readFile(frmCalendar::pagePath());
    ScriptedProgress progress;
    // Stop is pressed at a report only once the progress window offers it, which makes the run end
    // partway without relying on timing.
    const auto reportStep = progress.onReport([&progress] {
        if (progress.window().stopOffered) progress.pressStop();
    });
    // Sets the flag and calls the load directly instead of clicking the button, so the run begins
    // from a known state with the progress already scripted.
    calendar->combinedDb = true;
    calendar->loadCombinedCalendar(false);
    QSignalSpy finished(calendar, &frmCalendar::combinedFinished);
    ASSERT_TRUE(finished.wait(60000));
    // The signal's argument tells whether the run was completed; a stopped one sends false.
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_EQ(column(calendar->lstCalendar, calendarwindow::DescriptionColumn), rows);
    EXPECT_EQ(calendar->windowTitle(), title);
    EXPECT_EQ(testfiles::readFile(frmCalendar::pagePath()), page);
    EXPECT_TRUE(calendar->Toolbar11->isEnabled());
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(CalendarWebPage, Screenshots)
{
    openDatabase();
    // The new animal's id links the vaccination below to Bella.
    const QString bella = insertRow(herdConnection(), QStringLiteral("tree"),
                                    Columns{{"name", "Bella"}, {"owner", "True"}, {"deceased", "False"},
                                               {"sold", "False"}, {"dob", QDate::currentDate().addYears(-3)}});
    insertRow(herdConnection(), QStringLiteral("vaccinations"),
              Columns{{"nameId", bella}, {"duedate", sqlDay(0)}, {"vaccination", "Wormer"}, {"done", "True"}});
    insertRow(herdConnection(), QStringLiteral("reminders"), Columns{{"duedate", sqlDay(0)}, {"reminder", "Order hay"}});
    for (const int size : {11, 16}) {
        publicVar.gIntFontSize = size;
        frmCalendar* calendar = frmCalendar::showForToolbar(window->openHerd());
        QSignalSpy loaded(calendar->htmlCalendar, &QWebEngineView::loadFinished);
        if (loaded.isEmpty()) {
            ASSERT_TRUE(loaded.wait(30000));
        }
        QTest::qWait(4000); // the cards' entrance animation
        screenshots::saveScreen(QStringLiteral("calendar-webpage-%1").arg(size));
        if (size == 11) { // the page from its top: the first cards' headers
            QSignalSpy top(calendar->htmlCalendar, &QWebEngineView::loadFinished);
            // An address made from the local path treats the number sign as part of the name, so
            // it carries no fragment and the page is shown from its top.
            calendar->htmlCalendar->load(QUrl::fromLocalFile(frmCalendar::pagePath()));
            ASSERT_TRUE(top.wait(30000));
            QTest::qWait(4000);
            screenshots::saveScreen(QStringLiteral("calendar-webpage-top"));
        }
        // The window is built anew for the second text size, so the old one must be deleted first.
        calendar->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

} // namespace
