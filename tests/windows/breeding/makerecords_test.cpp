// Make Records: one new animal per young of a litter or clutch, all of them
// or none, after every question has been answered.
#include "breedingwindowfixture.h"

#include "base/messages.h"
#include "engine/pedigree/herdkinship.h"
#include "support/discardingclose.h"
#include "support/recordcontrols.h"
#include "support/scriptedinput.h"

using recordcontrols::named;

namespace {

using breeding::BreedingWindow;
using editwindows::Mode;
using messages::Answer;

// Closing text both windows show. The tests put the count in front of it, as in "3 records
// created. " with its trailing space, so the two together form one message.
const QString pairsSentence =
    QStringLiteral("When you are ready to give your new records names you can access them from the PAIRS page.");

// Adds a related pair to the fixture's empty herd of windows and tells the young from the older
// animals by id: whatever has an id above animalsBefore was made after SetUp.
class MakeRecordsTest : public BreedingWindowFixture {
protected:
    void SetUp() override
    {
        // The base registers the windows and fills the settings that open() and the herd depend
        // on, so it has to run before a test opens anything.
        BreedingWindowFixture::SetUp();
        // Max and Bella are half-siblings, so their young are inbred.
        const QString grandsire = animal(QString(), QStringLiteral("Old Rufus"), QStringLiteral("male"));
        max = animal(QStringLiteral("Hilltop"), QStringLiteral("Max"), QStringLiteral("male"), {}, {}, grandsire);
        bella = animal(QStringLiteral("Meadow"), QStringLiteral("Bella"), QStringLiteral("female"), {},
                       QStringLiteral("Barn 2"), grandsire);
        // A row count that also serves as an id bound. That works because the ids are expected to
        // run from 1 without gaps, so the animals added above lie at or below it; deleting one of
        // them in SetUp would break youngNames and young.
        animalsBefore = count("tree");
    }

    // The pair's litter born on the 5th of March 2024, males, females and
    // young of undefined sex as typed.
    BreedingWindow& litterOf(const char* window, const char* males, const char* females, const char* undefined = "")
    {
        // The field names come from the window's own spec, so the same steps fill the mating and
        // the clutch window. Only the two choosers and the breed combo are named alike in both.
        BreedingWindow& litter = open(window);
        choose(litter, "picFather", QStringLiteral("Hilltop Max"), max);
        choose(litter, "picMother", QStringLiteral("Meadow Bella"), bella);
        named<QComboBox>(litter, QStringLiteral("cboBreed"))->setEditText(QStringLiteral("Beagle"));
        // Day first: the tests expect this date to be stored as 2024-03-05 and to open the
        // suggested litter name in that form.
        type(litter, litter.spec().bornDate, QStringLiteral("05/03/2024"));
        type(litter, litter.spec().counts[0].field, QString::fromLatin1(males));
        type(litter, litter.spec().counts[1].field, QString::fromLatin1(females));
        type(litter, litter.spec().counts[2].field, QString::fromLatin1(undefined));
        return litter;
    }
    // The click returns once the command has run, questions included, so the scripted input and
    // messages must exist before this is called.
    void makeRecords(BreedingWindow& window) { press(window, window.spec().makeRecords); }

    // Names in the order the records were inserted, which the ascending id gives. The tests
    // compare whole lists and so check the numbering and the order of the sexes too.
    QStringList youngNames()
    {
        QStringList names;
        db::Statement query =
            database.connection().prepare(QStringLiteral("SELECT name FROM tree WHERE id > ? ORDER BY id"));
        query.bindAll({animalsBefore});
        while (query.step() == db::Statement::Step::Row) names << query.text(0);
        return names;
    }
    QString young(const QString& name, const char* column)
    {
        return breedingtest::column(
            database.connection(),
            QStringLiteral("SELECT %1 FROM tree WHERE name = ? AND id > ?").arg(QLatin1String(column)),
            {name, animalsBefore});
    }

    // Row ids as text, the form in which the choosers take them and the parent columns are
    // compared.
    QString max, bella;
    int animalsBefore = 0;
};

// Runs the same litter through both windows, which differ here only in the caption of the name
// question. Two males, one female and no undefined young must give three records.
TEST_F(MakeRecordsTest, ALitterOrClutchMakesOneRecordPerYoungAsTheBreedersOwnStock)
{
    struct Case {
        const char* window;
        const char* caption;
    };
    const Case cases[] = {
        {"frmAddBreed", "Please enter a temporary name for the litter or click OK to use this one -"},
        {"frmAddClutch", "Please enter a temporary name for the offspring or click OK to use this one -"},
    };
    // Built from the ISO birth date, the last word of "Meadow Bella" and the last word of "Hilltop
    // Max", joined by underscores.
    const QString litterName = QStringLiteral("2024-03-05_Bella_Max");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // Removes the young of the previous window, since both rounds produce the same names and
        // youngNames would otherwise list six.
        database.exec(QStringLiteral("DELETE FROM tree WHERE id > ?"), {animalsBefore});
        // Matings of the earlier round are kept, so the check below is for one more than this and
        // not for exactly one.
        const int matings = count("breeding");
        BreedingWindow& window = litterOf(c.window, "2", "1", "0");
        ScriptedInput input{std::deque<QString>{litterName}};
        ScriptedMessages shown;
        makeRecords(window);

        EXPECT_EQ(input.prompts(), QStringList{QString::fromLatin1(c.caption)});
        EXPECT_EQ(input.defaults(), QStringList{litterName}) << "born, her last word, his last word";
        EXPECT_EQ(shown.texts(), QStringList{QStringLiteral("3 records created. ") + pairsSentence});
        EXPECT_EQ(opened(c.window), nullptr);
        EXPECT_EQ(count("breeding"), matings + 1);
        // Numbering starts again at 1 for each sex and males come before females; the undefined
        // count of 0 adds no name.
        const QStringList names{litterName + " Male(1)", litterName + " Male(2)", litterName + " Female(1)"};
        ASSERT_EQ(youngNames(), names);
        const char* const sexes[] = {"male", "male", "female"};
        for (int index = 0; index < names.size(); ++index) {
            const QString& name = names[index];
            SCOPED_TRACE(name.toStdString());
            // Parents are stored twice, by shown name in ps and pd and by id in fatherId and
            // motherId. "Barn 2" can only come from the dam, as Max was given no cage.
            const std::pair<const char*, QString> columns[] = {
                {"sex", sexes[index]},    {"breed", "Beagle"},    {"ps", "Hilltop Max"}, {"pd", "Meadow Bella"},
                {"fatherId", max},        {"motherId", bella},    {"dob", "2024-03-05"}, {"cage", "Barn 2"},
                {"owner", "True"},        {"breeder", "True"},    {"deceased", "False"}, {"sold", "False"},
            };
            for (const auto& [column, value] : columns) EXPECT_EQ(young(name, column), value) << column;
        }
    }
}

// An existing animal bears the first young's name. No skips that young and makes the other two;
// Yes makes all three and leaves two animals whose names differ in case alone.
TEST_F(MakeRecordsTest, ANameAnAnimalBearsAlreadyIsAskedAboutBeforeAnythingIsStored)
{
    struct Case {
        Answer answer;
        QStringList made;
        const char* closing;
    };
    const QString litter = QStringLiteral("2024-03-05_Bella_Max");
    const Case cases[] = {
        {Answer::No, {litter + " Male(2)", litter + " Female(1)"}, "2 records created. "},
        {Answer::Yes, {litter + " Male(1)", litter + " Male(2)", litter + " Female(1)"}, "3 records created. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer == Answer::Yes ? "Yes" : "No");
        database.exec(QStringLiteral("DELETE FROM tree WHERE id > ?"), {animalsBefore});
        // Written in lower case to show that the name check ignores case. It is added after SetUp,
        // so its id lies above animalsBefore: youngNames lists it, and the delete above clears it
        // before the next round.
        const QString older = animal(QString(), QStringLiteral("2024-03-05_bella_max male(1)"), QStringLiteral("male"));
        const int before = count("tree");
        BreedingWindow& window = litterOf("frmAddBreed", "2", "1");
        ScriptedInput input{std::deque<QString>{litter}};
        ScriptedMessages shown;
        shown.answer(c.answer);
        makeRecords(window);

        // The question and the closing message are the least that can be shown; stopping here
        // keeps the indexing below in range.
        ASSERT_GE(shown.shown().size(), 2u);
        EXPECT_TRUE(shown.shown()[0].question);
        EXPECT_TRUE(shown.shown()[0].text.contains(QStringLiteral("2024-03-05_bella_max male(1)")));
        QStringList after;
        for (size_t index = 1; index < shown.shown().size(); ++index) after << shown.shown()[index].text;
        QStringList expected;
        if (c.answer == Answer::No) expected << QStringLiteral("A record exists for ") + litter + " Male(1)";
        expected << QString::fromLatin1(c.closing) + pairsSentence;
        EXPECT_EQ(after, expected);
        EXPECT_EQ(count("tree"), before + c.made.size());
        QStringList made = youngNames();
        // removeOne compares case-sensitively, so it takes out the older animal and leaves a new
        // "Male(1)" in place for the Yes case.
        made.removeOne(QStringLiteral("2024-03-05_bella_max male(1)"));
        EXPECT_EQ(made, c.made);
        EXPECT_EQ(young(QStringLiteral("2024-03-05_bella_max male(1)"), "id"), older) << "the older animal stays";
    }
}

// Stops the command at successive stages and checks what remains: the stored mating, the window's
// mode and the messages. No case may leave a young behind.
TEST_F(MakeRecordsTest, ACommandThatStopsLeavesOneMatingAndNoPartOfTheLitter)
{
    // The last four members are expectations: rows in breeding afterwards, whether the window
    // remains, whether the name question came up, and the messages in order.
    struct Case {
        const char* name;
        const char* males;
        const char* born;      // typed into the date born
        const char* answer;    // to the name question; "" cancels
        const char* trigger;   // "" none
        int matings;
        bool stillOpen;
        bool nameAsked;
        QStringList texts;
    };
    // A missing date stops before the name question. Zero counts and a cancelled name leave the
    // mating stored, but only the zero counts close the window. A refused insert of the mating or
    // of a young leaves no mating.
    const Case cases[] = {
        {"no date born", "2", "", "x", "", 0, true, false, {"Please enter the date of the birth in date format"}},
        {"the mating refused", "2", "05/03/2024", "x",
         "CREATE TEMP TRIGGER refuse BEFORE INSERT ON breeding BEGIN SELECT RAISE(ABORT, 'refused'); END", 0, true,
         true, {"Error saving record - refused", "Record failed to save"}},
        {"all counts 0", "0", "05/03/2024", "x", "", 1, false, true,
         {"Please enter the number of males and females born"}},
        {"the name cancelled", "2", "05/03/2024", "", "", 1, true, true, {"you must give your litter a name"}},
        // The counts and the young are one write: the mating goes with its young.
        {"the second young refused", "2", "05/03/2024", "x",
         "CREATE TEMP TRIGGER refuse BEFORE INSERT ON tree WHEN NEW.name = 'x Male(2)' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END",
         0, true, true, {"Error saving record - refused"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database.exec(QStringLiteral("DELETE FROM breeding"));
        // SQLite keeps a TEMP trigger to the connection that created it, so the refusal works only
        // because the window writes through the connection used here.
        if (*c.trigger) database.exec(QString::fromLatin1(c.trigger));
        BreedingWindow& window = litterOf("frmAddBreed", c.males, "0");
        type(window, "TxtBorn", QString::fromLatin1(c.born));
        ScriptedInput input{std::deque<QString>{QString::fromLatin1(c.answer)}};
        {
            ScriptedMessages shown;
            makeRecords(window);
            EXPECT_EQ(shown.texts(), c.texts);
        }
        // Dropped before the next case, which creates a trigger of the same name, and before any
        // further save.
        if (*c.trigger) database.exec(QStringLiteral("DROP TRIGGER refuse"));
        EXPECT_EQ(count("breeding"), c.matings);
        EXPECT_EQ(count("tree"), animalsBefore);
        EXPECT_EQ(input.prompts().size(), c.nameAsked ? 1 : 0) << "the name is asked before anything is stored";
        // The reference to the window is used below, so the test stops here if the window's state
        // is not the expected one.
        ASSERT_EQ(opened("frmAddBreed") != nullptr, c.stillOpen);
        if (!c.stillOpen) continue;
        if (c.matings == 1) {
            // The window now edits the stored mating: a Save updates it.
            EXPECT_EQ(window.mode(), Mode::Edit);
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Edit Mating"));
            EXPECT_EQ(named<QPushButton>(window, QStringLiteral("cmdSave"))->text(), QStringLiteral("Update"));
            EXPECT_EQ(named<QLineEdit>(window, QStringLiteral("txtID"))->text(), lastBreedingId());
            type(window, "txtStillBorn", QStringLiteral("1"));
            press(window, "cmdSave");
            EXPECT_EQ(count("breeding"), 1);
            EXPECT_EQ(stored("stillBorn", lastBreedingId()), QStringLiteral("1"));
            EXPECT_EQ(opened("frmAddBreed"), nullptr);
        } else {
            EXPECT_EQ(window.mode(), Mode::Add) << "nothing stored: the window still adds";
            EXPECT_TRUE(named<QLineEdit>(window, QStringLiteral("txtID"))->text().isEmpty());
            // The next case calls open() again and must get a window in Add mode without this
            // round's entries.
            discardingClose::close(&window);
        }
    }
}

// The row exists before the window opens, so making the litter has to fill in its birth date and
// leave the count at one. The single young shows that txtSowNum holds the number of females.
TEST_F(MakeRecordsTest, MakingTheLitterOfAnEditedMatingUpdatesItsRow)
{
    database.exec(QStringLiteral("INSERT INTO breeding (fatherId, motherId, mated) VALUES (?, ?, '2024-01-01')"),
                  {max, bella});
    const QString id = lastBreedingId();
    BreedingWindow& window = open("frmAddBreed", id);
    choose(window, "picFather", QStringLiteral("Hilltop Max"), max);
    choose(window, "picMother", QStringLiteral("Meadow Bella"), bella);
    type(window, "TxtBorn", QStringLiteral("05/03/2024"));
    type(window, "txtSowNum", QStringLiteral("1"));
    ScriptedInput input{QStringLiteral("Spring")};
    ScriptedMessages shown;
    makeRecords(window);
    EXPECT_EQ(count("breeding"), 1);
    EXPECT_EQ(stored("born", id), QStringLiteral("2024-03-05"));
    EXPECT_EQ(youngNames(), QStringList{QStringLiteral("Spring Female(1)")});
}

// Max and Bella share only Old Rufus, whose own parents are not recorded. The path Max, Old Rufus,
// Bella has three animals, giving 0.5 x 0.5 x 0.5 = 0.125. An animal's inbreeding equals the
// kinship of its parents, so every young must show that value, whatever its sex.
TEST_F(MakeRecordsTest, EachYoungIsAsInbredAsATestMatingOfItsParents)
{
    BreedingWindow& window = litterOf("frmAddBreed", "1", "1", "1");
    ScriptedInput input{QStringLiteral("Spring")};
    ScriptedMessages shown;
    makeRecords(window);
    const double expected = kinship::Kinship(database.connection(), max, bella);
    EXPECT_DOUBLE_EQ(expected, 0.125);
    const QStringList names = youngNames();
    ASSERT_EQ(names.size(), 3);
    for (const QString& name : names) EXPECT_DOUBLE_EQ(kinship::Inbreeding(database.connection(), young(name, "id")), expected) << name.toStdString();
}

} // namespace
