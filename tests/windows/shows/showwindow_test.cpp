// The show result window over the real main window: checks, insert and "add
// another", update by the window's own mode, a row gone meanwhile, delete,
// the Edit fill, and the new judge.
#include "windows/mainwindow/mainwindowfixture.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "data/herd/herd.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "support/discardingclose.h"
#include "support/screenshots.h"
#include "support/scriptedmessages.h"
#include "widgets/menuaddedit.h"
#include "widgets/textfit.h"
#include "windows/contacts/frmaddcontact.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/shows/frmaddshow.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <optional>

namespace {

// Runs the show result window inside a real main window that stands on the Shows page of one
// stored animal, Bella. Tests open the window as a user does, with the record bar's Add or Edit
// button, fill it with fill(), press its buttons and read the row back with stored(). Edit goes by
// the page's currentShowId, which editRow() sets first. Windows left open, the language file and
// the captions loaded from it are put back before the main window's own teardown, since captions
// outlive a single test.
class ShowWindow : public MainWindowFixture {
protected:
    // The open file, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        bella = insert(QStringLiteral("INSERT INTO tree (name, prefix) VALUES ('Bella', 'Oak')"), {});
        window->SetCurrentAnimal(bella);
        window->chooseTabHeading(0);
        window->animalSection().tabstripIndividual->setValue(4);
        // Add and Edit on the record bar work for the page that is showing. Were it not the Shows
        // page, each test would fail with a confusing message later, so the setup stops here.
        ASSERT_EQ(publicVar.activeTab.toLower(), QStringLiteral("shows"));
    }
    void TearDown() override
    {
        // The contact window is opened from the show window and hands a name back to it, so it
        // goes first.
        if (frmAddContact* contact = frmAddContact::sharedIfOpen()) discardingClose::close(contact);
        if (frmAddShow* open = openShow()) discardingClose::close(open);
        // A test may have written a language file. Removing it and loading again brings the
        // built-in captions back for the tests that follow; where there is no file the removal
        // just returns false.
        QFile::remove(QDir(publicVar.appDataFolder).filePath(QStringLiteral("Language.csv")));
        language::loadLanguageFile();
        MainWindowFixture::TearDown();
    }

    QString insert(const QString& sql, const QVariantList& values)
    {
        EXPECT_TRUE(herdConnection().exec(sql, values)) << sql.toStdString();
        return QString::number(herdConnection().lastInsertId());
    }
    // The stored columns of a show row, joined by "|"; "<none>" without the row.
    QString stored(const QString& id) const
    {
        // The order of these columns is the order of the cells in every expected text below, and
        // the loop's 9 is their number. A column added here needs both changed.
        db::Statement row = herdConnection().prepare(
            QStringLiteral("SELECT nameId, show, showDate, class, competitorNum, judge, place, points, awards "
                           "FROM shows WHERE id = ?"));
        if (!row.bind(1, id) || row.step() != db::Statement::Step::Row) return QStringLiteral("<none>");
        QStringList cells;
        for (int column = 0; column < 9; ++column) cells << row.text(column);
        return cells.join(QLatin1Char('|'));
    }
    int showCount() const
    {
        db::Statement count = herdConnection().prepare(QStringLiteral("SELECT COUNT(*) FROM shows"));
        // A count that cannot be read gives -1, a number no test expects, so it is not mistaken
        // for an empty table.
        return count.step() == db::Statement::Step::Row ? static_cast<int>(count.integer(0)) : -1;
    }
    QString storedShow(const char* place = "1st")
    {
        // The row is written in its stored form, with a backtick for each apostrophe, so a window
        // showing "County's Fair" proves that the text was turned back on reading.
        return insert(QStringLiteral("INSERT INTO shows (nameId, show, showDate, class, competitorNum, judge, place, "
                                     "points, awards) VALUES (?, 'County`s Fair', '2023-08-19', 'Adult', '12', "
                                     "'Mrs O`Hara', ?, '15', 'Best Doe')"),
                      {bella, QString::fromLatin1(place)});
    }
    // The show window open in the main window's registry; null when none is.
    frmAddShow* openShow() const
    {
        return qobject_cast<frmAddShow*>(window->editWindows().find(QLatin1String(frmAddShow::windowName)));
    }
    // The area below the window's menu bar that holds its controls.
    static QWidget* content(QWidget* shown) { return shown->findChild<QWidget*>(QStringLiteral("content")); }
    // Add on the Shows page, as the record bar's button does.
    frmAddShow* pressAdd()
    {
        // The click takes the main window's own path, so the window returned may be a new one or
        // the one that was already open, depending on what that holds.
        window->recordBar().btnGenericAdd->click();
        return openShow();
    }
    frmAddShow* editRow(const QString& id)
    {
        // This stands in for choosing the row in the list: the id has to be set before the click,
        // because Edit opens the row it names.
        window->animalSection().currentShowId = id;
        window->recordBar().btnGenericEdit->click();
        return openShow();
    }
    static void fill(frmAddShow* show)
    {
        // Several values hold characters that are stored differently from how they are typed: an
        // apostrophe, a slash and angle brackets. The animal is left as it is, so a test decides
        // separately whether one is chosen.
        show->cboShow->setEditText(QStringLiteral("Royal's Show"));
        show->txtDate->setText(QStringLiteral("2019-03-09"));
        show->cboClass->setEditText(QStringLiteral("Junior"));
        show->txtCompetitorNumber->setText(QStringLiteral("7"));
        show->picJudge->txtName->setText(QStringLiteral("Ann Lee"));
        show->txtPlace->setText(QStringLiteral("1/2"));
        show->txtPoints->setText(QStringLiteral("20"));
        show->txtAwards->setPlainText(QStringLiteral("Best <Junior>"));
    }

    // Records what the window says. A question without a queued answer is answered No, which
    // several tests rely on.
    ScriptedMessages messages;
    QString bella;
};

TEST_F(ShowWindow, AFreshWindowAddsForTheCurrentAnimal)
{
    frmAddShow* show = pressAdd();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->windowTitle(), QStringLiteral("Add Show"));
    EXPECT_EQ(show->mode(), editwindows::Mode::Add);
    EXPECT_EQ(show->cmdSave->text(), QStringLiteral("Save"));
    // Asks whether the button would show when its window does, so the result does not depend on
    // the window being on the screen.
    EXPECT_FALSE(show->cmdDelete->isVisibleTo(show));
    // A new result has no id yet and the box holds the word "ID"; in an edit it holds the id of
    // the row.
    EXPECT_EQ(show->txtID->text(), QStringLiteral("ID"));
    EXPECT_EQ(show->picName->txtId->text(), bella);
    EXPECT_EQ(show->picName->txtName->text(), QStringLiteral("Oak Bella"));
    EXPECT_FALSE(show->picName->listMine);
    EXPECT_TRUE(show->picName->findSex.isEmpty());
    EXPECT_TRUE(show->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(show->menus()->EditSelectAll->objectName(), QStringLiteral("EditSelectAll"));
    EXPECT_FALSE(publicVar.editmode);
}

TEST_F(ShowWindow, TheShowAndClassBoxesOfferTheStoredNamesWhenTheyOpenKeepingTheText)
{
    // Stored before the window opens, as the names offered come from the results already in the
    // table.
    storedShow();
    frmAddShow* show = pressAdd();
    ASSERT_NE(show, nullptr);
    const struct {
        ComboBox* box;
        const char* offered;
    } cases[] = {{show->cboShow, "County's Fair"}, {show->cboClass, "Adult"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offered);
        // Text goes in before the list opens, since filling a combo box can easily replace what
        // its edit field holds. The check after the popup closes makes sure that it did not.
        c.box->setEditText(QStringLiteral("New name"));
        c.box->showPopup();
        c.box->hidePopup();
        EXPECT_NE(c.box->findText(QString::fromUtf8(c.offered)), -1);
        EXPECT_EQ(c.box->currentText(), QStringLiteral("New name"));
    }
}

TEST_F(ShowWindow, EveryMissingFieldIsOneLineOfOneMessage)
{
    frmAddShow* show = pressAdd();
    ASSERT_NE(show, nullptr);
    // The window starts with the current animal filled in, so that has to be emptied before a
    // missing name can be reported.
    show->picName->clear();
    show->cmdSave->click();
    // Fatal, because front() on an empty list is undefined. The text below has four lines for
    // three missing fields, as the date takes two; class, judge, place and points are not asked
    // for.
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().front(),
              QStringLiteral("Please choose a name from the Search list first\n"
                             "Please enter the show date in the same date format as your Operating System Settings.\n"
                             "Use yyyy-mm-dd if your local date format causes errors.\n"
                             "Please choose a show or enter one in the box.\n"));

    // A typed name without a chosen animal is no animal.
    fill(show);
    // Writes the name box alone. The id box stays empty from the clear() above, and the id is what
    // the check goes by, so one line of complaint remains.
    show->picName->txtName->setText(QStringLiteral("Bella"));
    show->cmdSave->click();
    ASSERT_EQ(messages.texts().size(), 2);
    EXPECT_EQ(messages.texts().back(), QStringLiteral("Please choose a name from the Search list first\n"));
    EXPECT_EQ(showCount(), 0);
    EXPECT_EQ(openShow(), show);
}

TEST_F(ShowWindow, AnInsertAsksForAnotherYesEmptiesTheFieldsNoClosesAndRefillsTheList)
{
    AnimalSection& shows = window->animalSection();
    // The results are dated 2019-03-09, so option 0, the last twelve months, lists none of them,
    // while option 3 lists them all. Changing the option after the window has opened shows which
    // of the two it uses.
    shows.cboShowOptions->setCurrentIndex(3); // kept by the window as it opens
    frmAddShow* show = pressAdd();
    ASSERT_NE(show, nullptr);
    shows.cboShowOptions->setCurrentIndex(0);
    ASSERT_EQ(shows.lstShows->rowCount(), 0);
    fill(show);
    // One answer is queued for the two saves in this test: the first question gets Yes, the second
    // finds nothing queued and gets No.
    messages.answer(messages::Answer::Yes);
    show->cmdSave->click();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().front().text, QStringLiteral("Do you want to add another show event?"));
    EXPECT_EQ(messages.shown().front().title, QStringLiteral("Add Show"));
    // Special characters are stored by their character code: the slash is 47, so "1/2" becomes
    // "1-chr47-2", and the angle brackets become 60 and 62. The apostrophe becomes a backtick
    // instead.
    EXPECT_EQ(stored(QString::number(herdConnection().lastInsertId())),
              bella + QStringLiteral("|Royal`s Show|2019-03-09|Junior|7|Ann Lee|1-chr47-2|20|Best -chr60-Junior-chr62-"));
    EXPECT_EQ(openShow(), show);
    // The casts give the braced list one element type, without which the loop does not compile.
    // The animal is emptied with the rest, so a next result cannot land on the same one unnoticed;
    // the awards text is kept.
    for (const QLineEdit* box : {static_cast<QLineEdit*>(show->txtDate), static_cast<QLineEdit*>(show->txtPlace),
                                 static_cast<QLineEdit*>(show->txtPoints), show->picName->txtName,
                                 show->picName->txtId, show->picJudge->txtName})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(show->cboShow->currentText().isEmpty());
    EXPECT_EQ(show->txtAwards->toPlainText(), QStringLiteral("Best <Junior>"));
    EXPECT_EQ(shows.lstShows->rowCount(), 0) << "the list waits for the window to close";

    // The next result is for another animal; No closes.
    show->picName->txtId->setText(bella);
    // Fills the boxes again after the Yes emptied them. The id on the line above has to be set
    // apart from this, as fill() does not choose an animal.
    fill(show);
    // Any id will do. It is set so that finding it empty after the window has closed proves that
    // the page was refreshed.
    shows.currentShowId = QStringLiteral("5");
    show->cmdSave->click();
    EXPECT_EQ(openShow(), nullptr);
    EXPECT_EQ(showCount(), 2);
    // Listed by the option chosen when the window opened (every result), not
    // by the last twelve months chosen since.
    EXPECT_EQ(shows.lstShows->rowCount(), 2);
    EXPECT_TRUE(shows.currentShowId.isEmpty());
    EXPECT_FALSE(publicVar.editmode);
}

TEST_F(ShowWindow, EditShowsTheRowAndUpdatesItWhateverTheCaptionsSay)
{
    // A language file giving Save and Update one word: the mode decides.
    useLanguageFile("Save,Sichern\nUpdate,Sichern\n");
    // With both captions reading "Sichern", code that told an insert from an update by the
    // button's text would take the wrong path; the row count after the save would then be 2.
    const QString id = storedShow();
    frmAddShow* show = editRow(id);
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->mode(), editwindows::Mode::Edit);
    EXPECT_EQ(show->windowTitle(), QStringLiteral("Edit Show Result")) << "an edit is titled so";
    EXPECT_EQ(show->cmdSave->text(), QStringLiteral("Sichern"));
    EXPECT_TRUE(show->cmdDelete->isVisibleTo(show));
    EXPECT_EQ(show->txtID->text(), id);
    EXPECT_EQ(show->picName->txtId->text(), bella);
    // An edit shows the prefix in brackets behind the name, where a new result shows it in front,
    // as "Oak Bella".
    EXPECT_EQ(show->picName->txtName->text(), QStringLiteral("Bella (Oak)"));
    EXPECT_EQ(show->cboShow->currentText(), QStringLiteral("County's Fair"));
    // The short date form depends on the system the test runs on, so the expected text is made by
    // the same conversion and not written out.
    EXPECT_EQ(show->txtDate->text(), mysystem::convSqlToShortDate(QStringLiteral("2023-08-19")));
    EXPECT_EQ(show->cboClass->currentText(), QStringLiteral("Adult"));
    EXPECT_EQ(show->txtCompetitorNumber->text(), QStringLiteral("12"));
    EXPECT_EQ(show->picJudge->txtName->text(), QStringLiteral("Mrs O'Hara"));
    EXPECT_EQ(show->txtAwards->toPlainText(), QStringLiteral("Best Doe"));

    fill(show);
    show->cmdSave->click();
    // Saving an edit closes at once: the question about another show belongs to an insert.
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(openShow(), nullptr);
    EXPECT_EQ(showCount(), 1) << "an update, not a second row";
    EXPECT_EQ(stored(id),
              bella + QStringLiteral("|Royal`s Show|2019-03-09|Junior|7|Ann Lee|1-chr47-2|20|Best -chr60-Junior-chr62-"));
}

// Class, entries, place and points are stored in the one stored form
// whichever Save writes them (entries and points as the numbers they must
// be), and read back as typed from that form and from the forms earlier
// versions left.
TEST_F(ShowWindow, ClassEntriesPlaceAndPointsAreStoredAlikeByInsertAndUpdate)
{
    // Key presses pass through a box's validator, which setText() goes round, so this enters what
    // a user could really type. The boxes are emptied first because the keys would add to the text
    // that fill() left there.
    const auto typeFour = [](frmAddShow* show) {
        for (QLineEdit* box : {show->cboClass->lineEdit(), static_cast<QLineEdit*>(show->txtCompetitorNumber),
                               static_cast<QLineEdit*>(show->txtPlace), static_cast<QLineEdit*>(show->txtPoints)})
            box->clear();
        QTest::keyClicks(show->cboClass->lineEdit(), QStringLiteral("Open/Novice"));
        QTest::keyClicks(show->txtCompetitorNumber, QStringLiteral("12"));
        QTest::keyClicks(show->txtPlace, QStringLiteral("1/2"));
        QTest::keyClicks(show->txtPoints, QStringLiteral("5.5"));
    };
    // Follows the column order of stored(), which puts the judge between the entries and the
    // place. The slash in the class is stored as its code, while "12" and "5.5" have nothing to
    // replace.
    const QString four = QStringLiteral("|Open-chr47-Novice|12|Ann Lee|1-chr47-2|5.5|");
    const QString expected =
        bella + QStringLiteral("|Royal`s Show|2019-03-09") + four + QStringLiteral("Best -chr60-Junior-chr62-");

    frmAddShow* added = pressAdd();
    ASSERT_NE(added, nullptr);
    fill(added);
    typeFour(added);
    added->cmdSave->click(); // another? No
    const QString id = QString::number(herdConnection().lastInsertId());
    EXPECT_EQ(stored(id), expected) << "insert";

    // A second row with other values, so that after the update it can match the inserted one only
    // if all its cells were written in the same form.
    const QString other = storedShow();
    frmAddShow* edited = editRow(other);
    ASSERT_NE(edited, nullptr);
    fill(edited);
    typeFour(edited);
    edited->cmdSave->click();
    EXPECT_EQ(stored(other), expected) << "update";

    struct Stored {
        const char* what;
        QString className, entries, place, points;
    };
    // Three stored spellings of one set of values. The code 63 is the question mark and 42 the
    // asterisk, so "12-chr63-" and "12?" both have to show as "12?". Text without any code has to
    // pass through unchanged.
    const Stored forms[] = {
        {"as saved now", "Open-chr47-Novice", "12-chr63-", "1-chr47-2", "5-chr42-"},
        {"as an earlier insert left it", "Open/Novice", "12?", "1-chr47-2", "5-chr42-"},
        {"as an earlier update left it", "Open/Novice", "12?", "1/2", "5*"},
    };
    for (const Stored& form : forms) {
        SCOPED_TRACE(form.what);
        // Written with SQL and not through the window, since Save would store its own form and the
        // two older ones could not be made that way.
        ASSERT_TRUE(herdConnection().exec(
            QStringLiteral("UPDATE shows SET class = ?, competitorNum = ?, place = ?, points = ? WHERE id = ?"),
            {form.className, form.entries, form.place, form.points, other}));
        frmAddShow* shown = editRow(other);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->cboClass->currentText(), QStringLiteral("Open/Novice"));
        EXPECT_EQ(shown->txtCompetitorNumber->text(), QStringLiteral("12?"));
        EXPECT_EQ(shown->txtPlace->text(), QStringLiteral("1/2"));
        EXPECT_EQ(shown->txtPoints->text(), QStringLiteral("5*"));
        discardingClose::close(shown);
    }
    // The insert asked its question once; the update and the three openings for editing must have
    // said nothing.
    EXPECT_EQ(messages.texts().size(), 1) << "only the question of another show";
}

TEST_F(ShowWindow, ARowGoneMeanwhileFailsToUpdateAndKeepsTheWindow)
{
    const QString id = storedShow();
    frmAddShow* show = editRow(id);
    ASSERT_NE(show, nullptr);
    // The row disappears while its window is open. An UPDATE that then matches no row is no SQL
    // error, so the window has to find out that nothing was changed, and must not insert the
    // result anew.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM shows")));
    show->cmdSave->click();
    EXPECT_EQ(messages.texts(), QStringList{"Record failed to update"});
    EXPECT_EQ(openShow(), show);
    EXPECT_EQ(showCount(), 0);
}

TEST_F(ShowWindow, DeleteAsksFirst)
{
    const QString id = storedShow();
    frmAddShow* show = editRow(id);
    ASSERT_NE(show, nullptr);
    show->cmdDelete->click(); // answered No
    EXPECT_EQ(messages.texts(), QStringList{"Are you sure you want to permanently delete this record?"});
    EXPECT_EQ(openShow(), show);
    EXPECT_EQ(showCount(), 1);

    // The first click found no answer queued and left everything in place. The same window is used
    // again, which shows that a refused delete does not spoil the next one.
    messages.answer(messages::Answer::Yes);
    show->cmdDelete->click();
    EXPECT_EQ(openShow(), nullptr);
    EXPECT_EQ(showCount(), 0);
    // Two clicks, two questions: a delete that succeeds reports nothing further.
    EXPECT_EQ(messages.texts().size(), 2);
}

TEST_F(ShowWindow, NewOpensTheContactWindowForAJudgeWhoseNameComesBack)
{
    frmAddShow* show = pressAdd();
    ASSERT_NE(show, nullptr);
    // The contact window is there as soon as the click returns, so it can be fetched without
    // waiting for events.
    show->cmdAddJudge->click();
    frmAddContact* contact = frmAddContact::sharedIfOpen();
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->windowTitle(), QStringLiteral("Add New Judge"));
    EXPECT_EQ(contact->cboCategory->currentText(), QStringLiteral("Judge"));
    contact->txtName->setText(QStringLiteral("Ann Lee"));
    contact->cmdSave->click();
    // The saved contact's name goes into the judge box of the window that asked for it, and that
    // window stays open with its result still unsaved.
    EXPECT_EQ(show->picJudge->txtName->text(), QStringLiteral("Ann Lee"));
    EXPECT_EQ(openShow(), show);
}

// Add makes a new window in place of one holding nothing typed, and raises
// the one holding the user's input as it stands; Edit always closes the open
// window (after the question about the input it holds), whose close step
// lowers the edit flag, and opens the row in a new one in edit mode.
TEST_F(ShowWindow, AddReplacesAnUntouchedWindowAndEditAlwaysOpensANewOneInEditMode)
{
    // Held by QPointer, since these windows are replaced during the test and a plain pointer might
    // be left pointing at a destroyed one.
    QPointer<frmAddShow> first = pressAdd();
    ASSERT_TRUE(first);
    QPointer<frmAddShow> second = pressAdd();
    EXPECT_NE(second, first);
    // Closing may only have posted the deletion, so two states are accepted: the window is already
    // destroyed, or it still exists but is hidden.
    EXPECT_FALSE(first && first->isVisible()) << "the untouched window closed";

    // Typed with key presses, so it counts as the user's input; that is what makes the next Add
    // keep this window where the one before replaced it.
    QTest::keyClicks(second->cboShow->lineEdit(), QStringLiteral("Spring"));
    EXPECT_EQ(pressAdd(), second);
    EXPECT_EQ(second->cboShow->currentText(), QStringLiteral("Spring"));

    const QString id = storedShow();
    frmAddShow* edited = nullptr;
    {
        // Edit has to give up the typed "Spring", so a question comes first. Yes lets the old
        // window close, and only then can the row be opened.
        ScriptedMessages asked;
        asked.answer(messages::Answer::Yes);
        edited = editRow(id);
        EXPECT_EQ(asked.texts(), QStringList{discardingClose::question()});
    }
    ASSERT_NE(edited, nullptr);
    EXPECT_NE(edited, second);
    EXPECT_EQ(edited->mode(), editwindows::Mode::Edit);
    EXPECT_EQ(edited->cmdSave->text(), QStringLiteral("Update"));
    EXPECT_TRUE(edited->cmdDelete->isVisibleTo(edited));
    EXPECT_EQ(edited->cboShow->currentText(), QStringLiteral("County's Fair"));
    // Filling the boxes from the row must not count as input, otherwise closing an edit that
    // nobody touched would ask about unsaved text.
    EXPECT_FALSE(edited->hasUnsavedChanges()) << "the fill is the program's";
    EXPECT_TRUE(publicVar.editmode);
}

// The contact window opened over a result being edited saves a new contact
// whatever the edit flag, and closing it leaves the flag and the Shows list
// to the show window.
TEST_F(ShowWindow, TheContactWindowLeavesTheEditFlagOfTheResultBeingEdited)
{
    const QString id = storedShow();
    frmAddShow* show = editRow(id);
    ASSERT_NE(show, nullptr);
    // Set again after the window has opened, so the check below starts from a known value. Closing
    // a show window empties this id, and closing the contact window must not do the same.
    window->animalSection().currentShowId = id;
    show->cmdAddJudge->click();
    frmAddContact* contact = frmAddContact::sharedIfOpen();
    ASSERT_NE(contact, nullptr);
    // The edit flag is up for the result underneath. A contact window that went by it would offer
    // an update here instead of saving a new contact.
    EXPECT_EQ(contact->cmdSave->text(), QStringLiteral("Save"));
    discardingClose::close(contact);
    EXPECT_TRUE(publicVar.editmode);
    EXPECT_EQ(window->animalSection().currentShowId, id);

    // The second round ends with a save instead of a discard, since both ways of closing the
    // contact window have to leave the flag up.
    show->cmdAddJudge->click();
    contact = frmAddContact::sharedIfOpen();
    ASSERT_NE(contact, nullptr);
    contact->txtName->setText(QStringLiteral("Ann Lee"));
    screenshots::saveScreen(QStringLiteral("showwindow-newjudge"));
    contact->cmdSave->click();
    EXPECT_EQ(show->picJudge->txtName->text(), QStringLiteral("Ann Lee"));
    EXPECT_TRUE(publicVar.editmode);
    show->cmdSave->click();
    EXPECT_EQ(openShow(), nullptr);
    // The bars on both sides make this match the whole judge cell, not a part of a longer text.
    EXPECT_TRUE(stored(id).contains(QStringLiteral("|Ann Lee|")));
    EXPECT_TRUE(messages.shown().empty());
}

// Every label and button caption keeps to its box at the standard and the
// largest text size, and the window keeps its designed size.
TEST_F(ShowWindow, EveryCaptionFitsItsBoxAtEachTextSize)
{
    // Holds the size measured in the first round, at text size 11, which the larger text is then
    // compared with.
    std::optional<QSize> designed;
    for (const int size : {11, 16}) {
        SCOPED_TRACE(size);
        publicVar.gIntFontSize = size;
        // Nothing was typed in the round before, so Add replaces that window with a new one made
        // at the new text size.
        frmAddShow* show = pressAdd();
        ASSERT_NE(show, nullptr);
        std::vector<const QWidget*> captions;
        for (const QLabel* label : content(show)->findChildren<QLabel*>()) captions.push_back(label);
        for (const QPushButton* button : content(show)->findChildren<QPushButton*>()) captions.push_back(button);
        for (const QWidget* caption : captions)
            EXPECT_TRUE(textFit::textFits(caption)) << caption->objectName().toStdString();
        if (!designed) designed = content(show)->size();
        EXPECT_EQ(content(show)->size(), *designed);
    }
}

} // namespace
