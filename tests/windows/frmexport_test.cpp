// The export window on the real main window over a small herd, driven by
// clicks: what a fresh window shows, the four lists, the printout's choice of
// rows, the CSV and Ahnentafel files, the hover help and the database buttons.
#include "windows/mainwindow/mainwindowfixture.h"
#include "support/openfile.h"
#include "data/db/database.h"
#include "data/herd/herd.h"

#include "base/csv.h"
#include "data/animals/animal.h"
#include "data/db/user.h"
#include "support/insertrow.h"
#include "support/screenshots.h"
#include "support/scriptedchooser.h"
#include "support/scriptedinput.h"
#include "support/scriptedmessages.h"
#include "support/urlcatcher.h"
#include "support/waitfor.h"
#include "windows/export/exportlistmodel.h"
#include "windows/frmexport.h"
#include "windows/import/frmtablechoices.h"
#include "windows/mainwindow/recordbar.h"

#include <QAbstractItemModelTester>
#include <QEnterEvent>
#include <QFile>
#include <QScrollBar>
#include <QMenuBar>
#include <QTest>

namespace {

// Fixture for the export window over an open database. Tests insert animals directly into the tree
// table, make one of them current, open the window from the menu and click. File dialogs are
// answered by scripted choosers, and messages are recorded for the whole test. Rows are recognised
// by the animal's id in the row tag, not by what the cells show.
class ExportWindow : public MainWindowFixture {
protected:
    // The open file and its settings record, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    // The settings the main window itself is using, so a change made here takes effect without
    // reopening the file.
    User& herdSettings() const { return window->openHerd()->user(); }

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Has to come before anything that uses herdConnection() or herdSettings(), which both
        // reach through the open herd.
        openDatabase();
        // Points the export into the test's own folder, and the next line creates it, so that the
        // chosen files can be written there.
        publicVar.exportFolder = folder.filePath(QStringLiteral("data/Export"));
        QDir().mkpath(publicVar.exportFolder);
    }
    void TearDown() override
    {
        // The chooser goes first because its OK button hands over to the export window. Either may
        // still be open here, since a test that fails leaves without closing them.
        if (frmTableChoices* chooser = frmTableChoices::openWindow()) chooser->close();
        if (frmExport* exporter = frmExport::openWindow()) exporter->close();
        MainWindowFixture::TearDown();
    }

    // Returns the new row's id as text, the form in which links such as fatherId, the current
    // animal and the row tags use it.
    QString animal(const std::vector<std::pair<const char*, QString>>& columns)
    {
        return insertRow(herdConnection(), QStringLiteral("tree"), columns);
    }
    // Shorthand for animals that need nothing but a name and parents. A parent left out is stored
    // as an empty id.
    QString animal(const QString& name, const QString& father = {}, const QString& mother = {})
    {
        return animal({{"name", name}, {"fatherId", father}, {"motherId", mother}});
    }
    frmExport* openFromMenu()
    {
        // Triggering the action runs its handler at once, so the window can be looked up in the
        // next line. The result is null when the menu refused to open it.
        window->menuBar()->findChild<QAction*>(QStringLiteral("mnuExport"))->trigger();
        return window->findChild<frmExport*>();
    }
    static void click(QAbstractButton* button)
    {
        // Clicks near the left edge, where a radio button or check box has its indicator. The
        // middle of a wide one may lie beyond its caption, and a click there would not toggle it.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // The ids in list order, which lets a test compare content and order in one step, whatever the
    // columns display.
    static QStringList tags(const frmExport* exporter)
    {
        QStringList ids;
        for (int row = 0; row < exporter->lstExport->rowCount(); ++row)
            ids << exporter->lstExport->rowTag(row).toString();
        return ids;
    }
    // Gives the first column with this heading, or -1 if there is none. Looking up an empty
    // heading is allowed and finds the first column without a name.
    static int column(const frmExport* exporter, const char* heading)
    {
        return static_cast<int>(exporter->lstExport->headings().indexOf(QString::fromLatin1(heading)));
    }
    // The name is used as given. The CSV tests pass it without a suffix and find the file with
    // ".csv" added by the export.
    QString csvTarget(const char* name) const { return QDir(publicVar.exportFolder).filePath(QLatin1String(name)); }

    // Collects for the whole test, not for one click, so a test with several runs has to count
    // from where it stood or expect the messages of all its runs.
    ScriptedMessages messages;
    UrlCatcher desktop;
};

// The same main window without openDatabase(), kept apart because ExportWindow opens one for its
// tests.
class ExportWindowWithoutDatabase : public MainWindowFixture {};

TEST_F(ExportWindowWithoutDatabase, TheMenuSaysSoAndOpensNothing)
{
    ScriptedMessages messages;
    ASSERT_TRUE(openFilePath().isEmpty());
    window->menuBar()->findChild<QAction*>(QStringLiteral("mnuExport"))->trigger();
    EXPECT_EQ(window->findChild<frmExport*>(), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Please open a database first")});
}

TEST_F(ExportWindow, AFreshWindowHasNoOptionAndShowsOnlyThePreviewHeading)
{
    // Prefix and suffix are filled in to show that the option captions use the full name, "Ch
    // Bella Jr", rather than the name column alone.
    const QString bella = animal({{"name", QStringLiteral("Bella")}, {"prefix", QStringLiteral("Ch")},
                                  {"suffix", QStringLiteral("Jr")}});
    window->SetCurrentAnimal(bella);
    frmExport* exporter = openFromMenu();
    ASSERT_NE(exporter, nullptr);
    EXPECT_TRUE(exporter->isVisible());
    EXPECT_EQ(exporter->windowTitle(), QStringLiteral("Export"));
    EXPECT_EQ(exporter->size(), QSize(1000, 600));
    // No option is ticked, so nothing has been listed yet. That is why the list below has a single
    // placeholder heading and no rows.
    for (const QRadioButton* option : exporter->optExport) EXPECT_FALSE(option->isChecked());
    EXPECT_EQ(exporter->lstExport->headings(), QStringList{QStringLiteral("Preview")});
    EXPECT_EQ(exporter->lstExport->rowCount(), 0);
    EXPECT_EQ(exporter->cboDelimiter->currentText(), QStringLiteral("Comma"));
    EXPECT_EQ(exporter->cboDelimiter->count(), 7);
    EXPECT_EQ(exporter->cboCSVWrap->currentText(), QStringLiteral("Double Quotes"));
    EXPECT_EQ(exporter->cboCSVWrap->count(), 4);
    EXPECT_EQ(exporter->optExport.at(0)->text(), QStringLiteral("Ch Bella Jr"));
    EXPECT_EQ(exporter->optExport.at(1)->text(), QStringLiteral("Ch Bella Jr and ancestors"));
    EXPECT_EQ(exporter->optExport.at(2)->text(), QStringLiteral("Search List Contents"));
    EXPECT_FALSE(exporter->deleteAfterExport);
    EXPECT_TRUE(exporter->choices[exchange::TableGroup::Animal]);
    // Starts at 1 because group 0 is the animals themselves, the one group that is chosen from the
    // start.
    for (int group = 1; group < exchange::tableGroupCount; ++group) EXPECT_FALSE(exporter->choices.ticked[group]);
    EXPECT_EQ(exporter->lblInfo->text(), QStringLiteral("Move your mouse over Export buttons for more information"));
}

TEST_F(ExportWindow, WithoutACurrentAnimalTheOptionsKeepTheirCaptions)
{
    frmExport* exporter = openFromMenu();
    ASSERT_NE(exporter, nullptr);
    EXPECT_EQ(exporter->optExport.at(0)->text(), QStringLiteral("Current Record Only"));
    EXPECT_EQ(exporter->optExport.at(1)->text(), QStringLiteral("Current Record and Ancestors"));
    // Choosing a record without a current animal is allowed: the list gets its 60 columns but no
    // row.
    click(exporter->optExport.at(0));
    EXPECT_EQ(exporter->lstExport->rowCount(), 0);
    EXPECT_EQ(exporter->lstExport->headings().size(), 60) << "the headings are shown";
}

// The record bar opens the same window in two ways, and the active tab decides which records are
// chosen. On the animals' tab it is the current record, on Tree the record with its ancestors.
TEST_F(ExportWindow, TheRecordBarOpensItOnTheAnimalOnTheAnimalsTabAndWithAncestorsOnTree)
{
    const QString rex = animal(QStringLiteral("Rex"));
    const QString bella = animal(QStringLiteral("Bella"), rex);
    window->SetCurrentAnimal(bella);
    const struct {
        const char* tab;
        bool import;
        int option;
        QStringList listed;
    } cases[] = {
        {"Rabbit", false, frmExport::CurrentRecord, {bella}},
        {"Tree", true, frmExport::CurrentAndAncestors, {bella, rex}},
    };
    // The first case's tab is called "Rabbit", so the herd's animal type has to match for it to
    // count as the animals' tab.
    herdSettings().animalType = QStringLiteral("Rabbit");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        publicVar.activeTab = QString::fromLatin1(c.tab);
        // The import button's action is called directly, while the export button is clicked; on
        // Tree both are expected to lead to the export window.
        if (c.import) window->recordBar().btnGenericImport_Action();
        else window->recordBar().btnGenericExport->click();
        frmExport* exporter = window->findChild<frmExport*>();
        ASSERT_NE(exporter, nullptr);
        EXPECT_EQ(exporter->choice(), c.option);
        EXPECT_TRUE(exporter->optExport.at(static_cast<size_t>(c.option))->isChecked());
        EXPECT_EQ(tags(exporter), c.listed);
        exporter->close();
        // close() may leave the window to be destroyed later. Carrying that out now keeps
        // findChild() in the next pass from returning the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ExportWindow, AncestorsAreListedInPedigreeOrderEachOnce)
{
    const QString granddam = animal(QStringLiteral("Granddam"));
    const QString sire = animal(QStringLiteral("Sire"));
    const QString dam = animal(QStringLiteral("Dam"), sire, granddam); // the sire is also the maternal grandsire
    const QString gone = animal(QStringLiteral("Gone"));
    const QString orphan = animal(QStringLiteral("Orphan"), gone);
    // Deleted after the orphan was inserted, so the orphan's fatherId still names a row that no
    // longer exists.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM tree WHERE id = ?"), {gone}));
    const struct {
        const char* name;
        QString father, mother;
        int extra; // rows after the subject: its listed ancestors' ids follow
        QStringList ancestors;
    } cases[] = {
        {"No parents", {}, {}, 0, {}},
        {"Inbred", sire, dam, 0, {sire, dam, granddam}},
        {"Father's row deleted", orphan, {}, 0, {orphan}},
    };
    // Opened once, before any subject exists. The choice made in each pass must therefore read the
    // current animal anew.
    frmExport* exporter = openFromMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString subject = animal(QString::fromLatin1(c.name), c.father, c.mother);
        window->SetCurrentAnimal(subject);
        // Called directly, because the same option is taken again in each pass and its button
        // would already be ticked.
        exporter->chooseRecords(frmExport::CurrentAndAncestors);
        EXPECT_EQ(tags(exporter), QStringList{subject} + c.ancestors);
    }
    // A parent whose row is gone shows an empty father cell.
    const int father = column(exporter, "Father");
    ASSERT_GE(father, 0);
    // The list is still that of the last case: row 0 is the subject and row 1 the orphan, whose
    // father was deleted.
    EXPECT_EQ(exporter->lstExport->cell(1, father), QString());
}

TEST_F(ExportWindow, AllRecordsShowTheHerdUnderReadableHeadingsWithNamesForTheLinks)
{
    // Names are stored with a backtick in place of the apostrophe. The list has to show "Ann's
    // Farm", and "Bella's" for the animal below.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO contacts (name) VALUES ('Ann`s Farm')")));
    const QString ann = QString::number(herdConnection().lastInsertId());
    // An empty name hides a custom column and a filled one shows it under that name. Clearing the
    // first and naming the second covers both.
    herdSettings().customName1.clear();
    herdSettings().customName2 = QStringLiteral("Colour code");
    const QString rex = animal(QStringLiteral("Rex"));
    // The breeder is a contact that exists. Owner 999 does not, so its cell must come out empty
    // instead of showing the bare number.
    const QString bella = animal({{"name", QStringLiteral("Bella`s")}, {"fatherId", rex}, {"breederId", ann},
                                  {"ownerId", QStringLiteral("999")}, {"customField1", QStringLiteral("kept")},
                                  {"dob", QStringLiteral("2021-05-02")}, {"tag", QStringLiteral("R-1")}});
    window->SetCurrentAnimal(bella);
    frmExport* exporter = openFromMenu();
    // Watches the model from now on and aborts the test if rows or columns change without the
    // proper announcements, which a filling list could easily get wrong.
    QAbstractItemModelTester tester(exporter->listModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    click(exporter->optExport.at(frmExport::AllRecords));

    EXPECT_EQ(tags(exporter), (QStringList{rex, bella}));
    const RecordList* list = exporter->lstExport;
    ASSERT_EQ(list->headings().size(), 60);
    // A hidden column is still part of the list and keeps its values; it shows as a width of zero.
    const QList<int> widths = list->actualColumnWidths();
    const struct {
        const char* heading;
        QString cell; // Bella's
        bool shown;
    } cases[] = {
        {"Id", bella, true},           {"Name", QStringLiteral("Bella's"), true},
        {"Father", QStringLiteral("Rex"), true}, {"Mother", QString(), true},
        {"Dob", QStringLiteral("2021-05-02"), true}, {"Registration", QStringLiteral("R-1"), true},
        {"Owner", QString(), true},
        {"Colour code", QString(), true}, {"", QStringLiteral("kept"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        // The empty heading finds the first custom field, whose name was cleared. Its cell still
        // holds "kept" although the column is hidden.
        const int at = column(exporter, c.heading);
        ASSERT_GE(at, 0);
        // Row 1 is Bella, as Rex was inserted before her.
        EXPECT_EQ(list->cell(1, at), c.cell);
        EXPECT_EQ(widths.at(at) > 0, c.shown);
    }
    // The contacts' columns are told apart from the flags "Breeder" and "Owner".
    EXPECT_EQ(list->headings().count(QStringLiteral("Breeder")), 1);
    EXPECT_EQ(list->headings().count(QStringLiteral("Owner")), 1);
    // The links to contacts get headings of their own, so that a lookup by "Breeder" or "Owner"
    // still finds the flag columns.
    EXPECT_EQ(list->cell(1, column(exporter, "Breeder Contact")), QStringLiteral("Ann's Farm"));
    EXPECT_EQ(list->cell(1, column(exporter, "Owner Contact")), QString());
    for (const char* hidden : {"DateAdded", "oldId", "anestrusDate"}) {
        SCOPED_TRACE(hidden);
        // These columns are looked up by database name, because their headings may read
        // differently. The position among the export's column names is also the position in the
        // list.
        const int at = static_cast<int>(lists::exportColumns(herdConnection()).names.indexOf(QLatin1String(hidden)));
        ASSERT_GE(at, 0);
        EXPECT_EQ(widths.at(at), 0);
    }

    // Naming the custom field shows it on the next choice, values and all.
    herdSettings().customName1 = QStringLiteral("Line");
    // The setting was changed while the window was open, so the headings must be read again with
    // the choice. Bella is the one row now, hence row 0 below.
    click(exporter->optExport.at(frmExport::CurrentRecord));
    const int line = column(exporter, "Line");
    ASSERT_GE(line, 0);
    EXPECT_GT(list->actualColumnWidths().at(line), 0);
    EXPECT_EQ(list->cell(0, line), QStringLiteral("kept"));
}

TEST_F(ExportWindow, ANewChoiceStopsAFillStillRunning)
{
    // One transaction for the 9000 inserts; committing them singly would make the test very slow.
    ASSERT_TRUE(herdConnection().begin());
    for (int n = 0; n < 9000; ++n)
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"), {QStringLiteral("A%1").arg(n)}));
    ASSERT_TRUE(herdConnection().commit());
    // Inserted last, so she closes a herd of 9001 and should end up in row 9000 once the full list
    // is there.
    const QString bella = animal(QStringLiteral("Bella"));
    window->SetCurrentAnimal(bella);
    frmExport* exporter = openFromMenu();
    QAbstractItemModelTester tester(exporter->listModel, QAbstractItemModelTester::FailureReportingMode::Fatal);

    click(exporter->optExport.at(frmExport::AllRecords));
    // The click has returned with the list incomplete. The remaining slices come through the event
    // loop, which is what gives the next choice a fill to interrupt.
    EXPECT_TRUE(exporter->filling()) << "a herd this large is listed in slices";
    EXPECT_LT(exporter->lstExport->rowCount(), 9001);
    click(exporter->optExport.at(frmExport::CurrentRecord));
    EXPECT_FALSE(exporter->filling());
    // Two turns of the event loop give a slice that was already queued the chance to arrive. If
    // stopping did not hold, herd rows would now follow Bella.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(tags(exporter), QStringList{bella}) << "the stopped fill adds nothing more";

    // The same choice again must start from the beginning and run to the end, unaffected by the
    // fill that was stopped.
    click(exporter->optExport.at(frmExport::AllRecords));
    ASSERT_TRUE(testwait::until([exporter] { return !exporter->filling(); }, "the whole herd listed"));
    EXPECT_EQ(exporter->lstExport->rowCount(), 9001);
    EXPECT_EQ(exporter->lstExport->rowTag(9000).toString(), bella);
    // The progress bar is back at its start after the fill, not left at full.
    EXPECT_EQ(exporter->ProgressBar1->value(), 0);
}

TEST_F(ExportWindow, CsvFileWritesTheListWithTheDelimiterAndQuotesShown)
{
    const QString bella = animal(QStringLiteral("Bella, Jr"));
    window->SetCurrentAnimal(bella);
    frmExport* exporter = openFromMenu();
    click(exporter->optExport.at(frmExport::CurrentRecord));
    // Pairs each delimiter with another way of quoting, so three passes cover both boxes. The
    // expected start shows the two together, for example 'Id', a tab, 'Name' and a tab.
    const struct {
        const char* delimiter;
        const char* quotes;
        QChar separator;
        const char* start; // the file's first fields
    } cases[] = {
        {"Comma", "Double Quotes", QLatin1Char(','), "\"Id\",\"Name\","},
        {"Tab", "Single quotes", QLatin1Char('\t'), "'Id'\t'Name'\t"},
        {"SemiColon", "None", QLatin1Char(';'), "Id;Name;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delimiter);
        exporter->cboDelimiter->setCurrentIndex(exporter->cboDelimiter->findText(QLatin1String(c.delimiter)));
        exporter->cboCSVWrap->setCurrentIndex(exporter->cboCSVWrap->findText(QLatin1String(c.quotes)));
        // Named after the delimiter, so each pass writes and reads its own file and cannot pass on
        // the output of the one before.
        const QString target = csvTarget(c.delimiter);
        // Answers the file dialog while it is in scope, that is for this pass. It returns a path
        // without suffix, and the file is then looked for with ".csv" added.
        const ScriptedChooser chooser([&](const QString&, const QString&, const QString&) { return target; });
        QTest::mouseClick(exporter->cmdExport, Qt::LeftButton);
        QFile file(target + QStringLiteral(".csv"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(text.startsWith(QLatin1String(c.start))) << text.left(40).toStdString();
        // Compared through a string_view because comparing two char pointers would compare
        // addresses, not text.
        if (c.quotes == std::string_view("Double Quotes")) {
            const std::vector<QStringList> rows = csv::parse(text, c.separator);
            // The heading row and Bella. The comma in her name makes this the telling case:
            // without working quotes "Bella, Jr" would be split into two fields.
            ASSERT_EQ(rows.size(), 2u);
            EXPECT_EQ(rows.at(1).at(1), QStringLiteral("Bella, Jr"));
        }
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ExportWindow, TheAhnentafelEntryWritesTheCurrentAnimalsPedigreeEvenWithAnEmptyList)
{
    const QString rex = animal(QStringLiteral("Rex"));
    const QString bella = animal({{"name", QStringLiteral("Bella")}, {"prefix", QStringLiteral("Ch")}, {"fatherId", rex}});
    window->SetCurrentAnimal(bella);
    frmExport* exporter = openFromMenu();
    // The pedigree format is an entry of the delimiter box, although it ignores the list. No
    // option is chosen in this test, so the list stays empty.
    exporter->cboDelimiter->setCurrentIndex(exporter->cboDelimiter->findText(QStringLiteral("Ahnentafel file")));
    QString start;
    // The third argument is the path the dialog would start with. It is kept for the check, while
    // the answer names another file.
    const ScriptedChooser chooser([&](const QString&, const QString&, const QString& path) {
        start = path;
        return csvTarget("pedigree");
    });
    QTest::mouseClick(exporter->cmdExport, Qt::LeftButton);
    // The proposed name is the animal's full name, a blank and today's date in ISO form.
    EXPECT_EQ(QFileInfo(start).fileName(),
              QStringLiteral("Ch Bella ") + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".csv"));
    QFile file(csvTarget("pedigree.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("1,Ch Bella,\n2,Rex,\n"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ExportWindow, TheAhnentafelDialogStartsInsideTheExportFolderWhateverTheAnimalsName)
{
    // Folders a raw name would reach from the export folder.
    const QDir above(folder.filePath(QStringLiteral("data/Export/../..")));
    // With these folders in place a path that left the export folder could really be written. If
    // they were missing, the checks at the end would find nothing for the wrong reason.
    ASSERT_TRUE(above.mkpath(QStringLiteral("etc")));
    ASSERT_TRUE(above.mkpath(QStringLiteral("data/Export/a")));
    frmExport* exporter = openFromMenu();
    exporter->cboDelimiter->setCurrentIndex(exporter->cboDelimiter->findText(QStringLiteral("Ahnentafel file")));
    for (const char* name : {"../../etc/passwd", "..", "a/b", "/abs", "...."}) {
        SCOPED_TRACE(name);
        // The animal becomes current while the window stays open, so the proposed path must be
        // worked out anew for each click.
        window->SetCurrentAnimal(animal(QString::fromLatin1(name)));
        QString start;
        const ScriptedChooser chooser([&](const QString&, const QString&, const QString& path) {
            start = path;
            return path;  // accepted as offered
        });
        QTest::mouseClick(exporter->cmdExport, Qt::LeftButton);
        // Canonical paths resolve ".." and links, so this compares the actual folders and not how
        // the paths are spelled.
        EXPECT_EQ(QFileInfo(start).dir().canonicalPath(), QFileInfo(publicVar.exportFolder).canonicalFilePath())
            << start.toStdString();
        // Names such as ".." and "...." must not yield a file name that starts with a dot, which
        // would be hidden on Unix systems.
        EXPECT_FALSE(QFileInfo(start).fileName().startsWith(QLatin1Char('.'))) << start.toStdString();
        EXPECT_TRUE(QFileInfo(start).isFile()) << start.toStdString();
    }
    // Looks from the other side: whatever path was offered, nothing was written where
    // "../../etc/passwd" or "a/b" would have led.
    EXPECT_TRUE(QDir(above.filePath(QStringLiteral("etc"))).isEmpty());
    EXPECT_TRUE(QDir(above.filePath(QStringLiteral("data/Export/a"))).isEmpty());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ExportWindow, PrintListPrintsTheSelectedRowsOrAsksForTheWholeList)
{
    const QString a = animal(QStringLiteral("A"));
    const QString b = animal(QStringLiteral("B"));
    const QString c = animal(QStringLiteral("C"));
    window->SetCurrentAnimal(a);
    frmExport* exporter = openFromMenu();
    // What the replaced print function was called with. The row count is that of the whole list,
    // also when just the selected rows are to be printed.
    struct Printed {
        int rows;
        bool selectedOnly;
        QString title;
    };
    std::vector<Printed> printed;
    // Stands in for the printout and records the call, so the test can tell what would have been
    // printed and how.
    exporter->printList = [&](const RecordList& list, const QString& title, bool selectedOnly) {
        printed.push_back({list.rowCount(), selectedOnly, title});
    };
    // Clears the selection first, so that rows picked in the previous case do not count in this
    // one. Whole rows are selected, as by a click on the list.
    const auto select = [exporter](const QList<int>& rows) {
        exporter->lstExport->clearSelection();
        for (const int row : rows)
            exporter->lstExport->selectionModel()->select(exporter->listModel->index(row, 0),
                                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    // The order matters for the first case: once an option is chosen the window is no longer
    // fresh. A single row is printed without a question. With three rows and none selected the
    // user is asked, and No prints nothing. Selecting rows 0 and 2 prints at once, limited to the
    // selection.
    const struct {
        const char* name;
        int option;
        QList<int> selected;
        // The fixture's member messages does not get in the way here: a name before :: is looked
        // up among namespaces and types, so this is the namespace.
        std::optional<messages::Answer> answer; // the question asked, and its answer
        std::optional<bool> selectedOnly;       // printed, and how
    } cases[] = {
        {"fresh: no rows", -1, {}, std::nullopt, std::nullopt},
        {"one row, not selected", frmExport::CurrentRecord, {}, std::nullopt, false},
        {"two of three selected", frmExport::AllRecords, {0, 2}, std::nullopt, true},
        {"none of three, No", frmExport::AllRecords, {}, messages::Answer::No, std::nullopt},
        {"none of three, Yes", frmExport::AllRecords, {}, messages::Answer::Yes, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.option >= 0) click(exporter->optExport.at(static_cast<size_t>(c.option)));
        select(c.selected);
        printed.clear();
        // The recorded messages add up over the cases, so those of this click are cut out from
        // this position on.
        const size_t before = messages.shown().size();
        // The answer has to be ready before the click, because the question is asked while the
        // click is being handled.
        if (c.answer) messages.answer(*c.answer);
        QTest::mouseClick(exporter->cmdPrint, Qt::LeftButton);
        const std::vector<ScriptedMessages::Shown> shown(messages.shown().begin() + static_cast<long>(before),
                                                         messages.shown().end());
        if (c.option < 0) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown.front().text, QStringLiteral("Please choose a name from the Search list first"));
        } else if (c.answer) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_TRUE(shown.front().question);
            EXPECT_EQ(shown.front().title, QStringLiteral("Print List"));
            EXPECT_EQ(shown.front().text,
                      QStringLiteral("You haven't selected any rows to print.\nDo you want to print the whole list?"));
        } else {
            EXPECT_TRUE(shown.empty());
        }
        ASSERT_EQ(printed.size(), c.selectedOnly ? 1u : 0u);
        // Tests whether a value is present, not the value itself. An expected false still means
        // that something was printed; the next line reads the flag.
        if (c.selectedOnly) {
            EXPECT_EQ(printed.front().selectedOnly, *c.selectedOnly);
            EXPECT_EQ(printed.front().title, QStringLiteral("Print - ") + mysystem::cShortDate(QDateTime::currentDateTime()));
        }
    }
    // These two exist for their rows, and the loop variable hides the outer c. Naming them here
    // keeps the compiler from warning about unused variables.
    static_cast<void>(b);
    static_cast<void>(c);
}

TEST_F(ExportWindow, TheHelpTextFollowsTheMouseOverTheFourButtons)
{
    frmExport* exporter = openFromMenu();
    const QString general = QStringLiteral("Move your mouse over Export buttons for more information");
    const struct {
        QPushButton* button;
        const char* starts;
        int lines;
    } cases[] = {
        {exporter->cmdPrint, "Print the selected records on the list.", 1},
        {exporter->cmdExportSplit, "Exports selected records to a separate Velmoran database file then deletes", 1},
        {exporter->cmdExportDatabase, "Exports selected records to a separate Velmoran database file.\nThis is a good", 2},
        {exporter->cmdExport, "Exports selected records to a Comma Delimiter (Text) File", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.starts);
        // The event is sent straight to the button, so the test does not depend on where the real
        // mouse pointer is.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(c.button, &enter);
        EXPECT_TRUE(exporter->lblInfo->text().startsWith(QString::fromUtf8(c.starts)));
        // A text of n lines holds n - 1 line breaks.
        EXPECT_EQ(exporter->lblInfo->text().count(QLatin1Char('\n')), c.lines - 1);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(c.button, &leave);
        // Leaving must bring the general text back, otherwise the help of the last button would
        // stay while the mouse is elsewhere.
        EXPECT_EQ(exporter->lblInfo->text(), general);
    }
}

TEST_F(ExportWindow, TheDatabaseButtonsSetTheSplitFlagAndOpenTheTableChooser)
{
    frmExport* exporter = openFromMenu();
    const struct {
        QPushButton* button;
        bool split;
    } cases[] = {{exporter->cmdExportSplit, true}, {exporter->cmdExportDatabase, false}};
    // The split button comes first, so the second pass also shows that the other button takes the
    // flag back. Otherwise a plain export after a split would still delete the records.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.split);
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(exporter->deleteAfterExport, c.split);
        frmTableChoices* chooser = frmTableChoices::openWindow();
        ASSERT_NE(chooser, nullptr);
        // Tells the chooser which window asked for it, as its OK button has to know where to hand
        // the choices.
        EXPECT_EQ(chooser->frmCaller, QStringLiteral("frmExport"));
    }
    frmTableChoices* chooser = frmTableChoices::openWindow();
    click(chooser->chkChoice[2]); // Weights
    ScriptedInput name(QStringLiteral(""));
    // The chooser may be destroyed while OK is handled, so it is watched through a guarded
    // pointer.
    const QPointer<frmTableChoices> shown(chooser);
    QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(exporter->choices[exchange::TableGroup::Weights]);
    // This group was not clicked: it comes from the ticks the chooser starts with and is handed
    // over along with the clicked one.
    EXPECT_TRUE(exporter->choices[exchange::TableGroup::Notes]);
    EXPECT_TRUE(!shown || !shown->isVisible()) << "the export closes the chooser";
    // The list is empty: that ends the export before its other questions.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Please choose an option to populate the list")});
}

TEST_F(ExportWindow, OkHandsAllThirteenFlagsAndTheExportClosesTheChooser)
{
    frmExport* exporter = openFromMenu();
    ASSERT_NE(exporter, nullptr);
    // Each run stops at the empty list, before the name: one message each.
    ScriptedInput name(QStringLiteral(""));
    // One complete run: open the chooser, click the given boxes, press OK and make sure the
    // chooser is gone. It can be called repeatedly because it leaves no chooser behind.
    const auto handOver = [this, exporter](const std::vector<int>& clicks) {
        QTest::mouseClick(exporter->cmdExportDatabase, Qt::LeftButton);
        frmTableChoices* chooser = frmTableChoices::openWindow();
        EXPECT_NE(chooser, nullptr);
        if (!chooser) return;
        for (size_t index = 1; index < chooser->chkChoice.size(); ++index)
            EXPECT_TRUE(chooser->chkChoice[index]->isEnabled()) << "the export reads every group: " << index;
        for (const int index : clicks) click(chooser->chkChoice[static_cast<size_t>(index)]);
        QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
        // Destroys the closed chooser at once, so that the next run gets a newly built one with
        // its starting ticks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(frmTableChoices::openWindow(), nullptr);
    };
    handOver({5, 12}); // Shows and Contacts
    EXPECT_TRUE(exporter->choices[exchange::TableGroup::Shows]);
    EXPECT_TRUE(exporter->choices[exchange::TableGroup::Contacts]);
    // A new chooser with its layout's ticks: what the first run took does not carry over.
    handOver({1});
    QList<int> set;
    for (int index = 0; index < exchange::tableGroupCount; ++index)
        if (exporter->choices.ticked[static_cast<size_t>(index)]) set << index;
    // Compares the complete set rather than single flags, so a flag left over from the first run
    // would be noticed.
    EXPECT_EQ(set, (QList<int>{0, 10}));
    EXPECT_EQ(messages.texts(), QStringList(2, QStringLiteral("Please choose an option to populate the list")))
        << "one export run each";
}

// The chooser can outlive the window that opened it. OK must then cope with a caller that is gone
// and may not create a new one in the process.
TEST_F(ExportWindow, OkAfterTheExportWindowWasClosedRunsNothing)
{
    frmExport* exporter = openFromMenu();
    ASSERT_NE(exporter, nullptr);
    QTest::mouseClick(exporter->cmdExportSplit, Qt::LeftButton);
    frmTableChoices* chooser = frmTableChoices::openWindow();
    ASSERT_NE(chooser, nullptr);
    exporter->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Makes sure the situation is the intended one: the export window really no longer exists when
    // OK is clicked.
    ASSERT_EQ(frmExport::openWindow(), nullptr);
    QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmTableChoices::openWindow(), nullptr);
    EXPECT_EQ(frmExport::openWindow(), nullptr) << "no empty export window made";
    // The empty-list message would be here if an export had been started after all.
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ExportWindow, ScreenshotsOfAllRecords)
{
    for (const char* name : {"Bella", "Rex", "Dot", "Max"}) animal(QString::fromLatin1(name));
    // Zero stands for the font size already in force, which the first pass leaves alone; the
    // second sets 16 before the window is built.
    for (const int size : {0, 16}) {
        if (size) publicVar.gIntFontSize = size;
        frmExport* exporter = openFromMenu();
        click(exporter->optExport.at(frmExport::AllRecords));
        EXPECT_EQ(exporter->lstExport->rowCount(), 4);
        screenshots::saveScreen(size ? QStringLiteral("export-all-16") : QStringLiteral("export-all"));
        // The last columns: the contacts and the status flags.
        exporter->lstExport->horizontalScrollBar()->setValue(exporter->lstExport->horizontalScrollBar()->maximum());
        screenshots::saveScreen(size ? QStringLiteral("export-all-end-16") : QStringLiteral("export-all-end"));
        exporter->close();
        // The window has to be gone before the next pass, or openFromMenu() could return the
        // closed one in the old font size.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
