// The record bar's Delete button pressed on the real main window over a small
// database made here: which rows go from which table, what the user is told,
// and that one press goes through whole or not at all.
#include "mainwindowfixture.h"

#include "data/animals/animal.h"
#include "data/db/errorlog.h"
#include "data/db/user.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"
#include "windows/mainwindow/recordbar_delete.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

namespace {

using recorddelete::Target;

// The message is compared word for word. The two literals join into one text, so the space after
// "FOR" belongs to it.
const char* const salesRecordMissing =
    "There is no sales record created for this animal. To remove from list edit the main record and uncheck FOR "
    "SALE";

// Gives the date in the form the tests store it. Rows dated today are expected in the Journal and
// Shows lists when these are filled with option 0.
QString today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

class RecordDelete : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
    }

    // A failed statement is reported with EXPECT, because ASSERT cannot be used in a function that
    // returns a value. The returned id has a meaning only when the statement inserted a row.
    QString insert(const QString& sql, const QVariantList& values = {})
    {
        EXPECT_TRUE(herdConnection().exec(sql, values)) << sql.toStdString();
        return QString::number(herdConnection().lastInsertId());
    }
    // DEFAULT VALUES names no columns, so the same statement serves tables of different layouts,
    // as the walk over the delete table needs.
    QString blankRecord(const QString& table) { return insert(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)); }
    QStringList idsIn(const QString& table)
    {
        QStringList ids;
        // Sorting by id puts the rows in the order they were inserted, so the result can be
        // compared directly with a list of ids collected during insertion.
        db::Statement read = herdConnection().prepare(QStringLiteral("SELECT id FROM %1 ORDER BY id").arg(table));
        while (read.step() == db::Statement::Step::Row) ids << read.text(0);
        return ids;
    }
    // Shows the ids as the list's rows, column 0 the id, as the fillers do.
    static void showRows(RecordList* list, const QStringList& ids)
    {
        std::vector<QStringList> rows;
        for (const QString& id : ids) {
            // A list without columns still gets one cell, since the id is written to cells[0] on
            // the next line.
            QStringList cells(std::max(list->columnCount(), 1));
            cells[0] = id;
            rows.push_back(cells);
        }
        list->setRows(std::move(rows));
    }
    static void selectRows(RecordList* list, const QList<int>& rows)
    {
        // Select adds to what is already selected, so the old selection is cleared first. For {0,
        // 2} row 1 stays unselected, and an empty list of rows leaves nothing selected.
        list->selectionModel()->clear();
        for (const int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    static QStringList listedIds(const RecordList* list)
    {
        QStringList ids;
        for (int row = 0; row < list->rowCount(); ++row) ids << list->cell(row, 0);
        return ids;
    }
    void pressDelete(const QString& tab)
    {
        // The key is set directly and no tab is shown, so rows that a test put into a list by hand
        // are still there when the button is clicked.
        publicVar.activeTab = tab;
        QTest::mouseClick(window->recordBar().btnGenericDelete, Qt::LeftButton);
    }
    // RAISE(ABORT) undoes only the failing DELETE and leaves an open transaction open, so earlier
    // deletes of the same press stay undone only if the bar rolls them back. The trigger has a
    // fixed name and must be dropped before another is made.
    void lockDeletes(const QString& table, const QString& id)
    {
        // The id is put into the text because SQLite does not accept bound parameters inside a
        // trigger.
        insert(QStringLiteral("CREATE TRIGGER lockedRow BEFORE DELETE ON %1 WHEN OLD.id = %2 "
                              "BEGIN SELECT RAISE(ABORT, 'row is locked'); END")
                   .arg(table, id));
    }
};

// Every row of the table: on its tab (key in another case) the selected
// rows of its list go from its table, and only those.
TEST_F(RecordDelete, EveryListRowDeletesTheSelectedRowsFromItsTableAndCountsThem)
{
    // Counts the rows really tried; the check after the loop makes the test fail if the table lost
    // rows or the loop skipped them.
    int walked = 0;
    for (const recorddelete::DeleteRow& row : recorddelete::deleteRows()) {
        if (row.target != Target::Rows) continue;
        SCOPED_TRACE(row.key);
        ++walked;
        const QString table = records::tableName(row.table);
        // Three records with the first and last selected: ids[0] and ids[2] must go, and ids[1]
        // shows that an unselected row between them is left alone.
        const QStringList ids = {blankRecord(table), blankRecord(table), blankRecord(table)};
        RecordList* list = row.list(*window);
        showRows(list, ids);
        selectRows(list, {0, 2});
        ScriptedMessages msgs;

        pressDelete(QString::fromLatin1(row.key).toLower());

        EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Deleted 2 ") + QString::fromLatin1(row.kindText)});
        EXPECT_EQ(idsIn(table), QStringList{ids[1]});
        // The leftover row is removed because two keys can share a table, as For Sale and Sold do;
        // it would otherwise appear among the next key's ids.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM %1").arg(table)));
    }
    EXPECT_EQ(walked, 13);
}

TEST_F(RecordDelete, TheDispatchFollowsTheTabKeyWithTheAnimalTypeWordFirst)
{
    // The type word is set to one that is also a fixed key, so "shows" could match either way and
    // the first case shows which wins.
    herdSettings().animalType = QStringLiteral("Shows");
    const struct {
        const char* key;
        Target target;     // when a row answers
        const char* table; // "" none
    } cases[] = {
        {"shows", Target::Animals, ""},     // the type word wins over the fixed key
        {"JOURNAL", Target::Rows, "journal"},
        {"documents", Target::Document, ""},
        {"for sale", Target::Rows, "soldstock"},
        {"Sold", Target::Rows, "soldstock"},
        {"Expenditure", Target::Rows, "expenditure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const recorddelete::DeleteRow* row = recorddelete::deleteRowFor(QString::fromLatin1(c.key), herdSettings().animalType);
        // ASSERT, because the lines below read through the pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->target, c.target);
        // The table is looked up only for rows that delete from a list. For the other targets a
        // null QString is compared with "", which Qt treats as equal.
        EXPECT_EQ(row->target == Target::Rows ? records::tableName(row->table) : QString(), QString::fromLatin1(c.table));
    }
    // These keys have no entry, and neither has the empty key; with "Dog" as the type word none of
    // them matches that either.
    for (const char* key : {"Tree", "Descendants", "Pairs", "Health Notes", ""})
        EXPECT_EQ(recorddelete::deleteRowFor(QString::fromLatin1(key), QStringLiteral("Dog")), nullptr) << key;
}

TEST_F(RecordDelete, TabsWithoutARowDoNothing)
{
    // One journal entry and one animal stand as witnesses: both must still be there after the four
    // presses.
    const QString journal = insert(QStringLiteral("INSERT INTO journal (journalDate) VALUES (?)"), {today()});
    const QString rex = insert(QStringLiteral("INSERT INTO tree (name) VALUES ('Rex')"));
    for (const char* key : {"Tree", "Descendants", "Pairs", "Health Notes"}) {
        SCOPED_TRACE(key);
        ScriptedMessages msgs;
        pressDelete(QString::fromLatin1(key));
        EXPECT_TRUE(msgs.texts().isEmpty());
    }
    EXPECT_EQ(idsIn(QStringLiteral("journal")), QStringList{journal});
    EXPECT_EQ(idsIn(QStringLiteral("tree")), QStringList{rex});
}

// One press on the Journal list: all its rows go, or none.
TEST_F(RecordDelete, APressDeletesAllSelectedRowsOrNone)
{
    // Selecting nothing counts as a press that succeeded with 0 records. In the last case row 0
    // can be deleted and row 1 cannot, so all four entries must remain.
    const struct {
        const char* name;
        QList<int> selected;
        int lockedRow; // -1: nothing locked
        QStringList told;
        bool selectedGo;
    } cases[] = {
        {"three selected", {0, 1, 2}, -1, {"Deleted 3 journal records"}, true},
        {"none selected", {}, -1, {"Deleted 0 journal records"}, true},
        {"the second fails", {0, 1, 2}, 1, {"Failed to delete record - row is locked"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList ids;
        for (int i = 0; i < 4; ++i)
            ids << insert(QStringLiteral("INSERT INTO journal (journalDate, note) VALUES (?, ?)"),
                          {today(), QStringLiteral("entry %1").arg(i)});
        AnimalSection& section = window->animalSection();
        section.fillJournalList(0);
        // The cases use row numbers 0 to 2, so the list must really hold the four entries before
        // anything is selected or locked.
        ASSERT_EQ(section.lstJournal->rowCount(), 4);
        // The id is read from the list and not from ids, because the list need not show entries in
        // the order they were inserted.
        if (c.lockedRow >= 0) lockDeletes(QStringLiteral("journal"), section.lstJournal->cell(c.lockedRow, 0));
        // Starts with all four ids and loses the selected ones only where the press should
        // succeed: three selected leave one, while a failed press leaves four.
        QStringList remaining = ids;
        if (c.selectedGo)
            for (const int row : c.selected) remaining.removeOne(section.lstJournal->cell(row, 0));
        selectRows(section.lstJournal, c.selected);
        ScriptedMessages msgs;

        pressDelete(QStringLiteral("Journal"));

        EXPECT_EQ(msgs.texts(), c.told);
        EXPECT_EQ(idsIn(QStringLiteral("journal")), remaining);
        QStringList listed = listedIds(section.lstJournal);
        // Ids are compared as numbers, because as text "10" would come before "9" and the order
        // would not match the one from the database.
        std::sort(listed.begin(), listed.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        EXPECT_EQ(listed, remaining) << "the list was filled again";
        // The trigger goes before the cleanup, since it would also stop the DELETE below from
        // removing the locked entry.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DROP TRIGGER IF EXISTS lockedRow")));
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM journal")));
    }
}

TEST_F(RecordDelete, ThreeSelectedShowsGoAndTheListIsFilledAgain)
{
    const QString bella = insert(QStringLiteral("INSERT INTO tree (name) VALUES ('Bella')"));
    QStringList ids;
    for (const char* show : {"Spring", "Summer", "Autumn", "Winter"})
        ids << insert(QStringLiteral("INSERT INTO shows (nameId, show, showDate) VALUES (?, ?, ?)"),
                      {bella, QString::fromLatin1(show), today()});
    AnimalSection& section = window->animalSection();
    section.FillShowList(0);
    ASSERT_EQ(section.lstShows->rowCount(), 4);
    QList<int> chosen;
    // The rows are picked by id, so the test does not depend on how the list sorts the shows; the
    // second one inserted, Summer, is left out.
    for (int row = 0; row < 4; ++row)
        if (section.lstShows->cell(row, 0) != ids[1]) chosen << row;
    selectRows(section.lstShows, chosen);
    ScriptedMessages msgs;

    pressDelete(QStringLiteral("Shows"));

    EXPECT_EQ(msgs.texts(), QStringList{"Deleted 3 Show records"});
    EXPECT_EQ(idsIn(QStringLiteral("shows")), QStringList{ids[1]});
    EXPECT_EQ(listedIds(section.lstShows), QStringList{ids[1]});
}

// A For Sale row without a sales record ends the press: the rows above it
// are deleted, the ones below stay, and the user is told why.
TEST_F(RecordDelete, ForSaleStopsAtAnAnimalWithoutASalesRecord)
{
    // The table is written soldStock here and soldstock elsewhere; SQLite ignores case in table
    // names, so both mean the same table.
    const QStringList sales = {blankRecord(QStringLiteral("soldStock")), blankRecord(QStringLiteral("soldStock"))};
    RecordList* list = window->financeSection().lstForSale;
    // The middle row has an empty id, which stands for an animal without a sales record. Rows 0, 1
    // and 2 are all selected, so sales[0] goes, the press ends at row 1, and sales[1] stays.
    showRows(list, {sales[0], QString(), sales[1]});
    selectRows(list, {0, 1, 2});
    ScriptedMessages msgs;

    pressDelete(QStringLiteral("For Sale"));

    EXPECT_EQ(msgs.texts(), QStringList{salesRecordMissing});
    EXPECT_EQ(idsIn(QStringLiteral("soldStock")), QStringList{sales[1]});
}

TEST_F(RecordDelete, TheAnimalTabDeletesTheAnimalsSelectedInTheSearchList)
{
    const QString dog = herdSettings().animalType;
    const QString rex = insert(QStringLiteral("INSERT INTO tree (name) VALUES ('Rex')"));
    window->searchPane().searchCharacter();
    RecordList* search = window->searchPane().lstSearch;
    // With a single row listed, index 0 below is certain to be Rex.
    ASSERT_EQ(search->rowCount(), 1);
    search->setListIndex(0);
    ScriptedMessages msgs;
    // The answer is queued before the press, because the question is asked and answered while the
    // click is still being handled.
    msgs.answer(messages::Answer::Yes);

    // The type word is sent in capitals, so the match has to ignore case for the animal to be
    // deleted.
    pressDelete(dog.toUpper());

    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("Delete Record?"));
    EXPECT_TRUE(idsIn(QStringLiteral("tree")).isEmpty());
}

// ---- Documents ----

class DocumentDelete : public RecordDelete {
protected:
    void SetUp() override
    {
        RecordDelete::SetUp();
        ASSERT_EQ(herdDocuments(), folder.filePath(QStringLiteral("data/Docfiles")));
        // The folder name joins the prefix and name of the animal inserted below, "Oak" and
        // "Bella", so its documents page lists the files written here.
        animalFolder = QDir(herdDocuments()).filePath(QStringLiteral("Oak_Bella"));
        ASSERT_TRUE(QDir().mkpath(animalFolder));
        // This file lies one level above the animal's folder, where "../outside.txt" and link.txt
        // both lead.
        outside = QDir(herdDocuments()).filePath(QStringLiteral("outside.txt"));
        testfiles::writeFile(outside, "kept");
        for (const char* name : {"a.txt", "b.txt"}) testfiles::writeFile(inFolder(name), "doc");
        ASSERT_TRUE(QFile::link(outside, inFolder("link.txt")));
        window->SetCurrentAnimal(insert(QStringLiteral("INSERT INTO tree (prefix, name) VALUES ('Oak', 'Bella')")));
        // The Documents page shown, as choosing its tab does.
        window->animalSection().tabstripIndividual->setValue(0);
        // Page 0 is set first so that going to 5 is a real change of page.
        window->animalSection().tabstripIndividual->setValue(5);
        ASSERT_EQ(publicVar.activeTab, QStringLiteral("Documents"));
    }
    QString inFolder(const char* name) const { return QDir(animalFolder).filePath(QString::fromLatin1(name)); }
    // Column 3 of the documents list holds the file name. A name that is not listed gives -1,
    // which the cases below also use to leave no row chosen.
    int rowOf(const QString& name) const
    {
        const RecordList* list = window->animalSection().lstDocuments;
        for (int row = 0; row < list->rowCount(); ++row)
            if (list->cell(row, 3) == name) return row;
        return -1;
    }

    QString animalFolder;
    QString outside;
};

TEST_F(DocumentDelete, OnlyTheSelectedFileInsideTheAnimalsFolderGoesAfterYes)
{
    const QString chooseFile = QStringLiteral("Please chose a file to delete");
    const QString question = QStringLiteral(
        "Are you sure you want to permanently delete\nb.txt from the Velmoran folder?\n"
        "Note: The original (source) copy of the file will not be deleted.");
    // The refused cases have Yes queued but expect only the request to choose a file: the question
    // must not even be asked for a name or link that leads out of the folder.
    const struct {
        const char* name;
        const char* selected;  // "" none
        const char* rowText;   // written over the row's file name; "" keeps it
        messages::Answer answer;
        QStringList told;
        QStringList gone;
    } cases[] = {
        {"no row", "", "", messages::Answer::Yes, {chooseFile}, {}},
        {"answered No", "b.txt", "", messages::Answer::No, {question}, {}},
        {"a name leading out", "a.txt", "../outside.txt", messages::Answer::Yes, {chooseFile}, {}},
        {"a link to a file elsewhere", "link.txt", "", messages::Answer::Yes, {chooseFile}, {}},
        {"answered Yes", "b.txt", "", messages::Answer::Yes, {question}, {"b.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordList* list = window->animalSection().lstDocuments;
        // Loading the page anew also replaces the file name that an earlier case wrote over a row.
        window->animalSection().loadDocuments();
        // An empty name matches no listed file, so rowOf() gives -1 and nothing is chosen.
        const int row = rowOf(QString::fromLatin1(c.selected));
        list->setListIndex(row);
        if (*c.rowText) list->setCell(row, 3, QString::fromLatin1(c.rowText));
        ScriptedMessages msgs;
        msgs.answer(c.answer);

        QTest::mouseClick(window->recordBar().btnGenericDelete, Qt::LeftButton);

        EXPECT_EQ(msgs.texts(), c.told);
        // exists() follows a link to its target, so isSymLink() is asked as well to see whether
        // the link itself is still there.
        for (const char* name : {"a.txt", "b.txt", "link.txt"})
            EXPECT_EQ(QFileInfo(inFolder(name)).isSymLink() || QFileInfo::exists(inFolder(name)),
                      !c.gone.contains(QString::fromLatin1(name)))
                << name;
        // Checked after every case: whichever way the press ends, the file outside the folder must
        // remain.
        EXPECT_TRUE(QFileInfo::exists(outside));
        if (c.answer == messages::Answer::Yes && !c.gone.isEmpty()) {
            EXPECT_EQ(rowOf(QStringLiteral("b.txt")), -1) << "the page was loaded again";
        }
    }
}

// Marks a file undeletable, for root too; false where the system does not allow it.
bool setImmutable(const QString& path, bool on)
{
    // The immutable attribute keeps a file from being deleted even by root. A missing program, a
    // crash, a nonzero exit code or more than 10 seconds all count as false.
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"), path});
    return chattr.waitForFinished(10000) && chattr.exitStatus() == QProcess::NormalExit && chattr.exitCode() == 0;
}

// A file the folder will not give up stays listed; the user is told to close
// it, and the log says why it stayed.
TEST_F(DocumentDelete, AFileThatCannotBeRemovedIsToldAndLoggedAndStays)
{
    const QFileDevice::Permissions writable = QFile::permissions(animalFolder);
    // The destructor undoes the changes however the test ends, including a failed ASSERT or a
    // skip, both of which return early. Otherwise the test's folder could not be cleared away.
    struct Release {
        QString folder;
        QFileDevice::Permissions permissions;
        QString immutable;
        ~Release()
        {
            if (!immutable.isEmpty()) setImmutable(immutable, false);
            QFile::setPermissions(folder, permissions);
        }
    } release{animalFolder, writable, {}};
    // Deleting a file needs write permission on its folder, not on the file. Read and execute
    // stay, so the page can still list the documents.
    ASSERT_TRUE(QFile::setPermissions(animalFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // A read-only folder does not bind root: the file itself is made undeletable.
    if (geteuid() == 0) {
        if (!setImmutable(inFolder("b.txt"), true)) GTEST_SKIP() << "files cannot be made undeletable here";
        // Noted only once the attribute is really set, so the destructor clears it just when there
        // is something to clear.
        release.immutable = inFolder("b.txt");
    }
    window->animalSection().loadDocuments();
    window->animalSection().lstDocuments->setListIndex(rowOf(QStringLiteral("b.txt")));
    // The log is emptied first, so the entry found below comes from this press.
    Error::clearLog();
    ScriptedMessages msgs;
    msgs.answer(messages::Answer::Yes);

    QTest::mouseClick(window->recordBar().btnGenericDelete, Qt::LeftButton);

    // The first text is the question and the second the failure; the size is asserted before index
    // 1 is read.
    ASSERT_EQ(msgs.texts().size(), 2);
    EXPECT_EQ(msgs.texts()[1], QStringLiteral("File is in use, close the file and try again."));
    EXPECT_TRUE(QFileInfo::exists(inFolder("b.txt")));
    EXPECT_NE(rowOf(QStringLiteral("b.txt")), -1);
    const QString log = QString::fromUtf8(testfiles::readFile(Error::logFilePath()));
    EXPECT_TRUE(log.contains(QStringLiteral("RecordBar.deleteDocument: ") + inFolder("b.txt"))) << log.toStdString();
}

} // namespace
