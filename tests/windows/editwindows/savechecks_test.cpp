// Save in every record window of the main window, driven through the real
// boxes: a date, time or number box holding something else is refused with
// one message naming it and nothing is stored; a refusal the window
// explains is one message, without the box kept for a failed write.
#include "windows/mainwindow/mainwindowfixture.h"
#include "data/db/database.h"
#include "data/herd/herd.h"

#include "data/db/user.h"
#include "support/insertrow.h"
#include "support/locale_guard.h"
#include "support/recordcontrols.h"
#include "support/scriptedmessages.h"
#include "widgets/contactchooser.h"
#include "widgets/namechooser.h"
#include "windows/bulkmating/frmaddbulkmating.h"
#include "windows/contacts/frmaddcontact.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <vector>

using recordcontrols::member;
using recordcontrols::named;

namespace {

using editwindows::EditWindow;
using editwindows::EditWindowRegistry;
using editwindows::Mode;
using messages::Answer;

// A box and what is typed into it; "@" before a name picks the fixture's
// animal or contact of that name into a chooser, "~" types the name into
// it without choosing one, "=" chooses the entry of a list, "+" lists the
// animal for a bulk mating, "#" pastes the text whole.
struct Typed {
    // Object name of the box, looked up below the window. For a "+" entry the control only has to
    // exist, because the animal goes to the window itself.
    const char* control;
    // The first character decides how type() treats the text, so a literal text can't begin with
    // one of the signs listed above. "-3" and "-.50" are typed as they stand, since the minus
    // isn't one of them.
    const char* text;
    // Below 0 the control is found by its name alone. From 0 up it is the member of that index in
    // a group sharing one name, as with txtHeatDate 0 to 3.
    int index = -1;
};

// Shared by every test here. A case is played by reach(), then type() for each entry, then save(),
// with rows() read before and after to show whether anything was stored. A fixture object serves
// one test, so ids and settings changed by one test start anew in the next.
class SaveChecks : public MainWindowFixture {
protected:
    // The open file and its settings record, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    // Returns a reference into the open herd, so an assignment changes the settings the main
    // window works with. Make it before reach() where a window has to open under the changed
    // setting.
    User& herdSettings() const { return window->openHerd()->user(); }

    // openDatabase() has to come before everything below it: the settings, the inserted rows and
    // the current animal are all reached through the herd that the main window holds open.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        // These settings are text, not booleans, so the word itself is assigned.
        herdSettings().egglayer = QStringLiteral("False");
        // The key in ids is the name the case tables use after "@" or "+", so "@Bella" finds this
        // row's id. Columns are filled with ISO dates, while the cases type dates as
        // day/month/year.
        ids["Bella"] = row("tree", {{"name", "Bella"}, {"sex", "female"}, {"owner", "True"}, {"dob", "2020-01-01"}});
        ids["Duke"] = row("tree", {{"name", "Duke"}, {"sex", "male"}, {"owner", "True"}, {"dob", "2020-01-01"}});
        ids["Ann"] = row("contacts", {{"name", "Ann"}});
        // Gives the produce cases a product that "=Milk" can choose in cboProduce.
        row("productInfo", {{"productName", "Milk"}, {"productMeasure", "litres"}});
        // Bella is female, so the heat cases begin with a current animal that raises no question
        // about its sex. The question case picks Duke explicitly.
        window->SetCurrentAnimal(ids["Bella"]);
    }
    void TearDown() override
    {
        // A failed ASSERT leaves a test before its own close(), so windows can still be open here.
        for (QWidget* open : window->editWindows().openWindows()) open->close();
        // The contact window is fetched through its own shared(), not through the main window's
        // edit windows, and is therefore closed separately. sharedIfOpen() keeps the teardown from
        // creating one just to close it.
        if (frmAddContact* contact = frmAddContact::sharedIfOpen()) contact->close();
        // No event loop runs between the tests' steps, so deletions queued by deleteLater() would
        // stay pending. They are carried out here, before the base class takes down what the
        // windows were using.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowFixture::TearDown();
    }

    // Returns the id of the new row as text, the form in which ids and the choosers' txtId hold
    // it.
    QString row(const char* table, std::initializer_list<std::pair<const char*, QString>> columns) const
    {
        return insertRow(herdConnection(), QString::fromLatin1(table), columns);
    }
    // An empty row to edit.
    QString emptyRow(const char* table) const
    {
        // A table name can't be bound as a parameter, so it is put into the statement; the callers
        // pass names from the case tables. EXPECT is used because ASSERT can't be used in a
        // function that returns a value.
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QLatin1String(table))));
        return QString::number(herdConnection().lastInsertId());
    }

    // Returns the window shown and ready to type into, or null after recording a failure. Callers
    // stop on null with their own ASSERT, since the ASSERT macros can't leave a function that
    // returns a value.
    EditWindow* reach(const char* name)
    {
        // The one name that isn't passed to the main window's edit windows; its shared instance is
        // made for the open herd.
        if (QString::fromLatin1(name) == QLatin1String("frmAddContact")) {
            frmAddContact* contact = frmAddContact::shared(window->openHerd());
            contact->show();
            return contact;
        }
        // The cast gives null when what came back is no edit window, so a wrong name in a case
        // table shows up as a failure carrying that name.
        auto* opened = EditWindowRegistry::asEditWindow(window->editWindows().reused(QString::fromLatin1(name)));
        EXPECT_NE(opened, nullptr) << name;
        if (opened) opened->show();
        return opened;
    }

    // Tries the signs first and then the kind of box. An ASSERT in here leaves only this helper:
    // the failure is recorded, but the calling test carries on with its next entry.
    void type(EditWindow* into, const Typed& typed)
    {
        const QString name = QString::fromLatin1(typed.control);
        const QString text = QString::fromUtf8(typed.text);
        // member() is given the index to tell apart boxes that share a name; named() is enough for
        // the rest.
        QWidget* box = typed.index < 0 ? named<QWidget>(into, name) : member<QWidget>(into, name, typed.index);
        ASSERT_NE(box, nullptr) << typed.control;
        // mid(1) drops the sign, so "@Duke" looks up "Duke". Both chooser signs end in pick() and
        // differ only in whether an id goes with the name.
        if (text.startsWith(QLatin1Char('@'))) return pick(box, text.mid(1), true);
        if (text.startsWith(QLatin1Char('~'))) return pick(box, text.mid(1), false);
        if (text.startsWith(QLatin1Char('#'))) {
            // Pasted whole: a field that acts on each keystroke sees the whole text.
            auto* line = qobject_cast<QLineEdit*>(box);
            ASSERT_NE(line, nullptr) << typed.control;
            // setText() replaces the content in one change and bypasses a validator, whereas key
            // clicks pass through the validator and change the text one character at a time.
            line->setText(text.mid(1));
            return;
        }
        if (text.startsWith(QLatin1Char('+'))) {
            // As the search list's Add Bulk Matings hands its animals over.
            auto* bulk = qobject_cast<frmAddBulkMating*>(into);
            ASSERT_NE(bulk, nullptr) << typed.control;
            // Each "+" entry hands over a list of one animal. A case naming several makes several
            // calls and relies on them adding up: "+Dora", "+Bella", "+Sally" must leave all three
            // listed.
            bulk->fillBulkMatingList({ids.value(text.mid(1))});
            return;
        }
        if (text.startsWith(QLatin1Char('='))) {
            auto* list = qobject_cast<QComboBox*>(box);
            ASSERT_NE(list, nullptr) << typed.control;
            // In a list that can't be edited, setCurrentText() selects the matching entry and
            // changes nothing when there is none. The entry therefore has to exist, as Milk does
            // from SetUp().
            list->setCurrentText(text.mid(1));
            return;
        }
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            // Emptied first so that a value the window filled in by itself isn't left in front of
            // the typed one.
            line->clear();
            QTest::keyClicks(line, text);
        } else if (auto* combo = qobject_cast<QComboBox*>(box)) {
            // Only an editable combo box has a line edit. A pure list gives null here and has to
            // be filled with "=" instead.
            ASSERT_NE(combo->lineEdit(), nullptr) << typed.control;
            // Empties just the edit text. QComboBox::clear() would remove the list's entries as
            // well.
            combo->setEditText(QString());
            QTest::keyClicks(combo->lineEdit(), text);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
            // QPlainTextEdit and QTextEdit aren't derived from one another, so each needs a cast
            // of its own.
            plain->clear();
            QTest::keyClicks(plain, text);
        } else if (auto* rich = qobject_cast<QTextEdit*>(box)) {
            rich->clear();
            QTest::keyClicks(rich, text);
        } else {
            // Reached when the control exists but is of a kind that can't be typed into, for
            // instance a chooser whose text lacks "@" or "~".
            ADD_FAILURE() << "no box to type into: " << typed.control;
        }
    }
    // As the record bar's Add presets a chooser: the name, then the id.
    void pick(QWidget* box, const QString& name, bool chosen)
    {
        // An unchosen name gets an empty id, which is how "~Stranger" becomes a name without a
        // record. A name missing from ids gives an empty id too, so animals and contacts used with
        // "@" must be added to ids first.
        const QString id = chosen ? ids.value(name) : QString();
        // The two choosers are separate types with the same two fields, hence the two branches
        // alike.
        if (auto* animal = qobject_cast<nameChooser*>(box)) {
            animal->txtName->setText(name);
            animal->txtId->setText(id);
        } else if (auto* person = qobject_cast<contactChooser*>(box)) {
            person->txtName->setText(name);
            person->txtId->setText(id);
        } else {
            ADD_FAILURE() << "no chooser for " << name.toStdString();
        }
    }
    // The button's name comes from the window's table. An empty name there means the window has
    // none to give, and "cmdSave" is used. The pointer is read without a null check, so a table
    // must hold at least an empty string.
    void save(EditWindow* in)
    {
        // The contact window runs its Save itself.
        const char* name = *in->table().saveButton ? in->table().saveButton : "cmdSave";
        auto* button = named<QPushButton>(in, QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        // The click is delivered at once, and a message raised by Save is raised inside this call.
        // ScriptedMessages must therefore exist, with its answer set, before save() is called.
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Counts the whole table, so comparing two calls shows rows added or removed but not a change
    // within a row. A statement that can't be prepared or stepped gives -1, which no count can be.
    int rows(const char* table) const
    {
        db::Statement count = herdConnection().prepare(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)));
        if (!count.isValid() || count.step() != db::Statement::Step::Row) return -1;
        return static_cast<int>(count.integer(0));
    }

    // A member, so it is in place before SetUp() opens anything. The cases depend on
    // day/month/year: "01/05/2024" is 1 May.
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    // Name to row id as text, filled by SetUp() and extended by the test that adds Dora and Sally.
    QHash<QString, QString> ids;
};

// ---- Date, time and number boxes ----

struct BoxCase {
    // Name under which reach() fetches the window.
    const char* window;
    std::vector<Typed> fills; // the rest of a form that would be stored
    // Typed after the fills, so no later entry can replace it.
    Typed bad;
    // Compared as the beginning of the message, so a window may add further lines below it.
    const char* message;      // the one message, or its first line
    // The table whose row count must stay the same.
    const char* table;
};

// The fills leave the bad box as the only reason to refuse: when the weight is "2x", its date and
// time are good. "31/02/2026" has the right shape but names no day, and "25:61" likewise is out of
// range in both hour and minute, so a check of the pattern alone wouldn't catch them.
const BoxCase boxCases[] = {
    {"frmJournal", {{"txtNote", "Fed"}}, {"txtJournalDate", "31/02/2026"},
     "Please enter the journal date in a date format", "journal"},
    {"frmJournal", {{"txtNote", "Fed"}, {"txtJournalDate", "01/05/2024"}}, {"txtJournalTime", "1x:30"},
     "Please enter the journal time in valid time format eg 1:23pm, 13:23, 13.23", "journal"},
    {"frmAddWeight", {{"picName", "@Bella"}, {"txtWeight", "2"}, {"txtWeightTime", "10:00"}}, {"txtWeightDate", "31/02/2026"},
     "Please enter the weight date in a date format", "weights"},
    {"frmAddWeight", {{"picName", "@Bella"}, {"txtWeight", "2"}, {"txtWeightDate", "01/05/2024"}}, {"txtWeightTime", "25:61"},
     "Please enter time in valid time format eg 1:23pm, 13:23, 13.23", "weights"},
    {"frmAddWeight", {{"picName", "@Bella"}, {"txtWeightDate", "01/05/2024"}, {"txtWeightTime", "10:00"}}, {"txtWeight", "2x"},
     "Weight must be a number", "weights"},
    {"frmAddHeat", {{"txtHeatDate", "01/05/2024", 1}, {"txtHeatDate", "02/05/2024", 2}, {"txtHeatDate", "03/05/2024", 3}},
     {"txtHeatDate", "31/02/2026", 0}, "", "heat"},
    {"frmAddBreed", {{"picFather", "@Duke"}, {"picMother", "@Bella"}, {"txtMated", "01/01/2024"}},
     {"TxtBorn", "31/02/2026"},
     "Please enter the date of birth in the same date format as your Operating System Settings.", "breeding"},
    {"frmAddBreed", {{"picFather", "@Duke"}, {"picMother", "@Bella"}}, {"txtMated", "31/02/2026"},
     "Please enter the date mated in the same date format as your Operating System Settings.", "breeding"},
    {"frmAddBreed", {{"picFather", "@Duke"}, {"picMother", "@Bella"}, {"txtMated", "01/01/2024"}},
     {"txtBoarNum", "ab"}, "", "breeding"},
    {"frmAddClutch",
     {{"cboBreed", "Leghorn"}, {"picFather", "@Duke"}, {"picMother", "@Bella"}, {"txtLayed", "01/01/2024"}},
     {"TxtHatched", "31/02/2026"},
     "Please enter the date hatched in the same date format as your Operating System Settings.", "breeding"},
    {"frmAddClutch",
     {{"cboBreed", "Leghorn"}, {"picFather", "@Duke"}, {"picMother", "@Bella"}, {"txtLayed", "01/01/2024"}},
     {"txtEggNum", "ab"}, "Eggs must be a numeric value", "breeding"},
    {"frmAddBulkMating", {{"cboBreed", "Rex"}, {"picFather", "@Duke"}}, {"txtMated", "31/02/2026"},
     "Please enter the date mated in the same date format as your Operating System Settings.", "breeding"},
    {"frmAddPurchase", {{"picName", "@Bella"}, {"txtPrice", "10"}}, {"txtDatePurchased", "31/02/2026"},
     "Please enter the date purchased in the same date format as your Operating System Settings.", "purchases"},
    {"frmAddPurchase", {{"picName", "@Bella"}, {"txtDatePurchased", "01/05/2024"}}, {"txtPrice", "ab"},
     "Please enter the price as a numeric value.", "purchases"},
    {"frmAddSold", {{"picName", "@Bella"}, {"txtPrice", "10"}}, {"txtDateSold", "31/02/2026"},
     "Please enter the date paid in full in the same date format as your Operating System Settings.", "soldStock"},
    {"frmAddSold", {{"picName", "@Bella"}, {"txtPrice", "10"}}, {"txtDateCollected", "31/02/2026"},
     "Please enter the date collected in the same date format as your Operating System Settings.", "soldStock"},
    {"frmAddSold", {{"picName", "@Bella"}, {"txtPrice", "10"}}, {"txtDateForSale", "31/02/2026"},
     "Please enter the date available for sale in the same date format as your Operating System Settings.",
     "soldStock"},
    {"frmAddSold", {{"picName", "@Bella"}}, {"txtDeposit", "ab"},
     "Please enter the deposit amount as a numeric value", "soldStock"},
    {"frmAddProduce", {{"picName", "@Bella"}, {"cboProduce", "=Milk"}, {"txtAmount", "3"}}, {"txtDate", "31/02/2026"},
     "Please enter the produce date in a date format", "produce"},
    {"frmAddProduce", {{"picName", "@Bella"}, {"cboProduce", "=Milk"}, {"txtDate", "01/05/2024"}}, {"txtAmount", "ab"},
     "Please enter the amount as a number", "produce"},
    {"frmAddExpenditure", {{"picName", "@Bella"}, {"txtExpenditure", "Hay"}, {"cboCategory", "Feed"}, {"txtAmount", "3"}},
     {"txtExpendDate", "31/02/2026"}, "Please enter the expense date in a valid format.", "expenditure"},
    {"frmAddExpenditure", {{"picName", "@Bella"}, {"txtExpenditure", "Hay"}, {"cboCategory", "Feed"}, {"txtExpendDate", "01/05/2024"}},
     {"txtAmount", "ab"}, "Please enter an amount in a numerical format.", "expenditure"},
    {"frmAddWaiting", {{"picBuyer", "@Ann"}, {"txtDateApplied", "01/05/2024"}, {"cboStatus", "=Waiting"}, {"picFather", "@Duke"}, {"picMother", "@Bella"}},
     {"txtDateDue", "31/02/2026"}, "Please enter the Date Due in a date format.", "waiting"},
    {"frmAddWaiting", {{"picBuyer", "@Ann"}, {"txtDateApplied", "01/05/2024"}, {"cboStatus", "=Waiting"}, {"picFather", "@Duke"}, {"picMother", "@Bella"}},
     {"txtDateReceived", "31/02/2026"}, "Please enter the Date Received in a date format.", "waiting"},
    {"frmAddWaiting", {{"picBuyer", "@Ann"}, {"txtDateApplied", "01/05/2024"}, {"cboStatus", "=Waiting"}, {"picFather", "@Duke"}, {"picMother", "@Bella"}},
     {"txtPrice", "ab"}, "Please enter the Agreed Price as a numeric value.", "waiting"},
    {"frmAddShow", {{"picName", "@Bella"}, {"cboShow", "Spring"}, {"txtCompetitorNumber", "4"}},
     {"txtDate", "31/02/2026"},
     "Please enter the show date in the same date format as your Operating System Settings.", "shows"},
    {"frmAddShow", {{"picName", "@Bella"}, {"cboShow", "Spring"}, {"txtDate", "01/05/2024"}},
     {"txtCompetitorNumber", "ab"}, "Please enter the number of entries as a number", "shows"},
    {"frmAddShow", {{"picName", "@Bella"}, {"cboShow", "Spring"}, {"txtDate", "01/05/2024"}}, {"txtPoints", "z9"},
     "Please enter the points as a number", "shows"},
    {"frmAddDiet", {{"txtDiet", "Hay"}, {"cboMinutes", "30"}}, {"cboHour", "ab"},
     "Please choose the hour of the feeding from 00 to 23", "diet"},
    {"frmAddDiet", {{"txtDiet", "Hay"}, {"cboHour", "07"}}, {"cboMinutes", "z9"},
     "Please choose the minutes of the feeding from 00 to 59", "diet"},
    {"frmAddVaccination", {{"cboVaccination", "Worming"}}, {"txtVacsDate", "31/02/2026"},
     "Please enter the treatment date in a valid format", "vaccinations"},
    {"frmAddVaccination", {{"cboVaccination", "Worming"}, {"txtVacsDate", "01/05/2024"}, {"txtVacsEvery", "7"}},
     {"txtVacsUntil", "31/02/2026"}, "Please enter a proper date in the UNTIL box", "vaccinations"},
    {"frmAddVaccination",
     {{"cboVaccination", "Worming"}, {"txtVacsDate", "01/05/2024"}, {"txtVacsUntil", "01/06/2024"}},
     {"txtVacsEvery", "ab"}, "Please enter the schedule interval as a number of days", "vaccinations"},
};

// Runs the whole table in one test. EXPECT failures let the loop go on to the next case, while a
// failed ASSERT ends it for all the cases after it.
TEST_F(SaveChecks, ABoxHoldingNoDateTimeOrNumberIsRefusedInOneMessageAndNothingIsStored)
{
    for (const BoxCase& c : boxCases) {
        // All cases share one test name, so this trace is what tells which window, box and text a
        // failure belongs to.
        SCOPED_TRACE(std::string(c.window) + " " + c.bad.control + " '" + c.bad.text + "'");
        // Counted before the window is opened, so a row stored by opening or filling it would show
        // as well.
        const int before = rows(c.table);
        EditWindow* opened = reach(c.window);
        ASSERT_NE(opened, nullptr);
        ScriptedMessages shown;
        shown.answer(Answer::Yes); // for the current animal, should the window ask
        for (const Typed& fill : c.fills) type(opened, fill);
        type(opened, c.bad);
        save(opened);

        // Has to be an ASSERT: the lines below take front(), which needs at least one message. On
        // failure the messages are listed, joined by bars.
        ASSERT_EQ(shown.texts().size(), 1u) << shown.texts().join(QStringLiteral(" | ")).toStdString();
        // The refusal must be a plain message, not something the user can answer and thereby store
        // the record.
        EXPECT_FALSE(shown.shown().front().question);
        EXPECT_TRUE(shown.texts().front().startsWith(QString::fromUtf8(c.message)))
            << shown.texts().front().toStdString();
        EXPECT_EQ(rows(c.table), before);
        EXPECT_TRUE(opened->isVisible()) << "the window stays with what was typed";
        opened->forgetChanges(); // closed without the question about the typed input
        opened->close();
        // Carries out a deletion queued by closing before the next case reaches for the same
        // window, so that what was typed here can't turn up there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---- Number boxes: what the field can hold ----

std::vector<Typed> with(std::vector<Typed> typed, std::initializer_list<Typed> more)
{
    // The list is taken by value, so the extra entries go into a copy and a shared list such as
    // weightFills stays as it is for the other cases.
    typed.insert(typed.end(), more);
    return typed;
}

// A count takes a whole number from 0, a weight a number above 0 (each of
// pounds and ounces, and points, from 0), money an amount from 0 (Income/Expense and sale/purchase say which way it goes).
enum class Holds { Count, Weight, Quantity, Money, Place, Days };

// One row per number box. everyNumberBoxWithWhatItCannotHold() turns it into several cases
// according to `holds`, so a new box needs only a row here to be tried with every text refused for
// its kind.
struct NumberBox {
    // Becomes the first part of the test's name, so it must be letters and digits only and unique
    // in the table.
    const char* name; // the case's name
    const char* window;
    std::vector<Typed> fills; // the rest of a form that would be stored
    const char* control;
    Holds holds;
    // Must equal the whole message once expected() has filled in the words, unlike the beginning
    // compared for BoxCase.
    const char* message; // the box's own refusal; "%male%" and "%female%" the settings' words
    const char* table;
    // Switches the weight setting before the window is opened, for boxes used when weighing in
    // pounds and ounces.
    bool inPounds = false; // the settings weigh in pounds and ounces
    // The refusal of a number under what the box holds (0 or -3 for a
    // weight), where it names what the box must hold; none: `message`.
    const char* belowLeast = nullptr;
};

// These lists have to stand above numberBoxes. Objects at file level are initialised in the order
// they are written, and the table copies the lists while it is built.
const std::vector<Typed> weightFills{{"picName", "@Bella"}, {"txtWeightDate", "01/05/2024"}, {"txtWeightTime", "10:00"}};
const std::vector<Typed> matingFills{{"picFather", "@Duke"}, {"picMother", "@Bella"}, {"txtMated", "01/01/2024"}};
const std::vector<Typed> clutchFills{
    {"cboBreed", "Leghorn"}, {"picFather", "@Duke"}, {"picMother", "@Bella"}, {"txtLayed", "01/01/2024"}};
const std::vector<Typed> waitingFills{{"picBuyer", "@Ann"}, {"txtDateApplied", "01/05/2024"}, {"cboStatus", "=Waiting"},
                                      {"picFather", "@Duke"}, {"picMother", "@Bella"}};
const std::vector<Typed> showFills{{"picName", "@Bella"}, {"cboShow", "Spring"}, {"txtDate", "01/05/2024"}};
const std::vector<Typed> expenseFills{
    {"picName", "@Bella"}, {"txtExpenditure", "Hay"}, {"cboCategory", "Feed"}, {"txtExpendDate", "01/05/2024"}};

// Fields are given by position, so the Weight row spells out `false` for the pounds setting just
// to reach the message after it. The Ounces row fills in 2 pounds, which leaves the ounces as the
// only thing to refuse.
const NumberBox numberBoxes[] = {
    {"Weight", "frmAddWeight", weightFills, "txtWeight", Holds::Weight, "Weight must be a number", "weights", false,
     "Weight must be a number above 0"},
    {"Pounds", "frmAddWeight", weightFills, "txtPounds", Holds::Quantity, "Pounds must be a number", "weights", true},
    {"Ounces", "frmAddWeight", with(weightFills, {{"txtPounds", "2"}}), "txtOunces", Holds::Quantity,
     "Ounces must be a number", "weights", true},
    {"MatingMales", "frmAddBreed", matingFills, "txtBoarNum", Holds::Count, "%male% born must be a numeric value",
     "breeding"},
    {"MatingFemales", "frmAddBreed", matingFills, "txtSowNum", Holds::Count, "%female% born must be a numeric value",
     "breeding"},
    {"MatingStillborn", "frmAddBreed", matingFills, "txtStillBorn", Holds::Count, "Stillborn must be a numeric value",
     "breeding"},
    {"MatingUndefined", "frmAddBreed", matingFills, "txtUndefined", Holds::Count, "Undefined must be a numeric value",
     "breeding"},
    {"ClutchMales", "frmAddClutch", clutchFills, "txtMales", Holds::Count, "%male% hatched must be a numeric value",
     "breeding"},
    {"ClutchFemales", "frmAddClutch", clutchFills, "txtFemales", Holds::Count,
     "%female% hatched must be a numeric value", "breeding"},
    {"ClutchInfertile", "frmAddClutch", clutchFills, "txtInfertile", Holds::Count, "Infertile must be a numeric value",
     "breeding"},
    {"ClutchDead", "frmAddClutch", clutchFills, "txtDead", Holds::Count, "Dead must be a numeric value", "breeding"},
    {"ClutchUndefined", "frmAddClutch", clutchFills, "txtUndefined", Holds::Count, "Undefined must be a numeric value",
     "breeding"},
    {"ClutchEggs", "frmAddClutch", clutchFills, "txtEggNum", Holds::Count, "Eggs must be a numeric value", "breeding"},
    {"PurchasePrice", "frmAddPurchase", {{"picName", "@Bella"}, {"txtDatePurchased", "01/05/2024"}}, "txtPrice",
     Holds::Money, "Please enter the price as a numeric value.", "purchases"},
    {"SalePrice", "frmAddSold", {{"picName", "@Bella"}}, "txtPrice", Holds::Money,
     "Please enter the price as a numeric value", "soldStock"},
    {"SaleDeposit", "frmAddSold", {{"picName", "@Bella"}, {"txtPrice", "10"}}, "txtDeposit", Holds::Money,
     "Please enter the deposit amount as a numeric value", "soldStock"},
    {"ProduceAmount", "frmAddProduce", {{"picName", "@Bella"}, {"cboProduce", "=Milk"}, {"txtDate", "01/05/2024"}},
     "txtAmount", Holds::Money, "Please enter the amount as a number", "produce"},
    {"ExpenseAmount", "frmAddExpenditure", expenseFills, "txtAmount", Holds::Money,
     "Please enter an amount in a numerical format.", "expenditure"},
    {"WaitingPrice", "frmAddWaiting", waitingFills, "txtPrice", Holds::Money,
     "Please enter the Agreed Price as a numeric value.", "waiting"},
    {"WaitingDeposit", "frmAddWaiting", waitingFills, "txtDeposit", Holds::Money,
     "Please enter the Deposit as a numeric value.", "waiting"},
    {"ShowEntries", "frmAddShow", showFills, "txtCompetitorNumber", Holds::Count,
     "Please enter the number of entries as a number", "shows"},
    {"ShowPlace", "frmAddShow", showFills, "txtPlace", Holds::Place,
     "Please enter the place as a whole number or in words", "shows"},
    {"ShowPoints", "frmAddShow", showFills, "txtPoints", Holds::Quantity, "Please enter the points as a number", "shows"},
    // A step of 2.5 days is one of 2, as the window's own check has it.
    {"TreatmentInterval", "frmAddVaccination",
     {{"cboVaccination", "Worming"}, {"txtVacsDate", "01/05/2024"}, {"txtVacsUntil", "01/06/2024"}}, "txtVacsEvery",
     Holds::Days, "Please enter a schedule interval", "vaccinations"},
    {"DietHour", "frmAddDiet", {{"txtDiet", "Hay"}, {"cboMinutes", "30"}}, "cboHour", Holds::Count,
     "Please choose the hour of the feeding from 00 to 23", "diet"},
    {"DietMinutes", "frmAddDiet", {{"txtDiet", "Hay"}, {"cboHour", "07"}}, "cboMinutes", Holds::Count,
     "Please choose the minutes of the feeding from 00 to 59", "diet"},
};

// One box with one text it must refuse; each becomes a test of its own.
struct NumberCase {
    NumberBox box;
    const char* text;
    // Stands for the text in the test's name, where characters such as "-" and "." aren't allowed.
    const char* textName;
    bool belowLeast = false; // a number under what the box holds

    // Weight with "-3" or "0" expects "Weight must be a number above 0", but with "1e2" it expects
    // "Weight must be a number". Pounds with "-3" is below the least as well, yet has no message
    // of its own for that and falls back to the general one.
    const char* message() const { return belowLeast && box.belowLeast ? box.belowLeast : box.message; }
};

// "-3" in every box; a fraction and an exponent where a whole number belongs,
// 0 where a weight does, an exponent in a weight, the British notation's
// negative amounts and a signed nothing in money.
std::vector<NumberCase> everyNumberBoxWithWhatItCannotHold()
{
    std::vector<NumberCase> cases;
    for (const NumberBox& box : numberBoxes) {
        // Flagged as below the least for every box; message() ignores the flag where the box has
        // no separate wording.
        cases.push_back({box, "-3", "Negative", true});
        // Has no default, so compilers that check enum switches can point here when a kind is
        // added to Holds.
        switch (box.holds) {
        case Holds::Count:
        case Holds::Place:
            // The flag stays false: 2.5 isn't too small for a count, it is no whole number. "0"
            // isn't tried, because a count may be 0.
            cases.push_back({box, "2.5", "Fraction"});
            cases.push_back({box, "1e2", "Exponent"});
            break;
        case Holds::Weight:
            // Only a weight refuses 0. The fall through then adds the exponent, so the Weight box
            // gets three cases: "-3", "0" and "1e2".
            cases.push_back({box, "0", "Zero", true});
            [[fallthrough]];
        case Holds::Quantity: // 2 lb 0 oz is a weight, 5.5 points a score
            // Stored as typed, it would read another number to some readers
            // (a plus sign is refused as well; the typing helper gives "+" a
            // meaning of its own).
            cases.push_back({box, "1e2", "Exponent"});
            break;
        // Only "-3" is tried. A fraction is no refusal here, since 2.5 days is taken as 2.
        case Holds::Days: break;
        case Holds::Money:
            cases.push_back({box, "-3.00", "NegativeCents"});
            // A minus directly before the point, which a check expecting a digit after the sign
            // would treat differently from "-3.00".
            cases.push_back({box, "-.50", "NegativePointFirst"});
            // Nothing owed, but its sign would be stored with it.
            cases.push_back({box, "-0", "NegativeZero"});
            break;
        }
    }
    return cases;
}

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of NumberCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const NumberCase& c, std::ostream* out)
{
    *out << c.box.name << " '" << c.text << "'";
}

// Adds the parameter to the same fixture, so each case runs with a database and main window set up
// for it alone.
class NumberBoxes : public SaveChecks, public ::testing::WithParamInterface<NumberCase> {
protected:
    // Puts the settings' own words into the message, so the test holds whatever the herd calls its
    // males and females. The order of the two replacements doesn't matter: "%male%" doesn't occur
    // inside "%female%", where an "e" and not a "%" stands before "male".
    QString expected(const char* message) const
    {
        QString text = QString::fromUtf8(message);
        text.replace(QStringLiteral("%male%"), herdSettings().male);
        text.replace(QStringLiteral("%female%"), herdSettings().female);
        return text;
    }
};

TEST_P(NumberBoxes, WhatTheBoxCannotHoldIsRefusedNamingItAndNothingIsStored)
{
    const NumberCase& c = GetParam();
    // Set before reach(), so the window opens under the pounds and ounces setting.
    if (c.box.inPounds) herdSettings().weightMeasure = QStringLiteral("pounds and ounces");
    const int before = rows(c.box.table);
    // Watches the finance table too, because a refused sale or purchase mustn't leave its money
    // side behind. For the ExpenseAmount cases it is the same table as the one above.
    const int financeBefore = rows("expenditure");
    EditWindow* opened = reach(c.box.window);
    ASSERT_NE(opened, nullptr);
    ScriptedMessages shown;
    for (const Typed& fill : c.box.fills) type(opened, fill);
    type(opened, {c.box.control, c.text});
    save(opened);

    ASSERT_EQ(shown.texts().size(), 1u) << shown.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(shown.shown().front().question);
    // Skipping empty parts lets the message end in a line break, while a second line of text would
    // make a second entry and fail the comparison.
    const QStringList lines = shown.texts().front().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines, QStringList{expected(c.message())}) << "one line, naming the box";
    EXPECT_EQ(rows(c.box.table), before);
    EXPECT_EQ(rows("expenditure"), financeBefore) << "no finance row either";
    EXPECT_TRUE(opened->isVisible()) << "the window stays with what was typed";
    opened->forgetChanges(); // closed without the question about the typed input
    opened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives each case its own name, for instance WeightZero or SalePriceNegativeCents, which can be
// run alone with a filter.
INSTANTIATE_TEST_SUITE_P(EveryRecordWindow, NumberBoxes, ::testing::ValuesIn(everyNumberBoxWithWhatItCannotHold()),
                         [](const ::testing::TestParamInfo<NumberCase>& info) {
                             // The two parts together must be unique: a box may not get two texts
                             // with the same textName.
                             return std::string(info.param.box.name) + info.param.textName;
                         });

// Edit of a stored weighing: a refused weight leaves the stored one.
TEST_F(SaveChecks, EditingAStoredWeightToANegativeOneKeepsTheStoredWeight)
{
    // Inserted directly, so the stored weight doesn't depend on the window's own way of adding
    // one.
    const QString id = row("weights", {{"nameId", ids["Bella"]}, {"weightDate", "2024-05-01"}, {"weightTime", "10:00"},
                                       {"weight", "310"}});
    EditWindow* opened = reach("frmAddWeight");
    ASSERT_NE(opened, nullptr);
    // Mode and row id together aim Save at the stored weighing instead of a new one. Both are set
    // before typing, so the entries below are made in the edit.
    opened->setMode(Mode::Edit);
    opened->setRowId(id);
    ScriptedMessages shown;
    for (const Typed& fill : weightFills) type(opened, fill);
    type(opened, {"txtWeight", "-5"});
    save(opened);
    // Compares the whole list, including the line break at the end of the message, so a second
    // message fails here too.
    EXPECT_EQ(shown.texts(), QStringList{QStringLiteral("Weight must be a number above 0\n")});
    db::Statement stored = herdConnection().prepare(QStringLiteral("SELECT weight FROM weights WHERE id = ?"));
    ASSERT_TRUE(stored.bind(1, id));
    // A row must still be there before its column is read; this also shows that the refused edit
    // didn't remove the weighing.
    ASSERT_EQ(stored.step(), db::Statement::Step::Row);
    EXPECT_EQ(stored.text(0), QStringLiteral("310"));
    opened->forgetChanges();
    opened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- One message for one refusal ----

struct RefusalCase {
    const char* window;
    Mode mode;
    const char* table; // of the window's rows; Edit edits a new one
    std::vector<Typed> typed;
    // The whole message apart from surrounding white space, so any explanation added to it fails
    // the case.
    const char* reason;
};

// Each entry leaves out or spoils one thing the window asks for. "~Stranger" gives a chooser a
// name without an id, as when somebody types a name and never picks it from the list.
const RefusalCase refusalCases[] = {
    {"frmJournal", Mode::Add, "journal", {{"picName", "@Bella"}}, "Please enter some text in the Notes field"},
    {"frmJournal", Mode::Edit, "journal", {{"picName", "@Bella"}}, "Please enter some text in the Notes field"},
    {"frmAddWeight", Mode::Edit, "weights",
     {{"picName", "@Bella"}, {"txtWeightDate", "01/05/2024"}, {"txtWeightTime", "10:00"}}, "Please enter a weight"},
    {"frmAddProduce", Mode::Add, "produce",
     {{"picName", "@Bella"}, {"cboProduce", "=Milk"}, {"txtDate", "01/05/2024"}, {"txtAmount", "ab"}},
     "Please enter the amount as a number"},
    {"frmAddProduce", Mode::Edit, "produce",
     {{"picName", "@Bella"}, {"cboProduce", "=Milk"}, {"txtAmount", "3"}, {"txtDate", ""}},
     "Please enter the produce date in a date format"},
    {"frmAddContact", Mode::Add, "contacts", {{"txtCity", "York"}}, "Please enter the person's name."},
    {"frmAddContact", Mode::Edit, "contacts", {{"txtCity", "York"}}, "Please enter the person's name."},
    {"frmAddWaiting", Mode::Edit, "waiting",
     {{"picBuyer", "~Stranger"}, {"txtDateApplied", "01/05/2024"}, {"cboStatus", "=Waiting"}, {"picFather", "@Duke"},
      {"picMother", "@Bella"}},
     "Failed to find waiting record, please select a name from the list"},
    {"frmAddPurchase", Mode::Add, "purchases", {{"picName", "~Stranger"}, {"txtPrice", "10"}},
     "Failed to find record index, please select a name from the list"},
    {"frmAddShow", Mode::Edit, "shows", {{"picName", "@Bella"}, {"txtDate", "01/05/2024"}},
     "Please choose a show or enter one in the box."},
    // Marked as one to fill, so never stored empty.
    {"frmAddBulkMating", Mode::Add, "breeding",
     {{"picFather", "@Duke"}, {"txtMated", "01/01/2024"}, {"lstFemales", "+Bella"}}, "Please choose a breed"},
};

// Adds and edits share this loop. The count of exactly one message is the point: a second box
// after the window's own explanation fails the case even when nothing was stored.
TEST_F(SaveChecks, ARefusalTheWindowExplainsIsItsOnlyMessage)
{
    for (const RefusalCase& c : refusalCases) {
        SCOPED_TRACE(std::string(c.window) + (c.mode == Mode::Edit ? " edit" : " add"));
        EditWindow* opened = reach(c.window);
        ASSERT_NE(opened, nullptr);
        const bool editing = c.mode == Mode::Edit;
        QString rowId;
        if (editing) {
            // Inserted before the rows are counted, so the row being edited is already part of
            // `before`.
            rowId = emptyRow(c.table);
            // The contact window needs more than the common calls below: its own edit switch and
            // the row id in its txtID box.
            if (auto* contact = qobject_cast<frmAddContact*>(opened)) {
                contact->changeEditMode(true);
                named<QLineEdit>(opened, QStringLiteral("txtID"))->setText(rowId);
            }
            opened->setMode(Mode::Edit);
            opened->setRowId(rowId);
        }
        // Taken after the empty row is in. Counted earlier, every edit case would seem to have
        // stored one row.
        const int before = rows(c.table);
        ScriptedMessages shown;
        for (const Typed& typed : c.typed) type(opened, typed);
        save(opened);

        ASSERT_EQ(shown.texts().size(), 1u) << shown.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(shown.texts().front().trimmed(), QString::fromUtf8(c.reason));
        EXPECT_EQ(rows(c.table), before);
        EXPECT_TRUE(opened->isVisible());
        opened->forgetChanges(); // closed without the question about the typed input
        opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---- A question before a doubtful record is stored ----

// Animals the questions are about, beside the fixture's.
struct QuestionCase {
    const char* window;
    std::vector<Typed> typed;
    // Compared in full, line breaks included, with the first message shown.
    const char* question;
    const char* table;
};

// Everything a bulk mating needs except the females, which each case adds through with(). It
// stands above questionCases because that table copies it while being built.
const std::vector<Typed> bulkMating{{"cboBreed", "Rex"}, {"picFather", "@Duke"}, {"txtMated", "01/01/2024"}};

// Only doubtful animals are named: Bella is listed beside Dora but doesn't appear in the question.
// One name asks about "her as the dam", two about "them as the dams", in the order they were
// listed. The heat dates are pasted whole into boxes 0 to 3.
const QuestionCase questionCases[] = {
    // The record bar's Add presets the current animal, which may be a male.
    {"frmAddHeat",
     {{"picName", "@Duke"}, {"txtHeatDate", "#01/05/2024", 0}, {"txtHeatDate", "#02/05/2024", 1},
      {"txtHeatDate", "#03/05/2024", 2}, {"txtHeatDate", "#04/05/2024", 3}},
     "Duke is recorded as male. Store a heat cycle for him?", "heat"},
    // The search list hands over dead and sold females too.
    {"frmAddBulkMating", with(bulkMating, {{"lstFemales", "+Bella"}, {"lstFemales", "+Dora"}}),
     "Dora is recorded as deceased.\nUse her as the dam?", "breeding"},
    {"frmAddBulkMating", with(bulkMating, {{"lstFemales", "+Sally"}}), "Sally is recorded as sold.\nUse her as the dam?",
     "breeding"},
    {"frmAddBulkMating", with(bulkMating, {{"lstFemales", "+Dora"}, {"lstFemales", "+Bella"}, {"lstFemales", "+Sally"}}),
     "Dora is recorded as deceased.\nSally is recorded as sold.\nUse them as the dams?", "breeding"},
};

// Plays every case twice, first answering No and then Yes, and expects the same question both
// times.
TEST_F(SaveChecks, ADoubtfulRecordIsAskedAboutAndStoredOnlyOnYes)
{
    // Added before any window is opened, so "+Dora" and "+Sally" find their ids. Neither belongs
    // to SetUp(), as the other tests have no use for them.
    ids["Dora"] = row("tree", {{"name", "Dora"}, {"sex", "female"}, {"deceased", "True"}});
    ids["Sally"] = row("tree", {{"name", "Sally"}, {"sex", "female"}, {"sold", "True"}});
    // The No round comes first, so none of its cases runs against matings or heats stored by the
    // Yes round.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        for (const QuestionCase& c : questionCases) {
            SCOPED_TRACE(std::string(c.window) + (answer == Answer::Yes ? " Yes" : " No") + " " + c.question);
            const int before = rows(c.table);
            EditWindow* opened = reach(c.window);
            ASSERT_NE(opened, nullptr);
            ScriptedMessages shown;
            // Scripted before Save is clicked, because the question is put and answered within
            // that click.
            shown.answer(answer);
            for (const Typed& typed : c.typed) type(opened, typed);
            save(opened);

            // At least one message is needed for front() below. Their number is checked only after
            // No, since a Yes lets the save go on and further messages may follow.
            ASSERT_FALSE(shown.shown().empty());
            EXPECT_TRUE(shown.shown().front().question);
            EXPECT_EQ(shown.texts().front(), QString::fromUtf8(c.question));
            if (answer == Answer::No) {
                EXPECT_EQ(shown.texts().size(), 1u) << shown.texts().join(QStringLiteral(" | ")).toStdString();
                // Refusing must leave no part behind, even where the list also holds an animal
                // that raises no doubt, as Bella beside Dora.
                EXPECT_EQ(rows(c.table), before);
                ASSERT_TRUE(opened->isVisible()) << "the window stays with what was typed";
                opened->forgetChanges(); // closed without the question about the typed input
                opened->close();
            } else {
                // Only more rows, not a fixed number, because one bulk mating covers from one to
                // three females here.
                EXPECT_GT(rows(c.table), before);
            }
            // Runs after both answers. The Yes branch doesn't close the window itself; one still
            // open at the end of the test is closed by TearDown().
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

} // namespace
