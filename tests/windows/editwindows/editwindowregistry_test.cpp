// The main window's shared record windows: reached open or made anew, and
// what their close step does to the main window's lists.
#include "support/discardingclose.h"
#include "support/recordcontrols.h"
#include "support/scriptedmessages.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/editwindows/recordwindownames.h"

#include "windows/mainwindow/mainwindowfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>

#include <utility>

using recordcontrols::named;

namespace {

using editwindows::EditWindow;
using editwindows::EditWindowRegistry;
using messages::Answer;

// Each test runs a real main window over an opened database holding two animals and one journal
// entry, and reaches record windows by name through the window's registry: reused() hands back the
// open window or makes one, fresh() closes what is open first, and find() only looks. The effects
// are read from state the main window shares with those windows: the chosen-row ids of its
// sections, the journal list and its option, and the global edit flag. Database rows are inserted
// behind the list's back, so a row that turns up in the list proves a refill.
class EditWindowRegistryTest : public MainWindowFixture {
protected:
    // The open file and its settings record, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    User& herdSettings() const { return window->openHerd()->user(); }

    // The base fixture and the database come first, because the inserts below go through the herd
    // the main window holds. Ids are kept as strings, the form the row ids and list cells use.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        bella = QString::number(addAnimal(QStringLiteral("Bella")));
        rex = QString::number(addAnimal(QStringLiteral("Rex")));
        addEntry(bella);
        window->chooseTabHeading(0);
        window->SetCurrentAnimal(bella);
        window->animalSection().tabstripIndividual->setValue(1);
        journalOption(3); // every entry
    }
    // Closes windows a test may have left open, for instance when an ASSERT returned early, while
    // the main window they belong to still exists. A name with no open window gives null from
    // find() and is passed over.
    void TearDown() override
    {
        for (const char* name : {"frmJournal", "frmAddWaiting", "frmAddExpenditure", "frmAddHeat", "frmAddBreed",
                                 "frmAddBulkMating", "frmAddClutch", "frmAddShow"})
            if (QWidget* open = registry().find(QString::fromLatin1(name))) discardingClose::close(open);
        MainWindowFixture::TearDown();
    }

    EditWindowRegistry& registry() const { return window->editWindows(); }
    // Hands out the main window's own string, not a copy, so a test can plant an id by assigning
    // to the call.
    QString& journalRowId() const { return window->animalSection().currentJournalId; }
    void journalOption(int option) const { window->animalSection().cboJournalOptions->setCurrentIndex(option); }

    // Writes straight to the database and leaves the list on screen untouched. The id must be read
    // before any other insert on the same connection. A failed insert is only recorded, since an
    // ASSERT cannot return from a function with a result.
    QString addEntry(const QString& nameId) const
    {
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO journal (nameId, journalDate, note) VALUES (?, ?, ?)"),
                                          {nameId, QStringLiteral("2024-01-01"), QStringLiteral("note")}));
        return QString::number(herdConnection().lastInsertId());
    }
    // Looks at the rows the list widget holds now, with the journal id in column 0, and never at
    // the database. An entry that was added but not yet refilled therefore counts as not listed.
    bool listed(const QString& id) const
    {
        RecordList* list = window->animalSection().lstJournal;
        for (int row = 0; row < list->rowCount(); ++row)
            if (list->cell(row, 0) == id) return true;
        return false;
    }
    EditWindow* journalWindow(QWidget* reached) const { return EditWindowRegistry::asEditWindow(reached); }

    QString bella, rex;
};

// The title and date are changed by hand after opening, so an open step run a second time would
// show by overwriting them.
TEST_F(EditWindowRegistryTest, ReachingAnOpenWindowReturnsItAsItStandsWithoutItsOpenStep)
{
    EditWindow* first = journalWindow(registry().reused(QStringLiteral("frmJournal")));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    first->setWindowTitle(QStringLiteral("kept"));
    named<QLineEdit>(first, QStringLiteral("txtJournalDate"))->setText(QStringLiteral("kept too"));
    // Raised while the window is already open: reaching it again must not take a new mode from the
    // flag.
    publicVar.editmode = true;
    // The name differs from the first one in case alone, so this also pins that lookup ignores
    // case.
    EXPECT_EQ(registry().reused(QStringLiteral("FRMJOURNAL")), first);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("kept"));
    EXPECT_EQ(named<QLineEdit>(first, QStringLiteral("txtJournalDate"))->text(), QStringLiteral("kept too"));
    EXPECT_EQ(first->mode(), editwindows::Mode::Add);
}

TEST_F(EditWindowRegistryTest, ClosingRefillsTheListWithTheOptionKeptAtOpeningAndForgetsTheChosenRow)
{
    EditWindow* journal = journalWindow(registry().reused(QStringLiteral("frmJournal")));
    ASSERT_NE(journal, nullptr);
    journalOption(2); // Bella's entries only, after the window kept "every entry"
    // Added after the option was set, so two things keep it off the list at this point: nothing
    // has refilled it, and the option now in force leaves Rex out.
    const QString rexEntry = addEntry(rex);
    // Any non-empty text would do; it is there so that the emptying on close can be seen.
    journalRowId() = QStringLiteral("1");
    publicVar.editmode = true;
    // A precondition: were the entry already listed, finding it after the close would prove
    // nothing.
    ASSERT_FALSE(listed(rexEntry));

    journal->close();

    EXPECT_TRUE(listed(rexEntry)) << "refilled with every entry";
    EXPECT_TRUE(journalRowId().isEmpty());
    EXPECT_FALSE(publicVar.editmode);
    // Holds straight after close(), with no event loop run in between, so the registry must stop
    // finding a window as soon as it closes.
    EXPECT_EQ(registry().find(QStringLiteral("frmJournal")), nullptr);
}

// Each case sets up the journal window, plants a row id, an edit flag and an unlisted entry, then
// calls fresh(). The planted values tell whether the close step ran: an emptied id and a listed
// entry mean it did, an id still "1" and a missing entry mean it did not.
TEST_F(EditWindowRegistryTest, AFreshReachClosesTheOpenWindowAskingFirstWhereTheUserTypedIntoIt)
{
    struct Case {
        const char* name;
        bool open;
        const char* typed; // "" nothing
        Answer answer;     // to the question over the typing
        bool created;
    };
    // Only the third case expects the old window back. In the first two the scripted No goes
    // unused, as nothing was typed and so nothing is asked. The first also expects the close
    // step's effects, although no window was open beforehand.
    const Case cases[] = {
        {"none open: one is made to be closed", false, "", Answer::No, true},
        {"open and untouched", true, "", Answer::No, true},
        {"open with the user's note, kept", true, "Fed at noon", Answer::No, false},
        {"open with the user's note, let go", true, "Fed at noon", Answer::Yes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Turns null by itself if the window is deleted, so it can still be examined after fresh()
        // has closed it. In the first case it is null from the start.
        QPointer<EditWindow> before;
        if (c.open) {
            before = journalWindow(registry().reused(QStringLiteral("frmJournal")));
            ASSERT_NE(before, nullptr);
            // Real key events rather than setText(), so that the text arrives as the user's own
            // input. An empty string's first character is zero, which skips the typing.
            if (*c.typed) QTest::keyClicks(named<QPlainTextEdit>(before, QStringLiteral("txtNote")), QString::fromLatin1(c.typed));
        }
        // A new entry in every round: ids listed by an earlier round's refill cannot satisfy this
        // round's check.
        const QString rexEntry = addEntry(rex);
        journalRowId() = QStringLiteral("1");
        publicVar.editmode = true;

        ScriptedMessages messages;
        messages.answer(c.answer);
        const EditWindowRegistry::Reach reach = registry().fresh(QStringLiteral("frmJournal"));
        // Compares the whole list of messages, so a second question fails as surely as a missing
        // one.
        EXPECT_EQ(messages.texts(), *c.typed ? QStringList{discardingClose::question()} : QStringList{});

        EditWindow* now = journalWindow(reach.window);
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(reach.created, c.created);
        EXPECT_TRUE(now->isVisible());
        EXPECT_EQ(registry().find(QStringLiteral("frmJournal")), now);
        if (c.created) {
            EXPECT_NE(now, before.data());
            // Accepts both outcomes of closing: the object already deleted, or still there but
            // hidden until its deletion is carried out.
            EXPECT_TRUE(!before || !before->isVisible()) << "the old window closed";
            EXPECT_TRUE(journalRowId().isEmpty()) << "its close step ran";
            EXPECT_TRUE(listed(rexEntry));
            EXPECT_TRUE(named<QPlainTextEdit>(now, QStringLiteral("txtNote"))->toPlainText().isEmpty());
            EXPECT_EQ(now->mode(), editwindows::Mode::Add) << "whatever the edit flag said";
        } else {
            EXPECT_EQ(now, before.data());
            EXPECT_EQ(named<QPlainTextEdit>(now, QStringLiteral("txtNote"))->toPlainText(), QString::fromLatin1(c.typed));
            // Answering No must stop the close before its step has any effect, so the planted id
            // survives and the list is not refilled.
            EXPECT_EQ(journalRowId(), QStringLiteral("1"));
            EXPECT_FALSE(listed(rexEntry));
        }
        // The flag is global and would otherwise carry over into the next round.
        publicVar.editmode = false;
        discardingClose::close(now);
        // No event loop runs here to carry out deferred deletions, so they are forced; the next
        // round then starts without the closed window lingering.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The id is planted before the window opens, so the check covers opening and closing together. For
// frmAddHeat "7" must become empty, for frmAddWaiting it must still read "7".
TEST_F(EditWindowRegistryTest, EachWindowForgetsItsChosenRowAsItClosesButTheWaitingListKeepsIts)
{
    struct Case {
        const char* window;
        // Points at the main window's own field. Three of the windows share currentMatingId, which
        // is why the id is planted anew in every round.
        QString* rowId;
        bool kept;
    };
    const Case cases[] = {
        {"frmAddWaiting", &window->financeSection().currentWaitId, true},
        {"frmAddExpenditure", &window->financeSection().currentExpenditureId, false},
        {"frmAddHeat", &window->breedingSection().currentHeatId, false},
        {"frmAddBreed", &window->breedingSection().currentMatingId, false},
        {"frmAddClutch", &window->breedingSection().currentMatingId, false},
        {"frmAddBulkMating", &window->breedingSection().currentMatingId, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        *c.rowId = QStringLiteral("7");
        QWidget* opened = registry().reused(QString::fromLatin1(c.window));
        ASSERT_NE(opened, nullptr);
        opened->close();
        // Two strings without characters compare equal in Qt whether null or merely empty, so
        // either way of clearing the id passes.
        EXPECT_EQ(*c.rowId, c.kept ? QStringLiteral("7") : QString());
    }
}

// Add presets the choosers a window's spec names: the animal's, and in the
// mating and clutch windows the mother's beside the father's.
TEST_F(EditWindowRegistryTest, EachWindowNamesTheChoosersAddPresets)
{
    // An empty name means that the window must report no chooser at all. For frmAddHeat the
    // animal's chooser is picName and the mother's is null; for frmAddBreed they are picFather and
    // picMother.
    const struct {
        const char* window;
        const char* animal; // "" none
        const char* mother;
    } cases[] = {
        {"frmJournal", "picName", ""},        {"frmAddShow", "picName", ""},
        {"frmAddWeight", "picName", ""},      {"frmAddHeat", "picName", ""},
        {"frmAddBreed", "picFather", "picMother"}, {"frmAddClutch", "picFather", "picMother"},
        {"frmAddPurchase", "picName", ""},    {"frmAddSold", "picName", ""},
        {"frmAddProduce", "picName", ""},     {"frmAddExpenditure", "picName", ""},
        {"frmAddWaiting", "", ""},            {"frmAddBulkMating", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        EditWindow* opened = journalWindow(registry().reused(QString::fromLatin1(c.window)));
        ASSERT_NE(opened, nullptr);
        // Both pairs have the same type, a chooser pointer and a name, so one loop can check the
        // two roles.
        for (const auto& [chooser, name] : {std::pair{opened->animalChooser(), c.animal},
                                            std::pair{opened->motherChooser(), c.mother}}) {
            SCOPED_TRACE(name);
            if (*name) {
                // Checked apart from the comparison below, because two null pointers would compare
                // equal.
                EXPECT_NE(chooser, nullptr);
                EXPECT_EQ(chooser, named<nameChooser>(opened, QString::fromLatin1(name)));
            } else {
                EXPECT_EQ(chooser, nullptr);
            }
        }
        opened->close();
    }
}

// The record windows' notes: plain text wrapped at the box, Tab moving on,
// no horizontal scroll bar and the vertical one as each window has it.
TEST_F(EditWindowRegistryTest, EachWindowsNotesWrapAndShowTheirScrollBarAsTheWindowHasIt)
{
    // Only the vertical policy varies from window to window, so it sits in the table; the other
    // properties are the same for all and are checked as constants in the loop.
    const struct {
        const char* window;
        const char* notes;
        Qt::ScrollBarPolicy vertical;
    } cases[] = {
        {"frmJournal", "txtNote", Qt::ScrollBarAlwaysOn},      {"frmAddBreed", "txtNotes", Qt::ScrollBarAlwaysOn},
        {"frmAddClutch", "txtNotes", Qt::ScrollBarAlwaysOn},   {"frmAddWeight", "txtNotes", Qt::ScrollBarAsNeeded},
        {"frmAddProduce", "txtNotes", Qt::ScrollBarAsNeeded},  {"frmAddWaiting", "txtNotes", Qt::ScrollBarAsNeeded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        EditWindow* opened = journalWindow(registry().reused(QString::fromLatin1(c.window)));
        ASSERT_NE(opened, nullptr);
        const auto* notes = named<QPlainTextEdit>(opened, QString::fromLatin1(c.notes));
        ASSERT_NE(notes, nullptr);
        EXPECT_TRUE(notes->tabChangesFocus());
        EXPECT_EQ(notes->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(notes->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(notes->verticalScrollBarPolicy(), c.vertical);
        opened->close();
    }
}

// A hold is taken after the window opens and lives to the end of the loop body, so the close
// happens inside it. The flag must stay up through the close and be down once the last hold has
// gone.
TEST_F(EditWindowRegistryTest, MatingWindowsLeaveTheListFillersHoldToItsOwner)
{
    for (const char* name : {"frmAddBreed", "frmAddBulkMating"}) {
        SCOPED_TRACE(name);
        QWidget* opened = registry().reused(QString::fromLatin1(name));
        // Declared before the close and released by its destructor at the end of each round.
        const frmTree::ListFillHold hold(*window);
        opened->close();
        EXPECT_TRUE(window->dontFillList()) << "the close step does not end a hold it does not own";
    }
    // Both holds are gone here, so a flag still set would mean that a close had left one of its
    // own behind.
    EXPECT_FALSE(window->dontFillList());
}

} // namespace

namespace {

// Text typed into a window's rich text area (the show window's awards) is
// the user's input that a fresh reach keeps.
TEST_F(EditWindowRegistryTest, TextTypedIntoARichTextAreaIsAskedAboutByAFreshReach)
{
    auto* show = journalWindow(registry().reused(QStringLiteral("frmAddShow")));
    ASSERT_NE(show, nullptr);
    // Finds the rich text area by type. QPlainTextEdit does not derive from QTextEdit, so a plain
    // notes box cannot be picked up by mistake.
    auto* awards = show->findChild<QTextEdit*>();
    ASSERT_NE(awards, nullptr);
    // The baseline: opening and presetting the window must not count as a change, or the check
    // after typing would prove nothing.
    EXPECT_FALSE(show->hasUnsavedChanges());
    QTest::keyClicks(awards, QStringLiteral("Best in show"));
    EXPECT_TRUE(show->hasUnsavedChanges());

    ScriptedMessages messages;
    messages.answer(Answer::No);
    const EditWindowRegistry::Reach reach = registry().fresh(QStringLiteral("frmAddShow"));
    EXPECT_EQ(messages.texts(), QStringList{discardingClose::question()});
    EXPECT_FALSE(reach.created);
    EXPECT_EQ(reach.window, show);
    // The text is still in the window after the No, so a plain close() would raise the question
    // again.
    discardingClose::close(show);
}

// A window open for adding that is reached to edit a row shows Update and
// Delete: what its Save will now do.
TEST_F(EditWindowRegistryTest, AnAddingWindowTurnedToEditingShowsUpdateAndDelete)
{
    auto* waiting = journalWindow(registry().reused(QStringLiteral("frmAddWaiting")));
    ASSERT_NE(waiting, nullptr);
    ASSERT_EQ(waiting->mode(), editwindows::Mode::Add);
    EXPECT_EQ(named<QPushButton>(waiting, QStringLiteral("cmdSave"))->text(), QStringLiteral("Save"));
    // Asks whether the button would show inside its window, which depends on the button's own
    // hidden state and not on whether the window is on screen.
    EXPECT_FALSE(named<QPushButton>(waiting, QStringLiteral("cmdDelete"))->isVisibleTo(waiting));

    waiting->setMode(editwindows::Mode::Edit);
    EXPECT_EQ(named<QPushButton>(waiting, QStringLiteral("cmdSave"))->text(), QStringLiteral("Update"));
    EXPECT_TRUE(named<QPushButton>(waiting, QStringLiteral("cmdDelete"))->isVisibleTo(waiting));

    // Back again, to show that the buttons follow the mode in both directions and not just on the
    // first change.
    waiting->setMode(editwindows::Mode::Add);
    EXPECT_EQ(named<QPushButton>(waiting, QStringLiteral("cmdSave"))->text(), QStringLiteral("Save"));
    EXPECT_FALSE(named<QPushButton>(waiting, QStringLiteral("cmdDelete"))->isVisibleTo(waiting));
    waiting->close();
}

// The record windows' names are checked as the tool windows' are.
static_assert(editwindows::recordWindows.holds("frmAddHeat"));
static_assert(editwindows::recordWindows.holds("frmAddClutch"));
// The counterpart of the checks above: a lookup that accepted every name would pass those and fail
// here. All of them are settled at compile time, so a wrong name stops the build.
static_assert(!editwindows::recordWindows.holds("frmNoSuchWindow"));

} // namespace
