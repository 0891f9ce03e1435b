// Saving from the real animal record window: what reaches the database for
// a new animal and for an edit, whatever another window does to the
// program-wide edit flag meanwhile; the Photos page's first save; the
// rename question; the sale records; and what closing tells the calendar.

#include "recordwindowfixture.h"
#include "data/lineage/herdcaches.h"
#include "widgets/publicvar.h"

#include "data/pictures/displaygraphics.h"
#include "data/lineage/pedigreegraph.h"
#include "windows/records/recordevents.h"
#include "widgets/controls/recordlist.h"
#include "widgets/namechooser.h"
#include "widgets/longtext.h"
#include "widgets/controls/tabpanel.h"
#include "data/records/animalsave.h"
#include "support/discardingclose.h"
#include "support/eventturns.h"
#include "support/heldfills.h"
#include "support/typedletters.h"
#include "support/locale_guard.h"
#include "support/undocopies.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <utility>
#include <vector>

namespace {

// Fixture for the tests that save through the real window. They drive the window's own controls by
// name and then read the result back with SQL, not from the window, so what they check is what was
// stored. SetUp runs again for each test; a test that loops over cases has to empty the tables
// itself.
class RecordSaveTest : public RecordWindowFixture {
protected:
    void SetUp() override
    {
        RecordWindowFixture::SetUp();
        // The herd's own words for the sexes. The database keeps "male" and "female" whatever
        // these say: choosing "Doe" stores "female", and a stored "Female" shows as "Doe". The
        // tests that pick a sex rely on these two words being in the list.
        herdSettings().male = QStringLiteral("Buck");
        herdSettings().female = QStringLiteral("Doe");
        herdSettings().storePhotos = QStringLiteral("False");
    }

    QString value(const QString& sql, const QVariantList& values = {})
    {
        db::Statement s = db.connection().prepare(sql);
        if (!s.isValid() || !s.bindAll(values) || s.step() != db::Statement::Step::Row) return QStringLiteral("<none>");
        return s.isNull(0) ? QStringLiteral("<null>") : s.text(0);
    }
    QString column(const QString& id, const QString& name)
    {
        // A column name cannot be bound as a value, so it is pasted into the SQL and only the id
        // is bound. Pass fixed column names here, not text from a case's input.
        return value(QStringLiteral("SELECT %1 FROM tree WHERE id = ?").arg(name), {id});
    }
    int animals() { return value(QStringLiteral("SELECT count(*) FROM tree")).toInt(); }
    QString addAnimal(const QString& name, const QString& sex = QStringLiteral("female"))
    {
        // Writes the row without the window, so none of the window's checks or cleaning apply: the
        // name and the sex must be given in their stored forms. Columns left out keep their
        // defaults, which is why an untouched call name reads back as "<null>".
        db.exec(QStringLiteral("INSERT INTO tree (name, sex, prefix, suffix) VALUES (?, ?, '', '')"), {name, sex});
        // Has to follow the insert directly and on the same connection, since the last insert id
        // belongs to the connection and the next insert replaces it.
        return QString::number(db.connection().lastInsertId());
    }

    // The shown edit window of a new animal "Bella" (call name "Bee")
    // holding `note`; her id goes to `id`.
    frmAddRecord* editWithNote(const QString& note, QString& id)
    {
        // The id is set before the window is asked for, so the caller has it even when null comes
        // back. The note must be in the row before openForEdit, because opening is what starts the
        // loading these tests look at.
        id = addAnimal(QStringLiteral("Bella"));
        db.exec(QStringLiteral("UPDATE tree SET notes = ?, callname = 'Bee' WHERE id = ?"), {note, id});
        frmAddRecord* window = frmAddRecord::openForEdit(herd(), id);
        if (window) window->show();
        return window;
    }
    // Puts a value into a line edit or a combo box, whichever has that name. The text is set in
    // one go and replaces what was there, with no key events; tests that depend on keystrokes use
    // QTest::keyClicks or typedLetters instead. A failed ASSERT in here leaves only this helper,
    // and the calling test goes on.
    static void type(frmAddRecord* window, const QString& name, const QString& text)
    {
        if (auto* field = window->control<QLineEdit>(name)) {
            field->setText(text);
            return;
        }
        auto* combo = window->control<QComboBox>(name);
        ASSERT_NE(combo, nullptr) << name.toStdString();
        if (combo->isEditable()) {
            combo->setEditText(text);
        } else {
            combo->showPopup(); // fills the list as a click does
            combo->hidePopup();
            // MatchFixedString ignores case, so "doe" finds the entry "Doe". A text not in the
            // list gives -1, which the next check reports; setting index -1 would silently clear
            // the choice instead.
            const int row = combo->findText(text, Qt::MatchFixedString);
            ASSERT_GE(row, 0) << text.toStdString();
            combo->setCurrentIndex(row);
        }
    }
    static void click(frmAddRecord* window, const QString& name)
    {
        QCheckBox* box = window->control<QCheckBox>(name);
        // Clicks near the left edge, on the tick itself. Without a point the click would land in
        // the middle of the widget, which in a wide check box can lie beyond its label, where a
        // click does not toggle it. The page with the box has to be shown first.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    static void press(frmAddRecord* window, const QString& name)
    {
        // The save and the questions it asks run inside this call, so the tests check the result
        // on the next line. A disabled button ignores the click, which would look like a save that
        // did nothing.
        QTest::mouseClick(window->control<QPushButton>(name), Qt::LeftButton);
    }
    // Reads the messages of the fixture's own msgs. Tests that declare a ScriptedMessages of their
    // own read that one instead, so each round of a loop starts with an empty list.
    QStringList shownTexts() const { return msgs.texts(); }
};

// The value TabAddRecord takes for the page that holds the Notes box, txtAwards. The page has to
// be in front before a test clicks or types into the box.
constexpr int recordNotesPage = 4;

// Asked after a new animal has been stored, and not after an edit. An edit that shows this text
// has therefore taken the path of a new animal.
const QString similarQuestion = QStringLiteral("Add another record with similar details?");

// Follows one new animal from what is typed to what each table holds: the trimmed name, the sex in
// its stored word, the three cycle numbers joined in one column, the groups, and the sale. The two
// rounds differ only in the price, which decides whether the sale also gets a finance row.
TEST_F(RecordSaveTest, ANewAnimalIsStoredInItsStoredFormsWithItsSaleRecords)
{
    struct Case {
        const char* price;
        // Rows expected in expenditure under Sales. A sale without a price is still a sale, with
        // its row in soldstock, but it brings in no money and so gets no finance row.
        int financeRows;
    };
    for (const Case& c : {Case{"", 0}, Case{"250", 1}}) {
        SCOPED_TRACE(c.price);
        ScriptedMessages local;
        // Without this the second round would meet the O`Hara of the first, and the question about
        // an animal of the same name would come on top of the one message expected below.
        db.exec(QStringLiteral("DELETE FROM tree"));
        frmAddRecord* window = open();
        // The spaces around the name are dropped and the apostrophe is stored as a backtick, so "
        // O'Hara " becomes "O`Hara" in the tree table. The finance text further down carries the
        // apostrophe again.
        type(window, QStringLiteral("txtName"), QStringLiteral("  O'Hara "));
        type(window, QStringLiteral("cboSex"), QStringLiteral("doe"));
        type(window, QStringLiteral("txtDOB"), QStringLiteral("2024-03-10"));
        type(window, QStringLiteral("txtProestrus"), QStringLiteral("3"));
        type(window, QStringLiteral("txtEstrus"), QStringLiteral("9"));
        type(window, QStringLiteral("txtDiestrus"), QStringLiteral("60"));
        // The groups are set in the window's list, not typed into a field; the save joins them
        // with commas into the one column grouped.
        window->localGroupList = {QStringLiteral("Breeding"), QStringLiteral("Show")};
        showPage(window, Status);
        // Both boxes are ticked, for sale first and sold second. A sold animal is no longer for
        // sale, so the row must end with sold "True" and forSale "False".
        click(window, QStringLiteral("chkForSale"));
        click(window, QStringLiteral("chkSold"));
        type(window, QStringLiteral("txtDateSold"), QStringLiteral("2024-06-01"));
        type(window, QStringLiteral("txtSoldPrice"), QString::fromLatin1(c.price));

        press(window, QStringLiteral("cmdSave"));

        ASSERT_EQ(local.texts(), QStringList{similarQuestion});
        // A closed window is deleted by a posted event, and no event loop runs here to deliver it.
        // Sending it by hand makes the deletion happen now, so that sharedIfOpen() can be checked
        // and the next round gets a new window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(frmAddRecord::sharedIfOpen(), nullptr) << "No closes the window";
        const QString id = value(QStringLiteral("SELECT max(id) FROM tree"));
        EXPECT_EQ(column(id, QStringLiteral("name")), QStringLiteral("O`Hara"));
        EXPECT_EQ(column(id, QStringLiteral("sex")), QStringLiteral("female"));
        EXPECT_EQ(column(id, QStringLiteral("dob")), QStringLiteral("2024-03-10"));
        // Each number is followed by a point, the last one too: 3, 9 and 60 become "3.9.60.".
        EXPECT_EQ(column(id, QStringLiteral("cycle")), QStringLiteral("3.9.60."));
        EXPECT_EQ(column(id, QStringLiteral("grouped")), QStringLiteral("Breeding,Show"));
        EXPECT_EQ(column(id, QStringLiteral("sold")), QStringLiteral("True"));
        EXPECT_EQ(column(id, QStringLiteral("forSale")), QStringLiteral("False"));
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM soldstock WHERE nameId = ?"), {id}), QStringLiteral("1"));
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM expenditure WHERE category = 'Sales'")).toInt(), c.financeRows);
        if (c.financeRows) {
            EXPECT_EQ(value(QStringLiteral("SELECT details FROM expenditure WHERE category = 'Sales'")),
                      QStringLiteral("Sale of O'Hara"));
        }
        // The counts above take in every Sales row, not only those of this animal, so rows left
        // from one round would be counted in the next.
        db.exec(QStringLiteral("DELETE FROM soldstock"));
        db.exec(QStringLiteral("DELETE FROM expenditure"));
    }
}

// As every record window: a failed undo copy is asked about before the save,
// and No stores nothing and keeps the window as it is.
TEST_F(RecordSaveTest, AFailedUndoCopyIsAskedAboutBeforeTheSave)
{
    // Points the program's data folder into the test's own folder for as long as the test runs.
    // The guard on the next line puts the old path back on every way out, including a failed
    // ASSERT.
    const QString appData = std::exchange(publicVar.appDataFolder, QDir(dataFolder.path()).filePath(QStringLiteral("appdata")));
    const auto restore = qScopeGuard([&] { publicVar.appDataFolder = appData; });
    for (const messages::Answer answer : {messages::Answer::No, messages::Answer::Yes}) {
        const bool goesOn = answer == messages::Answer::Yes;
        SCOPED_TRACE(goesOn ? "Yes" : "No");
        ScriptedMessages local;
        db.exec(QStringLiteral("DELETE FROM tree"));
        undoCopies::setIncrementalUndo(db.connection(), herdSettings(), true);
        // Makes the copy fail, which is what brings up the question. Incremental undo has to be on
        // as well, or no copy would be tried at all.
        undoCopies::blockTheCopyFolder();
        frmAddRecord* window = open();
        type(window, QStringLiteral("txtName"), QStringLiteral("Bella"));
        type(window, QStringLiteral("cboSex"), QStringLiteral("doe"));
        local.answer(answer);

        press(window, QStringLiteral("cmdSave"));

        ASSERT_FALSE(local.texts().isEmpty());
        EXPECT_TRUE(local.texts().front().startsWith(QStringLiteral("The undo copy of the database could not be made: ")));
        // On Yes there are two messages, the warning and the similar-record question that follows
        // a stored new animal. On No there is just the warning, because the save stops there.
        EXPECT_EQ(local.texts().size(), goesOn ? 2 : 1) << "Yes goes on to the similar-record question";
        EXPECT_EQ(animals(), goesOn ? 1 : 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(frmAddRecord::sharedIfOpen() != nullptr, !goesOn);
        // Only the No round still has a window here. It holds unsaved typing, so it is closed by
        // way of discardingClose, and its deletion is carried out before the next round opens a
        // window.
        if (frmAddRecord* kept = frmAddRecord::sharedIfOpen()) {
            EXPECT_EQ(kept->control<QLineEdit>(QStringLiteral("txtName"))->text(), QStringLiteral("Bella"));
            discardingClose::close(kept);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// The window saves by its own mode: a stored animal is updated, never added
// again, whatever the program-wide flag says when Save is pressed.
TEST_F(RecordSaveTest, AnEditStaysAnEditWhenAnotherWindowClearsTheEditFlag)
{
    const QString id = addAnimal(QStringLiteral("Bella"));
    frmAddRecord* window = frmAddRecord::openForEdit(herd(), id);
    type(window, QStringLiteral("txtCallName"), QStringLiteral("Belle"));
    // Cleared after the window has opened in edit mode. A save that went by this flag would add a
    // second Bella and ask about a similar record; both are checked below, by the count of animals
    // and by the empty list of messages.
    publicVar.editmode = false; // another record window closed meanwhile

    press(window, QStringLiteral("cmdSave"));

    EXPECT_EQ(shownTexts(), QStringList{});
    EXPECT_EQ(animals(), 1);
    EXPECT_EQ(column(id, QStringLiteral("callname")), QStringLiteral("Belle"));
}

// A note too long to lay out as one paragraph opens at once, and goes back
// to the database whole: untouched, and with what the user typed at its end.
TEST_F(RecordSaveTest, AVeryLongNoteOpensInShortBlocksAndIsSavedBackWhole)
{
    // One paragraph with no line break: words up to 100,000 characters, then 20,000 times "x"
    // without a space. The first part can be divided between words, the second only inside a run
    // of letters, so both ways of cutting are covered.
    QString note;
    while (note.size() < 100'000) note += QStringLiteral("rosette %1 ").arg(note.size());
    note += QString(20'000, QLatin1Char('x'));
    // With nothing typed, the round shows that the breaks put in for the layout do not reach the
    // database. With " Best" typed, it shows that text added after the last block is joined on
    // without a break.
    for (const QString& typed : {QString(), QStringLiteral(" Best")}) {
        SCOPED_TRACE(typed.toStdString());
        const QString id = addAnimal(QStringLiteral("Bella"));
        db.exec(QStringLiteral("UPDATE tree SET notes = ? WHERE id = ?"), {note, id});
        frmAddRecord* window = frmAddRecord::openForEdit(herd(), id);
        auto* notes = window->control<QTextEdit>(QStringLiteral("txtAwards"));
        ASSERT_NE(notes, nullptr);
        // The box takes typing once the whole note is in.
        ASSERT_TRUE(testwait::until([notes] { return !longText::isFilling(*notes); }, "the whole note"));
        // A block's length counts its closing separator as one character, hence the minus one when
        // comparing it with longParagraph.
        int longest = 0;
        for (QTextBlock block = notes->document()->begin(); block.isValid(); block = block.next())
            longest = std::max(longest, block.length() - 1);
        EXPECT_LE(longest, longText::longParagraph);
        type(window, QStringLiteral("txtCallName"), QStringLiteral("Belle"));
        notes->moveCursor(QTextCursor::End);
        QTest::keyClicks(notes, typed);

        press(window, QStringLiteral("cmdSave"));

        EXPECT_EQ(shownTexts(), QStringList{});
        EXPECT_EQ(column(id, QStringLiteral("callname")), QStringLiteral("Belle"));
        EXPECT_EQ(column(id, QStringLiteral("notes")), note + typed);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The Notes box of a long note fills a slice per turn; a Save or a close
// meanwhile takes the whole stored note, never the part shown so far.
TEST_F(RecordSaveTest, ANoteStillGoingInIsSavedWholeAndClosingMeanwhileAsksNothing)
{
    // "rosette" and its line break are 8 characters, so the first part fills about one slice with
    // short lines. Nine more slices of "x" follow as a single paragraph, so the note needs about
    // ten slices and cannot be complete when the window has just opened.
    const QString note = QStringLiteral("rosette\n").repeated(longText::sliceLength / 8)
                         + QString(9 * longText::sliceLength, QLatin1Char('x'));
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved" : "closed");
        const QString id = addAnimal(QStringLiteral("Bella"));
        db.exec(QStringLiteral("UPDATE tree SET notes = ? WHERE id = ?"), {note, id});
        frmAddRecord* window = frmAddRecord::openForEdit(herd(), id);
        const auto* notes = window->control<QTextEdit>(QStringLiteral("txtAwards"));
        ASSERT_TRUE(longText::isFilling(*notes)) << "the test acts while the note goes in";
        if (saved) {
            type(window, QStringLiteral("txtCallName"), QStringLiteral("Belle"));
            press(window, QStringLiteral("cmdSave"));
        } else {
            // close() returns false when the window refuses to close. A note that is only partly
            // in the box must not be taken for a change by the user, so no question may come up.
            EXPECT_TRUE(window->close()) << "nothing was typed";
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Lets the event loop turn a few more times after the window has been closed, so that a
        // fill step still waiting in the queue would run now and show its effect before the
        // checks.
        ASSERT_TRUE(testwait::turns(3));

        EXPECT_EQ(shownTexts(), QStringList{});
        // Only the saved round typed a call name. In the closed round the column still has the
        // NULL that addAnimal left.
        EXPECT_EQ(column(id, QStringLiteral("callname")), saved ? QStringLiteral("Belle") : QStringLiteral("<null>"));
        EXPECT_EQ(column(id, QStringLiteral("notes")), note);
        if (!saved) {
            EXPECT_EQ(frmAddRecord::sharedIfOpen(), nullptr);
        }
    }
}

// What the user types into the Notes box while a long note goes in reaches
// the note: it goes in where it was typed once the note is whole, the box
// saying meanwhile that it is still loading and Save waiting for it; a close
// meanwhile asks about it. Letters of several bytes and of two halves lie
// where slices end.
TEST_F(RecordSaveTest, TypingIntoANoteStillGoingInReachesTheNote)
{
    // One repetition is 7 UTF-16 units: three letters, a space, the dog as a surrogate pair, and a
    // space. Dividing by 7 makes the note about eight slices long. A slice that ended between the
    // two halves of the dog would break it, and the exact comparison below would show that.
    const QString note = QStringLiteral("\u00E9t\u00E9 \U0001F415 ").repeated(8 * longText::sliceLength / 7);
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved" : "closed");
        ScriptedMessages local;
        // Keeps the fill from finishing until release() below, so the typing falls into a note
        // that is still loading however fast the machine is.
        HeldFills held;
        QString id;
        frmAddRecord* window = editWithNote(note, id);
        ASSERT_NE(window, nullptr);
        window->control<TabPanel>(QStringLiteral("TabAddRecord"))->setValue(recordNotesPage);
        auto* notes = window->control<QTextEdit>(QStringLiteral("txtAwards"));
        ASSERT_TRUE(testwait::turns(3));
        ASSERT_TRUE(longText::isFilling(*notes)) << "the test types while the note goes in";
        // The top left corner of the box puts the cursor before the first letter. That is why the
        // text expected later is the typed part followed by the note.
        QTest::mouseClick(notes->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        typedLetters::type(notes, QStringLiteral("Best \u00E9 "));
        QTest::keyClick(notes, Qt::Key_Return);
        // The Return key counts as part of the typing and must arrive as a line break, ahead of
        // the first letter of the note.
        const QString typed = QStringLiteral("Best \u00E9 \n");

        EXPECT_TRUE(longText::isFilling(*notes));
        const auto* sign = notes->findChild<QLabel*>(QStringLiteral("longTextProgress"));
        ASSERT_NE(sign, nullptr) << "the box says that it is still loading";
        EXPECT_TRUE(sign->isVisibleTo(notes));
        EXPECT_FALSE(window->control<QPushButton>(QStringLiteral("cmdSave"))->isEnabled()) << "Save waits for the note";
        if (!saved) {
            // No means that the window stays, so close() returns false and the fill goes on. The
            // same question gets a Yes further down, once the note is whole.
            local.answer(messages::Answer::No);
            ASSERT_FALSE(window->close()) << "the typing kept for the note is unsaved input";
            EXPECT_EQ(local.texts().size(), 1);
        }

        held.release();
        ASSERT_TRUE(testwait::until([notes] { return !longText::isFilling(*notes); }, "the whole note"));
        EXPECT_EQ(longText::text(*notes), typed + note);
        if (saved) {
            ASSERT_TRUE(window->control<QPushButton>(QStringLiteral("cmdSave"))->isEnabled());
            press(window, QStringLiteral("cmdSave"));
            EXPECT_EQ(local.texts(), QStringList{});
            EXPECT_EQ(column(id, QStringLiteral("notes")), typed + note);
        } else {
            local.answer(messages::Answer::Yes);
            EXPECT_TRUE(window->close());
            // The list still holds the question from the first attempt to close, so two in all
            // means exactly one more.
            EXPECT_EQ(local.texts().size(), 2) << "asked again, as the typing is in the note now";
            EXPECT_EQ(column(id, QStringLiteral("notes")), note);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// An animal whose note is too long to read while the window opens is read
// aside: the window opens at once, empty and greyed, the Notes box saying
// that it is loading, and Save waits; then the animal shows, and its note
// goes into the box while the user types into it. What was typed is saved
// with the note whole and exact; untouched, the window closes unasked.
TEST_F(RecordSaveTest, AnAnimalWithANoteTooLongToReadAtOnceIsReadAside)
{
    // One repetition is 17 bytes in UTF-8 (3 for the snowman, 7 for -chr38-, 4 for the dog, 2
    // spaces and a line break) but only 13 UTF-16 units. Repeated longNoteBytes / 14 times, the
    // note is about a fifth over the limit in bytes while its count of UTF-16 units stays below
    // it.
    const QString note = QStringLiteral("\u2603 -chr38- \U0001F415\n").repeated(animalRecord::longNoteBytes / 14);
    // "-chr38-" is the stored form of "&". The box shows the "&", and a save has to write the
    // stored form back, so the two texts are compared separately: shown with the box, note with
    // the database.
    const QString shown = QString(note).replace(QStringLiteral("-chr38-"), QStringLiteral("&"));
    for (const bool typing : {true, false}) {
        SCOPED_TRACE(typing ? "typed into" : "untouched");
        ScriptedMessages local;
        HeldFills held;
        QString id;
        frmAddRecord* window = editWithNote(note, id);
        ASSERT_NE(window, nullptr);
        auto* notes = window->control<QTextEdit>(QStringLiteral("txtAwards"));
        auto* tabs = window->control<TabPanel>(QStringLiteral("TabAddRecord"));
        auto* save = window->control<QPushButton>(QStringLiteral("cmdSave"));
        // No turn of the event loop yet: the read aside cannot have come back.
        EXPECT_FALSE(tabs->isEnabled());
        EXPECT_FALSE(save->isEnabled());
        EXPECT_EQ(window->control<QLineEdit>(QStringLiteral("txtName"))->text(), QString());
        EXPECT_TRUE(longText::isFilling(*notes));
        EXPECT_NE(notes->findChild<QLabel*>(QStringLiteral("longTextProgress")), nullptr);

        ASSERT_TRUE(testwait::until([tabs] { return tabs->isEnabled(); }, "the animal read aside"));
        EXPECT_EQ(window->control<QLineEdit>(QStringLiteral("txtName"))->text(), QStringLiteral("Bella"));
        EXPECT_EQ(window->control<QLineEdit>(QStringLiteral("txtCallName"))->text(), QStringLiteral("Bee"));
        ASSERT_TRUE(longText::isFilling(*notes));
        tabs->setValue(recordNotesPage);
        if (typing) QTest::keyClicks(notes, QStringLiteral("Top "));
        // Save is held back only when something was typed, since the typing has to be joined to
        // the whole note first. Untouched, the stored note can simply stay, so Save is free
        // although the box is still filling.
        EXPECT_EQ(save->isEnabled(), !typing);
        held.release();
        ASSERT_TRUE(testwait::until([notes] { return !longText::isFilling(*notes); }, "the whole note"));
        EXPECT_EQ(longText::text(*notes), (typing ? QStringLiteral("Top ") : QString()) + shown);
        EXPECT_TRUE(save->isEnabled());
        if (typing) {
            press(window, QStringLiteral("cmdSave"));
            // The box was not clicked, so its cursor still stood at the start and "Top " comes
            // before the note.
            EXPECT_EQ(column(id, QStringLiteral("notes")), QStringLiteral("Top ") + note);
        } else {
            EXPECT_TRUE(window->close());
            EXPECT_EQ(column(id, QStringLiteral("notes")), note);
        }
        EXPECT_EQ(local.texts(), QStringList{});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(RecordSaveTest, ALoadShowsTheAnimalItsGroupsAndNoDeleteMarks)
{
    const QString id = addAnimal(QStringLiteral("O`Hara"));
    // Untidy stored values on purpose. The groups have a duplicate and a comma at the end and must
    // show as two sorted rows, Breeding and Show. The cycle has two numbers in place of three, so
    // the Diestrus box stays empty. The capital in "Female" must not keep the sex from being
    // recognised.
    db.exec(QStringLiteral("UPDATE tree SET grouped = 'Show,Breeding,Show,', cycle = '5.10', sex = 'Female' WHERE id = ?"), {id});
    frmAddRecord* window = frmAddRecord::openForEdit(herd());
    window->fillfrmAdd(id);
    // Set between two loads of the same animal. A mark to delete a sale belongs to the record
    // shown when it was made; if a load left it standing, the next save could act on it for
    // another animal. The second load also shows that the groups are not listed twice.
    window->promptSaleDelete = true;
    window->fillfrmAdd(id);

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Edit: O'Hara"));
    EXPECT_EQ(window->id(), id);
    EXPECT_EQ(window->control<QLineEdit>(QStringLiteral("txtName"))->text(), QStringLiteral("O'Hara"));
    EXPECT_EQ(window->control<QComboBox>(QStringLiteral("cboSex"))->currentText(), QStringLiteral("Doe"));
    EXPECT_EQ(window->control<QLineEdit>(QStringLiteral("txtProestrus"))->text(), QStringLiteral("5"));
    EXPECT_EQ(window->control<QLineEdit>(QStringLiteral("txtDiestrus"))->text(), QString());
    auto* groups = window->control<RecordList>(QStringLiteral("lstGroups"));
    ASSERT_EQ(groups->rowCount(), 2);
    EXPECT_EQ(groups->cell(0, 0), QStringLiteral("Breeding"));
    EXPECT_EQ(groups->cell(1, 0), QStringLiteral("Show"));
    EXPECT_FALSE(window->promptSaleDelete);
    EXPECT_EQ(shownTexts(), QStringList{});
}

// The foot names the stored record the window shows; the sibling it makes
// is none until it is saved.
TEST_F(RecordSaveTest, CreateSiblingLeavesNoFootOfTheRecordItCameFrom)
{
    const QString id = addAnimal(QStringLiteral("Bella"));
    frmAddRecord* window = frmAddRecord::openForEdit(herd());
    window->fillfrmAdd(id);
    const auto* foot = window->control<QLabel>(QStringLiteral("lblDateAdded"));
    // Makes sure that the foot was filled in the first place; otherwise the empty foot expected
    // after the button would prove nothing.
    ASSERT_TRUE(foot->text().startsWith(QStringLiteral("Record #") + id)) << foot->text().toStdString();

    press(window, QStringLiteral("cmdAddSimilar"));

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Add Record"));
    EXPECT_EQ(foot->text(), QString());
    EXPECT_EQ(shownTexts(), QStringList{});
}

// Pictures need a stored animal to belong to, so changing to the Photos page offers to save first.
// After that save the same window must be in edit mode with the new id, or the ordinary Save that
// follows would add the animal a second time.
TEST_F(RecordSaveTest, ThePhotosPageSavesANewAnimalOnceAndTheWindowThenEditsIt)
{
    frmAddRecord* window = open();
    type(window, QStringLiteral("txtName"), QStringLiteral("Bella"));
    type(window, QStringLiteral("cboSex"), QStringLiteral("Doe"));
    msgs.answer(messages::Answer::Yes);

    // The value of the Photos page. The question, the save and the change of mode all happen
    // inside this call, so the Yes has to be scripted before it.
    window->control<TabPanel>(QStringLiteral("TabAddRecord"))->setValue(5);

    ASSERT_EQ(animals(), 1);
    const QString id = value(QStringLiteral("SELECT id FROM tree"));
    EXPECT_EQ(window->mode(), records::RecordMode::Edit);
    EXPECT_EQ(window->id(), id);
    EXPECT_EQ(window->control<QLineEdit>(QStringLiteral("txtID"))->text(), id);

    type(window, QStringLiteral("txtCallName"), QStringLiteral("Belle"));
    press(window, QStringLiteral("cmdSave"));
    EXPECT_EQ(animals(), 1);
    EXPECT_EQ(column(id, QStringLiteral("callname")), QStringLiteral("Belle"));
    // One message for the whole test: neither the save from the Photos page nor the later edit
    // asks about a similar record.
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.shown().front().text.startsWith(QStringLiteral("You need to save this new record before adding photos.")));
}

// The No is about the name, yet it stops the whole save: the call name typed along with it is not
// stored either, and the window stays open with the old name back in its box.
TEST_F(RecordSaveTest, ADeclinedRenameRestoresTheNameBoxesAndWritesNothing)
{
    const QString id = addAnimal(QStringLiteral("Bella"));
    frmAddRecord* window = frmAddRecord::openForEdit(herd(), id);
    type(window, QStringLiteral("txtName"), QStringLiteral("Stella"));
    type(window, QStringLiteral("txtCallName"), QStringLiteral("Belle"));
    msgs.answer(messages::Answer::No);

    press(window, QStringLiteral("cmdSave"));

    ASSERT_EQ(msgs.shown().size(), 2u);
    EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("Rename?"));
    EXPECT_EQ(msgs.shown()[1].text, QStringLiteral("Operation cancelled"));
    EXPECT_EQ(window->control<QLineEdit>(QStringLiteral("txtName"))->text(), QStringLiteral("Bella"));
    EXPECT_EQ(column(id, QStringLiteral("callname")), QStringLiteral("<null>"));
    EXPECT_TRUE(window->isVisible());
}

// While a long write holds the file a Save is refused at once, before the
// rename question or any other is asked, and nothing is written; the window
// stays open with what was typed.
TEST_F(RecordSaveTest, ASaveWhileALongWriteRunsIsRefusedBeforeAnyQuestion)
{
    struct Case {
        const char* what;
        bool edit;
        // An edit and a new animal report the same cause behind different opening words, so each
        // case carries its full text.
        const char* refusal;
    };
    const std::vector<Case> cases{
        {"a rename", true, "Error updating record - A long write to this file is running."},
        {"a new animal", false, "Error saving to file - A long write to this file is running."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.exec(QStringLiteral("DELETE FROM tree"));
        const QString id = addAnimal(QStringLiteral("Bella"));
        frmAddRecord* window = c.edit ? frmAddRecord::openForEdit(herd(), id) : open();
        type(window, QStringLiteral("txtName"), QStringLiteral("Stella"));
        if (!c.edit) type(window, QStringLiteral("cboSex"), QStringLiteral("Doe"));
        ScriptedMessages local;
        // Stands in for the long write. It is taken after the animal has been added and the window
        // filled, so that only the save meets it, and it is given back right after the click so
        // that the checks and the closing run without it.
        std::shared_ptr<db::WriterHold> hold = db::WriterHold::take(db.shared());
        ASSERT_TRUE(hold);

        press(window, QStringLiteral("cmdSave"));
        hold.reset();

        ASSERT_EQ(local.shown().size(), 1u);
        EXPECT_EQ(local.shown()[0].text, QString::fromLatin1(c.refusal));
        // The joined names check two things at once: a rename that went through would read
        // "Stella", and an added animal would read "Bella,Stella".
        EXPECT_EQ(value(QStringLiteral("SELECT group_concat(name) FROM tree")), QStringLiteral("Bella"));
        EXPECT_EQ(frmAddRecord::sharedIfOpen(), window);
        EXPECT_EQ(window->control<QLineEdit>(QStringLiteral("txtName"))->text(), QStringLiteral("Stella"));
        closeWindow();
    }
}

// Bella's picture file takes her new name Stella; a file of that name is
// replaced only after a Yes, and on a No both files stay as they were.
TEST_F(RecordSaveTest, ARenameOntoAnExistingPictureFileAsksBeforeReplacingIt)
{
    const QDir pictures(QDir(dataFolder.path()).filePath(QStringLiteral("Pictures")));
    ASSERT_TRUE(QDir().mkpath(pictures.path()));
    struct Case {
        messages::Answer answer;
        QMap<QString, QByteArray> files;  // the Pictures folder afterwards
    };
    // The content of each file tells where it came from. After a Yes, "Stella(0)[].jpg" holds
    // "bella", so Bella's picture was moved over the other one; after a No, each name still has
    // its own content.
    const std::vector<Case> cases{
        {messages::Answer::No, {{"Bella(0)[].jpg", "bella"}, {"Stella(0)[].jpg", "stella"}}},
        {messages::Answer::Yes, {{"Stella(0)[].jpg", "bella"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer == messages::Answer::Yes ? "Yes" : "No");
        db.exec(QStringLiteral("DELETE FROM tree"));
        // The round before may have renamed or replaced the files, so the folder is emptied and
        // both are written anew.
        for (const QString& name : pictures.entryList(QDir::Files)) QFile::remove(pictures.filePath(name));
        testfiles::writeFile(pictures.filePath(QStringLiteral("Bella(0)[].jpg")), "bella");
        testfiles::writeFile(pictures.filePath(QStringLiteral("Stella(0)[].jpg")), "stella");
        herd()->buildPictures();
        const QString id = addAnimal(QStringLiteral("Bella"));
        frmAddRecord* window = frmAddRecord::openForEdit(herd(), id);
        type(window, QStringLiteral("txtName"), QStringLiteral("Stella"));
        ScriptedMessages local;
        // Answers are used up in the order they are given: the first goes to the rename, the
        // second to the overwriting.
        local.answer(messages::Answer::Yes);  // the rename
        local.answer(c.answer);

        press(window, QStringLiteral("cmdSave"));

        ASSERT_EQ(local.shown().size(), 2u);
        EXPECT_EQ(local.shown()[0].title, QStringLiteral("Rename?"));
        EXPECT_EQ(local.shown()[1].title, QStringLiteral("Overwrite File"));
        // Holds for both answers. Refusing to replace the file leaves the pictures alone but does
        // not take back the new name.
        EXPECT_EQ(column(id, QStringLiteral("name")), QStringLiteral("Stella"));
        QMap<QString, QByteArray> files;
        for (const QString& name : pictures.entryList(QDir::Files)) files.insert(name, testfiles::readFile(pictures.filePath(name)));
        EXPECT_EQ(files, c.files);
        closeWindow();
    }
}

// A sale is kept in three places: the sold column of the animal, a row in soldstock, and a Sales
// row in expenditure. Unticking the box has to clear all three in one save, without a question.
TEST_F(RecordSaveTest, UntickingSoldRemovesTheSaleAndItsFinanceRow)
{
    const QString id = addAnimal(QStringLiteral("Bella"));
    db.exec(QStringLiteral("UPDATE tree SET sold = 'True', datesold = '2024-06-01' WHERE id = ?"), {id});
    db.exec(QStringLiteral("INSERT INTO soldstock (nameId, DateSold, Price) VALUES (?, '2024-06-01', '250')"), {id});
    db.exec(QStringLiteral("INSERT INTO expenditure (category, nameId, income) VALUES ('Sales', ?, '250')"), {id});
    frmAddRecord* window = frmAddRecord::openForEdit(herd(), id);
    showPage(window, Status);
    // The click below toggles the box. Had the load not ticked it, the same click would mark the
    // animal as sold instead.
    ASSERT_TRUE(window->control<QCheckBox>(QStringLiteral("chkSold"))->isChecked());

    click(window, QStringLiteral("chkSold"));
    type(window, QStringLiteral("cboSex"), QStringLiteral("Doe"));
    press(window, QStringLiteral("cmdSave"));

    EXPECT_EQ(shownTexts(), QStringList{});
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM soldstock")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM expenditure")), QStringLiteral("0"));
    EXPECT_EQ(column(id, QStringLiteral("sold")), QStringLiteral("False"));
}

// A sold or purchase price below 0 is no price, in the British notation too:
// the Save is refused naming the price, the stored price and finance rows stay.
struct PriceCase {
    // Becomes the last part of the test's name through the function given to
    // INSTANTIATE_TEST_SUITE_P, so it must be unique and made of letters and digits only.
    const char* name;
    bool sold; // else the purchase price
    const char* price;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the same namespace as
// PriceCase. Without it a failure would print the bytes of the struct in place of the case's name.
void PrintTo(const PriceCase& c, std::ostream* out)
{
    *out << c.name;
}

// Adds the parameter to the existing fixture. WithParamInterface is used because RecordSaveTest
// already derives from testing::Test; TestWithParam would bring in that base a second time.
class RecordPrice : public RecordSaveTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(RecordPrice, ANegativePriceIsRefusedAndTheStoredOneStays)
{
    const LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const PriceCase& c = GetParam();
    const QString id = addAnimal(QStringLiteral("Bella"));
    db.exec(QStringLiteral("UPDATE tree SET sold = 'True', datesold = '2024-06-01' WHERE id = ?"), {id});
    db.exec(QStringLiteral("INSERT INTO soldstock (nameId, DateSold, Price) VALUES (?, '2024-06-01', '37.00')"), {id});
    db.exec(QStringLiteral("INSERT INTO purchases (nameId, DatePurchased, Price) VALUES (?, '2023-06-01', '37.00')"),
            {id});
    // The sale and the purchase are both stored at 37.00, so each case can check that neither
    // price moved, whichever box it types into. Only the sale has a finance row.
    db.exec(QStringLiteral("INSERT INTO expenditure (category, nameId, income) VALUES ('Sales', ?, '37.00')"), {id});
    frmAddRecord* window = frmAddRecord::openForEdit(herd(), id);
    showPage(window, Status);
    auto* box = window->control<QLineEdit>(QLatin1String(c.sold ? "txtSoldPrice" : "txtPurchasePrice"));
    ASSERT_NE(box, nullptr);
    // Emptied and typed key by key, unlike type(), so the text passes through whatever the box
    // does with single keys. The check near the end that the box still reads, say, "-.50" shows
    // that the minus sign arrived and was not dropped on the way.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromLatin1(c.price));
    press(window, QStringLiteral("cmdSave"));

    ASSERT_EQ(shownTexts().size(), 1) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(shownTexts().front().contains(c.sold ? QStringLiteral("Please enter a numeric value for the sold price.")
                                                     : QStringLiteral("Please enter a numeric value for the purchase price.")))
        << shownTexts().front().toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(Price) FROM soldstock")), QStringLiteral("37.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(Price) FROM purchases")), QStringLiteral("37.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(income) FROM expenditure")), QStringLiteral("37.00"));
    // group_concat leaves out NULLs, so an extra row without an income would not show in the check
    // above; the count catches it.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM expenditure")), QStringLiteral("1"));
    ASSERT_NE(frmAddRecord::sharedIfOpen(), nullptr) << "the window stays with what was typed";
    EXPECT_EQ(box->text(), QString::fromLatin1(c.price));
    closeWindow();
}

// Each box gets three spellings of a negative amount: a whole number, one with cents, and one that
// starts with the point after the sign.
INSTANTIATE_TEST_SUITE_P(NegativePrices, RecordPrice,
                         ::testing::Values(PriceCase{"SoldNegative", true, "-3"}, PriceCase{"SoldNegativeCents", true, "-3.00"},
                                           PriceCase{"SoldNegativePointFirst", true, "-.50"},
                                           PriceCase{"PurchaseNegative", false, "-3"},
                                           PriceCase{"PurchaseNegativeCents", false, "-3.00"},
                                           PriceCase{"PurchaseNegativePointFirst", false, "-.50"}),
                         [](const ::testing::TestParamInfo<PriceCase>& info) { return std::string(info.param.name); });

// Every date of the window as one table: a day after today is refused in the
// window's words and nothing is written; today and a past day are stored.
TEST_F(RecordSaveTest, ADateAfterTodayIsRefusedTodayAndEarlierAreStored)
{
    const struct {
        const char* field;
        const char* tick;   // the box that shows the field; none on the Details page
        const char* column; // where an edit stores it
        const char* refusal;
    } dates[] = {
        {"txtDOB", nullptr, "dob", "The date of birth cannot be after today."},
        {"txtDateDeceased", "chkDeceased", "dateDeceased", "The date deceased cannot be after today."},
        {"txtDateSold", "chkSold", "dateSold", "The date sold cannot be after today."},
        {"txtDateBought", "chkPurchased", "DateBought", "The date purchased cannot be after today."},
    };
    const QDate today = QDate::currentDate();
    // Two days on each side of the limit. Today is the last day accepted and tomorrow the first
    // one refused; with the four date fields this makes sixteen saves.
    const struct {
        const char* what;
        QDate day;
        bool stored;
    } days[] = {{"tomorrow", today.addDays(1), false}, {"next year", today.addYears(1), false},
                {"today", today, true}, {"yesterday", today.addDays(-1), true}};
    for (const auto& date : dates) {
        for (const auto& day : days) {
            SCOPED_TRACE(date.field);
            SCOPED_TRACE(day.what);
            ScriptedMessages local;
            const QString id = addAnimal(QStringLiteral("Bella"));
            frmAddRecord* window = frmAddRecord::openForEdit(herd(), id);
            type(window, QStringLiteral("cboSex"), QStringLiteral("Doe"));
            // The three dates on the Status page belong to a tick box, which has to be ticked
            // before the date counts. The date of birth has none and is typed straight away.
            if (date.tick) {
                showPage(window, Status);
                click(window, QString::fromLatin1(date.tick));
            }
            const QString text = day.day.toString(QStringLiteral("yyyy-MM-dd"));
            type(window, QString::fromLatin1(date.field), text);

            press(window, QStringLiteral("cmdSave"));

            // The new variable hides the method of the same name from here on, even within its own
            // initialiser, so the method has to be called through this.
            const QString column = this->column(id, QString::fromLatin1(date.column));
            if (day.stored) {
                EXPECT_EQ(local.texts(), QStringList{});
                // Only the first 10 characters, the yyyy-MM-dd part, are compared, so a column
                // that holds something after the date still matches.
                EXPECT_EQ(column.left(10), text);
            } else {
                EXPECT_EQ(local.texts(),
                          QStringList{QStringLiteral("Error adding record - \n") + QString::fromLatin1(date.refusal)});
                EXPECT_NE(column.left(10), text) << "nothing written";
                EXPECT_EQ(frmAddRecord::sharedIfOpen(), window) << "the window stays open";
            }
            closeWindow();
        }
    }
}

// The record window stores one-line values as the imports do: a mark of no
// width typed into a name or a call name goes before the checks, so
// "Violet Sto<ZWSP>rm" is asked about as the "Violet Storm" the herd holds;
// the note keeps what it holds.
TEST_F(RecordSaveTest, OneLineValuesAreCheckedAndStoredCleaned)
{
    addAnimal(QStringLiteral("Violet Storm"));
    frmAddRecord* window = open();
    type(window, QStringLiteral("txtName"), QStringLiteral("Violet Sto\u200Brm"));
    // The marks sit inside the words, where trimming the ends would not reach them: a zero width
    // space and a word joiner in the call name, and below that a right-to-left override before the
    // colour.
    type(window, QStringLiteral("txtCallName"), QStringLiteral("Ca\u200Bll\u2060y"));
    type(window, QStringLiteral("cboSex"), QStringLiteral("Doe"));
    type(window, QStringLiteral("cboColour"), QStringLiteral("\u202ERed"));
    window->control<QTextEdit>(QStringLiteral("txtAwards"))->setPlainText(QStringLiteral("Calm\u200B\nGood mother"));
    msgs.answer(messages::Answer::No);
    press(window, QStringLiteral("cmdSave"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    // The title carries the cleaned name, and the question comes up at all only because the
    // cleaned name equals the stored one.
    EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("New Record - Violet Storm"));
    EXPECT_EQ(animals(), 1);
    EXPECT_EQ(window->control<QLineEdit>(QStringLiteral("txtName"))->text(), QStringLiteral("Violet Storm"));

    // The second press meets two questions: Yes keeps the animal in spite of the equal name, and
    // No declines another similar record after the save.
    msgs.answer(messages::Answer::Yes);
    msgs.answer(messages::Answer::No);
    press(window, QStringLiteral("cmdSave"));
    EXPECT_EQ(shownTexts().last(), similarQuestion);
    // Joins the four columns into one value. In SQL a NULL in any of them makes the whole result
    // NULL, so a value that was lost would show as "<null>".
    EXPECT_EQ(value(QStringLiteral("SELECT name || '|' || callname || '|' || colour || '|' || notes FROM tree "
                                   "WHERE id = (SELECT max(id) FROM tree)")),
              QStringLiteral("Violet Storm|Cally|Red|Calm\u200B\nGood mother"));
}

// A name of characters that show nothing is no name: the window says so in
// its own words.
TEST_F(RecordSaveTest, ANameOfNothingVisibleIsAnEmptyName)
{
    // None of these strings is empty, and they are of different kinds: format characters, a soft
    // hyphen, a variation selector, a combining accent with no letter under it, a tag character
    // outside the basic plane, and a filler that Unicode classes as a letter. A check for length,
    // for white space or for a single character class would let some of them through.
    for (const QString& name : {QStringLiteral("\u2060\u200F"), QStringLiteral("\u00AD"), QStringLiteral("\uFE0F"),
                                QStringLiteral("\u0301"), QStringLiteral("\U000E0041"), QStringLiteral("\u3164")}) {
        SCOPED_TRACE(name.toStdString());
        ScriptedMessages shown;
        frmAddRecord* window = open();
        type(window, QStringLiteral("txtName"), name);
        type(window, QStringLiteral("cboSex"), QStringLiteral("Doe"));
        press(window, QStringLiteral("cmdSave"));
        EXPECT_EQ(shown.texts(), QStringList{QStringLiteral("Error adding record - \nYou must enter a name to save a record")});
        closeWindow();
    }
    EXPECT_EQ(animals(), 0);
}

// An empty sex is one error, not two.
TEST_F(RecordSaveTest, AMissingSexIsReportedOnce)
{
    frmAddRecord* window = open();
    type(window, QStringLiteral("txtName"), QStringLiteral("Bella"));
    // Index -1 leaves the combo box with no choice at all; the next line makes sure that its text
    // is then really empty.
    window->control<QComboBox>(QStringLiteral("cboSex"))->setCurrentIndex(-1);
    ASSERT_TRUE(window->control<QComboBox>(QStringLiteral("cboSex"))->currentText().isEmpty());
    press(window, QStringLiteral("cmdSave"));
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Error adding record - \nPlease choose a sex.")});
    EXPECT_EQ(animals(), 0);
}

TEST_F(RecordSaveTest, AfterASaveThePedigreeGraphKnowsTheNewParents)
{
    const QString father = addAnimal(QStringLiteral("Rex"), QStringLiteral("male"));
    const QString mother = addAnimal(QStringLiteral("Queen"));
    // Asks for the graph before the save, so that one without the new animal already exists. If
    // the first request came after the save, a graph kept from before could not be noticed.
    ASSERT_NE(HerdCaches::of(db.connection()).pedigree().current(), nullptr);
    frmAddRecord* window = open();
    type(window, QStringLiteral("txtName"), QStringLiteral("Kit"));
    type(window, QStringLiteral("cboSex"), QStringLiteral("Buck"));
    // The parents are given by id through the chooser's txtId, so no name has to be looked up.
    window->control<nameChooser>(QStringLiteral("picFather"))->txtId->setText(father);
    window->control<nameChooser>(QStringLiteral("picMother"))->txtId->setText(mother);
    // Has to be connected before the save, since a spy records only what is emitted after it was
    // made. The first argument of the signal is the id of the new animal.
    QSignalSpy added(&RecordEvents::instance(), &RecordEvents::animalAdded);

    press(window, QStringLiteral("cmdSave"));

    ASSERT_EQ(added.size(), 1);
    const QString kit = added.front().at(0).toString();
    const auto graph = HerdCaches::of(db.connection()).pedigree().current();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->parentId(kit, QStringLiteral("father")), father);
    EXPECT_EQ(graph->parentId(kit, QStringLiteral("mother")), mother);
}

// The calendar's warning is about an animal that was saved.
TEST_F(RecordSaveTest, ClosingAWindowOpenedFromTheCalendarWarnsOnlyAfterASave)
{
    struct Case {
        bool save;
        bool owner;
        // Messages expected in all. Closed unsaved, there is none. Saved with the owner box
        // ticked, there is only the similar-record question. Saved with it unticked, the
        // calendar's warning comes after that question, which makes two.
        int messages;
    };
    for (const Case& c : {Case{false, false, 0}, Case{true, true, 1}, Case{true, false, 2}}) {
        SCOPED_TRACE(testing::Message() << "save " << c.save << " owner " << c.owner);
        ScriptedMessages local;
        db.exec(QStringLiteral("DELETE FROM tree")); // no similar name to ask about
        frmAddRecord* window = open();
        window->updateCalendar = true;
        QSignalSpy calendar(&RecordEvents::instance(), &RecordEvents::calendarRequested);
        window->control<QCheckBox>(QStringLiteral("chkOwner"))->setChecked(c.owner);
        if (c.save) {
            type(window, QStringLiteral("txtName"), QStringLiteral("Kit"));
            type(window, QStringLiteral("cboSex"), QStringLiteral("Buck"));
            press(window, QStringLiteral("cmdSave")); // the similar-record question, answered No, closes it
        } else {
            discardingClose::close(window);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(static_cast<int>(local.shown().size()), c.messages);
        if (c.messages == 2) {
            EXPECT_TRUE(local.shown().back().text.startsWith(QStringLiteral("This animal has been saved")));
        }
        // The calendar is asked for once in every case, whether or not anything was saved; only
        // the warning depends on the save.
        EXPECT_EQ(calendar.size(), 1);
        EXPECT_FALSE(publicVar.editmode);
    }
}

} // namespace
