// Every road that opens a record window for a new record, driven through the
// real main window over a window that shows another stored record: the
// record bar's Add on the sub-tabs whose window stays open between uses, the
// For Sale list's "Create Sales record?" Yes, the calendar's Add menu, the
// reminders' Add and the search list's Add To Waiting List. Whatever the window showed, the road gives the window a
// new record opened the same road over no window gives: empty but for its
// preset. Typing asks first; No keeps window, typing and title, and its Save
// still stores the edit; otherwise Save stores the new record only, the
// stored row untouched.
#include "windows/mainwindow/mainwindowfixture.h"

#include "base/workerthreads.h"
#include "support/casenames.h"
#include "support/locale_guard.h"
#include "support/newrecordroads.h"
#include "support/recordcontrols.h"
#include "support/scriptedmessages.h"
#include "support/typedinput.h"
#include "widgets/contactchooser.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/frmcalendar.h"
#include "windows/mainwindow/searchlistdelegate.h"
#include "windows/mainwindow/searchlistmenu.h"
#include "windows/reminders/frmaddreminder.h"
#include "windows/reminders/frmreminders.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using recordcontrols::member;
using recordcontrols::named;

namespace {

using editwindows::EditWindow;
using editwindows::Mode;
using editwindows::TabList;
using messages::Answer;

using newRecordRoads::Before;
using newRecordRoads::formOf;

// Runs a table of ways to open a new record, crossed with whether the window already open holds
// typing and how the discard question is answered. The fixture first takes the road with no window
// open and remembers the form and title, then stores a row directly, shows it by a double-click,
// perhaps types into it, and takes the same road again. The second result must equal the
// remembered one or, after No, the typed window must still be there. The table holds data alone;
// showStored(), take(), typeInto() and save() turn its names and marks into actions on widgets.
const QString discardQuestion = newRecordRoads::discardQuestion();

// Chooses the branch in take(). Some values matter elsewhere too: ForSaleYes adds a question ahead
// of the window's own, WaitingModel makes showStored() pick Rex first, and CalendarAdd has the
// calendar checked after a No.
enum class Opener {
    RecordBarAdd,  // the record bar's Add on the sub-tab `key`
    ForSaleYes,    // the For Sale list's row of an animal without a sale, "Create Sales record?" Yes
    CalendarAdd,   // the calendar's Add menu, entry `key`
    RemindersAdd,  // the reminders window's Add
    WaitingModel,  // the search list's Add To Waiting List on Rex, right-clicked
};

// A box of a window: its table name, its index in a control set (-1 none),
// what is typed into it ("#" pastes a line whole, or chooses a combo's entry;
// "@" names the animal a chooser takes, as its picker would give it: B Bella,
// D Daisy, R Rex; "$" gives a contact chooser Ruth, as its picker would).
struct Box {
    const char* name;
    // Decides the lookup in box(): below zero the name is looked up alone, from zero up it is an
    // entry of a control set, as with the heat dates, where 0 is the first.
    int index;
    // A mark counts only with the matching kind of widget: "@B" needs an animal chooser, "$" a
    // contact chooser and "#Vet" a combo box. Any other text goes to typedInput::type() whole,
    // mark included, as "#02/06/2024" does for a date box.
    const char* text;
};

struct OpenerCase {
    const char* name;
    Opener opener;
    const char* key;
    const char* window;      // the registry's name
    // Also gives showStored() the tab to make active and the current id to set. It can differ from
    // the tab the road starts on: the "Create Sales record?" road starts on For Sale, but its
    // stored record is shown from Sold.
    TabList list;            // the list whose stored row fills the window first; None: the reminders list
    const char* table;       // where the stored row and the new one live
    // The marks are replaced as plain text before the SQL runs, so none of them may occur in the
    // row's other values. A note reading "Call first!" would get Daisy's id in its place.
    const char* storedRow;   // "?" Rex's id, "!" Daisy's, "~" Mary's, a contact's
    // Used where the run calls for typing. It must change something that the window's Save stores,
    // because the No branch expects the table to differ afterwards.
    Box typed;               // the user's edit of the stored record
    const char* saveButton;
    std::vector<Box> fills;  // typed into the new window before its Save
    // Queued in this order for the questions Save may raise. An empty list means that no answer is
    // prepared for that road.
    std::vector<Answer> saveAnswers;
    // Here the question mark is a real bound parameter, unlike in storedRow, where it is replaced
    // in the text.
    const char* newRow;      // the new row's columns, "?" its id
    // Empty places count. "B|0|5|||False" stands for six columns: Bella's id, price 0, deposit 5,
    // no sale date, no notes and an animal not marked as sold.
    const char* expected;    // "|" between columns; B Bella's id, $ Ruth's
};

// Mary's entry, every box filled.
constexpr const char* waitingRow =
    "INSERT INTO waiting (contactId, appliedDate, agreedPrice, status, depositPaid, due, received, father, mother, "
    "offSpringName, notes) VALUES (~, '2026-11-02', '120', 'Deposit paid', '20', '2027-01-10', '2027-03-01', ?, !, "
    "'Pip', 'Wants a doe')";
// Reads columns that the stored entry has filled, so anything left over shows: a deposit of 20, a
// received date or the name Pip in place of "0", nothing and nothing. ifnull() makes an unset date
// compare as empty text.
constexpr const char* waitingNewRow =
    "SELECT contactId, agreedPrice, status, depositPaid, ifnull(received, ''), offSpringName FROM waiting WHERE id = ?";
// Shared by the two roads to the waiting window. The offspring name is not among the fills, so the
// name Rex expected from the search list's road can come only from the preset.
std::vector<Box> waitingFills()
{
    return {{"picBuyer", -1, "$"}, {"txtPrice", -1, "90"}, {"cboStatus", -1, "#Unpaid"}, {"picFather", -1, "@R"},
            {"picMother", -1, "@D"}};
}

// The stored rows belong to Rex, Daisy or Mary, while the new ones are expected under Bella or
// Ruth, so an owner carried over from the old record fails the comparison. In the heat rows, for
// example, the stored entry is Daisy's from 5 March, the edit types 1 May, and the new record must
// come out as Bella's with 2024-06-02.
const OpenerCase openerCases[] = {
    {"RecordBarAddSold", Opener::RecordBarAdd, "Sold", "frmAddSold", TabList::Sold, "soldstock",
     "INSERT INTO soldstock (nameId, DateForSale, DateSold, Collected, Price, Deposit, SoldTo, Notes) "
     "VALUES (?, '2026-12-01', '2026-12-30', '2026-12-30', '62', '62', 'Ruth Wilson', 'Paid in full')",
     {"txtPrice", -1, "70"}, "cmdSave", {{"txtDeposit", -1, "5"}}, {Answer::No},
     "SELECT s.nameId, s.Price, s.Deposit, s.DateSold, s.Notes, t.sold FROM soldstock s JOIN tree t ON t.id = s.nameId "
     "WHERE s.id = ?",
     "B|0|5|||False"},
    {"RecordBarAddForSale", Opener::RecordBarAdd, "For Sale", "frmAddSold", TabList::ForSale, "soldstock",
     "INSERT INTO soldstock (nameId, DateForSale, DateSold, Collected, Price, Deposit, SoldTo, Notes) "
     "VALUES (?, '2026-12-01', '2026-12-30', '2026-12-30', '62', '62', 'Ruth Wilson', 'Paid in full')",
     {"txtPrice", -1, "70"}, "cmdSave", {{"txtDeposit", -1, "5"}}, {},
     "SELECT s.nameId, s.Price, s.Deposit, s.DateSold, s.Notes, t.sold FROM soldstock s JOIN tree t ON t.id = s.nameId "
     "WHERE s.id = ?",
     "B|0|5|||False"},
    {"ForSaleCreateSalesRecordYes", Opener::ForSaleYes, "For Sale", "frmAddSold", TabList::Sold, "soldstock",
     "INSERT INTO soldstock (nameId, DateForSale, DateSold, Collected, Price, Deposit, SoldTo, Notes) "
     "VALUES (?, '2026-12-01', '2026-12-30', '2026-12-30', '62', '62', 'Ruth Wilson', 'Paid in full')",
     {"txtPrice", -1, "70"}, "cmdSave", {{"txtDeposit", -1, "5"}}, {},
     "SELECT s.nameId, s.Price, s.Deposit, s.DateSold, s.Notes, t.sold FROM soldstock s JOIN tree t ON t.id = s.nameId "
     "WHERE s.id = ?",
     "B|0|5|||False"},
    {"RecordBarAddHeat", Opener::RecordBarAdd, "Heat", "frmAddHeat", TabList::Heat, "heat",
     "INSERT INTO heat (nameId, proestrusDate, estrusDate, diestrusDate, anestrusDate) "
     "VALUES (!, '2024-03-05', '2024-03-08', '2024-03-11', '2024-03-14')",
     {"txtHeatDate", 0, "#01/05/2024"}, "btnSave", {{"txtHeatDate", 0, "#02/06/2024"}}, {},
     "SELECT nameId, proestrusDate FROM heat WHERE id = ?", "B|2024-06-02"},
    {"CalendarAddHeat", Opener::CalendarAdd, "Heat", "frmAddHeat", TabList::Heat, "heat",
     "INSERT INTO heat (nameId, proestrusDate, estrusDate, diestrusDate, anestrusDate) "
     "VALUES (!, '2024-03-05', '2024-03-08', '2024-03-11', '2024-03-14')",
     {"txtHeatDate", 0, "#01/05/2024"}, "btnSave", {{"picName", -1, "@B"}, {"txtHeatDate", 0, "#02/06/2024"}}, {},
     "SELECT nameId, proestrusDate FROM heat WHERE id = ?", "B|2024-06-02"},
    {"CalendarAddMating", Opener::CalendarAdd, "Mating", "frmAddBreed", TabList::Matings, "breeding",
     "INSERT INTO breeding (fatherId, motherId, mated, numBoars) VALUES (?, !, '2024-03-01', '2')",
     {"txtBoarNum", -1, "3"}, "cmdSave",
     {{"picFather", -1, "@R"}, {"picMother", -1, "@B"}, {"txtMated", -1, "#02/06/2024"}}, {Answer::No},
     "SELECT motherId, mated, numBoars FROM breeding WHERE id = ?", "B|2024-06-02|"},
    {"CalendarAddTreatment", Opener::CalendarAdd, "Treatment", "frmAddVaccination", TabList::Treatments,
     "vaccinations", "INSERT INTO vaccinations (nameId, dueDate, vaccination, done) VALUES (?, '2024-03-05', 'Rabies', 'no')",
     {"cboVaccination", -1, "Worming"}, "cmdSave",
     {{"cboVaccination", -1, "Fleas"}, {"txtVacsDate", -1, "#02/06/2024"}}, {Answer::Yes, Answer::No},
     "SELECT nameId, dueDate, vaccination FROM vaccinations WHERE id = ?", "B|2024-06-02|Fleas"},
    {"CalendarAddReminder", Opener::CalendarAdd, "Reminder", "frmAddReminder", TabList::None, "reminders",
     "INSERT INTO reminders (duedate, reminder, done) VALUES ('2024-03-05', 'Stored', 'n')",
     {"txtReminder", -1, "Worm the herd"}, "cmdSave",
     {{"txtDate", -1, "#02/06/2024"}, {"txtReminder", -1, "Order hay"}}, {},
     "SELECT duedate, reminder FROM reminders WHERE id = ?", "2024-06-02|Order hay"},
    {"RecordBarAddJournal", Opener::RecordBarAdd, "Journal", "frmJournal", TabList::Journal, "journal",
     "INSERT INTO journal (nameId, journalDate, journalTime, note) VALUES (?, '2024-03-05', '09:00', 'Stored')",
     {"txtNote", -1, "Fed"}, "btnSave", {{"txtNote", -1, "Walked"}}, {Answer::No},
     "SELECT nameId, note FROM journal WHERE id = ?", "B|Walked"},
    {"RecordBarAddWeight", Opener::RecordBarAdd, "Weights", "frmAddWeight", TabList::Weights, "weights",
     "INSERT INTO weights (nameId, weightDate, weight) VALUES (?, '2024-03-05', '12')", {"txtWeight", -1, "2"},
     "btnSave", {{"txtWeight", -1, "5"}}, {Answer::No}, "SELECT nameId, weight FROM weights WHERE id = ?", "B|5"},
    {"RecordBarAddTreatment", Opener::RecordBarAdd, "Treatments", "frmAddVaccination", TabList::Treatments,
     "vaccinations", "INSERT INTO vaccinations (nameId, dueDate, vaccination, done) VALUES (?, '2024-03-05', 'Rabies', 'no')",
     {"cboVaccination", -1, "Worming"}, "cmdSave",
     {{"cboVaccination", -1, "Fleas"}, {"txtVacsDate", -1, "#02/06/2024"}}, {Answer::Yes, Answer::No},
     "SELECT nameId, dueDate, vaccination FROM vaccinations WHERE id = ?", "B|2024-06-02|Fleas"},
    {"RecordBarAddDiet", Opener::RecordBarAdd, "Diet", "frmAddDiet", TabList::Diet, "diet",
     "INSERT INTO diet (nameId, day, time, feed) VALUES (?, '3', '08:30', 'Hay')", {"txtDiet", -1, "Oats"}, "cmdSave",
     {{"txtDiet", -1, "Barley"}, {"cboDay", -1, "#Monday"}, {"cboHour", -1, "#07"}, {"cboMinutes", -1, "#30"}},
     {Answer::Yes}, "SELECT nameId, feed, time FROM diet WHERE id = ?", "B|Barley|07:30"},
    {"RecordBarAddExpenditure", Opener::RecordBarAdd, "Expenditure", "frmAddExpenditure", TabList::Expenditure,
     "expenditure",
     "INSERT INTO expenditure (nameId, expense_date, details, category, expense) "
     "VALUES (?, '2024-03-05', 'Hay bales', 'Feed', '9.00')",
     {"txtAmount", -1, "3"}, "cmdSave",
     {{"txtAmount", -1, "7"}, {"cboCategory", -1, "#Vet"}, {"txtExpenditure", -1, "Check-up"}}, {Answer::No},
     "SELECT nameId, category, details FROM expenditure WHERE id = ?", "B|Vet|Check-up"},
    {"RecordBarAddWaiting", Opener::RecordBarAdd, "Waiting", "frmAddWaiting", TabList::Waiting, "waiting", waitingRow,
     {"txtNotes", -1, "Call first"}, "cmdSave", waitingFills(), {}, waitingNewRow, "$|90|Unpaid|0||"},
    {"SearchListAddToWaitingList", Opener::WaitingModel, "", "frmAddWaiting", TabList::Waiting, "waiting", waitingRow,
     {"txtNotes", -1, "Call first"}, "cmdSave", waitingFills(), {}, waitingNewRow, "$|90|Unpaid|0||Rex"},
    {"RemindersAdd", Opener::RemindersAdd, "", "frmAddReminder", TabList::None, "reminders",
     "INSERT INTO reminders (duedate, reminder, done) VALUES ('2024-03-05', 'Stored', 'n')",
     {"txtReminder", -1, "Worm the herd"}, "cmdSave",
     {{"txtDate", -1, "#02/06/2024"}, {"txtReminder", -1, "Order hay"}}, {Answer::No},
     "SELECT duedate, reminder FROM reminders WHERE id = ?", "2024-06-02|Order hay"},
};

using Param = std::tuple<OpenerCase, Before>;

// A failure names the road, not its bytes.
void PrintTo(const OpenerCase& road, std::ostream* out)
{
    *out << road.name;
}

// MainWindowFixture is already a test fixture, so only the parameter interface is added to it;
// TestWithParam would bring in a second test base class.
class AddOpeners : public MainWindowFixture, public ::testing::WithParamInterface<Param> {
protected:
    static const OpenerCase& road() { return std::get<0>(GetParam()); }
    static Before before() { return std::get<1>(GetParam()); }

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The settings, animals and contacts below all live in the herd, so it has to be open
        // before any of them is touched.
        openDatabase();
        publicVar.htmlFolder = folder.filePath(QStringLiteral("html"));
        QDir().mkpath(publicVar.htmlFolder);
        User& settings = herdSettings();
        settings.egglayer = QStringLiteral("False");
        // Three days for each stage agrees with the stored heat rows, whose dates are 5, 8, 11 and
        // 14 March.
        settings.proestrus = settings.estrus = settings.diestrus = settings.anestrus = QStringLiteral("3");
        bella_ = addAnimal(QStringLiteral("Bella"), QStringLiteral("female"));
        daisy_ = addAnimal(QStringLiteral("Daisy"), QStringLiteral("female"));
        rex_ = addAnimal(QStringLiteral("Rex"), QStringLiteral("male"));
        // Roads that start from the main window's animal take Bella, which is why their new rows
        // are expected under her id with no name typed.
        window->SetCurrentAnimal(bella_);
        mary_ = addContact(QStringLiteral("Mary Jones"));
        ruth_ = addContact(QStringLiteral("Ruth Wilson"));
    }
    void TearDown() override
    {
        {
            ScriptedMessages letGo;
            // A test that stopped halfway can leave windows with typing in them. These answers let
            // up to four such questions pass, so the windows close and the next test starts clear.
            for (int i = 0; i < 4; ++i) letGo.answer(Answer::Yes);
            for (QWidget* open : window->editWindows().openWindows()) open->close();
            if (frmReminders* list = frmReminders::sharedIfOpen()) list->close();
            if (frmCalendar* calendar = frmCalendar::existing()) calendar->close();
        }
        // Closed windows may still be waiting for their deletion. They go first, then the worker
        // threads are waited for, and only then does the base class take down what both may be
        // using.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(workerThreads::waitForDone(60000));
        MainWindowFixture::TearDown();
    }

    // The new animal is neither sold nor for sale, which is the "False" that the sales roads
    // expect to find unchanged at the end. The id is read straight after the insert, before
    // another insert on this connection can replace it.
    QString addAnimal(const QString& name, const QString& sex) const
    {
        EXPECT_TRUE(herdConnection().exec(
            QStringLiteral("INSERT INTO tree (name, sex, owner, sold, forSale) VALUES (?, ?, 'True', 'False', 'False')"),
            {name, sex}));
        return QString::number(herdConnection().lastInsertId());
    }
    QString addContact(const QString& name) const
    {
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO contacts (name) VALUES (?)"), {name}));
        return QString::number(herdConnection().lastInsertId());
    }
    // Any letter other than B or D gives Rex, so a new animal mark needs a branch here and in
    // nameOf(). The two must agree, because a chooser is given the name and the id together.
    QString idOf(QChar animal) const
    {
        return animal == QLatin1Char('B') ? bella_ : animal == QLatin1Char('D') ? daisy_ : rex_;
    }
    QString nameOf(QChar animal) const
    {
        return animal == QLatin1Char('B') ? QStringLiteral("Bella")
               : animal == QLatin1Char('D') ? QStringLiteral("Daisy")
                                            : QStringLiteral("Rex");
    }

    // Writes straight to the table, past every window, and returns the new row's id. The ids put
    // in are digits only, so one replacement cannot create a mark for the next.
    QString storeTheOtherRecord()
    {
        QString sql = QString::fromLatin1(road().storedRow);
        sql.replace(QLatin1Char('?'), rex_).replace(QLatin1Char('!'), daisy_).replace(QLatin1Char('~'), mary_);
        EXPECT_TRUE(herdConnection().exec(sql)) << herdConnection().lastError().toStdString();
        return QString::number(herdConnection().lastInsertId());
    }

    // Every row of the road's table, as stored, in the order of their ids.
    QStringList rows() const { return newRecordRoads::storedRows(herdConnection(), QLatin1String(road().table)); }
    QString newRow(const QString& id) const
    {
        db::Statement s = herdConnection().prepare(QString::fromLatin1(road().newRow));
        if (!s.bindAll({id}) || s.step() != db::Statement::Step::Row) return QStringLiteral("<none>");
        QStringList columns;
        for (int column = 0; column < s.columnCount(); ++column) columns << s.text(column);
        return columns.join(QLatin1Char('|'));
    }
    // Splitting keeps empty parts, so unset columns are compared as well. Only a column that is
    // exactly "B" or "$" is replaced, which leaves "Barley" alone.
    QString expectedRow() const
    {
        QStringList columns = QString::fromLatin1(road().expected).split(QLatin1Char('|'));
        for (QString& column : columns)
            if (column == QLatin1String("B")) column = bella_;
            else if (column == QLatin1String("$")) column = ruth_;
        return columns.join(QLatin1Char('|'));
    }

    // Asks the registry anew at each call, so after a road it gives whichever window now stands
    // under that name, be it the old object or a new one.
    QWidget* shown() const { return window->editWindows().find(QString::fromLatin1(road().window)); }
    EditWindow* shownRecord() const { return editwindows::EditWindowRegistry::asEditWindow(shown()); }

    // Gives null for a widget that is not an edit window. Callers check the result before they
    // type or click.
    QWidget* box(QWidget* in, const Box& which) const
    {
        auto* edit = qobject_cast<EditWindow*>(in);
        if (!edit) return nullptr;
        const QString name = QString::fromLatin1(which.name);
        return which.index < 0 ? named<QWidget>(edit, name) : member<QWidget>(edit, name, which.index);
    }
    // Tries the special kinds of widget first and stops at the first that fits. An ASSERT in here
    // leaves only this method, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the
    // test as well.
    void typeInto(QWidget* in, const Box& which) const
    {
        QWidget* into = box(in, which);
        ASSERT_NE(into, nullptr) << which.name;
        const QString text = QString::fromUtf8(which.text);
        if (auto* chooser = qobject_cast<nameChooser*>(into); chooser && text.startsWith(QLatin1Char('@'))) {
            // For "@D" the letter at position 1 gives both Daisy's name and her id, with no picker
            // opened.
            chooser->setChosen(nameOf(text.at(1)), idOf(text.at(1)));
            return;
        }
        if (auto* person = qobject_cast<contactChooser*>(into); person && text == QLatin1String("$")) {
            // The id is set alone, and it is what the expected rows compare through "$".
            person->txtId->setText(ruth_);
            return;
        }
        if (auto* combo = qobject_cast<QComboBox*>(into); combo && text.startsWith(QLatin1Char('#'))) {
            // An editable combo takes any text. A fixed one must hold the entry: findText() gives
            // -1 for an unknown text, which leaves the combo with nothing chosen.
            if (combo->isEditable()) combo->setEditText(text.mid(1));
            else combo->setCurrentIndex(combo->findText(text.mid(1)));
            return;
        }
        typedInput::type(into, text);
    }

    // ---- the window first shows the stored record ----

    QString& rowIdOf(TabList list)
    {
        // The result is a reference to the section's own current id, so showStored() can assign
        // through it. The For Sale and Sold lists share one id, as both show sale records.
        switch (list) {
        case TabList::Treatments: return window->healthSection().currentVaccinationId;
        case TabList::Heat: return window->breedingSection().currentHeatId;
        case TabList::Matings: return window->breedingSection().currentMatingId;
        case TabList::ForSale:
        case TabList::Sold: return window->financeSection().currentSoldId;
        case TabList::Waiting: return window->financeSection().currentWaitId;
        case TabList::Journal: return window->animalSection().currentJournalId;
        case TabList::Weights: return window->healthSection().currentWeightId;
        case TabList::Diet: return window->healthSection().currentDietId;
        case TabList::Expenditure: return window->financeSection().currentExpenditureId;
        default: break;
        }
        // The reference must outlive the call, so an unknown list gets this static string. The
        // failure is recorded, and the caller's assignment does no harm to a section's id.
        static QString none;
        ADD_FAILURE() << "no row id for the list";
        return none;
    }
    static const char* tabOf(TabList list)
    {
        // These are the texts that publicVar.activeTab is set to, and they do not all match the
        // enum's names: Matings, for one, goes by "Mating".
        switch (list) {
        case TabList::Treatments: return "Treatments";
        case TabList::Heat: return "Heat";
        case TabList::Matings: return "Mating";
        case TabList::ForSale: return "For Sale";
        case TabList::Sold: return "Sold";
        case TabList::Waiting: return "Waiting";
        case TabList::Journal: return "Journal";
        case TabList::Weights: return "Weights";
        case TabList::Diet: return "Diet";
        case TabList::Expenditure: return "Expenditure";
        default: return "";
        }
    }
    // The list shows these rows; the first is double-clicked, as the user
    // chooses it.
    static void doubleClickFirst(RecordList* list, const std::vector<QStringList>& rows)
    {
        // Shown and filled first, because a row has a place to click only once the list holds it.
        // The given rows replace whatever the list had.
        list->show();
        list->setRows(rows);
        const QPoint cell = list->visualRect(list->model()->index(0, 2)).center();
        // A plain click comes before the double-click, as it does under a real hand, so the row is
        // selected by the time it is opened.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell);
    }
    // The row's id in every column: each list reads it from its own.
    static QStringList rowOfIds(const RecordList* list, const QString& id)
    {
        // A list of 9 columns gets 12 cells and one of 15 gets 15, so an id read from a column
        // beyond the shown ones is still found.
        constexpr int enoughColumns = 12;
        return QStringList(std::max(list->columnCount(), enoughColumns), id);
    }

    frmReminders* remindersList() const { return frmReminders::shared(window->openHerd()); }
    void pressReminders(const char* item) const
    {
        for (QAction* action : remindersList()->Toolbar11->actions())
            if (action->objectName() == QLatin1String(item)) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no toolbar item " << item;
    }

    void showStored(const QString& row)
    {
        // The pick closes open record windows, so it has to come before the stored record is
        // shown. take() calls it again later and finds Rex already chosen.
        if (road().opener == Opener::WaitingModel) pickRexInTheSearchList();
        const TabList list = road().list;
        if (list == TabList::None) {
            frmReminders* reminders = remindersList();
            reminders->show();
            // The list is opened after the row was stored, so it must hold at least that reminder;
            // without a row there would be nothing to double-click.
            ASSERT_GT(reminders->lstReminders->rowCount(), 0);
            const QRect place = reminders->lstReminders->visualRect(reminders->lstReminders->model()->index(0, 2));
            QTest::mouseDClick(reminders->lstReminders->viewport(), Qt::LeftButton, {}, place.center());
            return;
        }
        publicVar.activeTab = QString::fromLatin1(tabOf(list));
        // Set before the double-click, so the section's current id and the cells of the clicked
        // row name the same record.
        rowIdOf(list) = row;
        RecordList* shownList = window->tabList(list);
        ASSERT_NE(shownList, nullptr);
        doubleClickFirst(shownList, {rowOfIds(shownList, row)});
    }

    // ---- the road ----

    void take()
    {
        // Branches that look for a menu entry or a toolbar item report a failure when there is
        // none. Otherwise a renamed item would look like a road that opens nothing.
        switch (road().opener) {
        case Opener::RecordBarAdd:
            // The record bar has one Add button for all sub-tabs, so the active tab must be set
            // before the click to decide which window opens.
            publicVar.activeTab = QString::fromLatin1(road().key);
            window->recordBar().btnGenericAdd->click();
            return;
        case Opener::ForSaleYes: {
            // Bella is for sale without a sale record: no sale id, her own.
            publicVar.activeTab = QStringLiteral("For Sale");
            RecordList* list = window->tabList(TabList::ForSale);
            QStringList cells = rowOfIds(list, bella_);
            cells[0].clear();
            doubleClickFirst(list, {cells});
            // The list's own double-click waits for the record bar's.
            QCoreApplication::sendPostedEvents();
            return;
        }
        case Opener::CalendarAdd: {
            frmCalendar* calendar = frmCalendar::showForToolbar(window->openHerd());
            ASSERT_TRUE(calendar->isVisible());
            QAction* add = nullptr;
            for (QAction* action : calendar->Toolbar11->actions())
                if (action->objectName() == QLatin1String("btnAdd")) add = action;
            ASSERT_TRUE(add && add->menu());
            // Entries are matched by their shown text, so a road's key has to be the menu's
            // wording, such as "Mating" or "Treatment".
            for (QAction* entry : add->menu()->actions())
                if (entry->text() == QString::fromLatin1(road().key)) {
                    entry->trigger();
                    return;
                }
            ADD_FAILURE() << "no Add entry " << road().key;
            return;
        }
        case Opener::RemindersAdd: pressReminders("btnAdd"); return;
        case Opener::WaitingModel:
            pickRexInTheSearchList();
            searchlistmenu::contextMenu(window, QStringLiteral("Add To Waiting List"));
            return;
        }
    }
    // Rex alone in the search list, clicked once: the pick makes him the
    // main window's animal, which closes the record windows (asking where
    // they hold typing) before any road is taken.
    void pickRexInTheSearchList()
    {
        RecordList* list = window->searchPane().lstSearch;
        // Rex alone and already selected means the pick was made. Clicking again could close the
        // window that showStored() has just filled, and the test would then see no discard
        // question.
        if (list->model()->rowCount() == 1 && list->selectedRows() == QList<int>{0}) return;
        searchlist::SearchListParts::of(list).model().setRows(
            std::vector<lists::SearchRow>{{rex_, QStringLiteral("Rex"), {}, {}}});
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    }
    // The questions the road asks before any of the window's own.
    QStringList roadsOwnQuestions() const
    {
        // Used when the empty window is learned and again in the test itself, so both compare the
        // full list of questions and an unexpected extra one fails.
        if (road().opener != Opener::ForSaleYes) return {};
        return {QStringLiteral("No Sale or For Sale record has been created.\n"
                               "Do you want to create a record now and enter some details?")};
    }

    // The new window the road gives over no open window: what every other
    // road must give, and its title.
    void learnTheNewRecordsWindow()
    {
        {
            // No record window is open yet, so a discard question here would be an error. The
            // check on the texts below allows the road's own question and nothing more.
            ScriptedMessages messages;
            if (road().opener == Opener::ForSaleYes) messages.answer(Answer::Yes);
            take();
            ASSERT_EQ(messages.texts(), roadsOwnQuestions());
        }
        QWidget* opened = shown();
        ASSERT_NE(opened, nullptr);
        // Kept as the measure for the later run, and taken before the window is closed. The title
        // is remembered with it.
        newForm_ = formOf(opened);
        newTitle_ = opened->windowTitle();
        ASSERT_EQ(shownRecord()->mode(), Mode::Add);
        discardingClose::close(opened);
        if (frmCalendar* calendar = frmCalendar::existing()) calendar->hide();
        // The reminders list shows the stored reminder once made anew.
        if (frmReminders* list = frmReminders::sharedIfOpen()) list->close();
        // The closed window has to be really gone, or the road's second run would start over a
        // leftover instead of the stored record.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(shown(), nullptr);
    }

    void save(QWidget* in, const std::vector<Answer>& answers)
    {
        ScriptedMessages messages;
        for (const Answer answer : answers) messages.answer(answer);
        // The button is found in the same way as a box, by name and with no index.
        QWidget* button = box(in, Box{road().saveButton, -1, ""});
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        // Kept for the failure text when the number of rows is wrong, since a refused save usually
        // says why. The texts themselves are not checked.
        saveMessages_ = messages.texts();
    }

    // Makes dates day first, so "02/06/2024" is 2 June and is stored as 2024-06-02; with the month
    // first it would be 6 February. As a member it is in force before SetUp() and until after
    // TearDown().
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    QString bella_;
    QString daisy_;
    QString rex_;
    QString mary_;
    QString ruth_;
    QStringList newForm_;
    QString newTitle_;
    QStringList saveMessages_;
};

TEST_P(AddOpeners, GiveTheNewRecordsEmptyWindowAskingFirstWhereTypingWouldGo)
{
    // Done before the other record exists, so the remembered form cannot hold anything of it.
    ASSERT_NO_FATAL_FAILURE(learnTheNewRecordsWindow());
    const QString row = storeTheOtherRecord();
    ASSERT_NO_FATAL_FAILURE(showStored(row));
    // The road may delete this window. The QPointer then turns null, which the No branch reports
    // as a window that was not kept.
    QPointer<QWidget> stored = shown();
    ASSERT_TRUE(stored);
    ASSERT_EQ(shownRecord()->mode(), Mode::Edit);
    const bool typing = before() != Before::Untouched;
    if (typing) {
        ASSERT_NO_FATAL_FAILURE(typeInto(stored, road().typed));
    }
    // Taken after the typing, so No is measured against the edited form and not against the stored
    // values.
    const QStringList formBefore = formOf(stored);
    const QString titleBefore = stored->windowTitle();
    // Includes the stored row but not the typed edit, so it serves both branches: the same number
    // of rows after an update, one more after an addition.
    const QStringList rowsBefore = rows();

    {
        ScriptedMessages messages;
        // Answers are used in the order of the questions: the road asks about a sales record
        // first, the window about its typing second. With No, the For Sale road therefore queues
        // Yes and then No.
        if (road().opener == Opener::ForSaleYes) messages.answer(Answer::Yes);
        if (typing) messages.answer(before() == Before::TypedYes ? Answer::Yes : Answer::No);
        take();
        QStringList asked = roadsOwnQuestions();
        if (typing) asked << discardQuestion;
        EXPECT_EQ(messages.texts(), asked);
    }

    if (before() == Before::TypedNo) {
        ASSERT_TRUE(stored) << "No keeps the window";
        EXPECT_EQ(shown(), stored.data());
        EXPECT_TRUE(stored->isVisible());
        EXPECT_EQ(formOf(stored), formBefore) << "with what was typed";
        EXPECT_EQ(stored->windowTitle(), titleBefore) << "and what it says it holds";
        EXPECT_EQ(shownRecord()->mode(), Mode::Edit);
        // The kept window must still be tied to its row; without the id, the Save below could not
        // store the edit there.
        EXPECT_EQ(shownRecord()->rowId(), row);
        if (road().opener == Opener::CalendarAdd) {
            ASSERT_NE(frmCalendar::existing(), nullptr);
            EXPECT_TRUE(frmCalendar::existing()->isVisible()) << "the calendar stays for the next choice";
        }
        // Its Save stores the edit, in the stored row.
        save(stored, {Answer::No});
        const QStringList rowsAfter = rows();
        ASSERT_EQ(rowsAfter.size(), rowsBefore.size()) << saveMessages_.join(QLatin1String(" | ")).toStdString();
        // The same count with different content means that the row was updated and no second one
        // added.
        EXPECT_NE(rowsAfter, rowsBefore) << "the edit is stored";
        return;
    }

    // Looked up anew, since the new record may be in the same window object or in another one.
    QPointer<QWidget> now = shown();
    ASSERT_TRUE(now);
    EXPECT_TRUE(now->isVisible());
    EXPECT_EQ(shownRecord()->mode(), Mode::Add);
    // With no row id, Save has to add a record. An id left over from the stored one would send the
    // new values into that row.
    EXPECT_TRUE(shownRecord()->rowId().isEmpty());
    EXPECT_EQ(now->windowTitle(), newTitle_);
    EXPECT_EQ(formOf(now), newForm_) << "empty but for its preset";

    // The new record only: the stored row as it was, one row more.
    for (const Box& fill : road().fills) ASSERT_NO_FATAL_FAILURE(typeInto(now, fill));
    save(now, road().saveAnswers);
    const QStringList rowsAfter = rows();
    ASSERT_EQ(rowsAfter.size(), rowsBefore.size() + 1) << saveMessages_.join(QLatin1String(" | ")).toStdString();
    // The rows come in the order of their ids, so the old ones fill the front of the list and the
    // new one is last.
    EXPECT_EQ(rowsAfter.mid(0, rowsBefore.size()), rowsBefore) << "the stored row is untouched";
    // The id is the first column of a stored row, so the text before the first bar is what
    // newRow() looks up.
    const QString added = rowsAfter.last().section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(newRow(added), expectedRow());
}

std::string paramName(const ::testing::TestParamInfo<Param>& info)
{
    // Gives names such as CalendarAddHeat followed by the name of the state. GoogleTest needs them
    // unique and free of spaces and punctuation, so the names in the table must be too.
    return std::string(std::get<0>(info.param).name) + newRecordRoads::nameOf(std::get<1>(info.param));
}

// Each road is paired with each state in everyBefore, so a new row in the table is tested in all
// of them with no further code.
INSTANTIATE_TEST_SUITE_P(Roads, AddOpeners,
                         ::testing::Combine(::testing::ValuesIn(openerCases), newRecordRoads::everyBefore),
                         paramName);

} // namespace
