// Missing parents and contacts from the record window: the second window that
// New beside Father or Mother makes, the window a pedigree chart prepares,
// and the contact window of New beside Breeder or Owner; each new record
// comes back by its own id.

#include "recordwindowfixture.h"

#include "windows/contacts/frmaddcontact.h"
#include "windows/records/recordevents.h"
#include "widgets/contactchooser.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/namechooser.h"
#include "support/discardingclose.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// A second record window is found by elimination: the shared one is known through sharedIfOpen(),
// and another visible one must be the parent's. The helpers click the windows' own buttons and
// then read the tables directly, so the checks compare what a window shows with what was stored.
class NewParentTest : public RecordWindowFixture {
protected:
    // Buck and Doe differ from the words the sex column holds. A test can then tell the herd's
    // word in the sex box from the stored one: a father shown as Buck is saved as male.
    void SetUp() override
    {
        RecordWindowFixture::SetUp();
        herdSettings().male = QStringLiteral("Buck");
        herdSettings().female = QStringLiteral("Doe");
    }
    // A failed ASSERT leaves a test at once, with its windows still open. The contact window and
    // any second record window are therefore closed here, before the base class takes down what it
    // set up.
    void TearDown() override
    {
        if (frmAddContact* contact = frmAddContact::sharedIfOpen()) discardingClose::close(contact);
        // The loop walks a list gathered beforehand, so closing a window does not disturb the
        // iteration.
        for (frmAddRecord* window : recordWindows())
            if (window != frmAddRecord::sharedIfOpen()) discardingClose::close(window);
        RecordWindowFixture::TearDown();
    }

    // Only visible windows count, because a closed window can stay among the top-level widgets,
    // hidden, until its deferred deletion has run.
    static QList<frmAddRecord*> recordWindows()
    {
        QList<frmAddRecord*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<frmAddRecord*>(widget); window && window->isVisible()) windows << window;
        return windows;
    }
    // The one open record window besides the shared one; null when none.
    static frmAddRecord* parentWindow()
    {
        // With no shared window open, sharedIfOpen() is null and any visible record window would
        // match, so this tells child from parent only while the child is the shared one.
        for (frmAddRecord* window : recordWindows())
            if (window != frmAddRecord::sharedIfOpen()) return window;
        return nullptr;
    }
    // Objects given to deleteLater() normally go when control returns to an event loop, which
    // these tests do not run. This carries out the waiting deletions at once. Pointers to windows
    // closed before the call may be dead afterwards, so ask for the window again.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QString value(const QString& sql, const QVariantList& values = {})
    {
        db::Statement s = db.connection().prepare(sql);
        if (!s.isValid() || !s.bindAll(values) || s.step() != db::Statement::Step::Row) return QStringLiteral("<none>");
        return s.isNull(0) ? QStringLiteral("<null>") : s.text(0);
    }
    // A column name cannot be a bound parameter, so it is placed in the SQL text and must be a
    // plain literal from the test. The id is bound.
    QString column(const QString& id, const char* name)
    {
        return value(QStringLiteral("SELECT %1 FROM tree WHERE id = ?").arg(QLatin1String(name)), {id});
    }
    int animals() { return value(QStringLiteral("SELECT count(*) FROM tree")).toInt(); }
    QString newestAnimal() { return value(QStringLiteral("SELECT max(id) FROM tree")); }
    // The parent columns are not named in the insert and start as NULL, which later checks read as
    // "<null>". The id must be taken before another insert on this connection replaces it.
    QString addAnimal(const QString& prefix, const QString& name, const QString& sex)
    {
        db.exec(QStringLiteral("INSERT INTO tree (prefix, name, sex, suffix) VALUES (?, ?, ?, '')"), {prefix, name, sex});
        return QString::number(db.connection().lastInsertId());
    }

    // Tries a line edit of that name first and a combo box second. The ASSERT leaves only this
    // helper, so after a missing control the test itself runs on with the failure recorded.
    static void type(frmAddRecord* window, const char* name, const QString& text)
    {
        if (auto* field = window->control<QLineEdit>(QString::fromLatin1(name))) {
            field->setText(text);
            return;
        }
        auto* combo = window->control<QComboBox>(QString::fromLatin1(name));
        ASSERT_NE(combo, nullptr) << name;
        combo->showPopup(); // fills the list as a click does
        combo->hidePopup();
        // An editable box takes any text. A fixed list ignores case in the search, and a text it
        // lacks gives index -1, which clears the selection.
        if (combo->isEditable()) combo->setEditText(text);
        else combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString));
    }
    // The click's handlers run before this returns, so answers to questions they raise must be
    // queued beforehand. Windows they close may still await deletion; call settle() before
    // checking that those are gone.
    static void press(QWidget* window, const char* name)
    {
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static nameChooser* chooser(frmAddRecord* window, const char* name)
    {
        return window->control<nameChooser>(QString::fromLatin1(name));
    }
    // isHidden() tells whether the control itself was hidden, whereas isVisible() would also be
    // false merely because a parent widget is not shown.
    static QStringList hiddenParentInputs(frmAddRecord* window)
    {
        QStringList hidden;
        for (const char* name : {"lblFather", "lblMother", "cmdCreateFather", "cmdCreateMother", "picFather", "picMother"})
            if (window->control<QWidget>(QString::fromLatin1(name))->isHidden()) hidden << QString::fromLatin1(name);
        return hidden;
    }
    // Kept in the same order as the names in hiddenParentInputs(), since comparing the two lists
    // depends on order.
    const QStringList allParentInputs{"lblFather", "lblMother", "cmdCreateFather", "cmdCreateMother", "picFather", "picMother"};
};

// What differs between the two sides, so that one test body serves both. The sex is the herd's
// word as the sex box shows it, matching SetUp().
struct ParentKind {
    const char* button;
    const char* title;
    const char* sex;
    const char* chooser;
    const char* idColumn;
    const char* nameColumn;
};
// The titles contain the child's name, so a test using them must name the child Bella before
// pressing the button.
const ParentKind father{"cmdCreateFather", "Create father for Bella", "Buck", "picFather", "fatherId", "ps"};
const ParentKind mother{"cmdCreateMother", "Create mother for Bella", "Doe", "picMother", "motherId", "pd"};

TEST_F(NewParentTest, NewBesideAParentOpensASecondWindowForThatParent)
{
    for (const ParentKind& kind : {father, mother}) {
        SCOPED_TRACE(kind.button);
        frmAddRecord* child = open();
        // A known position makes the offset checkable: from (100, 80) the parent window must
        // appear at (140, 120).
        child->move(100, 80);
        type(child, "txtName", QStringLiteral("Bella"));

        press(child, kind.button);

        frmAddRecord* parent = parentWindow();
        ASSERT_NE(parent, nullptr);
        // The child stays the shared window and the parent's is an extra one, which parentWindow()
        // relies on.
        EXPECT_EQ(frmAddRecord::sharedIfOpen(), child);
        EXPECT_EQ(parent->windowTitle(), QString::fromLatin1(kind.title));
        EXPECT_EQ(parent->mode(), records::RecordMode::AddParent);
        const auto* sex = parent->control<QComboBox>(QStringLiteral("cboSex"));
        EXPECT_EQ(sex->currentText(), QString::fromLatin1(kind.sex));
        EXPECT_FALSE(sex->isEnabled());
        // A window for a missing parent offers no parents of its own, while the child's window
        // keeps all six controls.
        EXPECT_EQ(hiddenParentInputs(parent), allParentInputs);
        EXPECT_EQ(hiddenParentInputs(child), QStringList{});
        EXPECT_EQ(parent->pos(), child->pos() + QPoint(40, 40));
        discardingClose::close(parent);
        closeWindow();
    }
}

// The parent comes back by the id its insert gave, though an older animal
// bears the same name, and the child's Save stores it.
TEST_F(NewParentTest, TheSavedParentComesBackByItsOwnIdAndTheChildsSaveStoresIt)
{
    for (const ParentKind& kind : {father, mother}) {
        SCOPED_TRACE(kind.button);
        // Each pass starts with an empty table, so the count of three below means the namesake,
        // the parent and the child.
        db.exec(QStringLiteral("DELETE FROM tree"));
        // Names are stored with a backtick for the apostrophe. The typed Oak O'Hara therefore
        // equals this older row, and a lookup by name could return the wrong animal.
        const QString namesake = addAnimal(QStringLiteral("Oak"), QStringLiteral("O`Hara"), QString::fromLatin1(kind.sex));
        frmAddRecord* child = open();
        type(child, "txtName", QStringLiteral("Bella"));
        type(child, "cboSex", QStringLiteral("Doe"));
        press(child, kind.button);
        frmAddRecord* parent = parentWindow();
        ASSERT_NE(parent, nullptr);
        type(parent, "cboPrefix", QStringLiteral("Oak"));
        type(parent, "txtName", QStringLiteral("O'Hara"));
        ScriptedMessages shown;
        shown.answer(messages::Answer::Yes); // the similar name

        press(parent, "cmdSave");
        settle();

        EXPECT_EQ(parentWindow(), nullptr);
        const QString parentId = newestAnimal();
        // If the save had inserted nothing, the newest animal would still be the namesake and the
        // checks below would prove nothing.
        ASSERT_NE(parentId, namesake);
        EXPECT_EQ(chooser(child, kind.chooser)->txtId->text(), parentId);
        // The chooser shows prefix and name together, with the apostrophe back in place of the
        // stored backtick.
        EXPECT_EQ(chooser(child, kind.chooser)->txtName->text(), QStringLiteral("Oak O'Hara"));

        shown.answer(messages::Answer::No); // no similar record
        press(child, "cmdSave");
        settle();
        EXPECT_EQ(animals(), 3);
        const QString childId = newestAnimal();
        EXPECT_EQ(column(childId, "name"), QStringLiteral("Bella"));
        // The parent was in the table before the child had a row, so the link can only come from
        // the id the chooser held at the child's Save.
        EXPECT_EQ(column(childId, kind.idColumn), parentId);
        // One question for the parent and one for the child.
        EXPECT_EQ(shown.shown().size(), 2u);
        closeWindow();
    }
}

// The child window keeps editing its stored animal, and the edit flag the
// parent window found comes back when it closes, saved or not.
TEST_F(NewParentTest, AParentMadeWhileEditingGivesTheEditFlagBackAndTheChildIsUpdated)
{
    const QString bella = addAnimal(QString(), QStringLiteral("Bella"), QStringLiteral("female"));
    frmAddRecord* child = frmAddRecord::openForEdit(herd(), bella);
    ASSERT_TRUE(publicVar.editmode);
    press(child, "cmdCreateMother");
    frmAddRecord* parent = parentWindow();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->windowTitle(), QStringLiteral("Create mother for Bella"));
    type(parent, "txtName", QStringLiteral("Queen"));
    publicVar.editmode = false; // another window changed it meanwhile

    press(parent, "cmdSave");
    settle();

    // The flag was set to false just before the save, so true here means the value found at
    // opening was put back, not merely left alone.
    EXPECT_TRUE(publicVar.editmode);
    const QString queen = newestAnimal();
    EXPECT_EQ(chooser(child, "picMother")->txtId->text(), queen);
    press(child, "cmdSave");
    settle();
    // Bella and Queen only: the child's Save updated Bella's row and added no second one.
    EXPECT_EQ(animals(), 2);
    EXPECT_EQ(column(bella, "motherId"), queen);
    EXPECT_EQ(column(bella, "pd"), QStringLiteral("Queen"));
    EXPECT_FALSE(publicVar.editmode);
}

// The child already has a father here, so the test shows that an abandoned window neither clears
// nor replaces the existing choice.
TEST_F(NewParentTest, ClosingTheParentWindowUnsavedChangesNothing)
{
    const QString rex = addAnimal(QString(), QStringLiteral("Rex"), QStringLiteral("male"));
    const QString bella = addAnimal(QString(), QStringLiteral("Bella"), QStringLiteral("female"));
    // The link is stored twice, as the father's id and as his name, and the chooser shows both.
    db.exec(QStringLiteral("UPDATE tree SET fatherId = ?, ps = 'Rex' WHERE id = ?"), {rex, bella});
    frmAddRecord* child = frmAddRecord::openForEdit(herd(), bella);
    ASSERT_EQ(chooser(child, "picFather")->txtId->text(), rex);
    press(child, "cmdCreateFather");
    frmAddRecord* parent = parentWindow();
    ASSERT_NE(parent, nullptr);
    type(parent, "txtName", QStringLiteral("Max"));
    publicVar.editmode = false;

    discardingClose::close(parent);
    settle();

    EXPECT_TRUE(publicVar.editmode);
    EXPECT_EQ(animals(), 2);
    EXPECT_EQ(chooser(child, "picFather")->txtId->text(), rex);
    EXPECT_EQ(chooser(child, "picFather")->txtName->text(), QStringLiteral("Rex"));
    EXPECT_EQ(frmAddRecord::sharedIfOpen(), child);
}

// From a pedigree chart's box: the parent and the child's link are one Save,
// replacing the parent the child had.
TEST_F(NewParentTest, AParentPreparedFromAChartIsInsertedAndLinkedInOneSave)
{
    const QString old = addAnimal(QString(), QStringLiteral("Old"), QStringLiteral("male"));
    const QString kit = addAnimal(QString(), QStringLiteral("Kit"), QStringLiteral("female"));
    db.exec(QStringLiteral("UPDATE tree SET fatherId = ?, ps = 'Old' WHERE id = ?"), {old, kit});
    frmAddRecord* shown = open();
    chooser(shown, "picFather")->txtId->setText(old); // left from an animal shown before

    // The window asks before what it holds goes; the test lets it go.
    discardingClose::LetTypingGo letGo;
    frmAddRecord* window = frmAddRecord::openForMissingParent(herd(), QStringLiteral("father"), kit);

    // The chart's request reuses the shared window that was already open, so remains of its
    // earlier content could reach the new record.
    ASSERT_EQ(window, shown);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Create father for Kit"));
    EXPECT_EQ(window->pageToRefresh, QStringLiteral("Tree"));
    EXPECT_FALSE(window->control<QComboBox>(QStringLiteral("cboSex"))->isEnabled());
    EXPECT_EQ(hiddenParentInputs(window), allParentInputs);
    type(window, "txtName", QStringLiteral("O'Hara"));
    // A spy records only signals sent after it is made, so it must exist before Save is pressed.
    QSignalSpy linked(&RecordEvents::instance(), &RecordEvents::parentLinked);

    press(window, "cmdSave");
    settle();

    EXPECT_EQ(frmAddRecord::sharedIfOpen(), nullptr);
    const QString parent = newestAnimal();
    EXPECT_EQ(column(parent, "name"), QStringLiteral("O`Hara"));
    EXPECT_EQ(column(parent, "sex"), QStringLiteral("male"));
    // Empty text, not NULL. Had the id set in the chooser above survived, the new father would
    // have Old as his own father.
    EXPECT_EQ(column(parent, "fatherId"), QString()); // none left from before
    EXPECT_EQ(column(kit, "fatherId"), parent);
    EXPECT_EQ(column(kit, "ps"), QStringLiteral("O`Hara"));
    EXPECT_EQ(linked.size(), 1);
    EXPECT_EQ(msgs.shown().size(), 0u);
}

// Insert and link must succeed or fail together; this makes the second step fail after the first
// has worked.
TEST_F(NewParentTest, AFailedLinkFromAChartLeavesNoParentAndTheWindowOpen)
{
    const QString kit = addAnimal(QString(), QStringLiteral("Kit"), QStringLiteral("female"));
    // The trigger refuses updates that set motherId but lets inserts pass, so the parent's row
    // goes in and the link is what fails. Its text, refused, ends the message checked below.
    db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF motherId ON tree BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    frmAddRecord* window = frmAddRecord::openForMissingParent(herd(), QStringLiteral("mother"), kit);
    type(window, "txtName", QStringLiteral("Queen"));

    press(window, "cmdSave");
    settle();

    EXPECT_EQ(msgs.texts(), QStringList{"Error saving record - refused"});
    // Only Kit remains, so the parent's insert was undone along with the failed link.
    EXPECT_EQ(animals(), 1);
    EXPECT_EQ(column(kit, "motherId"), QStringLiteral("<null>"));
    EXPECT_EQ(frmAddRecord::sharedIfOpen(), window);
    EXPECT_TRUE(window->isVisible());
}

// New on the toolbar while the window waits for a chart's missing parent:
// the next animal is an animal of its own, linked to nothing.
TEST_F(NewParentTest, NewForAnAnimalForgetsAPreparedParentLink)
{
    const QString kit = addAnimal(QString(), QStringLiteral("Kit"), QStringLiteral("female"));
    frmAddRecord::openForMissingParent(herd(), QStringLiteral("father"), kit);

    frmAddRecord* window = frmAddRecord::openForNewAnimal(herd());

    // This member holds the pending link; were it still filled, saving Rex would make him Kit's
    // father.
    EXPECT_TRUE(window->linkRecordafterSave.isEmpty());
    EXPECT_TRUE(window->control<QComboBox>(QStringLiteral("cboSex"))->isEnabled());
    EXPECT_EQ(hiddenParentInputs(window), QStringList{});
    type(window, "txtName", QStringLiteral("Rex"));
    type(window, "cboSex", herdSettings().male);
    press(window, "cmdSave");
    settle();
    EXPECT_EQ(column(kit, "fatherId"), QStringLiteral("<null>"));
    EXPECT_EQ(animals(), 2);
}

// New breeder and New owner: the contact comes back by the id of its own
// row, though a contact with a like name was stored before.
TEST_F(NewParentTest, ANewContactIsStoredAndComesBackToItsChooserByItsOwnId)
{
    // The last field names the chooser that was not asked for and must stay empty.
    struct Case {
        const char* button;
        const char* title;
        const char* category;
        const char* chooser;
        const char* other;
    };
    for (const Case& c : {Case{"cmdAddBreeder", "Add New Contact", "Breeder", "picBreeder", "picOwner"},
                          Case{"cmdAddOwner", "Add New Owner", "Owner", "picOwner", "picBreeder"}}) {
        SCOPED_TRACE(c.button);
        db.exec(QStringLiteral("DELETE FROM contacts"));
        // This row differs from the name typed below only in case and in the stored backtick. It
        // does not block the save, but a lookup by name that ignores case could return its id.
        db.exec(QStringLiteral("INSERT INTO contacts (name, category) VALUES ('ann o`neill', 'Breeder')"));
        frmAddRecord* window = open();

        press(window, c.button);

        frmAddContact* contact = frmAddContact::sharedIfOpen();
        ASSERT_NE(contact, nullptr);
        EXPECT_TRUE(contact->isVisible());
        EXPECT_EQ(contact->windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(contact->cboCategory->currentText(), QString::fromLatin1(c.category));
        contact->txtName->setText(QStringLiteral("Ann O'Neill"));
        press(contact, "cmdSave");
        settle();

        EXPECT_EQ(frmAddContact::sharedIfOpen(), nullptr);
        const QString id = value(QStringLiteral("SELECT max(id) FROM contacts"));
        // Joining with || gives NULL if either part is NULL, so this one comparison also proves
        // that both columns were filled.
        EXPECT_EQ(value(QStringLiteral("SELECT name || '|' || category FROM contacts WHERE id = ?"), {id}),
                  QStringLiteral("Ann O`Neill|") + QString::fromLatin1(c.category));
        const auto* chosen = window->control<contactChooser>(QString::fromLatin1(c.chooser));
        EXPECT_EQ(chosen->txtId->text(), id);
        EXPECT_EQ(chosen->txtName->text(), QStringLiteral("Ann O'Neill"));
        EXPECT_EQ(window->control<contactChooser>(QString::fromLatin1(c.other))->txtId->text(), QString());
        EXPECT_TRUE(msgs.shown().empty());
        closeWindow();
    }
}

// A refused contact stays in the open window, as typed; a second request
// over it asks first, and on Yes a window made for that request takes its
// place, nothing of the typing kept.
TEST_F(NewParentTest, ARefusedContactKeepsTheWindowOpenAndTheChooserAsItWas)
{
    // Exactly the name typed below, which is refused, unlike the name differing in case in the
    // test above. The missing category makes no difference.
    db.exec(QStringLiteral("INSERT INTO contacts (name) VALUES ('Ann')"));
    frmAddRecord* window = open();
    press(window, "cmdAddBreeder");
    frmAddContact* contact = frmAddContact::sharedIfOpen();
    ASSERT_NE(contact, nullptr);
    contact->txtName->setText(QStringLiteral("Ann"));

    press(contact, "cmdSave");
    settle();

    EXPECT_EQ(msgs.texts(), QStringList{"There is already a contact record with this name"});
    // The same pointer, so the window was kept and not closed and made anew.
    EXPECT_EQ(frmAddContact::sharedIfOpen(), contact);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM contacts")), QStringLiteral("1"));
    EXPECT_EQ(window->control<contactChooser>(QStringLiteral("picBreeder"))->txtId->text(), QString());

    // The question comes up inside the click, so the answer has to be waiting before it.
    msgs.answer(messages::Answer::Yes);
    press(window, "cmdAddOwner");
    EXPECT_EQ(msgs.texts().last(), discardingClose::question());
    // The earlier window has been replaced and its pointer must not be used again, so the new one
    // is fetched here.
    contact = frmAddContact::sharedIfOpen();
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->windowTitle(), QStringLiteral("Add New Owner"));
    EXPECT_EQ(contact->cboCategory->currentText(), QStringLiteral("Owner"));
    EXPECT_EQ(contact->txtName->text(), QString());
    contact->txtName->setText(QStringLiteral("Bob"));
    press(contact, "cmdSave");
    settle();
    EXPECT_NE(window->control<contactChooser>(QStringLiteral("picOwner"))->txtId->text(), QString());
    // The breeder request ended with its window, so Bob reaches the owner's chooser alone.
    EXPECT_EQ(window->control<contactChooser>(QStringLiteral("picBreeder"))->txtId->text(), QString());
}

} // namespace
