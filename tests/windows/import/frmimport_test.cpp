/*
 * Drives the import window on its real controls inside a main window and checks what reaches the
 * open herd. Most runs follow one path: a source file made for the test is listed, rows are
 * selected, Import opens the table chooser, its OK starts the import on a worker, and the test
 * waits until the window is no longer running. Message boxes, file choosers, the log opener, the
 * CSV import and the wait window are scripted or recorded, unless a test puts the real one back.
 * Results are read from the herd by SQL, from the window's label, the messages and the error log.
 */
#include "windows/import/frmimport.h"

#include "base/desktop.h"
#include "data/db/errorlog.h"
#include "widgets/frmwait.h"
#include "widgets/toolitems.h"
#include "widgets/windowplacement.h"
#include "windows/import/frmtablechoices.h"
#include "support/heldfile.h"
#include "support/heldstep.h"
#include "support/screenshots.h"
#include "support/scriptedchooser.h"
#include "support/scriptedmessages.h"
#include "support/scriptedprogress.h"
#include "support/waitfor.h"
#include "windows/mainwindow/mainwindowfixture.h"
#include "support/casenames.h"

#include <QCheckBox>
#include <QFile>
#include <QMenuBar>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Adds to the main window fixture an open herd, a source file to import from and recorders for the
// log opener and the CSV import. The inherited member window is the main window; the import window
// is reached through frmImport::openWindow() and is called w in the tests.
class ImportWindow : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        publicVar.importFolder = folder.filePath(QStringLiteral("data/Import"));
        // Both setters return the hook they replace, which TearDown puts back. The lambdas capture
        // this fixture, so they must not stay installed after it is gone.
        previousLog_ = frmImport::setLogOpener([this](const QString& path) { openedLogs << path; });
        // Records a call as the delimiter, a bar and the kind of import, so that one string
        // comparison covers both arguments.
        previousCsv_ = frmImport::setCsvImport([this](const QString& delimiter, bool byName) {
            csvCalls << delimiter + (byName ? QStringLiteral("|byName") : QStringLiteral("|full"));
        });
    }
    void TearDown() override
    {
        // Chooser and import window are closed while the recorders are still in place, then the
        // hooks go back, then the base class takes its part down. Inside the second if, window
        // means the import window and hides the main window member of the same name.
        if (frmTableChoices* chooser = frmTableChoices::openWindow()) chooser->close();
        if (frmImport* window = frmImport::openWindow()) window->close();
        frmImport::setLogOpener(std::move(previousLog_));
        frmImport::setCsvImport(std::move(previousCsv_));
        MainWindowFixture::TearDown();
    }

    // Another herd's file: Ch Bella, sire Rex (sire Max), dam Dot.
    QString makeSource(const QByteArray& key = programSettings::databaseKey())
    {
        const QString path = folder.filePath(QStringLiteral("Other herd.qbx"));
        db::Connection source;
        // Failures in this function are EXPECTs because it returns a path: an ASSERT can stand
        // only in a function that returns nothing.
        EXPECT_TRUE(source.open(path, key, true));
        EXPECT_TRUE(dataConnect::makeFields(source));
        // An empty text means that writing succeeded. With these settings the custom field names
        // agree with the open herd's, which is why listing this file brings up no question.
        EXPECT_EQ(testSettings::writeCompleteSettings(source), QString());
        const auto add = [&source](const QString& prefix, const QString& name, const QVariant& father,
                                   const QVariant& mother) {
            EXPECT_TRUE(source.exec(QStringLiteral("INSERT INTO tree (prefix, name, fatherId, motherId) VALUES (?, ?, ?, ?)"),
                                    {prefix, name, father, mother}));
            return source.lastInsertId();
        };
        // Parents go in before their children because the child's row stores the parent's id. The
        // file ends up with five animals: Bella, Rex, Max and Dot, who belong together, and one
        // unrelated animal.
        const qint64 max = add({}, QStringLiteral("Max"), {}, {});
        const qint64 rex = add({}, QStringLiteral("Rex"), max, {});
        const qint64 dot = add({}, QStringLiteral("Dot"), {}, {});
        add(QStringLiteral("Ch"), QStringLiteral("Bella"), rex, dot);
        // Stored in escaped form, where the backquote stands for an apostrophe and -chr38- for an
        // ampersand. The window is expected to show it as Owner's & Pride.
        add({}, QStringLiteral("Owner`s -chr38- Pride"), {}, {});
        return path;
    }

    // Null when the menu bar has no action of that name. Callers trigger the result at once, so
    // the name has to exist.
    QAction* menu(const char* name) { return window->menuBar()->findChild<QAction*>(QLatin1String(name)); }

    frmImport* openWindowFromMenu()
    {
        menu("mnuImport")->trigger();
        return frmImport::openWindow();
    }

    // The window with the source listed.
    frmImport* listed()
    {
        const QString source = makeSource();
        frmImport* w = openWindowFromMenu();
        EXPECT_NE(w, nullptr);
        // Answers the file dialog with the source path, whatever its three arguments say.
        ScriptedChooser chooser([source](const QString&, const QString&, const QString&) { return source; });
        QTest::mouseClick(w->cmdOpen, Qt::LeftButton);
        return w;
    }
    // Column 2 holds the name as shown, already unescaped. The first match counts, and -1 means
    // that the name is not listed.
    static int rowNamed(frmImport* w, const QString& name)
    {
        for (int row = 0; row < w->lstImport->model()->rowCount(); ++row)
            if (w->lstImport->cell(row, 2) == name) return row;
        return -1;
    }
    // Goes through the selection model instead of Select All, because the window tells the two
    // apart when ancestors are left out. The Select flag adds the row to those already selected,
    // and Rows widens the one cell to its whole row.
    static void selectByHand(frmImport* w, const QString& name)
    {
        const QModelIndex index = w->lstImport->model()->index(rowNamed(w, name), 1);
        w->lstImport->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Import, then OK in the chooser; waits for the run to end.
    void importAndConfirm(frmImport* w)
    {
        QTest::mouseClick(w->cmdImport, Qt::LeftButton);
        frmTableChoices* chooser = frmTableChoices::openWindow();
        ASSERT_NE(chooser, nullptr);
        QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
        // The click on OK returns while the worker is still importing, so reading the herd or the
        // label before this wait is over would catch a run half done. A failed ASSERT here leaves
        // just the helper, not the calling test.
        ASSERT_TRUE(testwait::until([w] { return !w->running(); }, "the end of the run"));
    }
    // The open file, through the herd the main window holds and hands the import window.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    // Gives the first column of the first row. A query that finds no row gives a marker text
    // instead, so it cannot be mistaken for a row holding an empty value.
    QString cell(const QString& sql)
    {
        db::Statement statement = herdConnection().prepare(sql);
        return statement.step() == db::Statement::Step::Row ? statement.text(0) : QStringLiteral("<none>");
    }

    // A question without a scripted answer counts as No, which the tests on differing custom
    // fields and on left-out ancestors rely on.
    ScriptedMessages messages;
    ScriptedProgress progress;
    QStringList openedLogs;
    QStringList csvCalls;
    frmImport::LogOpener previousLog_;
    frmImport::CsvImport previousCsv_;
};

// Compares the names that the import window checks with the controls its layout really has; the
// list of missing ones must be empty. No window is needed, hence no fixture.
TEST(ImportWindowNames, EveryCheckedNameIsAControlOfTheLayout)
{
    EXPECT_TRUE(layout::missingFrom(importwindow::importControls, importwindow::controls()).empty());
}

// The list and import groups stay disabled until a source has been listed. Tests that click boxes
// in the import group without a source enable it by hand first.
TEST_F(ImportWindow, OpensInItsFreshState)
{
    frmImport* w = openWindowFromMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Import"));
    EXPECT_EQ(w->size(), QSize(765, 575));
    EXPECT_EQ(w->cboDelimiter->currentText(), QStringLiteral("Comma"));
    EXPECT_FALSE(w->grpList->isEnabled());
    EXPECT_FALSE(w->grpImport->isEnabled());
    EXPECT_TRUE(w->chkDuplicatesPrefName->isChecked());
    EXPECT_FALSE(w->chkDuplicatesName->isChecked());
    EXPECT_TRUE(w->chkImportTree->isChecked());
    EXPECT_TRUE(w->chkfuzzyParent->isChecked());
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    EXPECT_TRUE(w->lblDirections->text().startsWith(QStringLiteral("(1) Select the type of data to Import\n")));
    EXPECT_EQ(w->lblQbxDirections->text(),
              QStringLiteral("(2) Select records from the list\n(3) Choose Options\n(4) Click Import"));
    // The first column may be kept out of sight in either of two ways, as a hidden column or as
    // one without width.
    EXPECT_TRUE(w->lstImport->isColumnHidden(0) || w->lstImport->columnWidth(0) == 0);
    EXPECT_TRUE(messages.shown().empty());
}

// Menu command and toolbar button lead to the same window. The button is triggered while the
// window is open, so getting the same pointer back shows that the window was reused, not replaced.
TEST_F(ImportWindow, EveryImportCommandOpensTheOneWindow)
{
    // Import is the one menu command; the bar has no separate record or CSV import.
    menu("mnuImport")->trigger();
    EXPECT_NE(frmImport::openWindow(), nullptr);
    for (const char* gone : {"mnuImportRecords", "mnuImportCSV"})
        EXPECT_EQ(window->menuBar()->findChild<QAction*>(QLatin1String(gone)), nullptr) << gone;
    mysystem::AddToolItem(window->mainToolbar().Toolbar11, false, QStringLiteral("btnImport"), QStringLiteral("Import"),
                          QIcon(), QString());
    frmImport* before = frmImport::openWindow();
    mainwindowtest::item(window, QStringLiteral("btnImport"))->trigger();
    EXPECT_EQ(frmImport::openWindow(), before);
}

// A run of clicks on the two duplicate boxes and the state expected at its end. The start is the
// window's default: same name and prefix ticked, same name only unticked.
struct ClickCase {
    std::vector<int> clicks; // 0: same name and prefix, 1: same name only
    bool prefName;
    bool nameOnly;
};

class DuplicateBoxes : public ImportWindow, public ::testing::WithParamInterface<ClickCase> {};

// Ticking one box unticks the other, but unticking one does not tick the other, so both can end up
// off. Clicks 1, 1 show it: the first turns name-only on and the default off, the second turns
// name-only off again and leaves nothing ticked.
TEST_P(DuplicateBoxes, ExcludeEachOther)
{
    frmImport* w = openWindowFromMenu();
    // No source is listed, so the group is still disabled and would swallow the clicks.
    w->grpImport->setEnabled(true);
    for (const int box : GetParam().clicks)
        QTest::mouseClick(box == 0 ? w->chkDuplicatesPrefName : w->chkDuplicatesName, Qt::LeftButton);
    EXPECT_EQ(w->chkDuplicatesPrefName->isChecked(), GetParam().prefName);
    EXPECT_EQ(w->chkDuplicatesName->isChecked(), GetParam().nameOnly);
}

INSTANTIATE_TEST_SUITE_P(Cases, DuplicateBoxes,
                         ::testing::Values(ClickCase{{1}, false, true}, ClickCase{{1, 0}, true, false},
                                           ClickCase{{0}, false, false}, ClickCase{{1, 1}, false, false}),
                         [](const auto& info) {
                             // GoogleTest wants case names that are unique and free of spaces and
                             // punctuation, so the clicks are spelled out: 1, 0 becomes
                             // ClicksNameOnlyNameAndPrefix.
                             std::string name = "Clicks";
                             for (const int box : info.param.clicks) name += box == 0 ? "NameAndPrefix" : "NameOnly";
                             return name;
                         });

// The don't-change box disables the other boxes without clearing them. Breeder is ticked
// beforehand and owner is not, so the test can tell a kept tick from one that was set or cleared
// on the way.
TEST_F(ImportWindow, DontChangeStatusGreysTheMakeAllBoxesKeepingTheirTicks)
{
    frmImport* w = openWindowFromMenu();
    w->grpImport->setEnabled(true);
    QTest::mouseClick(w->chkBreeder, Qt::LeftButton);
    QTest::mouseClick(w->chkMyRecords, Qt::LeftButton);
    EXPECT_FALSE(w->chkBreeder->isEnabled());
    EXPECT_FALSE(w->chkOwner->isEnabled());
    EXPECT_TRUE(w->chkBreeder->isChecked());
    QTest::mouseClick(w->chkMyRecords, Qt::LeftButton);
    EXPECT_TRUE(w->chkBreeder->isEnabled());
    EXPECT_TRUE(w->chkBreeder->isChecked());
    EXPECT_FALSE(w->chkOwner->isChecked());
}

// The window is 155 high for a text import and 575 for a database import. The file chooser is
// cancelled with an empty path, so the height changes even though no source is opened, and the
// button stays usable afterwards.
TEST_F(ImportWindow, TheTextRoadIsLowAndTheDatabaseRoadFull)
{
    frmImport* w = openWindowFromMenu();
    w->cboDelimiter->setCurrentText(QStringLiteral("Tab"));
    QTest::mouseClick(w->cmdOpenCSV, Qt::LeftButton);
    EXPECT_EQ(w->height(), 155);
    // The word Tab in the list is passed on as the tab character itself.
    EXPECT_EQ(csvCalls, QStringList{QStringLiteral("\t|byName")});
    ScriptedChooser cancel([](const QString&, const QString&, const QString&) { return QString(); });
    QTest::mouseClick(w->cmdOpen, Qt::LeftButton);
    EXPECT_EQ(w->height(), 575);
    EXPECT_TRUE(w->cmdOpen->isEnabled());
}

TEST_F(ImportWindow, ListsTheSourceUnescapedAndLeavesThePlainFileAsItWas)
{
    const QString source = makeSource(QByteArray());
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes of the source are read before and after listing and must be equal, so merely
    // looking into another herd's file must not write to it.
    const QByteArray before = file.readAll();
    file.close();
    frmImport* w = openWindowFromMenu();
    ScriptedChooser chooser([source](const QString&, const QString&, const QString&) { return source; });
    QTest::mouseClick(w->cmdOpen, Qt::LeftButton);
    ASSERT_EQ(w->lstImport->model()->rowCount(), 5);
    // Bella was the fourth animal written but stands first, so the list does not follow the order
    // of insertion. An order by name puts her ahead of Dot, Max, Owner's & Pride and Rex.
    EXPECT_EQ(w->lstImport->cell(0, 2), QStringLiteral("Bella"));
    EXPECT_GE(rowNamed(w, QStringLiteral("Owner's & Pride")), 0);
    EXPECT_TRUE(w->grpList->isEnabled());
    EXPECT_TRUE(w->grpImport->isEnabled());
    EXPECT_TRUE(w->matchingCustomfields);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_TRUE(messages.shown().empty());
}

// The question about differing custom fields gets the default answer No, on which the window
// closes itself instead of going on with the file.
TEST_F(ImportWindow, ACustomFieldMismatchAnsweredNoClosesTheWindow)
{
    const QString source = makeSource();
    {
        // The block closes this connection before the import window opens the same file.
        db::Connection other;
        ASSERT_TRUE(other.open(source, programSettings::databaseKey()));
        ASSERT_TRUE(other.exec(QStringLiteral("UPDATE settings SET CustomName1 = 'Something else'")));
    }
    frmImport* w = openWindowFromMenu();
    // w is dead once the deletion has been delivered, so the last check goes through a pointer
    // that turns null by itself.
    QPointer<frmImport> watched(w);
    ScriptedChooser chooser([source](const QString&, const QString&, const QString&) { return source; });
    QTest::mouseClick(w->cmdOpen, Qt::LeftButton);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Import Error"));
    EXPECT_TRUE(messages.shown()[0].question);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

TEST_F(ImportWindow, ImportWithoutSelectionAsksForOne)
{
    frmImport* w = listed();
    QTest::mouseClick(w->cmdImport, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Select at least one record to import")});
    EXPECT_EQ(frmTableChoices::openWindow(), nullptr);
    // No run was started that could enable the button again at its end, so it has to be usable
    // right after the message.
    EXPECT_TRUE(w->cmdImport->isEnabled());
}

// Leaving out ancestors is questioned for rows picked by hand, not after Select All. The test
// counts boxes: one after the hand selection, still one after Select All, and two once a single
// row has been deselected by hand.
TEST_F(ImportWindow, NoAncestorsIsAskedForAHandSelectionOnly)
{
    frmImport* w = listed();
    // The box is ticked by default, so one click turns the ancestors off.
    QTest::mouseClick(w->chkImportTree, Qt::LeftButton);
    selectByHand(w, QStringLiteral("Bella"));
    QTest::mouseClick(w->cmdImport, Qt::LeftButton); // answered No
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("No Ancestors"));
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("You have chosen not to import ancestors. Imported animals may have missing ancestors.\n"
                             "Do you want to continue?"));
    EXPECT_EQ(frmTableChoices::openWindow(), nullptr);

    QTest::mouseClick(w->cmdSelectAll, Qt::LeftButton);
    QTest::mouseClick(w->cmdImport, Qt::LeftButton);
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_NE(frmTableChoices::openWindow(), nullptr);
    // Closed so that the next click on Import does not meet a chooser that is still open.
    frmTableChoices::openWindow()->close();

    // A hand change after Select All is a hand selection again.
    w->lstImport->selectionModel()->select(w->lstImport->model()->index(0, 1),
                                           QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    QTest::mouseClick(w->cmdImport, Qt::LeftButton);
    EXPECT_EQ(messages.shown().size(), 2u);
}

// One selected row brings four animals: Bella, her sire Rex, her dam Dot and Rex's sire Max. The
// unrelated Owner's & Pride stays behind. The links are checked by name through a join, because
// the ids in this herd need not be those of the source.
TEST_F(ImportWindow, BellaComesWithHerAncestorsAndTheWindowSaysSo)
{
    frmImport* w = listed();
    selectByHand(w, QStringLiteral("Bella"));
    importAndConfirm(w);
    EXPECT_EQ(cell(QStringLiteral("SELECT count(*) FROM tree")), QStringLiteral("4"));
    EXPECT_EQ(cell(QStringLiteral("SELECT p.name FROM tree c JOIN tree p ON p.id = c.fatherId WHERE c.name = 'Bella'")),
              QStringLiteral("Rex"));
    EXPECT_EQ(cell(QStringLiteral("SELECT p.name FROM tree c JOIN tree p ON p.id = c.fatherId WHERE c.name = 'Rex'")),
              QStringLiteral("Max"));
    EXPECT_EQ(w->lblSuccessful->text(), QStringLiteral("All selected records were imported"));
    EXPECT_EQ(w->lblSuccessful->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(w->cmdImport->text(), QStringLiteral("Import"));
    EXPECT_TRUE(w->cmdImport->isEnabled());
    EXPECT_TRUE(w->lstImport->selectedRows().isEmpty());
    EXPECT_TRUE(window->isEnabled());
    // The log is opened once, through the recorder, so no viewer starts on the machine that runs
    // the test.
    ASSERT_EQ(openedLogs, QStringList{Error::logFilePath()});
    QFile log(Error::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The finishing line must be the last thing logged; trimming drops the line end after it.
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).trimmed().endsWith(QStringLiteral("IMPORT: Import finished")));
    // The run ends saying what came and where the log is, and the chooser,
    // whose OK would now run nothing, is closed.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Import"));
    EXPECT_EQ(messages.texts()[0], QStringLiteral("All selected records were imported\nAnimal records: 4\nLog file: ")
                                       + QDir::toNativeSeparators(Error::logFilePath()));
    EXPECT_EQ(frmTableChoices::openWindow(), nullptr);

    // Closing reruns the main window's search, which now finds them.
    w->close();
    // No search is started by hand here; closing the import window alone has to make the four rows
    // appear.
    EXPECT_EQ(window->searchPane().lstSearch->model()->rowCount(), 4);
}

// The open herd's Rex is female, so she cannot be taken for Bella's sire. The sire's name is kept
// as text in ps while fatherId stays empty.
TEST_F(ImportWindow, ASireNamedOnlyByAFemaleStaysUnlinkedAndTheWindowNamesIt)
{
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name, sex) VALUES ('Rex', 'female')")));
    frmImport* w = listed();
    selectByHand(w, QStringLiteral("Bella"));
    importAndConfirm(w);
    // coalesce turns a null fatherId into empty text, as a null would make the whole joined value
    // null. Rex followed by a slash and nothing else therefore means a name without a link.
    EXPECT_EQ(cell(QStringLiteral("SELECT ps || '/' || coalesce(fatherId, '') FROM tree WHERE name = 'Bella'")),
              QStringLiteral("Rex/"));
    const QString label = w->lblSuccessful->text();
    EXPECT_TRUE(label.contains(QStringLiteral("\n1 parents not linked"))) << label.toStdString();
    EXPECT_TRUE(label.contains(QStringLiteral("\nBella: sire Rex not linked"))) << label.toStdString();
    QFile log(Error::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("IMPORT: Bella: sire Rex not linked")));
}

// The source holds an animal recorded as its own sire, under a name stored
// in escaped form: its link is refused and the window names it as it reads.
TEST_F(ImportWindow, AnAnimalThatIsItsOwnSireStaysUnlinkedAndTheWindowNamesItAsItReads)
{
    const QString source = makeSource();
    {
        db::Connection file;
        ASSERT_TRUE(file.open(source, programSettings::databaseKey()));
        // The row is matched by its stored, escaped name here, while the list is searched further
        // down by the readable one.
        ASSERT_TRUE(file.exec(QStringLiteral("UPDATE tree SET fatherId = id WHERE name = 'Owner`s -chr38- Pride'")));
    }
    frmImport* w = openWindowFromMenu();
    ASSERT_NE(w, nullptr);
    ScriptedChooser chooser([source](const QString&, const QString&, const QString&) { return source; });
    QTest::mouseClick(w->cmdOpen, Qt::LeftButton);
    selectByHand(w, QStringLiteral("Owner's & Pride"));
    importAndConfirm(w);
    // The herd keeps the escaped form as well; the readable form is for the label, the closing
    // message and the log.
    EXPECT_EQ(cell(QStringLiteral("SELECT ps || '/' || coalesce(fatherId, '') FROM tree WHERE name = 'Owner`s -chr38- Pride'")),
              QStringLiteral("Owner`s -chr38- Pride/"));
    const QString line =
        QStringLiteral("Owner's & Pride: sire Owner's & Pride not linked (an animal cannot be its own ancestor)");
    const QString label = w->lblSuccessful->text();
    EXPECT_TRUE(label.contains(QStringLiteral("\n1 parents not linked: an animal cannot be its own ancestor\n") + line))
        << label.toStdString();
    // The closing message says it too: the label shows only its first line.
    ASSERT_FALSE(messages.shown().empty());
    // The newlines on both sides prove that the refusal stands whole on a line of its own and is
    // not the last one.
    EXPECT_TRUE(messages.texts().back().contains(QLatin1Char('\n') + line + QLatin1Char('\n'))) << messages.texts().back().toStdString();
    QFile log(Error::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("IMPORT: ") + line));
    screenshots::saveScreen(QStringLiteral("import-own-sire"));
}

// An import that refuses of every kind: a duplicate, more parents without a
// namesake of their sex than the box names, and a link that would make an
// animal its own ancestor. The window's lines hold every one whole (they
// scroll where the window cannot grow), the one closing box says what came
// and what was refused of each kind and names the log, a desktop that opens
// nothing adds no box of its own, and the chooser has closed.
TEST_F(ImportWindow, TheEndShowsEveryKindOfRefusalWholeInTheWindowAndInOneClosingBox)
{
    // A female Rex in the open herd causes two kinds of refusal: the source's Rex counts as a
    // duplicate, and the eight pups find no male Rex to be linked to.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name, sex) VALUES ('Rex', 'female')")));
    const QString source = folder.filePath(QStringLiteral("Refusing herd.qbx"));
    {
        db::Connection file;
        ASSERT_TRUE(file.open(source, programSettings::databaseKey(), true));
        ASSERT_TRUE(dataConnect::makeFields(file));
        ASSERT_EQ(testSettings::writeCompleteSettings(file), QString());
        // The source gets ten animals: Rex, eight pups and Tor. One duplicate leaves 9 animal
        // records, and 9 links are refused, the eight of the pups and Tor's link to himself.
        ASSERT_TRUE(file.exec(QStringLiteral("INSERT INTO tree (name, sex) VALUES ('Rex', 'male')")));
        const qint64 rex = file.lastInsertId();
        for (int pup = 1; pup <= 8; ++pup)
            ASSERT_TRUE(file.exec(QStringLiteral("INSERT INTO tree (name, fatherId) VALUES (?, ?)"),
                                  {QStringLiteral("Pup %1").arg(pup), rex}));
        ASSERT_TRUE(file.exec(QStringLiteral("INSERT INTO tree (name, sex) VALUES ('Tor', 'male')")));
        ASSERT_TRUE(file.exec(QStringLiteral("UPDATE tree SET fatherId = id WHERE name = 'Tor'")));
    }
    // The program's own log opener, on a desktop that opens nothing.
    const frmImport::LogOpener scripted = frmImport::setLogOpener(previousLog_);
    QStringList handed;
    // Returning false reports that nothing could be opened. The path is recorded to show that the
    // log was still handed over, and just once.
    const desktop::Opener previousDesktop = desktop::setOpener([&handed](const QUrl& url) {
        handed << url.toLocalFile();
        return false;
    });
    frmImport* w = openWindowFromMenu();
    ASSERT_NE(w, nullptr);
    {
        ScriptedChooser chooser([source](const QString&, const QString&, const QString&) { return source; });
        QTest::mouseClick(w->cmdOpen, Qt::LeftButton);
    }
    QTest::mouseClick(w->cmdSelectAll, Qt::LeftButton);
    importAndConfirm(w);
    // Both hooks go back before the checks that follow, as a failed ASSERT among those leaves the
    // test early.
    desktop::setOpener(previousDesktop);
    frmImport::setLogOpener(scripted);

    const QString loop = QStringLiteral("Tor: sire Tor not linked (an animal cannot be its own ancestor)");
    const QStringList label = w->lblSuccessful->text().split(QLatin1Char('\n'));
    // Eleven lines at the least: the duplicate, the heading of the unlinked parents, eight pups
    // and Tor.
    ASSERT_GE(label.size(), 11) << label.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(label[0], QStringLiteral("One duplicate record was not imported."));
    EXPECT_TRUE(label[1].startsWith(QStringLiteral("9 parents not linked: "))) << label[1].toStdString();
    for (int pup = 1; pup <= 8; ++pup)
        EXPECT_TRUE(label.filter(QStringLiteral("Pup %1: sire Rex not linked").arg(pup)).size() == 1) << pup;
    EXPECT_TRUE(label.contains(loop));
    // Whole: laid out at its full height in a place that lies inside the
    // window and scrolls down to the last line.
    auto* area = w->findChild<QScrollArea*>(QStringLiteral("resultArea"));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->widget(), w->lblSuccessful);
    EXPECT_LE(area->geometry().bottom(), w->height());
    EXPECT_GE(area->viewport()->height(), w->lblSuccessful->fontMetrics().lineSpacing() * 2);
    // The height the wrapped text needs at the viewport's width. The label must have it in full.
    // Viewport height plus the scroll bar's maximum is how far down scrolling reaches, so that sum
    // must cover the same height or the last line could not be seen.
    const int needed = w->lblSuccessful->heightForWidth(area->viewport()->width());
    EXPECT_GE(w->lblSuccessful->height(), needed);
    EXPECT_GE(area->viewport()->height() + area->verticalScrollBar()->maximum(), needed);
    // Even with its frame, the window must end within the usable area of the screen.
    EXPECT_LE(mysystem::frameRect(w).bottom(), mysystem::availableArea(w).bottom());
    screenshots::saveScreen(QStringLiteral("import-end-every-refusal"));

    // One box: what came, each kind refused (five names of a kind, the rest
    // counted for the log), and the log.
    ASSERT_EQ(messages.shown().size(), 1u) << messages.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Import"));
    const QStringList box = messages.texts()[0].split(QLatin1Char('\n'));
    EXPECT_EQ(box[0], QStringLiteral("One duplicate record was not imported."));
    EXPECT_TRUE(box.contains(QStringLiteral("Animal records: 9"))) << messages.texts()[0].toStdString();
    EXPECT_EQ(box.filter(QStringLiteral("9 parents not linked: ")).size(), 1);
    // The label lists the eight pups one by one, while the box names five and counts the other 8 -
    // 5 = 3 on a line of their own. Tor's refusal is of another kind and is named apart from them.
    EXPECT_EQ(box.filter(QStringLiteral(": sire Rex not linked")).size(), 5);
    EXPECT_TRUE(box.contains(QStringLiteral("3 more are named in the error log.")));
    EXPECT_TRUE(box.contains(loop));
    EXPECT_EQ(box.last(), QStringLiteral("Log file: ") + QDir::toNativeSeparators(Error::logFilePath()));
    EXPECT_EQ(handed, QStringList{Error::logFilePath()});
    EXPECT_EQ(frmTableChoices::openWindow(), nullptr);
    QFile log(Error::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    // Checked on the last pup, because the log is where the names left out of the box are to be
    // found.
    EXPECT_TRUE(logged.contains(QStringLiteral("IMPORT: Pup 8: sire Rex not linked")));
    EXPECT_TRUE(logged.contains(QStringLiteral("IMPORT: ") + loop));
}

// Stopped or failed, the import closes the chooser too: its OK would only
// run the same import again.
TEST_F(ImportWindow, TheChooserClosesWhenTheImportIsRefused)
{
    frmImport* w = listed();
    // Refuses the very first animal, so nothing can be imported and the one message expected below
    // is the failure.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON tree BEGIN "
                                                     "SELECT RAISE(ABORT, 'the herd is full'); END")));
    selectByHand(w, QStringLiteral("Bella"));
    importAndConfirm(w);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(frmTableChoices::openWindow(), nullptr);
}

// The trigger lets two animals in and refuses the third. Bella and her ancestors are four, so the
// import fails part-way, and a count of 0 at the end shows that the rows already written were
// taken out again.
TEST_F(ImportWindow, ARefusedInsertRollsBackReportsAndRestoresTheButton)
{
    frmImport* w = listed();
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON tree WHEN "
                                                     "(SELECT count(*) FROM tree) >= 2 BEGIN SELECT RAISE(ABORT, "
                                                     "'the herd is full'); END")));
    selectByHand(w, QStringLiteral("Bella"));
    importAndConfirm(w);
    EXPECT_EQ(cell(QStringLiteral("SELECT count(*) FROM tree")), QStringLiteral("0"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("the herd is full")));
    EXPECT_EQ(w->cmdImport->text(), QStringLiteral("Import"));
    EXPECT_TRUE(w->cmdImport->isEnabled());
    EXPECT_TRUE(window->isEnabled());
    // A failed import reports in its message box and does not open the log.
    EXPECT_TRUE(openedLogs.isEmpty());
}

// A click on the box's mark (a check box answers on its mark and caption only).
void tick(QCheckBox* box)
{
    // Six pixels in from the left lies on the mark. Without a point, mouseClick aims at the middle
    // of the widget, which may be empty space beside a short caption.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Boxes are reached by index: 0 is the animal group, 1 notes, 2 weights and 12 contacts. Contacts
// and weights are ticked and then unticked, so choices() must follow the boxes as they stand and
// not remember that they were once ticked.
TEST_F(ImportWindow, TheChooserHandsOverItsBoxesAsTheyStand)
{
    frmImport* w = listed();
    selectByHand(w, QStringLiteral("Dot"));
    QTest::mouseClick(w->cmdImport, Qt::LeftButton);
    frmTableChoices* chooser = frmTableChoices::openWindow();
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(chooser->chkChoice[6]->isEnabled());
    // Box 10 is fixed off and box 0 is fixed on, so a user can neither ask for the one nor leave
    // out the other.
    EXPECT_FALSE(chooser->chkChoice[10]->isChecked());
    EXPECT_FALSE(chooser->chkChoice[10]->isEnabled());
    EXPECT_TRUE(chooser->chkChoice[0]->isChecked());
    EXPECT_FALSE(chooser->chkChoice[0]->isEnabled());

    tick(chooser->chkChoice[12]); // Contacts ticked ...
    tick(chooser->chkChoice[2]);  // ... Weights ticked
    EXPECT_TRUE(chooser->choices()[exchange::TableGroup::Contacts]);
    tick(chooser->chkChoice[12]); // ... and unticked again
    tick(chooser->chkChoice[2]);
    tick(chooser->chkChoice[1]);  // Notes unticked
    const exchange::TableChoices handed = chooser->choices();
    EXPECT_FALSE(handed[exchange::TableGroup::Contacts]);
    EXPECT_FALSE(handed[exchange::TableGroup::Weights]);
    EXPECT_FALSE(handed[exchange::TableGroup::Notes]);
    EXPECT_TRUE(handed[exchange::TableGroup::Animal]);
}

// A click in the chooser changes the import window's own choices at once, before OK is pressed.
// The test compares them again after OK, to show that starting the run does not reset them to the
// defaults.
TEST_F(ImportWindow, TheChooserRunsTheImportWithItsBoxesWithOkOffAndClosesAtItsEnd)
{
    frmImport* w = listed();
    selectByHand(w, QStringLiteral("Bella"));
    QTest::mouseClick(w->cmdImport, Qt::LeftButton);
    frmTableChoices* chooser = frmTableChoices::openWindow();
    ASSERT_NE(chooser, nullptr);
    // Produce and Settings, which no import reads, are not offered.
    QList<int> disabled;
    for (int index = 0; index < exchange::tableGroupCount; ++index)
        if (!chooser->chkChoice[static_cast<size_t>(index)]->isEnabled()) disabled << index;
    EXPECT_EQ(disabled, (QList<int>{0, 6, 10}));

    tick(chooser->chkChoice[1]);  // Notes unticked
    tick(chooser->chkChoice[12]); // Contacts ticked
    EXPECT_FALSE(w->choices[exchange::TableGroup::Notes]) << "at once";
    EXPECT_TRUE(w->choices[exchange::TableGroup::Contacts]);
    QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
    // This holds because OK returns while the worker is still importing. The next two checks need
    // that moment too, since the chooser is gone once the run has ended.
    EXPECT_TRUE(w->running());
    EXPECT_FALSE(chooser->cmdOK->isEnabled()) << "no second run while this one goes";
    EXPECT_FALSE(chooser->chkChoice[1]->isChecked()) << "nothing re-ticked";
    exchange::TableChoices expected;
    // Starts with nothing set and adds two groups, so the comparison also catches a group that was
    // ticked without being asked for.
    expected.ticked.fill(false);
    expected.set(exchange::TableGroup::Animal, true);
    expected.set(exchange::TableGroup::Contacts, true);
    EXPECT_EQ(w->choices.ticked, expected.ticked);
    ASSERT_TRUE(testwait::until([w] { return !w->running(); }, "the end of the run"));
    EXPECT_EQ(frmTableChoices::openWindow(), nullptr) << "the import closes the chooser when it ends";
    EXPECT_EQ(cell(QStringLiteral("SELECT count(*) FROM tree")), QStringLiteral("4"));
}

// The open herd still names a contact deleted long ago (id 2), as older
// files do: the contacts the import brings take ids that no animal names.
TEST_F(ImportWindow, ImportedContactsTakeNoIdAnAnimalStillNames)
{
    // The open herd has contact 1 and an animal whose breederId names the missing contact 2.
    // Counting on from the highest contact id would give the imported person 2 and so make that
    // person Bred's breeder; taking 3 avoids it.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO contacts (id, name) VALUES (1, 'Keeper')")));
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name, breederId) VALUES ('Bred', '2')")));
    const QString source = makeSource();
    {
        db::Connection other;
        ASSERT_TRUE(other.open(source, programSettings::databaseKey()));
        ASSERT_TRUE(other.exec(QStringLiteral("INSERT INTO contacts (name) VALUES ('Imported Person')")));
    }
    frmImport* w = openWindowFromMenu();
    ASSERT_NE(w, nullptr);
    {
        ScriptedChooser chooser([source](const QString&, const QString&, const QString&) { return source; });
        QTest::mouseClick(w->cmdOpen, Qt::LeftButton);
    }
    selectByHand(w, QStringLiteral("Dot"));
    QTest::mouseClick(w->cmdImport, Qt::LeftButton);
    frmTableChoices* chooser = frmTableChoices::openWindow();
    ASSERT_NE(chooser, nullptr);
    tick(chooser->chkChoice[12]); // Contacts
    QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
    ASSERT_TRUE(testwait::until([w] { return !w->running(); }, "the end of the run"));
    // The inner query sorts by id so that the joined text has a fixed order. The gap between 1 and
    // 3 is the point of the test.
    EXPECT_EQ(cell(QStringLiteral("SELECT group_concat(id || ':' || name, '|') FROM "
                                  "(SELECT id, name FROM contacts ORDER BY id)")),
              QStringLiteral("1:Keeper|3:Imported Person"));
    // The left join keeps Bred's row when no contact matches, and coalesce makes the missing name
    // empty. Empty text therefore means that Bred has not gained a breeder.
    EXPECT_EQ(cell(QStringLiteral("SELECT coalesce(c.name, '') FROM tree t LEFT JOIN contacts c ON c.id = t.breederId "
                                  "WHERE t.name = 'Bred'")),
              QString());
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("\nContacts: 1\n"))) << messages.texts()[0].toStdString();
}

// The chooser outlives the import window it was opened from. Its OK must notice that the window is
// gone, start nothing and close the chooser.
TEST_F(ImportWindow, OkAfterTheImportWindowWasClosedRunsNothing)
{
    frmImport* w = listed();
    selectByHand(w, QStringLiteral("Bella"));
    QTest::mouseClick(w->cmdImport, Qt::LeftButton);
    frmTableChoices* chooser = frmTableChoices::openWindow();
    ASSERT_NE(chooser, nullptr);
    w->close();
    // Carries out the deletion, so the later clicks in the chooser meet an import window that no
    // longer exists, not one that is merely closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(frmImport::openWindow(), nullptr);
    tick(chooser->chkChoice[12]);
    QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmTableChoices::openWindow(), nullptr);
    EXPECT_EQ(frmImport::openWindow(), nullptr) << "no empty import window made";
    EXPECT_EQ(cell(QStringLiteral("SELECT count(*) FROM tree")), QStringLiteral("0"));
    EXPECT_TRUE(messages.shown().empty());
}

// Stop is pressed from inside a progress report. Both flags start as true and are overwritten
// there, so finding them false afterwards also proves that a report came during the run.
TEST_F(ImportWindow, StopInTheWaitWindowRollsTheImportBack)
{
    frmImport* w = listed();
    bool mainWindowUsable = true;
    bool importUsable = true;
    const auto reportStep = progress.onReport([&] {
        mainWindowUsable = window->isEnabled();
        importUsable = w->cmdImport->isEnabled();
        progress.pressStop();
    });
    selectByHand(w, QStringLiteral("Bella"));
    importAndConfirm(w);
    EXPECT_FALSE(mainWindowUsable); // no other write while the import holds its transaction
    EXPECT_FALSE(importUsable);
    EXPECT_EQ(cell(QStringLiteral("SELECT count(*) FROM tree")), QStringLiteral("0"));
    EXPECT_EQ(w->lblSuccessful->text(), QStringLiteral("Import stopped: nothing was imported"));
    EXPECT_TRUE(w->cmdImport->isEnabled());
    EXPECT_TRUE(openedLogs.isEmpty());
}

// What the import could change in the herd: each table's rows, and the
// animals with their links.
QString herdState(db::Connection& herd)
{
    QStringList state;
    for (const char* table : {"tree", "weights", "breeding", "pictures", "vaccinations", "journal", "contacts", "print"}) {
        db::Statement count = herd.prepare(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)));
        state << QLatin1String(table) + QLatin1Char('=')
                     + (count.step() == db::Statement::Step::Row ? count.text(0) : QStringLiteral("?"));
    }
    db::Statement animals = herd.prepare(QStringLiteral(
        "SELECT group_concat(id || '|' || coalesce(name, '') || '|' || coalesce(fatherId, '') || '|' "
        "|| coalesce(motherId, ''), ';') FROM (SELECT * FROM tree ORDER BY id)"));
    state << (animals.step() == db::Statement::Step::Row ? animals.text(0) : QStringLiteral("?"));
    return state.join(QLatin1Char(' '));
}

// Stop pressed while the wait window names a step (the worker held there, so
// the press comes at that step on any machine): the window showed the step
// with its count, the run ends there, the herd is as it was before, and the
// window says the import was interrupted.
TEST_F(ImportWindow, StopAtEachStepLeavesTheHerdAsItWasAndSaysSo)
{
    const struct {
        const char* step;      // the beginning of the wait window's line
        int maximum;           // its bar: 0 for none
        int value;
    } cases[] = {
        {"Reading Other herd", 0, 0},
        {"Importing 1/1 - Ch Bella", 1, 0},
        {"Removing duplicate records - tree", 2, 0},
        {"Linking parents", 2, 1},
    };
    // A male Rex and a weight are in the herd beforehand, so a rollback that took away too much
    // would be noticed as well as one that left something behind.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name, sex) VALUES ('Rex', 'male')")));
    ASSERT_TRUE(
        herdConnection().exec(QStringLiteral("INSERT INTO weights (name, nameId, weight) VALUES ('Rex', '1', '4')")));
    const QString before = herdState(herdConnection());
    // Listed once for the four rounds: a stopped import leaves the window open with its list,
    // ready for the next try.
    frmImport* w = listed();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        const QString step = QString::fromLatin1(c.step);
        // In place before the import starts, or the worker could run past the step before anything
        // holds it there.
        HeldAtStep held(step);
        selectByHand(w, QStringLiteral("Bella"));
        QTest::mouseClick(w->cmdImport, Qt::LeftButton);
        frmTableChoices* chooser = frmTableChoices::openWindow();
        ASSERT_NE(chooser, nullptr);
        QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
        // Two conditions, since the worker can be held at the step before the wait window has
        // taken in the report that names it.
        ASSERT_TRUE(testwait::until([&] { return held.reached() && progress.window().message.startsWith(step); },
                                    "the step in the wait window"));
        EXPECT_EQ(progress.window().barShown, c.maximum > 0);
        if (c.maximum > 0) {
            EXPECT_EQ(progress.window().maximum, c.maximum);
            EXPECT_EQ(progress.window().value, c.value);
        }
        EXPECT_TRUE(progress.window().stopOffered);
        // Pressed before letGo, so the stop is already waiting when the worker goes on.
        progress.pressStop();
        held.letGo();
        ASSERT_TRUE(testwait::until([w] { return !w->running(); }, "the end of the run"));
        EXPECT_EQ(herdState(herdConnection()), before);
        EXPECT_EQ(w->lblSuccessful->text(), QStringLiteral("Import stopped: nothing was imported"));
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_TRUE(openedLogs.isEmpty());
        EXPECT_TRUE(w->cmdImport->isEnabled());
        EXPECT_TRUE(window->isEnabled());
    }
}

// A reader holds the herd's file until the import waits to commit: only a
// window whose event loop turns while the import runs lets it go in time.
TEST_F(ImportWindow, TheWindowTurnsWhileTheImportRuns)
{
    frmImport* w = listed();
    selectByHand(w, QStringLiteral("Bella"));
    // Made after the source is listed and the row selected, so that the reader stands in the way
    // of the import and not of the preparations.
    HeldForReading held(herdConnection().path(), programSettings::databaseKey());
    importAndConfirm(w);
    EXPECT_TRUE(held.aWaitingCommitWasLetGo());
    EXPECT_EQ(cell(QStringLiteral("SELECT count(*) FROM tree")), QStringLiteral("4"));
    EXPECT_EQ(w->lblSuccessful->text(), QStringLiteral("All selected records were imported"));
    ASSERT_EQ(messages.shown().size(), 1u);
    // Compared by its beginning, since more lines follow, such as the one naming the log file.
    EXPECT_TRUE(messages.texts()[0].startsWith(QStringLiteral("All selected records were imported\nAnimal records: 4")))
        << messages.texts()[0].toStdString();
}

// A picture for a person to look at: the real wait window part-way through
// an import, held at its parents' step, at the usual and a large text size.
TEST_F(ImportWindow, ScreenshotOfTheWaitWindowPartWay)
{
    frmImport* w = listed();
    frmWaitReporter::install(); // the program's own wait window, not the scripted one
    for (const int size : {11, 16}) {
        SCOPED_TRACE(size);
        // The import window is already open at this point, so the new size is meant for the wait
        // window that opens afterwards.
        publicVar.gIntFontSize = size;
        HeldAtStep held(QStringLiteral("Linking parents"));
        selectByHand(w, QStringLiteral("Bella"));
        QTest::mouseClick(w->cmdImport, Qt::LeftButton);
        frmTableChoices* chooser = frmTableChoices::openWindow();
        ASSERT_NE(chooser, nullptr);
        QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
        ASSERT_TRUE(testwait::until(
            [&] {
                // isOpen() is asked before instance(), so the condition does not reach for the
                // wait window's label until there is a window.
                return held.reached() && frmWait::isOpen()
                       && frmWait::instance()->lblMessage->text() == QStringLiteral("Linking parents");
            },
            "the wait window at the parents' step"));
        EXPECT_TRUE(frmWait::instance()->btnStop->isVisible());
        EXPECT_TRUE(frmWait::instance()->ProgressBar1->isVisible());
        screenshots::saveScreen(QStringLiteral("import-wait-linking-%1").arg(size));
        // The checks and the picture must come before this; once let go, the run can end and take
        // the wait window away.
        held.letGo();
        ASSERT_TRUE(testwait::until([w] { return !w->running(); }, "the end of the run"));
        // The next round imports Bella again, and with her still in the herd she would count as a
        // duplicate.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM tree")));
    }
}

TEST_F(ImportWindow, ScreenshotWithAListedSource)
{
    frmImport* w = listed();
    selectByHand(w, QStringLiteral("Bella"));
    screenshots::saveScreen(QStringLiteral("import-listed"));
    // The picture itself is for a person to judge; the five rows only confirm that it shows a
    // listed source.
    EXPECT_EQ(w->lstImport->model()->rowCount(), 5);
}

TEST_F(ImportWindow, ScreenshotAtTextSize16)
{
    // Set before the window is opened, unlike in the wait window's test, so that the import window
    // itself is built at the large size.
    publicVar.gIntFontSize = 16;
    frmImport* w = listed();
    selectByHand(w, QStringLiteral("Bella"));
    screenshots::saveScreen(QStringLiteral("import-listed-16"));
    EXPECT_EQ(w->lstImport->model()->rowCount(), 5);
}

} // namespace
