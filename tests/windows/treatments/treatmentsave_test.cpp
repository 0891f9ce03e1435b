// Saving new treatments in the real window: once or on a schedule, for the
// animals picked or the current one; every refusal stores nothing.
#include "treatmentwindowfixture.h"
#include "support/discardingclose.h"
#include "support/openfile.h"

#include "data/animals/animal.h"
#include "data/db/undodata.h"
#include "data/db/user.h"

#include <QFileInfo>

#include <optional>

#include <sqlite3.h>

namespace {

// The tests fill the treatment window's Add face, press Save and compare the rows stored, the
// messages shown and whether the window stayed open. fill() opens a window and types a Form into
// it, while save() and stored(), from the shared fixture, press the button and read the table
// back. Rows are compared in order, so a series must go in date by date and, within a date, animal
// by animal. Later tests use database triggers to make an insert fail halfway or to look at the
// screen while a row is being stored.
const QString untilMessage = QStringLiteral("Please enter a proper date in the UNTIL box");
const QString intervalMessage = QStringLiteral("Please enter a schedule interval");
const QString dateMessage = QStringLiteral("Please enter the treatment date in a valid format");
// The line break at the end is part of the message: when the date is refused too, the date message
// follows directly after it in one box.
const QString treatmentMessage = QStringLiteral("Please enter a short description of the treatment\n");

class TreatmentSave : public TreatmentWindowFixture {
protected:
    void SetUp() override
    {
        TreatmentWindowFixture::SetUp();
        // These animals take ids 1 to 10, so id 4 is "Dog 04" and the next animal added gets id
        // 11.
        addTenOfMyOwn();
    }
    // Left as it is, a Form is a valid single treatment on 1 March 2024; a case names just the
    // fields it changes. Designated initialisers must follow the order of the fields here.
    struct Form {
        const char* due = "01/03/2024";
        const char* every = "";
        const char* until = "";
        const char* treatment = "Rabies";
    };
    frmAddVaccination* fill(const Form& form, const QStringList& animals)
    {
        // A window a case left holding its entries gives way to the new one.
        discardingClose::LetTypingGo letGo;
        // The local name hides the fixture's main window, which is therefore reached through
        // this->window. Nothing is saved here; the caller may still change entries before save().
        frmAddVaccination* window = frmAddVaccination::openForAdd(this->window->editWindows());
        type(window->txtVacsDate, QString::fromLatin1(form.due));
        type(window->txtVacsEvery, QString::fromLatin1(form.every));
        type(window->txtVacsUntil, QString::fromLatin1(form.until));
        type(window->cboVaccination, QString::fromLatin1(form.treatment));
        pick(window->SearchList, animals);
        return window;
    }
};

TEST_F(TreatmentSave, TheSeriesGoesInDateByDateInListOrderOrIsRefusedWhole)
{
    const QStringList fiveAndNine{"5", "9"};
    const QString noNumber = QStringLiteral("Please enter the schedule interval as a number of days");
    struct Case {
        const char* name;
        Form form;
        QStringList stored;  // nameId|dueDate
        QStringList said;
    };
    // Every 7 days from 1 to 15 March gives the 1st, 8th and 15th, the until date included, and
    // two animals make six rows. The interval is cut to whole days: 7.9 steps 7, and 0.5 becomes 0
    // and is refused like a zero. An until date before the due date is no refusal: nothing is
    // stored, nothing is said and the window closes.
    const std::vector<Case> cases = {
        {"every 7 days up to the 15th", {.every = "7", .until = "15/03/2024"},
         {"5|2024-03-01", "9|2024-03-01", "5|2024-03-08", "9|2024-03-08", "5|2024-03-15", "9|2024-03-15"}, {}},
        {"7.9 steps 7 days", {.every = "7.9", .until = "15/03/2024"},
         {"5|2024-03-01", "9|2024-03-01", "5|2024-03-08", "9|2024-03-08", "5|2024-03-15", "9|2024-03-15"}, {}},
        {"until the due date", {.every = "7", .until = "01/03/2024"}, {"5|2024-03-01", "9|2024-03-01"}, {}},
        {"until the day before", {.every = "7", .until = "29/02/2024"}, {}, {}},
        {"an interval that is no number", {.every = "abc", .until = "15/03/2024"}, {}, {noNumber}},
        {"once, as an SQL date", {.due = "2024-03-01"}, {"5|2024-03-01", "9|2024-03-01"}, {}},
        {"no until date", {.every = "7"}, {}, {untilMessage}},
        {"no number and no until date", {.every = "abc"}, {}, {noNumber}},
        {"no interval", {.until = "15/03/2024"}, {}, {intervalMessage}},
        {"no whole day", {.every = "0.5", .until = "15/03/2024"}, {}, {intervalMessage}},
        {"a zero interval", {.every = "0", .until = "15/03/2024"}, {}, {intervalMessage}},
        {"a backward interval", {.every = "-3", .until = "15/03/2024"}, {}, {intervalMessage}},
        {"no treatment", {.treatment = ""}, {}, {treatmentMessage}},
        {"no treatment and no date", {.due = "", .treatment = ""}, {}, {treatmentMessage + dateMessage}},
        {"a day that does not exist", {.due = "31/02/2024"}, {}, {dateMessage}},
        {"an SQL date that does not exist", {.due = "2024-13-45"}, {}, {dateMessage}},
        {"an until date that does not exist", {.every = "7", .until = "2024-13-45"}, {}, {untilMessage}},
        {"the schedule is checked first", {.every = "7", .until = "later", .treatment = ""}, {}, {untilMessage}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the table is emptied for each.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM vaccinations")));
        const size_t before = messages.shown().size();
        frmAddVaccination* window = fill(c.form, fiveAndNine);
        window->chkDone->setChecked(true);

        save(window);

        EXPECT_EQ(stored(), c.stored);
        QStringList said;
        for (size_t i = before; i < messages.shown().size(); ++i) said << messages.shown()[i].text;
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(isOpen(), !c.said.isEmpty()) << "a refusal keeps the window open, a save closes it";
        EXPECT_FALSE(frmWait::isOpen());
        if (!c.stored.isEmpty()) {
            // In the expected text the 1 is the result of "name IS NULL", so a row carries the
            // animal's id and no name; category and notes were left blank.
            EXPECT_EQ(stored(QStringLiteral("done, name IS NULL, vaccination, category, notes")).first(),
                      QStringLiteral("yes|1|Rabies||"));
        }
    }
}

TEST_F(TreatmentSave, StoredTextsKeepTheirApostrophesAsBackticks)
{
    frmAddVaccination* window = fill({.treatment = "Kennel cough"}, {"3"});
    // This replaces the treatment fill() typed, so that treatment, category and notes each hold
    // one apostrophe.
    type(window->cboVaccination, QStringLiteral("Rex's booster"));
    type(window->cboCategory, QStringLiteral("Owner's choice"));
    QTest::keyClicks(window->txtNotes, QStringLiteral("Left leg's fine"));
    save(window);
    EXPECT_EQ(stored(QStringLiteral("nameId, vaccination, category, done, notes")),
              QStringList{"3|Rex`s booster|Owner`s choice|no|Left leg`s fine"});
}

TEST_F(TreatmentSave, OneSaveIsOneActionWithOneAutoSaveCopy)
{
    // The setting is kept as text, not as a bool.
    herdSettings().autoSave = QStringLiteral("True");
    frmAddVaccination* window = fill({.every = "7", .until = "15/03/2024"}, {"5", "9"});
    save(window);
    ASSERT_EQ(stored().size(), 6);
    // The copy may still be being written when save() returns, so it must be finished before the
    // file is looked for and opened.
    undoData::waitForFinished();

    // The undo copy holds the file as it was before the Save: none of the six.
    db::Connection copy;
    ASSERT_TRUE(QFileInfo::exists(undoData::copyPathFor(openFilePath(), publicVar.appDataFolder)));
    ASSERT_TRUE(copy.open(undoData::copyPathFor(openFilePath(), publicVar.appDataFolder), programSettings::databaseKey()));
    db::Statement count = copy.prepare(QStringLiteral("SELECT COUNT(*) FROM vaccinations"));
    ASSERT_EQ(count.step(), db::Statement::Step::Row);
    // A copy made anew for each row would hold the rows stored before the last one; zero shows a
    // single copy taken before the first insert.
    EXPECT_EQ(count.integer(0), 0);
}

TEST_F(TreatmentSave, ARefusedInsertStoresNothingSaysSoOnceAndASecondSaveStoresTheSeriesOnce)
{
    // The trigger refuses the second date of the series, when both rows of 1 March have already
    // gone in. An empty table afterwards therefore shows that those were taken back as well.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("CREATE TRIGGER full BEFORE INSERT ON vaccinations WHEN "
                                                     "NEW.dueDate = '2024-03-08' BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
    frmAddVaccination* window = fill({.every = "7", .until = "15/03/2024"}, {"5", "9"});
    save(window);
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{"Error saving record - disk full"});
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(chosenIds(window->SearchList), (QStringList{"5", "9"})) << "the entries stay";

    // The same window is saved again with its entries untouched. Six rows, not eight, confirm that
    // nothing of the failed attempt remained.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("DROP TRIGGER full")));
    save(window);
    EXPECT_EQ(stored().size(), 6);
    EXPECT_FALSE(isOpen());
}

TEST_F(TreatmentSave, WithNoAnimalPickedTheCurrentAnimalIsOfferedOnceForTheWholeSave)
{
    window->SetCurrentAnimal(QStringLiteral("4"));
    const QString question =
        QStringLiteral("You haven't selected a name. Do you want to add this treatment to Dog 04?");
    struct Case {
        const char* name;
        Form form;
        messages::Answer answer;
        QStringList stored;
        bool open;
        // A No that closes the window asks before the entries typed go; the
        // answer to that question, when asked.
        std::optional<messages::Answer> discard = std::nullopt;
    };
    // After a No, a series leaves the window open, while a single date closes it, unless the user
    // then chooses to keep the entries. The daily case leaves its rows empty here because it is
    // checked by count below: 1 to 31 March gives 31 rows.
    const std::vector<Case> cases = {
        {"a daily month, Yes", {.every = "1", .until = "31/03/2024"}, messages::Answer::Yes, {}, false},
        {"a weekly series, No", {.every = "7", .until = "15/03/2024"}, messages::Answer::No, {}, true},
        {"one date, Yes", {}, messages::Answer::Yes, {"4|2024-03-01"}, false},
        {"one date, No", {}, messages::Answer::No, {}, false, messages::Answer::Yes},
        {"one date, No, keeping the entries", {}, messages::Answer::No, {}, true, messages::Answer::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM vaccinations")));
        // A window left open by the case before is closed ahead of the message count, so a
        // question asked by that close is not taken for one of this case.
        if (frmAddVaccination* open = window->editWindows().find<frmAddVaccination>()) discardingClose::close(open);
        const size_t before = messages.shown().size();
        // Answers are used in the order given: first the one about the animal, then the one about
        // discarding the entries.
        messages.answer(c.answer);
        if (c.discard) messages.answer(*c.discard);
        save(fill(c.form, {}));

        ASSERT_EQ(messages.shown().size(), before + (c.discard ? 2 : 1)) << "asked once";
        EXPECT_EQ(messages.shown()[before].text, question);
        EXPECT_TRUE(messages.shown()[before].question);
        if (c.discard) {
            EXPECT_EQ(messages.shown().back().text, discardingClose::question());
        }
        if (QString(c.name) == QLatin1String("a daily month, Yes")) {
            EXPECT_EQ(stored().size(), 31);
            EXPECT_EQ(stored().last(), QStringLiteral("4|2024-03-31"));
        } else {
            EXPECT_EQ(stored(), c.stored);
        }
        EXPECT_EQ(isOpen(), c.open);
    }
}

// While the question is open another animal may become the current one: a
// Yes adds the treatment to the animal the question named.
TEST_F(TreatmentSave, AnotherAnimalMadeCurrentWhileAskedLeavesTheTreatmentToTheOneNamed)
{
    window->SetCurrentAnimal(QStringLiteral("4"));
    // The switch to animal 5 happens while the question naming Dog 04 is open, so a save that read
    // the current animal again after the Yes would store it for 5.
    messages.whileNextAsked([this] { window->SetCurrentAnimal(QStringLiteral("5")); });
    messages.answer(messages::Answer::Yes);
    save(fill({}, {}));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("You haven't selected a name. Do you want to add this treatment to Dog 04?")});
    EXPECT_EQ(stored(), QStringList{QStringLiteral("4|2024-03-01")});
    EXPECT_FALSE(isOpen());
}

TEST_F(TreatmentSave, WithNoAnimalPickedAndNoneCurrentNothingIsStoredAndTheWindowStays)
{
    window->SetCurrentAnimal(QString());
    // Both ways of saving are tried, a single date and a series, since each has to notice the
    // missing animal.
    for (const Form& form : {Form{}, Form{.every = "7", .until = "15/03/2024"}}) {
        save(fill(form, {}));
        EXPECT_EQ(messages.texts().last(), QStringLiteral("Please select a name to add a treatment"));
        EXPECT_TRUE(stored().isEmpty());
        EXPECT_TRUE(isOpen());
        EXPECT_FALSE(frmWait::isOpen());
    }
}

// Another window's close lowers the program's edit flag, an Edit press
// elsewhere raises it: the window saves as its own mode says.
TEST_F(TreatmentSave, TheWindowSavesByItsOwnModeWhateverTheProgramsFlagSays)
{
    const QString row = addTreatment(QStringLiteral("2"), QStringLiteral("2024-01-10"));

    frmAddVaccination* adding = fill({}, {"7"});
    // The flag is turned against the window after it has opened. A save that went by the flag
    // would not add the row for animal 7.
    publicVar.editmode = true;
    save(adding);
    EXPECT_EQ(stored(), (QStringList{"2|2024-01-10", "7|2024-03-01"}));

    frmAddVaccination* editing = tabrecordfills::editTreatment(*window, row);
    type(editing->txtVacsDate, QStringLiteral("02/02/2024"));
    // Now the other way round: with the flag lowered, the save must still change the existing row
    // and not add a third.
    publicVar.editmode = false;
    save(editing);
    EXPECT_EQ(stored(), (QStringList{"2|2024-02-02", "7|2024-03-01"}));
}

// What the wait window shows while each row goes in, read by the database
// itself as the row is stored: the save runs no event loop to look in between.
void noteWaitWindow(sqlite3_context* context, int, sqlite3_value**)
{
    // The list handed over at registration comes back here as user data, so the notes land in the
    // test's own variable.
    auto* seen = static_cast<QStringList*>(sqlite3_user_data(context));
    // isOpen() is asked first so that looking does not itself create a wait window through
    // instance().
    frmWait* wait = frmWait::isOpen() ? frmWait::instance() : nullptr;
    if (!wait || !wait->isVisible()) *seen << QStringLiteral("<no wait window>");
    else *seen << wait->lblMessage->text() + (wait->btnStop->isVisible() ? QStringLiteral(" [Stop]") : QString());
    sqlite3_result_null(context);
}

TEST_F(TreatmentSave, AScheduledSaveShowsEachAnimalInTheWaitWindowWithoutAStop)
{
    QStringList seen;
    // The function belongs to this one connection, which is also the one the window saves through;
    // it is registered before the trigger that calls it can fire.
    ASSERT_EQ(sqlite3_create_function_v2(herdConnection().handle(), "noteWaitWindow", 0, SQLITE_UTF8, &seen,
                                         noteWaitWindow, nullptr, nullptr, nullptr),
              SQLITE_OK);
    // A TEMP trigger lives with the connection and is not written into the herd file.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral(
        "CREATE TEMP TRIGGER watch AFTER INSERT ON vaccinations BEGIN SELECT noteWaitWindow(); END")));
    addBeast({.name = "Ann", .prefix = "Oak"});

    // Every 7 days up to 8 March gives two dates, so each animal is noted twice. Ann, with id 11,
    // comes before Dog 02 on both dates, following the list and not the ids.
    save(fill({.every = "7", .until = "08/03/2024"}, {"11", "2"}));
    EXPECT_EQ(seen, (QStringList{"Add treatment for - Ann (Oak)", "Add treatment for - Dog 02",
                                 "Add treatment for - Ann (Oak)", "Add treatment for - Dog 02"}));
    EXPECT_FALSE(frmWait::isOpen());

    seen.clear();
    // The trigger still fires for a single date, so the one note left proves that the row went in
    // with no wait window on screen.
    save(fill({}, {"2"}));
    EXPECT_EQ(seen, QStringList{"<no wait window>"}) << "one date needs no wait window";
}

} // namespace
