// The finance record window driven offscreen: its face, the stored record
// (an amount with its "$", a general record), "add another", the checks, the
// carry-over of an update to the animal's sale or purchase record, a refused
// update, the category list, the General Expense box and Delete.
#include "support/recordcontrols.h"
#include "windows/finance/frmaddexpenditure.h"

#include "widgets/publicvar.h"
#include "data/animals/lookups.h"
#include "financefixture.h"

#include <QEnterEvent>

using recordcontrols::member;

namespace {

using editwindows::Mode;
using editwindows::TabList;

// Adds what these tests share to the finance fixture: opening the window in either mode, entering
// a full record, ticking a box by mouse, and the column list for stored(). A typical test opens
// and shows the window, fills it, scripts the answers, clicks, and then compares the database with
// the expected text.
class ExpenditureWindow : public FinanceFixture {
protected:
    // The global edit flag is set before the constructor runs, so the window is built with the
    // mode already in place; the row id follows, and an id passed for a new record is ignored. The
    // window is returned unshown, so callers show it before they click or test visibility.
    frmAddExpenditure* openFinance(bool editing = false, const QString& id = QString())
    {
        publicVar.editmode = editing;
        auto* window = new frmAddExpenditure(lists, herd(), nullptr); // released when closed
        if (editing) window->setRowId(id);
        return window;
    }
    // Date and details are fixed here, so callers vary the animal, category, amount and kind. The
    // apostrophe in the details matters: the expected rows hold it as a backtick, "Hay`s bale".
    void fill(frmAddExpenditure* window, const QString& animal, const char* category, const char* amount, bool income)
    {
        // The chooser takes a name and an id; looking the name up by the same id keeps the two in
        // step.
        window->picName->setChosen(dataConnect::getName(database.connection(), animal, QStringLiteral("titleName")), animal);
        window->txtExpendDate->setText(QStringLiteral("2025-02-03"));
        window->cboCategory->setEditText(QString::fromLatin1(category));
        window->txtExpenditure->setText(QStringLiteral("Hay's bale"));
        window->txtAmount->setText(QString::fromLatin1(amount));
        // Index 0 is Income and index 1 Expense.
        window->optFinance[income ? 0 : 1]->setChecked(true);
    }
    // Clicks 4 pixels from the left edge at half height, on the indicator. The default click goes
    // to the widget's centre, which in a wide check box can lie beyond the caption, where Qt
    // ignores it.
    static void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2)); }
    // The order here fixes the order of the cells in the expected strings; the last two cells tell
    // an income from an expense.
    static constexpr const char* columns = "nameId, expense_date, details, category, income, expense";
};

TEST_F(ExpenditureWindow, ANewRecordOpensWithTodayAsAnExpenseForAnAnimal)
{
    frmAddExpenditure* window = openFinance();
    // A child widget counts as visible only once its window is shown, so without this the check on
    // the hidden Delete button would pass for the wrong reason.
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Expense Record"));
    EXPECT_EQ(window->cmdSave->text(), QStringLiteral("Save"));
    EXPECT_FALSE(window->cmdDelete->isVisible());
    EXPECT_EQ(window->txtExpendDate->text(), today());
    EXPECT_TRUE(window->optFinance[1]->isChecked());
    EXPECT_FALSE(window->chkGeneralExpense->isChecked());
    // "Goat" is the animal type the fixture puts in the settings.
    EXPECT_EQ(window->lblInfo->text(), QStringLiteral("Enter income or expense details for this Goat or check General Expense"));
    // The two choices sit side by side as one set.
    ASSERT_EQ(window->optFinance.size(), 2u);
    EXPECT_EQ(member<QRadioButton>(window, QStringLiteral("optFinance"), 0), window->optFinance[0]);
    // Asking for index 2 must give null: the set ends after its second button.
    EXPECT_EQ(member<QRadioButton>(window, QStringLiteral("optFinance"), 2), nullptr);
    EXPECT_EQ(window->optFinance[0]->y(), window->optFinance[1]->y());
    // right() is the last pixel column inside the first button, so being less than the second's x
    // means they do not overlap.
    EXPECT_LT(window->optFinance[0]->geometry().right(), window->optFinance[1]->x());
    EXPECT_EQ(window->optFinance[0]->text(), QStringLiteral("Income"));
}

// Each case saves through a fresh window and reads back the newest row. "$12.50" as an expense
// must come back as "<null>|12.50" in the last two cells: the dollar gone, income left NULL, the
// amount under expense.
TEST_F(ExpenditureWindow, SaveStoresTheAmountWithoutItsDollarInItsOwnColumnThenOffersAnother)
{
    struct Case {
        const char* name;
        const char* amount;
        bool income;
        bool general;
        // Cells in the order of columns. The general expense starts with an empty cell, which
        // means nameId holds empty text, since stored() writes NULL as "<null>".
        QString row;
    };
    const Case cases[] = {
        {"an expense typed with its dollar", "$12.50", false, false,
         bella + QStringLiteral("|2025-02-03|Hay`s bale|Feed|<null>|12.50")},
        {"a general expense", "12.50", false, true, QStringLiteral("|2025-02-03|Hay`s bale|Feed|<null>|12.50")},
        {"an income", "7", true, false, bella + QStringLiteral("|2025-02-03|Hay`s bale|Feed|7|<null>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmAddExpenditure* window = openFinance();
        window->show();
        fill(window, bella, "Feed", c.amount, c.income);
        // Ticked after fill() has chosen an animal, so the row without an id shows that the tick
        // outweighs the choice.
        if (c.general) tick(window->chkGeneralExpense);
        // Made anew in each pass so that earlier questions do not add to the count of one. No
        // answer is scripted, and the window is expected to close as it would on No.
        ScriptedMessages shown;
        QTest::mouseClick(window->cmdSave, Qt::LeftButton);
        ASSERT_EQ(shown.shown().size(), 1u);
        EXPECT_EQ(shown.shown().front().text, QStringLiteral("Do you want to add another finance record?"));
        EXPECT_EQ(shown.shown().front().title, QStringLiteral("Add Finance Record"));
        EXPECT_EQ(stored(QStringLiteral("expenditure"), QString::fromLatin1(columns), lastId(QStringLiteral("expenditure"))),
                  c.row);
        EXPECT_FALSE(window->isVisible()) << "No closes it";
        // A closed window is released by a deferred delete, which Qt carries out on return to an
        // event loop. None runs here, so it is delivered by hand before the next pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // "Feed" is neither a sale nor a purchase, so adding these records must leave both tables
    // empty.
    EXPECT_EQ(count(QStringLiteral("soldstock")) + count(QStringLiteral("purchases")), 0);
}

// One window stores two records in a row: Yes to the question empties the form and keeps the
// window open, and the second save then closes the run with two rows.
TEST_F(ExpenditureWindow, AnotherRecordStartsFromAnEmptyFormKeepingIncomeOrExpense)
{
    frmAddExpenditure* window = openFinance();
    window->show();
    fill(window, bella, "Feed", "4", true);
    // Gives the reset something to undo: a ticked box and a hidden chooser.
    tick(window->chkGeneralExpense);
    // Queued before the click because the question comes up while the click is being handled. One
    // answer is queued, for the first save.
    messages.answer(messages::Answer::Yes);
    QTest::mouseClick(window->cmdSave, Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->mode(), Mode::Add);
    EXPECT_FALSE(publicVar.editmode);
    // The casts give the braced list a single element type, which the loop needs when the fields
    // are of different classes.
    for (QLineEdit* emptied : {static_cast<QLineEdit*>(window->txtExpendDate), static_cast<QLineEdit*>(window->txtAmount),
                               static_cast<QLineEdit*>(window->txtExpenditure)})
        EXPECT_TRUE(emptied->text().isEmpty());
    EXPECT_TRUE(window->cboCategory->currentText().isEmpty());
    EXPECT_FALSE(window->chkGeneralExpense->isChecked());
    EXPECT_TRUE(window->picName->isVisible()) << "the animal's chooser is back";
    // A new window starts on Expense, so Income still being checked proves it was kept and not set
    // back to the default.
    EXPECT_TRUE(window->optFinance[0]->isChecked());
    fill(window, rex, "Vet", "9", true);
    QTest::mouseClick(window->cmdSave, Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("expenditure")), 2);
    EXPECT_EQ(messages.texts(), QStringList(2, QStringLiteral("Do you want to add another finance record?")));
}

// Failed checks are joined into one message, in the order name, date, description, category,
// amount. The save is refused as a whole and the window stays open.
TEST_F(ExpenditureWindow, TheChecksRunTogetherInOneMessageAndStoreNothing)
{
    struct Case {
        const char* name;
        const char* amount;
        bool filled;
        // The amount field's text after the refused save. From "$$5" one dollar is removed,
        // leaving "$5", which is still no number; the field keeps that shortened text.
        const char* amountAfter;
        QString expected;
    };
    const Case cases[] = {
        {"everything empty", "", false, "",
         "Please choose a name from the list. Please enter the expense date in a valid format. Please enter an "
         "expense description. Please enter an expense category eg. 'Feed' Please enter an amount in a numerical "
         "format."},
        {"two dollars: one goes", "$$5", true, "$5", "Please enter an amount in a numerical format."},
        {"a thousands separator", "1,200", true, "1,200", "Please enter an amount in a numerical format."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmAddExpenditure* window = openFinance();
        window->show();
        // A new window opens with today's date, which would satisfy the date check, so the
        // unfilled case clears it. The amount is passed empty because it is set for both kinds of
        // case just below.
        if (c.filled) fill(window, bella, "Feed", "", false);
        else window->txtExpendDate->clear();
        window->txtAmount->setText(QString::fromLatin1(c.amount));
        ScriptedMessages shown;
        QTest::mouseClick(window->cmdSave, Qt::LeftButton);
        // Comparing with a list of one also proves that the five complaints do not arrive as
        // separate messages.
        EXPECT_EQ(shown.texts(), QStringList{c.expected});
        EXPECT_EQ(window->txtAmount->text(), QString::fromLatin1(c.amountAfter));
        EXPECT_EQ(count(QStringLiteral("expenditure")), 0);
        EXPECT_TRUE(window->isVisible());
        window->close();
    }
}

// Saving an update also writes the animal's sale or purchase record when the category calls for it
// and an animal is named. For the first case, 300 typed under "sales" stays "300" in expenditure
// and becomes "300.00" in soldstock.
TEST_F(ExpenditureWindow, AnUpdateCarriesASaleOrPurchaseOfAnAnimalOverToItsRecord)
{
    struct Case {
        const char* name;
        const char* category;
        bool general;
        QString sale;     // the animal's soldstock row, nameId|DateSold|Price; "" none
        QString purchase; // its purchases row
    };
    // "sales" in small letters and "Sales" in the refusal test below both lead to a sale record,
    // so the category is matched without regard to case.
    const Case cases[] = {
        {"a sale", "sales", false, rex + QStringLiteral("|2025-02-03|300.00"), ""},
        {"an initial purchase", "Initial Purchase", false, "", rex + QStringLiteral("|2025-02-03|300.00")},
        {"a general record names no animal", "Sales", true, "", ""},
        {"another category", "Feed", false, "", ""},
    };
    // Joins the table's rows with "/" and gives an empty string for an empty table, so one
    // comparison checks both the number of rows and their content. Table and column names are put
    // in as text because SQL placeholders cannot stand for identifiers.
    const auto rowsOf = [this](const char* table, const char* dateColumn) {
        db::Statement rows = database.connection().prepare(
            QStringLiteral("SELECT nameId, %1, Price FROM %2").arg(QLatin1String(dateColumn), QLatin1String(table)));
        QStringList found;
        while (rows.step() == db::Statement::Step::Row)
            found << rows.text(0) + QLatin1Char('|') + rows.text(1) + QLatin1Char('|') + rows.text(2);
        return found.join(QLatin1Char('/'));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The database lasts for the whole test and rowsOf() reads whole tables, so rows from the
        // previous pass have to go first.
        for (const char* table : {"expenditure", "soldstock", "purchases"})
            database.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        // The row already has the case's category, so the carry-over must not depend on the
        // category being changed. It has no date, which the empty date field below relies on.
        const QString id = insert(QStringLiteral("INSERT INTO expenditure (nameId, category, income) VALUES (?, ?, '1')"),
                                  {rex, QString::fromLatin1(c.category)});
        frmAddExpenditure* window = openFinance(true, id);
        window->show();
        EXPECT_EQ(window->cmdSave->text(), QStringLiteral("Update"));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Expense Record"));
        EXPECT_TRUE(window->cmdDelete->isVisible());
        EXPECT_TRUE(window->txtExpendDate->text().isEmpty()) << "no date of today for a stored record";
        fill(window, rex, c.category, "300", true);
        if (c.general) tick(window->chkGeneralExpense);
        ScriptedMessages shown;
        QTest::mouseClick(window->cmdSave, Qt::LeftButton);
        // An update that succeeds says nothing; the "add another" question belongs to new records.
        EXPECT_EQ(shown.texts(), QStringList{});
        EXPECT_FALSE(window->isVisible());
        // The general record loses rex, although the stored row named him. The last cell is empty
        // and not "<null>": an update writes empty text to the unused amount column, where a new
        // record leaves NULL.
        EXPECT_EQ(stored(QStringLiteral("expenditure"), QString::fromLatin1(columns), id),
                  (c.general ? QString() : rex) + QStringLiteral("|2025-02-03|Hay`s bale|") + QString::fromLatin1(c.category)
                      + QStringLiteral("|300|"));
        // Both tables are compared in each case, so a sale that also left a purchase row would
        // fail.
        EXPECT_EQ(rowsOf("soldstock", "DateSold"), c.sale);
        EXPECT_EQ(rowsOf("purchases", "DatePurchased"), c.purchase);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The finance row and the sale record must change together or not at all. A trigger makes SQLite
// refuse one of the two writes, and afterwards neither may have left a trace.
TEST_F(ExpenditureWindow, ARefusedUpdateOrCarryOverLeavesEverythingAsItWas)
{
    struct Case {
        const char* name;
        const char* trigger;
        // The messages in the order shown; a refused sale record brings one of its own before the
        // two about the update.
        QStringList said;
    };
    const Case cases[] = {
        {"the finance row refused",
         "CREATE TRIGGER refuse BEFORE UPDATE ON expenditure BEGIN SELECT RAISE(ABORT, 'refused'); END",
         {"Error Updating record - refused", "Record failed to update"}},
        {"the sale record refused",
         "CREATE TRIGGER refuse BEFORE INSERT ON soldstock BEGIN SELECT RAISE(ABORT, 'refused'); END",
         {"An error has occurred making a sold record",
          "Error Updating record - the animal's sale or purchase record was not written", "Record failed to update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both triggers share one name, so this clears the previous pass's before the next is
        // created; IF EXISTS covers the first pass.
        database.exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse"));
        database.exec(QString::fromLatin1(c.trigger));
        // Neither trigger fires on an insert into expenditure, so this row can be made with the
        // trigger in place. It names bella with an expense of 5, while the form will offer rex
        // with an income of 300, so a partial write would show.
        const QString id = insert(QStringLiteral("INSERT INTO expenditure (nameId, category, expense) VALUES (?, 'Sales', '5')"),
                                  {bella});
        const QString before = stored(QStringLiteral("expenditure"), QString::fromLatin1(columns), id);
        frmAddExpenditure* window = openFinance(true, id);
        window->show();
        fill(window, rex, "Sales", "300", true);
        ScriptedMessages shown;
        QTest::mouseClick(window->cmdSave, Qt::LeftButton);
        EXPECT_EQ(shown.texts(), c.said);
        EXPECT_EQ(stored(QStringLiteral("expenditure"), QString::fromLatin1(columns), id), before);
        // Holds for the first case too: when the finance row is refused, no sale record may
        // remain.
        EXPECT_EQ(count(QStringLiteral("soldstock")), 0);
        EXPECT_TRUE(window->isVisible());
        window->close();
    }
}

TEST_F(ExpenditureWindow, TheCategoriesComeInAscendingOrderWithGeneralExpensesLastKeepingTheText)
{
    // Six rows come down to three names: "unknown" and the empty category are left out and the
    // second "Feed" is merged. "bedding" comes before "Feed", so the order ignores case, and
    // "General Expenses" is added at the end though no row holds it.
    for (const char* category : {"Vet", "bedding", "Feed", "unknown", "", "Feed"})
        insert(QStringLiteral("INSERT INTO expenditure (category) VALUES (?)"), {QString::fromLatin1(category)});
    frmAddExpenditure* window = openFinance();
    window->show();
    window->cboCategory->setEditText(QStringLiteral("Ne"));
    // The pointer enters twice to show that a second filling does not double the entries or
    // disturb the half-typed text.
    for (int entry = 0; entry < 2; ++entry) {
        // The event is sent directly, as no real pointer moves offscreen. sendEvent() returns
        // after it is handled, so the list can be read at once.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(window->cboCategory, &enter);
        QStringList offered;
        for (int row = 0; row < window->cboCategory->count(); ++row) offered << window->cboCategory->itemText(row);
        // The extra parentheses keep the macro from splitting the list at its commas.
        EXPECT_EQ(offered, (QStringList{"bedding", "Feed", "Vet", "General Expenses"}));
        EXPECT_EQ(window->cboCategory->currentText(), QStringLiteral("Ne"));
    }
}

TEST_F(ExpenditureWindow, GeneralExpenseHidesTheAnimalAndItsCaptionWhileTickedKeepingTheChoice)
{
    frmAddExpenditure* window = openFinance();
    window->show();
    window->picName->setChosen(QStringLiteral("Oak Rex"), rex);
    // These are the states expected after each click, not values being set: the box starts
    // unticked, so the first click gives true.
    for (const bool ticked : {true, false, true, false}) {
        SCOPED_TRACE(ticked);
        tick(window->chkGeneralExpense);
        EXPECT_EQ(window->picName->isHidden(), ticked);
        EXPECT_EQ(window->lblName->isHidden(), ticked);
    }
    // Hiding the chooser must not clear it, so the id is still there after two rounds.
    EXPECT_EQ(window->picName->txtId->text(), rex);
}

TEST_F(ExpenditureWindow, DeleteAsksAndClosesAfterRemovingTheRecord)
{
    struct Case {
        messages::Answer answer;
        int left;
        bool open;
        bool goneMeanwhile = false; // another action removed the record shown: closed without a word
    };
    // No keeps the row and the window. Yes removes the row and closes. In the third case the row
    // is already gone when Yes is given, and the window still closes with no further message.
    for (const Case& c : {Case{messages::Answer::No, 1, true}, Case{messages::Answer::Yes, 0, false},
                          Case{messages::Answer::Yes, 0, false, true}}) {
        database.exec(QStringLiteral("DELETE FROM expenditure"));
        const QString id = insert(QStringLiteral("INSERT INTO expenditure (category) VALUES ('Feed')"));
        // The option chosen for the finance list; the refill expected below has to carry the same
        // 3.
        lists.options[QStringLiteral("cboFinanceOptions")] = 3;
        frmAddExpenditure* window = openFinance(true, id);
        window->show();
        // Removed after the window is shown, so the window holds a record that no longer exists.
        if (c.goneMeanwhile) database.exec(QStringLiteral("DELETE FROM expenditure WHERE id = ?"), {id});
        // Forgets what was recorded up to here, so the checks below see what the deletion and the
        // closing cause.
        lists.refills.clear();
        lists.cleared.clear();
        ScriptedMessages shown;
        shown.answer(c.answer);
        QTest::mouseClick(window->cmdDelete, Qt::LeftButton);
        EXPECT_EQ(shown.texts(), QStringList{"Are you sure you want to permanently delete this record?"});
        EXPECT_EQ(count(QStringLiteral("expenditure")), c.left);
        EXPECT_EQ(window->isVisible(), c.open);
        // After No the window is closed by hand, because the refill checks below apply to this
        // case as well: closing brings the list up to date even when nothing was deleted.
        if (c.open) window->close();
        EXPECT_EQ(lists.refills, (std::vector<std::pair<TabList, int>>{{TabList::Expenditure, 3}}));
        EXPECT_EQ(lists.cleared, std::vector<TabList>{TabList::Expenditure});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
