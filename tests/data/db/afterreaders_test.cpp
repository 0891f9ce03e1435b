// The writes the user does not wait for are made on a worker's own
// connection, in the order asked, after the file's readers; what they tell
// comes back on the GUI thread, and the herd's caches take their rows as the
// herd's own writes. A commit from the GUI thread waits inside the wait
// window while it is made aside, and nothing else reaches the connection
// meanwhile.
#include "data/db/afterreaders.h"
#include "data/db/lockwait.h"

#include "base/backgroundrun.h"
#include "base/guiwait.h"
#include "data/db/database.h"
#include "data/lineage/herdcaches.h"
#include "data/lineage/pedigreeservice.h"
#include "support/heldstep.h"
#include "support/animalrow.h"
#include "support/scriptedmessages.h"
#include "support/scriptedwaiter.h"
#include "support/testdatabase.h"
#include "support/waitfor.h"
#include "support/workgate.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

QThread* guiThread() { return QCoreApplication::instance()->thread(); }

// What one write saw where it ran.
struct Ran {
    QString label;
    bool onGuiThread = true;
    bool onHerdConnection = true;
};

class AfterReadersTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        gate.open = true;
        reader.waitForWork();
        db::afterReaders::writeHeld(t.connection());
    }

    // A write of one row of the list of animals viewed, noting where it ran.
    db::afterReaders::Write rowWrite(const QString& label)
    {
        return [this, label](db::Connection& connection) -> db::afterReaders::Told {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                ran.push_back({label, QThread::currentThread() == guiThread(), &connection == &t.connection()});
            }
            if (!connection.exec(QStringLiteral("INSERT INTO recent (nameId, dateAdded) VALUES (?, '2026-01-01')"),
                                 {label}))
                return [this, error = connection.lastError()] { told << QStringLiteral("failed: ") + error; };
            return [this, label] { told << label + (QThread::currentThread() == guiThread() ? " told on the GUI thread"
                                                                                             : " told elsewhere"); };
        };
    }

    QStringList rowsInFile()
    {
        QStringList rows;
        db::Statement statement = t.connection().prepare(QStringLiteral("SELECT nameId FROM recent ORDER BY id"));
        while (statement.step() == db::Statement::Step::Row) rows << statement.text(0);
        return rows;
    }

    std::vector<Ran> ranSoFar()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return ran;
    }

    // A program reader of the file, holding it until the gate opens.
    void startReader()
    {
        background::Options reading;
        reading.reads = t.path();
        reader = background::run<bool>(
            nullptr, [this](const std::atomic<bool>& stop, const background::Report&) { return gate.pass(stop); }, {},
            {}, std::move(reading));
        ASSERT_TRUE(testwait::until([this] { return gate.reached.load(); }, "the reader to start"));
    }

    TestDatabase t;
    std::mutex mutex;
    std::vector<Ran> ran;
    QStringList told;
    WorkGate gate;
    background::Run<bool> reader;
};

TEST_F(AfterReadersTest, WritesRunOnAWorkersOwnConnectionInTheOrderAskedAndTellOnTheGuiThread)
{
    for (const char* label : {"first", "second", "third"})
        db::afterReaders::write(t.shared(), QStringLiteral("recent"), rowWrite(QString::fromLatin1(label)));
    ASSERT_TRUE(testwait::until([this] { return told.size() == 3; }, "the three writes to be told"));

    EXPECT_EQ(rowsInFile(), (QStringList{"first", "second", "third"}));
    for (const Ran& write : ranSoFar()) {
        EXPECT_FALSE(write.onGuiThread) << write.label.toStdString();
        EXPECT_FALSE(write.onHerdConnection) << write.label.toStdString();
    }
    EXPECT_EQ(told, (QStringList{"first told on the GUI thread", "second told on the GUI thread",
                                 "third told on the GUI thread"}));
}

// The worker's commit is in the file before the GUI thread hears of it: a
// cache that looks in between sees the file unchanged, as it does once the
// rows are taken in, so a view written aside never has the pedigree read
// again (on a studbook, a second of the window at each animal shown).
TEST_F(AfterReadersTest, AViewWrittenAsideNeverHasThePedigreeReadAgain)
{
    PedigreeService& pedigree = HerdCaches::of(t.connection()).pedigree();
    (void)pedigree.current();
    const quint64 loads = pedigree.loadCount();
    const qint64 version = t.connection().dataVersion();
    {
        HeldAtEnd held{QString()};
        db::afterReaders::write(t.shared(), QStringLiteral("recent"), rowWrite(QStringLiteral("viewed")));
        ASSERT_TRUE(testwait::until([&] { return held.reached(); }, "the worker's commit to be in the file"));
        ASSERT_EQ(rowsInFile(), QStringList{"viewed"});
        EXPECT_EQ(t.connection().dataVersion(), version);
        (void)pedigree.current();
        held.letGo();
        ASSERT_TRUE(testwait::until([this] { return told.size() == 1; }, "the write to be told"));
    }
    (void)pedigree.current();
    EXPECT_EQ(t.connection().dataVersion(), version);
    EXPECT_EQ(pedigree.loadCount(), loads);
}

TEST_F(AfterReadersTest, WritesWaitForTheFilesReadersAndWriteHeldMakesThemAtOnce)
{
    startReader();
    db::afterReaders::write(t.shared(), QStringLiteral("recent"), rowWrite(QStringLiteral("viewed")));
    QTest::qWait(150);
    EXPECT_TRUE(ranSoFar().empty()) << "written while the reader read";
    EXPECT_TRUE(rowsInFile().isEmpty());

    // Made now on the herd's connection, which waits for the reader first.
    std::thread opener([this] {
        QThread::msleep(100);
        gate.open = true;
    });
    db::afterReaders::writeHeld(t.connection());
    opener.join();
    EXPECT_EQ(rowsInFile(), QStringList{"viewed"});
    EXPECT_EQ(told, QStringList{"viewed told on the GUI thread"});
}

TEST_F(AfterReadersTest, WriteHeldWaitsForTheWorkersWritesUnderWay)
{
    WorkGate writing;
    db::afterReaders::write(t.shared(), QStringLiteral("recent"), [&](db::Connection& connection) -> db::afterReaders::Told {
        if (!writing.pass(std::atomic<bool>{false})) return {};
        (void)connection.exec(QStringLiteral("INSERT INTO recent (nameId, dateAdded) VALUES ('held', '2026-01-01')"));
        return {};
    });
    ASSERT_TRUE(testwait::until([&] { return writing.reached.load(); }, "the worker to write"));
    std::thread opener([&] {
        QThread::msleep(100);
        writing.open = true;
    });
    db::afterReaders::writeHeld(t.connection());
    opener.join();
    EXPECT_EQ(rowsInFile(), QStringList{"held"});
}

TEST_F(AfterReadersTest, TheHerdsCachesTakeTheWorkersRowsAsTheHerdsOwn)
{
    const QString id = insertAnimalRow(t.connection(), {QStringLiteral("Rex")});
    ASSERT_FALSE(id.isEmpty());
    const qint64 versionBefore = t.connection().dataVersion();
    const quint64 rowsBefore = t.connection().animalRowsNoted();
    const quint64 treeWritesBefore = t.connection().writeCount(QStringLiteral("tree"));
    const db::Connection::ChangeStamp stampBefore = t.connection().changeStamp();
    bool written = false;
    db::afterReaders::write(t.shared(), QStringLiteral("tree"), [&](db::Connection& connection) -> db::afterReaders::Told {
        const bool done = connection.exec(QStringLiteral("UPDATE tree SET coi = 0.5 WHERE id = ?"), {id});
        return [&written, done] { written = done; };
    });
    ASSERT_TRUE(testwait::until([&] { return written; }, "the coefficient to be stored"));

    EXPECT_EQ(t.connection().dataVersion(), versionBefore) << "a whole read of the herd would follow";
    EXPECT_EQ(t.connection().animalRowsSince(rowsBefore), std::make_optional(std::vector<qint64>{id.toLongLong()}));
    EXPECT_GT(t.connection().writeCount(QStringLiteral("tree")), treeWritesBefore);
    EXPECT_NE(t.connection().changeStamp(), stampBefore);
}

TEST_F(AfterReadersTest, AWriteForAConnectionClosedMeanwhileIsDropped)
{
    startReader();
    db::afterReaders::write(t.shared(), QStringLiteral("recent"), rowWrite(QStringLiteral("viewed")));
    const QString path = t.path();
    t.connection().close();
    gate.open = true;
    reader.waitForWork();
    QTest::qWait(150);
    EXPECT_TRUE(ranSoFar().empty());
    ASSERT_TRUE(t.connection().open(path, TestDatabase::key));
    EXPECT_TRUE(rowsInFile().isEmpty());
}

// ---- another program's lock

// Another program holds the file (its write under way, uncommitted) where a
// write put off would read the herd's data version on the GUI thread: as the
// write starts, or as its end is taken in. Neither waits for the lock (no
// wait window, no Stop, no message): the write stays put off, or its end is
// taken in at once, and the row is stored once the other program lets go.
class AWritePutOffBehindAnotherProgramsLock;

struct LockMoment {
    const char* name;
    // Puts off the write and has the other program take the lock at its
    // moment; `hold` takes the lock.
    std::function<void(AWritePutOffBehindAnotherProgramsLock&, const std::function<void()>& hold)> meet;
};

void PrintTo(const LockMoment& moment, std::ostream* os) { *os << moment.name; }

class AWritePutOffBehindAnotherProgramsLock : public AfterReadersTest,
                                              public ::testing::WithParamInterface<LockMoment> {
public:
    void putOffAView() { db::afterReaders::write(t.shared(), QStringLiteral("recent"), rowWrite(QStringLiteral("viewed"))); }
    bool nothingRan() { return ranSoFar().empty(); }
    qsizetype toldCount() const { return told.size(); }
};

std::vector<LockMoment> lockMoments()
{
    const auto asItStarts = [](AWritePutOffBehindAnotherProgramsLock& self, const std::function<void()>& hold) {
        hold();
        self.putOffAView();
        // Queued behind the first try of the write put off.
        bool tried = false;
        QTimer::singleShot(0, QCoreApplication::instance(), [&tried] { tried = true; });
        EXPECT_TRUE(testwait::until([&] { return tried; }, "the first try of the write"));
        EXPECT_TRUE(self.nothingRan()) << "written while the file was held";
    };
    const auto asItsEndIsTakenIn = [](AWritePutOffBehindAnotherProgramsLock& self, const std::function<void()>& hold) {
        HeldAtEnd held{QString()};
        self.putOffAView();
        ASSERT_TRUE(testwait::until([&] { return held.reached(); }, "the worker's commit to be in the file"));
        hold();
        held.letGo();
        EXPECT_TRUE(testwait::until([&] { return self.toldCount() == 1; }, "the write's end to be taken in"));
    };
    return {{"AsItStarts", asItStarts}, {"AsItsEndIsTakenIn", asItsEndIsTakenIn}};
}

TEST_P(AWritePutOffBehindAnotherProgramsLock, WaitsForNothingOnTheGuiThreadAndIsStoredOnceTheLockGoes)
{
    ScriptedMessages messages;
    ScriptedWaiterInstalled waiter;
    db::Connection other;
    ASSERT_TRUE(other.open(t.path(), TestDatabase::key));
    const auto otherExec = [&other](const char* sql) { return sqlite3_exec(other.handle(), sql, nullptr, nullptr, nullptr); };
    const auto hold = [&] {
        ASSERT_EQ(otherExec("BEGIN EXCLUSIVE"), SQLITE_OK);
        ASSERT_EQ(otherExec("INSERT INTO tree (name) VALUES ('Cedar')"), SQLITE_OK);
    };
    const auto letGo = [&] {
        if (!sqlite3_get_autocommit(other.handle())) {
            EXPECT_EQ(otherExec("ROLLBACK"), SQLITE_OK);
        }
    };
    // A wait asked anyway ends as the other program lets go, so that the
    // test goes on to say so.
    waiter->atFirstStoppableTurn = letGo;

    GetParam().meet(*this, hold);
    letGo();
    ASSERT_TRUE(testwait::until([this] { return rowsInFile() == QStringList{"viewed"}; }, "the row to be stored"));
    ASSERT_TRUE(testwait::until([this] { return told.size() == 1; }, "the write to be told"));

    EXPECT_TRUE(waiter->stoppableWaits.isEmpty()) << waiter->stoppableWaits.join(u'|').toStdString();
    EXPECT_TRUE(waiter->plainWaits.isEmpty()) << waiter->plainWaits.join(u'|').toStdString();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(told, QStringList{"viewed told on the GUI thread"});
}

INSTANTIATE_TEST_SUITE_P(AtEitherEnd, AWritePutOffBehindAnotherProgramsLock, ::testing::ValuesIn(lockMoments()),
                         [](const ::testing::TestParamInfo<LockMoment>& info) { return std::string(info.param.name); });

// ---- a commit from the GUI thread

// Waits in place as the wait window would, noting the message, and runs
// `during` first, while the commit is still under way.
class NotingWaiter final : public guiWait::Waiter {
public:
    explicit NotingWaiter(std::function<void()> during) : during_(std::move(during)) {}
    void wait(const QString& message, const guiWait::Until& until) override
    {
        messages << message;
        stillWaiting = !until(0);
        if (during_) during_();
        (void)until(-1);
    }
    QStringList messages;
    bool stillWaiting = false;

private:
    std::function<void()> during_;
};

TEST_F(AfterReadersTest, ACommitFromTheGuiThreadIsWaitedForInsideTheWaitWindowAndKeepsTheConnectionToItself)
{
    const QString id = insertAnimalRow(t.connection(), {QStringLiteral("Rex")});
    // A reader of another program holds the file: the commit cannot end.
    db::Connection other;
    ASSERT_TRUE(other.open(t.path(), TestDatabase::key));
    // (A plain BEGIN: a read takes no write lock.)
    ASSERT_EQ(sqlite3_exec(other.handle(), "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    db::Statement holding = other.prepare(QStringLiteral("SELECT name FROM tree"));
    ASSERT_EQ(holding.step(), db::Statement::Step::Row);

    QString readDuringTheWait;
    auto owned = std::make_unique<NotingWaiter>([&] {
        // The other program lets go of the file (its transaction is not the
        // herd connection's to end inside the wait).
        holding = db::Statement();
        (void)sqlite3_exec(other.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        // Reaches the herd's connection while the commit is made aside: it
        // waits for the commit and reads what it wrote.
        db::Statement read = t.connection().prepare(QStringLiteral("SELECT name FROM tree WHERE id = ?"));
        if (read.bindAll({id}) && read.step() == db::Statement::Step::Row) readDuringTheWait = read.text(0);
    });
    const NotingWaiter* waiter = owned.get();
    std::unique_ptr<guiWait::Waiter> previous = guiWait::setWaiter(std::move(owned));
    const bool saved = t.connection().exec(QStringLiteral("UPDATE tree SET name = 'Max' WHERE id = ?"), {id});
    const QStringList messages = waiter->messages;
    const bool stillWaiting = waiter->stillWaiting;
    (void)guiWait::setWaiter(std::move(previous));

    EXPECT_TRUE(saved) << t.connection().lastError().toStdString();
    // Kept out by the reader, the commit waits as every wait for the file does.
    EXPECT_EQ(messages, QStringList{db::lockWait::waitingWords()});
    EXPECT_TRUE(stillWaiting) << "the commit did not wait for the reader";
    EXPECT_EQ(readDuringTheWait, QStringLiteral("Max"));
    EXPECT_FALSE(t.connection().inTransaction());
    db::Connection after;
    ASSERT_TRUE(after.open(t.path(), TestDatabase::key));
    db::Statement read = after.prepare(QStringLiteral("SELECT name FROM tree WHERE id = ?"));
    ASSERT_TRUE(read.bindAll({id}));
    ASSERT_EQ(read.step(), db::Statement::Step::Row);
    EXPECT_EQ(read.text(0), QStringLiteral("Max"));
}

} // namespace
