// The export window's New Database and Split Database, driven through the
// window's buttons and the table chooser on the real main window, the name
// box and questions scripted: what the new file holds, what a split leaves
// in the herd, and that a refused name, a declined question or a failure
// leaves every file as it was.
#include "windows/mainwindow/mainwindowfixture.h"
#include "support/openfile.h"
#include "data/db/user.h"
#include "data/herd/herd.h"

#include "base/programsettings.h"
#include "data/animals/animallinks.h"
#include "data/db/database.h"
#include "data/db/lockwait.h"
#include "support/heldfile.h"
#include "support/heldstep.h"
#include "support/realmessageboxes.h"
#include "support/insertrow.h"
#include "support/screenshots.h"
#include "support/scriptedinput.h"
#include "support/scriptedmessages.h"
#include "support/scriptedprogress.h"
#include "support/waitfor.h"
#include "windows/frmexport.h"
#include "windows/import/frmtablechoices.h"
#include "windows/mainwindow/openpage.h"

#include <QFile>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

using Rows = std::vector<QStringList>;

// The chooser's boxes; a click turns one over ("Notes" and "Settings" start ticked).
enum Box { Notes = 1, Weights = 2, Matings = 4, Shows = 5, Settings = 10, Contacts = 12 };

// Answers queued in messages are taken in the order in which the questions come, so a test queues
// them before it presses the button. texts() keeps growing for as long as a test lasts, which is
// why loops note its size first and compare only the part after it.
class ExportDatabase : public MainWindowFixture {
protected:
    // The open file and its settings record, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    User& herdSettings() const { return window->openHerd()->user(); }

    void SetUp() override
    {
        // The base set-up comes first because openDatabase works on the window it provides.
        // herdPath is kept so that tests can compare the herd's bytes and open the same file
        // through a second connection.
        MainWindowFixture::SetUp();
        herdPath = openDatabase();
    }
    void TearDown() override
    {
        // A test may end with either window still open, as the stopped splits do with the chooser.
        // Both are closed, the chooser first, before the base class takes down the main window
        // they belong to.
        if (frmTableChoices* chooser = frmTableChoices::openWindow()) chooser->close();
        if (frmExport* exporter = frmExport::openWindow()) exporter->close();
        MainWindowFixture::TearDown();
    }

    // Writes an animal straight into the herd's tree table and returns its id as text, ready to be
    // a link in another row or an expected value. The main window is not told, so a test that
    // reads the search list must call searchAgain itself.
    QString animal(const QString& name, const QString& father = {}, const QString& notes = {})
    {
        return row("tree", {{"name", name}, {"fatherId", father}, {"notes", notes}});
    }
    QString row(const char* table, const std::vector<std::pair<const char*, QString>>& columns)
    {
        return insertRow(herdConnection(), QString::fromLatin1(table), columns);
    }
    // Only builds the path and does not touch the disk. Tests script the bare name "herd2" and
    // look for "herd2.qbx", so the program is expected to add the ending.
    QString target(const char* name = "herd2.qbx") const
    {
        return QDir(publicVar.VelmoranFolder).filePath(QLatin1String(name));
    }
    QStringList dataFolderEntries() const
    {
        // Hidden entries are included so that a temporary file with a leading dot would show up
        // too. Sorting by name lets two listings be compared as they are, before and after a run.
        return QDir(publicVar.VelmoranFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                                        QDir::Name);
    }

    // Opens the window on the current animal (one row) or on all records,
    // selects the given rows (and those of the given animals), presses the
    // button, ticks the boxes in the chooser, presses OK and waits for the
    // run to end.
    void run(bool split, int records, const std::vector<int>& boxes, const QList<int>& selected = {},
             const QStringList& selectedIds = {})
    {
        // A failed ASSERT in this helper leaves only the helper, not the test that called it. A
        // caller that cannot go on without the run has to look at HasFatalFailure() itself.
        window->menuBar()->findChild<QAction*>(QStringLiteral("mnuExport"))->trigger();
        // The export window goes away after a completed export, so it is held by a QPointer. It
        // turns null once the window is deleted, and the waits below take that as the end of the
        // run.
        QPointer<frmExport> exporter = window->findChild<frmExport*>();
        ASSERT_NE(exporter, nullptr);
        exporter->chooseRecords(records);
        // The list fills while the event loop turns. Rows have to be there before they can be
        // selected or their tags read.
        ASSERT_TRUE(testwait::until([&] { return !exporter->filling(); }, "the list"));
        // Row numbers go in first, in the order given, then the rows whose tag is one of the ids,
        // in list order. With {3, 1} row 3 is selected before row 1, which lets a test show that
        // the order of selection does not matter.
        QList<int> rows = selected;
        for (int rowIndex = 0; rowIndex < exporter->lstExport->rowCount(); ++rowIndex)
            if (selectedIds.contains(exporter->lstExport->rowTag(rowIndex).toString())) rows << rowIndex;
        // Select without Clear adds each row to the selection instead of replacing the former one.
        // With nothing to select the list stays unselected, and with all records chosen that
        // brings up the question on the whole list.
        for (const int rowIndex : rows)
            exporter->lstExport->selectionModel()->select(exporter->lstExport->model()->index(rowIndex, 0),
                                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::mouseClick(split ? exporter->cmdExportSplit : exporter->cmdExportDatabase, Qt::LeftButton);
        frmTableChoices* chooser = frmTableChoices::openWindow();
        ASSERT_NE(chooser, nullptr);
        // The numbers are positions in chkChoice. The click lands near the left edge at half
        // height, where the tick mark is, not in the middle of a wide box. Because it toggles,
        // naming Notes or Settings here switches that group off.
        for (const int box : boxes)
            QTest::mouseClick(chooser->chkChoice[box], Qt::LeftButton, {}, QPoint(6, chooser->chkChoice[box]->height() / 2));
        // The callback writes to these locals by reference, so it is good only while this call
        // lasts. It is registered before OK is pressed, as a run that ended at once would
        // otherwise go uncounted.
        int ended = 0;
        bool endedWhileExporting = false;
        exporter->onTableRunEnded(exporter, [&] {
            ++ended;
            endedWhileExporting = endedWhileExporting || exporter->exporting();
        });
        QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
        // A null exporter means that the window closed after its work. A live one that is no
        // longer exporting means that the run was stopped, refused or failed, and the window
        // stayed open.
        ASSERT_TRUE(testwait::until([&] { return !exporter || !exporter->exporting(); }, "the export"));
        EXPECT_EQ(ended, 1) << "the chooser hears of the run's end once";
        EXPECT_FALSE(endedWhileExporting) << "and only once the sliced run is over";
        // A split ends on the herd, whose list is read again on a worker.
        ASSERT_TRUE(testwait::until(
            [&] { return window->searchPane().lblResultsFound->text() != QStringLiteral("Searching ..."); },
            "the herd's list"));
        // Windows closed with deleteLater are still children of the main window until their
        // deletion event is delivered. Sending those events now lets the caller's findChild and
        // openWindow see what is really left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Reads the whole result into text, so numbers are expected as strings such as "2". The rows
    // are copies and stay good after the statement and the connection are gone. A statement that
    // cannot be prepared is recorded as a failure together with its SQL.
    static Rows query(db::Connection& connection, const QString& sql)
    {
        Rows rows;
        db::Statement statement = connection.prepare(sql);
        EXPECT_TRUE(statement.isValid()) << sql.toStdString() << ": " << connection.lastError().toStdString();
        // Any result other than a row ends the reading, so the row count that a test expects is
        // also its check that the query ran to the end.
        while (statement.step() == db::Statement::Step::Row) {
            QStringList values;
            for (int column = 0; column < statement.columnCount(); ++column) values << statement.text(column);
            rows.push_back(values);
        }
        return rows;
    }
    Rows inHerd(const char* sql) { return query(herdConnection(), QString::fromLatin1(sql)); }
    Rows inNewFile(const char* sql, const char* name = "herd2.qbx")
    {
        // A connection of its own reads what is really in the file on disk, not what the program
        // still holds in memory. The rows are copied out as text before it goes at the end of the
        // call.
        db::Connection connection;
        EXPECT_TRUE(connection.open(target(name), programSettings::databaseKey())) << connection.lastError().toStdString();
        return query(connection, QString::fromLatin1(sql));
    }
    // Every table of the new file that holds rows, with its count.
    Rows filledTables()
    {
        db::Connection connection;
        EXPECT_TRUE(connection.open(target(), programSettings::databaseKey()));
        Rows filled;
        // The outer query has been read to its end before the first count starts, so the two do
        // not overlap on the connection. Tables come in name order and an expected list must
        // follow it: {"tree", "1"} before {"weights", "2"}.
        for (const QStringList& table :
             query(connection, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
            const Rows count = query(connection, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table[0]));
            if (count[0][0] != QLatin1String("0")) filled.push_back({table[0], count[0][0]});
        }
        return filled;
    }
    QByteArray bytes(const QString& path) const
    {
        QFile file(path);
        // A missing file, an unreadable one and a folder all give the same empty array. Equal
        // bytes therefore do not prove that a file exists, and tests where that matters check the
        // folder's entries or isDir as well.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList listedNames() const
    {
        QStringList names;
        // Counting starts at 1, so link[0] is left out of the names. With an empty link the loop
        // does not run at all and the list is empty.
        for (size_t k = 1; k < window->openPage().link.size(); ++k) names << window->openPage().link[k]->text();
        return names;
    }

    // The closing message, naming the file written.
    QString completed(const char* name = "herd2.qbx") const
    {
        return QStringLiteral("Operation Completed\n") + QDir::toNativeSeparators(target(name));
    }

    QString herdPath;
    ScriptedMessages messages;
};

// These texts are compared whole, line breaks included, so a change of wording in the program has
// to be made here too.
const QString wholeList = QStringLiteral("You haven't selected any rows to export.\nDo you want to export the whole list?");
const QString backup = QStringLiteral(
    "Selected records will be permanently removed from your database. Do you want to make a backup before continuing?");
const QString overwrite = QStringLiteral("The file already exists in this folder. Do you want to overwrite it?");
// Used as the start of the failure message only: the text after it may tell the reason, which
// differs from case to case.
const QString incomplete = QStringLiteral("The export did not complete.");
const QString nothingExported = QStringLiteral("Nothing was exported.");

// The split's question on the rows it would leave tied to no animal, and the
// closing message's words on those it left, with the lines of their counts.
// Rows that also name an animal that stays are told apart, as kept with it.
QString keptLines(const char* kept)
{
    return QStringLiteral("Kept in this database with the animal that stays:\n") + QLatin1String(kept);
}
// Both arguments are finished lines, indented by four spaces and joined by line breaks with none
// at the end, such as "    2 weighings\n    1 heat". Without kept the paragraph on the animal that
// stays is left out altogether, as the program must do when no row is shared.
QString leftBehindQuestion(const char* lines, const char* kept = nullptr)
{
    return QStringLiteral("These records of the animals that are to move belong to groups that are not ticked:\n")
           + QLatin1String(lines)
           + QStringLiteral("\nLeft behind, they stay in this database tied to no animal.\n\n")
           + (kept ? keptLines(kept) + QStringLiteral("\n\n") : QString())
           + QStringLiteral("Yes: take them along into the new database\n"
                            "No: go on as chosen and leave them behind\n"
                            "Cancel: stop the split and choose again");
}
// Begins with a blank line because it is put straight after completed(). The lines are the same
// ones the question was built from, so question and closing message are held to the same counts.
QString leftBehindNote(const char* lines)
{
    return QStringLiteral("\n\nLeft in this database, tied to no animal:\n") + QLatin1String(lines);
}

TEST_F(ExportDatabase, ANewDatabaseOfSireAndSonLinksTheSonToTheSireByItsNewId)
{
    // The name with a backtick must reach both the sire's own name and the son's ps unchanged. The
    // third case repeats the first name with notes, so the notes are checked with a plain name as
    // well.
    const struct {
        const char* sire; // stored form
        bool notes;
    } cases[] = {{"Rex", false}, {"O`Brien", true}, {"Rex", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sire);
        SCOPED_TRACE(c.notes);
        // Each pass starts with no animals and no herd2.qbx. A file left from the pass before
        // would bring up the overwrite question, for which no answer is queued.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM tree")));
        QFile::remove(target());
        const QString sire = animal(QString::fromLatin1(c.sire), {}, QStringLiteral("sire's notes"));
        const QString son = animal(QStringLiteral("Rexy"), sire, QStringLiteral("pup's notes"));
        // This weighing belongs to an exported animal, but Weights is not ticked. It is the row
        // that would show up in filledTables() if a group went along unasked.
        row("weights", {{"nameId", son}, {"name", QStringLiteral("Rexy")}, {"weight", QStringLiteral("4")}});
        ScriptedInput name(QStringLiteral("herd2"));
        messages.answer(messages::Answer::Yes); // the whole list
        // Settings is clicked in both variants and so switched off, which keeps its records out of
        // the new file. Notes starts ticked: leaving it alone exports the notes, clicking it drops
        // them.
        run(false, frmExport::AllRecords, c.notes ? std::vector<int>{Settings} : std::vector<int>{Notes, Settings});
        EXPECT_EQ(messages.texts().mid(messages.texts().size() - 2), (QStringList{wholeList, completed()}));
        EXPECT_EQ(name.prompts(), QStringList{QStringLiteral("Please give your new database a name")});
        // The new file numbers its animals from 1 in list order, whatever ids they have in the
        // herd. The sire becomes 1, so the son's fatherId must be "1" and not the sire's herd id,
        // and ps carries the sire's name beside the link.
        EXPECT_EQ(inNewFile("SELECT id, name, fatherId, ps, motherId, pd, notes <> '' FROM tree ORDER BY id"),
                  (Rows{{"1", QString::fromLatin1(c.sire), "", "", "", "", c.notes ? "1" : "0"},
                                        {"2", "Rexy", "1", QString::fromLatin1(c.sire), "", "", c.notes ? "1" : "0"}}));
        EXPECT_EQ(filledTables(), (Rows{{"tree", "2"}})) << "every other table empty";
        EXPECT_TRUE(listedNames().contains(QStringLiteral("herd2.qbx")));
        // Writing a new database must not switch the program over to it. The count below shows
        // that a plain export takes nothing out of the herd.
        EXPECT_EQ(openFilePath(), herdPath) << "the herd stays open";
        EXPECT_EQ(inHerd("SELECT count(*) FROM tree"), (Rows{{"2"}}));
        EXPECT_EQ(window->findChild<frmExport*>(), nullptr) << "the window closed";
        EXPECT_TRUE(window->isOpenPageShown()) << "the main window shows its open page with the new file";
        window->DisplayOpenPageInfo(false);
    }
}

TEST_F(ExportDatabase, AParentLeftBehindKeepsOnlyItsNameEvenWhenAnExportedNameContainsIt)
{
    // The list holds Max, Maxine and Pup as rows 0, 1 and 2, and the run takes 1 and 2. Pup's
    // father stays behind while an animal whose name begins with his goes along, so a loose match
    // of names would tie Pup to Maxine.
    const QString max = animal(QStringLiteral("Max"));
    const QString maxine = animal(QStringLiteral("Maxine"));
    const QString pup = animal(QStringLiteral("Pup"), max);
    ScriptedInput name(QStringLiteral("herd2"));
    run(false, frmExport::AllRecords, {Settings}, {1, 2});
    // With rows selected the question on the whole list does not come, so the closing message is
    // the only text.
    EXPECT_EQ(messages.texts(), QStringList{completed()});
    EXPECT_EQ(inNewFile("SELECT name, fatherId, ps FROM tree ORDER BY id"),
              (Rows{{"Maxine", "", ""}, {"Pup", "", "Max"}}));
    (void)maxine;
    (void)pup;
}

// The animals that go are those of the rows selected, wherever they stand
// in the list and in whatever order they were selected, in list order.
TEST_F(ExportDatabase, ASplitTakesTheAnimalsOfTheSelectedRowsAndLeavesTheOthers)
{
    // The rows are Rex 0, Dot 1, Max 2, Ida 3 and Bea 4. Selecting {3, 1} has to move Ida and Dot
    // and write them as Dot, Ida. Taking the first two rows, or the order of selection, would give
    // another result.
    for (const char* name : {"Rex", "Dot", "Max", "Ida", "Bea"}) animal(QString::fromLatin1(name));
    ScriptedInput name(QStringLiteral("herd2"));
    ScriptedProgress progress;
    // None of these animals has rows in another group, so the question on what stays behind is not
    // asked and the backup question is the first.
    messages.answer(messages::Answer::No); // no backup
    run(true, frmExport::AllRecords, {}, {3, 1});
    EXPECT_EQ(inNewFile("SELECT name FROM tree ORDER BY id"), (Rows{{"Dot"}, {"Ida"}}));
    EXPECT_EQ(inHerd("SELECT name FROM tree ORDER BY id"), (Rows{{"Rex"}, {"Max"}, {"Bea"}}));
}

TEST_F(ExportDatabase, ASplitMovesTheAnimalWithItsWeightsAndNotesAndLeavesTheRestInTheHerd)
{
    const QString rex = animal(QStringLiteral("Rex"), {}, QStringLiteral("sire's notes"));
    const QString rexy = animal(QStringLiteral("Rexy"), rex, QStringLiteral("pup's notes"));
    // Rexy's two weighings stand on either side of one of Rex's. The split has to pick them out by
    // their link, and Rex's must still be in the herd afterwards.
    row("weights", {{"nameId", rexy}, {"name", QStringLiteral("Rexy")}, {"weight", QStringLiteral("4")},
                    {"notes", QStringLiteral("after the trip")}});
    row("weights", {{"nameId", rex}, {"name", QStringLiteral("Rex")}, {"weight", QStringLiteral("30")}});
    row("weights", {{"nameId", rexy}, {"name", QStringLiteral("Rexy")}, {"weight", QStringLiteral("5")}});
    row("journal", {{"nameId", rexy}, {"name", QStringLiteral("Rexy")}, {"note", QStringLiteral("not ticked")}});
    window->SetCurrentAnimal(rexy);
    ScriptedInput name(QStringLiteral("herd2"));
    // The order of the two answers matters: the question on what stays behind comes before the one
    // on the backup. Both are No here, but they mean different things.
    messages.answer(messages::Answer::No); // go on as chosen: the journal stays
    messages.answer(messages::Answer::No); // no backup
    // The click on Notes switches that group off, yet the notes are expected in the new file, both
    // the animal's and the weighing's. A split removes the rows from the herd, so notes dropped
    // here would be in neither file. The plain export in the first test does drop them.
    run(true, frmExport::CurrentRecord, {Notes, Weights, Settings});
    EXPECT_EQ(messages.texts(), (QStringList{leftBehindQuestion("    1 journal entry"), backup,
                                             completed() + leftBehindNote("    1 journal entry")}));
    // Rexy is the second animal in the herd and the first in the new file, so the id changes and
    // the weighings have to follow to nameId "1". The sire stays behind, and only his name goes
    // along in ps.
    EXPECT_EQ(inNewFile("SELECT id, name, ps, notes FROM tree"), (Rows{{"1", "Rexy", "Rex", "pup's notes"}}));
    EXPECT_EQ(inNewFile("SELECT nameId, weight, notes FROM weights ORDER BY id"),
              (Rows{{"1", "4", "after the trip"}, {"1", "5", ""}}));
    EXPECT_EQ(filledTables(), (Rows{{"tree", "1"}, {"weights", "2"}}));
    EXPECT_EQ(inHerd("SELECT id, name, notes FROM tree"), (Rows{{rex, "Rex", "sire's notes"}}));
    EXPECT_EQ(inHerd("SELECT nameId, weight FROM weights"), (Rows{{rex, "30"}}));
    // Only the link is emptied. The row keeps its name column, so the entry can still be read as
    // Rexy's.
    EXPECT_EQ(inHerd("SELECT nameId, name, note FROM journal"), (Rows{{"", "Rexy", "not ticked"}}))
        << "a group not ticked stays, no longer linked to the animal that went";
}

TEST_F(ExportDatabase, TheBreederIsTheSameContactInTheNewFileOnlyWhenContactsGo)
{
    const QString bob = row("contacts", {{"name", QStringLiteral("Bob")}});
    const QString anne = row("contacts", {{"name", QStringLiteral("Anne")}});
    // Bob is entered first and deleted so that Anne's id is not the one a first contact would get.
    // Were the id copied as it stands while contacts are numbered anew, the breeder in the new
    // file would point at nobody.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM contacts WHERE id = ?"), {bob}));
    const QString rexy = row("tree", {{"name", QStringLiteral("Rexy")}, {"breederId", anne}, {"ownerId", anne}});
    window->SetCurrentAnimal(rexy);
    const struct {
        // With the contacts along, breeder and owner must both lead to Anne. Without them both
        // links must be empty, as an id without its contact would mean nothing in the new file, or
        // later someone else.
        bool contacts;
        Rows breeder;
    } cases[] = {{true, {{"Anne", "Anne"}}}, {false, {{"", ""}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contacts);
        ScriptedInput name(QStringLiteral("herd2"));
        // The second pass finds the file of the first under the same name. Exporting the current
        // animal does not ask about the whole list, so this is the only question.
        if (QFile::exists(target())) messages.answer(messages::Answer::Yes); // overwrite
        run(false, frmExport::CurrentRecord, c.contacts ? std::vector<int>{Contacts, Settings} : std::vector<int>{Settings});
        EXPECT_EQ(messages.texts().last(), completed());
        // coalesce falls back on the bare id when no contact has it. A link left dangling then
        // shows up as a number such as "2", and not as an empty value that would pass for a
        // cleared one.
        EXPECT_EQ(inNewFile("SELECT coalesce((SELECT name FROM contacts WHERE id = breederId), breederId), "
                            "coalesce((SELECT name FROM contacts WHERE id = ownerId), ownerId) FROM tree"),
                  c.breeder);
    }
    EXPECT_EQ(inHerd("SELECT breederId FROM tree"), (Rows{{anne}}));
}

TEST_F(ExportDatabase, AMatingGoesWithItsParentsAndLeavesTheHerdOnlyWithBoth)
{
    const QString rex = animal(QStringLiteral("Rex"));
    const QString dot = animal(QStringLiteral("Dot"));
    // Rexy is the offspring of this pair. He is no party to the mating itself, which is what the
    // second export relies on.
    const QString rexy = row("tree", {{"name", QStringLiteral("Rexy")}, {"fatherId", rex}, {"motherId", dot}});
    const QString mating = row("breeding", {{"fatherId", rex}, {"motherId", dot}, {"Boar", QStringLiteral("Rex")},
                                            {"Sow", QStringLiteral("Dot")}});
    row("shows", {{"nameId", rex}, {"name", QStringLiteral("Rex")}, {"show", QStringLiteral("Spring")}});
    {
        ScriptedInput name(QStringLiteral("herd2"));
        // A plain export of both parents copies the mating with both links renumbered, Rex to 1
        // and Dot to 2. The herd keeps all of it for the two splits below.
        run(false, frmExport::AllRecords, {Matings, Shows}, {0, 1});
        EXPECT_EQ(messages.texts(), QStringList{completed()});
        EXPECT_EQ(inNewFile("SELECT id, name FROM tree ORDER BY id"), (Rows{{"1", "Rex"}, {"2", "Dot"}}));
        EXPECT_EQ(inNewFile("SELECT fatherId, motherId, Boar, Sow FROM breeding"), (Rows{{"1", "2", "Rex", "Dot"}}));
        EXPECT_EQ(inNewFile("SELECT nameId, show FROM shows"), (Rows{{"1", "Spring"}}));
    }
    window->SetCurrentAnimal(rexy);
    ScriptedInput name(QStringLiteral("herd3"));
    messages.answer(messages::Answer::No); // no backup
    // Only Rexy moves. Matings is ticked, but neither parent goes, so the herd's mating keeps its
    // id and both links and the new file gets none.
    run(true, frmExport::CurrentRecord, {Matings, Shows});
    EXPECT_EQ(messages.texts().last(), completed("herd3.qbx"));
    EXPECT_EQ(inHerd("SELECT id, fatherId, motherId FROM breeding"), (Rows{{mating, rex, dot}}));
    EXPECT_EQ(inNewFile("SELECT count(*) FROM breeding", "herd3.qbx"), (Rows{{"0"}}));
    EXPECT_EQ(inHerd("SELECT name FROM tree ORDER BY id"), (Rows{{"Rex"}, {"Dot"}}));

    // One parent goes: the mating goes with him and stays with her.
    window->SetCurrentAnimal(rex);
    ScriptedInput sire(QStringLiteral("herd4"));
    // Shows is not ticked this time, so Rex's show result is counted and asked about. The mating
    // is not, because its group goes with him.
    messages.answer(messages::Answer::No); // go on as chosen: his show stays
    messages.answer(messages::Answer::No); // no backup
    run(true, frmExport::CurrentRecord, {Matings});
    EXPECT_EQ(messages.texts().last(), completed("herd4.qbx") + leftBehindNote("    1 show result"));
    // The mating now stands in both files, each linked to the one parent it holds: motherId in the
    // herd, fatherId "1" in herd4.qbx. Both copies keep the names Rex and Dot, so neither loses
    // who the other parent was.
    EXPECT_EQ(inHerd("SELECT id, fatherId, motherId, Boar, Sow FROM breeding"), (Rows{{mating, "", dot, "Rex", "Dot"}}))
        << "the sire that went is named, no longer linked";
    EXPECT_EQ(inNewFile("SELECT fatherId, motherId, Boar, Sow FROM breeding", "herd4.qbx"),
              (Rows{{"1", "", "Rex", "Dot"}}));
    EXPECT_EQ(inHerd("SELECT name FROM tree ORDER BY id"), (Rows{{"Dot"}}));
}

TEST_F(ExportDatabase, AFailureLeavesTheHerdAndTheFormerFileAsTheyWereAndSaysSo)
{
    const QString rexy = animal(QStringLiteral("Rexy"));
    row("weights", {{"nameId", rexy}, {"name", QStringLiteral("Rexy")}, {"weight", QStringLiteral("4")}});
    window->SetCurrentAnimal(rexy);
    // The order of the cases counts: the second pass drops the trigger and removes the file that
    // the first one set up.
    const struct {
        const char* why;
        bool folder; // else a trigger refuses the delete
    } cases[] = {{"a trigger refuses the delete", false}, {"a folder stands under the name", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QString former;
        if (c.folder) {
            ASSERT_TRUE(herdConnection().exec(QStringLiteral("DROP TRIGGER IF EXISTS keep")));
            QFile::remove(target());
            // The folder gets a file inside, so that it cannot be cleared out of the way as an
            // empty folder could. The new database then has no way to take the name.
            ASSERT_TRUE(QDir().mkpath(target()));
            ASSERT_TRUE(QFile(QDir(target()).filePath(QStringLiteral("inside"))).open(QIODevice::WriteOnly));
        } else {
            // The trigger lets the split go through its questions and aborts only when it deletes
            // the animal from tree. Whatever it has changed by then, such as the weighings, has to
            // be undone, which is why the weights are checked below too.
            ASSERT_TRUE(herdConnection().exec(QStringLiteral(
                "CREATE TRIGGER keep BEFORE DELETE ON tree BEGIN SELECT RAISE(ABORT, 'kept by the breeder'); END")));
            QFile file(target());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_GT(file.write("the former herd2"), 0);
        }
        // Taken once the case is set up and before the run, so the former file or the folder is
        // part of what must be unchanged.
        const QStringList entries = dataFolderEntries();
        const QByteArray before = bytes(target());
        ScriptedInput name(QStringLiteral("herd2"));
        const qsizetype shown = messages.texts().size();
        // The backup is asked about before the name is given, the overwriting only once a name is
        // known. Weights is ticked and holds Rexy's only other row, so nothing is left behind to
        // ask about.
        messages.answer(messages::Answer::No);  // no backup
        messages.answer(messages::Answer::Yes); // overwrite
        run(true, frmExport::CurrentRecord, {Weights});
        const QStringList texts = messages.texts().mid(shown);
        // An ASSERT, because texts[2] is read below and must exist.
        ASSERT_EQ(texts.size(), 3);
        EXPECT_EQ(texts.mid(0, 2), (QStringList{backup, overwrite}));
        EXPECT_TRUE(texts[2].startsWith(incomplete)) << texts[2].toStdString();
        EXPECT_EQ(inHerd("SELECT name FROM tree"), (Rows{{"Rexy"}}));
        EXPECT_EQ(inHerd("SELECT nameId FROM weights"), (Rows{{rexy}}));
        EXPECT_EQ(dataFolderEntries(), entries) << "no temporary file left";
        // For the folder both sides are empty, so this line says something only about the former
        // file. The folder is covered by the entries above and the isDir check below.
        EXPECT_EQ(bytes(target()), before);
        EXPECT_EQ(QFileInfo(target()).isDir(), c.folder);
        ASSERT_NE(window->findChild<frmExport*>(), nullptr) << "the window stays open";
        // Once the run has failed the button has to work again, so that the user can try another
        // name without opening the window anew.
        EXPECT_TRUE(window->findChild<frmExport*>()->cmdExportSplit->isEnabled());
        window->findChild<frmExport*>()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A reader holds the herd's file until the split waits to commit its
// removals: only a window whose event loop turns while the split runs lets
// it go in time.
TEST_F(ExportDatabase, TheWindowTurnsWhileASplitRuns)
{
    const QString rex = animal(QStringLiteral("Rex"));
    const QString rexy = animal(QStringLiteral("Rexy"), rex);
    row("weights", {{"nameId", rexy}, {"name", QStringLiteral("Rexy")}, {"weight", QStringLiteral("4")}});
    window->SetCurrentAnimal(rexy);
    ScriptedInput name(QStringLiteral("herd2"));
    messages.answer(messages::Answer::No); // no backup
    // Made last, after the herd's rows are written: a read hold stands in the way of any commit to
    // the file, the test's own included.
    HeldForReading held(herdPath, programSettings::databaseKey());
    run(true, frmExport::CurrentRecord, {Weights});
    // Shows that the split really came to wait on its commit and that the hold ended there.
    // Without it the checks below would also pass if the reader had never been in the way.
    EXPECT_TRUE(held.aWaitingCommitWasLetGo());
    EXPECT_EQ(messages.texts(), (QStringList{backup, completed()}));
    EXPECT_EQ(inNewFile("SELECT name, ps FROM tree"), (Rows{{"Rexy", "Rex"}}));
    EXPECT_EQ(inNewFile("SELECT nameId, weight FROM weights"), (Rows{{"1", "4"}}));
    EXPECT_EQ(inHerd("SELECT id, name FROM tree"), (Rows{{rex, "Rex"}}));
    EXPECT_EQ(inHerd("SELECT count(*) FROM weights"), (Rows{{"0"}}));
}

// Another connection holds the herd's file until Stop has been pressed in
// the wait window: the split then ends without a message, leaving the herd
// and the data folder as they were and the window open.
TEST_F(ExportDatabase, StopInTheWaitWindowLeavesTheHerdAndTheDataFolderAsTheyWere)
{
    const QString rex = animal(QStringLiteral("Rex"));
    row("weights", {{"nameId", rex}, {"name", QStringLiteral("Rex")}, {"weight", QStringLiteral("30")}});
    window->SetCurrentAnimal(rex);
    // The steps of run are written out here, because the folder and the herd's bytes are recorded
    // and the second connection is opened between the chooser's opening and its OK.
    window->menuBar()->findChild<QAction*>(QStringLiteral("mnuExport"))->trigger();
    QPointer<frmExport> exporter = window->findChild<frmExport*>();
    ASSERT_NE(exporter, nullptr);
    exporter->chooseRecords(frmExport::CurrentRecord);
    ASSERT_TRUE(testwait::until([&] { return !exporter->filling(); }, "the list"));
    QTest::mouseClick(exporter->cmdExportSplit, Qt::LeftButton);
    frmTableChoices* chooser = frmTableChoices::openWindow();
    ASSERT_NE(chooser, nullptr);
    const QStringList entries = dataFolderEntries();
    const QByteArray herd = bytes(herdPath);

    db::Connection other;
    ASSERT_TRUE(other.open(herdPath, programSettings::databaseKey()));
    bool locked = false;
    // The count of what the split leaves behind reads first: the file is
    // held from the name's question on, once the count is done.
    const messages::TextAsker previousAsker = messages::setTextAsker([&](const QString&, const QString&) {
        // Nothing is held if the lock could not be had, and locked then stays false. The report
        // callback does nothing in that case, and the check on locked further down tells why the
        // test failed.
        locked = other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        return QStringLiteral("herd2");
    });
    ScriptedProgress progress;
    bool modal = false;
    bool released = false;
    const auto reportStep = progress.onReport([&] {
        // Reports that come before the name is asked belong to the count. A Stop pressed there
        // would end the split too early and never reach the wait for the file.
        if (!locked) return;
        modal = modal || progress.window().modal;
        // Read before Stop is pressed, since pressing it may change what the window offers.
        const bool offered = progress.window().stopOffered;
        progress.pressStop();
        // The hold is let go only after Stop has been pressed. The other way round, the split
        // could get the file and finish before it heard of the Stop. released keeps the
        // transaction from being ended twice.
        if (offered && !released) released = other.exec(QStringLiteral("ROLLBACK"));
    });
    messages.answer(messages::Answer::No); // go on as chosen: the weighing stays
    messages.answer(messages::Answer::No); // no backup
    QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
    ASSERT_TRUE(testwait::until([&] { return !exporter || !exporter->exporting(); }, "the export"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The asker above refers to locals of this test, so the former one has to be back before they
    // go.
    messages::setTextAsker(previousAsker);
    EXPECT_TRUE(locked);
    EXPECT_TRUE(released) << "Stop was pressed while the split waited for the file";
    EXPECT_TRUE(modal) << "the split writes: the wait window keeps the program's other windows out";
    // The two questions asked before the wait are all there is: a split that was stopped adds
    // neither a closing message nor a failure.
    EXPECT_EQ(messages.texts(), (QStringList{leftBehindQuestion("    1 weighing"), backup}));
    EXPECT_EQ(dataFolderEntries(), entries) << "no new file, no part of one";
    EXPECT_EQ(bytes(herdPath), herd);
    EXPECT_EQ(inHerd("SELECT name FROM tree"), (Rows{{"Rex"}}));
    ASSERT_NE(exporter, nullptr) << "the window stays open";
    EXPECT_TRUE(exporter->cmdExportSplit->isEnabled());
}

// Another program holding the file (an exclusive hold, as the sqlcipher
// shell's BEGIN EXCLUSIVE) as the split opens it: the split waits in its
// wait window with the words of a file in use and is made once the file is
// let go of; Stop there ends it as any Stop does. Never is the
// healthy herd told as encrypted, damaged or no database.
TEST_F(ExportDatabase, ASplitBehindAnotherProgramsHoldWaitsInTheWaitWindowUntilTheFileIsFreeOrStopped)
{
    // Both passes use the same herd. Rex leaves it in the first, so the second enters Max and
    // writes under another name, which keeps the overwrite question away. By then herd2.qbx is one
    // of the entries that must stay as they are.
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "waited");
        const QString moving = animal(stopped ? QStringLiteral("Max") : QStringLiteral("Rex"));
        window->SetCurrentAnimal(moving);
        const char* name = stopped ? "herd3.qbx" : "herd2.qbx";
        const QStringList entries = dataFolderEntries();
        const QByteArray herd = bytes(herdPath);
        const qsizetype told = messages.texts().size();
        db::Connection other;
        ASSERT_TRUE(other.open(herdPath, programSettings::databaseKey()));
        bool locked = false;
        const messages::TextAsker previousAsker = messages::setTextAsker([&](const QString&, const QString&) {
            locked = other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
            // Cuts off the four characters of ".qbx", since the program is given the bare name:
            // "herd3.qbx" is answered as "herd3".
            return QString::fromLatin1(name).chopped(4);
        });
        ScriptedProgress progress;
        bool heardWaiting = false;
        const auto reportStep = progress.onReport([&] {
            // Acts on the words of a file in use and on no other line of the wait window. Once the
            // hold is let go locked is false, so later reports pass by and the transaction is not
            // ended a second time.
            if (!locked || progress.window().message != db::lockWait::waitingWords()) return;
            heardWaiting = true;
            // Stop goes in before the file is freed, so the split cannot slip through between the
            // two. Nothing was written under the exclusive hold, so its COMMIT leaves the file's
            // bytes alone.
            if (stopped) progress.pressStop();
            EXPECT_TRUE(other.exec(QStringLiteral("COMMIT"))) << other.lastError().toStdString();
            locked = false;
        });
        messages.answer(messages::Answer::No); // no backup
        run(true, frmExport::CurrentRecord, {});
        messages::setTextAsker(previousAsker);
        // Reached with the hold still on only if the waiting words never came. It is let go so
        // that the reads of the herd below fail on their own account and not on the lock.
        if (locked) (void)other.exec(QStringLiteral("ROLLBACK"));
        EXPECT_TRUE(heardWaiting) << "the wait window said the file is in use";
        const QStringList texts = messages.texts().mid(told);
        if (!stopped) {
            EXPECT_EQ(texts, (QStringList{backup, completed(name)}));
            EXPECT_EQ(inNewFile("SELECT name FROM tree", name), (Rows{{"Rex"}}));
            EXPECT_EQ(inHerd("SELECT count(*) FROM tree WHERE name = 'Rex'"), (Rows{{"0"}}));
        } else {
            // Stopped as any split is: nothing more said, nothing written.
            EXPECT_EQ(texts, QStringList{backup});
            EXPECT_EQ(dataFolderEntries(), entries) << "no new file, no part of one";
            EXPECT_EQ(bytes(herdPath), herd);
        }
        for (const QString& text : texts) {
            EXPECT_FALSE(text.contains(QStringLiteral("encrypted"))) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("not a database"))) << text.toStdString();
        }
    }
}

// The count of what a split would leave behind reads on a worker in the
// wait window, with its line and Stop: a Stop there ends the split before
// any question, writes nothing and leaves the chooser to be chosen again.
TEST_F(ExportDatabase, TheSplitsCountRunsInTheWaitWindowAndItsStopEndsTheSplitBeforeAnyQuestion)
{
    const QString rex = animal(QStringLiteral("Rex"));
    row("weights", {{"nameId", rex}, {"name", QStringLiteral("Rex")}, {"weight", QStringLiteral("30")}});
    window->SetCurrentAnimal(rex);
    const QString counting = QStringLiteral("Counting the records of the animals to move");
    ScriptedProgress progress;
    // Keeps the count from running through before the Stop can be pressed. On so small a herd it
    // would otherwise be over almost at once.
    HeldAtStep held(counting);
    bool stoppedTheCount = false;
    const auto reportStep = progress.onReport([&] {
        // A report of the worker's, with its count: the run and its Stop stand.
        if (progress.window().message != counting || progress.window().maximum == 0 || stoppedTheCount) return;
        // Set before the press, so that a report which the press itself brings about does not
        // press again. The worker is let go only after the Stop is in, and so must meet it.
        stoppedTheCount = true;
        progress.pressStop();
        held.letGo();
    });
    ScriptedInput name(QStringLiteral("herd2"));
    const QByteArray before = bytes(herdPath);
    run(true, frmExport::CurrentRecord, {});
    EXPECT_TRUE(stoppedTheCount) << "the count showed in the wait window";
    EXPECT_EQ(messages.texts(), QStringList{}) << "nothing asked, nothing told";
    // The name box comes after the questions, so an empty list of prompts shows that the split
    // ended at the count.
    EXPECT_EQ(name.prompts(), QStringList{});
    EXPECT_FALSE(QFileInfo::exists(target()));
    EXPECT_EQ(bytes(herdPath), before);
    EXPECT_EQ(inHerd("SELECT nameId FROM weights"), (Rows{{rex}}));
    ASSERT_NE(frmTableChoices::openWindow(), nullptr) << "the chooser stays to be chosen again";
}

// A Stop pressed as the count comes back, once the count itself has read
// its last row and no longer looks at the token, ends the split as one
// pressed earlier does: nothing asked (neither the question on what stays
// behind nor the backup), nothing written.
TEST_F(ExportDatabase, AStopPressedAsTheCountComesBackEndsTheSplitNothingAskedNothingWritten)
{
    // The split goes on differently after the count in the two cases: with a weighing it would ask
    // what to do with it, without one it would go straight to the backup. The Stop has to be
    // noticed on both ways.
    const struct {
        const char* what;
        bool tied;  // a weighing the split would leave behind, which it asks about
    } cases[] = {{"with rows left behind", true}, {"with nothing left behind", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM tree")));
        // The weighing of the first pass must go as well, or the second would not be a case with
        // nothing left behind.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM weights")));
        const QString rex = animal(QStringLiteral("Rex"));
        if (c.tied) row("weights", {{"nameId", rex}, {"name", QStringLiteral("Rex")}, {"weight", QStringLiteral("30")}});
        window->SetCurrentAnimal(rex);
        ScriptedProgress progress;
        HeldAtEnd held(QStringLiteral("Counting the records of the animals to move"));
        bool stopped = false;
        QTimer atTheEnd;
        // At the end of the count no further report comes that a callback could hang on, so a
        // timer looks every millisecond whether that point is reached. It fires only while the
        // window's event loop turns during the wait.
        QObject::connect(&atTheEnd, &QTimer::timeout, [&] {
            if (stopped || !held.reached()) return;
            stopped = true;
            // The press comes first and the release second. The count's result then arrives with
            // the Stop already given, the very moment that the test is about.
            progress.pressStop();
            held.letGo();
        });
        atTheEnd.start(1);
        ScriptedInput name(QStringLiteral("herd2"));
        const qsizetype shown = messages.texts().size();
        const QByteArray before = bytes(herdPath);
        run(true, frmExport::CurrentRecord, {});
        atTheEnd.stop();
        EXPECT_TRUE(stopped) << "the count came back";
        EXPECT_EQ(messages.texts().mid(shown), QStringList{}) << "nothing asked, nothing told";
        EXPECT_EQ(name.prompts(), QStringList{});
        EXPECT_FALSE(QFileInfo::exists(target()));
        EXPECT_EQ(bytes(herdPath), before);
        EXPECT_EQ(inHerd("SELECT name FROM tree"), (Rows{{"Rex"}}));
        ASSERT_NE(frmTableChoices::openWindow(), nullptr) << "the chooser stays to be chosen again";
        // Closed by hand because the split left both windows open. The next pass goes through the
        // menu again and needs a chooser with its first ticks, not this one.
        frmTableChoices::openWindow()->close();
        if (frmExport* exporter = window->findChild<frmExport*>()) exporter->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ExportDatabase, ADeclinedQuestionOrARefusedNameWritesNothing)
{
    animal(QStringLiteral("Rex"));
    animal(QStringLiteral("Dot"));
    // The file that must not be touched is plain text and no database, so any writing to it
    // changes its bytes. It is closed before they are read, so that nothing waits in a buffer.
    QFile former(target());
    ASSERT_TRUE(former.open(QIODevice::WriteOnly));
    ASSERT_GT(former.write("the former herd2"), 0);
    former.close();
    const QString refused = QStringLiteral("Sorry, this name cannot be used as a file name.\nPlease choose a name "
                                           "without slashes, without a dot at the start and without control characters.");
    // Each case stops one step further or at another rule. A No to the whole list ends before the
    // name counts for anything, and a No to the overwriting ends without a further message. An
    // empty name and a null one get the same words.
    const struct {
        QString name;
        std::vector<messages::Answer> answers;
        QStringList texts;
    } cases[] = {
        {QStringLiteral("herd2"), {messages::Answer::No}, {wholeList, nothingExported}},
        {QStringLiteral("herd2"), {messages::Answer::Yes, messages::Answer::No}, {wholeList, overwrite}},
        {QStringLiteral("../x"), {messages::Answer::Yes}, {wholeList, refused}},
        {QStringLiteral("/tmp/x"), {messages::Answer::Yes}, {wholeList, refused}},
        {QStringLiteral(""), {messages::Answer::Yes}, {wholeList, QStringLiteral("You must give the export database a name")}},
        {QString(), {messages::Answer::Yes}, {wholeList, QStringLiteral("You must give the export database a name")}},
        {QStringLiteral("Herd"), {messages::Answer::Yes},
         {wholeList, QStringLiteral("This is the name of the open database. Please choose another name.")}},
    };
    const QStringList entries = dataFolderEntries();
    const QByteArray herd = bytes(herdPath);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // One name and no more is scripted for each case. A refused name is expected to end the
        // run and not to bring up the name box again.
        ScriptedInput name(std::deque<QString>{c.name});
        for (const messages::Answer answer : c.answers) messages.answer(answer);
        const qsizetype shown = messages.texts().size();
        run(false, frmExport::AllRecords, {});
        EXPECT_EQ(messages.texts().mid(shown), c.texts);
        EXPECT_EQ(dataFolderEntries(), entries);
        EXPECT_EQ(bytes(target()), QByteArray("the former herd2"));
        // The listing of the data folder cannot show a file written outside it, so the place where
        // "../x" would lead is looked at by itself.
        EXPECT_FALSE(QFileInfo::exists(QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("../x.qbx"))));
        EXPECT_EQ(bytes(herdPath), herd);
        ASSERT_NE(window->findChild<frmExport*>(), nullptr) << "the window stays open";
        window->findChild<frmExport*>()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Which rows go is asked before anything else, and a No says that nothing
// was exported and asks nothing more. After a split the main window shows
// the herd again with its list read anew, and the split's last steps (the
// records leaving the herd, then the file taking that in) have their own
// lines in the wait window, the first with its bar.
TEST_F(ExportDatabase, TheWholeListIsAskedFirstAndASplitEndsOnTheHerdWithItsList)
{
    const QString removing = QStringLiteral("Removing the exported records from this database");
    const QString saving = QStringLiteral("Saving the changes to this database");
    // No row and a No leaves all 3 animals. No row and a Yes moves the whole list and leaves 0.
    // Rows 0 and 1 move two and leave 1. Only the last two cases write a file and get the closing
    // message.
    const struct {
        const char* what;
        QList<int> selected;
        std::vector<messages::Answer> answers;
        QStringList texts; // the completion added where it ends so
        bool written;
        int left; // animals left in the herd and its list
    } cases[] = {
        {"no row selected, No", {}, {messages::Answer::No}, {wholeList, nothingExported}, false, 3},
        {"no row selected, Yes", {}, {messages::Answer::Yes, messages::Answer::No}, {wholeList, backup}, true, 0},
        {"two rows selected", {0, 1}, {messages::Answer::No}, {backup}, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM tree")));
        QFile::remove(target());
        for (const char* name : {"Rex", "Dot", "Max"}) animal(QString::fromLatin1(name));
        // The rows were entered behind the window's back. The list has to show 3 before the run,
        // or the count after it would prove nothing about its being read again.
        window->searchAgain();
        ASSERT_EQ(window->searchPane().lstSearch->model()->rowCount(), 3);
        ScriptedInput name(QStringLiteral("herd2"));
        ScriptedProgress progress;
        int removalBar = 0;
        const auto reportStep = progress.onReport([&] {
            // Keeps the length of the bar from the last report with this line. It stays 0 if the
            // line never shows or shows without a bar.
            if (progress.window().message == removing && progress.window().barShown)
                removalBar = progress.window().maximum;
        });
        for (const messages::Answer answer : c.answers) messages.answer(answer);
        const qsizetype shown = messages.texts().size();
        run(true, frmExport::AllRecords, {}, c.selected);
        QStringList texts = c.texts;
        if (c.written) texts << completed();
        EXPECT_EQ(messages.texts().mid(shown), texts);
        EXPECT_EQ(name.prompts().isEmpty(), !c.written) << "a No asks no name";
        EXPECT_EQ(inHerd("SELECT count(*) FROM tree"), (Rows{{QString::number(c.left)}}));
        EXPECT_FALSE(window->isOpenPageShown()) << "the main window shows the herd";
        EXPECT_EQ(window->searchPane().lstSearch->model()->rowCount(), c.left);
        // The bar has one step for each animal that leaves and one for each link column. With two
        // rows selected that is 3 - 1 = 2 plus linkCount(), with the whole list 3 plus
        // linkCount(), and 0 where nothing was removed.
        EXPECT_EQ(removalBar, c.written ? 3 - c.left + animalLinks::linkCount() : 0)
            << "the rows that leave and each link column";
        // lastIndexOf gives -1 for a line that never showed, which is what saved must be after the
        // No. That the removal had its line is proved by the bar above, as -1 would also be less
        // than saved.
        const qsizetype removed = progress.messages().lastIndexOf(removing);
        const qsizetype saved = progress.messages().lastIndexOf(saving);
        EXPECT_EQ(saved >= 0, c.written);
        if (c.written) {
            EXPECT_LT(removed, saved) << "the file takes the removal in after it";
        }
        EXPECT_EQ(frmTableChoices::openWindow(), nullptr);
        if (c.left == 1) screenshots::saveScreen(QStringLiteral("split-end-herd"));
        if (frmExport* exporter = window->findChild<frmExport*>()) exporter->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// With the chooser as it opens (animal records, notes, settings), the rows of
// the groups not ticked that belong to the animals that move are counted and
// told before the split asks anything else: Yes takes their groups along, No
// leaves them in the herd tied to no animal and the closing message says so,
// Cancel stops with nothing written and the chooser still open. A plain
// export of the same animals, which removes nothing, asks nothing new.
TEST_F(ExportDatabase, ASplitTellsWhatItWouldLeaveBehindTiedToNoAnimalAndDoesAsAnswered)
{
    // The mating of Dot, who moves, and Rex, who stays, is kept with Rex.
    const char* const counts = "    2 weighings\n    1 treatment\n    1 heat\n    1 show result\n"
                               "    1 sale\n    1 purchase";
    // The mating is kept apart from the counts because its row still has a parent in the herd. It
    // is worded the same whether the answer is Yes or No, so keptNote ends the closing message in
    // both cases.
    const char* const kept = "    1 mating";
    const QString question = leftBehindQuestion(counts, kept);
    const QString keptNote = QStringLiteral("\n\n") + keptLines(kept);
    const QString note = leftBehindNote(counts) + keptNote;
    // The cases are told apart by what the files should look like afterwards, and the switch below
    // has one block for each, with the two completed splits sharing theirs.
    enum class Outcome { TakenAlong, LeftBehind, Stopped, Copied };
    const struct {
        const char* what;
        bool split;
        std::vector<messages::Answer> answers; // then No to the backup where asked
        Outcome outcome;
    } cases[] = {
        {"Yes takes the groups along", true, {messages::Answer::Yes, messages::Answer::No}, Outcome::TakenAlong},
        {"No goes on as chosen", true, {messages::Answer::No, messages::Answer::No}, Outcome::LeftBehind},
        {"Cancel stops", true, {messages::Answer::Cancel}, Outcome::Stopped},
        {"a plain export asks nothing new", false, {}, Outcome::Copied},
    };
    // The moved animals' rows, table by table, as the herd keeps them.
    const char* const perAnimal[] = {"vaccinations", "heat", "shows", "soldstock", "purchases"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* table : {"tree", "weights", "vaccinations", "breeding", "heat", "shows", "soldstock",
                                  "purchases", "journal"})
            ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
        QFile::remove(target());
        // Rexy and Dot move and Rex stays. Rexy has two weighings, a treatment, a show result and
        // a purchase; Dot has a heat and a sale. That makes the counts in the question. Rex's own
        // weighing and journal entry must not be counted.
        const QString rex = animal(QStringLiteral("Rex")); // stays
        const QString rexy = animal(QStringLiteral("Rexy"), rex);
        const QString dot = animal(QStringLiteral("Dot"));
        row("weights", {{"nameId", rexy}, {"name", QStringLiteral("Rexy")}, {"weight", QStringLiteral("4")}});
        row("weights", {{"nameId", rexy}, {"name", QStringLiteral("Rexy")}, {"weight", QStringLiteral("5")}});
        row("weights", {{"nameId", rex}, {"name", QStringLiteral("Rex")}, {"weight", QStringLiteral("30")}});
        row("vaccinations", {{"nameId", rexy}, {"name", QStringLiteral("Rexy")}});
        row("breeding", {{"fatherId", rex}, {"motherId", dot}, {"Boar", QStringLiteral("Rex")},
                         {"Sow", QStringLiteral("Dot")}});
        row("heat", {{"nameId", dot}});
        row("shows", {{"nameId", rexy}, {"name", QStringLiteral("Rexy")}, {"show", QStringLiteral("Spring")}});
        row("soldstock", {{"nameId", dot}, {"Offspring", QStringLiteral("Dot")}});
        row("purchases", {{"nameId", rexy}});
        row("journal", {{"nameId", rex}, {"name", QStringLiteral("Rex")}, {"note", QStringLiteral("stays")}});
        ScriptedInput name(QStringLiteral("herd2"));
        ScriptedProgress progress;
        for (const messages::Answer answer : c.answers) messages.answer(answer);
        const qsizetype shown = messages.texts().size();
        // Read after the last row is entered, so that the only thing that could change the bytes
        // is the run.
        const QByteArray before = bytes(herdPath);
        // No box is clicked, so the chooser keeps the ticks it opens with. The animals are picked
        // by id, which does not depend on where they stand in the list.
        run(c.split, frmExport::AllRecords, {}, {}, {rexy, dot});
        const QStringList texts = messages.texts().mid(shown);

        switch (c.outcome) {
        case Outcome::Stopped:
            EXPECT_EQ(texts, QStringList{question});
            EXPECT_EQ(name.prompts(), QStringList{}) << "nothing more asked";
            EXPECT_FALSE(QFileInfo::exists(target()));
            EXPECT_EQ(bytes(herdPath), before);
            ASSERT_NE(frmTableChoices::openWindow(), nullptr) << "the chooser stays to be chosen again";
            // The chooser must not only be there but take another OK, as Cancel means choosing
            // again.
            EXPECT_TRUE(frmTableChoices::openWindow()->cmdOK->isEnabled());
            frmTableChoices::openWindow()->close();
            break;
        case Outcome::Copied:
            EXPECT_EQ(texts, QStringList{completed()});
            EXPECT_EQ(inNewFile("SELECT name FROM tree ORDER BY id"), (Rows{{"Rexy"}, {"Dot"}}));
            EXPECT_EQ(inNewFile("SELECT count(*) FROM weights"), (Rows{{"0"}})) << "as chosen";
            EXPECT_EQ(inHerd("SELECT nameId FROM weights ORDER BY id"), (Rows{{rexy}, {rexy}, {rex}}))
                << "nothing removed";
            EXPECT_EQ(inHerd("SELECT count(*) FROM tree"), (Rows{{"3"}}));
            break;
        case Outcome::TakenAlong:
        case Outcome::LeftBehind: {
            const bool along = c.outcome == Outcome::TakenAlong;
            // The closing message tells what stayed: after Yes only the mating kept with Rex,
            // after No the rows tied to no animal as well.
            EXPECT_EQ(texts, (QStringList{question, backup, completed() + (along ? keptNote : note)}));
            EXPECT_EQ(inNewFile("SELECT id, name FROM tree ORDER BY id"), (Rows{{"1", "Rexy"}, {"2", "Dot"}}));
            EXPECT_EQ(inHerd("SELECT id, name FROM tree"), (Rows{{rex, "Rex"}}));
            // In the new file linked to its animal, or in the herd tied to none.
            const Rows moved = along ? Rows{{"1", "4"}, {"1", "5"}} : Rows{};
            EXPECT_EQ(inNewFile("SELECT nameId, weight FROM weights ORDER BY id"), moved);
            // After No the two weighings are still in the herd with an empty nameId, while Rex's
            // keeps its link. After Yes his is the only one.
            EXPECT_EQ(inHerd("SELECT nameId, weight FROM weights ORDER BY id"),
                      along ? (Rows{{rex, "30"}}) : (Rows{{"", "4"}, {"", "5"}, {rex, "30"}}));
            for (const char* table : perAnimal) {
                SCOPED_TRACE(table);
                const QString inNew = QStringLiteral("SELECT nameId FROM %1").arg(QLatin1String(table));
                const Rows taken = inNewFile(inNew.toUtf8().constData());
                EXPECT_EQ(taken.size(), along ? 1u : 0u);
                if (along) {
                    // Rexy is 1 in the new file and Dot 2. Treatment, show result and purchase
                    // belong to 1, heat and sale to 2, and an id from the herd would match neither
                    // place by right.
                    EXPECT_TRUE(taken[0][0] == QLatin1String("1") || taken[0][0] == QLatin1String("2"));
                }
                // After Yes the table is empty in the herd. After No it holds its one row, with
                // the link emptied and the row itself kept.
                EXPECT_EQ(query(herdConnection(), inNew), along ? Rows{} : Rows{{""}});
            }
            // The copy in the new file is linked to Dot only, her id now 2, with fatherId empty
            // because Rex did not come along. After No the group was not taken and there is no row
            // at all.
            EXPECT_EQ(inNewFile("SELECT fatherId, motherId FROM breeding"), along ? (Rows{{"", "2"}}) : Rows{})
                << "the heat takes the matings' group along";
            EXPECT_EQ(inHerd("SELECT fatherId, motherId FROM breeding"), (Rows{{rex, ""}}))
                << "the mating stays with the sire that stays, as the words said";
            EXPECT_EQ(inHerd("SELECT nameId, note FROM journal"), (Rows{{rex, "stays"}}));
            break;
        }
        }
        if (frmExport* exporter = window->findChild<frmExport*>()) exporter->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The question on the rows a split would leave tied to no animal is
// answered from the keyboard as well as with the mouse: each of its three
// buttons has its own mark, Cancel's as Yes's and No's.
TEST_F(ExportDatabase, EachAnswerToTheLeftBehindQuestionHasItsKeyboardMark)
{
    // Yes and No both carry the split through and differ in where the weighing ends up, so the
    // animal leaves the herd in both. Only Cancel keeps it there and writes no file.
    const struct {
        const char* answer;
        QMessageBox::StandardButton button;
        int key;
        bool splits; // else the split stops, nothing written
    } cases[] = {
        {"Alt+Y takes them along", QMessageBox::Yes, Qt::Key_Y, true},
        {"Alt+N leaves them behind", QMessageBox::No, Qt::Key_N, true},
        {"Alt+C stops the split", QMessageBox::Cancel, Qt::Key_C, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM tree")));
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM weights")));
        QFile::remove(target());
        const QString rex = animal(QStringLiteral("Rex"));
        row("weights", {{"nameId", rex}, {"name", QStringLiteral("Rex")}, {"weight", QStringLiteral("4")}});
        // Real message boxes are shown here in place of the scripted answers, because a keyboard
        // mark can only be tried on a button that exists.
        RealMessageBoxes boxes;
        ScriptedInput name(QStringLiteral("herd2"));
        ScriptedProgress progress;
        // The answers are used in the order of the boxes: the question by its key, then the
        // backup, then the closing message. After Cancel no second box comes, so none is queued.
        boxes.answerWithKey(c.button, c.key);
        if (c.splits) {
            boxes.answer(QMessageBox::No); // no backup
            boxes.answer(QMessageBox::Ok); // "Operation Completed"
        }
        run(true, frmExport::AllRecords, {}, {}, {rex});
        // A fatal failure inside run comes back here as an ordinary return. Going on would check
        // boxes and files of a run that never got to its end.
        if (HasFatalFailure()) return;
        ASSERT_FALSE(boxes.texts().isEmpty());
        EXPECT_EQ(boxes.texts().front(), leftBehindQuestion("    1 weighing"));
        EXPECT_EQ(boxes.texts().size(), c.splits ? 3 : 1);
        EXPECT_EQ(QFileInfo::exists(target()), c.splits);
        EXPECT_EQ(inHerd("SELECT count(*) FROM tree"), (Rows{{c.splits ? "0" : "1"}}));
        if (frmTableChoices* chooser = frmTableChoices::openWindow()) chooser->close();
        if (frmExport* exporter = window->findChild<frmExport*>()) exporter->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// An animal that left the herd in a split is gone from the main window as a
// deleted one is: the current animal, if it went, is none (the subject line
// and the Animal section no longer show it, nothing saves onto it), and one
// that stayed stays current.
TEST_F(ExportDatabase, ACurrentAnimalThatLeftInASplitIsNoneAsAfterItsDeletion)
{
    // Rex is the one split off in both cases, and what changes is who is current. The second case
    // shows that a split clears the current animal only if that animal went.
    const struct {
        const char* what;
        const char* current;
        bool gone;
    } cases[] = {
        {"the current animal split off", "Rex", true},
        {"another animal split off", "Dot", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM tree")));
        QFile::remove(target());
        const QString rex = animal(QStringLiteral("Rex"));
        const QString dot = animal(QStringLiteral("Dot"));
        const QString current = c.gone ? rex : dot;
        window->searchAgain();
        RecordList* list = window->searchPane().lstSearch;
        // From here to the end of the pass this variable hides the fixture's row(), so further
        // rows have to be entered before it.
        const int row = static_cast<int>(window->searchPane().searchListIds().indexOf(current));
        ASSERT_GE(row, 0);
        // The animal is made current by a click in the list, as a user would do it, so the subject
        // line and the Animal section are filled in the usual way.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
        ASSERT_EQ(publicVar.A->id, current);
        // The checks after the split look for the absence of "Rex". They mean something only if
        // the section did show the current animal before.
        ASSERT_TRUE(window->animalSection().grpIndividual->title().startsWith(QString::fromLatin1(c.current)));

        ScriptedInput name(QStringLiteral("herd2"));
        ScriptedProgress progress;
        messages.answer(messages::Answer::No);  // no backup
        // Exports from the list with Rex selected and not as the current record, so the same run
        // serves both cases.
        run(true, frmExport::AllRecords, {}, {}, {rex});
        ASSERT_EQ(inHerd("SELECT id FROM tree"), (Rows{{dot}})) << "Rex went, Dot stayed";

        // An empty id is how no current animal looks. If Rex's id were kept, a later save would be
        // aimed at a record that the herd no longer has.
        EXPECT_EQ(publicVar.A->id, c.gone ? QString() : dot);
        EXPECT_FALSE(window->lblSubjectAnimal->text().contains(QStringLiteral("Rex")));
        EXPECT_FALSE(window->animalSection().grpIndividual->title().contains(QStringLiteral("Rex")));
        EXPECT_FALSE(window->animalSection().lblIndividual->toPlainText().contains(QStringLiteral("Rex")));
        EXPECT_EQ(window->searchPane().searchListIds(), QStringList{dot});
        if (frmExport* exporter = window->findChild<frmExport*>()) exporter->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Cancel in the chooser of either button starts no export: no question, no
// name asked, no file, and the export window stays as it was.
TEST_F(ExportDatabase, CancelInTheChooserWritesNothing)
{
    animal(QStringLiteral("Rex"));
    const QStringList entries = dataFolderEntries();
    const QByteArray herd = bytes(herdPath);
    // Both buttons open the same chooser. Nothing is written in either pass, so the entries and
    // bytes taken before the loop hold for both.
    for (const bool split : {false, true}) {
        SCOPED_TRACE(split);
        ScriptedInput name(QStringLiteral("herd2"));
        window->menuBar()->findChild<QAction*>(QStringLiteral("mnuExport"))->trigger();
        // A plain pointer is enough here, because the window has to outlive the Cancel. The
        // comparison further down shows that it is the same window and not one opened anew.
        frmExport* exporter = window->findChild<frmExport*>();
        ASSERT_NE(exporter, nullptr);
        exporter->chooseRecords(frmExport::AllRecords);
        ASSERT_TRUE(testwait::until([&] { return !exporter->filling(); }, "the list"));
        QTest::mouseClick(split ? exporter->cmdExportSplit : exporter->cmdExportDatabase, Qt::LeftButton);
        frmTableChoices* chooser = frmTableChoices::openWindow();
        ASSERT_NE(chooser, nullptr);
        auto* cancel = chooser->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
        QTest::mouseClick(cancel, Qt::LeftButton);
        // The chooser is deleted only when its posted deletion is delivered. Without this,
        // openWindow() could still find the one just cancelled.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(frmTableChoices::openWindow(), nullptr) << "the chooser closed";
        EXPECT_FALSE(exporter->exporting());
        EXPECT_EQ(name.prompts(), QStringList{}) << "no name asked";
        EXPECT_EQ(messages.texts(), QStringList{});
        EXPECT_EQ(dataFolderEntries(), entries);
        EXPECT_EQ(bytes(herdPath), herd);
        EXPECT_EQ(window->findChild<frmExport*>(), exporter) << "the export window stays open";
        exporter->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ExportDatabase, ScreenshotOfTheChooserOverTheWindow)
{
    animal(QStringLiteral("Rex"));
    window->menuBar()->findChild<QAction*>(QStringLiteral("mnuExport"))->trigger();
    frmExport* exporter = window->findChild<frmExport*>();
    ASSERT_NE(exporter, nullptr);
    exporter->chooseRecords(frmExport::AllRecords);
    // The chooser is left open on purpose of the picture and closed in TearDown. Nothing is
    // exported, so no answers or names are scripted.
    QTest::mouseClick(exporter->cmdExportSplit, Qt::LeftButton);
    ASSERT_NE(frmTableChoices::openWindow(), nullptr);
    screenshots::saveScreen(QStringLiteral("export-split-chooser"));
}

} // namespace
