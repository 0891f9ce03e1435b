// The purchase window on its real controls: opening, the checks, a new
// purchase with its finance row and the seller's note, an update by the
// animal, delete by the row loaded, another purchase, and a new seller.
#include "tradefixture.h"

#include "base/mysystem_dates.h"
#include "support/discardingclose.h"

#include <QTest>

#include <optional>

namespace {

using editwindows::Mode;

// The tests press real buttons and fill real widgets, then read the outcome in three places: the
// tables through row() and count(), the boxes through messages, and openWindow() for whether the
// window closed. Bella, shown as "Oak Bella", is the current animal until a test calls
// SetCurrentAnimal, and the contact ann starts with the notes "Breeder". A box for which no answer
// was scripted counts as answered No.
class PurchaseWindow : public TradeWindowFixture {
protected:
    frmAddPurchase* add() { return pressAdd<frmAddPurchase>("Purchases"); }
    // Takes the id as insert() returned it and passes it on with the finance section's
    // currentPurchaseId, so the Edit button works on exactly that row.
    frmAddPurchase* edit(const QString& id)
    {
        return pressEdit<frmAddPurchase>("Purchases", window->financeSection().currentPurchaseId, id);
    }
    // Writes the row by SQL, past the window, so no finance row and no seller's note come with it;
    // whatever a test later finds there was written by the window. The fixed notes and date, "Vet
    // checked" and 2024-01-05, are what the tests expect to see in the fields. Returns the id of
    // the new row.
    QString storedPurchase(const QString& animal, const char* seller = "Ann Lee", const char* price = "120")
    {
        return insert("INSERT INTO purchases (nameId, purchasedFrom, Notes, DatePurchased, Price) "
                      "VALUES (?, ?, 'Vet checked', '2024-01-05', ?)",
                      {animal, QString::fromLatin1(seller), QString::fromLatin1(price)});
    }
};

// Holds only while Bella has no purchase: with one stored, the same button opens that purchase in
// Edit mode instead.
TEST_F(PurchaseWindow, AddingShowsTheCurrentAnimalNoDeleteAndNoRowId)
{
    frmAddPurchase* purchase = add();
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(purchase->windowTitle(), QStringLiteral("Add Purchase"));
    EXPECT_EQ(purchase->mode(), Mode::Add);
    EXPECT_EQ(purchase->cmdSave->text(), QStringLiteral("Save"));
    // isVisibleTo() asks whether the button would show whenever its window does, so the answer
    // does not depend on the window being on the screen at this moment.
    EXPECT_FALSE(purchase->cmdDelete->isVisibleTo(purchase));
    EXPECT_FALSE(purchase->txtID->isVisibleTo(purchase)) << "the row id is the window's, not the user's";
    EXPECT_EQ(purchase->picName->txtId->text(), bella);
    EXPECT_EQ(purchase->picName->txtName->text(), QStringLiteral("Oak Bella"));
    EXPECT_FALSE(purchase->picName->listMine);
    EXPECT_TRUE(purchase->picName->findSex.isEmpty());
    EXPECT_EQ(purchase->picSeller->slotCategory(), QStringLiteral("Seller"));
    EXPECT_TRUE(purchase->txtPurchaseNotes->tabChangesFocus());
    // Only the start of the tip is compared. The example date that ends it follows the system's
    // short date format and differs from one machine to another.
    EXPECT_TRUE(purchase->txtDatePurchased->toolTip().startsWith(
        QStringLiteral("Enter the date in the same format as your system Short Date\nfor example - ")));
    EXPECT_TRUE(messages.shown().empty());
}

// All three fields are wrong at once, which shows that the checks run to the end and collect their
// texts instead of stopping at the first problem. The list of texts has one element, so it is one
// box with joined lines.
TEST_F(PurchaseWindow, NameDateAndPriceWrongGiveOneBoxWithTheThreeTextsInOrder)
{
    frmAddPurchase* purchase = add();
    ASSERT_NE(purchase, nullptr);
    // Add has already filled in Bella, so the name has to be emptied for its check to fail.
    purchase->picName->clear();
    purchase->txtDatePurchased->setText(QStringLiteral("someday"));
    // The comma is what makes this price fail: a grouped number does not count as numeric.
    purchase->txtPrice->setText(QStringLiteral("1,200"));
    QTest::mouseClick(purchase->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.texts(),
              QStringList{"Please enter the name of the Dog you have purchased.\n"
                          "Please enter the date purchased in the same date format as your Operating System "
                          "Settings.\nUse yyyy-mm-dd if your local date format causes errors.\n"
                          "Please enter the price as a numeric value."});
    EXPECT_EQ(count("purchases"), 0);
    EXPECT_EQ(openWindow<frmAddPurchase>(), purchase);
    // No seller was chosen. The save writes "Unknown" into the field before it knows whether the
    // checks pass, so the name stays there after a refusal.
    EXPECT_EQ(purchase->picSeller->txtName->text(), QStringLiteral("Unknown")) << "set whatever the checks found";
}

// A new purchase: the row, a finance row for a price, the seller's note,
// then the question; No closes and refills the Purchases list.
TEST_F(PurchaseWindow, ANewPurchaseStoresItsRowFinanceRowAndTheSellersNote)
{
    // The price takes two forms. Typed as 12.5 it is stored as 12.50 in the purchase, while 150
    // stays 150; the finance row and the note always carry two decimals, so 150 becomes 150.00
    // there. An empty price is stored as 0 and makes no finance row. The expected note starts with
    // a line break because it is appended to the text the contact already has.
    const struct {
        const char* what;
        const char* seller; // "" none; "Ann Lee" picked from the contacts
        const char* price;
        const char* stored; // purchasedFrom|Price|DatePurchased
        const char* finance; // "" none
        const char* note;    // added to Ann's notes, "" none
    } cases[] = {
        {"no seller, no price", "", "", "Unknown|0|2024-03-01", "", ""},
        {"a price", "Ann Lee", "150", "Ann Lee|150|2024-03-01", "Initial Purchase|Purchase of Oak Bella|150.00",
         "\n2024-03-01 - sold Oak Bella $150.00\nFrom her kennel"},
        {"cents", "Ann Lee", "12.5", "Ann Lee|12.50|2024-03-01", "Initial Purchase|Purchase of Oak Bella|12.50",
         "\n2024-03-01 - sold Oak Bella $12.50\nFrom her kennel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has to start clean. With the last purchase still stored, Add would open it in
        // Edit mode, and old finance rows or notes would spoil the counts and texts compared
        // below.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM purchases")));
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM expenditure")));
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE contacts SET notes = 'Breeder'")));
        const ScriptedMessages asked; // this case's own messages
        frmAddPurchase* purchase = add();
        ASSERT_NE(purchase, nullptr);
        // Tests the first character, so the empty string means that nobody is chosen and the row
        // gets "Unknown".
        if (*c.seller) chooseContact(purchase->picSeller, ann);
        purchase->txtDatePurchased->setText(QStringLiteral("2024-03-01"));
        purchase->txtPrice->setText(QString::fromLatin1(c.price));
        purchase->txtPurchaseNotes->setPlainText(QStringLiteral("From her kennel"));
        QTest::mouseClick(purchase->cmdSave, Qt::LeftButton);

        // The question is the only box: a successful insert is not announced by one of its own. It
        // must be there before front() is read, hence ASSERT.
        ASSERT_EQ(asked.shown().size(), 1U);
        EXPECT_EQ(asked.shown().front().text, QStringLiteral("Do you want to add another purchase?"));
        EXPECT_EQ(asked.shown().front().title, QStringLiteral("Add Purchase"));
        EXPECT_EQ(openWindow<frmAddPurchase>(), nullptr) << "No closes";
        EXPECT_EQ(row("SELECT nameId FROM purchases"), bella);
        // row() joins the columns with a bar, so a single string checks the whole row.
        EXPECT_EQ(row("SELECT purchasedFrom, Price, DatePurchased FROM purchases"), QString::fromLatin1(c.stored));
        EXPECT_EQ(count("expenditure"), *c.finance ? 1 : 0);
        if (*c.finance) {
            EXPECT_EQ(row("SELECT category, details, expense FROM expenditure"), QString::fromLatin1(c.finance));
        }
        // With no seller chosen the expected addition is empty, and Ann's notes must still read
        // "Breeder" alone.
        EXPECT_EQ(notesOf(ann), QStringLiteral("Breeder") + QString::fromLatin1(c.note));
        EXPECT_FALSE(publicVar.editmode);
    }
}

// A refused insert says so as a save does, then why, and the window stays
// with what was typed.
TEST_F(PurchaseWindow, ARefusedNewPurchaseIsToldAndLeavesTheWindowOpen)
{
    // The trigger makes SQLite abort every insert into purchases with this text. The save
    // therefore gets through the window's own checks and fails in the database, which is the path
    // wanted here.
    insert("CREATE TRIGGER refuse BEFORE INSERT ON purchases BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    frmAddPurchase* purchase = add();
    ASSERT_NE(purchase, nullptr);
    // Date and price are valid, so no check can stop the save before it reaches the insert.
    purchase->txtDatePurchased->setText(QStringLiteral("2024-03-01"));
    purchase->txtPrice->setText(QStringLiteral("150"));
    QTest::mouseClick(purchase->cmdSave, Qt::LeftButton);
    // Three boxes in this order: the failure, the reason as the database gave it, and the failure
    // once more.
    EXPECT_EQ(messages.texts(), (QStringList{"Record failed to save", "Error saving record - disk is full", "Record failed to save"}));
    EXPECT_EQ(openWindow<frmAddPurchase>(), purchase);
    EXPECT_EQ(purchase->txtPrice->text(), QStringLiteral("150"));
    EXPECT_EQ(count("purchases"), 0);
}

// A window whose file closed under it (its herd's connection closed) saves
// nothing and says that no database is open, in the one message of every
// window.
TEST_F(PurchaseWindow, SaveWithItsFileClosedSaysNoDatabaseIsOpen)
{
    frmAddPurchase* purchase = add();
    ASSERT_NE(purchase, nullptr);
    purchase->txtDatePurchased->setText(QStringLiteral("2024-03-01"));
    purchase->txtPrice->setText(QStringLiteral("150"));
    // The test holds its own reference to the herd and closes just the connection, so the window
    // still has a herd object but one whose database is closed.
    const std::shared_ptr<Herd> herd = purchase->herd();
    ASSERT_TRUE(herd);
    herd->connection().close();
    QTest::mouseClick(purchase->cmdSave, Qt::LeftButton);
    // The fields were filled correctly, so this one box comes from the closed connection and not
    // from the checks.
    EXPECT_EQ(messages.texts(), QStringList{"Please open a database first"});
    EXPECT_EQ(openWindow<frmAddPurchase>(), purchase);
}

// Add on an animal that has a purchase opens that purchase, filled, titled
// and buttoned as its Edit, so what a Save rewrites is seen first.
TEST_F(PurchaseWindow, AddOnAnAnimalWithAPurchaseOpensThatPurchaseForEditing)
{
    // The price differs from the helper's default of 120, so a 96 in the window can only come from
    // this row.
    const QString stored = storedPurchase(bella, "Ann Lee", "96");
    frmAddPurchase* purchase = add();
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(purchase->mode(), Mode::Edit);
    EXPECT_EQ(purchase->rowId(), stored);
    EXPECT_EQ(purchase->windowTitle(), QStringLiteral("Edit Purchase Information"));
    EXPECT_EQ(purchase->cmdSave->text(), QStringLiteral("Update"));
    EXPECT_TRUE(purchase->cmdDelete->isVisibleTo(purchase));
    EXPECT_EQ(purchase->picName->txtName->text(), QStringLiteral("Oak Bella"));
    EXPECT_EQ(purchase->picSeller->txtName->text(), QStringLiteral("Ann Lee"));
    EXPECT_EQ(purchase->txtPrice->text(), QStringLiteral("96"));
    // The table holds yyyy-mm-dd and the field shows the system's short date. The expected text
    // goes through the same conversion, since a fixed one would match on some machines only.
    EXPECT_EQ(purchase->txtDatePurchased->text(), mysystem::convSqlToShortDate(QStringLiteral("2024-01-05")));
    EXPECT_EQ(purchase->txtPurchaseNotes->toPlainText(), QStringLiteral("Vet checked"));
    // Filling the fields from the row must not count as typing, or closing an untouched window
    // would look like losing changes.
    EXPECT_FALSE(purchase->hasUnsavedChanges()) << "shown as stored, nothing typed";

    purchase->txtPrice->setText(QStringLiteral("99.5"));
    QTest::mouseClick(purchase->cmdSave, Qt::LeftButton);
    // The window already shows the row it rewrites, so there is nothing to confirm, and an update
    // does not ask about another purchase either. If a box does appear, its text is printed with
    // the failure.
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(openWindow<frmAddPurchase>(), nullptr);
    EXPECT_EQ(count("purchases"), 1);
    // The id is the old one, so the row was updated in place and not deleted and inserted again.
    // The price 99.5 is stored as 99.50, and the date comes back from its displayed form as the
    // same 2024-01-05.
    EXPECT_EQ(row("SELECT id, purchasedFrom, Price, DatePurchased FROM purchases"),
              stored + QStringLiteral("|Ann Lee|99.50|2024-01-05"));
    // storedPurchase() made no finance row, so this one was written by the update.
    EXPECT_EQ(row("SELECT expense FROM expenditure WHERE category = 'Initial Purchase'"), QStringLiteral("99.50"));
    // The seller is told of a new purchase only; an update leaves the notes alone.
    EXPECT_EQ(notesOf(ann), QStringLiteral("Breeder"));
}

// A Save that would rewrite a stored purchase the window does not show (an
// animal chosen in Add, or another animal chosen in Edit) names that
// purchase and asks; No stores nothing and keeps the window with what was
// typed, Yes rewrites the animal's row.
TEST_F(PurchaseWindow, AStoredPurchaseTheWindowDoesNotShowIsReplacedOnlyAfterYes)
{
    // Two ways of reaching a purchase that is not on view, each with both answers. In all four
    // Bella's row is the one at stake, never Otto's.
    const struct {
        const char* name;
        bool editing; // Otto's purchase shown, else Add for Otto
        messages::Answer answer;
    } cases[] = {
        {"add, No", false, messages::Answer::No},
        {"add, Yes", false, messages::Answer::Yes},
        {"edit of another animal's purchase, No", true, messages::Answer::No},
        {"edit of another animal's purchase, Yes", true, messages::Answer::Yes},
    };
    // The question describes the stored row, not the typed one: its date in the system's format,
    // its seller, and its price of 96 written as $96.00.
    const QString question = QStringLiteral("Oak Bella already has a purchase record (")
                             + mysystem::convSqlToShortDate(QStringLiteral("2009-06-14"))
                             + QStringLiteral(", Jo Marsh, $96.00).\nDo you want to replace it with this one?");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM purchases")));
        const QString bellas = insert("INSERT INTO purchases (nameId, purchasedFrom, Notes, DatePurchased, Price) "
                                      "VALUES (?, 'Jo Marsh', 'Her first', '2009-06-14', '96')",
                                      {bella});
        // Otto, the current animal, has a purchase only where it is shown.
        const QString ottos = c.editing ? storedPurchase(otto) : QString();
        // Otto has to be current here. With Bella current, Add would open her purchase for editing
        // and the save would have nothing to ask about.
        window->SetCurrentAnimal(otto);
        ScriptedMessages asked;
        // The answer has to be in place before the click, because the box is answered while
        // mouseClick() is still running.
        asked.answer(c.answer);
        frmAddPurchase* purchase = c.editing ? edit(ottos) : add();
        ASSERT_NE(purchase, nullptr);
        EXPECT_EQ(purchase->mode(), c.editing ? Mode::Edit : Mode::Add);
        // Changes the animal in the chooser only. The window keeps the mode and the row it opened
        // with, and so does not show Bella's purchase.
        chooseAnimal(purchase->picName, bella);
        chooseContact(purchase->picSeller, ann);
        purchase->txtDatePurchased->setText(QStringLiteral("2024-03-01"));
        purchase->txtPrice->setText(QStringLiteral("150"));
        purchase->txtPurchaseNotes->setPlainText(QStringLiteral("From her kennel"));
        QTest::mouseClick(purchase->cmdSave, Qt::LeftButton);

        // One box even after Yes: replacing a row counts as an update, so the question about
        // another purchase does not follow.
        ASSERT_EQ(asked.shown().size(), 1U) << asked.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(asked.shown().front().text, question);
        EXPECT_EQ(asked.shown().front().title, QStringLiteral("Replace Purchase?"));
        const bool replaced = c.answer == messages::Answer::Yes;
        // Looked up by Bella's old id, which shows that Yes rewrites her row in place. After No,
        // all four columns must be as inserted.
        EXPECT_EQ(row("SELECT purchasedFrom, Notes, DatePurchased, Price FROM purchases WHERE id = ?", {bellas}),
                  replaced ? QStringLiteral("Ann Lee|From her kennel|2024-03-01|150")
                           : QStringLiteral("Jo Marsh|Her first|2009-06-14|96"));
        // When Otto's purchase was on view there are two rows whatever the answer: his is neither
        // removed nor turned into hers.
        EXPECT_EQ(count("purchases"), c.editing ? 2 : 1);
        // A refused replacement must not leave a finance row behind, so Bella has one after Yes
        // only.
        EXPECT_EQ(row("SELECT COUNT(*) FROM expenditure WHERE nameId = ?", {bella}),
                  replaced ? QStringLiteral("1") : QStringLiteral("0"));
        if (replaced) {
            EXPECT_EQ(openWindow<frmAddPurchase>(), nullptr);
        } else {
            EXPECT_EQ(openWindow<frmAddPurchase>(), purchase) << "No keeps the window";
            EXPECT_EQ(purchase->txtPrice->text(), QStringLiteral("150"));
            // The typed values are still unsaved after No, so the window is closed by the helper
            // that gives them up.
            discardingClose::close(purchase);
            // Objects handed to deleteLater() go when their DeferredDelete event is delivered. No
            // event loop runs between the cases, so the events are delivered here, before the next
            // case opens its window.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM expenditure")));
    }
}

// In edit mode another animal without a purchase gets a row of its own;
// the shown row stays as it was.
TEST_F(PurchaseWindow, EditWithAnotherAnimalInsertsARowForIt)
{
    const QString shown = storedPurchase(bella);
    frmAddPurchase* purchase = edit(shown);
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(purchase->windowTitle(), QStringLiteral("Edit Purchase Information"));
    EXPECT_EQ(purchase->cmdSave->text(), QStringLiteral("Update"));
    EXPECT_TRUE(purchase->cmdDelete->isVisibleTo(purchase));
    EXPECT_EQ(purchase->txtPurchaseNotes->toPlainText(), QStringLiteral("Vet checked"));
    // Otto has no purchase, so this save replaces nothing and no question about replacing comes
    // first.
    chooseAnimal(purchase->picName, otto);
    QTest::mouseClick(purchase->cmdSave, Qt::LeftButton);
    // The question belongs to the insert and not to the mode: it appears although the window was
    // opened by Edit.
    EXPECT_EQ(messages.texts(), QStringList{"Do you want to add another purchase?"});
    EXPECT_EQ(count("purchases"), 2);
    EXPECT_EQ(row("SELECT nameId, Price FROM purchases WHERE id = ?", {shown}), bella + QStringLiteral("|120"));
    // The price was not typed again. The 120 loaded from Bella's row was still in the field and is
    // stored for Otto as well.
    EXPECT_EQ(row("SELECT Price FROM purchases WHERE nameId = ?", {otto}), QStringLiteral("120"));
}

// Delete removes the row the window loaded, whatever its id field shows.
TEST_F(PurchaseWindow, DeleteAfterYesRemovesTheLoadedRowAndEmptiesTheDateBought)
{
    // Two purchases are needed: the one the window loads, and another that a delete by the wrong
    // id would hit.
    const QString other = storedPurchase(otto);
    const QString shown = storedPurchase(bella);
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET DateBought = '2024-01-05' WHERE id = ?"), {bella}));
    insert("INSERT INTO expenditure (nameId, category, expense) VALUES (?, 'Initial Purchase', '120.00')", {bella});
    frmAddPurchase* purchase = edit(shown);
    ASSERT_NE(purchase, nullptr);
    // The id field now names Otto's row. If the delete read the field instead of the id kept at
    // loading, his purchase would go and Bella's would stay.
    purchase->txtID->setText(other);

    // The first click has no scripted answer and so counts as No; the second, after answer(Yes),
    // goes through with it.
    QTest::mouseClick(purchase->cmdDelete, Qt::LeftButton);
    ASSERT_EQ(messages.shown().size(), 1U);
    EXPECT_EQ(messages.shown().front().text, QStringLiteral("Are you sure you want to permanently delete this record?"));
    EXPECT_EQ(messages.shown().front().title, QStringLiteral("Delete Purchase?"));
    EXPECT_EQ(openWindow<frmAddPurchase>(), purchase) << "No keeps the window";
    EXPECT_EQ(count("purchases"), 2);

    messages.answer(messages::Answer::Yes);
    QTest::mouseClick(purchase->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(openWindow<frmAddPurchase>(), nullptr);
    EXPECT_EQ(row("SELECT id FROM purchases"), other);
    // The animal's own record follows the delete: her purchase date is emptied along with the row.
    EXPECT_EQ(row("SELECT DateBought FROM tree WHERE id = ?", {bella}), QString());
    // The finance row stays, so deleting a purchase does not take back what was booked for it.
    EXPECT_EQ(count("expenditure"), 1);
    // One question for each click and nothing more: a successful delete shows no box.
    EXPECT_EQ(messages.shown().size(), 2U);
}

// The date is left empty on purpose or not, the save accepts it: the only box is the question
// about another purchase.
TEST_F(PurchaseWindow, YesToAnotherEmptiesTheFieldsAndChoosersAndKeepsTheNotes)
{
    frmAddPurchase* purchase = add();
    ASSERT_NE(purchase, nullptr);
    chooseContact(purchase->picSeller, ann);
    purchase->txtPrice->setText(QStringLiteral("150"));
    purchase->txtPurchaseNotes->setPlainText(QStringLiteral("From her kennel"));
    messages.answer(messages::Answer::Yes);
    QTest::mouseClick(purchase->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{"Do you want to add another purchase?"});
    ASSERT_EQ(openWindow<frmAddPurchase>(), purchase);
    // A braced list in a range-for needs one element type. The two casts bring the price and date
    // fields to the plain QLineEdit pointer of the chooser fields.
    for (const QLineEdit* field : {static_cast<QLineEdit*>(purchase->txtPrice), static_cast<QLineEdit*>(purchase->txtDatePurchased),
                                   purchase->picName->txtName, purchase->picName->txtId, purchase->picSeller->txtName,
                                   purchase->picSeller->txtId})
        EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
    EXPECT_EQ(purchase->txtPurchaseNotes->toPlainText(), QStringLiteral("From her kennel"));
    EXPECT_FALSE(publicVar.editmode);
    // The notes are still in the window but were stored with the purchase, so they must not count
    // as unsaved.
    EXPECT_FALSE(purchase->hasUnsavedChanges());
}

TEST_F(PurchaseWindow, NewOpensTheContactWindowWhoseNewContactBecomesTheSeller)
{
    frmAddPurchase* purchase = add();
    ASSERT_NE(purchase, nullptr);
    QTest::mouseClick(purchase->cmdAddContact, Qt::LeftButton);
    frmAddContact* contact = frmAddContact::sharedIfOpen();
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->windowTitle(), QStringLiteral("Add New Contact"));
    // The category starts blank here, although the seller chooser itself has the category
    // "Seller"; the sale window fills in "Buyer" instead.
    EXPECT_TRUE(contact->cboCategory->currentText().isEmpty());
    contact->txtName->setText(QStringLiteral("Bea Moss"));
    contact->cmdSave->click();
    EXPECT_EQ(purchase->picSeller->txtName->text(), QStringLiteral("Bea Moss"));
    // The id has to come back with the name, since it is what tells two contacts of the same name
    // apart.
    EXPECT_FALSE(purchase->picSeller->txtId->text().isEmpty());
    EXPECT_TRUE(messages.shown().empty());
}

// Of two contacts of one name, the one picked is told; a name typed or
// loaded alone tells the first.
TEST_F(PurchaseWindow, OfTwoNamesakesThePickedOneGetsTheNote)
{
    // Inserted after ann, so she remains the first of the two when only the name is known.
    const QString namesake = insert("INSERT INTO contacts (name, notes) VALUES ('Ann Lee', 'Judge')");
    const struct {
        const char* what;
        QString picked; // "" a name only
        QString told;
        QString untold;
        const char* untoldNotes;
    } cases[] = {
        {"the second picked", namesake, namesake, ann, "Breeder"},
        {"a name only", QString(), ann, namesake, "Judge"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM purchases")));
        // Puts both notes back before each case, "Breeder" for ann and "Judge" for the namesake.
        // Otherwise the note from the first case would still be there in the second.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE contacts SET notes = CASE id WHEN ? THEN 'Breeder' ELSE 'Judge' END"), {ann}));
        const ScriptedMessages asked;
        frmAddPurchase* purchase = add();
        ASSERT_NE(purchase, nullptr);
        // Setting the text gives a name without picking a contact, so the save has to search by
        // name and arrives at ann. chooseContact() picks one contact by id.
        if (c.picked.isEmpty())
            purchase->picSeller->txtName->setText(QStringLiteral("Ann Lee"));
        else
            chooseContact(purchase->picSeller, c.picked);
        purchase->txtDatePurchased->setText(QStringLiteral("2024-03-01"));
        purchase->txtPrice->setText(QStringLiteral("150"));
        QTest::mouseClick(purchase->cmdSave, Qt::LeftButton);
        EXPECT_EQ(asked.texts(), QStringList{"Do you want to add another purchase?"});
        // No purchase notes were typed, so the entry ends with the line break that would come
        // before them.
        EXPECT_TRUE(notesOf(c.told).endsWith(QStringLiteral("\n2024-03-01 - sold Oak Bella $150.00\n")));
        EXPECT_EQ(notesOf(c.untold), QString::fromLatin1(c.untoldNotes));
    }
}

} // namespace

namespace {

// Adding and editing at the standard and the largest text size: every
// caption fits, the window keeps its designed size.
TEST_F(PurchaseWindow, EveryCaptionFitsAtEachTextSizeAddingAndEditing)
{
    const QString stored = storedPurchase(bella);
    // The first window opened sets the measure, and the other three passes must match it.
    std::optional<QSize> designed;
    for (const int size : {11, 16}) {
        for (const bool editing : {false, true}) {
            SCOPED_TRACE(std::to_string(size) + (editing ? " edit" : " add"));
            // Set before the window is opened, so that the window is built at this text size.
            publicVar.gIntFontSize = size;
            frmAddPurchase* purchase = editing ? edit(stored) : add();
            ASSERT_NE(purchase, nullptr);
            if (!editing) {
                purchase->txtDatePurchased->setText(QStringLiteral("2024-03-01"));
                purchase->txtPrice->setText(QStringLiteral("150"));
            }
            expectCaptionsFit(purchase);
            const QWidget* content = purchase->findChild<QWidget*>(QStringLiteral("content"));
            if (!designed) designed = content->size();
            EXPECT_EQ(content->size(), *designed);
            screenshots::saveScreen(QStringLiteral("purchasewindow-%1-%2").arg(editing ? "edit" : "add").arg(size));
            discardingClose::close(purchase);
        }
    }
    // Neither opening nor closing the windows in any pass may have raised a box.
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
