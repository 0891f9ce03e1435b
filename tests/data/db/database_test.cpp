#include "data/db/database.h"
#include "data/db/dataconnect.h"

#include "support/basevarguard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Herd.qbx"));
    }

    BaseVarGuard guard;
    QTemporaryDir dir;
    QString path;
};

TEST_F(DatabaseTest, OpensOnlyUnderTheKeyItWasWrittenWith)
{
    {
        db::Connection c;
        ASSERT_TRUE(c.open(path, "secret", true));
        ASSERT_TRUE(c.exec(QStringLiteral("CREATE TABLE t (a TEXT)")));
    }
    db::Connection c;
    EXPECT_FALSE(c.open(path, "other"));
    EXPECT_FALSE(c.isOpen());
    EXPECT_TRUE(c.errorFlag());
    EXPECT_FALSE(c.open(path, QByteArray()));
    EXPECT_TRUE(c.open(path, "secret"));

    // The file on disk is not readable as a plain database.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.read(16).startsWith("SQLite format 3"));
}

TEST_F(DatabaseTest, AReadOnlyConnectionReadsButNeverWrites)
{
    const QString plain = dir.filePath(QStringLiteral("Plain.qbx"));
    for (const auto& [file, key] : {std::pair{path, QByteArray("secret")}, std::pair{plain, QByteArray()}}) {
        db::Connection c;
        ASSERT_TRUE(c.open(file, key, true));
        ASSERT_TRUE(c.exec(QStringLiteral("CREATE TABLE t (a TEXT)")));
        ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO t VALUES ('kept')")));
    }
    const QByteArray before = [&] { QFile f(path); return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(); }();

    db::Connection reader;
    EXPECT_FALSE(reader.openReadOnly(path, "other"));
    ASSERT_TRUE(reader.openReadOnly(path, "secret"));
    db::Statement read = reader.prepare(QStringLiteral("SELECT a FROM t"));
    ASSERT_EQ(read.step(), db::Statement::Step::Row);
    EXPECT_EQ(read.text(0), QStringLiteral("kept"));
    EXPECT_FALSE(reader.exec(QStringLiteral("INSERT INTO t VALUES ('added')")));
    EXPECT_TRUE(reader.errorFlag());
    reader.close();
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);

    // A plain file opens read-only too when the key does not fit.
    QByteArray used = "unset";
    ASSERT_TRUE(db::openUnderKeyOrPlain(reader, plain, "secret", used, true));
    EXPECT_TRUE(used.isEmpty());
    EXPECT_FALSE(reader.exec(QStringLiteral("DELETE FROM t")));
}

// A worker's connection beside another reads the same file under the key
// the other was opened with (none for a plain file), and writes nothing.
TEST_F(DatabaseTest, AConnectionBesideAnotherReadsItsFileUnderItsKey)
{
    const QString plain = dir.filePath(QStringLiteral("Plain.qbx"));
    for (const auto& [file, key] : {std::pair{path, QByteArray("secret")}, std::pair{plain, QByteArray()}}) {
        SCOPED_TRACE(key.toStdString());
        db::Connection herd;
        ASSERT_TRUE(herd.open(file, key, true));
        ASSERT_TRUE(herd.exec(QStringLiteral("CREATE TABLE t (a TEXT)")));
        ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO t VALUES ('kept')")));
        db::Connection beside;
        ASSERT_TRUE(beside.openReadOnlyBeside(herd)) << beside.lastError().toStdString();
        EXPECT_EQ(beside.path(), file);
        db::Statement read = beside.prepare(QStringLiteral("SELECT a FROM t"));
        ASSERT_EQ(read.step(), db::Statement::Step::Row);
        EXPECT_EQ(read.text(0), QStringLiteral("kept"));
        EXPECT_FALSE(beside.exec(QStringLiteral("INSERT INTO t VALUES ('added')")));
        // Closed, the connection has no file nor key to lend.
        herd.close();
        EXPECT_FALSE(beside.openReadOnlyBeside(herd));
        EXPECT_FALSE(beside.isOpen());
        ASSERT_TRUE(herd.open(file, key));
        herd.close();
        EXPECT_FALSE(beside.openReadOnlyBeside(herd));
    }
}

TEST_F(DatabaseTest, RefusesAFileThatIsNoDatabaseAndLeavesItAlone)
{
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a database at all, just some text that is long enough");
    }
    db::Connection c;
    EXPECT_FALSE(c.open(path, "secret"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a database at all, just some text that is long enough"));
}

TEST_F(DatabaseTest, ValuesTravelAsBoundParameters)
{
    auto c = std::make_shared<db::Connection>();
    ASSERT_TRUE(c->open(path, "secret", true));
    ASSERT_TRUE(c->exec(QStringLiteral("CREATE TABLE tree (id INTEGER PRIMARY KEY, name TEXT, dob DATE, pic BLOB)")));
    const QString hostile = QStringLiteral("x'); DROP TABLE tree; --");
    ASSERT_TRUE(c->exec(QStringLiteral("INSERT INTO tree (name, dob, pic) VALUES (?, ?, ?)"),
                        {hostile, QStringLiteral("007"), QByteArray("\x00\x01", 2)}));
    EXPECT_EQ(c->lastInsertId(), 1);
    ASSERT_TRUE(c->exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"), {QStringLiteral("Bella`s -chr38- Co")}));

    auto rs = dataConnect::GetRecordset(*c, QStringLiteral("SELECT * FROM tree WHERE name = ?"), {hostile});
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(dataConnect::GetFieldString(rs.get(), QStringLiteral("NAME"), true), hostile);
    // Numeric affinity of DATE columns turns "007" into 7; the text comes back as stored.
    EXPECT_EQ(dataConnect::GetFieldString(rs.get(), QStringLiteral("dob")), QStringLiteral("7"));
    EXPECT_EQ(rs->value(QStringLiteral("pic"))->toByteArray(), QByteArray("\x00\x01", 2));
    EXPECT_FALSE(rs->value(QStringLiteral("nosuchcolumn")));

    rs = dataConnect::GetRecordset(*c, QStringLiteral("SELECT name, dob FROM tree ORDER BY id"));
    ASSERT_TRUE(rs);
    rs->moveLast();
    EXPECT_EQ(dataConnect::GetFieldString(rs.get(), QStringLiteral("name")), QStringLiteral("Bella's & Co"));
    EXPECT_EQ(dataConnect::GetFieldString(rs.get(), QStringLiteral("name"), true), QStringLiteral("Bella`s -chr38- Co"));
    EXPECT_EQ(dataConnect::GetFieldString(rs.get(), QStringLiteral("dob")), QString());  // NULL
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(dataConnect::GetFieldString(rs.get(), QStringLiteral("name")), QString());
}

TEST_F(DatabaseTest, NoRowsOrAFailedQueryGiveNoRecordSet)
{
    db::Connection none;
    EXPECT_FALSE(dataConnect::GetRecordset(none, QStringLiteral("SELECT 1")));  // no connection
    auto c = std::make_shared<db::Connection>();
    ASSERT_TRUE(c->open(path, "secret", true));
    ASSERT_TRUE(c->exec(QStringLiteral("CREATE TABLE t (a TEXT)")));
    EXPECT_FALSE(dataConnect::GetRecordset(*c, QStringLiteral("SELECT * FROM t")));
    EXPECT_FALSE(dataConnect::GetRecordset(*c, QStringLiteral("SELECT * FROM missing")));
    EXPECT_TRUE(c->errorFlag());
    EXPECT_EQ(dataConnect::GetFieldString(nullptr, QStringLiteral("a")), QString());
}

} // namespace

namespace {

class TransactionTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(c.open(path, "secret", true));
        ASSERT_TRUE(c.exec(QStringLiteral("CREATE TABLE t (a TEXT)")));
    }

    int rowsOnDisk()
    {
        db::Connection reader;
        EXPECT_TRUE(reader.open(path, "secret"));
        db::Statement s = reader.prepare(QStringLiteral("SELECT count(*) FROM t"));
        return s.step() == db::Statement::Step::Row ? s.text(0).toInt() : -1;
    }

    db::Connection c;
};

TEST_F(TransactionTest, OnlyTheOutermostCommitReachesTheFile)
{
    {
        db::Transaction outer(c);
        ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO t VALUES ('a')")));
        {
            db::Transaction inner(c);
            ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO t VALUES ('b')")));
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_EQ(c.transactionDepth(), 1);
        EXPECT_EQ(rowsOnDisk(), 0);
        EXPECT_TRUE(outer.commit());
    }
    EXPECT_EQ(c.transactionDepth(), 0);
    EXPECT_EQ(rowsOnDisk(), 2);
    EXPECT_TRUE(c.commit());  // nothing open: no harm
}

TEST_F(TransactionTest, AGuardLeftWithoutCommitRollsBackEverything)
{
    {
        db::Transaction outer(c);
        ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO t VALUES ('a')")));
        {
            db::Transaction inner(c);
            ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO t VALUES ('b')")));
        }  // inner failed: the whole action is abandoned
        EXPECT_FALSE(outer.commit());
    }
    EXPECT_EQ(rowsOnDisk(), 0);

    try {
        db::Transaction guard(c);
        ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO t VALUES ('c')")));
        throw std::runtime_error("interrupted");
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "interrupted");
    }
    EXPECT_EQ(c.transactionDepth(), 0);
    EXPECT_EQ(rowsOnDisk(), 0);
}

} // namespace

namespace {

TEST_F(DatabaseTest, WriteCountsGrowWithTheWritesToTheirTableAndAnOpenCountsAnew)
{
    db::Connection c;
    ASSERT_TRUE(c.open(path, "secret", true));
    ASSERT_EQ(c.openCount(), 1u);
    ASSERT_TRUE(c.exec(QStringLiteral("CREATE TABLE weights (a TEXT)")));
    ASSERT_TRUE(c.exec(QStringLiteral("CREATE TABLE tree (a TEXT)")));
    struct Step {
        const char* sql;
        bool weightsGrow;
        bool treeGrows;
    };
    const Step steps[] = {
        {"INSERT INTO weights (a) VALUES ('1')", true, false},
        {"UPDATE Weights SET a = a", true, false},
        {"INSERT INTO tree (a) VALUES ('1')", false, true},
        {"SELECT * FROM weights", false, false},
        {"DELETE FROM tree WHERE a = '1'", false, true},
        // Emptying a whole table is not reported row by row: it counts for every table.
        {"DELETE FROM weights", true, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.sql);
        const quint64 weights = c.writeCount(QStringLiteral("weights"));
        const quint64 tree = c.writeCount(QStringLiteral("TREE"));
        ASSERT_TRUE(c.exec(QLatin1String(step.sql)));
        EXPECT_EQ(c.writeCount(QStringLiteral("weights")) > weights, step.weightsGrow);
        EXPECT_EQ(c.writeCount(QStringLiteral("tree")) > tree, step.treeGrows);
    }
    ASSERT_TRUE(c.open(path, "secret"));
    EXPECT_EQ(c.openCount(), 2u);
}

TEST_F(DatabaseTest, LowerFoldsEveryAlphabet)
{
    db::Connection c;
    ASSERT_TRUE(c.open(path, "secret", true));
    db::Statement s = c.prepare(QStringLiteral("SELECT lower(?) = lower(?), lower(NULL) IS NULL"));
    ASSERT_TRUE(s.bindAll({QStringLiteral("\u00c9LODIE"), QStringLiteral("\u00e9lodie")}));
    ASSERT_EQ(s.step(), db::Statement::Step::Row);
    EXPECT_EQ(s.text(0), QStringLiteral("1"));
    EXPECT_EQ(s.text(1), QStringLiteral("1"));
}

// Plain ASCII texts take a short way; every text comes out as the full
// Unicode lower case of it, whatever its length, letters or type.
TEST_F(DatabaseTest, LowerGivesTheUnicodeLowerCaseOfEveryKindOfValue)
{
    db::Connection c;
    ASSERT_TRUE(c.open(path, "secret", true));
    const QString longAscii = QString(63, QLatin1Char('Q')) + QStringLiteral("Z@[`{");
    const QStringList texts{QString(),
                            QStringLiteral(" FALSE "),
                            QStringLiteral("False"),
                            QStringLiteral("@AZ[`az{09 -_~"),
                            QString(64, QLatin1Char('W')),
                            longAscii,
                            QStringLiteral("\u00c9LODIE"),
                            QStringLiteral("FAL\u212aSE"),
                            QStringLiteral("\u0130STANBUL"),
                            QStringLiteral("ABC\u00c4") + QString(70, QLatin1Char('X')),
                            QStringLiteral("\u03a3\u039f\u03a6\u0399\u0391")};
    db::Statement s = c.prepare(QStringLiteral("SELECT lower(?)"));
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        ASSERT_TRUE(s.bindAll({text}));
        ASSERT_EQ(s.step(), db::Statement::Step::Row);
        EXPECT_EQ(s.text(0), text.toLower());
        s.reset();
    }
    // Numbers and blobs are lowered as their text.
    db::Statement others = c.prepare(QStringLiteral("SELECT lower(12), lower(X'41C38942'), typeof(lower(X'4142'))"));
    ASSERT_EQ(others.step(), db::Statement::Step::Row);
    EXPECT_EQ(others.text(0), QStringLiteral("12"));
    EXPECT_EQ(others.text(1), QString::fromUtf8("a\xc3\xa9" "b"));
    EXPECT_EQ(others.text(2), QStringLiteral("text"));
}

} // namespace

namespace {

TEST_F(DatabaseTest, BackupToCopiesOneConsistentStateUnderTheKey)
{
    db::Connection c;
    ASSERT_TRUE(c.open(path, "secret", true));
    ASSERT_TRUE(c.exec(QStringLiteral("CREATE TABLE t (a TEXT)")));
    ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO t VALUES ('kept')")));
    const QString target = dir.filePath(QStringLiteral("copy.qbx"));
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old copy");
    }
    {
        db::Transaction pending(c);  // a write in progress is not in the copy
        ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO t VALUES ('pending')")));
        QString error;
        EXPECT_FALSE(db::backupTo(c, target, "secret", &error));  // not by the writer itself
        db::Connection reader;
        ASSERT_TRUE(reader.open(path, "secret"));
        ASSERT_TRUE(db::backupTo(reader, target, "secret", &error)) << error.toStdString();
    }
    db::Connection copy;
    ASSERT_TRUE(copy.open(target, "secret"));
    db::Statement s = copy.prepare(QStringLiteral("SELECT group_concat(a) FROM t"));
    ASSERT_EQ(s.step(), db::Statement::Step::Row);
    EXPECT_EQ(s.text(0), QStringLiteral("kept"));
    EXPECT_FALSE(db::Connection().open(target, QByteArray()));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.tmp")}, QDir::Files), QStringList());
}

TEST_F(DatabaseTest, AFailedBackupLeavesTheTargetAlone)
{
    db::Connection closed;
    const QString target = dir.filePath(QStringLiteral("copy.qbx"));
    QString error;
    EXPECT_FALSE(db::backupTo(closed, target, "secret", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(target));
    db::Connection c;
    ASSERT_TRUE(c.open(path, "secret", true));
    EXPECT_FALSE(db::backupTo(c, dir.filePath(QStringLiteral("missing/copy.qbx")), "secret", &error));
}

} // namespace

namespace {

// While a worker writes the file under the herd's writer state, the herd's
// own connection refuses every statement that would write, as begin() does,
// instead of waiting on the file's lock; what only reads goes on.
TEST_F(DatabaseTest, AWriteOnTheHerdsConnectionIsRefusedWhileAWorkerHoldsTheWriter)
{
    auto herd = std::make_shared<db::Connection>();
    ASSERT_TRUE(herd->open(path, "secret", true));
    ASSERT_TRUE(herd->exec(QStringLiteral("CREATE TABLE tree (id INTEGER PRIMARY KEY, name TEXT)")));
    ASSERT_TRUE(herd->exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Bella')")));
    const struct {
        const char* sql;
        bool writes;
    } cases[] = {
        {"INSERT INTO tree (name) VALUES ('Cora')", true},
        {"UPDATE tree SET name = 'Bea'", true},
        {"DELETE FROM tree", true},
        {"CREATE TABLE other (a)", true},
        {"SELECT count(*) FROM tree", false},
    };
    db::Statement prepared = herd->prepare(QStringLiteral("INSERT INTO tree (name) VALUES ('Dora')"));
    std::shared_ptr<db::WriterHold> hold = db::WriterHold::take(herd);
    ASSERT_TRUE(hold);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(herd->exec(QString::fromLatin1(c.sql)), !c.writes);
        if (c.writes) {
            EXPECT_EQ(herd->lastErrorCode(), 5 /* SQLITE_BUSY */);
            EXPECT_EQ(herd->lastError(), QStringLiteral("A long write to this file is running."));
        }
    }
    // A statement prepared before the hold is refused at its step.
    EXPECT_EQ(prepared.step(), db::Statement::Step::Error);
    EXPECT_FALSE(herd->begin());

    hold.reset();
    prepared.reset();
    EXPECT_EQ(prepared.step(), db::Statement::Step::Done);
    db::Statement names = herd->prepare(QStringLiteral("SELECT group_concat(name, '|') FROM tree"));
    ASSERT_EQ(names.step(), db::Statement::Step::Row);
    EXPECT_EQ(names.text(0), QStringLiteral("Bella|Dora")) << "nothing refused reached the file";
}

} // namespace

namespace {

// The bytes of the connection's page cache in use.
int cacheUsed(const db::Connection& connection)
{
    int used = 0;
    int highest = 0;
    return sqlite3_db_status(connection.handle(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0) == SQLITE_OK ? used : -1;
}

// The herd's page cache, stale once the worker has written, is let go of
// while the event loop turns during the write, not all at once at the first
// read after it; its size comes back with the hold's end, and that read sees
// the worker's rows.
TEST_F(DatabaseTest, TheHerdsPageCacheIsLetGoOfWhileAWorkerHoldsTheWriter)
{
    auto herd = std::make_shared<db::Connection>();
    ASSERT_TRUE(herd->open(path, "secret", true));
    ASSERT_TRUE(herd->exec(QStringLiteral("PRAGMA cache_size = 20000")));
    ASSERT_TRUE(herd->exec(QStringLiteral("CREATE TABLE tree (id INTEGER PRIMARY KEY, notes BLOB)")));
    ASSERT_TRUE(herd->exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                          "INSERT INTO tree (notes) SELECT randomblob(1000) FROM n")));
    ASSERT_TRUE(herd->exec(QStringLiteral("SELECT sum(length(notes)) FROM tree")));
    ASSERT_GT(cacheUsed(*herd), 2'000'000) << "the rows are in the cache";

    std::shared_ptr<db::WriterHold> hold = db::WriterHold::take(herd);
    ASSERT_TRUE(hold);
    db::Connection worker;
    ASSERT_TRUE(worker.open(path, "secret"));
    ASSERT_TRUE(worker.exec(QStringLiteral("INSERT INTO tree (notes) VALUES (x'00')")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cacheUsed(*herd) < 200'000; }, 20000))
        << "still in the cache: " << cacheUsed(*herd) << " bytes";
    hold.reset();

    db::Statement size = herd->prepare(QStringLiteral("PRAGMA cache_size"));
    ASSERT_EQ(size.step(), db::Statement::Step::Row);
    EXPECT_EQ(size.integer(0), 20000);
    size = {};
    db::Statement count = herd->prepare(QStringLiteral("SELECT count(*) FROM tree"));
    ASSERT_EQ(count.step(), db::Statement::Step::Row);
    EXPECT_EQ(count.integer(0), 3001);
}

} // namespace
