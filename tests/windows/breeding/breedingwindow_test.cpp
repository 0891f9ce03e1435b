// The mating and clutch windows driven as a breeder drives them: the row
// they store and update, the due date, the checks before a save, adding
// another, deleting and closing.
#include "breedingwindowfixture.h"

#include "base/messages.h"
#include "support/discardingclose.h"
#include "support/recordcontrols.h"
#include "windows/frmcalendar.h"

#include <QGroupBox>

using recordcontrols::named;

namespace {

using breeding::BreedingWindow;
using editwindows::Mode;
using editwindows::TabList;
using messages::Answer;

// Gives each test two parents born a year apart, before the 2024 matings, so that choosing them
// raises no warning about parents who never lived at the same time.
class BreedingWindowTest : public BreedingWindowFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the animals are made with the fixture's own
        // helper.
        BreedingWindowFixture::SetUp();
        max = animal(QStringLiteral("Hilltop"), QStringLiteral("Max"), QStringLiteral("male"), "2020-01-01");
        bella = animal(QStringLiteral("Meadow"), QStringLiteral("Bella"), QStringLiteral("female"), "2021-01-01");
    }

    // A mating of Max and Bella on the given date, typed in.
    BreedingWindow& matingOf(const char* window, const char* date)
    {
        // Serves both windows: they name their parent choosers alike, and the name of the first
        // date field, which differs, comes from the spec. An empty date clears that field, which
        // matters in the mating window because it opens with today's date filled in.
        BreedingWindow& mating = open(window);
        choose(mating, "picFather", QStringLiteral("Hilltop Max"), max);
        choose(mating, "picMother", QStringLiteral("Meadow Bella"), bella);
        type(mating, mating.spec().firstDate, QString::fromLatin1(date));
        return mating;
    }

    // Kept as strings, so they can be bound into SQL and compared with the stored fatherId and
    // motherId as they are.
    QString max, bella;
};

TEST_F(BreedingWindowTest, ANewMatingStoresWhatWasTypedAndItsUpdateWritesTheRowInOneGo)
{
    BreedingWindow& window = matingOf("frmAddBreed", "01/03/2024");
    // The two apostrophes are there to be stored differently: the breed keeps its own, while the
    // one in the notes is stored as a backtick.
    named<QComboBox>(window, QStringLiteral("cboBreed"))->setEditText(QStringLiteral("O'Neil"));
    QTest::keyClicks(named<QPlainTextEdit>(window, QStringLiteral("txtNotes")), QStringLiteral("it's"));
    type(window, "txtBoarNum", QStringLiteral("3"));
    type(window, "txtSowNum", QStringLiteral("2"));
    {
        // The block ends the scripted messages before the edit window is opened. The answer is
        // queued before the press, because the question comes up while the click is still being
        // handled.
        ScriptedMessages shown;
        shown.answer(Answer::No);
        press(window, "cmdSave");
        ASSERT_EQ(shown.shown().size(), 1u);
        EXPECT_EQ(shown.shown()[0].text, QStringLiteral("Do you want to add another breeding event?"));
        EXPECT_EQ(shown.shown()[0].title, QStringLiteral("Add Breeding Event"));
        EXPECT_TRUE(shown.shown()[0].question);
    }
    EXPECT_EQ(opened("frmAddBreed"), nullptr) << "No closes the window";
    ASSERT_EQ(count("breeding"), 1);
    const QString id = lastBreedingId();
    // An empty string is a column written with an empty field, and <null> a column this window did
    // not write, such as the egg counts of a clutch. The due date is 63 days after 1 March 2024:
    // 30 days reach 31 March, 30 more reach 30 April and the last 3 give 3 May.
    const std::pair<const char*, QString> expected[] = {
        {"mated", "2024-03-01"},  {"due", "2024-05-03"},     {"born", ""},        {"breed", "O'Neil"},
        {"notes", "it`s"},        {"numBoars", "3"},         {"numSows", "2"},    {"stillBorn", ""},
        {"undefined", ""},        {"unsuccessful", "False"}, {"fatherId", max},   {"motherId", bella},
        {"Boar", "<null>"},       {"Sow", "<null>"},         {"sold", "<null>"},  {"numEggs", "<null>"},
        {"numInfertile", "<null>"},
    };
    // Not fatal and labelled with the column, so one run reports each column that differs.
    for (const auto& [name, value] : expected) EXPECT_EQ(stored(name, id), value) << name;

    // The update: the parents go with every other column, the due date as an SQL date.
    const QString rex = animal(QString(), QStringLiteral("Rex"), QStringLiteral("male"));
    // Passing an id opens the window in Edit mode. Parents and date are entered again here, so the
    // test does not depend on the window being filled from the row.
    BreedingWindow& edit = open("frmAddBreed", id);
    EXPECT_EQ(edit.windowTitle(), QStringLiteral("Edit Mating"));
    choose(edit, "picFather", QStringLiteral("Rex"), rex);
    choose(edit, "picMother", QStringLiteral("Meadow Bella"), bella);
    type(edit, "txtMated", QStringLiteral("01/03/2024"));
    type(edit, "txtStillBorn", QStringLiteral("1"));
    press(edit, "cmdSave");
    EXPECT_EQ(opened("frmAddBreed"), nullptr) << "a stored update closes the window";
    EXPECT_EQ(count("breeding"), 1);
    EXPECT_EQ(stored("fatherId", id), rex);
    EXPECT_EQ(stored("motherId", id), bella);
    EXPECT_EQ(stored("due", id), QStringLiteral("2024-05-03"));
    EXPECT_EQ(stored("stillBorn", id), QStringLiteral("1"));
    // This column was null after the insert and must still be null, which shows that the update
    // leaves alone what the window has no control for.
    EXPECT_EQ(stored("sold", id), QStringLiteral("<null>")) << "columns of no control stay as they were";
}

TEST_F(BreedingWindowTest, AnUpdateTheDatabaseRefusesOrWhoseRowIsGoneKeepsTheWindowOpen)
{
    // The row is inserted by plain SQL, so the test does not depend on the window's own way of
    // storing one.
    database.exec(QStringLiteral("INSERT INTO breeding (fatherId, motherId, mated) VALUES (?, ?, '2024-03-01')"),
                  {max, bella});
    const QString id = lastBreedingId();
    struct Case {
        const char* name;
        const char* trigger; // "" none
        bool deleted;
        QStringList texts;
    };
    // The refused update gives two messages, the database's reason and then the window's own. An
    // UPDATE that matches no row is no SQL error, so the window has to notice by itself that
    // nothing was changed, and only its own message appears. The deleting case stands last because
    // it removes the row the other one needs.
    const Case cases[] = {
        {"refused", "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON breeding BEGIN SELECT RAISE(ABORT, 'locked'); END",
         false, {"Error Updating record - locked", "Record failed to update"}},
        {"row gone", "", true, {"Record failed to update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.trigger) database.exec(QString::fromLatin1(c.trigger));
        if (c.deleted) database.exec(QStringLiteral("DELETE FROM breeding"));
        BreedingWindow& edit = open("frmAddBreed", id);
        choose(edit, "picFather", QStringLiteral("Hilltop Max"), max);
        choose(edit, "picMother", QStringLiteral("Meadow Bella"), bella);
        ScriptedMessages shown;
        press(edit, "cmdSave");
        EXPECT_EQ(shown.texts(), c.texts);
        // The same window object must still be open and in Edit mode, so that another Save would
        // again try to update the row and not add a new one.
        EXPECT_EQ(opened("frmAddBreed"), &edit);
        EXPECT_EQ(edit.mode(), Mode::Edit);
        // The trigger lives as long as the database connection, so it must go before the next case
        // or that update would be refused for the wrong reason.
        if (*c.trigger) database.exec(QStringLiteral("DROP TRIGGER refuse"));
        // The entries were never stored, hence the close that discards them in place of a plain
        // one.
        discardingClose::close(&edit);
    }
}

TEST_F(BreedingWindowTest, TheDueDateFollowsTheDateMatedByTheWholeGestationDays)
{
    struct Case {
        const char* gestation;
        const char* mated;
        const char* due;
    };
    // A fraction of a day is dropped, so 63.9 counts as 63, and a gestation that is empty or no
    // number counts as 0, which makes the due date the date mated itself. From 30 December 2023, 1
    // day reaches the 31st, January makes 32, the leap February 61, and 2 more give 2 March. A
    // date that cannot be read empties the label.
    const Case cases[] = {
        {"63", "01/03/2024", "Due 03/05/2024"},
        {"63.9", "01/03/2024", "Due 03/05/2024"},
        {"", "01/03/2024", "Due 01/03/2024"},
        {"abc", "01/03/2024", "Due 01/03/2024"},
        {"63", "30/12/2023", "Due 02/03/2024"},
        {"63", "2024-03-01 00:00:00", "Due 03/05/2024"},
        {"63", "not a date", ""},
        {"63", "", ""},
    };
    BreedingWindow& window = open("frmAddBreed");
    QLabel* due = named<QLabel>(window, QStringLiteral("lblEstimates"));
    // Read before anything is typed, so it checks the label as the window opens, using the
    // fixture's gestation of 63 days.
    EXPECT_EQ(due->text(),
              QStringLiteral("Due ") + mysystem::cShortDate(QDateTime(QDate::currentDate().addDays(63), QTime(0, 0))))
        << "today is the date mated of a new window";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gestation) + " / " + c.mated);
        // The setting is changed first because the label is worked out again when the date is
        // typed. One window serves all the cases, so it must read the setting afresh each time and
        // not keep the value from its opening.
        settings->gestation = QString::fromLatin1(c.gestation);
        type(window, "txtMated", QString::fromLatin1(c.mated));
        EXPECT_EQ(due->text(), QString::fromLatin1(c.due));
    }
}

TEST_F(BreedingWindowTest, EachWindowChecksItsEntriesAndShowsEveryFaultInOneBox)
{
    // The faults use this word for the males, which is why the expected texts say "Cock born" and
    // "Cock hatched".
    settings->male = QStringLiteral("Cock");
    struct Case {
        const char* name;
        const char* window;
        // Fields not named here keep what the window opened with. For the date mated that is
        // today, so a mating case needs an explicit empty text to have no date.
        std::vector<std::pair<const char*, const char*>> typed; // field, text ("" empties)
        bool noFather;
        bool noMother;
        const char* breed;
        QString faults; // "" none
    };
    const QString hint = QStringLiteral("\nUse yyyy-mm-dd if your local date format causes errors.");
    // The two windows join their faults differently: the mating window ends each with a line
    // break, the clutch window puts breaks only between them. A missing breed is a fault in the
    // clutch window alone. With nothing typed, the clutch window complains of missing dates while
    // the mating window does not, because it opens with today's date. An unreadable date counts as
    // entered, so it brings its own message and not the one about missing dates. A count of a
    // single space is a fault, though an untouched empty count is not.
    const Case cases[] = {
        {"mating: all good", "frmAddBreed",
         {{"txtMated", "01/03/2024"}, {"txtBoarNum", "2"}, {"txtSowNum", "0"}}, false, false, "", ""},
        // Young are counted whole and from 0: a count read as 0 later would
        // disagree with the records made.
        {"mating: counts no litter holds", "frmAddBreed",
         {{"txtMated", "01/03/2024"}, {"txtBoarNum", "2.5"}, {"txtSowNum", "-1"}, {"txtUndefined", "1e2"}}, false,
         false, "", "Cock born must be a numeric value\nFemale born must be a numeric value\nUndefined must be a numeric value\n"},
        {"mating: no dates", "frmAddBreed", {{"txtMated", ""}}, false, false, "",
         "You must enter either 'Date Mated' or 'Date Born'\n"},
        {"mating: no parents", "frmAddBreed", {}, true, true, "", "Please choose a Sire\nPlease choose a Dam\n"},
        {"mating: a date mated that is no date", "frmAddBreed", {{"txtMated", "31/02/2024"}}, false, false, "",
         "Please enter the date mated in the same date format as your Operating System Settings." + hint + "\n"},
        {"mating: neither date is one", "frmAddBreed", {{"txtMated", "31/02/2024"}, {"TxtBorn", "x"}}, false, false,
         "",
         "Please enter the date mated in the same date format as your Operating System Settings." + hint + "\n"
             + "Please enter the date of birth in the same date format as your Operating System Settings." + hint
             + "\n"},
        {"mating: a date born that is no date beside a date mated", "frmAddBreed", {{"TxtBorn", "31/02/2026"}}, false,
         false, "", "Please enter the date of birth in the same date format as your Operating System Settings." + hint + "\n"},
        {"mating: a date born that is no date", "frmAddBreed", {{"txtMated", ""}, {"TxtBorn", "soon"}}, false, false,
         "", "Please enter the date of birth in the same date format as your Operating System Settings." + hint + "\n"},
        {"mating: counts", "frmAddBreed",
         {{"txtBoarNum", " "}, {"txtSowNum", "two"}, {"txtStillBorn", "x"}, {"txtUndefined", "y"}}, false, false, "",
         "Cock born must be a numeric value\nFemale born must be a numeric value\nStillborn must be a numeric "
         "value\nUndefined must be a numeric value\n"},
        {"clutch: all good", "frmAddClutch", {{"txtLayed", "2024-03-01"}, {"txtEggNum", "12"}, {"txtMales", "3"}},
         false, false, "Silkie", ""},
        {"clutch: males below 0", "frmAddClutch", {{"txtLayed", "2024-03-01"}, {"txtMales", "-2"}}, false, false,
         "Silkie", "Cock hatched must be a numeric value"},
        {"clutch: eggs that are no number", "frmAddClutch", {{"txtLayed", "2024-03-01"}, {"txtEggNum", "twelve"}},
         false, false, "Silkie", "Eggs must be a numeric value"},
        {"clutch: breed and mother", "frmAddClutch", {{"txtLayed", "01/03/2024"}}, false, true, "",
         "Please choose a breed\nPlease choose a Dam"},
        {"clutch: no dates", "frmAddClutch", {}, false, false, "Silkie",
         "You must enter either 'Date Layed' or 'Date Hatched'"},
        {"clutch: a date laid that is no date", "frmAddClutch", {{"txtLayed", "soon"}}, false, false, "Silkie",
         "Please enter the date layed in the same date format as your Operating System Settings." + hint},
        {"clutch: neither date is one", "frmAddClutch", {{"txtLayed", "soon"}, {"TxtHatched", "x"}}, false, false,
         "Silkie",
         "Please enter the date layed in the same date format as your Operating System Settings." + hint + "\n"
             + "Please enter the date hatched in the same date format as your Operating System Settings." + hint},
        {"clutch: a date hatched that is no date", "frmAddClutch", {{"TxtHatched", "soon"}}, false, false, "Silkie",
         "Please enter the date hatched in the same date format as your Operating System Settings." + hint},
        {"clutch: counts", "frmAddClutch",
         {{"txtLayed", "01/03/2024"}, {"txtMales", "abc"}, {"txtFemales", "?"}, {"txtInfertile", "i"},
          {"txtDead", "d"}, {"txtUndefined", "u"}},
         false, false, "Silkie",
         "Cock hatched must be a numeric value\nFemale hatched must be a numeric value\nInfertile must be a numeric "
         "value\nDead must be a numeric value\nUndefined must be a numeric value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so that no entry or chosen parent carries over from the one
        // before.
        BreedingWindow& window = open(c.window);
        if (!c.noFather) choose(window, "picFather", QStringLiteral("Hilltop Max"), max);
        if (!c.noMother) choose(window, "picMother", QStringLiteral("Meadow Bella"), bella);
        named<QComboBox>(window, QStringLiteral("cboBreed"))->setEditText(QString::fromLatin1(c.breed));
        for (const auto& [field, text] : c.typed) type(window, field, QString::fromLatin1(text));
        ScriptedMessages shown;
        // The check is called directly and not through Save, so nothing is stored and no question
        // about adding another follows. It returns true when there are faults.
        EXPECT_EQ(window.findValidateBoxErrors(), !c.faults.isEmpty());
        // The list holds at most one text: several faults must share a single box, and good
        // entries must show none.
        EXPECT_EQ(shown.texts(), c.faults.isEmpty() ? QStringList() : QStringList{c.faults});
        discardingClose::close(&window);
    }
}

// Save with only a date born (or hatched) that is no date names that box,
// in each window, and stores nothing.
TEST_F(BreedingWindowTest, SaveWithOnlyAWrongDateBornNamesThatBox)
{
    const QString hint = QStringLiteral("\nUse yyyy-mm-dd if your local date format causes errors.");
    // The expected texts differ in their ending: the mating window closes its fault with a line
    // break, the clutch window does not.
    const struct {
        const char* window;
        const char* breed;
        QString said;
    } cases[] = {
        {"frmAddBreed", "",
         "Please enter the date of birth in the same date format as your Operating System Settings." + hint + "\n"},
        {"frmAddClutch", "Silkie",
         "Please enter the date hatched in the same date format as your Operating System Settings." + hint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        // The empty date leaves the first date blank, so the unreadable date of birth is the only
        // date there is to judge.
        BreedingWindow& window = matingOf(c.window, "");
        named<QComboBox>(window, QStringLiteral("cboBreed"))->setEditText(QString::fromLatin1(c.breed));
        // 31 February has the right form but is no day of the calendar, so checking the pattern
        // alone would let it through.
        type(window, window.spec().bornDate, QStringLiteral("31/02/2024"));
        ScriptedMessages shown;
        press(window, "cmdSave");
        EXPECT_EQ(shown.texts(), QStringList{c.said});
        EXPECT_EQ(opened(c.window), &window) << "stays open for the correction";
        // Holds for both cases without a reset between them, because neither may store a row.
        EXPECT_EQ(count("breeding"), 0);
        discardingClose::close(&window);
    }
}

// Young born after today would be listed with ages below nothing: Save and
// Make Records refuse such a date in the window's own words, and only that
// date; a due date after today is what a mating plans.
TEST_F(BreedingWindowTest, ABirthAfterTodayIsRefusedWhileADueDateAfterTodayIsNot)
{
    // Gives a day counted from today in the short date form the fields take, so the cases hold on
    // whatever day the test runs: day(1) is tomorrow and day(-63) one gestation ago.
    const auto day = [](qint64 fromToday) {
        return mysystem::cShortDate(QDateTime(QDate::currentDate().addDays(fromToday), QTime(0, 0)));
    };
    const QString mating = QStringLiteral("The date born cannot be after today.\n");
    const QString clutch = QStringLiteral("The date hatched cannot be after today.");
    struct Case {
        const char* name;
        const char* window;
        const char* button;
        QString first; // the date mated or laid
        QString born;  // the date born or hatched
        QString refusal; // empty: stored
    };
    // The boundary is today itself, which is accepted, while tomorrow is refused. The yyyy-mm-dd
    // row shows that the date is compared as a date and not by its text. In the row without a date
    // mated, counting back 63 days from day(365) gives a mating 302 days ahead, yet only the birth
    // is complained of. The two record-making buttons must refuse just as Save does.
    const Case cases[] = {
        {"mating born tomorrow", "frmAddBreed", "cmdSave", day(-63), day(1), mating},
        {"mating born next year, mated counted back", "frmAddBreed", "cmdSave", "", day(365), mating},
        {"mating born tomorrow, as yyyy-mm-dd", "frmAddBreed", "cmdSave", day(-63),
         QDate::currentDate().addDays(1).toString(QStringLiteral("yyyy-MM-dd")), mating},
        {"litter born tomorrow", "frmAddBreed", "cmdMakeLitter", day(-63), day(1), mating},
        {"mating born today", "frmAddBreed", "cmdSave", day(-63), day(0), ""},
        {"mating born yesterday", "frmAddBreed", "cmdSave", day(-63), day(-1), ""},
        {"mating mated today, due later", "frmAddBreed", "cmdSave", day(0), "", ""},
        {"mating mated tomorrow, no birth yet", "frmAddBreed", "cmdSave", day(1), "", ""},
        {"clutch hatched tomorrow", "frmAddClutch", "cmdSave", day(-21), day(1), clutch},
        {"hatchlings hatched tomorrow", "frmAddClutch", "cmdMakeRecords", day(-21), day(1), clutch},
        {"clutch hatched today", "frmAddClutch", "cmdSave", day(-21), day(0), ""},
        {"clutch laid today, due later", "frmAddClutch", "cmdSave", day(0), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counts are taken anew for each case, since accepted cases leave their rows behind
        // for the later ones.
        const int matings = count("breeding");
        const int animals = count("tree");
        BreedingWindow& window = matingOf(c.window, "");
        named<QComboBox>(window, QStringLiteral("cboBreed"))->setEditText(QStringLiteral("Silkie"));
        type(window, window.spec().firstDate, c.first);
        type(window, window.spec().bornDate, c.born);
        // The question that follows a stored row, built from the spec. Seeing it, and nothing
        // else, is how an accepted case is recognised.
        const QString another = QString::fromLatin1(window.spec().addAnother) + QLatin1Char('?');
        {
            ScriptedMessages shown;
            // Used only when the row is stored. A refused case never reaches the question, and its
            // window stays open.
            shown.answer(Answer::No);
            press(window, c.button);
            EXPECT_EQ(shown.texts(), QStringList{c.refusal.isEmpty() ? another : c.refusal});
        }
        // One row more for an accepted case and none for a refused one, so a refusal that stored
        // the row all the same would be caught.
        EXPECT_EQ(count("breeding"), matings + (c.refusal.isEmpty() ? 1 : 0));
        EXPECT_EQ(count("tree"), animals) << "no young of a birth to come";
        if (!c.refusal.isEmpty()) { EXPECT_EQ(opened(c.window), &window) << "the window keeps its entries"; }
        // After a stored row the No has already closed the window, so it is looked up again and
        // the earlier reference is not used.
        if (BreedingWindow* open = opened(c.window)) discardingClose::close(open);
    }
}

TEST_F(BreedingWindowTest, ParentsNeverAliveTogetherAreWarnedOfBeforeTheFaults)
{
    // Born twenty years before Bella, whereas Max, born one year before her, brings no warning.
    const QString old = animal(QString(), QStringLiteral("Old Tom"), QStringLiteral("male"), "2001-01-01");
    const QString warning = QStringLiteral("WARNING - the parents you have chosen were not alive at the same time");
    struct Case {
        const char* mated;
        bool faults;
        QStringList texts;
    };
    // The warning is not a fault: with a good date the check still returns false, so the pair can
    // be saved. When there are faults too, the warning has a box of its own and comes before
    // theirs.
    const Case cases[] = {
        {"01/03/2024", false, {warning}},
        {"", true, {warning, "You must enter either 'Date Mated' or 'Date Born'\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mated);
        BreedingWindow& window = open("frmAddBreed");
        choose(window, "picFather", QStringLiteral("Old Tom"), old);
        choose(window, "picMother", QStringLiteral("Meadow Bella"), bella);
        type(window, "txtMated", QString::fromLatin1(c.mated));
        ScriptedMessages shown;
        EXPECT_EQ(window.findValidateBoxErrors(), c.faults);
        EXPECT_EQ(shown.texts(), c.texts);
        discardingClose::close(&window);
    }
}

TEST_F(BreedingWindowTest, AMissingFirstDateIsCountedBackFromTheDateBornAndStoredAsAnSqlDate)
{
    struct Case {
        const char* window;
        const char* gestation;
        const char* bornField;
        const char* born;
        const char* shown;
        const char* mated;
    };
    // The first date is the date born less the whole gestation days. 3 May 2024 less 63 days is 1
    // March, and 10 April less 21 days, the .9 being dropped, is 20 March.
    const Case cases[] = {
        {"frmAddBreed", "63", "TxtBorn", "03/05/2024", "2024-03-01 00:00:00", "2024-03-01"},
        {"frmAddClutch", "21.9", "TxtHatched", "10/04/2024", "2024-03-20 00:00:00", "2024-03-20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        settings->gestation = QString::fromLatin1(c.gestation);
        BreedingWindow& window = matingOf(c.window, "");
        named<QComboBox>(window, QStringLiteral("cboBreed"))->setEditText(QStringLiteral("Silkie"));
        type(window, c.bornField, QString::fromLatin1(c.born));
        ScriptedMessages shown;
        shown.answer(Answer::No);
        // The check does more than judge: it also writes the missing first date into its field,
        // which is why it must run before the field is read.
        EXPECT_FALSE(window.findValidateBoxErrors());
        EXPECT_EQ(named<QLineEdit>(window, QString::fromLatin1(window.spec().firstDate))->text(), QString::fromLatin1(c.shown));
        // Save now meets the filled-in text, with its 00:00:00, and must store the date alone.
        press(window, "cmdSave");
        const QString id = lastBreedingId();
        EXPECT_EQ(stored("mated", id), QString::fromLatin1(c.mated));
        EXPECT_EQ(stored("born", id), breedingRecords::sqlDate(QString::fromLatin1(c.born)));
        // The due date is the counted-back date plus the same gestation, which leads to the date
        // born again.
        EXPECT_EQ(stored("due", id), breedingRecords::sqlDate(QString::fromLatin1(c.born)));
    }
}

TEST_F(BreedingWindowTest, NotPregnantHidesTheBirthsWhileTickedAndIsStored)
{
    BreedingWindow& window = matingOf("frmAddBreed", "01/03/2024");
    // isVisible is false for the children of a window that is not shown, so without this the
    // checks on the births box would say nothing about the tick.
    window.show();
    QCheckBox* notPregnant = named<QCheckBox>(window, QStringLiteral("chkMatingUnsuccessful"));
    QGroupBox* births = named<QGroupBox>(window, QStringLiteral("fmeLitterDetails"));
    // Clicks near the left edge, on the box itself. By default the click goes to the middle of the
    // widget, which may lie beyond the caption, where a check box does not react.
    const auto tick = [notPregnant] {
        QTest::mouseClick(notPregnant, Qt::LeftButton, {}, QPoint(4, notPregnant->height() / 2));
    };
    EXPECT_TRUE(births->isVisible());
    tick();
    EXPECT_FALSE(births->isVisible());
    tick();
    EXPECT_TRUE(births->isVisible());
    // Ticks without a click, so the births box has to follow the state of the tick and not the
    // mouse.
    notPregnant->setChecked(true);
    EXPECT_FALSE(births->isVisible()) << "an Edit's fill ticks it too";
    ScriptedMessages shown;
    shown.answer(Answer::No);
    press(window, "cmdSave");
    // The tick is stored as the text True, just as an unticked one is stored as False.
    EXPECT_EQ(stored("unsuccessful", lastBreedingId()), QStringLiteral("True"));
}

TEST_F(BreedingWindowTest, AddingAnotherKeepsTheParentsAndNotesAndAddsASecondRow)
{
    struct Case {
        const char* window;
        const char* question;
        const char* title;
        // The line edits that must be blank after a Yes. The same list also says which fields to
        // fill beforehand, so that being empty afterwards means something.
        QStringList emptied;
    };
    const Case cases[] = {
        {"frmAddBreed", "Do you want to add another breeding event?", "Add Breeding Event",
         {"txtID", "txtMated", "TxtBorn", "txtBoarNum", "txtSowNum", "txtUndefined", "txtStillBorn"}},
        {"frmAddClutch", "Do you want to add another clutch of eggs?", "Add clutch",
         {"txtID", "txtLayed", "TxtHatched", "txtEggNum", "txtInfertile", "txtDead", "txtMales", "txtFemales",
          "txtUndefined"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // The second window's case starts with the rows of the first still in the table.
        const int before = count("breeding");
        BreedingWindow& window = matingOf(c.window, "01/03/2024");
        named<QComboBox>(window, QStringLiteral("cboBreed"))->setEditText(QStringLiteral("Silkie"));
        named<QPlainTextEdit>(window, QStringLiteral("txtNotes"))->setPlainText(QStringLiteral("calm"));
        for (const QString& name : c.emptied) {
            // The ID is not typed by a user, and the first date has already been set by matingOf.
            if (name == QLatin1String("txtID") || name == QString::fromLatin1(window.spec().firstDate)) continue;
            // The date born is checked as a date, the counts as numbers.
            const bool born = name == QString::fromLatin1(window.spec().bornDate);
            type(named<QLineEdit>(window, name), born ? QStringLiteral("21/03/2024") : QStringLiteral("1"));
        }
        {
            ScriptedMessages shown;
            // Yes keeps the window open for the next entry, where No would close it.
            shown.answer(Answer::Yes);
            press(window, "cmdSave");
            ASSERT_EQ(shown.shown().size(), 1u);
            EXPECT_EQ(shown.shown()[0].text, QString::fromLatin1(c.question));
            EXPECT_EQ(shown.shown()[0].title, QString::fromLatin1(c.title));
        }
        // Fatal, because the rest of the case goes on using this window by reference and needs it
        // to be open still.
        ASSERT_EQ(opened(c.window), &window);
        EXPECT_EQ(window.mode(), Mode::Add);
        for (const QString& name : c.emptied) EXPECT_EQ(named<QLineEdit>(window, name)->text(), QString()) << name.toStdString();
        // The breed is emptied like the fields above but is a combo box, so it is checked apart
        // from them. Notes and parents are kept.
        EXPECT_EQ(named<QComboBox>(window, QStringLiteral("cboBreed"))->currentText(), QString());
        EXPECT_EQ(named<QPlainTextEdit>(window, QStringLiteral("txtNotes"))->toPlainText(), QStringLiteral("calm"));
        EXPECT_EQ(named<nameChooser>(window, QStringLiteral("picMother"))->txtId->text(), bella);
        EXPECT_EQ(window.windowTitle(), QString::fromLatin1(window.spec().window.addTitle));

        // Only the date and the breed are entered again; the parents come from the first save. The
        // date is a day later, so the last row stored can be told from the first.
        type(window, window.spec().firstDate, QStringLiteral("02/03/2024"));
        named<QComboBox>(window, QStringLiteral("cboBreed"))->setEditText(QStringLiteral("Silkie"));
        ScriptedMessages shown;
        press(window, "cmdSave");
        // Two more than at the start: the second save must add a row and not overwrite the one
        // just stored.
        EXPECT_EQ(count("breeding"), before + 2);
        EXPECT_EQ(stored("mated", lastBreedingId()), QStringLiteral("2024-03-02"));
    }
}

TEST_F(BreedingWindowTest, DeleteAsksFirstAndClosesWhateverTheOutcome)
{
    struct Case {
        const char* name;
        Answer answer;
        bool refused;
        int rowsLeft;
        bool open;
        QStringList texts;
    };
    const QString question = QStringLiteral("Are you sure you want to permanently delete this record?");
    // Only No leaves the window open. After a Yes it closes even when the database refuses and the
    // row remains, with a second message to say so.
    const Case cases[] = {
        {"No", Answer::No, false, 1, true, {question}},
        {"Yes", Answer::Yes, false, 0, false, {question}},
        {"Yes, refused", Answer::Yes, true, 1, false, {question, "Failed to delete record"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with exactly one row, so rowsLeft can be an absolute number. It has to
        // come before the trigger, which would refuse this statement too.
        database.exec(QStringLiteral("DELETE FROM breeding"));
        database.exec(QStringLiteral("INSERT INTO breeding (mated) VALUES ('2024-03-01')"));
        if (c.refused)
            database.exec(QStringLiteral(
                "CREATE TEMP TRIGGER keep BEFORE DELETE ON breeding BEGIN SELECT RAISE(ABORT, 'kept'); END"));
        BreedingWindow& window = open("frmAddBreed", lastBreedingId());
        // The button is hidden in a new entry and offered only for a stored row. isVisibleTo gives
        // the answer without the window having to be shown.
        EXPECT_TRUE(named<QPushButton>(window, QStringLiteral("cmdDelete"))->isVisibleTo(&window));
        ScriptedMessages shown;
        shown.answer(c.answer);
        press(window, "cmdDelete");
        EXPECT_EQ(shown.texts(), c.texts);
        EXPECT_EQ(count("breeding"), c.rowsLeft);
        EXPECT_EQ(opened("frmAddBreed") != nullptr, c.open);
        if (c.open) discardingClose::close(&window);
        // The trigger would otherwise outlive its case and refuse the DELETE with which a
        // following case begins.
        if (c.refused) database.exec(QStringLiteral("DROP TRIGGER keep"));
    }
}

TEST_F(BreedingWindowTest, ClosingRefillsTheListWithTheKeptOptionOrGoesBackToTheCalendar)
{
    const QString stranger = animal(QString(), QStringLiteral("Stranger"), QStringLiteral("female"));
    // The owner column marks her as not one's own stock, which is what brings up the message about
    // the calendar.
    database.exec(QStringLiteral("UPDATE tree SET owner = 'False' WHERE id = ?"), {stranger});
    const QString notOurs =
        QStringLiteral("This mating has been saved but it wont appear in the calendar as it is not your stock.");
    struct Case {
        const char* name;
        bool calendar;
        const char* saveWith; // female id to save with: "" closes without saving
        QStringList texts;
    };
    // The cases hold bare pointers into these two byte arrays, so the arrays must be named and
    // live as long as the loop. Pointers taken from temporaries would dangle.
    const QByteArray bellaId = bella.toLatin1();
    const QByteArray strangerId = stranger.toLatin1();
    const Case cases[] = {
        {"main window, closed", false, "", {}},
        {"calendar, closed unsaved", true, "", {}},
        {"calendar, saved for her own", true, bellaId.constData(), {}},
        {"calendar, saved for another's", true, strangerId.constData(), {notOurs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded calls are emptied for each case, so the counts below speak of this window's
        // closing alone.
        lists.refills.clear();
        lists.cleared.clear();
        lists.option = 4;
        frmCalendar* calendar = frmCalendar::instance(herd());
        calendar->show();
        // The way of opening decides where closing leads: opened from the calendar, the window
        // hides it and brings it back, while the ordinary way leaves the calendar as it is.
        BreedingWindow* window = c.calendar ? breeding::frmAddBreed::openFromCalendar(registry) : &open("frmAddBreed");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(calendar->isVisible(), !c.calendar);
        lists.option = 1; // chosen meanwhile: the window keeps the option it opened with
        ScriptedMessages shown;
        if (*c.saveWith) {
            choose(*window, "picFather", QStringLiteral("Hilltop Max"), max);
            choose(*window, "picMother", QStringLiteral("Her"), QString::fromLatin1(c.saveWith));
            // Yes keeps the window open after the save, so the close further down is the test's
            // own. No would have closed it already.
            shown.answer(Answer::Yes);
            press(*window, "cmdSave");
        }
        // Set on purpose, so that finding it false afterwards shows that closing the window clears
        // it.
        publicVar.editmode = true;
        discardingClose::close(window);
        const QStringList texts = shown.texts();
        // A saved case first shows the question about adding another, which is skipped here. An
        // unsaved one has no such text, so nothing is skipped.
        EXPECT_EQ(texts.mid(*c.saveWith ? 1 : 0), c.texts);
        EXPECT_FALSE(publicVar.editmode);
        if (c.calendar) {
            // The list belongs to the main window's route, so a return to the calendar must not
            // refill it.
            EXPECT_TRUE(lists.refills.empty());
            EXPECT_TRUE(calendar->isVisible());
        } else {
            // Fatal, because the next lines read the first entry, which must exist.
            ASSERT_EQ(lists.refills.size(), 1u);
            EXPECT_EQ(lists.refills[0].list, TabList::Matings);
            EXPECT_EQ(lists.refills[0].option, 4);
            EXPECT_EQ(lists.cleared, std::vector<TabList>{TabList::Matings});
        }
        calendar->close();
        // Windows waiting on deleteLater are destroyed only when this event is delivered, and no
        // event loop runs here, so it is sent by hand before the next case opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(BreedingWindowTest, TheBreedListOffersTheAnimalsBreedsWhenItOpensAndKeepsTheTypedText)
{
    // Whippet comes twice to show that repeats are merged, and "unknown" is there because it must
    // not be offered.
    for (const char* breed : {"Whippet", "Beagle", "Whippet", "unknown"})
        database.exec(QStringLiteral("INSERT INTO tree (name, breed) VALUES ('x', ?)"), {QString::fromLatin1(breed)});
    // A breed found only among the matings, which must not reach the list.
    database.exec(QStringLiteral("INSERT INTO breeding (breed) VALUES ('Only Mated')"));
    BreedingWindow& window = open("frmAddBreed");
    window.show();
    QComboBox* breeds = named<QComboBox>(window, QStringLiteral("cboBreed"));
    // Typed before the list is filled, because filling a combo box can replace the text being
    // edited.
    breeds->setEditText(QStringLiteral("Bea"));
    EXPECT_EQ(breeds->count(), 0) << "nothing read before the list opens";
    // Opening the list is what makes it read the breeds. It is closed again at once, as only its
    // rows are needed.
    breeds->showPopup();
    breeds->hidePopup();
    QStringList offered;
    for (int row = 0; row < breeds->count(); ++row) offered << breeds->itemText(row);
    EXPECT_EQ(offered, (QStringList{"Beagle", "Whippet"})) << "once each, sorted, from the animals only";
    EXPECT_EQ(breeds->currentText(), QStringLiteral("Bea"));
}

} // namespace
