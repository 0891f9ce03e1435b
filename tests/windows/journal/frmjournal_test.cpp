// The journal window over the real main window: its checks in one box, the
// stored note, a general entry, "add another", a row gone meanwhile, and
// the journal list refilled by every close.
#include "windows/journal/frmjournal.h"
#include "data/herd/herd.h"

#include "windows/mainwindow/mainwindowfixture.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "support/locale_guard.h"
#include "support/scriptedmessages.h"
#include "support/screenshots.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/recordbar.h"
#include "windows/mainwindow/tabrecordfills.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

namespace {

using messages::Answer;

// Day and month differ, so a swapped order would show: 05/03/2024 in the window, 2024-03-05 in the
// table.
const QDateTime fixedNow(QDate(2024, 3, 5), QTime(9, 30));

// Tests hold plain pointers to the journal window. They stay good only until the window is closed
// and its deferred delete is delivered, after which journal() must be asked again.
class JournalWindow : public MainWindowFixture {
protected:
    // The open file and its settings record, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    User& herdSettings() const { return window->openHerd()->user(); }

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        // Replaced before any journal window opens, so that each one made through the registry
        // gets the fixed clock instead of the real time.
        window->editWindows().setFactory(QLatin1String(frmJournal::windowName),
                                         [this] { return new frmJournal(*window, window->openHerd(), window, [] { return fixedNow; }); });
        // Kept as text, since the tests compare it with the id field and with the joined rows.
        bella = QString::number(addAnimal(QStringLiteral("Bella")));
        window->SetCurrentAnimal(bella);
        // The add button on the record bar is not the journal's own, so both the visible page and
        // activeTab are set to the journal before add() clicks it.
        window->animalSection().tabstripIndividual->setValue(1); // the Journal page
        publicVar.activeTab = QStringLiteral("Journal");
    }
    void TearDown() override
    {
        if (frmJournal* open = journal()) open->close();
        // A deferred delete otherwise waits for the event loop, which a test does not return to.
        // It is delivered here so that the journal window is gone before the main window and herd
        // it was given.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowFixture::TearDown();
    }
    // For use in the middle of a test; with no window open it merely delivers pending deletes.
    void closeJournal()
    {
        if (frmJournal* open = journal()) open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmJournal* journal() const { return window->editWindows().find<frmJournal>(); }
    // May return null after a recorded failure, so callers assert on the result before using it.
    frmJournal* add()
    {
        window->recordBar().btnGenericAdd->click();
        frmJournal* opened = journal();
        EXPECT_NE(opened, nullptr);
        return opened;
    }
    frmJournal* edit(const QString& id)
    {
        // editJournalRecord is passed only the main window, so the entry to edit has to be put in
        // this shared field first.
        window->animalSection().currentJournalId = id;
        tabrecordfills::editJournalRecord(*window);
        frmJournal* opened = journal();
        EXPECT_NE(opened, nullptr);
        return opened;
    }
    // Replaces what the field holds. Real key events are sent so that the control reacts as it
    // does to a user; an empty text just leaves the field cleared. The cast that doesn't fit gives
    // null and is skipped.
    static void type(QWidget* control, const QString& text)
    {
        if (auto* area = qobject_cast<QPlainTextEdit*>(control)) area->clear();
        if (auto* field = qobject_cast<QLineEdit*>(control)) field->clear();
        QTest::keyClicks(control, text);
    }
    // Reads the stored values, not the displayed ones, as one string per entry, such as
    // "<id>|2024-03-05|7:45|first". The order by id puts the newest entry last.
    QStringList rows() const
    {
        db::Statement all = herdConnection().prepare(
            QStringLiteral("SELECT nameId, journalDate, journalTime, note FROM journal ORDER BY id"));
        QStringList found;
        while (all.step() == db::Statement::Step::Row)
            found << QStringList{all.text(0), all.text(1), all.text(2), all.text(3)}.join(QLatin1Char('|'));
        return found;
    }
    QString lastId() const
    {
        db::Statement last = herdConnection().prepare(QStringLiteral("SELECT max(id) FROM journal"));
        return last.step() == db::Statement::Step::Row ? last.text(0) : QString();
    }
    // Counts what the list on screen shows, which lags behind the table until the list is
    // refilled.
    int listed() const { return window->animalSection().lstJournal->rowCount(); }

    // Dates and times are shown and typed in this locale's form. As a member it is in place before
    // SetUp opens anything.
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    ScriptedMessages messages;
    QString bella;
};

TEST_F(JournalWindow, AddOpensOnTheCurrentAnimalAndNow)
{
    frmJournal* entry = add();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->windowTitle(), QStringLiteral("Add Journal"));
    EXPECT_EQ(entry->picName->txtId->text(), bella);
    EXPECT_EQ(entry->txtJournalDate->text(), QStringLiteral("05/03/2024"));
    // Built through QLocale rather than written out, because the short time format comes from Qt's
    // locale data.
    EXPECT_EQ(entry->txtJournalTime->text(), QLocale().toString(QTime(9, 30), QLocale::ShortFormat));
    EXPECT_EQ(entry->btnSave->text(), QStringLiteral("Save"));
    // Asks whether the button is hidden within its window, whatever the state of the window
    // itself.
    EXPECT_FALSE(entry->btnDelete->isVisibleTo(entry));
    EXPECT_EQ(entry->lblInfo->text(), QStringLiteral("Enter your ") + herdSettings().animalType + QStringLiteral(" Journal Notes"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(JournalWindow, SaveChecksEveryFieldInOneBoxAndSaysNoMore)
{
    // Each "said" list has a single string, so the first case passes only if both complaints come
    // in one box, joined by line breaks.
    const struct {
        const char* what;
        bool named;
        const char* note;
        const char* date;
        QStringList said;
    } cases[] = {
        {"nothing chosen", false, "", "05/03/2024",
         {"Please choose a name from the Search list first\nPlease enter some text in the Notes field\n"}},
        {"no date", true, "Weighed", "soon", {"Please enter the journal date in a date format"}},
    };
    for (const auto& c : cases) {
        closeJournal(); // typed into, it would be kept by the next Add
        frmJournal* entry = add();
        ASSERT_NE(entry, nullptr);
        if (!c.named) {
            // Add has already filled in Bella, so the case without a name must take her out again.
            entry->picName->txtId->clear();
            entry->picName->txtName->clear();
        }
        type(entry->txtNote, QString::fromUtf8(c.note));
        type(entry->txtJournalDate, QString::fromUtf8(c.date));
        // The script keeps the messages of earlier rounds; mid(before) leaves only those this save
        // caused, and so also catches an extra one.
        const qsizetype before = messages.shown().size();
        QTest::mouseClick(entry->btnSave, Qt::LeftButton);
        EXPECT_EQ(messages.texts().mid(before), c.said) << c.what;
        EXPECT_TRUE(rows().isEmpty()) << c.what;
        EXPECT_EQ(journal(), entry) << c.what << ": the window stays";
    }
}

TEST_F(JournalWindow, NotesAndGeneralEntriesAreStoredAndShownBack)
{
    // The note is stored escaped: in "it's 50%" the apostrophe becomes a backtick and the percent
    // sign becomes -chr37-, 37 being its character code. The edit window must turn both back.
    const struct {
        const char* what;
        bool general;
        const char* note;
        const char* storedNote;
    } cases[] = {
        {"an escaped note", false, "it's 50%", "it`s 50-chr37-"},
        {"a general entry", true, "Fed everyone", "Fed everyone"},
    };
    for (const auto& c : cases) {
        frmJournal* entry = add();
        ASSERT_NE(entry, nullptr);
        if (c.general) {
            // The id first: the chooser shows the name of the id it holds.
            entry->picName->txtId->clear();
            entry->picName->txtName->setText(QStringLiteral("* ") + language::gl(QStringLiteral("General Entry")));
        }
        type(entry->txtNote, QString::fromUtf8(c.note));
        // The question about another entry comes up inside the click on Save, so its answer has to
        // be waiting.
        messages.answer(Answer::No);
        QTest::mouseClick(entry->btnSave, Qt::LeftButton);
        // Until the delete is delivered, the closed window could still be found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(journal(), nullptr) << c.what << ": No closes the window";
        const QStringList stored = rows();
        ASSERT_FALSE(stored.isEmpty());
        // A general entry belongs to no animal, so its row begins with the bar; the other begins
        // with Bella's id.
        const QString expected = (c.general ? QString() : bella) + QStringLiteral("|2024-03-05|")
                                 + QLocale().toString(QTime(9, 30), QLocale::ShortFormat) + QLatin1Char('|')
                                 + QString::fromUtf8(c.storedNote);
        EXPECT_EQ(stored.last(), expected) << c.what;
        // The highest id is the entry just saved, which is opened again to check the way back from
        // the stored form.
        frmJournal* shown = edit(lastId());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->txtNote->toPlainText(), QString::fromUtf8(c.note)) << c.what;
        EXPECT_EQ(shown->btnSave->text(), QStringLiteral("Update")) << c.what;
        shown->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // One question for each new entry; opening and closing the edit window adds none.
    EXPECT_EQ(messages.texts(), (QStringList{"Do you want to add another journal entry?",
                                             "Do you want to add another journal entry?"}));
}

TEST_F(JournalWindow, AddAnotherEmptiesOnlyTheNote)
{
    frmJournal* entry = add();
    ASSERT_NE(entry, nullptr);
    // Differs from the clock's 9:30, so a time that was reset after the save would be noticed.
    type(entry->txtJournalTime, QStringLiteral("7:45"));
    type(entry->txtNote, QStringLiteral("first"));
    screenshots::saveScreen(QStringLiteral("journal-window"));
    messages.answer(Answer::Yes);
    QTest::mouseClick(entry->btnSave, Qt::LeftButton);
    // Yes keeps the very same window, so the pointer stays usable for the second entry.
    ASSERT_EQ(journal(), entry);
    EXPECT_EQ(entry->txtNote->toPlainText(), QString());
    EXPECT_EQ(entry->txtJournalTime->text(), QStringLiteral("7:45"));
    EXPECT_EQ(entry->txtJournalDate->text(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(entry->picName->txtId->text(), bella);
    EXPECT_EQ(messages.shown().back().title, QStringLiteral("Add Journal"));
    type(entry->txtNote, QStringLiteral("second"));
    messages.answer(Answer::No);
    QTest::mouseClick(entry->btnSave, Qt::LeftButton);
    // The second save adds a row instead of changing the first, and the typed time is stored as it
    // stands.
    EXPECT_EQ(rows(), (QStringList{bella + "|2024-03-05|7:45|first", bella + "|2024-03-05|7:45|second"}));
}

TEST_F(JournalWindow, UpdatingARowDeletedMeanwhileSaysSoAndStays)
{
    ASSERT_TRUE(herdConnection().exec(
        QStringLiteral("INSERT INTO journal (nameId, journalDate, journalTime, note) VALUES (?, '2024-01-02', '', 'x')"),
        {bella}));
    const QString id = QString::number(herdConnection().lastInsertId());
    frmJournal* entry = edit(id);
    ASSERT_NE(entry, nullptr);
    // Removes the row behind the open window, which still holds its id.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM journal")));
    QTest::mouseClick(entry->btnSave, Qt::LeftButton);
    // The failed update is told twice, first with the reason and the id, then as the result.
    EXPECT_EQ(messages.texts(), (QStringList{"Error saving record - no journal entry has the id " + id,
                                             "Record failed to update"}));
    EXPECT_EQ(journal(), entry);
    // The update must not fall back to inserting the entry anew.
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(JournalWindow, DeleteAsksAndRemovesOnlyThatRow)
{
    for (const char* note : {"keep", "remove"})
        ASSERT_TRUE(herdConnection().exec(
            QStringLiteral("INSERT INTO journal (nameId, journalDate, journalTime, note) VALUES (?, '2024-01-02', '', ?)"),
            {bella, QString::fromLatin1(note)}));
    // The id of the row inserted last, "remove"; "keep" has to survive.
    const QString id = QString::number(herdConnection().lastInsertId());
    frmJournal* entry = edit(id);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->btnDelete->isVisibleTo(entry));
    // No answer is scripted for this click, and both rows are still there afterwards.
    QTest::mouseClick(entry->btnDelete, Qt::LeftButton); // No
    EXPECT_EQ(rows().size(), 2);
    messages.answer(Answer::Yes);
    QTest::mouseClick(entry->btnDelete, Qt::LeftButton);
    EXPECT_EQ(rows(), (QStringList{bella + "|2024-01-02||keep"}));
    // Each click asked once. The size is asserted because the second message is read by index.
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[1].text, QStringLiteral("Are you sure you want to permanently delete this record?"));
    EXPECT_EQ(messages.shown()[1].title, QStringLiteral("Delete Journal Entry?"));
}

TEST_F(JournalWindow, EveryCloseRefillsTheJournalList)
{
    // With this choice the inserted rows, dated 2024-01-02, are not left out of the list.
    window->animalSection().cboJournalOptions->setCurrentIndex(3); // every entry
    const struct {
        const char* what;
        bool editing;
    } cases[] = {{"add, closed unsaved", false}, {"edit, closed unsaved", true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(herdConnection().exec(
            QStringLiteral("INSERT INTO journal (nameId, journalDate, journalTime, note) VALUES (?, '2024-01-02', '', 'x')"),
            {bella}));
        const QString id = QString::number(herdConnection().lastInsertId());
        // Taken after the insert but before any refill: the row went straight into the table, so
        // the list doesn't show it yet. Closing must raise the count by one, in the second round
        // from the number the first one reached.
        const int before = listed();
        frmJournal* entry = c.editing ? edit(id) : add();
        ASSERT_NE(entry, nullptr);
        entry->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(listed(), before + 1) << c.what;
        // Both are shared state that outlives the window; a leftover id or edit mode would carry
        // over into the next opening.
        EXPECT_TRUE(window->animalSection().currentJournalId.isEmpty()) << c.what;
        EXPECT_FALSE(publicVar.editmode) << c.what;
    }
    // Closing without having typed anything raises no message in either mode.
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
