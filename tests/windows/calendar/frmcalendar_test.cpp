// The calendar window over the real main window and a small herd: the
// filter, the Date heading, the toolbar in both views, the Add menu's round
// trip, the start-up box, Export, Pdf and the menu's Calendar.
#include "windows/frmcalendar.h"
#include "data/db/database.h"
#include "data/herd/herd.h"

#include "base/desktop.h"
#include "base/workerthreads.h"
#include "data/db/user.h"
#include "data/herd/connectdata.h"
#include "support/insertrow.h"
#include "support/screenshots.h"
#include "support/scriptedchooser.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"
#include "support/urlcatcher.h"
#include "support/waitfor.h"
#include "widgets/menuaddedit.h"
#include "windows/calendar/calendaradd.h"
#include "windows/mainwindow/mainwindowfixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QWebEngineView>

#include <algorithm>
#include <functional>

namespace {

using mainwindowtest::names;

// Gives the ISO text of the day that many days from today, so the test rows move with the clock.
// On 10 March, sqlDay(-5) ends in "03-05" and sqlDay(3) in "03-13".
QString sqlDay(int fromToday)
{
    return QDate::currentDate().addDays(fromToday).toString(QStringLiteral("yyyy-MM-dd"));
}

// Each test starts with an open database that holds one record per event source. It opens the
// window through opened(), queues its answers in messages before the action that asks, and reads
// the list back with column().
class CalendarWindow : public MainWindowFixture {
protected:
    // The open file and its settings record, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    User& herdSettings() const { return window->openHerd()->user(); }

    // The order matters: the base class makes the main window, openDatabase() gives it the herd
    // that herdConnection() reads, and only then can herd() insert rows. The html folder is set
    // before a calendar exists, so the pages and pdf files land in the test's own folder.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        publicVar.htmlFolder = folder.filePath(QStringLiteral("html"));
        QDir().mkpath(publicVar.htmlFolder);
        herd();
    }
    void TearDown() override
    {
        // existing() is null when the test has closed its calendar or never opened one.
        if (frmCalendar* calendar = frmCalendar::existing()) calendar->close();
        // A deletion posted by close() would otherwise wait for an event loop to come round.
        // Flushing it here ends the window while the main window and the database still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A combined run given up still reads (and translates) until it sees
        // its token: it ends before the program's state is put back.
        EXPECT_TRUE(workerThreads::waitForDone(60000));
        MainWindowFixture::TearDown();
    }

    // Returns the new row's id as text, which herd() stores as motherId and nameId in the rows
    // that belong to the animal.
    QString insert(const char* table, const std::vector<std::pair<const char*, QVariant>>& columns)
    {
        return insertRow(herdConnection(), QString::fromLatin1(table), columns);
    }

    // One record of each source, inside the window.
    void herd()
    {
        // The birth date is five days ahead and then three years back, so the birthday falls
        // inside the window. On 10 March 2025 it is 15 March 2022. The id is kept because the
        // mating, the vaccination and the heat all point to this animal.
        const QString bella = insert("tree", {{"name", "Bella"}, {"owner", "True"}, {"deceased", "False"},
                                              {"sold", "False"}, {"dob", QDate::currentDate().addDays(5).addYears(-3)}});
        // Marked unsuccessful, yet the filter test expects a breeding row from it.
        insert("breeding", {{"motherId", bella}, {"mated", sqlDay(-5)}, {"unsuccessful", "True"}});
        insert("vaccinations", {{"nameId", bella}, {"duedate", sqlDay(3)}, {"vaccination", "Rabies"}});
        insert("reminders", {{"duedate", sqlDay(-2)}, {"reminder", "Order hay"}});
        // Two dates in one record, of which the filter test expects a single heat row.
        insert("heat", {{"nameId", bella}, {"proestrusDate", sqlDay(-1)}, {"estrusDate", sqlDay(1)}});
    }

    // Opens the calendar on the main window's herd. The check is an EXPECT because an ASSERT
    // cannot be used in a function that returns a value.
    frmCalendar* opened()
    {
        frmCalendar* calendar = frmCalendar::showForToolbar(window->openHerd());
        EXPECT_TRUE(calendar->isVisible());
        return calendar;
    }

    // The cells come in the order of the rows on show, so a test can compare sorting as well as
    // content. Hidden columns can be read too.
    static QStringList column(const RecordList* list, int column)
    {
        QStringList cells;
        for (int row = 0; row < list->rowCount(); ++row) cells << list->cell(row, column);
        return cells;
    }

    // Finds a toolbar action by its object name in any letter case, or gives null. Most callers
    // use the result at once, so the name must be one the toolbar holds in its present state.
    static QAction* item(frmCalendar* calendar, const char* name)
    {
        for (QAction* action : calendar->Toolbar11->actions())
            if (action->objectName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return action;
        return nullptr;
    }

    // Selecting everything first makes the new keys replace the old filter. The keys arrive one by
    // one, so the window sees each partial text, such as "H" and "HE", before the whole word.
    static void typeFilter(frmCalendar* calendar, const QString& text)
    {
        calendar->cboFilter->lineEdit()->selectAll();
        QTest::keyClicks(calendar->cboFilter->lineEdit(), text);
    }

    // The toolbar's Pdf to its end: whether the file was written, and what
    // was handed to the desktop's viewer.
    struct PdfRun {
        // Tells a print that reported failure from one that never reported at all: written is also
        // false when the wait ran out, so tests check this one first.
        bool ended = false;
        bool written = false;
        std::vector<QUrl> viewed;
    };
    // Swaps the desktop's opener for one that only records the address, so no viewer starts. The
    // lambda holds a reference to the local run, which is why the former opener goes back before
    // the return.
    static PdfRun runPdf(frmCalendar* calendar)
    {
        PdfRun run;
        const desktop::Opener previous = desktop::setOpener([&run](const QUrl& url) {
            run.viewed.push_back(url);
            return true;
        });
        QSignalSpy finished(calendar, &frmCalendar::pdfFinished);
        item(calendar, "btnPdf")->trigger();
        // wait() notices only a signal that arrives while it is waiting, so this relies on the
        // print ending after trigger() has returned.
        run.ended = finished.wait(60000);
        desktop::setOpener(previous);
        // The signal's first argument is read only once a signal has come; at(0) on an empty spy
        // would be out of range.
        run.written = run.ended && finished.at(0).at(0).toBool();
        return run;
    }
    // Needs the pdftotext program on the search path. The "-" sends the text to standard output
    // instead of a file beside the pdf, where it would upset the tests that list the folder.
    static QString pdfText()
    {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {frmCalendar::pdfPath(), QStringLiteral("-")});
        EXPECT_TRUE(text.waitForFinished(30000));
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    // Stands in for the user at every message box. Most tests end by checking that texts() is
    // empty, which catches a box nobody expected.
    ScriptedMessages messages;
    UrlCatcher browser; // every load hands its page to the browser
};

// The first six texts differ from the sources' names in letter case alone. "Matings" names no
// source, so it leaves nothing but the Today row.
TEST_F(CalendarWindow, FiltersTypedInCapitalsChooseTheirSources)
{
    frmCalendar* calendar = opened();
    // The empty category belongs to the Today row, which stays under every filter. "HEALTH"
    // therefore expects two rows: the vaccination and Today.
    const struct {
        const char* typed;
        QStringList categories;
    } cases[] = {
        {"ALL EVENTS", {"", "birthday", "breeding", "health", "heat", "reminders"}},
        {"BREEDING", {"", "breeding"}},
        {"HEALTH", {"", "health"}},
        {"REMINDERS", {"", "reminders"}},
        {"BIRTHDAYS", {"", "birthday"}},
        {"HEAT", {"", "heat"}},
        {"Matings", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        typeFilter(calendar, QString::fromLatin1(c.typed));
        QStringList categories = column(calendar->lstCalendar, calendarwindow::CategoryColumn);
        // The list runs by date while the table above is alphabetical, with the empty text first.
        // Sorting makes the two comparable and still shows up a missing or doubled row.
        categories.sort();
        EXPECT_EQ(categories, c.categories);
        EXPECT_TRUE(column(calendar->lstCalendar, calendarwindow::DescriptionColumn).contains(QStringLiteral("Today")));
        // The title repeats the filter as it was typed, capitals included.
        EXPECT_TRUE(calendar->windowTitle().endsWith(QStringLiteral("Calendar - ") + QString::fromLatin1(c.typed)));
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(CalendarWindow, TheDateHeadingSortsBothWaysOnTheHiddenDayAndAReloadKeepsIt)
{
    frmCalendar* calendar = opened();
    RecordList* list = calendar->lstCalendar;
    const auto days = [&] { return column(list, calendarwindow::SqlDateColumn); };
    // The expected orders are made from the rows themselves, so the test needs no fixed dates. The
    // hidden column is used because its text sorts in the order of the days.
    QStringList ascending = days();
    std::sort(ascending.begin(), ascending.end());
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    // With too few rows the two directions could look alike and the checks below would prove
    // little.
    ASSERT_GT(ascending.size(), 3);
    EXPECT_EQ(days(), ascending) << "earliest first at the first load";
    clickHeading(list, calendarwindow::DateColumn);
    EXPECT_EQ(days(), descending);
    clickHeading(list, calendarwindow::DateColumn);
    EXPECT_EQ(days(), ascending);
    // The third click on Date makes it descending again: the first load was ascending, then came
    // descending, ascending, descending. The Name click then disturbs the rows, so only a
    // remembered direction can bring them back at the reload.
    clickHeading(list, calendarwindow::DateColumn);
    clickHeading(list, calendarwindow::NameColumn); // the Name heading sorts on the names
    item(calendar, "btnBrowser")->trigger();
    EXPECT_EQ(days(), descending) << "the direction the Date heading chose last";
    EXPECT_EQ(calendar->dateOrder(), Qt::DescendingOrder);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The names are compared as whole lists, so a wrong order or a second Add button fails as surely
// as a missing one.
TEST_F(CalendarWindow, TheToolbarHasTheAddMenuOnlyForTheOpenDatabaseAndNeverTwice)
{
    frmCalendar* calendar = opened();
    const QStringList outputs = {"btnExport", "btnGoogle", "btnlist", "btnBrowser", "btnPdf", "btnPrint"};
    const QStringList withAdd = QStringList{"btnAdd"} + outputs;
    EXPECT_EQ(names(calendar->Toolbar11->actions()), withAdd);
    QStringList entries;
    for (QAction* entry : item(calendar, "btnAdd")->menu()->actions()) entries << entry->text();
    // The first entry is the herd's own word for its animals, taken from the settings; the other
    // four are fixed.
    EXPECT_EQ(entries, (QStringList{herdSettings().animalType, "Treatment", "Mating", "Reminder", "Heat"}));
    EXPECT_EQ(item(calendar, "btnPdf")->toolTip(), QStringLiteral("Make pdf file"));

    // Switching to all databases and back rebuilds the toolbar twice. Add must go on the first
    // click and return once, in first place, on the second.
    QTest::mouseClick(calendar->btnCombined, Qt::LeftButton);
    EXPECT_TRUE(calendar->combinedDb);
    EXPECT_EQ(names(calendar->Toolbar11->actions()), outputs);
    EXPECT_EQ(calendar->btnCombined->text(), QStringLiteral("Show Current Database"));
    QTest::mouseClick(calendar->btnCombined, Qt::LeftButton);
    EXPECT_FALSE(calendar->combinedDb);
    EXPECT_EQ(names(calendar->Toolbar11->actions()), withAdd);
    EXPECT_EQ(calendar->btnCombined->text(), QStringLiteral("Show All Databases"));

    calendar->close();
    // Kept in a local pointer because its connection and folders are lent to a second Herd, which
    // differs in having no settings record.
    const std::shared_ptr<Herd> open = window->openHerd();
    calendar = frmCalendar::showForToolbar(std::make_shared<Herd>(open->sharedConnection(), nullptr, open->folders()));
    EXPECT_EQ(names(calendar->Toolbar11->actions()), outputs) << "no settings, no Add menu";
    calendar->close();
    // Without a herd the window is the combined calendar from the start, so the button that
    // switches between the two views is hidden.
    calendar = frmCalendar::showForToolbar(nullptr);
    EXPECT_EQ(names(calendar->Toolbar11->actions()), outputs) << "the combined calendar";
    EXPECT_TRUE(calendar->btnCombined->isHidden());
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(CalendarWindow, EachAddItemHidesTheCalendarWhichComesBackReloadedWhenItsWindowCloses)
{
    struct Case {
        const char* entry;
        std::function<QWidget*()> window; // null: nothing opens
    };
    const std::vector<Case> cases = {
        {"Treatment", [] { return QApplication::activeWindow(); }},
        {"Mating", [] { return QApplication::activeWindow(); }},
        {"Heat", [] { return QApplication::activeWindow(); }},
        {"animal", [] { return static_cast<QWidget*>(frmAddRecord::sharedIfOpen()); }},
        {"Reminder", [] { return QApplication::activeWindow(); }},
    };
    // Each round triggers one Add entry, closes the window it opened and expects the calendar back
    // with its rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        frmCalendar* calendar = opened();
        // Emptied first, so rows found at the end can only come from a reload and not from the
        // list as it was before.
        calendar->lstCalendar->clearRows();
        // "animal" stands in for the entry whose text is the herd's own animal type, known only
        // once the settings are open.
        const QString text = QLatin1String(c.entry) == QLatin1String("animal") ? herdSettings().animalType
                                                                              : QString::fromLatin1(c.entry);
        QAction* entry = nullptr;
        for (QAction* candidate : item(calendar, "btnAdd")->menu()->actions())
            if (candidate->text() == text) entry = candidate;
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        EXPECT_FALSE(calendar->isVisible());
        QWidget* added = nullptr;
        // The entries open different kinds of window, so the new one is found as the visible
        // top-level window that is neither the main window nor the calendar.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != window && top != calendar) added = top;
        ASSERT_NE(added, nullptr);
        added->close();
        // Lets anything that closing the window has queued run before the calendar is looked at.
        QCoreApplication::processEvents();
        EXPECT_TRUE(calendar->isVisible());
        // More than one, because the Today row alone would not show that the events were read
        // again.
        EXPECT_GT(calendar->lstCalendar->rowCount(), 1) << "reloaded";
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(CalendarWindow, TheStartUpBoxIsStoredWhenTheWindowClosesOnly)
{
    frmCalendar* calendar = opened();
    calendar->chkShowOnStartup->setChecked(true);
    // Hiding is what an Add item does to the calendar, so it must not store the box; the flag
    // changes only at close().
    calendar->hide();
    EXPECT_FALSE(publicVar.showCalendarOnStartup);
    calendar->close();
    EXPECT_TRUE(publicVar.showCalendarOnStartup);
    EXPECT_TRUE(frmCalendar::instance(window->openHerd())->chkShowOnStartup->isChecked()) << "a new window shows the flag";
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(CalendarWindow, ExportWritesTheFiveShownColumns)
{
    frmCalendar* calendar = opened();
    // Narrows the list to the reminder and the Today row, which with the heading line makes the
    // three lines expected below.
    typeFilter(calendar, QStringLiteral("Reminders"));
    const QString path = folder.filePath(QStringLiteral("calendar.csv"));
    ScriptedChooser chooser([&](const QString&, const QString&, const QString&) { return path; });
    const desktop::Opener previous = desktop::setOpener([](const QUrl&) { return true; });
    // Queued before the trigger, because the question is asked while the trigger is still running.
    messages.answer(messages::Answer::Yes); // the whole list
    item(calendar, "btnExport")->trigger();
    desktop::setOpener(previous);
    const QStringList lines = QString::fromUtf8(testfiles::readFile(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Date,Name,Description,Done,Category"));
    // The leading comma ends the date, which is left out because it changes daily. The two commas
    // together are the empty Done column.
    EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QStringLiteral(",Reminder,Order hay,,reminders")));
    // Four commas make five columns, which shows that the hidden day column is not exported. The
    // count works because none of these cells holds a comma itself.
    for (const QString& line : lines) EXPECT_EQ(line.count(QLatin1Char(',')), 4) << line.toStdString();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].question) << "only whether to export the whole list";
}

TEST_F(CalendarWindow, PdfPrintsThePageShownAndRefusesWithoutOne)
{
    frmCalendar* calendar = opened();
    // That the removal succeeds proves the load wrote a page; its absence then sets up the
    // refusal.
    ASSERT_TRUE(QFile::remove(frmCalendar::pagePath())) << "each load writes its page";
    item(calendar, "btnPdf")->trigger();
    EXPECT_EQ(messages.texts(), QStringList{"There is no calendar page to make a pdf file of."});
    EXPECT_FALSE(QFileInfo::exists(frmCalendar::pdfPath()));

    testfiles::writeFile(frmCalendar::pagePath(),
                         "<html><body><h1>Calendar of Bella</h1><p id='today'>Order hay</p></body></html>");
    // Hides the fixture's opened() from here on; the test already has its calendar.
    std::vector<QUrl> opened;
    const desktop::Opener previous = desktop::setOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    // Created after the refused attempt, so it can only count the second print.
    QSignalSpy finished(calendar, &frmCalendar::pdfFinished);
    item(calendar, "btnPdf")->trigger();
    ASSERT_TRUE(finished.wait(60000));
    desktop::setOpener(previous);
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    EXPECT_EQ(opened, std::vector<QUrl>{QUrl::fromLocalFile(frmCalendar::pdfPath())});
    // Printing must leave the view on screen at the page's "today" mark.
    EXPECT_EQ(calendar->htmlCalendar->url().fragment(), QStringLiteral("today"));
    QProcess check;
    // qpdf checks the structure of the file and exits with 0 when it finds neither errors nor
    // warnings. The text is looked for separately below.
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), frmCalendar::pdfPath()});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {frmCalendar::pdfPath(), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Calendar of Bella")));
    // Still the one message from the refusal, so the successful print added none.
    EXPECT_EQ(messages.texts().size(), 1);
}

// The page as each load writes it: its month cards slide in from
// transparent on screen, and the PDF still holds every event's text.
TEST_F(CalendarWindow, PdfOfTheCalendarPageHoldsTheEventsNames)
{
    frmCalendar* calendar = opened();
    item(calendar, "btnlist")->trigger(); // the page out of view, as after List
    const PdfRun run = runPdf(calendar);
    ASSERT_TRUE(run.ended);
    ASSERT_TRUE(run.written) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(run.viewed, std::vector<QUrl>{QUrl::fromLocalFile(frmCalendar::pdfPath())});
    const QString written = pdfText();
    // One text each from the reminder, the vaccination and the animal, so the pdf is shown to hold
    // several sources.
    for (const char* shown : {"Order hay", "Rabies", "Bella"})
        EXPECT_TRUE(written.contains(QLatin1String(shown))) << shown << " in:\n" << written.toStdString();
    // The "#" is part of the page's file name on disk here, not the start of a fragment.
    EXPECT_EQ(QDir(publicVar.htmlFolder).entryList(QDir::Files),
              (QStringList{QStringLiteral("calendar#today.html"), QStringLiteral("calendar.pdf")}))
        << "nothing of the printing left beside them";
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(CalendarWindow, APdfThatHoldsNoneOfThePagesTextIsAFailure)
{
    frmCalendar* calendar = opened();
    // The words are in the page but are not drawn, so printing gives a pdf without them. That must
    // count as a failure: the signal carries false, the viewer stays shut and no pdf is left
    // behind.
    testfiles::writeFile(frmCalendar::pagePath(),
                         "<html><head></head><body style='visibility: hidden'><p id='today'>Order hay</p></body></html>");
    const PdfRun run = runPdf(calendar);
    ASSERT_TRUE(run.ended);
    EXPECT_FALSE(run.written);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("The pdf file could not be written: ") + frmCalendar::pdfPath()
                                            + QStringLiteral("\nIt holds none of the calendar's text.")});
    EXPECT_TRUE(run.viewed.empty());
    EXPECT_EQ(QDir(publicVar.htmlFolder).entryList(QDir::Files), QStringList{QStringLiteral("calendar#today.html")});
}

// The printed copy asks nothing of the network: the page's web font link
// would otherwise hold the print until the name lookup gave up.
TEST_F(CalendarWindow, ThePdfAsksNothingOfTheNetwork)
{
    frmCalendar* calendar = opened();
    int asked = 0;
    QTcpServer server;
    // No port is given, so the system picks a free one. Listening comes before the page is written
    // because the link needs that number.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&asked] { ++asked; });
    testfiles::writeFile(frmCalendar::pagePath(),
                         QStringLiteral("<html><head><link rel='stylesheet' href='http://127.0.0.1:%1/font.css'></head>"
                                        "<body><p id='today'>Order hay</p></body></html>")
                             .arg(server.serverPort())
                             .toUtf8());
    const PdfRun run = runPdf(calendar);
    ASSERT_TRUE(run.ended);
    EXPECT_TRUE(run.written) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(pdfText().contains(QLatin1String("Order hay")));
    // A request for the style sheet would have connected during the event loop in runPdf(), and
    // the counter would show it.
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(CalendarWindow, TheMenusCalendarLoadsAndWantsADatabase)
{
    QAction* menu = window->findChild<QAction*>(QStringLiteral("mnuCalendar"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    menu->trigger();
    frmCalendar* calendar = frmCalendar::existing();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_GT(calendar->lstCalendar->rowCount(), 1) << "the events, not an empty window";
    calendar->close();
    // Carries out the closed window's deletion before its connection is closed, and lets
    // existing() be null at the end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dataConnect::CloseData(&herdConnection());
    // Checked before the second trigger, so the message below can only come from asking without a
    // database.
    EXPECT_TRUE(messages.texts().isEmpty());
    menu->trigger();
    EXPECT_EQ(messages.texts(), QStringList{"Please open a database first"});
    EXPECT_EQ(frmCalendar::existing(), nullptr);
}

TEST_F(CalendarWindow, Screenshots)
{
    frmCalendar* calendar = opened();
    item(calendar, "btnlist")->trigger();
    EXPECT_TRUE(calendar->lstCalendar->isVisible());
    EXPECT_FALSE(calendar->htmlCalendar->isVisible()) << "List leaves the list alone in view";
    screenshots::saveScreen(QStringLiteral("calendar-list"));
    testfiles::writeFile(frmCalendar::pagePath(),
                         "<html><body><h1 id='today'>Calendar page</h1><p>Order hay</p></body></html>");
    calendar->close();
    calendar = opened();
    QSignalSpy loaded(calendar->htmlCalendar, &QWebEngineView::loadFinished);
    // Waits only if the page has not finished loading yet. The result is not checked, so a slow
    // page gives a poor picture but no failure.
    if (loaded.isEmpty()) loaded.wait(30000);
    screenshots::saveScreen(QStringLiteral("calendar-page"));
    // The window keeps its own text size, whatever the user's.
    calendar->close();
    // Changed while no calendar is open, so the next window is built with the larger size in
    // force.
    publicVar.gIntFontSize = 16;
    calendar = opened();
    item(calendar, "btnlist")->trigger();
    screenshots::saveScreen(QStringLiteral("calendar-list-16"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

} // namespace
