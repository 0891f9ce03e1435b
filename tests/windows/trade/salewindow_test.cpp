// The sale window on its real controls: opening by mode, the money fields,
// the checks, a sale For Sale or Sold with its marks, finance row and the
// buyer's note, an update by the animal, delete, the close step, a new buyer,
// and a failure that leaves everything as it was.
#include "tradefixture.h"

#include "base/mysystem_dates.h"
#include "support/discardingclose.h"
#include "support/screenshots.h"
#include "windows/recordinglists.h"

#include <QDateTime>
#include <QTest>

#include <optional>

namespace {

using editwindows::Mode;
using editwindows::TabList;

// As with the purchases, the tests work the widgets and then read the tables, the boxes and the
// open window. A sale touches four tables: its own row in soldstock, the marks of the animal in
// tree, a finance row in expenditure and a note in contacts. Most tests check several of them
// together, because a save or delete has to keep them in step.
class SaleWindow : public TradeWindowFixture {
protected:
    frmAddSold* add() { return pressAdd<frmAddSold>("Sold"); }
    frmAddSold* edit(const QString& id)
    {
        return pressEdit<frmAddSold>("Sold", window->financeSection().currentSoldId, id);
    }
    // Writes the soldstock row alone. The marks in tree, the finance row and the buyer's note are
    // not set, so a test that needs the animal marked as sold has to do that itself. With a price
    // of 200 and a deposit of 50, the window has to show 150 owing.
    QString storedSale(const QString& animal)
    {
        return insert("INSERT INTO soldstock (nameId, DateForSale, DateSold, SoldTo, Price, Deposit) "
                      "VALUES (?, '2024-02-01', '2024-03-01', 'Ann Lee', '200', '50')",
                      {animal});
    }
    // Price, deposit and paid in full for a sale of Bella to Ann.
    void fillPaid(frmAddSold* sale)
    {
        // Sets no animal, so Bella must already be in the chooser. Add puts her there, but after
        // Yes to another sale the chooser is empty and the caller has to pick her again.
        chooseContact(sale->picBuyer, ann);
        sale->txtPrice->setText(QStringLiteral("200"));
        sale->txtDeposit->setText(QStringLiteral("50"));
        sale->txtDateSold->setText(QStringLiteral("2024-03-01"));
        sale->txtPurchaseNotes->setPlainText(QStringLiteral("Collects at Easter"));
    }
    // Gives the three marks as one string, such as "True|False|2024-03-01". Sold and forSale hold
    // words, and an empty column leaves nothing between the bars.
    QString marks(const QString& animal) { return row("SELECT Sold, forSale, DateSold FROM tree WHERE id = ?", {animal}); }

    // The text for a new sale that is paid. An update of a stored sale ends in "will be marked as
    // Sold" instead, so the two can be told apart.
    const QString soldMessage = QStringLiteral("Because you have received full payment for this Dog the record will "
                                               "appear on your SOLD tab");
    const QString another = QStringLiteral("Do you want to add another sale?");
};

TEST_F(SaleWindow, AddingShowsTodayReadyForSaleWithTheFocusAndEditingTheStoredSale)
{
    frmAddSold* sale = add();
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->windowTitle(), QStringLiteral("Add Sale"));
    EXPECT_EQ(sale->cmdSave->text(), QStringLiteral("Save"));
    EXPECT_FALSE(sale->cmdDelete->isVisibleTo(sale));
    EXPECT_FALSE(sale->txtID->isVisibleTo(sale));
    EXPECT_FALSE(sale->txtOwing->isEnabled());
    EXPECT_EQ(sale->txtDateForSale->text(), mysystem::cShortDate(QDateTime::currentDateTime()));
    // focusWidget() on a window names the child that has the focus or gets it once the window is
    // activated, so the window need not be active for this to hold.
    EXPECT_EQ(sale->focusWidget(), sale->txtDateForSale);
    EXPECT_EQ(sale->picName->txtName->text(), QStringLiteral("Oak Bella"));
    EXPECT_EQ(sale->picBuyer->slotCategory(), QStringLiteral("Buyer"));
    EXPECT_EQ(sale->txtPurchaseNotes->contextMenuPolicy(), Qt::CustomContextMenu) << "the four Edit items";
    EXPECT_TRUE(sale->txtPurchaseNotes->tabChangesFocus());
    EXPECT_FALSE(sale->txtPurchaseNotes->acceptRichText());
    EXPECT_EQ(sale->lblCollectedHelp->text(), QStringLiteral("When a Paid In Full date is entered the Dog will be marked as sold."));
    discardingClose::close(sale);

    // The sale is stored only now, after the Add part. Stored earlier, it would have been opened
    // by Add in Edit mode.
    frmAddSold* edited = edit(storedSale(bella));
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->windowTitle(), QStringLiteral("Edit Sale Information"));
    EXPECT_EQ(edited->cmdSave->text(), QStringLiteral("Update"));
    EXPECT_TRUE(edited->cmdDelete->isVisibleTo(edited));
    EXPECT_EQ(edited->txtDateForSale->text(), mysystem::convSqlToShortDate(QStringLiteral("2024-02-01")));
    // The stored row was given no owing amount; the window works it out on loading as 200 less 50.
    EXPECT_EQ(edited->txtOwing->text(), QStringLiteral("150"));
    EXPECT_EQ(edited->lblmnyOwing->text(), QStringLiteral("$150.00"));
    EXPECT_TRUE(publicVar.editmode);
    EXPECT_TRUE(messages.shown().empty());
}

// The window is about one animal: its texts name it by the singular word,
// whichever form the settings hold.
TEST_F(SaleWindow, ItsTextsNameOneAnimalInTheSingular)
{
    // Covers a plural in "ies" that needs more than dropping its last letter, a word that is
    // singular already and must stay so, a plain "s", and a name of two words.
    const struct {
        const char* stored;
        const char* one;
    } words[] = {{"Cavies", "Cavy"}, {"Cavy", "Cavy"}, {"Dogs", "Dog"}, {"Guinea Pigs", "Guinea Pig"}};
    for (const auto& word : words) {
        SCOPED_TRACE(word.stored);
        // The help label is read as soon as the window is open, so the setting has to be in place
        // before add().
        herdSettings().animalType = QString::fromLatin1(word.stored);
        const QString one = QString::fromLatin1(word.one);
        ScriptedMessages local;
        frmAddSold* sale = add();
        ASSERT_NE(sale, nullptr);
        EXPECT_EQ(sale->lblCollectedHelp->text(),
                  QStringLiteral("When a Paid In Full date is entered the %1 will be marked as sold.").arg(one));
        sale->picName->clear();
        QTest::mouseClick(sale->cmdSave, Qt::LeftButton);
        // The box holds the name line alone: the date was filled in at opening, and an empty price
        // or deposit is accepted.
        EXPECT_EQ(local.texts(), QStringList{QStringLiteral("Please enter the name of the %1 you have sold.\n").arg(one)});
        discardingClose::close(sale);
    }
}

// The owing follows the price and the deposit, each label its amount.
TEST_F(SaleWindow, TheOwingAndTheMoneyLabelsFollowThePriceAndTheDeposit)
{
    frmAddSold* sale = add();
    ASSERT_NE(sale, nullptr);
    // The steps run in order in one window. From the first to the second only the deposit changes,
    // from the second to the third only the price, so each field has to update the owing by
    // itself. An empty deposit counts as nothing, and its label reads "$.00" without a zero in
    // front. As binary doubles, 19.99 less 9.99 comes out slightly under 10, yet the field must
    // show 10.
    const struct {
        const char* price;
        const char* deposit;
        const char* owing;
        const char* priceShown;
        const char* depositShown;
        const char* owingShown;
    } steps[] = {
        {"200", "50", "150", "$200.00", "$50.00", "$150.00"},
        {"200", "", "200", "$200.00", "$.00", "$200.00"},
        {"300", "", "300", "$300.00", "$.00", "$300.00"},
        {"19.99", "9.99", "10", "$19.99", "$9.99", "$10.00"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.price) + " less " + step.deposit);
        sale->txtPrice->setText(QString::fromLatin1(step.price));
        sale->txtDeposit->setText(QString::fromLatin1(step.deposit));
        // setText() sends textChanged at once, so the owing is expected right away, without Enter
        // or a change of focus.
        EXPECT_EQ(sale->txtOwing->text(), QString::fromLatin1(step.owing));
        EXPECT_EQ(sale->lblmnyPrice->text(), QString::fromLatin1(step.priceShown));
        EXPECT_EQ(sale->lblmnyDeposit->text(), QString::fromLatin1(step.depositShown));
        EXPECT_EQ(sale->lblmnyOwing->text(), QString::fromLatin1(step.owingShown));
    }
}

// Four wrong fields give four texts in the order name, date, price, deposit. The deposit of 1,200
// fails for its comma, as a price would. Nothing is stored and the window stays open.
TEST_F(SaleWindow, EveryProblemOfTheFormIsOneLineOfOneBox)
{
    frmAddSold* sale = add();
    ASSERT_NE(sale, nullptr);
    sale->picName->clear();
    sale->txtDateForSale->setText(QStringLiteral("soon"));
    sale->txtPrice->setText(QStringLiteral("abc"));
    sale->txtDeposit->setText(QStringLiteral("1,200"));
    QTest::mouseClick(sale->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.texts(),
              QStringList{"Please enter the name of the Dog you have sold.\n"
                          "Please enter the date available for sale in the same date format as your Operating System "
                          "Settings.\nPlease enter the price as a numeric value\n"
                          "Please enter the deposit amount as a numeric value\n"});
    EXPECT_EQ(count("soldstock"), 0);
    EXPECT_EQ(openWindow<frmAddSold>(), sale);
}

// A new sale: paid in full it is Sold with its finance row and the buyer's
// note; only ready for sale it stays For Sale with neither.
TEST_F(SaleWindow, ANewSaleIsSoldOncePaidInFullElseForSale)
{
    // In the last case only the collected date is given. It then serves as the date sold too, both
    // in soldstock and in the animal's marks, so 2024-03-04 appears twice in the stored row. In
    // the middle case there is no such date: the price and deposit are stored, but no money is
    // booked and the buyer gets no note.
    const struct {
        const char* what;
        const char* dateSold;
        const char* collected;
        QStringList messages;
        const char* marks; // Sold|forSale|DateSold of the animal
        const char* stored; // DateSold|Collected|Price|Deposit
        int financeRows;
        bool noted;
        bool stillOpen; // the question asked
    } cases[] = {
        {"paid in full", "2024-03-01", "", {soldMessage, another}, "True|False|2024-03-01", "2024-03-01||200|50", 1, true,
         true},
        {"ready for sale only", "", "",
         {"Because you haven't entered a Date Paid In Full this record will remain on your FOR SALE tab"},
         "False|True|", "||200|50", 0, false, false},
        {"collected only", "", "2024-03-04", {soldMessage, another}, "True|False|2024-03-04", "2024-03-04|2024-03-04|200|50", 1,
         true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A sale left from the case before would make Add open it for editing, and an old finance
        // row would upset the count.
        for (const char* table : {"soldstock", "expenditure"})
            ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE contacts SET notes = 'Breeder'")));
        // DateSold is not reset here. The first case leaves 2024-03-01 in it, so the empty date
        // expected by the second case has to come from the save itself.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET Sold = 'False', forSale = 'False'")));
        const ScriptedMessages asked;
        frmAddSold* sale = add();
        ASSERT_NE(sale, nullptr);
        fillPaid(sale);
        // Replaces the date that fillPaid() has just set, with an empty text where the case is not
        // paid, so it has to come after that call.
        sale->txtDateSold->setText(QString::fromLatin1(c.dateSold));
        sale->txtDateCollected->setText(QString::fromLatin1(c.collected));
        QTest::mouseClick(sale->cmdSave, Qt::LeftButton);

        EXPECT_EQ(asked.texts(), c.messages);
        // Where the question is expected it comes last, after the message about the payment, and
        // back() picks it out.
        if (c.stillOpen) {
            EXPECT_EQ(asked.shown().back().title, QStringLiteral("Add Sale"));
        }
        EXPECT_EQ(openWindow<frmAddSold>(), nullptr) << "No, or nothing asked, closes";
        EXPECT_EQ(marks(bella), QString::fromLatin1(c.marks));
        EXPECT_EQ(row("SELECT DateSold, Collected, Price, Deposit FROM soldstock WHERE nameId = ?", {bella}),
                  QString::fromLatin1(c.stored));
        EXPECT_EQ(count("expenditure"), c.financeRows);
        if (c.financeRows) {
            // The income is the full price of 200, not the 150 still owing after the deposit.
            EXPECT_EQ(row("SELECT category, income, details FROM expenditure"),
                      QStringLiteral("Sales|200.00|Sale of Oak Bella"));
        }
        // The note carries the date sold or, where that is empty, the collected date. The text of
        // the notes field follows on the next line.
        EXPECT_EQ(notesOf(ann), c.noted ? QStringLiteral("Breeder\n") + QString::fromLatin1(*c.dateSold ? c.dateSold : c.collected)
                                                + QStringLiteral(" - purchased Oak Bella $200.00\nCollects at Easter")
                                          : QStringLiteral("Breeder"));
    }
}

// Yes to another, then the same animal again: the window no longer shows
// her sale, so the Save asks first; Yes updates the one row, no second note.
TEST_F(SaleWindow, ASecondSaveFromAddAsksThenUpdatesTheOneRowWithoutASecondNote)
{
    frmAddSold* sale = add();
    ASSERT_NE(sale, nullptr);
    fillPaid(sale);
    messages.answer(messages::Answer::Yes);
    QTest::mouseClick(sale->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), (QStringList{soldMessage, another}));
    ASSERT_EQ(openWindow<frmAddSold>(), sale);
    // After Yes the same window is used again with its fields emptied, except for the notes.
    EXPECT_TRUE(sale->picBuyer->txtName->text().isEmpty());
    EXPECT_TRUE(sale->lblmnyDeposit->text().isEmpty());
    EXPECT_EQ(sale->txtPurchaseNotes->toPlainText(), QStringLiteral("Collects at Easter"));
    // Kept to compare with after the second save, which must not add anything to it.
    const QString noted = notesOf(ann);

    // Picking Bella in the chooser does not load her sale. The window therefore does not show the
    // row it is about to rewrite, and that is what brings up the question.
    chooseAnimal(sale->picName, bella);
    fillPaid(sale);
    // Has to follow fillPaid(), which puts the price back to 200.
    sale->txtPrice->setText(QStringLiteral("250"));
    messages.answer(messages::Answer::Yes);
    QTest::mouseClick(sale->cmdSave, Qt::LeftButton);
    // messages keeps the boxes of both saves: two from the first, then the replace question and
    // the closing message from the second. The size is asserted because at(2) needs that entry to
    // exist.
    ASSERT_EQ(messages.texts().size(), 4);
    EXPECT_EQ(messages.texts().at(2),
              QStringLiteral("Oak Bella already has a sale record (") + mysystem::convSqlToShortDate(QStringLiteral("2024-03-01"))
                  + QStringLiteral(", Ann Lee, $200.00).\nDo you want to replace it with this one?"));
    EXPECT_EQ(messages.shown().at(2).title, QStringLiteral("Replace Sale?"));
    // The wording for an update. No question about another sale follows it, so the window closes.
    EXPECT_EQ(messages.texts().back(),
              QStringLiteral("Because you have received full payment for this Dog the record will be marked as Sold"));
    EXPECT_EQ(openWindow<frmAddSold>(), nullptr);
    EXPECT_EQ(count("soldstock"), 1);
    EXPECT_EQ(row("SELECT Price, SoldTo FROM soldstock"), QStringLiteral("250|Ann Lee"));
    // The finance row follows the new price, from 200.00 to 250.00.
    EXPECT_EQ(row("SELECT income FROM expenditure"), QStringLiteral("250.00"));
    EXPECT_EQ(notesOf(ann), noted);
}

// Add on an animal that has a sale opens that sale, filled, titled and
// buttoned as its Edit, so what a Save rewrites is seen first; the animal's
// sale date follows the sale she has.
TEST_F(SaleWindow, AddOnAnAnimalWithASaleOpensThatSaleForEditing)
{
    // The Add button of either page has to lead to the stored sale, whether the animal is listed
    // as sold or for sale.
    for (const char* page : {"Sold", "For Sale"}) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM soldstock")));
        const QString stored = storedSale(bella);
        // storedSale() does not touch tree, so the marks of a sold animal are set here. The old
        // date is what the new one has to replace.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET Sold = 'True', DateSold = '2024-03-01' WHERE id = ?"),
                                          {bella}));
        const ScriptedMessages told;

        frmAddSold* sale = pressAdd<frmAddSold>(page);

        ASSERT_NE(sale, nullptr);
        EXPECT_EQ(sale->mode(), Mode::Edit);
        EXPECT_EQ(sale->rowId(), stored);
        EXPECT_EQ(sale->windowTitle(), QStringLiteral("Edit Sale Information"));
        EXPECT_EQ(sale->cmdSave->text(), QStringLiteral("Update"));
        EXPECT_TRUE(sale->cmdDelete->isVisibleTo(sale));
        EXPECT_EQ(sale->picName->txtName->text(), QStringLiteral("Oak Bella"));
        EXPECT_EQ(sale->picBuyer->txtName->text(), QStringLiteral("Ann Lee"));
        EXPECT_EQ(sale->txtPrice->text(), QStringLiteral("200"));
        EXPECT_EQ(sale->txtDateSold->text(), mysystem::convSqlToShortDate(QStringLiteral("2024-03-01")));
        // Loading the fields also works out the owing and the money labels, and none of that may
        // count as a change by the user.
        EXPECT_FALSE(sale->hasUnsavedChanges()) << "shown as stored, nothing typed";
        screenshots::saveScreen(QStringLiteral("sale-add-opens-stored-") + QString::fromLatin1(page).remove(QLatin1Char(' ')));

        sale->txtPrice->setText(QStringLiteral("37"));
        sale->txtDateSold->setText(QStringLiteral("2025-04-02"));
        QTest::mouseClick(sale->cmdSave, Qt::LeftButton);

        // One message and no question, neither about replacing nor about another sale, because the
        // window showed the very row it updated.
        EXPECT_EQ(told.texts(),
                  QStringList{QStringLiteral("Because you have received full payment for this Dog the record will be marked as Sold")});
        EXPECT_EQ(openWindow<frmAddSold>(), nullptr);
        EXPECT_EQ(count("soldstock"), 1);
        // The id is unchanged and the buyer, who was not typed again, is still there: the row was
        // updated in place.
        EXPECT_EQ(row("SELECT id, DateSold, Price, SoldTo FROM soldstock"), stored + QStringLiteral("|2025-04-02|37|Ann Lee"));
        // The date in tree moves together with the one in soldstock, from 2024-03-01 to
        // 2025-04-02.
        EXPECT_EQ(marks(bella), QStringLiteral("True|False|2025-04-02"));
    }
}

TEST_F(SaleWindow, DeleteEmptiesSoldAndDateSoldAndKeepsForSale)
{
    const QString stored = storedSale(bella);
    // All three marks are filled first, so the test can tell which of them the delete empties and
    // which it leaves.
    ASSERT_TRUE(herdConnection().exec(
        QStringLiteral("UPDATE tree SET Sold = 'True', forSale = 'True', DateSold = '2024-03-01' WHERE id = ?"), {bella}));
    frmAddSold* sale = edit(stored);
    ASSERT_NE(sale, nullptr);
    messages.answer(messages::Answer::Yes);
    QTest::mouseClick(sale->cmdDelete, Qt::LeftButton);
    ASSERT_EQ(messages.shown().size(), 1U);
    EXPECT_EQ(messages.shown().front().title, QStringLiteral("Delete Sale?"));
    EXPECT_EQ(openWindow<frmAddSold>(), nullptr);
    EXPECT_EQ(count("soldstock"), 0);
    // Sold ends up empty, not "False", and DateSold is empty too, while forSale keeps its "True".
    EXPECT_EQ(marks(bella), QStringLiteral("|True|"));
}

// Closing refills the page shown: Sold with the option kept at opening,
// For Sale with its own combo's option as it closes.
TEST_F(SaleWindow, ClosingRefillsTheSalePageShownAndForgetsTheChosenRow)
{
    // Each case pairs the page on view at closing with the refills expected, as list and option
    // number. A page that lists no sales expects none.
    const struct {
        const char* page;
        std::vector<std::pair<TabList, int>> refills;
    } cases[] = {
        {"Sold", {{TabList::Sold, 2}}},
        {"For Sale", {{TabList::ForSale, 3}}},
        {"Purchases", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        RecordingLists lists;
        lists.options.insert(QStringLiteral("cboSaleOptions"), 2);
        // Set by hand, so that the false checked after closing can only come from the close step.
        publicVar.editmode = true;
        // Built directly and not through the Add button, so that the recording lists can be passed
        // in and every refill and clearing is noted.
        auto* sale = new frmAddSold(lists, window->openHerd(), nullptr); // deletes itself when closed
        // The options change while the window is open. Sold is still refilled with 2, the value at
        // opening, and not with this 1. For Sale is refilled with 3, which was set only after
        // opening and so must be read on closing.
        lists.options.insert(QStringLiteral("cboSaleOptions"), 1);
        lists.options.insert(QStringLiteral("cboForSaleOptions"), 3);
        // Set just before the close, which picks the list to refill by this name.
        publicVar.activeTab = QString::fromLatin1(c.page);
        discardingClose::close(sale);
        EXPECT_EQ(lists.refills, c.refills);
        // The chosen sale is forgotten on every page, also where nothing is refilled.
        EXPECT_EQ(lists.cleared, std::vector<TabList>{TabList::ActiveSaleList});
        EXPECT_FALSE(publicVar.editmode);
    }
    // Delivers the deletions that the closed windows have asked for, since no event loop runs here
    // to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(SaleWindow, NewOpensTheContactWindowForABuyerWhoseNameComesBack)
{
    frmAddSold* sale = add();
    ASSERT_NE(sale, nullptr);
    QTest::mouseClick(sale->cmdAddContact, Qt::LeftButton);
    frmAddContact* contact = frmAddContact::sharedIfOpen();
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->windowTitle(), QStringLiteral("Add New Contact"));
    // The new contact starts out as a buyer, while the purchase window leaves the category blank.
    EXPECT_EQ(contact->cboCategory->currentText(), QStringLiteral("Buyer"));
    contact->txtName->setText(QStringLiteral("Bea Moss"));
    contact->cmdSave->click();
    EXPECT_EQ(sale->picBuyer->txtName->text(), QStringLiteral("Bea Moss"));
    // The id is kept now because fillPaid() chooses ann and so overwrites the new buyer in the
    // chooser.
    const QString made = sale->picBuyer->txtId->text();
    fillPaid(sale);
    chooseContact(sale->picBuyer, made);
    QTest::mouseClick(sale->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), (QStringList{soldMessage, another}));
    // The new contact had no notes, so the text begins with the line break that sets the entry off
    // from earlier ones.
    EXPECT_EQ(notesOf(made), QStringLiteral("\n2024-03-01 - purchased Oak Bella $200.00\nCollects at Easter"));
    // Ann was in the chooser for a moment but not at the save, and only the buyer at the save gets
    // the note.
    EXPECT_EQ(notesOf(ann), QStringLiteral("Breeder"));
}

// A refused write of the animal's marks undoes the sale row, the finance
// row and the note; the window stays with what was typed.
TEST_F(SaleWindow, AFailedWriteOfTheMarksLeavesNothingStoredAndTheWindowOpen)
{
    // Only updates of tree are refused. The inserts into soldstock and expenditure are not, so
    // empty tables afterwards mean that the whole save was undone and not just its last step.
    insert("CREATE TRIGGER refuse BEFORE UPDATE ON tree BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    frmAddSold* sale = add();
    ASSERT_NE(sale, nullptr);
    fillPaid(sale);
    QTest::mouseClick(sale->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), (QStringList{"Record failed to save", "Error saving record - disk is full", "Record failed to save"}));
    EXPECT_EQ(openWindow<frmAddSold>(), sale);
    // The typed values have to survive the failure, so that the user can try again without
    // entering them a second time.
    EXPECT_EQ(sale->txtPrice->text(), QStringLiteral("200"));
    EXPECT_EQ(count("soldstock"), 0);
    EXPECT_EQ(count("expenditure"), 0);
    EXPECT_EQ(notesOf(ann), QStringLiteral("Breeder"));
    EXPECT_EQ(marks(bella), QStringLiteral("False|False|"));
}

TEST_F(SaleWindow, ARefusedDeleteKeepsTheRowTheMarksAndTheWindow)
{
    const QString stored = storedSale(bella);
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET Sold = 'True' WHERE id = ?"), {bella}));
    // Comes after the update of the marks above, which the trigger would otherwise refuse as well.
    insert("CREATE TRIGGER refuse BEFORE UPDATE ON tree BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    frmAddSold* sale = edit(stored);
    ASSERT_NE(sale, nullptr);
    messages.answer(messages::Answer::Yes);
    QTest::mouseClick(sale->cmdDelete, Qt::LeftButton);
    // A failed delete gives its reason in the same box, on a second line, where a failed save
    // spreads it over three boxes.
    EXPECT_EQ(messages.texts(), (QStringList{"Are you sure you want to permanently delete this record?",
                                             "Failed to delete record\ndisk is full"}));
    EXPECT_EQ(openWindow<frmAddSold>(), sale);
    // The delete empties marks in tree, and that write is the one refused. The sale row must still
    // be there afterwards, so row and marks go together or not at all.
    EXPECT_EQ(count("soldstock"), 1);
    EXPECT_EQ(marks(bella), QStringLiteral("True|False|"));
}

} // namespace

namespace {

TEST_F(SaleWindow, EveryCaptionFitsAtEachTextSizeAddingAndEditing)
{
    const QString stored = storedSale(bella);
    // Takes the size of the first window opened; the three later passes are held to it, so a
    // larger text must not stretch the window.
    std::optional<QSize> designed;
    for (const int size : {11, 16}) {
        for (const bool editing : {false, true}) {
            SCOPED_TRACE(std::to_string(size) + (editing ? " edit" : " add"));
            // Has to be set before the window opens, so that the captions are laid out at this
            // size when they are measured.
            publicVar.gIntFontSize = size;
            frmAddSold* sale = editing ? edit(stored) : add();
            ASSERT_NE(sale, nullptr);
            if (!editing) {
                sale->txtPrice->setText(QStringLiteral("1200"));
                sale->txtDeposit->setText(QStringLiteral("250"));
            }
            expectCaptionsFit(sale);
            // The size is taken from the inner widget named "content", not from the window around
            // it.
            const QWidget* content = sale->findChild<QWidget*>(QStringLiteral("content"));
            if (!designed) designed = content->size();
            EXPECT_EQ(content->size(), *designed);
            screenshots::saveScreen(QStringLiteral("salewindow-%1-%2").arg(editing ? "edit" : "add").arg(size));
            // Closes each window before the next pass and gives up whatever was typed, so no pass
            // finds the window of the one before.
            discardingClose::close(sale);
        }
    }
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
