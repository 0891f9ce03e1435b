// Every road that puts another record into an open record window, or empties
// it, driven through the real main window: a list's row double-clicked, the
// record bar's Edit, the reminders' Add and row, the animal window's Create
// Sibling, the search list's Add To Waiting List. A window as the program filled it is reused without a question;
// typing asks first, No keeps the window as typed, Yes lets the record in;
// the title says what the window then holds.
#include "windows/mainwindow/mainwindowfixture.h"

#include "support/casenames.h"
#include "support/locale_guard.h"
#include "support/recordcontrols.h"
#include "support/scriptedmessages.h"
#include "support/typedinput.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/mainwindow/searchlistdelegate.h"
#include "windows/reminders/frmaddreminder.h"
#include "windows/reminders/frmreminders.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <ostream>
#include <string>

using recordcontrols::member;
using recordcontrols::named;

namespace {

using editwindows::EditWindow;
using editwindows::EditWindowRegistry;
using editwindows::Mode;
using editwindows::TabList;
using messages::Answer;

// Compared whole with the messages shown, line break included, so a change to the wording in the
// windows has to be made here too.
const QString discardQuestion =
    QStringLiteral("The changes to this record have not been saved.\nDo you want to discard them?");

// The value picks both how the first window is opened, in openFirst(), and what is then done to
// it, in take(). A new road needs a branch in both, and holdsTheRoadsRecord() must know what the
// window should hold afterwards.
enum class Road {
    RowDoubleClick, // the sub-tab list's stored row
    EditButton,     // the record bar's Edit on the chosen row
    ReminderRow,    // the reminders list's row, over a window adding
    ReminderAdd,    // the reminders list's Add, over a window editing
    CreateSibling,  // the animal window's button, over an edit
    WaitingModel,   // the search list's Add To Waiting List, over a window adding
};

// One road with everything the two tests need to walk it. The table fills the fields by position,
// so their order matters: the extra "true" of the Clutch rows lands in eggLayer, the "false, true"
// of the Show rows in eggLayer and makesAnew.
struct RoadCase {
    const char* name;
    Road road;
    const char* tab = "";       // the sub-tab key whose Add opens the window first
    // Says which list is double-clicked and which chosen-row id is planted; None for the roads
    // that start from no sub-tab list.
    TabList list = TabList::None;
    const char* window = "";    // the registry name; "" for the animal window
    const char* storedRow = ""; // Rex's row, "?" his id
    const char* typed = "";     // the control typed into
    // -1 looks the control up by its plain name; 0 or more picks a member of a set, as with
    // txtHeatDate 0.
    int index = -1;             // its index in a control set
    const char* text = "";      // "#" before a text pastes it whole
    const char* title = "";     // the title starts so once the road is taken
    bool eggLayer = false;
    // Lifts the demand that the same window object is reused; mode, content and title are checked
    // all the same.
    bool makesAnew = false;     // the road closes the window and opens another
};

// Each insert has a single placeholder, which SetUp binds to Rex's id. The stored text differs
// from what the tests type, here "Stored" against "Fed", so the two can be told apart in the box.
constexpr const char* journalRow =
    "INSERT INTO journal (nameId, journalDate, journalTime, note) VALUES (?, '2024-03-05', '09:00', 'Stored')";
constexpr const char* weightRow = "INSERT INTO weights (nameId, weightDate, weight) VALUES (?, '2024-03-05', '12')";
constexpr const char* treatmentRow =
    "INSERT INTO vaccinations (nameId, dueDate, vaccination, done) VALUES (?, '2024-03-05', 'Rabies', 'no')";
constexpr const char* dietRow = "INSERT INTO diet (nameId, day, time, feed) VALUES (?, '3', '08:30', 'Hay')";
constexpr const char* heatRow = "INSERT INTO heat (nameId, proestrusDate) VALUES (?, '2024-03-05')";
// Rex is the father here, which is why he is added as a male. The Mating and Clutch cases both use
// this row.
constexpr const char* matingRow = "INSERT INTO breeding (fatherId, mated) VALUES (?, '2024-03-01')";
constexpr const char* purchaseRow =
    "INSERT INTO purchases (nameId, DatePurchased, Price) VALUES (?, '2024-03-05', '120')";
// Serves the Sold and the For Sale list alike, as both open frmAddSold.
constexpr const char* saleRow = "INSERT INTO soldstock (nameId, DateForSale, Price) VALUES (?, '2024-03-05', '90')";
constexpr const char* produceRow =
    "INSERT INTO produce (nameId, product, produceDate, amount) VALUES (?, 'Eggs', '2024-03-05', '6')";
constexpr const char* expenseRow = "INSERT INTO expenditure (nameId, category, expense) VALUES (?, 'Feed', '9.00')";
// The bound id goes into contactId, as this table row is not tied to an animal by nameId.
constexpr const char* waitingRow = "INSERT INTO waiting (contactId, appliedDate) VALUES (?, '2024-01-01')";
constexpr const char* showRow = "INSERT INTO shows (nameId, show, showDate) VALUES (?, 'Spring', '2024-03-05')";

// One list road each for the row and for Edit.
#define OSTREVANE_LIST_ROADS(name, tab, list, window, row, typed, index, text, title, ...)                              \
    RoadCase{name "RowDoubleClick", Road::RowDoubleClick, tab, list, window, row, typed, index, text, title, __VA_ARGS__}, \
        RoadCase{name "Edit", Road::EditButton, tab, list, window, row, typed, index, text, title, __VA_ARGS__}

// Each macro line yields two cases, so "Journal" becomes JournalRowDoubleClick and JournalEdit.
// Fourteen such lines and four single cases make 32 cases, and with two tests 64 runs. Where an
// expected title carries a name, Bella is the main window's current animal and Rex the one the
// stored row was inserted for.
const RoadCase roadCases[] = {
    OSTREVANE_LIST_ROADS("Journal", "Journal", TabList::Journal, "frmJournal", journalRow, "txtNote", -1, "Fed",
                         "Edit Journal - Bella"),
    OSTREVANE_LIST_ROADS("Weighing", "Weights", TabList::Weights, "frmAddWeight", weightRow, "txtWeight", -1, "2",
                         "Edit Weight - Bella"),
    OSTREVANE_LIST_ROADS("Treatment", "Treatments", TabList::Treatments, "frmAddVaccination", treatmentRow,
                         "cboVaccination", -1, "Worming", "Edit treatment for Rex"),
    OSTREVANE_LIST_ROADS("Diet", "Diet", TabList::Diet, "frmAddDiet", dietRow, "txtDiet", -1, "Oats", "Edit Diet - Rex"),
    OSTREVANE_LIST_ROADS("Heat", "Heat", TabList::Heat, "frmAddHeat", heatRow, "txtHeatDate", 0, "#01/05/2024",
                         "Edit Heat Cycle"),
    OSTREVANE_LIST_ROADS("Mating", "Mating", TabList::Matings, "frmAddBreed", matingRow, "txtBoarNum", -1, "3",
                         "Edit Mating"),
    OSTREVANE_LIST_ROADS("Clutch", "Mating", TabList::Matings, "frmAddClutch", matingRow, "txtEggNum", -1, "3",
                         "Edit Clutch", true),
    OSTREVANE_LIST_ROADS("Purchase", "Purchases", TabList::Purchases, "frmAddPurchase", purchaseRow, "txtPrice", -1,
                         "10", "Edit Purchase Information"),
    OSTREVANE_LIST_ROADS("Sale", "Sold", TabList::Sold, "frmAddSold", saleRow, "txtPrice", -1, "10",
                         "Edit Sale Information"),
    OSTREVANE_LIST_ROADS("ForSale", "For Sale", TabList::ForSale, "frmAddSold", saleRow, "txtPrice", -1, "10",
                         "Edit Sale Information"),
    OSTREVANE_LIST_ROADS("Produce", "Produce", TabList::Produce, "frmAddProduce", produceRow, "txtAmount", -1, "3",
                         "Edit Produce - Bella"),
    OSTREVANE_LIST_ROADS("Expenditure", "Expenditure", TabList::Expenditure, "frmAddExpenditure", expenseRow,
                         "txtAmount", -1, "3", "Expense Record"),
    OSTREVANE_LIST_ROADS("Waiting", "Waiting", TabList::Waiting, "frmAddWaiting", waitingRow, "txtOffpringName", -1,
                         "Spring pup", "Edit Waiting Information"),
    OSTREVANE_LIST_ROADS("Show", "Shows", TabList::Shows, "frmAddShow", showRow, "txtCompetitorNumber", -1, "4",
                         "Edit Show Result", false, true),
    RoadCase{"ReminderRow", Road::ReminderRow, "", TabList::None, "frmAddReminder", "", "txtReminder", -1,
             "Worm the herd", "Edit Reminder"},
    RoadCase{"ReminderAdd", Road::ReminderAdd, "", TabList::None, "frmAddReminder", "", "txtReminder", -1,
             "Worm the herd", "Add New Reminder", false, true},
    RoadCase{"CreateSibling", Road::CreateSibling, "", TabList::None, "", "", "txtCage", -1, "12", "Add Record"},
    RoadCase{"SearchListAddToWaitingList", Road::WaitingModel, "Waiting", TabList::None, "frmAddWaiting", "",
             "txtOffpringName", -1, "Spring pup", "Add Waiting Information", false, true},
};

#undef OSTREVANE_LIST_ROADS

// A failure names the road, not its bytes.
void PrintTo(const RoadCase& road, std::ostream* out)
{
    *out << road.name;
}

// Both tests follow one path: openFirst() opens a window the way a user would, take() walks the
// road that brings another record, reached() finds the window left holding it, and
// holdsTheRoadsRecord() judges the result. The parameter steers every step. The tests differ in
// what happens between opening and taking the road: nothing in one, typing in the other.
class RefillQuestion : public MainWindowFixture, public ::testing::WithParamInterface<RoadCase> {
protected:
    // The settings are changed before any record window opens, so the first one already sees them.
    // Bella becomes the current animal while the stored row is bound to Rex, so the record brought
    // by the road differs from what the window was opened with.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        User& settings = herdSettings();
        // The Mating and Clutch cases share the sub-tab "Mating" and differ in this setting, which
        // decides whether its Add is expected to open frmAddBreed or frmAddClutch.
        settings.egglayer = GetParam().eggLayer ? QStringLiteral("True") : QStringLiteral("False");
        settings.proestrus = settings.estrus = settings.diestrus = settings.anestrus = QStringLiteral("3");
        bella_ = addAnimal(QStringLiteral("Bella"), QStringLiteral("female"));
        rex_ = addAnimal(QStringLiteral("Rex"), QStringLiteral("male"));
        window->SetCurrentAnimal(bella_);
        // Roads without a stored row leave row_ empty.
        if (*GetParam().storedRow) {
            EXPECT_TRUE(herdConnection().exec(QString::fromLatin1(GetParam().storedRow), {rex_}));
            row_ = QString::number(herdConnection().lastInsertId());
        }
    }
    // The second test ends with typed text still in a window, so closing can raise the discard
    // question; the answers are queued before the first close for that reason.
    void TearDown() override
    {
        ScriptedMessages letGo;
        for (int i = 0; i < 4; ++i) letGo.answer(Answer::Yes);
        for (QWidget* open : window->editWindows().openWindows()) open->close();
        // The animal window and the reminders list are reached through their own shared instances,
        // so they are closed separately from the registry's windows.
        if (frmAddRecord* record = frmAddRecord::sharedIfOpen()) record->close();
        if (frmReminders* list = frmReminders::sharedIfOpen()) list->close();
        // Carries out the pending deletions now, while the main window and its herd still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowFixture::TearDown();
    }

    // Hides the base fixture's addAnimal() within this class, so calls here must give a sex. It
    // returns the id as text.
    QString addAnimal(const QString& name, const QString& sex) const
    {
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name, sex) VALUES (?, ?)"), {name, sex}));
        return QString::number(herdConnection().lastInsertId());
    }
    // Must run before the reminders list is first reached, so that the list finds the row when it
    // fills. The callers drop the id, which is why the reminder's row is not compared later.
    QString reminderRow() const
    {
        EXPECT_TRUE(herdConnection().exec(
            QStringLiteral("INSERT INTO reminders (duedate, reminder, done) VALUES ('2024-03-05', 'Stored', 'n')")));
        return QString::number(herdConnection().lastInsertId());
    }

    // The window the road fills, opened as the user first opens it: the
    // sub-tab's Add, the reminders' Add (or a stored reminder for the
    // reminders' Add), the animal window editing Bella.
    QWidget* openFirst()
    {
        const RoadCase& c = GetParam();
        switch (c.road) {
        case Road::WaitingModel:
            // Picked first, as the user picks her: the pick turns the main
            // window to her before the waiting window opens.
            pickBellaInTheSearchList();
            // From here on the waiting window opens like the list windows, through its sub-tab's
            // Add.
            [[fallthrough]];
        case Road::RowDoubleClick:
        case Road::EditButton:
            // The record bar acts for the tab named here, so this must be set before the click.
            publicVar.activeTab = QString::fromLatin1(c.tab);
            window->recordBar().btnGenericAdd->click();
            return window->editWindows().find(QString::fromLatin1(c.window));
        case Road::ReminderRow:
            // Stored now but not opened: the window starts out adding, and take() later
            // double-clicks this row over it.
            reminderRow();
            pressReminders("btnAdd");
            return reminder();
        case Road::ReminderAdd:
            // The reverse of the case above: the window starts out editing the stored reminder,
            // and take() then presses Add over it.
            reminderRow();
            doubleClickReminder();
            return reminder();
        case Road::CreateSibling: return frmAddRecord::openForEdit(window->openHerd(), bella_);
        }
        // Not reached for any Road value; it gives the function a result on every path.
        return nullptr;
    }

    // The road itself.
    void take()
    {
        const RoadCase& c = GetParam();
        switch (c.road) {
        case Road::RowDoubleClick: doubleClickRow(); return;
        case Road::EditButton:
            publicVar.activeTab = QString::fromLatin1(c.tab);
            // Stands in for choosing the row in the list: Edit works on the id kept by the
            // section. It is planted after the window has opened, just before the click.
            rowIdOf(c.list) = row_;
            window->recordBar().btnGenericEdit->click();
            return;
        case Road::ReminderRow: doubleClickReminder(); return;
        case Road::ReminderAdd: pressReminders("btnAdd"); return;
        case Road::CreateSibling:
            // If the animal window is not open nothing happens here, and the null from reached()
            // then fails the test.
            if (frmAddRecord* record = frmAddRecord::sharedIfOpen()) QTest::mouseClick(record->cmdAddSimilar, Qt::LeftButton);
            return;
        case Road::WaitingModel: {
            // The handler is called directly with a stand-alone action, so no context menu has to
            // be opened. The action's text is all that is set on it to tell it apart.
            QAction item(QStringLiteral("Add To Waiting List"));
            window->searchPane().lstSearch_ContextualMenuAction(&item);
            return;
        }
        }
    }

    // Bella alone in the search list, clicked.
    void pickBellaInTheSearchList()
    {
        RecordList* list = window->searchPane().lstSearch;
        // Replaces whatever the search had listed, so that row 0 is certain to be Bella.
        searchlist::SearchListParts::of(list).model().setRows(
            std::vector<lists::SearchRow>{{bella_, QStringLiteral("Bella"), {}, {}}});
        // Item views take mouse events on their viewport, and visualRect() gives its rectangle in
        // the viewport's coordinates, so the two belong together.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    }

    // The window the road leaves holding the record.
    QWidget* reached() const
    {
        const RoadCase& c = GetParam();
        // An empty window name stands for the animal window, which is looked up through its own
        // shared instance.
        if (!*c.window) return frmAddRecord::sharedIfOpen();
        return window->editWindows().find(QString::fromLatin1(c.window));
    }

    // Returns a reference to the section's own field, so that assigning to the call chooses the
    // row. ForSale and Sold share one id.
    QString& rowIdOf(TabList list)
    {
        AnimalSection& animals = window->animalSection();
        HealthSection& health = window->healthSection();
        FinanceSection& finance = window->financeSection();
        switch (list) {
        case TabList::Journal: return animals.currentJournalId;
        case TabList::Shows: return animals.currentShowId;
        case TabList::Treatments: return health.currentVaccinationId;
        case TabList::Diet: return health.currentDietId;
        case TabList::Weights: return health.currentWeightId;
        case TabList::Heat: return window->breedingSection().currentHeatId;
        case TabList::Matings: return window->breedingSection().currentMatingId;
        case TabList::Purchases: return finance.currentPurchaseId;
        case TabList::ForSale:
        case TabList::Sold: return finance.currentSoldId;
        case TabList::Produce: return finance.currentProduceId;
        case TabList::Expenditure: return finance.currentExpenditureId;
        case TabList::Waiting: return finance.currentWaitId;
        default: break;
        }
        // Static because a reference to it is returned; a plain local would be gone by the time
        // the caller assigned to it. ADD_FAILURE marks the test as failed without leaving the
        // function.
        static QString none;
        ADD_FAILURE() << "no row id for the list";
        return none;
    }

    // The stored row shown in the sub-tab's list, double-clicked.
    void doubleClickRow()
    {
        const RoadCase& c = GetParam();
        publicVar.activeTab = QString::fromLatin1(c.tab);
        // Set before the click so that the chosen id and the clicked row agree.
        rowIdOf(c.list) = row_;
        RecordList* list = window->tabList(c.list);
        ASSERT_NE(list, nullptr);
        list->show();
        // The row's id in every column: each list reads it from its own.
        constexpr int enoughColumns = 12;
        // Gives the row at least 12 cells: a list with 7 columns gets 12 copies of the id, one
        // with 15 gets 15. Whichever column a list takes its id from, it finds the stored row.
        list->setRows(std::vector<QStringList>{QStringList(std::max(list->columnCount(), enoughColumns), row_)});
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    }

    frmReminders* remindersList() const { return frmReminders::shared(window->openHerd()); }
    frmAddReminder* reminder() const { return window->editWindows().find<frmAddReminder>(); }
    void pressReminders(const char* item) const
    {
        // Matches the action by object name rather than by its label. The return after the trigger
        // keeps a successful press from reaching the failure below.
        for (QAction* action : remindersList()->Toolbar11->actions())
            if (action->objectName() == QLatin1String(item)) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no toolbar item " << item;
    }
    void doubleClickReminder() const
    {
        frmReminders* list = remindersList();
        list->show();
        // Without a row the rectangle would be empty and the click would hit nothing. The ASSERT
        // leaves only this helper, so the calling test goes on to its own checks.
        ASSERT_GT(list->lstReminders->rowCount(), 0);
        const QRect place = list->lstReminders->visualRect(list->lstReminders->model()->index(0, 2));
        QTest::mouseDClick(list->lstReminders->viewport(), Qt::LeftButton, {}, place.center());
    }

    QWidget* box(QWidget* in) const
    {
        const RoadCase& c = GetParam();
        const QString name = QString::fromLatin1(c.typed);
        // The animal window is not an EditWindow and has its own lookup for controls, so it is
        // tried first.
        if (auto* record = qobject_cast<frmAddRecord*>(in)) return record->control<QWidget>(name);
        auto* edit = qobject_cast<EditWindow*>(in);
        // Any other widget, or null, gives null, which typeIntoIt() reports with the control's
        // name.
        if (!edit) return nullptr;
        return c.index < 0 ? named<QWidget>(edit, name) : member<QWidget>(edit, name, c.index);
    }
    void typeIntoIt(QWidget* opened)
    {
        // Looked up again on each call, as the road may have put a new window in place of the one
        // typed into before.
        QWidget* into = box(opened);
        ASSERT_NE(into, nullptr) << GetParam().typed;
        typedInput::type(into, QString::fromUtf8(GetParam().text));
    }

    // Whether the window holds the record the road brought: its mode and row.
    bool holdsTheRoadsRecord(QWidget* shown) const
    {
        // For a list road, such as the journal's, this means Edit mode and the row id stored in
        // SetUp. The second test also uses it the other way round: after a No it must be false.
        const RoadCase& c = GetParam();
        // Create Sibling starts from a window editing Bella, so the change to Add is what shows
        // that the road was taken.
        if (auto* record = qobject_cast<frmAddRecord*>(shown)) return record->mode() == records::RecordMode::Add;
        auto* edit = EditWindowRegistry::asEditWindow(shown);
        if (!edit) return false;
        // An emptied row id matters as much as the mode, since the window was editing a stored
        // reminder before.
        if (c.road == Road::ReminderAdd) return edit->mode() == Mode::Add && edit->rowId().isEmpty();
        if (c.road == Road::WaitingModel)
            return edit->mode() == Mode::Add && named<QLineEdit>(edit, QStringLiteral("txtOffpringName"))->text() == QStringLiteral("Bella");
        // ReminderRow is judged by its mode alone, because row_ is filled just from a case's
        // storedRow and is empty there.
        return edit->mode() == Mode::Edit && (c.road == Road::ReminderRow || edit->rowId() == row_);
    }

    // Built before SetUp() runs, so every window opens under UK English, where the heat case's
    // 01/05/2024 is the first of May.
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    QString bella_;
    QString rex_;
    QString row_;
};

// Covers values the program put in itself, such as presets on opening: they must not count as
// typing.
TEST_P(RefillQuestion, AWindowAsTheProgramFilledItTakesTheRecordWithoutAQuestion)
{
    // Guarded, because the roads that make a window anew close this one and may delete it.
    QPointer<QWidget> opened = openFirst();
    ASSERT_TRUE(opened);
    {
        // No answer is queued, as none should be wanted. The block ends its hold on messages
        // before the window is examined.
        ScriptedMessages shown;
        take();
        EXPECT_TRUE(shown.texts().isEmpty()) << shown.texts().join(QStringLiteral(" | ")).toStdString();
    }
    QWidget* now = reached();
    ASSERT_NE(now, nullptr);
    if (!GetParam().makesAnew) {
        EXPECT_EQ(now, opened.data()) << "the open window is reused";
    }
    EXPECT_TRUE(holdsTheRoadsRecord(now));
    // Only the start is compared, so a title may go on to name the animal or give other details.
    EXPECT_TRUE(now->windowTitle().startsWith(QString::fromLatin1(GetParam().title))) << now->windowTitle().toStdString();
}

// Takes the same road twice over one typed-in window, first answering No and then Yes. After No
// the window, its text and its title must be as before; after Yes the road's record must be in.
// Then typing into that record must raise the question afresh.
TEST_P(RefillQuestion, TypingAsksFirstNoKeepsItAsTypedAndYesLetsTheRecordIn)
{
    QPointer<QWidget> opened = openFirst();
    ASSERT_TRUE(opened);
    typeIntoIt(opened);
    // Read back from the control rather than taken from the case, since the case's text may begin
    // with the "#" mark and a control may show its input in its own form.
    const QString typed = typedInput::held(box(opened));
    const QString titleBefore = opened->windowTitle();
    {
        ScriptedMessages shown;
        shown.answer(Answer::No);
        take();
        // Exactly one question is expected; anything else ends the test here, as the steps below
        // rest on a No having been given.
        ASSERT_EQ(shown.texts(), QStringList{discardQuestion});
    }
    ASSERT_TRUE(opened);
    // Applies to the roads that make a window anew as well: a refused close must leave the old
    // window as the one reached.
    EXPECT_EQ(reached(), opened.data());
    EXPECT_TRUE(opened->isVisible()) << "No keeps the window";
    EXPECT_EQ(typedInput::held(box(opened)), typed) << "with what was typed";
    EXPECT_EQ(opened->windowTitle(), titleBefore) << "and what it said it holds";
    // Guards against a record that slipped in, in mode or row, although the text and title stayed.
    EXPECT_FALSE(holdsTheRoadsRecord(opened));

    {
        ScriptedMessages shown;
        shown.answer(Answer::Yes);
        // The same road again, over the text that the No preserved; it has to ask once more rather
        // than remember the earlier answer.
        take();
        EXPECT_EQ(shown.texts(), QStringList{discardQuestion});
    }
    // Fetched anew, since the Yes may have led to a different window. The guard also covers the
    // Escape below, which tries to close it.
    QPointer<QWidget> now = reached();
    ASSERT_TRUE(now);
    EXPECT_TRUE(holdsTheRoadsRecord(now));
    EXPECT_TRUE(now->windowTitle().startsWith(QString::fromLatin1(GetParam().title))) << now->windowTitle().toStdString();
    EXPECT_NE(typedInput::held(box(now)), typed) << "the typing is gone";

    // What the user types into the new record is asked about again.
    typeIntoIt(now);
    // Set up after the typing, so its message list holds just what Escape brings up.
    ScriptedMessages shown;
    shown.answer(Answer::No);
    // Sent to the control typed into, as a user's key press would be, and must reach the window
    // from there as a request to close.
    QTest::keyClick(box(now), Qt::Key_Escape);
    EXPECT_EQ(shown.texts(), QStringList{discardQuestion});
    // The pointer is tested first, so a window deleted in spite of the No fails the check instead
    // of being read after its deletion.
    EXPECT_TRUE(now && now->isVisible());
}

// The case names become parts of the test names, so each has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Roads, RefillQuestion, ::testing::ValuesIn(roadCases), caseNames::ByField<&RoadCase::name>{});

} // namespace
