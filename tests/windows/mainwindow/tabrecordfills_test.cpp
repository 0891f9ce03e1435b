// Edit on the sub-tabs: the chosen row fills the sub-tab's shared record
// window, driven on the real main window over a small herd made here.

#include "mainwindowfixture.h"

#include "base/languagedictionary.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/db/user.h"
#include "support/recordcontrols.h"
#include "support/scriptedmessages.h"
#include "widgets/contactchooser.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/mainwindow/tabrecordfills.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <utility>
#include <vector>

using recordcontrols::named;
using recordcontrols::member;

namespace {

using editwindows::EditWindow;
using editwindows::EditWindowRegistry;
using editwindows::Mode;

// One column of a row to insert. The text is a QString rather than a literal so that ids made
// earlier in a test, such as bella, can stand beside plain strings in the same braced list.
struct Value {
    const char* column;
    QString text;
};

// Expected dates go through the program's own converter, so the expectations hold whatever short
// format it produces.
QString shortDate(const char* sqlDate)
{
    return mysystem::convSqlToShortDate(QString::fromLatin1(sqlDate));
}

// Fixture for the sub-tab tests: an open herd with two animals, and helpers that insert rows, look
// up the open record window and set the language. A typical test inserts a row, puts its id into
// the section's current id, calls the edit function and reads the controls of the window that
// opened.
class TabRecordFills : public MainWindowFixture {
protected:
    // The base set-up runs first, and the database must be open before the animals are inserted.
    // Bella has the prefix Oak and Rex has none, so the tests expect "Oak Bella" but plain "Rex",
    // with no leading blank.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        bella = animal(QStringLiteral("Oak"), QStringLiteral("Bella"));
        rex = animal(QString(), QStringLiteral("Rex"));
        // Edit raises the program's edit flag before it fills a window.
        publicVar.editmode = true;
    }

    // Inserts an animal and returns its new id as text, the form in which the choosers show it and
    // the windows report it. The id is read straight after the insert, because a later insert on
    // the same connection would change it.
    QString animal(const QString& prefix, const QString& name, const QString& cycle = {})
    {
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (prefix, name, cycle) VALUES (?, ?, ?)"),
                                          {validate::rma(prefix), validate::rma(name), cycle}));
        return QString::number(herdConnection().lastInsertId());
    }

    // A row of the table with the values as stored.
    QString addRow(const char* table, const std::vector<Value>& values)
    {
        // Columns, marks and bound values grow together, so their order matches. For nameId and
        // note the statement becomes INSERT INTO journal (nameId, note) VALUES (?, ?). Columns not
        // named are left to the table, which is how a test gets a missing value. The list must
        // hold at least one value, or the column list would be empty.
        QStringList columns, marks;
        QVariantList bound;
        for (const Value& value : values) {
            columns << QString::fromLatin1(value.column);
            marks << QStringLiteral("?");
            bound << value.text;
        }
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(QString::fromLatin1(table), columns.join(QLatin1String(", ")),
                                     marks.join(QLatin1String(", ")));
        // An EXPECT, not an ASSERT, because the fatal form returns without a value and cannot be
        // used in a function that returns a string. The statement is added to the failure text.
        EXPECT_TRUE(herdConnection().exec(sql, bound)) << sql.toStdString();
        return QString::number(herdConnection().lastInsertId());
    }

    // Looks the window up afresh by name. The result is null when no such window is open, so tests
    // assert on it before reading controls, and the Update test uses the null to see that the
    // window has closed.
    EditWindow* opened(const char* name) const
    {
        return EditWindowRegistry::asEditWindow(window->editWindows().find(QString::fromLatin1(name)));
    }

    // Replaces the whole dictionary instead of adding to it, so a test passes all its entries in
    // one call, before the fill that should use them.
    void translate(std::initializer_list<std::pair<const char*, const char*>> entries)
    {
        auto dictionary = std::make_shared<LanguageDictionary>();
        for (const auto& [program, user] : entries)
            dictionary->insert(QString::fromUtf8(program), QString::fromUtf8(user));
        publicVar.dictLanguage = dictionary;
    }

    QString bella;
    QString rex;
};

// Text of a line edit. A control that cannot be found gives a marker such as "<no txtID>", so the
// comparison fails with the control's name in the message instead of stopping the run.
QString field(const EditWindow* edit, const char* name)
{
    const QLineEdit* control = named<QLineEdit>(edit, QString::fromLatin1(name));
    return control ? control->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// Unlike field(), this helper and the three below it use the control directly, so the name given
// must exist in the window.
QString area(const EditWindow* edit, const char* name)
{
    return named<QPlainTextEdit>(edit, QString::fromLatin1(name))->toPlainText();
}

QString comboText(const EditWindow* edit, const char* name)
{
    return named<QComboBox>(edit, QString::fromLatin1(name))->currentText();
}

bool ticked(const EditWindow* edit, const char* name)
{
    return named<QCheckBox>(edit, QString::fromLatin1(name))->isChecked();
}

// The chooser's name and id.
std::pair<QString, QString> chosen(const EditWindow* edit, const char* name)
{
    // Name and id are compared as a pair because they can differ in kind: a legacy journal name
    // has text but no id, and an unknown father has an id but no text.
    const nameChooser* chooser = named<nameChooser>(edit, QString::fromLatin1(name));
    return {chooser->txtName->text(), chooser->txtId->text()};
}

// The state expected after a fill: edit mode, the id of the row asked for (even if that row is
// gone), and no unsaved changes. The last check shows that values written by the fill do not count
// as the user's typing.
void expectEditing(const EditWindow* edit, const QString& rowId)
{
    EXPECT_EQ(edit->mode(), Mode::Edit);
    EXPECT_EQ(edit->rowId(), rowId);
    EXPECT_FALSE(edit->hasUnsavedChanges());
}

// ---- Every sub-tab ----

TEST_F(TabRecordFills, NoChosenRowOpensNothing)
{
    // Pairs an edit function with the window it would open. The sections' current ids are left as
    // the fixture set them up, with no row chosen.
    struct Case {
        const char* window;
        std::function<void(frmTree&)> edit;
    };
    const Case cases[] = {
        {"frmAddBreed", tabrecordfills::editMatingRecord},
        {"frmAddHeat", tabrecordfills::editHeatRecord},
        {"frmAddWeight", tabrecordfills::editWeightRecord},
        {"frmJournal", tabrecordfills::editJournalRecord},
        {"frmAddWaiting", tabrecordfills::editWaitingRecord},
        {"frmAddExpenditure", tabrecordfills::editExpenditureRecord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        c.edit(*window);
        EXPECT_EQ(window->editWindows().find(QString::fromLatin1(c.window)), nullptr);
        // The edit flag raised in SetUp must survive a call that opens nothing.
        EXPECT_TRUE(publicVar.editmode);
    }
}

// ---- Journal ----

TEST_F(TabRecordFills, AJournalEntryShowsItsAnimalALegacyNameOrTheGeneralEntryInTheOneWindow)
{
    // The general entry is shown as a star and the translated words, so the expected name is "*
    // Allgemein" and not the program's own text.
    translate({{"General Entry", "Allgemein"}});
    struct Case {
        const char* what;
        std::vector<Value> row; // none: a row that is gone
        QString name;
        QString id;
    };
    // The order matters, since the cases refill one window. General entries follow linked ones, so
    // a name or id left over from the previous row would show. A row holding just the name "Bella"
    // is matched to the animal and gets her id and full name, while "Ghost" matches none and keeps
    // its text with an empty id.
    const std::vector<Case> cases = {
        {"linked by id", {{"nameId", bella}, {"journalDate", "2024-03-05"}, {"journalTime", "09:15"}, {"note", "Bella`s first show"}},
         "Oak Bella", bella},
        {"general, after an animal", {{"journalDate", "2024-03-06"}}, "* Allgemein", ""},
        {"linked by name", {{"name", "Bella"}, {"journalDate", "2024-03-07"}}, "Oak Bella", bella},
        {"named after an animal no longer kept", {{"name", "Ghost"}}, "Ghost", ""},
        {"linked by id again", {{"nameId", rex}}, "Rex", rex},
        {"gone", {}, "* Allgemein", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No row in this small herd has the id 999, so it stands for a row that was deleted after
        // being chosen. The case with an empty row keeps it, since addRow cannot build a statement
        // without columns.
        QString id = QStringLiteral("999");
        if (!c.row.empty()) id = addRow("journal", c.row);
        window->animalSection().currentJournalId = id;
        tabrecordfills::editJournalRecord(*window);
        const EditWindow* edit = opened("frmJournal");
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(chosen(edit, "picName"), std::make_pair(c.name, c.id));
        expectEditing(edit, id);
    }
    // Six fills must have left a single window object under the main window, which shows that it
    // is reused rather than opened again.
    EXPECT_EQ(window->findChildren<EditWindow*>().size(), 1) << "one shared journal window";
}

TEST_F(TabRecordFills, AJournalEntryFillsItsDateTimeNoteAndIdAndKeepsTheListsOption)
{
    const QString id = addRow("journal", {{"nameId", bella}, {"journalDate", "2024-03-05"}, {"journalTime", "9.15 am"},
                                          {"note", "Bella`s first show"}});
    const QString general = addRow("journal", {{"journalDate", "2024-3-5"}});
    window->chooseTabHeading(0);
    window->animalSection().tabstripIndividual->setValue(1); // the Journal page and its options
    // Index 2 has to exist before it is chosen. Otherwise the combo box would not hold it, and the
    // later check of retainCboIndex would fail for the wrong reason.
    ASSERT_GT(window->animalSection().cboJournalOptions->count(), 2);
    window->animalSection().cboJournalOptions->setCurrentIndex(2);

    window->animalSection().currentJournalId = id;
    tabrecordfills::editJournalRecord(*window);
    EditWindow* edit = opened("frmJournal");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(field(edit, "txtJournalDate"), shortDate("2024-03-05"));
    // The time is shown exactly as stored, here "9.15 am", while the date is converted and the
    // backtick in the note becomes an apostrophe.
    EXPECT_EQ(field(edit, "txtJournalTime"), QStringLiteral("9.15 am"));
    EXPECT_EQ(area(edit, "txtNote"), QStringLiteral("Bella's first show"));
    EXPECT_EQ(field(edit, "txtJournalID"), id);
    // The window remembers which list option was chosen at the time of the fill. The option is
    // changed to 1 before the second fill, and the window must then hold 1.
    EXPECT_EQ(edit->retainCboIndex, 2);
    EXPECT_TRUE(edit->windowTitle().startsWith(QStringLiteral("Edit Journal")));

    // Typed into, then filled with another entry: asked first, the entry
    // replaces the typing the user lets go.
    QTest::keyClicks(named<QPlainTextEdit>(edit, QStringLiteral("txtNote")), QStringLiteral(" and more"));
    // Without unsaved typing the next fill would have nothing to ask about, so the scripted answer
    // below would prove nothing.
    ASSERT_TRUE(edit->hasUnsavedChanges());
    window->animalSection().cboJournalOptions->setCurrentIndex(1);
    window->animalSection().currentJournalId = general;
    {
        // The answer is queued before the fill that raises the question. Comparing the whole list
        // of texts checks that exactly one question was asked, and the block ends the script
        // before the remaining checks.
        ScriptedMessages asked;
        asked.answer(messages::Answer::Yes);
        tabrecordfills::editJournalRecord(*window);
        EXPECT_EQ(asked.texts(), QStringList{discardingClose::question()});
    }
    // The stored "2024-3-5" lacks the leading zeros, so the date box stays empty. The time and
    // note are empty because the row has no values for them, and must not keep those of the first
    // entry.
    EXPECT_EQ(field(edit, "txtJournalDate"), QString()) << "not an SQL date";
    EXPECT_EQ(field(edit, "txtJournalTime"), QString());
    EXPECT_EQ(area(edit, "txtNote"), QString());
    EXPECT_EQ(field(edit, "txtJournalID"), general);
    EXPECT_EQ(edit->retainCboIndex, 1);
    expectEditing(edit, general);
}

// The window holds its own mode from the moment it is filled. If it read the shared flag later, an
// Add elsewhere would turn this open edit into an add.
TEST_F(TabRecordFills, AJournalWindowFilledForEditKeepsItsEditModeWhenTheEditFlagDropsElsewhere)
{
    window->animalSection().currentJournalId = addRow("journal", {{"nameId", rex}});
    tabrecordfills::editJournalRecord(*window);
    // Add on another sub-tab lowers the program's flag.
    publicVar.editmode = false;
    EXPECT_EQ(opened("frmJournal")->mode(), Mode::Edit);
}

// ---- Matings and clutches ----

TEST_F(TabRecordFills, TheSpeciesDecidesBetweenTheMatingAndTheClutchWindowWhoseFieldsTheRowFills)
{
    // One row serves both windows, as they share the same columns: numBoars fills txtBoarNum for a
    // mating and txtMales for a clutch, stillBorn fills txtStillBorn or txtDead, and mated fills
    // txtMated or txtLayed. Distinct numbers make a mixed-up column show.
    const QString id = addRow("breeding", {{"fatherId", rex}, {"motherId", bella}, {"breed", "Rex`s line"},
                                           {"mated", "2024-01-10"}, {"born", "2024-03-15"}, {"notes", "Easy birth"},
                                           {"numBoars", "3"}, {"numSows", "4"}, {"stillBorn", "1"}, {"undefined", "2"},
                                           {"numEggs", "12"}, {"numInfertile", "5"}, {"unsuccessful", "False"}});
    struct Case {
        const char* egglayer;
        const char* window;
        const char* title;
        std::vector<std::pair<const char*, QString>> fields;
    };
    // An empty setting and "False" lead to the mating window, "true" and "TRUE" to the clutch
    // window, so the letter case does not matter. The second case for each window repeats just the
    // id, as the full set of fields has been checked by then.
    const std::vector<Case> cases = {
        {"", "frmAddBreed", "Edit Mating",
         {{"txtID", id}, {"txtMated", shortDate("2024-01-10")}, {"TxtBorn", shortDate("2024-03-15")},
          {"txtBoarNum", "3"}, {"txtSowNum", "4"}, {"txtStillBorn", "1"}, {"txtUndefined", "2"}}},
        {"False", "frmAddBreed", "Edit Mating", {{"txtID", id}}},
        {"true", "frmAddClutch", "Edit Clutch",
         {{"txtID", id}, {"txtLayed", shortDate("2024-01-10")}, {"TxtHatched", shortDate("2024-03-15")},
          {"txtEggNum", "12"}, {"txtMales", "3"}, {"txtFemales", "4"}, {"txtInfertile", "5"}, {"txtDead", "1"},
          {"txtUndefined", "2"}}},
        {"TRUE", "frmAddClutch", "Edit Clutch", {{"txtID", id}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.egglayer);
        // The setting is read when the edit function runs, so it must be in place before the call.
        herdSettings().egglayer = QString::fromLatin1(c.egglayer);
        window->breedingSection().currentMatingId = id;
        tabrecordfills::editMatingRecord(*window);
        const EditWindow* edit = opened(c.window);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->windowTitle(), QString::fromLatin1(c.title));
        for (const auto& [name, text] : c.fields) EXPECT_EQ(field(edit, name), text) << name;
        EXPECT_EQ(comboText(edit, "cboBreed"), QStringLiteral("Rex's line"));
        EXPECT_EQ(area(edit, "txtNotes"), QStringLiteral("Easy birth"));
        EXPECT_EQ(chosen(edit, "picFather"), std::make_pair(QStringLiteral("Rex"), rex));
        EXPECT_EQ(chosen(edit, "picMother"), std::make_pair(QStringLiteral("Oak Bella"), bella));
        expectEditing(edit, id);
    }
}

TEST_F(TabRecordFills, AMatingRowRefillsTheOpenWindowEmptyFieldsIncluded)
{
    // Adding two options makes sure that index 1 exists, whatever the list held before.
    window->breedingSection().cboBreedOptions->addItems({QStringLiteral("a"), QStringLiteral("b")});
    window->breedingSection().cboBreedOptions->setCurrentIndex(1);
    struct Case {
        const char* what;
        std::vector<Value> row;
        bool notPregnant;
        QString born;
        std::pair<QString, QString> father;
    };
    // The first case fills what the later ones must clear. In the second, father 999 does not
    // exist: his id is kept and his name is empty. In the third, "yes" does not count as True, so
    // the box is cleared again and the litter details come back.
    const std::vector<Case> cases = {
        {"born and pregnant", {{"fatherId", rex}, {"mated", "2024-01-10"}, {"born", "2024-03-15"}, {"unsuccessful", "False"}},
         false, shortDate("2024-03-15"), {"Rex", rex}},
        {"not pregnant, no birth date, an unknown father",
         {{"fatherId", "999"}, {"mated", "2024-02-01"}, {"unsuccessful", "True"}}, true, "", {"", "999"}},
        {"a birth date written without leading zeros", {{"born", "2024-3-5"}, {"unsuccessful", "yes"}}, false, "", {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString id = addRow("breeding", c.row);
        window->breedingSection().currentMatingId = id;
        tabrecordfills::editMatingRecord(*window);
        const EditWindow* edit = opened("frmAddBreed");
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(ticked(edit, "chkMatingUnsuccessful"), c.notPregnant);
        // isHidden() reports the frame's own state, so the check does not depend on whether the
        // surrounding window is on screen. Ticking the box for an unsuccessful mating hides the
        // litter details, and clearing it shows them.
        EXPECT_EQ(named<QGroupBox>(edit, QStringLiteral("fmeLitterDetails"))->isHidden(), c.notPregnant);
        EXPECT_EQ(field(edit, "TxtBorn"), c.born);
        EXPECT_EQ(chosen(edit, "picFather"), c.father);
        EXPECT_EQ(chosen(edit, "picMother"), std::make_pair(QString(), QString()));
        EXPECT_EQ(edit->retainCboIndex, 1);
        expectEditing(edit, id);
    }
}

// Files of earlier versions hold the dates of a mating or clutch with a time
// of day: Edit shows their days, and an Update stores the days alone.
TEST_F(TabRecordFills, DatesStoredWithATimeOfDayFillTheMatingAndClutchWindowsWithTheirDays)
{
    struct Case {
        const char* stored; // nullptr: NULL
        QString shown;
        QString updated; // what the Update of the mating window stores
    };
    // The first three forms name the same day and must show and store alike: "2024-03-01 13:45:10"
    // ends as 2024-03-01. An empty text and NULL are separate cases in the table but both show an
    // empty box. They are closed without an Update, so their last value is not compared.
    const Case cases[] = {
        {"2024-03-01", shortDate("2024-03-01"), "2024-03-01"},
        {"2024-03-01 00:00:00", shortDate("2024-03-01"), "2024-03-01"},
        {"2024-03-01 13:45:10", shortDate("2024-03-01"), "2024-03-01"},
        {"", "", ""},
        {nullptr, "", ""},
    };
    struct Window {
        const char* egglayer;
        const char* name;
        const char* first;
        const char* born;
    };
    const Window windows[] = {{"", "frmAddBreed", "txtMated", "TxtBorn"},
                              {"True", "frmAddClutch", "txtLayed", "TxtHatched"}};
    for (const Window& w : windows) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.name) + " " + (c.stored ? c.stored : "<null>"));
            herdSettings().egglayer = QString::fromLatin1(w.egglayer);
            std::vector<Value> row{{"fatherId", rex}, {"motherId", bella}, {"breed", "Silkie"}};
            // Mated and born in the same stored form.
            if (c.stored) {
                row.push_back({"mated", QString::fromLatin1(c.stored)});
                row.push_back({"born", QString::fromLatin1(c.stored)});
            }
            const QString id = addRow("breeding", row);
            window->breedingSection().currentMatingId = id;
            tabrecordfills::editMatingRecord(*window);
            EditWindow* edit = opened(w.name);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(field(edit, w.first), c.shown);
            EXPECT_EQ(field(edit, w.born), c.shown);
            // Closing here, like the Update below, leaves no window behind, so each case starts
            // with a freshly opened one.
            if (c.shown.isEmpty()) {
                edit->close();
                continue;
            }
            // The real button is clicked, so the value takes the whole way from the stored text
            // through the shown short date and back to the table. The window closes once the row
            // is stored.
            QTest::mouseClick(named<QPushButton>(edit, QStringLiteral("cmdSave")), Qt::LeftButton);
            EXPECT_EQ(opened(w.name), nullptr) << "the Update was stored";
            // Reads the row back directly, because the window would show the same day whether or
            // not the time had been dropped from the table.
            db::Statement stored =
                herdConnection().prepare(QStringLiteral("SELECT mated, born FROM breeding WHERE id = ?"));
            ASSERT_TRUE(stored.bindAll({id}));
            ASSERT_EQ(stored.step(), db::Statement::Step::Row);
            EXPECT_EQ(stored.text(0), c.updated);
            EXPECT_EQ(stored.text(1), c.updated);
        }
    }
}

// The window still opens for edit and reports 999 as its row, but its id box stays empty, unlike
// the heat and expenditure windows, which show the id that was asked for.
TEST_F(TabRecordFills, AMatingRowThatIsGoneOpensTheWindowEmpty)
{
    window->breedingSection().currentMatingId = QStringLiteral("999");
    tabrecordfills::editMatingRecord(*window);
    const EditWindow* edit = opened("frmAddBreed");
    ASSERT_NE(edit, nullptr);
    for (const char* name : {"txtID", "txtMated", "TxtBorn", "txtBoarNum", "txtSowNum", "txtStillBorn", "txtUndefined"})
        EXPECT_EQ(field(edit, name), QString()) << name;
    EXPECT_EQ(named<QLabel>(edit, QStringLiteral("lblEstimates"))->text(), QString());
    EXPECT_FALSE(ticked(edit, "chkMatingUnsuccessful"));
    expectEditing(edit, QStringLiteral("999"));
}

// ---- Heat cycles ----

TEST_F(TabRecordFills, AHeatRowShowsItsStoredDatesAndTheNextHeatOfItsOwnFemale)
{
    // Today's stage lengths, which the stored cycles do not follow.
    herdSettings().proestrus = QStringLiteral("2");
    herdSettings().estrus = QStringLiteral("7");
    herdSettings().diestrus = QStringLiteral("50");
    herdSettings().anestrus = QStringLiteral("80");
    // The fourth part of the cycle is the interval that counts here: 100 days from the anestrus
    // date 2024-03-01 gives 2024-06-09. Molly has no cycle of her own, so the setting of 80 days
    // applies and gives 2024-05-20. Rosie's 30 days would give 2024-03-31, which no case expects.
    const QString daisy = animal(QString(), QStringLiteral("Daisy"), QStringLiteral("3.9.60.100"));
    const QString molly = animal(QStringLiteral("Oak"), QStringLiteral("Molly"));
    // The current animal's own interval does not count.
    window->SetCurrentAnimal(animal(QString(), QStringLiteral("Rosie"), QStringLiteral("1.1.1.30")));
    // These dates are deliberately out of step with the settings above. Worked out from proestrus
    // plus 2 days, estrus would be 2024-01-03, but the window must show the stored 2024-01-10.
    const std::vector<Value> dates = {{"proestrusDate", "2024-01-01"}, {"estrusDate", "2024-01-10"},
                                      {"diestrusDate", "2024-01-20"}, {"anestrusDate", "2024-03-01"}};
    struct Case {
        const char* what;
        QString female;
        std::vector<Value> dates;
        std::pair<QString, QString> chooser;
        QString nextHeat;
    };
    // The last case has no anestrus date to count from, so the next heat must be empty. It reuses
    // the window of the earlier cases, so their dates and result have to be cleared.
    const std::vector<Case> cases = {
        {"her own interval", daisy, dates, {"Daisy", daisy}, shortDate("2024-06-09")},
        {"the breeder's interval", molly, dates, {"Oak Molly", molly}, shortDate("2024-05-20")},
        {"no anestrus date", daisy, {{"proestrusDate", "2024-01-01"}}, {"Daisy", daisy}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Value> row = c.dates;
        row.push_back({"nameId", c.female});
        const QString id = addRow("heat", row);
        window->breedingSection().currentHeatId = id;
        tabrecordfills::editHeatRecord(*window);
        const EditWindow* edit = opened("frmAddHeat");
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(field(edit, "txtID"), id);
        EXPECT_EQ(chosen(edit, "picName"), c.chooser);
        // The order matches the index of the txtHeatDate boxes, 0 for proestrus to 3 for anestrus.
        const char* const stages[] = {"proestrusDate", "estrusDate", "diestrusDate", "anestrusDate"};
        for (int index = 0; index < 4; ++index) {
            // Stays empty for a stage the case does not give, so a box still showing the previous
            // row's date fails.
            QString stored;
            for (const Value& v : c.dates)
                if (qstrcmp(v.column, stages[index]) == 0) stored = mysystem::convSqlToShortDate(v.text);
            EXPECT_EQ(member<QLineEdit>(edit, QStringLiteral("txtHeatDate"), index)->text(), stored) << stages[index];
        }
        EXPECT_EQ(named<QLabel>(edit, QStringLiteral("lblNextHeat"))->text(), c.nextHeat);
        expectEditing(edit, id);
    }
}

// With no row there is no female either, so both parts of the chooser are empty, although the id
// box shows the id asked for.
TEST_F(TabRecordFills, AHeatRowThatIsGoneOpensWithEmptyDatesAndNoNextHeat)
{
    window->breedingSection().currentHeatId = QStringLiteral("999");
    tabrecordfills::editHeatRecord(*window);
    const EditWindow* edit = opened("frmAddHeat");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(field(edit, "txtID"), QStringLiteral("999"));
    EXPECT_EQ(chosen(edit, "picName"), std::make_pair(QString(), QString()));
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(member<QLineEdit>(edit, QStringLiteral("txtHeatDate"), index)->text(), QString()) << index;
    EXPECT_EQ(named<QLabel>(edit, QStringLiteral("lblNextHeat"))->text(), QString());
}

// ---- Weights ----

TEST_F(TabRecordFills, AWeighingSplitsIntoPoundsAndOuncesOnlyInThatUnit)
{
    struct Case {
        const char* unit;
        const char* weight; // nullptr: a row that is gone
        QString pounds;
        QString ounces;
    };
    // The fraction is turned into sixteenths and cut off, not rounded: 7.75 gives 7 and 0.75 x 16
    // = 12, while 7.3 gives 7 and 4.8, shown as 4. The unit is matched without regard to case.
    // Text that is no number, and a missing row, give 0 and 0. Under other units the two boxes are
    // not touched.
    const Case cases[] = {
        {"pounds and ounces", "7.75", "7", "12"},
        {"Pounds and Ounces", "7.3", "7", "4"},
        {"pounds and ounces", "heavy", "0", "0"},
        {"kilograms", "3.2", "kept", "kept"},
        {"ounces", "40", "kept", "kept"},
        {"pounds and ounces", nullptr, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + (c.weight ? c.weight : "gone"));
        herdSettings().weightMeasure = QString::fromLatin1(c.unit);
        const QString id = c.weight ? addRow("weights", {{"nameId", bella}, {"weightDate", "2024-02-03"}, {"weightTime", "08:30"},
                                                         {"weight", c.weight}, {"pregnant", "True"}, {"notes", "After food"}})
                                    : QStringLiteral("999");
        window->healthSection().currentWeightId = id;
        tabrecordfills::editWeightRecord(*window);
        EditWindow* edit = opened("frmAddWeight");
        ASSERT_NE(edit, nullptr);
        // A null pointer makes a null QString, which compares equal to an empty one, so this line
        // also covers the missing row. "heavy" stays in the weight box as stored, although it
        // splits into 0 and 0.
        EXPECT_EQ(field(edit, "txtWeight"), QString::fromLatin1(c.weight));
        EXPECT_EQ(field(edit, "txtPounds"), c.pounds);
        EXPECT_EQ(field(edit, "txtOunces"), c.ounces);
        EXPECT_EQ(field(edit, "txtWeightID"), c.weight ? id : QString());
        EXPECT_EQ(field(edit, "txtWeightDate"), c.weight ? shortDate("2024-02-03") : QString());
        EXPECT_EQ(field(edit, "txtWeightTime"), c.weight ? QStringLiteral("08:30") : QString());
        EXPECT_EQ(ticked(edit, "chkPregnant"), c.weight != nullptr);
        EXPECT_EQ(area(edit, "txtNotes"), c.weight ? QStringLiteral("After food") : QString());
        EXPECT_EQ(chosen(edit, "picName"),
                  c.weight ? std::make_pair(QStringLiteral("Oak Bella"), bella) : std::make_pair(QString(), QString()));
        expectEditing(edit, id);
        // What the next case's unit leaves alone shows as "kept".
        const EditWindow::ProgramWrite writing(*edit);
        named<QLineEdit>(edit, QStringLiteral("txtPounds"))->setText(QStringLiteral("kept"));
        named<QLineEdit>(edit, QStringLiteral("txtOunces"))->setText(QStringLiteral("kept"));
    }
}

// ---- Waiting list ----

TEST_F(TabRecordFills, AWaitingEntryFillsItsBuyerAndParentsAndAnEntryWithoutABuyerEmptiesBoth)
{
    // The name is stored with a backtick and expected with an apostrophe in the buyer's chooser.
    // The id is read before any other insert can replace it.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO contacts (name) VALUES ('Ann O`Brien')")));
    const QString ann = QString::number(herdConnection().lastInsertId());
    struct Case {
        const char* what;
        std::vector<Value> row;
        std::pair<QString, QString> buyer;
        std::pair<QString, QString> father;
        std::pair<QString, QString> mother;
    };
    // The full entry comes first, so that the sparse one has a buyer, parents, dates and texts to
    // clear from the same window.
    const std::vector<Case> cases = {
        {"a buyer and both parents",
         {{"contactId", ann}, {"father", rex}, {"mother", bella}, {"appliedDate", "2024-01-05"}, {"agreedPrice", "250"},
          {"depositPaid", "50"}, {"due", "2024-06-01"}, {"received", "2024-1-9"}, {"offSpringName", "Pip"},
          {"status", "Deposit paid"}, {"notes", "Wants a doe`s kit"}},
         {"Ann O'Brien", ann}, {"Rex", rex}, {"Oak Bella", bella}},
        {"no buyer, no parents", {{"agreedPrice", "300"}}, {"", ""}, {"", ""}, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString id = addRow("waiting", c.row);
        window->financeSection().currentWaitId = id;
        tabrecordfills::editWaitingRecord(*window);
        const EditWindow* edit = opened("frmAddWaiting");
        ASSERT_NE(edit, nullptr);
        const contactChooser* buyer = named<contactChooser>(edit, QStringLiteral("picBuyer"));
        EXPECT_EQ(std::make_pair(buyer->txtName->text(), buyer->txtId->text()), c.buyer);
        EXPECT_EQ(chosen(edit, "picFather"), c.father);
        EXPECT_EQ(chosen(edit, "picMother"), c.mother);
        EXPECT_EQ(field(edit, "txtID"), id);
        expectEditing(edit, id);
    }
    // The window still holds the last case, a row with just the price of 300. These checks depend
    // on that case staying last in the table.
    const EditWindow* edit = opened("frmAddWaiting");
    EXPECT_EQ(field(edit, "txtPrice"), QStringLiteral("300"));
    for (const char* name : {"txtDateApplied", "txtDeposit", "txtDateDue", "txtDateReceived", "txtOffpringName"})
        EXPECT_EQ(field(edit, name), QString()) << name;
    EXPECT_EQ(comboText(edit, "cboStatus"), QString());
    EXPECT_EQ(area(edit, "txtNotes"), QString());
}

// Amounts and the status are shown as stored, with no reformatting: "1,250.5" keeps its comma, and
// the status appears word for word. Dates are the exception, since "2024-1-9" lacks its leading
// zeros and gives an empty box.
TEST_F(TabRecordFills, AWaitingEntryShowsItsDatesAmountsAndTextsAsStored)
{
    const QString id = addRow("waiting", {{"appliedDate", "2024-01-05"}, {"agreedPrice", "1,250.5"}, {"depositPaid", "50"},
                                          {"due", "2024-06-01"}, {"received", "2024-1-9"}, {"offSpringName", "Pip"},
                                          {"status", "Not a status"}, {"notes", "Wants a doe`s kit"}});
    window->financeSection().currentWaitId = id;
    tabrecordfills::editWaitingRecord(*window);
    const EditWindow* edit = opened("frmAddWaiting");
    ASSERT_NE(edit, nullptr);
    const std::pair<const char*, QString> fields[] = {
        {"txtDateApplied", shortDate("2024-01-05")}, {"txtPrice", "1,250.5"}, {"txtDeposit", "50"},
        {"txtDateDue", shortDate("2024-06-01")},    {"txtDateReceived", ""},  {"txtOffpringName", "Pip"}};
    for (const auto& [name, text] : fields) EXPECT_EQ(field(edit, name), text) << name;
    EXPECT_EQ(comboText(edit, "cboStatus"), QStringLiteral("Not a status"));
    EXPECT_EQ(area(edit, "txtNotes"), QStringLiteral("Wants a doe's kit"));
}

// ---- Expenditure ----

TEST_F(TabRecordFills, AnExpenditureRowChoosesExpenseOrIncomeAndTheGeneralBoxFollowsItsAnimalBothWays)
{
    struct Case {
        const char* what;
        std::vector<Value> row;
        bool general;
        std::pair<QString, QString> animal;
        int type; // 0 Income, 1 Expense
        QString amount;
    };
    // An expense that is present decides the type, even when it is 0 or when an income is stored
    // as well: "12.50" wins over "40". Income is chosen when there is no expense. General and
    // animal rows alternate, so the general box and the hidden chooser have to switch in both
    // directions within one window.
    const std::vector<Case> cases = {
        {"a general expense of 0", {{"expense", "0"}, {"income", ""}}, true, {"", ""}, 1, "0"},
        {"an animal's income", {{"nameId", bella}, {"income", "40"}}, false, {"Oak Bella", bella}, 0, "40"},
        {"general income", {{"income", "15.5"}}, true, {"", ""}, 0, "15.5"},
        {"an animal's expense with income too", {{"nameId", rex}, {"expense", "12.50"}, {"income", "40"}}, false,
         {"Rex", rex}, 1, "12.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Value> row = c.row;
        row.push_back({"expense_date", "2024-04-02"});
        row.push_back({"category", "Feed"});
        row.push_back({"details", "Hay`s bale"});
        const QString id = addRow("expenditure", row);
        window->financeSection().currentExpenditureId = id;
        tabrecordfills::editExpenditureRecord(*window);
        const EditWindow* edit = opened("frmAddExpenditure");
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(ticked(edit, "chkGeneralExpense"), c.general);
        // A general entry belongs to no animal, so the chooser and its label are hidden together,
        // and both must return for the next animal's row.
        EXPECT_EQ(named<QWidget>(edit, QStringLiteral("picName"))->isHidden(), c.general);
        EXPECT_EQ(named<QWidget>(edit, QStringLiteral("lblName"))->isHidden(), c.general);
        EXPECT_EQ(chosen(edit, "picName"), c.animal);
        EXPECT_TRUE(member<QRadioButton>(edit, QStringLiteral("optFinance"), c.type)->isChecked());
        // With two options, 1 - type is the other one, so both buttons are checked for each row.
        EXPECT_FALSE(member<QRadioButton>(edit, QStringLiteral("optFinance"), 1 - c.type)->isChecked());
        EXPECT_EQ(field(edit, "txtAmount"), c.amount);
        EXPECT_EQ(field(edit, "txtID"), id);
        EXPECT_EQ(field(edit, "txtExpendDate"), shortDate("2024-04-02"));
        EXPECT_EQ(comboText(edit, "cboCategory"), QStringLiteral("Feed"));
        EXPECT_EQ(field(edit, "txtExpenditure"), QStringLiteral("Hay's bale"));
        expectEditing(edit, id);
    }
}

// With no row there is neither an animal nor an expense, so the fill ends at the same choices as
// for a general income, with the amount left empty.
TEST_F(TabRecordFills, AnExpenditureRowThatIsGoneOpensAsGeneralIncomeWithNoAmount)
{
    window->financeSection().currentExpenditureId = QStringLiteral("999");
    tabrecordfills::editExpenditureRecord(*window);
    const EditWindow* edit = opened("frmAddExpenditure");
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(ticked(edit, "chkGeneralExpense"));
    EXPECT_TRUE(named<QWidget>(edit, QStringLiteral("picName"))->isHidden());
    EXPECT_TRUE(member<QRadioButton>(edit, QStringLiteral("optFinance"), 0)->isChecked());
    EXPECT_EQ(field(edit, "txtAmount"), QString());
    EXPECT_EQ(field(edit, "txtID"), QStringLiteral("999"));
}

} // namespace
