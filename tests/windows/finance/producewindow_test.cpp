// The produce window and its two product dialogs driven offscreen: the new
// entry's face, "add another", the checks, the typed-key guard, a new
// product handed back, products withdrawn, and Delete.
#include "windows/finance/frmaddproduce.h"

#include "financefixture.h"
#include "windows/finance/productdialogs.h"
#include "windows/records/recordevents.h"
#include "support/discardingclose.h"

namespace {

using editwindows::Mode;
using editwindows::TabList;

// Starts each test with two products, Milk before Wool, and counts the requests to reload a tab.
// The order matters: a new entry opens on the first product, and many checks below expect "Milk"
// with its unit "L".
class ProduceWindow : public FinanceFixture {
protected:
    ProduceWindow()
    {
        insert(QStringLiteral("INSERT INTO productInfo (productName, productMeasure) VALUES ('Milk', 'L')"));
        insert(QStringLiteral("INSERT INTO productInfo (productName, productMeasure) VALUES ('Wool', 'kg')"));
        // The event source is shared by the whole program, so the connection is tied to counter, a
        // member of the test. When the test object goes, the connection goes with it and the
        // lambda can no longer touch a dead reloads.
        QObject::connect(&RecordEvents::instance(), &RecordEvents::refreshTabRequested, &counter,
                         [this] { ++reloads; });
    }
    // Sets the global mode before building the window and the row id after it, and an id passed
    // for a new entry is ignored. The window comes back already shown.
    frmAddProduce* openProduce(bool editing = false, const QString& id = QString())
    {
        publicVar.editmode = editing;
        auto* window = new frmAddProduce(lists, herd(), nullptr); // released when closed
        if (editing) window->setRowId(id);
        window->show();
        return window;
    }
    // Lists the rows as "name|unit" in id order without merging them, so duplicates show up as
    // separate entries.
    QStringList products()
    {
        db::Statement rows =
            database.connection().prepare(QStringLiteral("SELECT productName, productMeasure FROM productInfo ORDER BY id"));
        QStringList found;
        while (rows.step() == db::Statement::Step::Row) found << rows.text(0) + QLatin1Char('|') + rows.text(1);
        return found;
    }
    // Carries out pending deferred deletes, which a test without a running event loop would
    // otherwise leave waiting. A pointer to a closed window must not be used after this.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QObject counter;
    int reloads = 0;
    // The last column, name, is expected to stay NULL in the entries saved below.
    static constexpr const char* columns = "nameId, produceDate, product, amount, notes, name";
};

TEST_F(ProduceWindow, ANewEntryOpensWithTheFirstProductAndItsUnit)
{
    frmAddProduce* window = openProduce();
    // Bella is the animal the fixture sets as the current one.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("New Produce Entry - Bella"));
    EXPECT_EQ(window->btnSave->text(), QStringLiteral("Save"));
    EXPECT_FALSE(window->btnDelete->isVisible());
    EXPECT_EQ(window->txtDate->text(), today());
    EXPECT_EQ(window->cboProduce->currentText(), QStringLiteral("Milk"));
    EXPECT_EQ(window->lblProductMeasure->text(), QStringLiteral("L"));
    EXPECT_EQ(window->lblInfo->text(), QStringLiteral("Enter Produce details"));
    // The box shows "Milk" while its list is still empty: the first product is set as text, not
    // picked from entries.
    EXPECT_EQ(window->cboProduce->count(), 0) << "the list fills when the pointer comes";
}

// Yes to the question keeps the window for a second entry that differs in the amount alone. The
// test saves 6.50, then 2, and compares both rows.
TEST_F(ProduceWindow, AnotherEntryKeepsAnimalDateProductAndNotesAndEmptiesTheAmount)
{
    frmAddProduce* window = openProduce();
    window->picName->setChosen(QStringLiteral("Oak Rex"), rex);
    window->txtDate->setText(QStringLiteral("2025-04-05"));
    window->txtAmount->setText(QStringLiteral("6.50"));
    window->txtNotes->setPlainText(QStringLiteral("Rex's morning"));
    // One answer for the first save. The second save's question finds none queued, and the window
    // is expected to close as on No.
    messages.answer(messages::Answer::Yes);
    QTest::mouseClick(window->btnSave, Qt::LeftButton);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown().front().title, QStringLiteral("Add Produce"));
    EXPECT_EQ(messages.texts(), QStringList{"Do you want to add another produce entry?"});
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->txtAmount->text().isEmpty());
    EXPECT_EQ(window->picName->txtId->text(), rex);
    EXPECT_EQ(window->txtDate->text(), QStringLiteral("2025-04-05"));
    EXPECT_EQ(window->cboProduce->currentText(), QStringLiteral("Milk"));
    EXPECT_EQ(window->txtNotes->toPlainText(), QStringLiteral("Rex's morning"));
    type(window->txtAmount, QStringLiteral("2"));
    QTest::mouseClick(window->btnSave, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible()) << "No closes it";
    // The pattern for both rows, with %1 for the amount. The apostrophe typed in the notes is
    // stored as a backtick.
    const QString row = rex + QStringLiteral("|2025-04-05|Milk|%1|Rex`s morning|<null>");
    const QString last = lastId(QStringLiteral("produce"));
    EXPECT_EQ(stored(QStringLiteral("produce"), QString::fromLatin1(columns), last), row.arg(QStringLiteral("2")));
    // The two entries were inserted one after the other, so the first has the id just below the
    // last.
    EXPECT_EQ(stored(QStringLiteral("produce"), QString::fromLatin1(columns), QString::number(last.toInt() - 1)),
              row.arg(QStringLiteral("6.50")));
    // Two saves lead to a single refill of the produce list, with the option at 0.
    EXPECT_EQ(lists.refills, (std::vector<std::pair<TabList, int>>{{TabList::Produce, 0}}));
}

// Failed checks are gathered into one message with a line for each, in the order name, amount,
// date. With "abc", no date and no animal, all three lines appear; "1,5" fails because a comma is
// not taken as a decimal mark.
TEST_F(ProduceWindow, TheChecksShowTheirLinesThenTheSaveOrUpdateFailure)
{
    struct Case {
        bool editing;
        const char* amount;
        const char* date;
        bool named;
        QStringList said;
    };
    const Case cases[] = {
        {false, "abc", "", false,
         {"Please enter the name of the Goat.\nPlease enter the amount as a number\nPlease enter the produce date in a "
          "date format\n"}},
        {true, "3", "someday", true, {"Please enter the produce date in a date format\n"}},
        {false, "1,5", "2025-01-01", true, {"Please enter the amount as a number\n"}},
    };
    // One row serves the whole loop: the second case edits it, and in the others it shows that
    // nothing was added beside it.
    const QString id = insert(QStringLiteral("INSERT INTO produce (amount) VALUES ('1')"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        frmAddProduce* window = openProduce(c.editing, id);
        // The unnamed case blanks both name and id, whatever animal the window opened with.
        if (c.named) window->picName->setChosen(QStringLiteral("Bella"), bella);
        else window->picName->setChosen(QString(), QString());
        window->txtAmount->setText(QString::fromLatin1(c.amount));
        window->txtDate->setText(QString::fromLatin1(c.date));
        ScriptedMessages shown;
        QTest::mouseClick(window->btnSave, Qt::LeftButton);
        EXPECT_EQ(shown.texts(), c.said);
        EXPECT_EQ(count(QStringLiteral("produce")), 1);
        EXPECT_EQ(stored(QStringLiteral("produce"), QStringLiteral("amount"), id), QStringLiteral("1"));
        // The refused input is still in the fields, so a plain close could ask whether to discard
        // it.
        discardingClose::close(window);
        settle();
    }
}

// A key that would type into the product box says so and types nothing,
// whether the desktop hands it to the combo box (the focus widget, as under
// X) or to its line edit; Tab and Return pass without a word.
TEST_F(ProduceWindow, ATypedProductKeyAsksForNewAndTypesNothing)
{
    struct Case {
        const char* name;
        bool toLineEdit;
        Qt::Key key;
        // How many messages the key brings up.
        int said;
        // The product text afterwards. A refused key leaves the box empty, so the "Milk" shown
        // before is dropped along with the key; Tab and Return leave it alone.
        const char* after;
    };
    const Case cases[] = {
        {"a letter to the combo box", false, Qt::Key_T, 1, ""},
        {"a letter to its line edit", true, Qt::Key_A, 1, ""},
        {"a digit to the combo box", false, Qt::Key_5, 1, ""},
        {"Tab", false, Qt::Key_Tab, 0, "Milk"},
        {"Return", true, Qt::Key_Return, 0, "Milk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmAddProduce* window = openProduce();
        // Asserted because the cases that expect "Milk" afterwards prove nothing unless it was
        // there before.
        ASSERT_EQ(window->cboProduce->currentText(), QStringLiteral("Milk"));
        window->cboProduce->setFocus();
        ScriptedMessages shown;
        // The key goes straight to the chosen widget, which lets the test play both ways a desktop
        // may deliver it. The casts give the two branches one common type.
        QWidget* target = c.toLineEdit ? static_cast<QWidget*>(window->cboProduce->lineEdit())
                                       : static_cast<QWidget*>(window->cboProduce);
        QTest::keyClick(target, c.key);
        EXPECT_EQ(static_cast<int>(shown.shown().size()), c.said) << shown.texts().join(QLatin1Char('|')).toStdString();
        if (c.said > 0) {
            // value(0) gives an empty string for an empty list, so a missing message is reported
            // as a mismatch and does not stop the run.
            EXPECT_EQ(shown.texts().value(0), QStringLiteral("Please click the NEW button to add a product"));
        }
        EXPECT_EQ(window->cboProduce->currentText(), QString::fromLatin1(c.after));
        discardingClose::close(window);
        settle();
    }
}

// An entry is listed only under a product the lists offer: Save refuses
// any other product text (pasted, or left from a product since withdrawn),
// adding or editing, and stores nothing.
TEST_F(ProduceWindow, SaveRefusesAProductNoListOffers)
{
    struct Case {
        const char* name;
        bool editing;
        bool noProducts; // none defined yet
        const char* product;
    };
    // The match is exact: "Milk " with its trailing blank is refused although "Milk" is defined.
    // "Unknown" is refused even though the loop below puts it in the product table, because the
    // lists do not offer it.
    const Case cases[] = {
        {"typed while none is defined", false, true, "Tea"},
        {"a product never defined", false, false, "Tea"},
        {"no product", false, false, ""},
        {"a defined name with a blank after it", false, false, "Milk "},
        {"a stand-in for none", false, false, "Unknown"},
        {"editing, a product never defined", true, false, "Tea"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database.exec(QStringLiteral("DELETE FROM produce"));
        // Removes the "Unknown" left by the previous pass before it is inserted again. Milk and
        // Wool stay in place and keep their ids.
        database.exec(QStringLiteral("DELETE FROM productInfo WHERE productName NOT IN ('Milk', 'Wool')"));
        insert(QStringLiteral("INSERT INTO productInfo (productName, productMeasure) VALUES ('Unknown', 'x')"));
        // Comes after the insert above, so in this case "Unknown" goes too and the table is truly
        // empty.
        if (c.noProducts) database.exec(QStringLiteral("DELETE FROM productInfo"));
        // The row being edited in the last case. In the others it is a witness: still one row,
        // still "Wool|1", means nothing was stored.
        const QString id = insert(QStringLiteral("INSERT INTO produce (nameId, product, amount) VALUES ('', 'Wool', '1')"));
        frmAddProduce* window = openProduce(c.editing, id);
        window->picName->setChosen(QStringLiteral("Bella"), bella);
        window->txtDate->setText(QStringLiteral("2025-01-01"));
        window->txtAmount->setText(QStringLiteral("3"));
        window->cboProduce->setEditText(QString::fromLatin1(c.product));
        ScriptedMessages shown;
        QTest::mouseClick(window->btnSave, Qt::LeftButton);
        // The same request as for a typed key, here with a line break at the end because it is a
        // line of the save checks.
        EXPECT_EQ(shown.texts(), QStringList{QStringLiteral("Please click the NEW button to add a product\n")});
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(count(QStringLiteral("produce")), 1);
        EXPECT_EQ(stored(QStringLiteral("produce"), QStringLiteral("product, amount"), id), QStringLiteral("Wool|1"));
        discardingClose::close(window);
        settle();
        // The delete at the top of the loop keeps Milk and Wool but cannot bring them back, so
        // they are restored here, Milk first as before.
        if (c.noProducts) {
            insert(QStringLiteral("INSERT INTO productInfo (productName, productMeasure) VALUES ('Milk', 'L')"));
            insert(QStringLiteral("INSERT INTO productInfo (productName, productMeasure) VALUES ('Wool', 'kg')"));
        }
    }
}

// Follows a product from the dialog to the table and into the produce window. Saving stores it in
// each case, but the name is handed over only while the window that asked is open; closing the
// dialog unsaved changes neither.
TEST_F(ProduceWindow, ANewProductIsStoredInItsStoredFormAndHandedOnlyToAnOpenWindowAfterASave)
{
    struct Case {
        const char* name;
        bool save;
        bool windowOpen;
        const char* shown; // the produce window's product afterwards
    };
    const Case cases[] = {
        {"saved into the open window", true, true, "Goat's milk"},
        {"closed unsaved", false, true, "Milk"},
        {"saved after the window closed", true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the product an earlier pass stored, so that finding it below can be put down to
        // this pass.
        database.exec(QStringLiteral("DELETE FROM productInfo WHERE productName <> 'Milk' AND productName <> 'Wool'"));
        frmAddProduce* window = openProduce();
        QTest::mouseClick(window->cmdNewProduct, Qt::LeftButton);
        frmAddProduct* dialog = frmAddProduct::openOne();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        // The dialog must not block the produce window, because the user may close that window
        // first, as the third case does.
        EXPECT_FALSE(dialog->isModal());
        dialog->txtProductName->setText(QStringLiteral("Goat's milk"));
        dialog->txtProductMeasure->setText(QStringLiteral("L"));
        // The window is closed and released before the dialog saves, so the dialog has to cope
        // with the window that opened it being gone.
        if (!c.windowOpen) {
            discardingClose::close(window);
            settle();
        }
        if (c.save) QTest::mouseClick(dialog->cmdSave, Qt::LeftButton);
        else dialog->close();
        settle();
        EXPECT_EQ(frmAddProduct::openOne(), nullptr) << "closed either way";
        // The table holds the name with a backtick, while the produce window shows it with an
        // apostrophe.
        EXPECT_EQ(products().contains(QStringLiteral("Goat`s milk|L")), c.save);
        // In the third case window points to a released object, so it may be read only when the
        // case left it open.
        if (c.windowOpen) {
            EXPECT_EQ(window->cboProduce->currentText(), QString::fromUtf8(c.shown));
            discardingClose::close(window);
        }
        settle();
        // Looks through the top-level widgets for a visible produce window; the cast gives null
        // for other kinds, which then pass.
        for (QWidget* top : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<frmAddProduce*>(top) && top->isVisible()) << "no window opened anew";
    }
    // These are the fixture's messages, so this covers the three passes together.
    EXPECT_TRUE(messages.shown().empty());
}

// Both complaints come in one message, a line for each. The dialog is reached directly, without
// the New button, and must stay open with the two original products untouched.
TEST_F(ProduceWindow, TheNewProductDialogAsksForBothFields)
{
    frmAddProduce* window = openProduce();
    frmAddProduct* dialog = frmAddProduct::reach(window);
    QTest::mouseClick(dialog->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{"Please enter the name of the product\nPlease enter the unit of measure\n"});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(products().size(), 2);
}

// The window shows Milk, the first product; an amount typed for it is lost
// only when the user lets it go.
TEST_F(ProduceWindow, WithdrawingAProductRemovesEveryRowOfItsNameAndOnlyThenClosesTheWindow)
{
    // The first question, put before any product is withdrawn.
    const QString withdraw = QStringLiteral("Are you sure you want to no longer have this product choice available for "
                                            "new records?\nThis product may still appear in existing records.");
    const QString discard =
        QStringLiteral("The changes to this record have not been saved.\nDo you want to discard them?");
    using messages::Answer;
    struct Case {
        const char* name;
        const char* product;
        bool typed; // an amount typed into the window first
        // The replies in the order the questions are put: first the withdrawal, then the
        // discarding of typed input.
        std::vector<Answer> answers;
        QStringList asked;
        QStringList left;
        bool windowOpen;
    };
    // The three rows each pass starts with. Milk is there twice, so a withdrawal by name has two
    // rows to remove.
    const QStringList all{"Milk|L", "Wool|kg", "Milk|L"};
    // The rows go only after both answers: with "Wool", Yes then No leaves the table whole, while
    // Yes then Yes leaves the two Milk rows. "milk" matches no product because case counts, so
    // after the first Yes nothing is removed and the second question never comes.
    const Case cases[] = {
        {"duplicates together", "Milk", true, {Answer::Yes, Answer::Yes}, {withdraw, discard}, {"Wool|kg"}, false},
        {"nothing typed, nothing asked", "Milk", false, {Answer::Yes}, {withdraw}, {"Wool|kg"}, false},
        {"No keeps the window's input", "Milk", true, {Answer::No}, {withdraw}, all, true},
        {"a name no product has", "milk", true, {Answer::Yes}, {withdraw}, all, true},
        {"another product's withdrawal keeps the typed input", "Wool", true, {Answer::Yes, Answer::No},
         {withdraw, discard}, all, true},
        {"another product's withdrawal lets the typed input go", "Wool", true, {Answer::Yes, Answer::Yes},
         {withdraw, discard}, {"Milk|L", "Milk|L"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database.exec(QStringLiteral("DELETE FROM productInfo"));
        for (const char* row : {"('Milk', 'L')", "('Wool', 'kg')", "('Milk', 'L')"})
            insert(QStringLiteral("INSERT INTO productInfo (productName, productMeasure) VALUES %1").arg(QLatin1String(row)));
        // The counter runs on across passes, so it starts from zero for the check on this one.
        reloads = 0;
        frmAddProduce* window = openProduce();
        ASSERT_EQ(window->cboProduce->currentText(), QStringLiteral("Milk"));
        // Typed as key presses, so the window has unsaved input to ask about.
        if (c.typed) type(window->txtAmount, QStringLiteral("4"));
        QTest::mouseClick(window->btnDeleteProduct, Qt::LeftButton);
        frmDeleteProduct* dialog = frmDeleteProduct::openOne();
        ASSERT_NE(dialog, nullptr);
        // Three rows must give two entries, as the duplicate Milk is offered once.
        dialog->fillProducts();
        EXPECT_EQ(dialog->cboProduce->count(), 2) << "each name once";
        dialog->cboProduce->setEditText(QString::fromLatin1(c.product));
        ScriptedMessages shown;
        // Queued before the click, since both questions can come up while it is handled.
        for (const Answer answer : c.answers) shown.answer(answer);
        QTest::mouseClick(dialog->cmdDelete, Qt::LeftButton);
        settle();
        EXPECT_EQ(shown.texts(), c.asked);
        if (c.asked.size() > 1) {
            EXPECT_EQ(shown.shown().back().title, QStringLiteral("Discard changes?"));
        }
        // The product dialog closes whatever the answers were, even after No.
        EXPECT_EQ(frmDeleteProduct::openOne(), nullptr);
        EXPECT_EQ(products(), c.left);
        // One reload is asked for when the withdrawal goes through and closes the window, and none
        // when the window stays.
        EXPECT_EQ(reloads, c.windowOpen ? 0 : 1);
        // Doubles as a guard: in the other cases the window has been released by settle(). The
        // cases that keep it open all typed "4", so that amount has to be there still.
        if (c.windowOpen) {
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(window->cboProduce->currentText(), QStringLiteral("Milk"));
            EXPECT_EQ(window->txtAmount->text(), QStringLiteral("4"));
            discardingClose::close(window);
        }
        settle();
    }
}

// Deletes through one window with two clicks: the first is answered No and leaves entry and window
// alone, the second Yes and removes both.
TEST_F(ProduceWindow, DeleteAsksRemovesTheEntryAndCloses)
{
    // The entry names bella, which the window title below is expected to show.
    const QString id = insert(QStringLiteral("INSERT INTO produce (nameId, amount) VALUES (?, '3')"), {bella});
    frmAddProduce* window = openProduce(true, id);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Edit Produce - Bella"));
    EXPECT_EQ(window->btnSave->text(), QStringLiteral("Update"));
    // Both answers are queued ahead and used in order, one for each click.
    messages.answer(messages::Answer::No);
    messages.answer(messages::Answer::Yes);
    QTest::mouseClick(window->btnDelete, Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("produce")), 1);
    EXPECT_TRUE(window->isVisible());
    QTest::mouseClick(window->btnDelete, Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("produce")), 0);
    EXPECT_FALSE(window->isVisible());
    // The same question twice and nothing else, so the removal itself is not announced.
    EXPECT_EQ(messages.texts(), QStringList(2, QStringLiteral("Are you sure you want to permanently delete this record?")));
}

} // namespace
