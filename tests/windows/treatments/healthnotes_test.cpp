// The health notes window from the main window's Health Notes page: opening
// on the current animal, saving into the chosen animal's record, closing.
#include "dietwindowfixture.h"

#include "data/animals/animal.h"
#include "widgets/menuaddedit.h"
#include "widgets/namechooser.h"
#include "windows/treatments/healthnotesevents.h"
#include "support/discardingclose.h"

#include <QSignalSpy>
#include <QToolButton>

namespace {

// Opens the notes window through the main window's record buttons, for two animals whose notes
// differ, so that a write to the wrong record shows. The database is read with storedNotes() and
// expected with backticks, while the window and the page are expected to show apostrophes.
class HealthNotes : public DietWindowFixture {
protected:
    void SetUp() override
    {
        DietWindowFixture::SetUp();
        bella = addBeast({.name = "Bella", .prefix = "Oak"});
        rex = addBeast({.name = "Rex"});
        setNotes(bella, QStringLiteral("Bella's hip"));
        setNotes(rex, QStringLiteral("Rex's ear"));
        // The Health section shows its Notes page.
        window->toolbarSet = QStringLiteral("Health");
        health().TabStripHealth->setValue(3);
    }
    // Writes straight to the record, passing the text through validate::rma as addFeeding() does,
    // so "Bella's hip" is stored as "Bella`s hip".
    void setNotes(const QString& id, const QString& notes)
    {
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET health = ? WHERE id = ?"), {validate::rma(notes), id}));
    }
    // A missing record gives "<no row>", which keeps it apart from a record whose notes are empty,
    // a result one of the save cases expects.
    QString storedNotes(const QString& id) const
    {
        db::Statement query = herdConnection().prepare(QStringLiteral("SELECT health FROM tree WHERE id = ?"));
        EXPECT_TRUE(query.bindAll({id}));
        return query.step() == db::Statement::Step::Row ? query.text(0) : QStringLiteral("<no row>");
    }
    // The active tab is set before the click so that the shared add or edit button acts for the
    // notes page. Returns the window found afterwards, or null when none opened, which the callers
    // check before using it.
    frmAddHealth* press(bool add)
    {
        publicVar.activeTab = QStringLiteral("Health Notes");
        QPushButton* button = add ? window->recordBar().btnGenericAdd : window->recordBar().btnGenericEdit;
        button->click();
        return window->editWindows().find<frmAddHealth>();
    }
    // Joins the chooser's name and id, so an empty chooser reads "|" and a name left behind
    // without its id would be noticed.
    static QString chosen(const frmAddHealth* notes)
    {
        return notes->picName->txtName->text() + QLatin1Char('|') + notes->picName->txtId->text();
    }
    static void save(frmAddHealth* notes) { QTest::mouseClick(notes->cmdSave, Qt::LeftButton); }

    QString bella, rex;
};

TEST_F(HealthNotes, AddAndEditOpenOnTheCurrentAnimalsNotesOrEmptyWithoutOne)
{
    struct Case {
        const char* name;
        bool add;
        bool current;
        const char* title;
        QString chosen;
        const char* notes;
    };
    // The title follows the animal, not the button: Add and Edit both give "Edit Health Notes"
    // when Bella is current, and "Add Health Notes" appears when there is no current animal.
    const std::vector<Case> cases = {
        {"Add", true, true, "Edit Health Notes", "Oak Bella|" + bella, "Bella's hip"},
        {"Edit", false, true, "Edit Health Notes", "Oak Bella|" + bella, "Bella's hip"},
        {"no current animal", false, false, "Add Health Notes", "|", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->SetCurrentAnimal(c.current ? bella : QString());
        // The flag starts as the opposite of what is expected after opening, so the check below
        // passes only if opening the window really sets it.
        publicVar.editmode = !c.current;
        frmAddHealth* notes = press(c.add);

        ASSERT_NE(notes, nullptr);
        EXPECT_EQ(notes->windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(chosen(notes), c.chosen);
        EXPECT_EQ(notes->txtHealth->toPlainText(), QString::fromLatin1(c.notes));
        EXPECT_EQ(publicVar.editmode, c.current);
        EXPECT_EQ(notes->lblAddHealthDirections->text(), QStringLiteral("Add health notes below. Click Save when done."));
        EXPECT_EQ(notes->contentArea()->size(), QSize(587, 416));
        EXPECT_TRUE(notes->testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_FALSE(notes->windowFlags() & Qt::WindowMaximizeButtonHint);
        // Compares the action pointers themselves: the context menu must hold the window's own
        // edit actions in the same order, not look-alikes with the same text.
        EXPECT_EQ(contextMenuOf(notes->txtHealth), editItems(notes->menus()));

        // Opening again replaces the window, dropping what was typed once
        // the user lets it go.
        QTest::keyClicks(notes->txtHealth, QStringLiteral(" unsaved"));
        // A QPointer turns null when its object is destroyed, which lets the test see that the
        // replaced window is really gone and not just hidden.
        QPointer<frmAddHealth> first = notes;
        {
            // A message script for this block alone, so that its texts hold just the question
            // raised by reopening.
            ScriptedMessages asked;
            asked.answer(messages::Answer::Yes);
            press(c.add);
            EXPECT_EQ(asked.texts(), QStringList{discardingClose::question()});
        }
        // Deferred deletes wait for the event loop, which the test does not run here, so they are
        // delivered by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(first.isNull());
        ASSERT_TRUE(notesOpen());
        // The reopened window reads the notes afresh: the typed " unsaved" must not reappear.
        EXPECT_EQ(window->editWindows().find<frmAddHealth>()->txtHealth->toPlainText(), QString::fromLatin1(c.notes));
        discardingClose::close(window->editWindows().find<frmAddHealth>());
    }
    // Text was typed and dropped in each round, so the stored notes must still be the ones from
    // SetUp.
    EXPECT_EQ(storedNotes(bella), QStringLiteral("Bella`s hip"));
}

// One save has to agree in five places: the chosen record, the other animal's record, the current
// animal in memory, the subject label and the notes page.
TEST_F(HealthNotes, SaveStoresTheNotesForTheChosenAnimalAndMakesItTheCurrentOne)
{
    struct Case {
        const char* name;
        const char* chooseName; // nullptr keeps the current animal
        QString chooseId;
        const char* typed;
        const char* stored;
    };
    const std::vector<Case> cases = {
        {"the current animal", nullptr, QString(), "Bella's hip, healed", "Bella`s hip, healed"},
        {"another animal", "Rex", rex, "Rex's new note", "Rex`s new note"},
        {"empty notes", nullptr, QString(), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A save makes its animal the current one, so Bella has to be set again, or the case after
        // "another animal" would start on Rex.
        window->SetCurrentAnimal(bella);
        // Remembers the notes of the animal that must not change: Bella when Rex is chosen,
        // otherwise Rex. They are read anew for each case because earlier cases have changed them;
        // by the second one Bella's already read "Bella`s hip, healed".
        const QString before = storedNotes(c.chooseName ? bella : rex);
        frmAddHealth* notes = press(false);
        ASSERT_NE(notes, nullptr);
        if (c.chooseName) notes->picName->setChosen(QString::fromLatin1(c.chooseName), c.chooseId);
        notes->txtHealth->clear();
        QTest::keyClicks(notes->txtHealth, QString::fromLatin1(c.typed));

        save(notes);

        const QString animal = c.chooseName ? c.chooseId : bella;
        EXPECT_EQ(storedNotes(animal), QString::fromLatin1(c.stored));
        EXPECT_EQ(storedNotes(c.chooseName ? bella : rex), before) << "the other animal's notes stay";
        EXPECT_FALSE(notesOpen());
        EXPECT_FALSE(publicVar.editmode);
        // An assertion that ends the test, because the lines below dereference the current animal.
        ASSERT_TRUE(publicVar.A);
        EXPECT_EQ(publicVar.A->id, animal);
        // The animal in memory carries the text as typed, with its apostrophe, although the record
        // holds a backtick.
        EXPECT_EQ(publicVar.A->health, QString::fromLatin1(c.typed));
        const QString name = c.chooseName ? QStringLiteral("Rex") : QStringLiteral("Oak Bella");
        EXPECT_TRUE(window->lblSubjectAnimal->text().startsWith(name + QStringLiteral(" - ")))
            << window->lblSubjectAnimal->text().toStdString();
        EXPECT_EQ(publicVar.activeTab, QStringLiteral("Health Notes"));
        EXPECT_EQ(health().lblHealth->text(), QString::fromLatin1(c.typed)) << "the page shows the saved notes";
        EXPECT_TRUE(messages.shown().empty());
        // Destroys the closed window now, so that none is left over when the next case opens its
        // own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HealthNotes, AnEmptyChooserIsRefusedTwiceOverAndNothingIsWritten)
{
    window->SetCurrentAnimal(bella);
    frmAddHealth* notes = press(true);
    ASSERT_NE(notes, nullptr);
    QTest::mouseClick(notes->picName->btnClear, Qt::LeftButton);
    // Keystrokes go in at the cursor, so it is moved to the end first; the text then reads
    // "Bella's hip and more", as checked at the end.
    notes->txtHealth->moveCursor(QTextCursor::End);
    QTest::keyClicks(notes->txtHealth, QStringLiteral(" and more"));

    save(notes);

    EXPECT_EQ(messages.texts(), QStringList{"Please choose a name from the list."});
    EXPECT_EQ(storedNotes(bella), QStringLiteral("Bella`s hip"));
    // With the chooser empty there is no animal to write to, so neither the one current at opening
    // nor the other may change.
    EXPECT_EQ(storedNotes(rex), QStringLiteral("Rex`s ear"));
    ASSERT_TRUE(notesOpen());
    EXPECT_EQ(notes->txtHealth->toPlainText(), QStringLiteral("Bella's hip and more"));
}

TEST_F(HealthNotes, ClosingWithoutSavingChangesNothingAndReloadsTheSectionOnce)
{
    window->SetCurrentAnimal(bella);
    frmAddHealth* notes = press(false);
    ASSERT_NE(notes, nullptr);
    QTest::keyClicks(notes->txtHealth, QStringLiteral(" typed"));
    // The label is emptied by hand, so the text found in it after the close can come only from the
    // page loading again.
    health().lblHealth->clear();
    frmAddDiet* diet = frmAddDiet::openForAdd(window->editWindows()); // another window the reload closes
    ASSERT_NE(diet, nullptr);
    // A spy counts only what is emitted after it is made, so it has to exist before the close. The
    // exact count of 1 also rules out a second reload.
    QSignalSpy reloads(&HealthNotesEvents::instance(), &HealthNotesEvents::sectionReloadRequested);

    discardingClose::close(notes);

    EXPECT_EQ(reloads.count(), 1);
    EXPECT_FALSE(notesOpen());
    EXPECT_FALSE(dietOpen()) << "the section reload closes the other windows";
    EXPECT_FALSE(publicVar.editmode);
    EXPECT_EQ(storedNotes(bella), QStringLiteral("Bella`s hip"));
    EXPECT_EQ(health().lblHealth->text(), QStringLiteral("Bella's hip")) << "the Notes page loaded again";
    // Taken before the deferred deletes are delivered; it reads null afterwards only if closing
    // has really led to the window's destruction.
    QPointer<frmAddHealth> closed = notes;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
}

} // namespace
