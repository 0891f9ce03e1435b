// The waiting-list window driven offscreen: the money labels and what is
// owing, the stored entry and the buyer's contact note, the checks, Delete,
// the status choices and the list it asks back as it closes.
#include "windows/finance/frmaddwaiting.h"

#include "base/validate.h"
#include "financefixture.h"
#include "support/screenshots.h"

#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>

namespace {

using editwindows::Mode;
using editwindows::TabList;

// Each test builds frmAddWaiting on the fixture's lists and herd, drives its fields and buttons,
// then compares what the stored rows, the recorded messages and the recorded list refills have
// become. The edit flag in publicVar is shared by the whole program, so a test picks the mode
// through openWaiting rather than on the window itself.
class WaitingWindow : public FinanceFixture {
protected:
    // The mode has to be in publicVar before the constructor runs, and the row id follows once the
    // window exists. Without editing the id is ignored, so a caller may pass one in both modes.
    frmAddWaiting* openWaiting(bool editing = false, const QString& id = QString())
    {
        publicVar.editmode = editing;
        auto* window = new frmAddWaiting(lists, herd(), nullptr); // released when closed
        if (editing) window->setRowId(id);
        return window;
    }
    // A buyer, the parents and a status chosen, as a complete new entry.
    void fillEntry(frmAddWaiting* window, const QString& contactId, const QString& buyer)
    {
        // An empty contactId leaves a buyer who is named but not chosen, the case the namesake and
        // update tests depend on.
        window->picBuyer->txtName->setText(buyer);
        window->picBuyer->txtId->setText(contactId);
        window->txtDateApplied->setText(QStringLiteral("2025-03-04"));
        window->txtPrice->setText(QStringLiteral("500"));
        window->cboStatus->setEditText(QStringLiteral("Deposit paid"));
        window->txtDeposit->setText(QStringLiteral("12.50"));
        window->picFather->setChosen(QStringLiteral("Oak Rex"), rex);
        window->picMother->setChosen(QStringLiteral("Bella"), bella);
        window->txtOffpringName->setText(QStringLiteral("Puppy"));
        // The apostrophe is there on purpose: the rows expected below hold a backtick in its place
        // (doe`s), which shows that the text went through the stored form on its way to the table.
        window->txtNotes->setPlainText(QStringLiteral("Wants a doe's kid"));
    }
    // The order matters: the expected rows are written as these columns joined by '|'. In
    // "12.50|||Wants", for example, the two empty places are due and received.
    static constexpr const char* waitingColumns =
        "contactId, appliedDate, agreedPrice, father, mother, offSpringName, status, depositPaid, due, received, notes";
};

TEST_F(WaitingWindow, PriceAndDepositShowAsMoneyAndWhatIsOwingIsTheirDifferenceInCents)
{
    frmAddWaiting* window = openWaiting();
    struct Case {
        const char* price;
        const char* deposit;
        const char* shownPrice;
        const char* shownDeposit;
        const char* owing;
        const char* shownOwing;
    };
    // Reading a number stops at the first character that does not belong to it, so "1,200" counts
    // as 1 and "abc" as 0. The owing field keeps whole amounts bare (500 - 150 gives "350") and
    // otherwise shows two decimals (1200 - 0.1 gives "1199.90"). The labels leave out the zero
    // before the point ("$.10") and put the minus sign before the dollar sign.
    const Case cases[] = {
        {"500", "150", "$500.00", "$150.00", "350", "$350.00"},
        {"19.99", "9.99", "$19.99", "$9.99", "10", "$10.00"},
        {"1200", "0.1", "$1,200.00", "$.10", "1199.90", "$1,199.90"},
        {"1,200", "", "$1.00", "$.00", "1", "$1.00"},
        {"abc", "20", "$.00", "$20.00", "-20", "-$20.00"},
    };
    // One window serves all the cases, so each must fully replace what the case before it left in
    // both fields and labels.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        type(window->txtPrice, QString::fromUtf8(c.price));
        type(window->txtDeposit, QString::fromUtf8(c.deposit));
        EXPECT_EQ(window->lblmnyPrice->text(), QString::fromUtf8(c.shownPrice));
        EXPECT_EQ(window->lblmnyDeposit->text(), QString::fromUtf8(c.shownDeposit));
        EXPECT_EQ(window->txtOwing->text(), QString::fromUtf8(c.owing));
        EXPECT_EQ(window->lblmnyOwing->text(), QString::fromUtf8(c.shownOwing));
    }
    // The difference is worked out by the window, so the user must not be able to type over it.
    // Even the unreadable price "abc" brings up no message while typing; refusing such input is
    // left to Save.
    EXPECT_FALSE(window->txtOwing->isEnabled());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(WaitingWindow, WhatIsOwingFollowsEachChangeOfPriceAndDepositInEitherOrder)
{
    struct Step {
        bool price; // else the deposit
        const char* typed;
        const char* owing;
        const char* shownOwing;
    };
    // The steps build on each other, because the field not typed in keeps its value: deposit 10
    // alone owes -10, price 60 makes it 50, price 75.5 makes it 65.50, an emptied deposit 75.50,
    // deposit 80 makes -4.50 and an emptied price -80.
    const Step steps[] = {
        {false, "10", "-10", "-$10.00"}, {true, "60", "50", "$50.00"}, {true, "75.5", "65.50", "$65.50"},
        {false, "", "75.50", "$75.50"},  {false, "80", "-4.50", "-$4.50"}, {true, "", "-80", "-$80.00"},
    };
    frmAddWaiting* window = openWaiting();
    window->show();
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.price ? "price " : "deposit ") + step.typed);
        QLineEdit* field = step.price ? window->txtPrice : window->txtDeposit;
        field->selectAll();
        // Delete on the selected text empties the field by a real key press. For the steps that
        // type nothing this is the sole change, so the owing amount has to follow a deletion as
        // well as typed digits.
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, QString::fromUtf8(step.typed));
        EXPECT_EQ(window->txtOwing->text(), QString::fromUtf8(step.owing));
        EXPECT_EQ(window->lblmnyOwing->text(), QString::fromUtf8(step.shownOwing));
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(WaitingWindow, ANewEntryIsStoredAndNotedOnTheChosenContactNotOnANamesake)
{
    struct Case {
        const char* name;
        bool chooseSecond; // the second namesake chosen from the list; else only the name typed
        const char* firstNotes;
        const char* secondNotes;
    };
    // The note carries the applied date in the short form, not the 2025-03-04 typed into the
    // field, followed by the offspring's name and both parents' names.
    const QString line = shortDate(2025, 3, 4) + QStringLiteral(" - waiting to purchase Puppy from parents Oak Rex / Bella");
    // Both contacts start with the same name and notes, so the id alone can tell them apart. With
    // the second chosen, the line goes to the second; with just the name typed, it goes to the
    // contact stored first. The new line follows the existing notes after a line break, and the
    // other contact must stay unchanged.
    const Case cases[] = {
        {"the chosen contact", true, "Likes goats", "Likes goats\n%line"},
        {"a name typed: its first contact", false, "Likes goats\n%line", "Likes goats"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database.exec(QStringLiteral("DELETE FROM contacts"));
        const QString first = insert(QStringLiteral("INSERT INTO contacts (name, notes) VALUES ('Ann Lee', 'Likes goats')"));
        const QString second =
            insert(QStringLiteral("INSERT INTO contacts (name, notes) VALUES ('Ann Lee', 'Likes goats')"));
        frmAddWaiting* window = openWaiting();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Add Waiting Information"));
        EXPECT_EQ(window->cmdSave->text(), QStringLiteral("Save"));
        // isVisibleTo asks whether the button would show if the window did, so the answer does not
        // depend on the window being on screen.
        EXPECT_FALSE(window->cmdDelete->isVisibleTo(window));
        // Read before fillEntry, which overwrites the date filled in beforehand.
        EXPECT_EQ(window->txtDateApplied->text(), today());
        fillEntry(window, c.chooseSecond ? second : QString(), QStringLiteral("Ann Lee"));
        // Emptied just before the click, so that the comparison below counts nothing but the
        // refill caused by this save.
        lists.refills.clear();
        QTest::mouseClick(window->cmdSave, Qt::LeftButton);

        EXPECT_TRUE(messages.shown().empty()) << messages.texts().join(QLatin1Char('/')).toStdString();
        // With a name merely typed, the entry is stored with an empty contactId, even though the
        // note still finds its way to the first contact of that name.
        EXPECT_EQ(stored(QStringLiteral("waiting"), QString::fromLatin1(waitingColumns), lastId(QStringLiteral("waiting"))),
                  (c.chooseSecond ? second : QString()) + QStringLiteral("|2025-03-04|500|") + rex + QLatin1Char('|')
                      + bella + QStringLiteral("|Puppy|Deposit paid|12.50|||Wants a doe`s kid"));
        // The notes are kept in the stored text form.
        EXPECT_EQ(stored(QStringLiteral("contacts"), QStringLiteral("notes"), first),
                  validate::rma(QString::fromUtf8(c.firstNotes).replace(QStringLiteral("%line"), line)));
        EXPECT_EQ(stored(QStringLiteral("contacts"), QStringLiteral("notes"), second),
                  validate::rma(QString::fromUtf8(c.secondNotes).replace(QStringLiteral("%line"), line)));
        EXPECT_EQ(lists.refills, (std::vector<std::pair<TabList, int>>{{TabList::Waiting, 0}})) << "closed";
        EXPECT_FALSE(publicVar.editmode);
    }
}

// Every problem on a line of its own: none runs into the next.
TEST_F(WaitingWindow, TheChecksShowEveryProblemInOneMessageAndStoreNothing)
{
    struct Case {
        const char* name;
        const char* price;
        const char* deposit;
        const char* due;
        QString expected;
    };
    // The problems are listed in the order of the fields. The applied date is never complained of
    // because the window fills it in itself, and empty amounts and an empty due date pass. "1,200"
    // is refused here although the live label would read it as $1.00: Save wants the whole text to
    // be a number.
    const Case cases[] = {
        {"only the applied date", "", "", "",
         "Please enter the name of the buyer.\nPlease choose a Status.\nPlease enter the name of the Sire.\n"
         "Please enter the name of the Dam.\n"},
        {"amounts with a thousands separator and a due date that is none", "1,200", "1 000", "soon",
         "Please enter the name of the buyer.\nPlease enter the Agreed Price as a numeric value.\nPlease choose a "
         "Status.\nPlease enter the Deposit as a numeric value.\nPlease enter the Date Due in a date format.\n"
         "Please enter the name of the Sire.\nPlease enter the name of the Dam.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmAddWaiting* window = openWaiting();
        window->txtPrice->setText(QString::fromLatin1(c.price));
        window->txtDeposit->setText(QString::fromLatin1(c.deposit));
        window->txtDateDue->setText(QString::fromLatin1(c.due));
        // Created anew for each case, so the exact comparison below also proves that the problems
        // came in a single message and not one by one.
        ScriptedMessages shown;
        QTest::mouseClick(window->cmdSave, Qt::LeftButton);
        EXPECT_EQ(shown.texts(), QStringList{c.expected});
        EXPECT_EQ(count(QStringLiteral("waiting")), 0);
        // The window must stay open after a refusal, so that what was typed can be corrected.
        EXPECT_TRUE(window->isVisible());
        window->close();
    }
}

TEST_F(WaitingWindow, AnUpdateRewritesTheEntryButNeedsABuyerChosenFromTheList)
{
    const QString contact = insert(QStringLiteral("INSERT INTO contacts (name, notes) VALUES ('Ann Lee', '')"));
    const QString id = insert(QStringLiteral("INSERT INTO waiting (contactId, appliedDate, agreedPrice, status) "
                                             "VALUES (?, '2024-01-01', '100', 'Unpaid')"),
                              {contact});
    struct Case {
        const char* name;
        QString contactId;
        QStringList said;
        QString row;
    };
    // Both cases work on the same row in this order. The first must leave it exactly as inserted,
    // with <null> in the columns never set; the second then rewrites it. Typing the name is enough
    // for a new entry, but an update wants the contact's id.
    const Case cases[] = {
        {"no buyer chosen", QString(),
         {"Failed to find waiting record, please select a name from the list"},
         contact + QStringLiteral("|2024-01-01|100|<null>|<null>|<null>|Unpaid|<null>|<null>|<null>|<null>")},
        {"the buyer chosen", contact, {},
         contact + QStringLiteral("|2025-03-04|500|") + rex + QLatin1Char('|') + bella
             + QStringLiteral("|Puppy|Deposit paid|12.50|||Wants a doe`s kid")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmAddWaiting* window = openWaiting(true, id);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Edit Waiting Information"));
        EXPECT_EQ(window->cmdSave->text(), QStringLiteral("Update"));
        fillEntry(window, c.contactId, QStringLiteral("Ann Lee"));
        ScriptedMessages shown;
        QTest::mouseClick(window->cmdSave, Qt::LeftButton);
        EXPECT_EQ(shown.texts(), c.said);
        EXPECT_EQ(stored(QStringLiteral("waiting"), QString::fromLatin1(waitingColumns), id), c.row);
        EXPECT_EQ(stored(QStringLiteral("contacts"), QStringLiteral("notes"), contact), QString()) << "not noted again";
        window->close();
    }
}

TEST_F(WaitingWindow, DeleteAsksAndRemovesOnlyTheEntryShown)
{
    struct Case {
        messages::Answer answer;
        QStringList said;
        int left;
        bool open;
        // Set for the last case alone: the user confirms, but the row is already gone. No "Deleted
        // 1" message may follow, yet the window closes and asks for its list as after a real
        // deletion.
        bool goneMeanwhile = false; // another action removed the entry shown
    };
    const QString question = QStringLiteral("Are you sure you want to permanently delete this record?");
    const Case cases[] = {
        {messages::Answer::No, {question}, 2, true},
        {messages::Answer::Yes, {question, "Deleted 1 Waiting entry"}, 1, false},
        {messages::Answer::Yes, {question}, 1, false, true},
    };
    for (const Case& c : cases) {
        database.exec(QStringLiteral("DELETE FROM waiting"));
        const QString shownEntry = insert(QStringLiteral("INSERT INTO waiting (status) VALUES ('Unpaid')"));
        // A second row that must survive every case; it is why one row, not none, is left after a
        // confirmed deletion.
        const QString other = insert(QStringLiteral("INSERT INTO waiting (status) VALUES ('Paid in full')"));
        frmAddWaiting* window = openWaiting(true, shownEntry);
        window->show();
        // Runs after the window has been given its id, so the window still refers to a row that no
        // longer exists.
        if (c.goneMeanwhile) database.exec(QStringLiteral("DELETE FROM waiting WHERE id = ?"), {shownEntry});
        ASSERT_TRUE(window->cmdDelete->isVisible());
        lists.refills.clear();
        ScriptedMessages shown;
        // The answer has to be set before the click, since the question is asked while the click
        // is being handled.
        shown.answer(c.answer);
        QTest::mouseClick(window->cmdDelete, Qt::LeftButton);
        EXPECT_EQ(shown.texts(), c.said);
        EXPECT_EQ(count(QStringLiteral("waiting")), c.left);
        EXPECT_NE(stored(QStringLiteral("waiting"), QStringLiteral("status"), other), QStringLiteral("<none>"));
        EXPECT_EQ(window->isVisible(), c.open);
        // A refill goes with closing: none while the window stays open after No, exactly one once
        // it has closed.
        EXPECT_EQ(lists.refills.size(), c.open ? 0u : 1u);
        if (c.open) window->close();
        // Deferred deletions otherwise wait for an event loop, which this loop never enters.
        // Carrying them out here keeps a closed window from living on into the next case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(WaitingWindow, TheStatusListHoldsItsThreeChoicesAndATypedKeyAsksForAChoice)
{
    frmAddWaiting* window = openWaiting();
    window->show();
    EXPECT_EQ(window->cboStatus->count(), 0) << "filled when the pointer first comes";
    window->cboStatus->setEditText(QStringLiteral("Half paid"));
    // Entering twice shows that the list is filled once: the count stays 3 and does not become 6.
    // Filling an empty combo box makes Qt select the first item, so the typed "Half paid" must be
    // kept through it.
    for (int entry = 0; entry < 2; ++entry) {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(window->cboStatus, &enter);
        ASSERT_EQ(window->cboStatus->count(), 3);
        EXPECT_EQ(window->cboStatus->itemText(2), QStringLiteral("Paid in full"));
        EXPECT_EQ(window->cboStatus->currentText(), QStringLiteral("Half paid"));
    }
    struct Case {
        Qt::Key key;
        const char* text;
        int messages;
    };
    // A key that types a character brings the message; Tab, Return and Shift, used to move on or
    // to modify, do not. The text column merely labels the case in a failure.
    const Case keys[] = {{Qt::Key_A, "a", 1}, {Qt::Key_Tab, "\t", 0}, {Qt::Key_Return, "\r", 0}, {Qt::Key_Shift, "", 0}};
    for (const Case& c : keys) {
        SCOPED_TRACE(c.text);
        ScriptedMessages shown;
        // Sent to the inner line edit, because that is the widget which receives typed keys in an
        // editable combo box.
        QTest::keyClick(window->cboStatus->lineEdit(), c.key);
        EXPECT_EQ(static_cast<int>(shown.shown().size()), c.messages);
        if (c.messages > 0) {
            EXPECT_EQ(shown.texts().front(), QStringLiteral("Please choose the status from the list"));
        }
    }
    // "Half paid" ends in d, so an a at the end can only come from the key pressed above: the
    // message does not swallow it.
    EXPECT_TRUE(window->cboStatus->currentText().endsWith(QLatin1Char('a'))) << "the key still types";
}

TEST_F(WaitingWindow, EachCloseAsksItsListBackWithTheOptionShownThenAndLeavesEditMode)
{
    for (const bool editing : {false, true}) {
        SCOPED_TRACE(editing);
        // The option is 2 while the window opens and 4 when it closes. retainCboIndex takes the
        // first value, but the refill must ask for 4, the option shown at closing; refilling from
        // the retained index would bring back the wrong list.
        lists.options[QStringLiteral("cboWaitingOptions")] = 2;
        frmAddWaiting* window = openWaiting(editing, QStringLiteral("5"));
        EXPECT_EQ(window->retainCboIndex, 2);
        EXPECT_EQ(window->picFather->findSex, QStringLiteral("male"));
        EXPECT_EQ(window->picMother->findSex, QStringLiteral("female"));
        lists.options[QStringLiteral("cboWaitingOptions")] = 4;
        lists.refills.clear();
        lists.cleared.clear();
        window->close();
        EXPECT_EQ(lists.refills, (std::vector<std::pair<TabList, int>>{{TabList::Waiting, 4}}));
        EXPECT_TRUE(lists.cleared.empty()) << "the chosen entry stays chosen";
        // The check tells most in the editing round, where openWaiting has set the flag. If it
        // stayed set, the next window opened would take itself for an edit.
        EXPECT_FALSE(publicVar.editmode);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
