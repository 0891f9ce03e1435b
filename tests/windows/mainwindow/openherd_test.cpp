// The herd the main window holds: the one its open step connected, gone once
// the file has closed, and the lists and workers that read beside it.

#include "mainwindowfixture.h"
#include "support/filedescriptors.h"
#include "support/openfile.h"
#include "data/lineage/herdcaches.h"
#include "data/db/undodata.h"

#include "data/lineage/animalsdictionary.h"
#include "data/herd/connectdata.h"
#include "data/herd/herd.h"
#include "data/search/searchlist.h"
#include "widgets/controls/recordlist.h"
#include "windows/mainwindow/searchlistdelegate.h"
#include "data/db/user.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"
#include "support/waitfor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <functional>
#include <memory>

namespace {

// Animals 1..3000 named "<prefix><id>", each with a sale and a journal entry
// when `withRows`: enough for the lists to read their names as rows are shown.
void fillHerd(const QString& path, const QString& prefix, bool withRows)
{
    db::Connection herd;
    ASSERT_TRUE(herd.open(path, programSettings::databaseKey()));
    const QString ids =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) ");
    ASSERT_TRUE(herd.exec(ids + QStringLiteral("INSERT INTO tree (id, name) SELECT i, ? || i FROM n"), {prefix}));
    if (!withRows) return;
    ASSERT_TRUE(
        herd.exec(ids + QStringLiteral("INSERT INTO soldstock (nameId, DateSold) SELECT i, '2024-05-01' FROM n")));
    ASSERT_TRUE(herd.exec(ids + QStringLiteral("INSERT INTO journal (nameId, journalDate, journalTime, note) "
                                               "SELECT i, '2024-05-01', '10:00', 'entry' FROM n")));
}

QString nameIn(db::Connection& connection, qint64 id)
{
    auto rs = dataConnect::GetRecordset(connection, QStringLiteral("SELECT name FROM tree WHERE id = ?"), {id});
    return rs ? dataConnect::GetFieldString(rs.get(), QStringLiteral("name"), true) : QString();
}

class OpenHerdTest : public MainWindowFixture {
protected:
    std::shared_ptr<Herd> herd() const { return window->openHerd(); }
    static QString native(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }
};

TEST_F(OpenHerdTest, TheWindowHoldsTheHerdItOpenedAndLetsGoOfItOnClosing)
{
    EXPECT_EQ(herd(), nullptr);
    const QString first = makeDatabase(QStringLiteral("First.qbx"));
    fillHerd(first, QStringLiteral("First "), false);
    const QString second = makeDatabase(QStringLiteral("Second.qbx"));
    fillHerd(second, QStringLiteral("Second "), false);

    window->OpenFile(first, true);
    const std::weak_ptr<Herd> firstHerd = herd();
    ASSERT_NE(herd(), nullptr);
    EXPECT_EQ(herd()->path(), native(first));
    EXPECT_EQ(nameIn(herd()->connection(), 7), QStringLiteral("First 7"));
    EXPECT_EQ(openFilePath(), native(first));

    // Opening the next file ends the first herd: nothing of it stays reachable.
    window->OpenFile(second, true);
    EXPECT_TRUE(firstHerd.expired());
    ASSERT_NE(herd(), nullptr);
    EXPECT_EQ(herd()->path(), native(second));
    EXPECT_EQ(nameIn(herd()->connection(), 7), QStringLiteral("Second 7"));

    // Closed as the toolbar's Open and the open page close it.
    const std::weak_ptr<Herd> secondHerd = herd();
    closeFile();
    EXPECT_EQ(herd(), nullptr);
    EXPECT_TRUE(secondHerd.expired());

    // A file that does not open leaves the window holding none.
    window->OpenFile(first, true);
    ASSERT_NE(herd(), nullptr);
    const QString broken = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Broken.qbx"));
    testfiles::writeFile(broken, QByteArray("no database at all, only text"));
    ScriptedMessages msgs;
    window->OpenFile(broken, true);
    ASSERT_EQ(msgs.texts().size(), 1);
    EXPECT_TRUE(msgs.texts().first().startsWith(QStringLiteral("Cannot connect to database\n") + native(broken)))
        << msgs.texts().first().toStdString();
    EXPECT_EQ(herd(), nullptr);
}

// The opening fills the search list before the readers aside start on the
// file: on a large file they would otherwise decrypt its pages beside the
// list's own read. The animals' read begins by handing out an empty list.
TEST_F(OpenHerdTest, TheReadersAsideStartOnceTheSearchListIsFilled)
{
    const QString first = makeDatabase(QStringLiteral("First.qbx"));
    fillHerd(first, QStringLiteral("First "), false);
    const QString second = makeDatabase(QStringLiteral("Second.qbx"));
    fillHerd(second, QStringLiteral("Second "), false);
    window->OpenFile(first, true);
    ASSERT_NE(herd(), nullptr);

    // Each time the list takes rows of the second file: whether the second
    // herd's dictionary had begun to load by then.
    std::vector<int> rowsAtFill;
    std::vector<bool> loadBegunAtFill;
    RecordList* list = window->searchPane().lstSearch;
    const QAbstractItemModel& model = searchlist::SearchListParts::of(list).model();
    const auto noteFill = [&] {
        const std::shared_ptr<Herd> open = herd();
        if (list->rowCount() == 0 || !open || open->path() != native(second)) return;
        rowsAtFill.push_back(list->rowCount());
        loadBegunAtFill.push_back(open->animals().dictionary() != nullptr);
    };
    const QMetaObject::Connection reset = QObject::connect(&model, &QAbstractItemModel::modelReset, noteFill);
    const QMetaObject::Connection inserted = QObject::connect(&model, &QAbstractItemModel::rowsInserted, noteFill);
    window->OpenFile(second, true);
    QObject::disconnect(reset);
    QObject::disconnect(inserted);
    ASSERT_EQ(herd()->path(), native(second));
    ASSERT_FALSE(rowsAtFill.empty());
    EXPECT_EQ(rowsAtFill.back(), 3000);
    for (const bool begun : loadBegunAtFill) EXPECT_FALSE(begun);
    // The animals' read began once the list was filled: it handed out an empty list at once.
    EXPECT_NE(herd()->animals().dictionary(), nullptr);
    EXPECT_TRUE(list->cell(0, 0).startsWith(QLatin1String("Second "))) << list->cell(0, 0).toStdString();
    EXPECT_EQ(list->rowCount(), 3000);
}


// The workers the opening starts on the herd's file (the pedigree and the
// animals read aside) have closed it once the window has let go of it: the
// file is then removed and made anew at the same name, and a reader left on
// the old one would take the new file's rollback journal for its own and
// play it into the old file, failing the new file's first write.
TEST_F(OpenHerdTest, NoReaderOfAHerdFileIsLeftOnceTheWindowHasLetGoOfIt)
{
    const QString other = makeDatabase(QStringLiteral("Other.qbx"));
    const struct {
        const char* name;
        std::function<void(frmTree*)> letGo;
    } cases[] = {
        {"opening another file", [other](frmTree* window) { window->OpenFile(other, true); }},
        {"closing the file", [this](frmTree*) { closeFile(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A few rounds: each reader has to be met while it reads.
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE(round);
            const QString path = makeDatabase();
            fillHerd(path, QStringLiteral("Herd "), false);
            struct stat file {};
            ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &file), 0);
            window->OpenFile(path, true);
            ASSERT_NE(herd(), nullptr);

            c.letGo(window);
            EXPECT_EQ(descriptorsOf(file), 0) << "a reader of the file let go of still holds it";

            ASSERT_TRUE(QFile::remove(path));
            db::Connection remade;
            ASSERT_TRUE(remade.open(path, programSettings::databaseKey(), true));
            EXPECT_TRUE(dataConnect::makeFields(remade)) << remade.lastError().toStdString();
            EXPECT_EQ(testSettings::writeCompleteSettings(remade), QString());
            remade.close();
            ASSERT_TRUE(QFile::remove(path));
        }
    }
}

// The program's herd open in the main window and a worker reading a second
// file on a view of its own, at the same time: each reads its own rows.
TEST_F(OpenHerdTest, AWorkersViewOfAnotherFileReadsItsRowsBesideTheProgramsHerd)
{
    const QString ours = makeDatabase(QStringLiteral("Ours.qbx"));
    fillHerd(ours, QStringLiteral("Ours "), false);
    const QString theirs = makeDatabase(QStringLiteral("Theirs.qbx"));
    fillHerd(theirs, QStringLiteral("Theirs "), false);

    window->OpenFile(ours, true);
    ASSERT_NE(herd(), nullptr);
    loadAnimalsDictionary worker;
    std::shared_ptr<const AnimalsDictionary> theirDictionary;
    bool workerDone = false;
    QObject::connect(&worker, &loadAnimalsDictionary::finished, [&workerDone] { workerDone = true; });
    worker.LoadAnimalsFromDb(theirs, programSettings::databaseKey(), theirDictionary);

    // While the worker reads, the window's search reads the program's herd.
    window->searchPane().txtFind->setText(QStringLiteral("Ours 12"));
    window->searchPane().searchCharacter();
    EXPECT_EQ(nameIn(herd()->connection(), 12), QStringLiteral("Ours 12"));

    ASSERT_TRUE(testwait::until([&workerDone] { return workerDone; }, "the worker's dictionary"));
    ASSERT_TRUE(testwait::until([this] { return !herd()->animals().isRunning(); }, "the program's dictionary"));
    ASSERT_TRUE(theirDictionary);
    ASSERT_EQ(theirDictionary->size(), 3000);
    EXPECT_EQ(theirDictionary->find(QStringLiteral("12"))->name, QStringLiteral("Theirs 12"));
    const std::shared_ptr<const AnimalsDictionary> ourDictionary = herd()->animals().dictionary();
    ASSERT_TRUE(ourDictionary);
    ASSERT_EQ(ourDictionary->size(), 3000);
    EXPECT_EQ(ourDictionary->find(QStringLiteral("12"))->name, QStringLiteral("Ours 12"));
    const lists::SearchListModel& found = searchlist::SearchListParts::of(window->searchPane().lstSearch).model();
    ASSERT_GT(found.rowCount(), 0);
    for (int row = 0; row < found.rowCount(); ++row)
        EXPECT_TRUE(found.data(found.index(row, 0)).toString().startsWith(QLatin1String("Ours 12")));
    EXPECT_EQ(herd()->path(), native(ours));
}

// A list that reads its animals' names as its rows are shown, filled from one
// herd and left standing while the window's open step closes it and opens
// another file with other animals at the same ids: read to its last row, it
// shows none of them.
struct LazyList {
    const char* name;
    std::function<RecordList*(frmTree&)> fill;
    int nameColumn;
};

class LazyListsAcrossOpenings : public OpenHerdTest, public ::testing::WithParamInterface<LazyList> {};

TEST_P(LazyListsAcrossOpenings, PaintNoRowOfTheNextHerd)
{
    const QString ours = makeDatabase(QStringLiteral("Ours.qbx"));
    fillHerd(ours, QStringLiteral("Ours "), true);
    const QString next = makeDatabase(QStringLiteral("Next.qbx"));
    fillHerd(next, QStringLiteral("Other "), false);
    window->OpenFile(ours, true);
    ASSERT_NE(herd(), nullptr);

    RecordList* list = GetParam().fill(*window);
    const int column = GetParam().nameColumn;
    ASSERT_EQ(list->rowCount(), 3000);
    list->grab();  // its first rows shown while their herd is open
    EXPECT_TRUE(list->cell(0, column).startsWith(QLatin1String("Ours "))) << list->cell(0, column).toStdString();

    window->OpenFile(next, true);
    ASSERT_EQ(herd()->path(), native(next));
    ASSERT_EQ(list->rowCount(), 3000);  // the list still stands, its names mostly unread
    for (int row = 0; row < list->rowCount(); row += 20) {
        list->scrollTo(list->model()->index(row, column));
        list->grab();
    }
    for (int row = 0; row < list->rowCount(); ++row)
        ASSERT_FALSE(list->cell(row, column).startsWith(QLatin1String("Other "))) << row;
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, LazyListsAcrossOpenings,
    ::testing::Values(LazyList{"Sold",
                               [](frmTree& window) {
                                   window.financeSection().FillSoldList(4);  // every sale
                                   return window.financeSection().lstSold;
                               },
                               1},
                      LazyList{"Journal",
                               [](frmTree& window) {
                                   window.animalSection().fillJournalList(3);  // every entry
                                   return window.animalSection().lstJournal;
                               },
                               3}),
    [](const ::testing::TestParamInfo<LazyList>& info) { return std::string(info.param.name); });

} // namespace

// An opening that writes to the file (here: an index the file lacks) leaves
// the copy of the file as it now stands prepared beside, as any write does,
// so the first action takes it and copies nothing while the window waits;
// an opening that writes nothing prepares no copy.
class OpeningWrites : public MainWindowFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(OpeningWrites, PrepareTheFirstActionsUndoCopyBeside)
{
    const bool lacksAnIndex = GetParam();
    const QString path = makeDatabase();
    {
        db::Connection file;
        ASSERT_TRUE(file.open(path, programSettings::databaseKey()));
        ASSERT_TRUE(file.exec(QStringLiteral("UPDATE settings SET autoSave = 'True' WHERE id = 1")));
    }
    // Opened once before, so the opening has nothing of its own left to store.
    window->OpenFile(path, true);
    ASSERT_EQ(openFilePath(), path);
    closeFile();
    if (lacksAnIndex) {
        db::Connection file;
        ASSERT_TRUE(file.open(path, programSettings::databaseKey()));
        ASSERT_TRUE(file.exec(QStringLiteral("DROP INDEX tree_breed")));
    }
    undoData::waitForFinished();
    const QString prepared = undoData::preparedPathFor(path, publicVar.appDataFolder);
    QFile::remove(prepared);

    window->OpenFile(path, true);
    ASSERT_EQ(openFilePath(), path);
    undoData::waitForFinished();
    EXPECT_EQ(QFileInfo::exists(prepared), lacksAnIndex);
    if (!lacksAnIndex) return;
    const undoData::StartResult first = undoData::start(path, true);
    EXPECT_EQ(first.state, undoData::Started::Copied) << first.reason.toStdString();
    EXPECT_FALSE(QFileInfo::exists(prepared)) << "the prepared copy became the undo copy";
    db::Connection copy;
    ASSERT_TRUE(copy.openReadOnly(undoData::copyPathFor(path, publicVar.appDataFolder), programSettings::databaseKey()));
    db::Statement index = copy.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'tree_breed'"));
    ASSERT_EQ(index.step(), db::Statement::Step::Row);
    EXPECT_EQ(index.integer(0), 1) << "the undo copy holds the file as the opening left it";
}

INSTANTIATE_TEST_SUITE_P(Openings, OpeningWrites, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "OneThatBuildsAMissingIndex" : "OneThatWritesNothing";
                         });
