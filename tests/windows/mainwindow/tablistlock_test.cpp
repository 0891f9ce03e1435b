// The tab lists while another program holds the file, driven through the
// real main window: a page chosen behind the hold waits in the wait window;
// one Stop ends the page's fill with a line in its list saying the file is
// in use (never an empty list that would read as "no records"), the user
// told those words once; once the file is let go of the same page lists
// the file's rows.
#include "mainwindowfixture.h"

#include "data/db/lockwait.h"
#include "data/health/diet.h"
#include "support/casenames.h"
#include "support/insertrow.h"
#include "support/scriptedmessages.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/frmwait.h"

#include <QDate>
#include <QImage>
#include <QTabBar>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <functional>

namespace {

// Dates are counted back from today, so a row keeps its age whenever the tests run: daysAgo(10) on
// 2024-03-15 gives 2024-03-05.
QString daysAgo(int days) { return QDate::currentDate().addDays(-days).toString(QStringLiteral("yyyy-MM-dd")); }

using Rows = QList<QStringList>;

// Copies the cell texts out of the list, so that a fill taken before the hold can be compared with
// a later one by ==, after the list itself has changed.
Rows rowsOf(const RecordList* list)
{
    Rows rows;
    for (int row = 0; row < list->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column) cells << list->cell(row, column);
        rows << cells;
    }
    return rows;
}

// Whether the list is the one line saying the file is in use.
bool saysInUse(const Rows& rows)
{
    // One cell must equal the stopped words as a whole, and the row must stand alone. An empty
    // list fails on the size before front() is reached.
    return rows.size() == 1 && rows.front().contains(db::lockWait::stoppedWords());
}

// Whether the list's first row shows any text: dark pixels in its band.
bool firstRowPainted(RecordList* list)
{
    // The picture is taken of the viewport as drawn, which catches a row that is held in the model
    // but not painted.
    const QImage shown = list->viewport()->grab().toImage();
    const int top = list->visualRect(list->model()->index(0, 0)).top();
    const int bottom = std::min(shown.height(), top + list->sizeHintForRow(0));
    // The band is cut to the picture at both ends: a scrolled list can give a negative top, and
    // pixelColor() needs a position inside the image.
    for (int y = std::max(top, 0); y < bottom; ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y).lightness() < 100) return true;
    return false;
}

// Sets the file up with two animals and a second connection that can lock it, and runs a timer
// that notes and, when told to, stops the wait window. The row() helper and the two ids are public
// because the store functions of the table below stand outside the class.
class TabListUnderLock : public MainWindowFixture {
public:
    QString row(const char* table, std::initializer_list<std::pair<const char*, QString>> columns)
    {
        return insertRow(herdConnection(), QString::fromLatin1(table), columns);
    }

    // Ids of the two stored animals, as text; Bella is made the current one.
    QString bella;
    QString rex;

protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        bella = row("tree", {{"name", "Bella"}, {"sex", "female"}, {"DOB", "2020-01-01"}});
        rex = row("tree", {{"name", "Rex"}, {"sex", "male"}, {"DOB", "2020-01-01"}});
        window->SetCurrentAnimal(bella);
        // A connection of its own on the same path and key: SQLite sets its lock against the
        // window's connection just as it would another program's.
        ASSERT_TRUE(other.open(herdConnection().path(), programSettings::databaseKey()));
        // Each turn of the event loop looks whether the wait stands; the
        // timer fires only while the event loop turns.
        QObject::connect(&look, &QTimer::timeout, [this] {
            // isOpen() is asked first, so instance() is reached only while a wait window exists.
            if (!frmWait::isOpen() || !frmWait::instance()->isVisible()) return;
            // A line is noted at each tick that finds the window visible, not once per wait. The
            // count in the test below holds because the same tick also presses Stop.
            linesShown << frmWait::instance()->lblMessage->text();
            if (stopEveryWait) QTest::mouseClick(frmWait::instance()->btnStop, Qt::LeftButton);
        });
        look.start(1);
    }
    void TearDown() override
    {
        // The timer goes first, so no tick looks at a wait window during the rest; then the lock
        // is let go and the second connection closed, before the fixture takes down the main
        // window.
        look.stop();
        letGo();
        other.close();
        QCoreApplication::processEvents();  // a stopped action is over
        MainWindowFixture::TearDown();
    }

    // Another program takes the file and changes a row, not committed yet.
    void holdFile()
    {
        // EXCLUSIVE takes the lock at once, where a plain BEGIN would wait for the first statement
        // that needs one.
        ASSERT_EQ(sqlite3_exec(other.handle(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        // The note is written to Rex's row, yet the test expects the same rows after the commit,
        // so a page in the table must not list this column.
        ASSERT_EQ(sqlite3_exec(other.handle(), "UPDATE tree SET notes = 'other program' WHERE name = 'Rex'", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        // Reached only when both statements went through, since a failed ASSERT leaves the
        // function.
        held = true;
    }
    void letGo()
    {
        // The exchange makes a second call do nothing: the test lets go itself, and TearDown()
        // calls this again for a test that broke off earlier.
        if (!std::exchange(held, false)) return;
        EXPECT_EQ(sqlite3_exec(other.handle(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    }

    // A click on a page's tab, as the user chooses the page.
    static void clickPage(TabPanel* pages, int page)
    {
        // The tab is clicked at its centre, and the panel's value must then be that page. A failed
        // check here leaves only this function, not the test.
        QTabBar* tabs = pages->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        ASSERT_EQ(pages->value(), page);
    }

    db::Connection other;
    bool held = false;
    QTimer look;
    QStringList linesShown;
    // True only around the click under test, so a wait at another time is noted but not stopped.
    bool stopEveryWait = false;
};

// A page of a section whose list reads the file as the page is chosen.
struct TabListRoad {
    // Names the case in the test output through PrintTo().
    const char* name;
    int section;  // as the section headings count them
    // Pages and list are reached by functions, because the table is built before a main window
    // exists.
    TabPanel* (*pages)(frmTree& window);
    int page;
    // Going here and back makes the choice of the page a change again, so that its list is read
    // anew.
    int elsewhere;  // another page of the section
    RecordList* (*list)(frmTree& window);
    // Run before the page is first chosen; without a stored row the test could not tell an empty
    // list from a lost one.
    std::function<void(TabListUnderLock& test)> store;  // what the page lists
};

// googletest finds this by the argument's type and prints the name in place of the struct's bytes.
void PrintTo(const TabListRoad& road, std::ostream* os) { *os << road.name; }

TabPanel* healthPages(frmTree& w) { return w.healthSection().TabStripHealth; }
TabPanel* breedingPages(frmTree& w) { return w.breedingSection().TabStripBreeding; }
TabPanel* financePages(frmTree& w) { return w.financeSection().TabStripFinance; }
TabPanel* animalPages(frmTree& w) { return w.animalSection().tabstripIndividual; }

// One entry for each page tested. The section number, the pages function and the list must belong
// together: 0 goes with the animal pages, 1 with health, 2 with breeding and 3 with finance.
// `elsewhere` must differ from `page`.
const TabListRoad tabListRoads[] = {
    {"Treatments", 1, healthPages, 0, 1, [](frmTree& w) { return w.healthSection().lstReminders; },
     [](TabListUnderLock& t) {
         t.row("vaccinations", {{"nameId", t.bella}, {"dueDate", daysAgo(10)}, {"vaccination", "Rabies"},
                                {"category", "Vaccine"}, {"done", "no"}});
     }},
    {"Diet", 1, healthPages, 1, 0, [](frmTree& w) { return w.healthSection().lstDiet; },
     [](TabListUnderLock& t) {
         // The day is worked out from today's date, so the feed belongs to the day the test runs
         // on.
         t.row("diet", {{"nameId", t.bella},
                        {"day", QString::number(diet::weekdayNumber(QDate::currentDate()))},
                        {"time", "08:00"},
                        {"feed", "Hay"}});
     }},
    {"Heat", 2, breedingPages, 0, 1, [](frmTree& w) { return w.breedingSection().lstHeat; },
     [](TabListUnderLock& t) {
         // The four lengths add up to 9 + 9 + 60 + 150 = 228 days, so a heat begun 20 days ago is
         // past the first 18 and still inside the cycle.
         ASSERT_TRUE(t.herdConnection().exec(QStringLiteral("UPDATE settings SET proestrus = '9', estrus = '9', "
                                                            "diestrus = '60', anestrus = '150' WHERE id = 1")));
         // The UPDATE went straight to the table, so the settings object has to read its row again
         // to know the new lengths.
         t.herdSettings().getSettings(t.herdConnection(), User::ProgramDates::FollowCountry);
         t.row("heat", {{"nameId", t.bella}, {"proestrusDate", daysAgo(20)}});
     }},
    {"Matings", 2, breedingPages, 1, 0, [](frmTree& w) { return w.breedingSection().lstMating; },
     [](TabListUnderLock& t) {
         t.row("breeding", {{"fatherId", t.rex}, {"motherId", t.bella}, {"mated", daysAgo(30)}});
     }},
    {"Pairs", 2, breedingPages, 2, 0, [](frmTree& w) { return w.breedingSection().lstLitters; },
     [](TabListUnderLock& t) {
         // The pair comes from a child that names both parents; no mating is stored for it.
         t.row("tree", {{"name", "Kit"}, {"DOB", daysAgo(40)}, {"motherId", t.bella}, {"fatherId", t.rex},
                        {"sex", "female"}, {"breeder", "True"}});
     }},
    {"Purchases", 3, financePages, 0, 2, [](frmTree& w) { return w.financeSection().lstPurchases; },
     [](TabListUnderLock& t) {
         t.row("purchases", {{"nameId", t.bella}, {"DatePurchased", daysAgo(50)}, {"Price", "5"}});
     }},
    {"For Sale", 3, financePages, 1, 0, [](frmTree& w) { return w.financeSection().lstForSale; },
     [](TabListUnderLock& t) {
         // The mark on the animal and the sale row are both stored, the latter with a date for
         // sale and no date sold.
         ASSERT_TRUE(t.herdConnection().exec(QStringLiteral("UPDATE tree SET forSale = 'True' WHERE id = ?"), {t.rex}));
         t.row("soldstock", {{"nameId", t.rex}, {"DateForSale", daysAgo(5)}, {"Price", "10"}});
     }},
    {"Sold", 3, financePages, 2, 0, [](frmTree& w) { return w.financeSection().lstSold; },
     [](TabListUnderLock& t) {
         t.row("soldstock", {{"nameId", t.bella}, {"DateSold", daysAgo(60)}, {"Price", "5"}, {"SoldTo", "Bo"}});
     }},
    {"Expenditure", 3, financePages, 4, 0, [](frmTree& w) { return w.financeSection().lstExpenditure; },
     [](TabListUnderLock& t) {
         t.row("expenditure", {{"nameId", t.bella}, {"expense_date", daysAgo(70)}, {"expense", "5"},
                               {"category", "Feed"}, {"details", "Hay"}});
     }},
    {"Waiting", 3, financePages, 5, 0, [](frmTree& w) { return w.financeSection().lstWaiting; },
     [](TabListUnderLock& t) {
         t.row("waiting", {{"appliedDate", daysAgo(80)}, {"father", t.rex}, {"mother", t.bella},
                           {"agreedPrice", "75"}});
     }},
    {"Journal", 0, animalPages, 1, 0, [](frmTree& w) { return w.animalSection().lstJournal; },
     [](TabListUnderLock& t) {
         t.row("journal", {{"nameId", t.bella}, {"journalDate", daysAgo(90)}, {"journalTime", "09:00"},
                           {"note", "Groomed"}});
     }},
    {"Shows", 0, animalPages, 4, 0, [](frmTree& w) { return w.animalSection().lstShows; },
     [](TabListUnderLock& t) {
         t.row("shows", {{"nameId", t.bella}, {"name", "Bella"}, {"show", "Spring"}, {"showDate", daysAgo(100)},
                         {"class", "Adult"}, {"place", "1"}});
     }},
};

// Joins the locked file to the table, so a store function can be handed the running test itself.
class TabListLockRoads : public TabListUnderLock, public ::testing::WithParamInterface<TabListRoad> {};

// Lists the page once for comparison, leaves it, takes the lock and chooses it again while the
// timer presses Stop. After the lock is gone the page is left and chosen once more, and must list
// what it did at first.
TEST_P(TabListLockRoads, OneStopLeavesALineSayingTheFileIsInUseTellsItOnceAndThePageListsTheFileOnceItIsLetGo)
{
    const TabListRoad& road = GetParam();
    road.store(*this);
    // An ASSERT inside store() ends only that function, so the test has to stop itself here; the
    // same holds after holdFile().
    ASSERT_FALSE(HasFatalFailure());
    window->chooseTabHeading(road.section);
    TabPanel* pages = road.pages(*window);
    RecordList* list = road.list(*window);
    clickPage(pages, road.page);
    // The measure for the rest of the test, taken while the file is free.
    const Rows listed = rowsOf(list);
    ASSERT_FALSE(listed.isEmpty()) << "the page lists nothing of the file";
    clickPage(pages, road.elsewhere);

    holdFile();
    ASSERT_FALSE(HasFatalFailure());
    // Made just before the click, so it holds the messages of the stopped page and of what
    // follows.
    ScriptedMessages messages;
    stopEveryWait = true;
    // The read waits inside this call, and the timer presses Stop from the event loop that the
    // wait keeps turning.
    clickPage(pages, road.page);
    stopEveryWait = false;

    // One wait, stopped on the tick that noted it, leaves one line. A page that went on to its
    // next statement would wait again and add a second.
    EXPECT_EQ(linesShown.count(db::lockWait::waitingWords()), 1) << "a Stop for each statement of the page";
    // Rows kept from before are accepted as well as the line; an empty list is neither.
    EXPECT_TRUE(saysInUse(rowsOf(list)) || rowsOf(list) == listed) << "the list says nothing of the Stop";
    EXPECT_EQ(messages.texts(), QStringList{db::lockWait::stoppedWords()});

    letGo();
    QCoreApplication::processEvents();  // the stopped action is over
    EXPECT_TRUE(saysInUse(rowsOf(list)) || rowsOf(list) == listed) << "the list says nothing of the Stop";
    EXPECT_TRUE(firstRowPainted(list)) << "what the list holds is not to be seen";
    clickPage(pages, road.elsewhere);
    clickPage(pages, road.page);
    EXPECT_EQ(rowsOf(list), listed);
    // Still the one message: choosing the page on the free file added none.
    EXPECT_EQ(messages.texts(), QStringList{db::lockWait::stoppedWords()});
}

// Makes a separate test of each table entry, so one failing page does not hide the others.
INSTANTIATE_TEST_SUITE_P(Pages, TabListLockRoads, ::testing::ValuesIn(tabListRoads), caseNames::Printed{});

} // namespace
