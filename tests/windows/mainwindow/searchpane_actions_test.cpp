// The search list's "Add To Waiting List" over the waiting window open on
// another buyer's entry, through the real main window: the entry double-
// clicked on the Waiting tab, another animal right-clicked in the search
// list. The new entry's window holds nothing of that buyer's entry (only the
// model animal's preset and today's date), asking first where the entry was
// typed into; its Save stores only the new entry, the other one and its
// buyer's notes as they were.
#include "financefixture.h"

#include "base/mysystem_dates.h"
#include "support/newrecordroads.h"
#include "support/scriptedmessages.h"
#include "widgets/contactchooser.h"
#include "windows/contacts/frmcontacts.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/finance/frmaddwaiting.h"
#include "windows/mainwindow/searchlistdelegate.h"
#include "windows/mainwindow/searchlistmenu.h"

#include <QEnterEvent>
#include <QPointer>

namespace {

using messages::Answer;

using newRecordRoads::Before;

// The wording comes from the shared helper, so the expectation below compares with that text and
// not with a copy typed here.
const QString discardQuestion = newRecordRoads::discardQuestion();

// The parameter is what the user did in Mary's entry before the menu was used: nothing, or typing
// followed by Yes or by No to the question. One test body runs for each value.
class AddToWaitingList : public FinanceSectionFixture, public ::testing::WithParamInterface<Before> {
protected:
    // The base set-up comes first, because animal() and insert() below write through what it
    // prepares.
    void SetUp() override
    {
        FinanceSectionFixture::SetUp();
        rex_ = animal(QStringLiteral("Rex"));
        bella_ = animal(QStringLiteral("Bella"));
        duke_ = animal(QStringLiteral("Duke"));
        daisy_ = animal(QStringLiteral("Daisy"));
        // The parents are inserted before Max, as their ids go into his row. The mother's id
        // stands before the father's in this call: the test expects Daisy in picMother and Duke in
        // picFather.
        max_ = animal(QStringLiteral("Max"), {}, daisy_, duke_);
        mary_ = insert(QStringLiteral("INSERT INTO contacts (name, notes, category) VALUES (?, ?, 'Buyer')"),
                       {QStringLiteral("Mary Jones"), QStringLiteral("Met at the spring show")});
        ruth_ = insert(QStringLiteral("INSERT INTO contacts (name, category) VALUES (?, 'Buyer')"),
                       {QStringLiteral("Ruth Wilson")});
        // The values differ from what the new entry will hold, so that a leftover shows: price 120
        // against 90, Pip against Max, Rex and Bella against Duke and Daisy.
        entry_ = insert(QStringLiteral("INSERT INTO waiting (contactId, appliedDate, agreedPrice, status, depositPaid, "
                                       "due, received, father, mother, offSpringName, notes) "
                                       "VALUES (?, '2026-11-02', '120', 'Deposit paid', '20', '2027-01-10', "
                                       "'2027-03-01', ?, ?, 'Pip', 'Wants a doe')"),
                        {mary_, rex_, bella_});
    }
    void TearDown() override
    {
        {
            // Closing a window that was typed into can ask its discard question, and after the No
            // case the typed notes are still there. Up to three questions are answered Yes. The
            // inner scope ends the script before the base tear-down.
            ScriptedMessages letGo;
            for (int i = 0; i < 3; ++i) letGo.answer(Answer::Yes);
            for (QWidget* open : window->editWindows().openWindows()) open->close();
            if (frmContacts* contacts = frmContacts::sharedIfOpen()) contacts->close();
        }
        // Widgets given up with deleteLater are destroyed only when their deferred event is
        // delivered. It is forced here, while what the fixture owns still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FinanceSectionFixture::TearDown();
    }

    frmAddWaiting* shown() const { return window->editWindows().find<frmAddWaiting>(); }

    // Max picked in the search list first (a pick of another animal closes
    // the record windows), the Waiting tab's list turned to every entry, and
    // Mary's row double-clicked, as the user opens her entry.
    frmAddWaiting* openTheStoredEntry()
    {
        RecordList* search = window->searchPane().lstSearch;
        // The row is put straight into the list's model, so no search has to run and Max is sure
        // to be at row 0 for the click.
        searchlist::SearchListParts::of(search).model().setRows(
            std::vector<lists::SearchRow>{{max_, QStringLiteral("Max"), {}, {}}});
        QTest::mouseClick(search->viewport(), Qt::LeftButton, {},
                          search->visualRect(search->model()->index(0, 0)).center());
        window->chooseTabHeading(3);
        finance().TabStripFinance->setValue(Waiting);
        window->refreshTab();
        finance().cboWaitingOptions->setCurrentIndex(0);
        RecordList* list = finance().lstWaiting;
        list->show();
        // An ASSERT cannot be used in a function that returns a value. The mismatch is therefore
        // recorded here, and the null returned below stops the test at its first ASSERT_TRUE.
        EXPECT_EQ(list->rowCount(), 1);
        if (list->rowCount() != 1) return nullptr;
        // The buyer's cell, as the user points at the row.
        int buyer = 0;
        while (buyer < list->model()->columnCount() && list->cell(0, buyer) != QLatin1String("Mary Jones")) ++buyer;
        const QPoint cell = list->visualRect(list->model()->index(0, buyer)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell);
        return shown();
    }

    // Max, picked, right-clicked and the menu's item chosen.
    void addMaxToTheWaitingList() { searchlistmenu::contextMenu(window, QStringLiteral("Add To Waiting List")); }

    // Ruth picked with the buyer's Find, the status chosen from its list.
    void chooseRuthUnpaid(frmAddWaiting* entry)
    {
        // The buyer is chosen through the contacts window and not written into the field, so that
        // the entry receives Ruth's id as well as her name; the stored contactId is compared with
        // that id later.
        QTest::mouseClick(entry->picBuyer->cmdChooseContact, Qt::LeftButton);
        frmContacts* picker = frmContacts::sharedIfOpen();
        ASSERT_NE(picker, nullptr);
        RecordList* contacts = picker->lstContacts;
        // Minus one means that Ruth is not listed. The check after the loop ends the helper before
        // a click on a row that does not exist.
        int ruth = -1;
        for (int row = 0; row < contacts->rowCount(); ++row)
            if (contacts->cell(row, 0) == QLatin1String("Ruth Wilson")) ruth = row;
        ASSERT_GE(ruth, 0);
        QTest::mouseClick(contacts->viewport(), Qt::LeftButton, {},
                          contacts->visualRect(contacts->model()->index(ruth, 0)).center());
        QTest::mouseClick(picker->cmdOk, Qt::LeftButton);
        // setCurrentIndex alone would bring no mouse over the box, so the enter event is sent by
        // hand before the first item is read and chosen.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), entry->cboStatus->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(entry->cboStatus, &enter);
        ASSERT_EQ(entry->cboStatus->itemText(0), QStringLiteral("Unpaid"));
        entry->cboStatus->setCurrentIndex(0);
    }

    // Each stored row comes back as one text with its fields parted by a bar and the id in front;
    // the test cuts the new entry's id out of it.
    QStringList rows(const char* table) const { return newRecordRoads::storedRows(herdConnection(), QLatin1String(table)); }
    QString column(const QString& sql, const QVariantList& values) const
    {
        db::Statement s = herdConnection().prepare(sql);
        if (!s.bindAll(values) || s.step() != db::Statement::Step::Row) return QStringLiteral("<none>");
        return s.text(0);
    }

    // Ids are kept as text, the form in which they are bound into queries and compared with the
    // choosers' txtId.
    QString rex_, bella_, duke_, daisy_, max_, mary_, ruth_, entry_;
};

// Untouched and Yes both run through to the new entry and its Save. No ends at the early return,
// since the old window stays and there is nothing new to save.
TEST_P(AddToWaitingList, GivesANewEntryWithNothingOfTheOtherBuyersAndSavesOnlyIt)
{
    // The menu item may destroy this window. A QPointer then turns null, where a plain pointer
    // would dangle.
    QPointer<frmAddWaiting> stored = openTheStoredEntry();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->windowTitle(), QStringLiteral("Edit Waiting Information"));
    ASSERT_EQ(stored->picBuyer->txtName->text(), QStringLiteral("Mary Jones"));
    const bool typing = GetParam() != Before::Untouched;
    if (typing) QTest::keyClicks(stored->txtNotes, QStringLiteral(" or a buck"));
    // The notes are read back after typing, because where the keys land depends on the text
    // cursor. The No case compares with this text, whatever the position was.
    const QString notesBefore = stored->txtNotes->toPlainText();
    // Both tables are recorded after the typing and before the menu item, so any later difference
    // comes from the menu item or from Save.
    const QStringList waitingBefore = rows("waiting");
    const QStringList contactsBefore = rows("contacts");

    {
        ScriptedMessages messages;
        // An answer is queued only where a question is due. The untouched case expects an empty
        // list of messages.
        if (typing) messages.answer(GetParam() == Before::TypedYes ? Answer::Yes : Answer::No);
        addMaxToTheWaitingList();
        EXPECT_EQ(messages.texts(), typing ? QStringList{discardQuestion} : QStringList{});
    }

    if (GetParam() == Before::TypedNo) {
        ASSERT_TRUE(stored) << "No keeps the window";
        EXPECT_EQ(shown(), stored.data());
        EXPECT_TRUE(stored->isVisible());
        EXPECT_EQ(stored->windowTitle(), QStringLiteral("Edit Waiting Information"));
        EXPECT_EQ(stored->rowId(), entry_);
        EXPECT_EQ(stored->txtNotes->toPlainText(), notesBefore) << "with what was typed";
        EXPECT_EQ(stored->picBuyer->txtName->text(), QStringLiteral("Mary Jones"));
        EXPECT_EQ(stored->txtOffpringName->text(), QStringLiteral("Pip")) << "nothing of Max comes in";
        EXPECT_EQ(rows("waiting"), waitingBefore);
        EXPECT_EQ(rows("contacts"), contactsBefore);
        return;
    }

    // The window is looked up again, since the test does not settle whether the old one is filled
    // afresh or replaced. Either way it must be in Add mode without a row id.
    QPointer<frmAddWaiting> entry = shown();
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->mode(), editwindows::Mode::Add);
    EXPECT_TRUE(entry->rowId().isEmpty());
    EXPECT_EQ(entry->windowTitle(), QStringLiteral("Add Waiting Information"));
    EXPECT_EQ(entry->cmdSave->text(), QStringLiteral("Save"));
    // Nothing of Mary's entry...
    EXPECT_EQ(entry->picBuyer->txtName->text(), QString());
    EXPECT_EQ(entry->picBuyer->txtId->text(), QString());
    EXPECT_EQ(entry->txtPrice->text(), QString());
    EXPECT_EQ(entry->cboStatus->currentText(), QString());
    EXPECT_EQ(entry->txtDeposit->text(), QString());
    EXPECT_EQ(entry->txtDateReceived->text(), QString());
    EXPECT_EQ(entry->txtNotes->toPlainText(), QString());
    // ...but today's date and what Max gives.
    EXPECT_EQ(entry->txtDateApplied->text(), mysystem::cShortDate(QDateTime::currentDateTime()));
    EXPECT_EQ(entry->txtOffpringName->text(), QStringLiteral("Max"));
    EXPECT_EQ(entry->picFather->txtId->text(), duke_);
    EXPECT_EQ(entry->picMother->txtId->text(), daisy_);
    // Expected and shown dates go through the same formatter, so the test fixes the day, 4 March
    // 2020, and not how it is written.
    EXPECT_EQ(entry->txtDateDue->text(), mysystem::cShortDate(QDateTime(QDate(2020, 3, 4), QTime(0, 0))));

    // An ASSERT that fails inside the helper leaves only the helper; this wrapper makes it end the
    // test too.
    ASSERT_NO_FATAL_FAILURE(chooseRuthUnpaid(entry));
    QTest::keyClicks(entry->txtPrice, QStringLiteral("90"));
    {
        ScriptedMessages messages;
        QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
        EXPECT_EQ(messages.texts(), QStringList{});
    }
    // A window already destroyed and one merely hidden until its deletion both count as closed.
    EXPECT_FALSE(entry && entry->isVisible()) << "closed once saved";

    const QStringList waitingAfter = rows("waiting");
    ASSERT_EQ(waitingAfter.size(), 2);
    EXPECT_EQ(waitingAfter.first(), waitingBefore.first()) << "Mary's entry as stored";
    const QString added = waitingAfter.last().section(QLatin1Char('|'), 0, 0);
    // In SQLite, joining with NULL makes the whole text NULL, hence the ifnull around notes and
    // received. The row reads Ruth's id, then 90|Unpaid|0, the parents' ids, Max and two empty
    // fields: the blank deposit is stored as 0.
    EXPECT_EQ(column(QStringLiteral("SELECT contactId || '|' || agreedPrice || '|' || status || '|' || depositPaid || '|' "
                                    "|| father || '|' || mother || '|' || offSpringName || '|' || ifnull(notes, '') "
                                    "|| '|' || ifnull(received, '') FROM waiting WHERE id = ?"),
                     {added}),
              QStringList({ruth_, "90", "Unpaid", "0", duke_, daisy_, "Max", "", ""}).join(QLatin1Char('|')));
    EXPECT_EQ(column(QStringLiteral("SELECT notes FROM contacts WHERE id = ?"), {mary_}),
              QStringLiteral("Met at the spring show"))
        << "no line in Mary's notes";
    // Ruth was inserted without notes, so this text can only have come from the Save. Only a part
    // of the line is compared.
    EXPECT_TRUE(column(QStringLiteral("SELECT notes FROM contacts WHERE id = ?"), {ruth_})
                    .contains(QStringLiteral("waiting to purchase Max")));
}

INSTANTIATE_TEST_SUITE_P(Entries, AddToWaitingList, newRecordRoads::everyBefore,
                         [](const ::testing::TestParamInfo<Before>& info) { return newRecordRoads::nameOf(info.param); });

} // namespace
