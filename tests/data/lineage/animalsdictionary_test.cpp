#include "data/lineage/animalsdictionary.h"
#include "data/lineage/herdcaches.h"

#include "base/programsettings.h"
#include "base/workerthreads.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/animals/lookups.h"
#include "data/db/schema.h"

#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using Entry = AnimalsDictionary::Entry;

// A value of a tree column: text, or SQL NULL.
using Cell = std::optional<QString>;

struct Row {
    Cell prefix, name, suffix, fatherId, motherId, dob;
};

QVariant cell(const Cell& value) { return value ? QVariant(*value) : QVariant(); }

void insertRow(db::Connection& connection, const Row& row)
{
    const bool ok = connection.exec(
        QStringLiteral("INSERT INTO tree (prefix, name, suffix, fatherId, motherId, dob) VALUES (?, ?, ?, ?, ?, ?)"),
        {cell(row.prefix), cell(row.name), cell(row.suffix), cell(row.fatherId), cell(row.motherId), cell(row.dob)});
    EXPECT_TRUE(ok) << connection.lastError().toStdString();
}

// The load done the plain way, one query for the rows and one look-up of the
// title name per row, on `connection`: what the background load must equal.
AnimalsDictionary referenceLoad(db::Connection& connection)
{
    AnimalsDictionary dictionary;
    auto rs = dataConnect::GetRecordset(connection, QStringLiteral("SELECT id,name,fatherId,motherid FROM tree ORDER By DOB"));
    if (!rs) return dictionary;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        const QString id = dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true);
        dictionary.insert({id, dataConnect::getName(connection, id, QStringLiteral("titlename"), false),
                           dataConnect::GetFieldString(rs.get(), QStringLiteral("fatherId"), true),
                           dataConnect::GetFieldString(rs.get(), QStringLiteral("motherId"), true)});
    }
    return dictionary;
}

// A herd of `count` animals with the awkward data of real files: names in
// the stored form with apostrophes and escaped characters, missing and
// shared dates of birth, NULL and empty parents.
void fillHerd(db::Connection& connection, int count, const QString& namePrefix, quint32 seed)
{
    QRandomGenerator random(seed);
    const QStringList prefixes{"", "", "Ostrevane", "O`Hara", "Sunny -chr38- Bright", "Vale"};
    const QStringList suffixes{"", "", "", "Jr", "II"};
    db::Transaction transaction(connection);
    for (int i = 1; i <= count; ++i) {
        Row row;
        row.prefix = random.bounded(10) == 0 ? Cell() : Cell(prefixes.at(random.bounded(prefixes.size())));
        row.name = QStringLiteral("%1 %2").arg(namePrefix).arg(i);
        row.suffix = random.bounded(10) == 0 ? Cell() : Cell(suffixes.at(random.bounded(suffixes.size())));
        // Parents are earlier rows, so ids exist; a few are unknown or NULL.
        const auto parent = [&]() -> Cell {
            const int roll = random.bounded(20);
            if (roll == 0 || i < 3) return roll == 1 ? Cell() : Cell(QString());
            return QString::number(1 + random.bounded(i - 1));
        };
        row.fatherId = parent();
        row.motherId = parent();
        const int dobRoll = random.bounded(30);
        if (dobRoll == 0) row.dob = Cell();
        else if (dobRoll == 1) row.dob = QString();
        else row.dob = QDate(2000, 1, 1).addDays(random.bounded(400)).toString(Qt::ISODate);
        insertRow(connection, row);
    }
    EXPECT_TRUE(transaction.commit());
}

// Creates a database file with the full schema and `count` animals.
QString makeHerdFile(const QString& folder, const QString& fileName, int count, const QString& namePrefix,
                     quint32 seed)
{
    const QString path = folder + QLatin1Char('/') + fileName;
    db::Connection connection;
    EXPECT_TRUE(connection.open(path, TestDatabase::key, true));
    EXPECT_TRUE(dataConnect::makeFields(connection));
    fillHerd(connection, count, namePrefix, seed);
    return path;
}

// The reference load of another file, through a connection of its own.
AnimalsDictionary referenceLoadOf(const QString& path)
{
    db::Connection connection;
    EXPECT_TRUE(connection.open(path, TestDatabase::key));
    return referenceLoad(connection);
}

// Runs the event loop until the loader's last load has ended; false on a time-out.
bool waitUntilFinished(loadAnimalsDictionary& loader)
{
    if (!loader.isRunning()) return true;
    QEventLoop loop;
    QObject::connect(&loader, &loadAnimalsDictionary::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    return !loader.isRunning();
}

// Lets every worker end and delivers its end to the loader, so that a run
// overtaken or cancelled has had every chance to install something.
void settleWorkers()
{
    workerThreads::waitForDone();
    QCoreApplication::sendPostedEvents();
}

// Every dictionary the loader installs, in order.
struct SwapLog {
    explicit SwapLog(loadAnimalsDictionary& loader)
    {
        QObject::connect(&loader, &loadAnimalsDictionary::replaced, &loader,
                         [this](std::shared_ptr<const AnimalsDictionary> d) { swaps.push_back(std::move(d)); });
        QObject::connect(&loader, &loadAnimalsDictionary::finished, &loader, [this] { ++finishedCount; });
    }
    std::vector<std::shared_ptr<const AnimalsDictionary>> swaps;
    int finishedCount = 0;
};

// The dictionary a load of the file gives through the loader.
AnimalsDictionary loadThroughLoader(const QString& path, const QByteArray& key)
{
    std::shared_ptr<const AnimalsDictionary> animals;
    loadAnimalsDictionary loader;
    loader.LoadAnimalsFromDb(path, key, animals);
    EXPECT_TRUE(waitUntilFinished(loader));
    return animals ? *animals : AnimalsDictionary();
}

} // namespace

TEST(AnimalsDictionaryTest, InsertKeepsOrderAndReplacesInPlace)
{
    AnimalsDictionary dictionary;
    dictionary.insert({"7", "Ace", "", ""});
    dictionary.insert({"3", "Bea", "7", ""});
    dictionary.insert({"7", "Ace II", "1", "2"});

    ASSERT_EQ(dictionary.size(), 2);
    EXPECT_EQ(dictionary.at(0), (Entry{"7", "Ace II", "1", "2"}));
    EXPECT_EQ(dictionary.at(1), (Entry{"3", "Bea", "7", ""}));
    ASSERT_TRUE(dictionary.find("3"));
    EXPECT_EQ(dictionary.find("3")->fatherId, "7");
    EXPECT_FALSE(dictionary.find("4"));
    EXPECT_FALSE(dictionary.contains("4"));
}

// Ids and parent ids at the edges of the dictionary's compact numbers: each
// comes back as it went in, is found by its id, and keeps its entry when
// another entry takes the place of an earlier one or the entries move.
TEST(AnimalsDictionaryTest, IdsOfEveryWidthComeBackAsStored)
{
    const std::vector<QString> ids{
        "0", "1", "2147483647", "2147483648", "4294967295", "4294967296", "-1", "-2147483648",
        "999999999999999999", "-999999999999999999", "1000000000000000000", "007", "x2147483648",
    };
    AnimalsDictionary dictionary;
    std::vector<Entry> expected;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const QString& father = ids[(i + 1) % ids.size()];
        const QString& mother = ids[(i + 5) % ids.size()];
        expected.push_back({ids[i], QStringLiteral("Animal %1").arg(i), father, mother});
        dictionary.insert(expected.back());
    }
    // Every second entry again under its own id, with the parents swapped.
    for (std::size_t i = 0; i < ids.size(); i += 2) {
        std::swap(expected[i].fatherId, expected[i].motherId);
        expected[i].name += QStringLiteral(" again");
        dictionary.insert(expected[i]);
    }
    // Last first.
    std::vector<quint32> reversed;
    for (std::size_t i = ids.size(); i-- > 0;) reversed.push_back(quint32(i));
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "after the entries moved" : "as inserted");
        if (moved) {
            dictionary.arrange(reversed);
            std::reverse(expected.begin(), expected.end());
        }
        ASSERT_EQ(dictionary.size(), qsizetype(ids.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i].id.toStdString());
            EXPECT_EQ(dictionary.at(qsizetype(i)), expected[i]);
            ASSERT_TRUE(dictionary.find(expected[i].id));
            EXPECT_EQ(*dictionary.find(expected[i].id), expected[i]);
        }
    }
    for (const char* absent : {"2", "2147483649", "-2", "4294967297", "7"}) EXPECT_FALSE(dictionary.contains(absent));
}

TEST(AnimalsDictionaryTest, EntriesCarryTitleNameAndStoredParents)
{
    TestDatabase database;
    struct Case {
        const char* label;
        Row row;
        Entry expected;  // id filled in below
    };
    const std::vector<Case> cases{
        {"prefix, name and suffix", {"Ostrevane", "Bramble", "Jr", "", "", "2001-01-01"},
         {"", "Ostrevane Bramble Jr", "", ""}},
        {"name alone", {"", "Clover", "", "1", "", "2001-01-02"}, {"", "Clover", "1", ""}},
        {"NULL prefix and suffix", {Cell(), "Daisy", Cell(), "", "2", "2001-01-03"}, {"", "Daisy", "", "2"}},
        {"suffix only", {"", "Ember", "II", "1", "2", "2001-01-04"}, {"", "Ember II", "1", "2"}},
        {"stored form shown as display text", {"O`Hara", "Rock -chr38- Roll", "", "", "", "2001-01-05"},
         {"", "O'Hara Rock & Roll", "", ""}},
        {"NULL parents read as empty", {"", "Fern", "", Cell(), Cell(), "2001-01-06"}, {"", "Fern", "", ""}},
        {"parents kept as stored", {"", "Gorse", "", " 12", "x", "2001-01-07"}, {"", "Gorse", " 12", "x"}},
        {"blank prefix and suffix trimmed", {" ", "Heath", " ", "", "", "2001-01-08"}, {"", "Heath", "", ""}},
    };
    for (const Case& c : cases) insertRow(database.connection(), c.row);

    const AnimalsDictionary loaded = loadThroughLoader(database.path(), TestDatabase::key);
    ASSERT_EQ(loaded.size(), static_cast<qsizetype>(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].label);
        Entry expected = cases[i].expected;
        expected.id = QString::number(i + 1);
        EXPECT_EQ(loaded.at(qsizetype(i)), expected);
    }
    EXPECT_EQ(loaded, referenceLoad(database.connection()));
}

TEST(AnimalsDictionaryTest, EntriesFollowDateOfBirthWithUndatedFirst)
{
    TestDatabase database;
    const std::vector<Cell> dobs{"2003-05-01", Cell(), "1999-12-31", "", "2003-04-30"};
    for (const Cell& dob : dobs) insertRow(database.connection(), {"", "A", "", "", "", dob});

    const AnimalsDictionary loaded = loadThroughLoader(database.path(), TestDatabase::key);
    QStringList ids;
    for (const Entry& entry : loaded) ids << entry.id;
    // NULL sorts first, then the empty text, then the dates.
    EXPECT_EQ(ids, (QStringList{"2", "4", "3", "5", "1"}));
}

// The rows are read as stored and put in order of their dates of birth by
// the program: the order is the database's own, equal dates in the order of
// the ids, and every animal is found by its id afterwards.
TEST(AnimalsDictionaryTest, EntriesComeInTheDatabasesOrderOfDatesOfBirth)
{
    // Dates of every kind the column can hold (its affinity makes numbers of
    // numeric texts), each more than once; texts alike in their first 11 or 16
    // bytes, and one the start of another.
    const std::vector<QVariant> dates{
        QVariant(),
        QString(),
        QStringLiteral("2003-05-01"),
        QStringLiteral("20030501"),
        QStringLiteral("2003.5"),
        QVariant(qint64(-7)),
        QStringLiteral("2003-05-01 12:00:00 late"),
        QStringLiteral("2003-05-01 12:00:00 early"),
        QStringLiteral("2003-05-01 12:00"),
        QStringLiteral("2003-05-01 12:00:00"),
        QStringLiteral("1999-12-31"),
        QStringLiteral("2003-05-01 "),
        QStringLiteral("2003-05-01 1"),
        QStringLiteral("2003-05-01 0"),
        QStringLiteral("2003-05-01x"),
        QStringLiteral("2003-05-01\t"),
        QByteArray("\x00\xff", 2),
        QByteArray("\x00", 1),
    };
    struct Case {
        const char* name;
        qint64 firstId;
        qint64 step;  // between the ids as stored, in the order inserted
    };
    const std::vector<Case> cases{
        {"ids near together, inserted out of order", 40, -3},
        {"ids far apart, below zero too", -5000000000LL, 1000000007LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase database;
        QRandomGenerator random(11);
        for (int i = 0; i < 60; ++i) {
            const QVariant& dob = dates.at(std::size_t(random.bounded(int(dates.size()))));
            const bool ok = database.connection().exec(
                QStringLiteral("INSERT INTO tree (id, name, fatherId, dob) VALUES (?, ?, ?, ?)"),
                {c.firstId + c.step * i, QStringLiteral("Animal %1").arg(i), QString::number(c.firstId), dob});
            ASSERT_TRUE(ok) << database.connection().lastError().toStdString();
        }
        const AnimalsDictionary loaded = loadThroughLoader(database.path(), TestDatabase::key);
        const AnimalsDictionary reference = referenceLoad(database.connection());
        ASSERT_EQ(loaded.size(), 60);
        EXPECT_TRUE(loaded == reference);
        for (qsizetype i = 0; i < loaded.size(); ++i) {
            const Entry entry = loaded.at(i);
            ASSERT_TRUE(loaded.find(entry.id)) << entry.id.toStdString();
            EXPECT_EQ(*loaded.find(entry.id), entry);
        }
        EXPECT_FALSE(loaded.contains(QString::number(c.firstId + c.step * 60)));
    }
}

TEST(AnimalsDictionaryTest, BackgroundLoadEqualsPlainLoadOnALargeHerd)
{
    TestDatabase database;
    fillHerd(database.connection(), 3000, QStringLiteral("Herd"), 42);

    std::shared_ptr<const AnimalsDictionary> animals;
    loadAnimalsDictionary loader;
    SwapLog log(loader);
    loader.LoadAnimalsFromDb(database.path(), TestDatabase::key, animals);
    ASSERT_TRUE(waitUntilFinished(loader));

    const AnimalsDictionary reference = referenceLoad(database.connection());
    ASSERT_EQ(reference.size(), 3000);
    ASSERT_TRUE(animals);
    EXPECT_TRUE(*animals == reference);
    // Two swaps: the empty dictionary at the start, the full one at the end.
    ASSERT_EQ(log.swaps.size(), 2u);
    EXPECT_TRUE(log.swaps[0]->isEmpty());
    EXPECT_EQ(log.swaps[1], animals);
    EXPECT_EQ(log.finishedCount, 1);
}

TEST(AnimalsDictionaryTest, NewerLoadWinsAndOlderRowsNeverAppear)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A is large so that it is still reading when the next load starts.
    const QString pathA = makeHerdFile(dir.path(), "A.qbx", 20000, "Alpha", 1);
    const QString pathB = makeHerdFile(dir.path(), "B.qbx", 500, "Beta", 2);
    const QString pathC = makeHerdFile(dir.path(), "C.qbx", 800, "Gamma", 3);
    const AnimalsDictionary refA = referenceLoadOf(pathA);
    const AnimalsDictionary refB = referenceLoadOf(pathB);
    const AnimalsDictionary refC = referenceLoadOf(pathC);

    struct Case {
        const char* label;
        std::vector<QString> paths;  // loads started one right after the other
        const AnimalsDictionary* expected;
    };
    const std::vector<Case> cases{
        {"large, then small", {pathA, pathB}, &refB},
        {"small, then large", {pathB, pathA}, &refA},
        {"three files", {pathA, pathB, pathC}, &refC},
        {"the same file again", {pathA, pathC, pathA}, &refA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::shared_ptr<const AnimalsDictionary> animals;
        loadAnimalsDictionary loader;
        SwapLog log(loader);
        for (const QString& path : c.paths) loader.LoadAnimalsFromDb(path, TestDatabase::key, animals);
        ASSERT_TRUE(waitUntilFinished(loader));
        settleWorkers();

        ASSERT_TRUE(animals);
        EXPECT_TRUE(*animals == *c.expected);
        // Every dictionary ever installed is empty or the last file's, whole.
        ASSERT_EQ(log.swaps.size(), c.paths.size() + 1);
        for (const auto& swap : log.swaps) EXPECT_TRUE(swap->isEmpty() || *swap == *c.expected);
        EXPECT_FALSE(log.swaps.back()->isEmpty());
        EXPECT_EQ(log.finishedCount, 1);
    }
}

TEST(AnimalsDictionaryTest, CancelledLoadInstallsNothing)
{
    TestDatabase database;
    fillHerd(database.connection(), 5000, QStringLiteral("Cancel"), 7);

    std::shared_ptr<const AnimalsDictionary> animals;
    loadAnimalsDictionary loader;
    SwapLog log(loader);
    loader.LoadAnimalsFromDb(database.path(), TestDatabase::key, animals);
    loader.cancel();
    EXPECT_FALSE(loader.isRunning());
    settleWorkers();

    ASSERT_EQ(log.swaps.size(), 1u);  // the empty dictionary of the start only
    EXPECT_TRUE(animals->isEmpty());
    EXPECT_EQ(log.finishedCount, 0);
}

TEST(AnimalsDictionaryTest, LoadAfterALoadHasEndedReplacesIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pathA = makeHerdFile(dir.path(), "A.qbx", 50, "Alpha", 1);
    const QString pathB = makeHerdFile(dir.path(), "B.qbx", 30, "Beta", 2);

    std::shared_ptr<const AnimalsDictionary> animals;
    loadAnimalsDictionary loader;
    loader.LoadAnimalsFromDb(pathA, TestDatabase::key, animals);
    ASSERT_TRUE(waitUntilFinished(loader));
    const auto first = animals;
    loader.LoadAnimalsFromDb(pathB, TestDatabase::key, animals);
    // The old animals go at once, before the new ones arrive.
    EXPECT_TRUE(animals->isEmpty());
    ASSERT_TRUE(waitUntilFinished(loader));

    EXPECT_TRUE(*animals == referenceLoadOf(pathB));
    // A dictionary a reader still holds stays whole.
    EXPECT_TRUE(*first == referenceLoadOf(pathA));
}

TEST(AnimalsDictionaryTest, NothingToReadGivesAnEmptyDictionaryQuietly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString emptyTable = makeHerdFile(dir.path(), "Empty.qbx", 0, "None", 1);
    const QString otherKey = makeHerdFile(dir.path(), "Other.qbx", 10, "Other", 1);
    const QString zeroBytes = dir.filePath("Zero.qbx");
    {
        QFile file(zeroBytes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString noTree = dir.filePath("NoTree.qbx");
    {
        db::Connection connection;
        ASSERT_TRUE(connection.open(noTree, TestDatabase::key, true));
        ASSERT_TRUE(connection.exec("CREATE TABLE other (id integer)"));
    }

    struct Case {
        const char* label;
        QString path;
        QByteArray key;
    };
    const std::vector<Case> cases{
        {"no open database", QString(), TestDatabase::key},
        {"missing file", dir.filePath("Missing.qbx"), TestDatabase::key},
        {"empty table tree", emptyTable, TestDatabase::key},
        {"file of no bytes", zeroBytes, TestDatabase::key},
        {"no table tree", noTree, TestDatabase::key},
        {"file under another key", otherKey, "wrong-key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ScriptedMessages messages;
        std::shared_ptr<const AnimalsDictionary> animals;
        loadAnimalsDictionary loader;
        SwapLog log(loader);
        loader.LoadAnimalsFromDb(c.path, c.key, animals);
        ASSERT_TRUE(waitUntilFinished(loader));

        ASSERT_TRUE(animals);
        EXPECT_TRUE(animals->isEmpty());
        EXPECT_EQ(log.finishedCount, 1);
        EXPECT_TRUE(messages.texts().isEmpty());
    }
    // Reading left the files as they were.
    EXPECT_EQ(QFileInfo(zeroBytes).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Missing.qbx")));
}

TEST(AnimalsDictionaryTest, RowsFailingHalfWayAreReportedAndKept)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Broken.qbx");
    {
        // `tree` as a view whose third row (in date order) fails to compute:
        // the date index gives the rows one by one, so the first two arrive.
        db::Connection connection;
        ASSERT_TRUE(connection.open(path, TestDatabase::key, true));
        ASSERT_TRUE(connection.exec("CREATE TABLE rows (id integer PRIMARY KEY, prefix, name, suffix, fatherId, "
                                    "motherId, dob)"));
        ASSERT_TRUE(connection.exec("CREATE INDEX rowsDob ON rows (dob)"));
        ASSERT_TRUE(connection.exec("CREATE VIEW tree AS SELECT id, prefix, name, suffix, CASE WHEN id = 3 THEN "
                                    "abs(-9223372036854775807 - 1) ELSE fatherId END AS fatherId, motherId, dob "
                                    "FROM rows"));
        for (int i = 1; i <= 4; ++i) {
            ASSERT_TRUE(connection.exec("INSERT INTO rows VALUES (?, '', ?, '', '', '', ?)",
                                        {i, QStringLiteral("Row %1").arg(i), QStringLiteral("2001-01-0%1").arg(i)}));
        }
    }

    ScriptedMessages messages;
    std::shared_ptr<const AnimalsDictionary> animals;
    loadAnimalsDictionary loader;
    loader.LoadAnimalsFromDb(path, TestDatabase::key, animals);
    ASSERT_TRUE(waitUntilFinished(loader));

    ASSERT_TRUE(animals);
    QStringList names;
    for (const Entry& entry : *animals) names << entry.name;
    EXPECT_EQ(names, (QStringList{"Row 1", "Row 2"}));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().at(0), "Database Error: integer overflow");
}

TEST(AnimalsDictionaryTest, RaisedStopTokenEndsTheReadEarly)
{
    TestDatabase database;
    fillHerd(database.connection(), 20, QStringLiteral("Stop"), 5);
    const std::atomic<bool> stop{true};
    const animalsDictionary::ReadResult result = animalsDictionary::readFile(database.path(), TestDatabase::key, stop);
    EXPECT_TRUE(result.cancelled);
    ASSERT_TRUE(result.dictionary);
    EXPECT_TRUE(result.dictionary->isEmpty());
}

TEST(AnimalsDictionaryTest, HerdLoaderReadsTheOpenFileUnderTheDatabaseKey)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Open.qbx");
    db::Connection connection;
    ASSERT_TRUE(connection.open(path, programSettings::databaseKey(), true));
    ASSERT_TRUE(dataConnect::makeFields(connection));
    fillHerd(connection, 25, QStringLiteral("Open"), 9);

    HerdAnimals& herdAnimals = HerdCaches::of(connection).animals();
    EXPECT_EQ(&herdAnimals, &HerdCaches::of(connection).animals());
    herdAnimals.load();
    ASSERT_TRUE(waitUntilFinished(herdAnimals.loader()));
    const std::shared_ptr<const AnimalsDictionary>& animals = herdAnimals.dictionary();
    ASSERT_TRUE(animals);
    EXPECT_EQ(animals->size(), 25);
}
