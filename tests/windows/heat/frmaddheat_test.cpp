// The heat cycle window driven on its real controls: dates picked for any
// stage, the checks, the stored row, delete and the ways it closes.
#include "windows/heat/frmaddheat.h"

#include "../recordinglists.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "support/discardingclose.h"
#include "support/locale_guard.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "widgets/frmdatepicker.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/frmcalendar.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using editwindows::Mode;
using editwindows::TabList;
using Stages = std::array<QString, 4>;

// Gives a test its own database, a dog breeder's settings with stage lengths of 3, 9, 70 and 150
// days, and a recorder in place of the main window's lists. A test opens the window with open(),
// chooses a female made by female(), picks a date with pick() and reads the result from the
// controls, from heatRows() or from lists.
class HeatWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings = std::make_shared<User>();
        settings->animalType = QStringLiteral("Dog");
        setLengths("3", "9", "70", "150");
        // The list filter as it stands when the window opens. The window keeps this 2 and refills
        // the list with it later, even when a test changes the entry in between.
        lists.options.insert(QStringLiteral("cboHeatOptions"), 2);
    }
    // Windows a test left open are closed here, while lists, settings and database still exist,
    // since members are destroyed after TearDown returns.
    void TearDown() override
    {
        if (window) discardingClose::close(window);
        if (frmDatePicker::isOpen()) frmDatePicker::instance()->close();
        if (frmCalendar* calendar = frmCalendar::existing()) calendar->close();
        // Closing a window only schedules its deletion, and no event loop runs between tests, so
        // the waiting deletions are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void setLengths(const char* proestrus, const char* estrus, const char* diestrus, const char* anestrus)
    {
        settings->proestrus = QString::fromLatin1(proestrus);
        settings->estrus = QString::fromLatin1(estrus);
        settings->diestrus = QString::fromLatin1(diestrus);
        settings->anestrus = QString::fromLatin1(anestrus);
    }

    // Closes the window of an earlier round first, so a reference returned before is dead after
    // the next call. The mode goes in through publicVar.editmode, which must be set before the
    // constructor runs because the constructor gets no mode argument.
    frmAddHeat& open(bool editing = false)
    {
        if (window) discardingClose::close(window);
        publicVar.editmode = editing;
        window = new frmAddHeat(lists, herd(), nullptr); // deletes itself when closed
        return *window;
    }

    // Adds a living, unsold female and returns her row id as text, the form that setChosen and the
    // nameId comparisons use. An empty cycle means no interval of her own, and owner False marks a
    // female of someone else's stock.
    QString female(const char* name, const char* cycle = "", const char* owner = "True")
    {
        database.exec(QStringLiteral("INSERT INTO tree (name, sex, cycle, owner, deceased, sold) "
                                     "VALUES (?, 'female', ?, ?, 'False', 'False')"),
                      {QString::fromLatin1(name), QString::fromLatin1(cycle), QString::fromLatin1(owner)});
        return QString::number(database.connection().lastInsertId());
    }

    // A click on the stage's picker button, a date in the picker and OK.
    static void pick(frmAddHeat& heat, int stage, const QDate& date)
    {
        QTest::mouseClick(heat.btnDatePicker.at(static_cast<size_t>(stage)), Qt::LeftButton);
        confirm(date);
    }
    // Returns nothing because a failed ASSERT leaves the function by a plain return. It leaves
    // this helper alone, so the calling test runs on to its own checks.
    static void confirm(const QDate& date)
    {
        ASSERT_TRUE(frmDatePicker::isOpen());
        frmDatePicker* picker = frmDatePicker::instance();
        picker->setDate(date);
        QTest::mouseClick(picker->btnOK, Qt::LeftButton);
    }
    // Reads the four dates as the user sees them, so comparisons depend on the British
    // day/month/year format set by the locale member.
    static Stages stages(const frmAddHeat& heat)
    {
        Stages texts;
        for (size_t index = 0; index < texts.size(); ++index) texts[index] = heat.txtHeatDate.at(index)->text();
        return texts;
    }
    // Flattens the heat table into one string for a single comparison: columns parted by spaces,
    // rows by a semicolon and a space, in id order. A row for female 1 reads 1 2024-03-01
    // 2024-03-04 2024-03-13 2024-05-22, and an empty table gives an empty string.
    QString heatRows() const
    {
        db::Statement rows = database.shared()->prepare(QStringLiteral(
            "SELECT nameId, proestrusDate, estrusDate, diestrusDate, anestrusDate FROM heat ORDER BY id"));
        QStringList texts;
        while (rows.step() == db::Statement::Step::Row) {
            QStringList row;
            for (int column = 0; column < 5; ++column) row << rows.text(column);
            texts << row.join(QLatin1Char(' '));
        }
        return texts.join(QLatin1String("; "));
    }

    // The herd the main window hands the window: the test's file with the
    // settings the test sets.
    std::shared_ptr<Herd> herd() const
    {
        return std::make_shared<Herd>(database.shared(), settings, HerdFolders::under(database.folder()));
    }

    PublicVarGuard guard;
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    TestDatabase database;
    std::shared_ptr<User> settings;
    RecordingLists lists;
    // Becomes null by itself when the window is deleted, which open(), closed() and TearDown rely
    // on.
    QPointer<frmAddHeat> window;

    // Closed: the window went, once the deletions waiting are done.
    bool closed() const
    {
        // Without this delivery the pointer would still be set right after a successful save. Once
        // the function has returned true, references to the window are dead, so tests look at its
        // controls before that.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !window;
    }
};

QDate day(int d, int m, int y)
{
    return QDate(y, m, d);
}

// Whichever stage is picked, the window works outwards from it in both directions. Anestrus on
// 22/05/2024 goes back 70 days to 13/03, 9 to 04/03 and 3 to 01/03, and forward 150 to the next
// heat on 19/10/2024. A length is cut towards zero and an empty one counts as 0: -2.9 becomes -2,
// which takes 01/03/2024 back over 29 February to 28/02/2024, where rounding down would give
// 27/02.
TEST_F(HeatWindow, ADatePickedForAnyStageGivesTheOtherThreeAndTheNextHeat)
{
    struct Case {
        const char* what;
        std::array<const char*, 4> lengths; // proestrus, estrus, diestrus, anestrus
        int stage;
        QDate picked;
        Stages dates;
        QString nextHeat;
    };
    const Stages march = {"01/03/2024", "04/03/2024", "13/03/2024", "22/05/2024"};
    const Case cases[] = {
        {"proestrus", {"3", "9", "70", "150"}, 0, day(1, 3, 2024), march, "19/10/2024"},
        {"anestrus", {"3", "9", "70", "150"}, 3, day(22, 5, 2024), march, "19/10/2024"},
        {"estrus", {"3", "9", "70", "150"}, 1, day(4, 3, 2024), march, "19/10/2024"},
        {"diestrus", {"3", "9", "70", "150"}, 2, day(13, 3, 2024), march, "19/10/2024"},
        {"lengths cut to whole days", {"2.9", "9", "70", "150"}, 0, day(1, 3, 2024),
         {"01/03/2024", "03/03/2024", "12/03/2024", "21/05/2024"}, "18/10/2024"},
        {"a negative length and empty ones", {"-2.9", "", "", ""}, 0, day(1, 3, 2024),
         {"01/03/2024", "28/02/2024", "28/02/2024", "28/02/2024"}, "28/02/2024"},
        {"past February of a common year", {"3", "", "", ""}, 0, day(27, 2, 2023),
         {"27/02/2023", "02/03/2023", "02/03/2023", "02/03/2023"}, "02/03/2023"},
        {"into the next year", {"3", "", "", "1"}, 0, day(30, 12, 2024),
         {"30/12/2024", "02/01/2025", "02/01/2025", "02/01/2025"}, "03/01/2025"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLengths(c.lengths[0], c.lengths[1], c.lengths[2], c.lengths[3]);
        frmAddHeat& heat = open();
        pick(heat, c.stage, c.picked);
        EXPECT_EQ(stages(heat), c.dates);
        EXPECT_EQ(heat.lblNextHeat->text(), c.nextHeat);
        EXPECT_TRUE(heat.hasUnsavedChanges());
    }
}

TEST_F(HeatWindow, TheNextHeatTakesTheChosenFemalesOwnIntervalElseTheBreeders)
{
    struct Case {
        const char* cycle;
        QString nextHeat;
    };
    const Case cases[] = {{"3.9.70.30", "21/06/2024"}, {"", "19/10/2024"}, {"3.9.70", "19/10/2024"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cycle);
        frmAddHeat& heat = open();
        heat.picName->setChosen(QStringLiteral("Molly"), female("Molly", c.cycle));
        pick(heat, 3, day(22, 5, 2024));
        EXPECT_EQ(heat.lblNextHeat->text(), c.nextHeat);
    }
    // Choosing her after the dates brings her interval too.
    frmAddHeat& heat = open();
    pick(heat, 0, day(1, 3, 2024));
    EXPECT_EQ(heat.lblNextHeat->text(), QStringLiteral("19/10/2024"));
    // Her first three lengths are 1 day each, yet the result is still 22/05/2024 plus 30 days:
    // choosing her changes the interval and leaves the stages already worked out alone.
    heat.picName->setChosen(QStringLiteral("Daisy"), female("Daisy", "1.1.1.30"));
    EXPECT_EQ(heat.lblNextHeat->text(), QStringLiteral("21/06/2024"));
}

// The picker is one shared window, so a second stage button pressed while it is open redirects it.
// Written into estrus, 13/03/2024 would give 10/03, 13/03, 22/03 and 31/05; the expected dates
// show that it went into diestrus.
TEST_F(HeatWindow, ThePickerWritesIntoTheStageWhoseButtonWasPressedLast)
{
    frmAddHeat& heat = open();
    QTest::mouseClick(heat.btnDatePicker.at(1), Qt::LeftButton);
    QTest::mouseClick(heat.btnDatePicker.at(2), Qt::LeftButton);
    confirm(day(13, 3, 2024));
    EXPECT_EQ(stages(heat), (Stages{"01/03/2024", "04/03/2024", "13/03/2024", "22/05/2024"}));
    // Opened again on a dated stage, the picker starts at its date.
    QTest::mouseClick(heat.btnDatePicker.at(0), Qt::LeftButton);
    EXPECT_EQ(frmDatePicker::instance()->dtPicker->selectedDate(), day(1, 3, 2024));
}

TEST_F(HeatWindow, TheOpenStepTitlesTheWindowByModeAndAsksForAFemale)
{
    for (const bool editing : {false, true}) {
        SCOPED_TRACE(editing);
        frmAddHeat& heat = open(editing);
        EXPECT_EQ(heat.windowTitle(), editing ? QStringLiteral("Edit Heat Cycle") : QStringLiteral("Add Heat Cycle"));
        EXPECT_EQ(heat.btnSave->text(), editing ? QStringLiteral("Update") : QStringLiteral("Save"));
        // isVisible() is true just for a widget whose window is shown as well, so the edit round
        // also proves that constructing the window shows it.
        EXPECT_EQ(heat.btnDelete->isVisible(), editing);
        EXPECT_EQ(heat.mode(), editing ? Mode::Edit : Mode::Add);
        EXPECT_EQ(heat.lblInfo->text(), QStringLiteral("Enter your Dog Heat Cycle"));
        EXPECT_EQ(heat.picName->findSex, QStringLiteral("female"));
        EXPECT_FALSE(heat.txtID->isVisible());
        // Typing into the stages is closed off; the dates come in through the picker, which is
        // what keeps the four in step.
        for (const TextField* stage : heat.txtHeatDate) EXPECT_FALSE(stage->isEnabled());
        EXPECT_EQ(heat.retainCboIndex, 2);
    }
}

// The checks do not stop at the first problem: they gather one line per problem, each ended by a
// newline, the last one included, and show them in one box.
TEST_F(HeatWindow, SavingWithNothingChosenListsEveryProblemAndStoresNothing)
{
    ScriptedMessages messages;
    frmAddHeat& heat = open();
    QTest::mouseClick(heat.btnSave, Qt::LeftButton);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().front(),
              QStringLiteral("Please select a name to add this heat cycle to\n"
                             "Please enter a valid date for the start of the Proestrus stage\n"
                             "Please enter a valid date for the start of the Estrus stage\n"
                             "Please enter a valid date for the start of the Diestrus stage\n"
                             "Please enter a valid date for the start of the Anestrus stage\n"));
    EXPECT_EQ(heatRows(), QString());
    EXPECT_FALSE(closed()) << "stays open";
}

// The stages are shown as day/month/year but stored as year-month-day, so 01/03/2024 becomes
// 2024-03-01. nameId gets the female's row id.
TEST_F(HeatWindow, SaveStoresTheCycleAsShownAndClosesToTheList)
{
    frmAddHeat& heat = open();
    const QString molly = female("Molly");
    heat.picName->setChosen(QStringLiteral("Molly"), molly);
    pick(heat, 0, day(1, 3, 2024));
    lists.options.insert(QStringLiteral("cboHeatOptions"), 0); // changed meanwhile: the kept one counts
    QTest::mouseClick(heat.btnSave, Qt::LeftButton);
    EXPECT_EQ(heatRows(), molly + QStringLiteral(" 2024-03-01 2024-03-04 2024-03-13 2024-05-22"));
    EXPECT_TRUE(closed()) << "closed";
    ASSERT_EQ(lists.refills.size(), 1u);
    EXPECT_EQ(lists.refills.front(), std::make_pair(TabList::Heat, 2));
    EXPECT_EQ(lists.cleared, std::vector<TabList>{TabList::Heat});
    EXPECT_FALSE(publicVar.editmode);
}

// The window reads and writes the herd it was handed, whatever file the
// program holds open meanwhile.
TEST_F(HeatWindow, SaveStoresTheCycleInTheHerdTheWindowWasHanded)
{
    TestDatabase other;
    ASSERT_TRUE(other.exec(QStringLiteral("INSERT INTO tree (name, sex, owner, deceased, sold) "
                                          "VALUES ('Molly', 'female', 'True', 'False', 'False')")));
    const QString molly = QString::number(other.connection().lastInsertId());
    // Set by hand because open() is passed over here: it would build the window on the fixture's
    // own database through herd().
    publicVar.editmode = false;
    window = new frmAddHeat(lists, std::make_shared<Herd>(other.shared(), settings, HerdFolders::under(other.folder())),
                            nullptr);
    window->picName->setChosen(QStringLiteral("Molly"), molly);
    pick(*window, 0, day(1, 3, 2024));
    QTest::mouseClick(window->btnSave, Qt::LeftButton);
    EXPECT_TRUE(closed()) << "closed";
    db::Statement rows = other.connection().prepare(
        QStringLiteral("SELECT nameId, proestrusDate, anestrusDate FROM heat"));
    ASSERT_EQ(rows.step(), db::Statement::Step::Row);
    EXPECT_EQ(rows.text(0) + QLatin1Char(' ') + rows.text(1) + QLatin1Char(' ') + rows.text(2),
              molly + QStringLiteral(" 2024-03-01 2024-05-22"));
    // A second step that finds no further row proves that exactly one cycle was stored.
    EXPECT_EQ(rows.step(), db::Statement::Step::Done);
    EXPECT_EQ(heatRows(), QString()) << "nothing in the program's file";
}

// The round with the missing row comes first because it leaves the table as it was, while the
// other rewrites the row. The unchanged dates in the first round also show that the failed update
// neither touched another row nor added a new one.
TEST_F(HeatWindow, UpdateRewritesItsOwnRowAndAGoneRowKeepsTheWindowOpen)
{
    const QString molly = female("Molly");
    database.exec(QStringLiteral("INSERT INTO heat (nameId, proestrusDate, estrusDate, diestrusDate, anestrusDate) "
                                 "VALUES (?, '2024-01-01', '2024-01-05', '2024-01-20', '2024-03-01')"),
                  {molly});
    const QString id = QString::number(database.connection().lastInsertId());
    struct Case {
        const char* what;
        QString rowId;
        bool closes;
        QString message;
        QString rows;
    };
    const Case cases[] = {
        {"a row that went", QStringLiteral("99"), false, QStringLiteral("Error updating record - no heat cycle has the id 99"),
         molly + QStringLiteral(" 2024-01-01 2024-01-05 2024-01-20 2024-03-01")},
        {"its own row", id, true, QString(), molly + QStringLiteral(" 2024-03-01 2024-03-04 2024-03-13 2024-05-22")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessages messages;
        frmAddHeat& heat = open(true);
        heat.setRowId(c.rowId);
        heat.picName->setChosen(QStringLiteral("Molly"), molly);
        pick(heat, 0, day(1, 3, 2024));
        QTest::mouseClick(heat.btnSave, Qt::LeftButton);
        EXPECT_EQ(closed(), c.closes);
        EXPECT_EQ(messages.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(heatRows(), c.rows);
    }
}

// A trigger makes the database refuse the write at first. The window has to survive that with its
// dates, female and mode intact, so that pressing Save again after the trigger is dropped stores
// the same cycle.
TEST_F(HeatWindow, AFailedWriteKeepsTheWindowOpenWithWhatWasTypedToSaveAgain)
{
    const QString molly = female("Molly");
    database.exec(QStringLiteral("INSERT INTO heat (nameId, proestrusDate, estrusDate, diestrusDate, anestrusDate) "
                                 "VALUES (?, '2024-01-01', '2024-01-05', '2024-01-20', '2024-03-01')"),
                  {molly});
    const QString id = QString::number(database.connection().lastInsertId());
    const QString before = heatRows();
    struct Case {
        const char* what;
        bool editing;
        const char* trigger;
        QString message; // its start; the database's own words follow
        QString rows;    // after the second Save
    };
    const Stages march = {"01/03/2024", "04/03/2024", "13/03/2024", "22/05/2024"};
    const QString marchRow = molly + QStringLiteral(" 2024-03-01 2024-03-04 2024-03-13 2024-05-22");
    const Case cases[] = {
        {"a new cycle", false, "INSERT", QStringLiteral("Error saving record - "), before + QStringLiteral("; ") + marchRow},
        {"an edited cycle", true, "UPDATE", QStringLiteral("Error Updating record - "), marchRow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // RAISE(ABORT) undoes the statement and makes it fail with the given text, which the
        // window's message must carry. The placeholder becomes INSERT or UPDATE, matching the
        // write the case does.
        database.exec(QStringLiteral("CREATE TRIGGER refused BEFORE %1 ON heat BEGIN SELECT RAISE(ABORT, 'disk is full'); END")
                          .arg(QLatin1String(c.trigger)));
        ScriptedMessages messages;
        frmAddHeat& heat = open(c.editing);
        if (c.editing) heat.setRowId(id);
        heat.picName->setChosen(QStringLiteral("Molly"), molly);
        pick(heat, 0, day(1, 3, 2024));
        // The first case ends with a successful save that refilled the list, so the record is
        // emptied before the failing click.
        lists.refills.clear();
        QTest::mouseClick(heat.btnSave, Qt::LeftButton);

        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(messages.texts().front().startsWith(c.message)) << messages.texts().front().toStdString();
        EXPECT_TRUE(messages.texts().front().contains(QStringLiteral("disk is full")));
        EXPECT_FALSE(closed()) << "stays open";
        EXPECT_EQ(stages(heat), march);
        EXPECT_EQ(heat.picName->txtId->text(), molly);
        EXPECT_EQ(heat.mode(), c.editing ? Mode::Edit : Mode::Add);
        EXPECT_EQ(heatRows(), before) << "nothing stored";
        EXPECT_TRUE(lists.refills.empty());

        // Once the database takes it, the same Save stores what was typed.
        database.exec(QStringLiteral("DROP TRIGGER refused"));
        QTest::mouseClick(heat.btnSave, Qt::LeftButton);
        // Still the one box from the failed try; the second save adds none.
        EXPECT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(closed());
        EXPECT_EQ(heatRows(), c.rows);
        // Puts the table back for the next case: the cycle added by the first one goes, and the
        // row under test gets its first dates again, so that before still describes the table.
        database.exec(QStringLiteral("DELETE FROM heat WHERE id <> ?"), {id});
        database.exec(QStringLiteral("UPDATE heat SET proestrusDate = '2024-01-01', estrusDate = '2024-01-05', "
                                     "diestrusDate = '2024-01-20', anestrusDate = '2024-03-01'"));
    }
}

// No is tried first because Yes removes the row. After a No the row, the window and the list have
// to stay as they are.
TEST_F(HeatWindow, DeleteAsksFirstThenRefillsTheListAndCloses)
{
    const QString molly = female("Molly");
    database.exec(QStringLiteral("INSERT INTO heat (nameId, proestrusDate) VALUES (?, '2024-01-01')"), {molly});
    const QString id = QString::number(database.connection().lastInsertId());
    for (const messages::Answer answer : {messages::Answer::No, messages::Answer::Yes}) {
        SCOPED_TRACE(answer == messages::Answer::Yes ? "yes" : "no");
        ScriptedMessages messages;
        messages.answer(answer);
        frmAddHeat& heat = open(true);
        // Emptied after open(), because open() first closes the window left by the round before.
        lists.refills.clear();
        heat.setRowId(id);
        heat.picName->setChosen(QStringLiteral("Molly"), molly);
        // Changed after opening, so the filter shown now (1) and the one kept at opening (2) can
        // be told apart in the refills.
        lists.options.insert(QStringLiteral("cboHeatOptions"), 1);
        QTest::mouseClick(heat.btnDelete, Qt::LeftButton);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown().front().text, QStringLiteral("Are you sure you want to remove the heat cycle for Molly?"));
        EXPECT_EQ(messages.shown().front().icon, messages::Icon::Question);
        const bool yes = answer == messages::Answer::Yes;
        EXPECT_EQ(heatRows().isEmpty(), yes);
        EXPECT_EQ(closed(), yes);
        // The list shown now, then the one kept at opening.
        const std::vector<std::pair<TabList, int>> refills{{TabList::Heat, 1}, {TabList::Heat, 2}};
        EXPECT_EQ(lists.refills, yes ? refills : decltype(refills){});
        lists.options.insert(QStringLiteral("cboHeatOptions"), 2);
    }
}

// The calendar is hidden while the window is open, then rebuilt and shown at the end, and the heat
// list is not touched. The notice needs two things together, a cycle really saved and a female of
// another owner; the table also has the two cases that meet just one of them.
TEST_F(HeatWindow, OpenedFromTheCalendarItClosesToTheCalendarAndNamesOnlyASavedCycleOfAnotherOwner)
{
    struct Case {
        const char* what;
        const char* owner; // "" none chosen
        bool saves;
        QStringList messages;
    };
    const QString notice =
        QStringLiteral("This heat has been saved but it wont appear in the calendar as it is not your stock.");
    const Case cases[] = {
        {"closed unsaved", "", false, {}},
        {"closed unsaved with a female of another owner", "False", false, {}},
        {"saved for the own stock", "True", true, {}},
        {"saved for another owner's female", "False", true, {notice}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessages messages;
        lists.refills.clear();
        lists.cleared.clear();
        frmCalendar* calendar = frmCalendar::instance(herd());
        calendar->show();
        // Emptied so that rows found at the end can only come from a rebuild.
        calendar->lstCalendar->clearRows();
        editwindows::EditWindowRegistry windows(nullptr, lists);
        // openFromCalendar goes through this registry, which gets its window from the factory
        // registered under the window's name; here that is one built on the fixture's lists and
        // herd.
        windows.setFactory(QLatin1String(frmAddHeat::windowName), [this] { return new frmAddHeat(lists, herd(), nullptr); });
        publicVar.editmode = false;
        window = frmAddHeat::openFromCalendar(windows);
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->returnsToCalendar());
        EXPECT_FALSE(calendar->isVisible());
        // An empty owner text has 0 as its first character, so no female is chosen in that case.
        if (*c.owner) window->picName->setChosen(QStringLiteral("Molly"), female("Molly", "", c.owner));
        if (c.saves) {
            pick(*window, 0, day(1, 3, 2024));
            QTest::mouseClick(window->btnSave, Qt::LeftButton);
        }
        if (window) discardingClose::close(window);
        EXPECT_EQ(messages.texts(), c.messages);
        EXPECT_TRUE(calendar->isVisible());
        EXPECT_GT(calendar->lstCalendar->rowCount(), 0) << "rebuilt, with the row of today";
        EXPECT_TRUE(calendar->windowTitle().endsWith(QStringLiteral(" - ") + calendar->cboFilter->currentText()));
        EXPECT_TRUE(lists.refills.empty());
        EXPECT_TRUE(lists.cleared.empty());
        calendar->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
