// Saving new feedings in the real diet window: for the animals picked or the
// current one, every day or on one weekday; every refusal stores nothing.
#include "dietwindowfixture.h"
#include "support/discardingclose.h"
#include "support/openfile.h"

#include "data/animals/animal.h"
#include "data/db/undodata.h"
#include "data/db/user.h"

#include <QFileInfo>

namespace {

// Each complaint ends in a newline so that one refusal can be checked as one string: a form with
// nothing filled in is expected to give the day, feed, hour and minutes complaints joined in that
// order, in a single message.
const QString dayMessage = QStringLiteral("Please choose a day\n");
const QString feedMessage = QStringLiteral("Please enter a short description of the diet\n");
const QString hourMessage = QStringLiteral("Please choose the hour of the feeding\n");
const QString minutesMessage = QStringLiteral("Please choose the minutes of the feeding\n");

// Drives one diet window per save: fill() opens and completes the form, save() from the base
// fixture clicks the button, then feedings() shows what the database holds and saidSince() what
// the user was told.
class DietSave : public DietWindowFixture {
protected:
    // The cases name animals by literal ids such as "2" and "9", so the herd has to be added here,
    // before a test body picks rows by those ids.
    void SetUp() override
    {
        DietWindowFixture::SetUp();
        addTenOfMyOwn();
    }
    // The defaults make a complete, valid form, so a case names just the fields it changes; an
    // untouched Form is expected to be stored as 2|07:30|Hay, Monday being day 2.
    struct Form {
        const char* day = "Monday";
        const char* hour = "07";
        const char* minutes = "30";
        const char* feed = "Hay";
        bool typed = false; // the day typed rather than chosen from the list
    };
    // Opens the add window, enters the fields and picks the animals, but does not press Save; the
    // caller gets the window back to save it or read it. An empty animal list leaves the choice of
    // animal to the save itself.
    frmAddDiet* fill(const Form& form, const QStringList& animals)
    {
        frmAddDiet* diet = frmAddDiet::openForAdd(window->editWindows());
        const QString day = QString::fromUtf8(form.day);
        // choose() fails the test when the box has no such entry, so an empty day has to go
        // through type(), as does a name the list does not hold, such as "Funday".
        if (form.typed || day.isEmpty()) type(diet->cboDay, day);
        else choose(diet->cboDay, day);
        type(diet->cboHour, QString::fromUtf8(form.hour));
        type(diet->cboMinutes, QString::fromUtf8(form.minutes));
        typeFeed(diet->txtDiet, QString::fromUtf8(form.feed));
        pick(diet->SearchList, animals);
        return diet;
    }
    // The recorded messages pile up over a whole test, so a looping test notes the count before
    // each case and passes it here to get just that case's texts, in the order shown.
    QStringList saidSince(size_t before) const
    {
        QStringList said;
        for (size_t i = before; i < messages.shown().size(); ++i) said << messages.shown()[i].text;
        return said;
    }
};

// Builds the rows an "Everyday" save should leave for one animal, in the format of feedings():
// week("2", "07:30", "Hay") runs from "2|1|07:30|Hay" to "2|7|07:30|Hay". Lists for several
// animals are added together in the order the animals are stored.
QStringList week(const char* animal, const char* time, const char* feed)
{
    QStringList rows;
    for (int day = 1; day <= 7; ++day)
        rows << QString::fromLatin1(animal) + QLatin1Char('|') + QString::number(day) + QLatin1Char('|')
                    + QString::fromLatin1(time) + QLatin1Char('|') + QString::fromLatin1(feed);
    return rows;
}

TEST_F(DietSave, FeedingsGoInAnimalByAnimalDayByDayOrAreRefusedWithEveryMissingField)
{
    struct Case {
        const char* name;
        Form form;
        QStringList animals;
        QStringList stored; // nameId|day|time|feed
        QStringList said;
    };
    // The stored text may differ from the typed one: hour "7" with minutes "5" becomes 07:05, and
    // the apostrophe in "Rex's oats" becomes a backtick. A feed of one blank counts as a
    // description and is kept as it is.
    const std::vector<Case> cases = {
        {"every day for three", {.day = "Everyday"}, {"2", "5", "9"},
         week("2", "07:30", "Hay") + week("5", "07:30", "Hay") + week("9", "07:30", "Hay"), {}},
        {"Monday for two", {}, {"4", "6"}, {"4|2|07:30|Hay", "6|2|07:30|Hay"}, {}},
        {"a day typed in another letter case", {.day = "saturday", .typed = true}, {"3"}, {"3|7|07:30|Hay"}, {}},
        {"a one-digit hour", {.hour = "7", .minutes = "5"}, {"3"}, {"3|2|07:05|Hay"}, {}},
        {"a feed of one blank", {.feed = " "}, {"3"}, {"3|2|07:30| "}, {}},
        {"an apostrophe", {.feed = "Rex's oats"}, {"3"}, {"3|2|07:30|Rex`s oats"}, {}},
        {"everything empty", {.day = "", .hour = "", .minutes = "", .feed = ""}, {"3"}, {},
         {dayMessage + feedMessage + hourMessage + minutesMessage}},
        {"only the minutes empty", {.minutes = ""}, {"3"}, {}, {minutesMessage}},
        {"a day no entry names", {.day = "Funday", .typed = true}, {"3"}, {}, {dayMessage}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one database, so the table is emptied first; otherwise rows of an
        // earlier case would show up in feedings().
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM diet")));
        const size_t before = messages.shown().size();
        frmAddDiet* diet = fill(c.form, c.animals);

        save(diet);

        EXPECT_EQ(feedings(), c.stored);
        EXPECT_EQ(saidSince(before), c.said);
        // The expected messages double as the expected outcome: an empty list means the save went
        // through and closed the window, a filled one that it was refused.
        EXPECT_EQ(dietOpen(), !c.said.isEmpty()) << "a refusal keeps the window open, a save closes it";
        // The diet pointer is read only while the window is still open, since a successful save
        // has closed it.
        if (dietOpen()) {
            EXPECT_EQ(chosenIds(diet->SearchList), c.animals) << "the entries stay";
        }
        // After a refusal the window still holds unsaved entries, so it is closed through the
        // helper that deals with the discard question; the next case then opens a fresh window.
        if (frmAddDiet* open = window->editWindows().find<frmAddDiet>()) discardingClose::close(open);
    }
}

TEST_F(DietSave, OneSaveIsOneActionWithOneAutoSaveCopy)
{
    herdSettings().autoSave = QStringLiteral("True");
    save(fill({.day = "Everyday"}, {"2", "5", "9"}));
    // Three animals times seven days make 21 rows, all from a single click.
    ASSERT_EQ(feedings().size(), 21);
    // The copy has to be finished before it is opened and counted below.
    undoData::waitForFinished();

    // The undo copy holds the file as it was before the Save: none of the 21.
    db::Connection copy;
    ASSERT_TRUE(QFileInfo::exists(undoData::copyPathFor(openFilePath(), publicVar.appDataFolder)));
    ASSERT_TRUE(copy.open(undoData::copyPathFor(openFilePath(), publicVar.appDataFolder), programSettings::databaseKey()));
    db::Statement count = copy.prepare(QStringLiteral("SELECT COUNT(*) FROM diet"));
    ASSERT_EQ(count.step(), db::Statement::Step::Row);
    // A count of 0 is what proves one action: had each feeding been an action of its own, the copy
    // made before the last one would already hold 20 rows.
    EXPECT_EQ(count.integer(0), 0);
}

TEST_F(DietSave, ARefusedInsertStoresNothingSaysSoOnceAndASecondSaveStoresEachFeedingOnce)
{
    // The trigger lets days 1 to 3 of animal 5 in and fails on day 4. ABORT undoes just the
    // failing statement, so the empty table expected below also shows that the three rows before
    // it were rolled back.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral(
        "CREATE TRIGGER full BEFORE INSERT ON diet WHEN NEW.day = '4' BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
    frmAddDiet* diet = fill({.day = "Everyday"}, {"5", "9"});
    save(diet);
    EXPECT_TRUE(feedings().isEmpty());
    // Both animals have a day 4, yet one message is expected: the save stops at the first failure.
    EXPECT_EQ(messages.texts(), QStringList{"Error saving record - disk full"});
    ASSERT_TRUE(dietOpen());
    EXPECT_EQ(chosenIds(diet->SearchList), (QStringList{"5", "9"})) << "the entries stay";
    EXPECT_EQ(diet->cboDay->currentText(), QStringLiteral("Everyday"));

    ASSERT_TRUE(herdConnection().exec(QStringLiteral("DROP TRIGGER full")));
    // The same window is saved again without entering anything anew. Rows left over from the first
    // attempt would appear beside the 14 expected ones.
    save(diet);
    EXPECT_EQ(feedings(), week("5", "07:30", "Hay") + week("9", "07:30", "Hay"));
    EXPECT_FALSE(dietOpen());
}

TEST_F(DietSave, WithNoAnimalPickedTheCurrentAnimalIsOfferedOrTheSaveIsRefused)
{
    const QString question = QStringLiteral("You haven't selected a name. Do you want to add this diet to Dog 04?");
    struct Case {
        const char* name;
        const char* current; // "" none
        std::vector<messages::Answer> answers; // to the questions, when asked
        QStringList stored;
        QStringList said;
        bool open;
    };
    // A No closes the window: the entries typed go only after their own
    // question, and its No keeps them.
    const QString discard = discardingClose::question();
    const std::vector<Case> cases = {
        {"Yes", "4", {messages::Answer::Yes}, {"4|2|07:30|Hay"}, {question}, false},
        {"No", "4", {messages::Answer::No, messages::Answer::Yes}, {}, {question, discard}, false},
        {"No, keeping the entries", "4", {messages::Answer::No, messages::Answer::No}, {}, {question, discard}, true},
        {"no current animal", "", {messages::Answer::Yes}, {}, {"Please select a name to add a diet"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM diet")));
        window->SetCurrentAnimal(QString::fromLatin1(c.current));
        const size_t before = messages.shown().size();
        // Without a current animal there is nobody to offer, so a plain notice is expected instead
        // of a question, and the answer listed for that case is not queued.
        if (*c.current)
            for (const messages::Answer answer : c.answers) messages.answer(answer);
        // No animal is picked, which is what leads the save to the current one; the form itself is
        // complete, so no field complaint gets in the way.
        frmAddDiet* diet = fill({}, {});

        save(diet);

        EXPECT_EQ(feedings(), c.stored);
        EXPECT_EQ(saidSince(before), c.said);
        if (*c.current) {
            // Checks the kind of message as well as its text: the last one shown must have been a
            // question, not a notice.
            EXPECT_TRUE(messages.shown().back().question);
        }
        EXPECT_EQ(dietOpen(), c.open);
        if (c.open) {
            EXPECT_EQ(diet->txtDiet->toPlainText(), QStringLiteral("Hay")) << "the entries stay";
        }
        if (frmAddDiet* open = window->editWindows().find<frmAddDiet>()) discardingClose::close(open);
    }
}

// While the question is open another animal may become the current one: a
// Yes adds the diet to the animal the question named.
TEST_F(DietSave, AnotherAnimalMadeCurrentWhileAskedLeavesTheDietToTheOneNamed)
{
    window->SetCurrentAnimal(QStringLiteral("4"));
    // The switch has to be registered before the save, as it runs while the question is on screen.
    // The row stored for 4 then shows that the save holds on to the animal it asked about instead
    // of reading the current one again after the answer.
    messages.whileNextAsked([this] { window->SetCurrentAnimal(QStringLiteral("5")); });
    messages.answer(messages::Answer::Yes);
    save(fill({}, {}));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("You haven't selected a name. Do you want to add this diet to Dog 04?")});
    EXPECT_EQ(feedings(), QStringList{QStringLiteral("4|2|07:30|Hay")});
    EXPECT_FALSE(dietOpen());
}

// A click in the main Diet list or another window's close changes the
// program's edit flag: the window saves as its own mode says.
TEST_F(DietSave, TheWindowSavesByItsOwnModeWhateverTheProgramsFlagSays)
{
    const QString row = addFeeding(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("07:30"), QStringLiteral("Oats"));

    frmAddDiet* adding = fill({}, {"7"});
    // The flag is turned against the window after it has opened for adding. A save that followed
    // the flag would not leave the old row untouched with a new one behind it.
    publicVar.editmode = true;
    save(adding);
    EXPECT_EQ(feedings(), (QStringList{"2|3|07:30|Oats", "7|2|07:30|Hay"}));

    frmAddDiet* editing = tabrecordfills::editFeeding(*window, row, 0);
    choose(editing->cboDay, QStringLiteral("Friday"));
    // The reverse case: the row must change in place from day 3 to day 6 (Friday), with no third
    // row added.
    publicVar.editmode = false;
    save(editing);
    EXPECT_EQ(feedings(), (QStringList{"2|6|07:30|Oats", "7|2|07:30|Hay"}));
}

} // namespace
