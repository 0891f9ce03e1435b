// Another program holding the file while an action of the GUI thread needs
// it: one Stop ends the whole action (none of its later statements waits
// again); a transaction takes its write lock before it reads, so that the
// other program's commit goes in and ours follows it; a COMMIT kept out by
// another program's read waits inside the wait window and is made again, or
// is rolled back by Stop; a write on a worker behind another program says
// what the user can do, not SQLite's words.
#include "data/db/lockwait.h"

#include "data/db/database.h"

#include "base/guiwait.h"
#include "data/lineage/herdcaches.h"
#include "data/lineage/pedigreegraph.h"
#include "data/lineage/pedigreeservice.h"
#include "support/scriptedwaiter.h"
#include "support/testdatabase.h"

#include <QCoreApplication>
#include <QStringList>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

class LockActionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Ash'), ('Birch')")));
        ASSERT_TRUE(other.open(t.path(), TestDatabase::key));
    }
    void TearDown() override
    {
        otherRead = db::Statement();
        if (!sqlite3_get_autocommit(other.handle()))
            (void)sqlite3_exec(other.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        other.close();
        // The stopped action is over once the test's own events have run.
        QCoreApplication::processEvents();
    }

    int otherExec(const char* sql) const { return sqlite3_exec(other.handle(), sql, nullptr, nullptr, nullptr); }
    // Another program writes a row it has not committed yet, under `begin`.
    void holdWriting(const char* begin)
    {
        ASSERT_EQ(otherExec(begin), SQLITE_OK);
        ASSERT_EQ(otherExec("INSERT INTO tree (name) VALUES ('Cedar')"), SQLITE_OK);
    }
    // Another program reads the file and keeps its read open.
    void holdReading()
    {
        ASSERT_EQ(otherExec("BEGIN"), SQLITE_OK);
        otherRead = other.prepare(QStringLiteral("SELECT count(*) FROM tree"));
        ASSERT_EQ(otherRead.step(), db::Statement::Step::Row);
    }
    void endReading()
    {
        otherRead = db::Statement();
        EXPECT_EQ(otherExec("COMMIT"), SQLITE_OK);
    }

    QString names()
    {
        db::Connection reader;
        if (!reader.open(t.path(), TestDatabase::key)) return QStringLiteral("<unopened>");
        db::Statement read = reader.prepare(QStringLiteral("SELECT group_concat(name, ' ') FROM (SELECT name FROM tree ORDER BY id)"));
        if (read.step() != db::Statement::Step::Row) return QStringLiteral("<unread>");
        return read.text(0);
    }

    TestDatabase t;
    db::Connection other;
    db::Statement otherRead;
    ScriptedWaiterInstalled waiter;
};

// What an action asks of the file after the user stopped its wait gives up
// at once, with the words of the file in use, and opens no new wait; the
// next action waits again.
TEST_F(LockActionTest, OneStopEndsTheWholeActionAndTheNextActionWaitsAgain)
{
    holdWriting("BEGIN EXCLUSIVE");
    ASSERT_FALSE(HasFatalFailure());
    waiter->pressStop = true;
    struct Ask {
        const char* what;
        std::function<bool(db::Connection&)> ask;
    };
    const Ask asks[] = {
        {"a read", [](db::Connection& c) { return c.prepare(QStringLiteral("SELECT count(*) FROM tree")).step() == db::Statement::Step::Row; }},
        {"a write", [](db::Connection& c) { return c.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Dogwood')")); }},
        {"a transaction", [](db::Connection& c) { db::Transaction tr(c); return tr.isActive(); }},
        {"a read again", [](db::Connection& c) { return c.prepare(QStringLiteral("SELECT name FROM tree")).step() == db::Statement::Step::Row; }},
    };
    for (const Ask& ask : asks) {
        SCOPED_TRACE(ask.what);
        EXPECT_FALSE(ask.ask(t.connection()));
        EXPECT_EQ(t.connection().lastErrorCode(), SQLITE_BUSY);
        EXPECT_EQ(t.connection().lastError(), db::lockWait::stoppedWords());
    }
    EXPECT_EQ(waiter->stoppableWaits.size(), 1) << "a Stop for each statement of the action";

    // Back in the event loop: the next action is another one, and waits.
    QCoreApplication::processEvents();
    EXPECT_FALSE(t.connection().exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Elm')")));
    EXPECT_EQ(waiter->stoppableWaits.size(), 2);
    waiter->pressStop = false;
    ASSERT_EQ(otherExec("ROLLBACK"), SQLITE_OK);
    EXPECT_EQ(names(), QStringLiteral("Ash Birch")) << "a stopped action stored something";
}

// The pedigree asked behind another program's hold, read in place or aside
// (a large herd): the wait offers Stop, and one Stop leaves the graph read
// before, not an empty one, with no read or wait again in that action; the
// next action reads the file as it now is.
TEST_F(LockActionTest, AStoppedPedigreeReadKeepsTheGraphReadBeforeAndTheNextActionReadsTheFile)
{
    for (const bool aside : {false, true}) {
        SCOPED_TRACE(aside ? "read aside" : "read in place");
        const int asideBefore = PedigreeService::setReadAsideFrom(aside ? 1 : 1000000);
        PedigreeService& pedigree = HerdCaches::of(t.connection()).pedigree();
        const int before = pedigree.current()->size();
        ASSERT_GT(before, 0);
        // The other program's committed change makes the graph the program holds stale.
        ASSERT_EQ(otherExec("INSERT INTO tree (name) VALUES ('Fir')"), SQLITE_OK);
        holdWriting("BEGIN EXCLUSIVE");
        ASSERT_FALSE(HasFatalFailure());
        waiter->stoppableWaits.clear();
        waiter->plainWaits.clear();
        waiter->pressStop = true;

        EXPECT_EQ(pedigree.current()->size(), before);
        EXPECT_EQ(pedigree.current()->size(), before) << "asked again in the stopped action";
        EXPECT_EQ(waiter->stoppableWaits, QStringList{db::lockWait::waitingWords()});
        EXPECT_EQ(waiter->plainWaits, QStringList{}) << "a wait without Stop";

        waiter->pressStop = false;
        ASSERT_EQ(otherExec("COMMIT"), SQLITE_OK);
        QCoreApplication::processEvents();  // the stopped action is over
        EXPECT_EQ(pedigree.current()->size(), before + 2);
        (void)PedigreeService::setReadAsideFrom(asideBefore);
    }
}

// Behind another program's uncommitted write, a transaction that reads and
// then writes waits before it reads: the other program's commit goes in,
// and the transaction, once the file is free, reads that row and stores its own.
TEST_F(LockActionTest, ATransactionWaitsForTheWriteLockBeforeItReadsSoTheOtherProgramsCommitGoesIn)
{
    holdWriting("BEGIN IMMEDIATE");
    ASSERT_FALSE(HasFatalFailure());
    int otherCommit = -1;
    waiter->atFirstStoppableTurn = [&] {
        otherCommit = otherExec("COMMIT");
        // A commit that failed: the other program gives up, its write lost.
        if (otherCommit != SQLITE_OK) (void)otherExec("ROLLBACK");
    };

    db::Transaction transaction(t.connection());
    ASSERT_TRUE(transaction.isActive()) << t.connection().lastError().toStdString();
    db::Statement count = t.connection().prepare(QStringLiteral("SELECT count(*) FROM tree"));
    ASSERT_EQ(count.step(), db::Statement::Step::Row);
    const qint64 counted = count.integer(0);
    count = db::Statement();
    EXPECT_TRUE(t.connection().exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Dogwood')")))
        << t.connection().lastError().toStdString();
    EXPECT_TRUE(transaction.commit()) << t.connection().lastError().toStdString();

    EXPECT_EQ(otherCommit, SQLITE_OK) << "the other program's commit failed: " << sqlite3_errmsg(other.handle());
    EXPECT_EQ(counted, 3) << "read before the other program's row was in";
    EXPECT_EQ(names(), QStringLiteral("Ash Birch Cedar Dogwood"));
    EXPECT_EQ(waiter->stoppableWaits, QStringList{db::lockWait::waitingWords()});
}

// A COMMIT kept out by another program's open read waits in the wait
// window with Stop, as the other waits do, and goes in once the read ends.
TEST_F(LockActionTest, ACommitBehindAnotherProgramsReadWaitsWithStopAndGoesInOnceTheReadEnds)
{
    holdReading();
    ASSERT_FALSE(HasFatalFailure());
    waiter->atFirstStoppableTurn = [&] { endReading(); };

    db::Transaction transaction(t.connection());
    ASSERT_TRUE(transaction.isActive());
    ASSERT_TRUE(t.connection().exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Dogwood')")));
    EXPECT_TRUE(transaction.commit()) << t.connection().lastError().toStdString();

    EXPECT_EQ(waiter->stoppableWaits, QStringList{db::lockWait::waitingWords()});
    EXPECT_FALSE(t.connection().inTransaction());
    EXPECT_EQ(names(), QStringLiteral("Ash Birch Dogwood"));
}

// Stop in that wait rolls the transaction back and says why in the
// program's words; the other program's read is untouched and the file is as
// it was.
TEST_F(LockActionTest, StopInACommitsWaitRollsItBackWithTheWordsOfTheFileInUse)
{
    holdReading();
    ASSERT_FALSE(HasFatalFailure());
    waiter->pressStop = true;

    db::Transaction transaction(t.connection());
    ASSERT_TRUE(transaction.isActive());
    ASSERT_TRUE(t.connection().exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Dogwood')")));
    EXPECT_FALSE(transaction.commit());
    EXPECT_EQ(t.connection().lastError(), db::lockWait::stoppedWords());
    EXPECT_FALSE(t.connection().inTransaction());
    EXPECT_TRUE(sqlite3_get_autocommit(t.connection().handle())) << "the transaction stayed open";
    EXPECT_EQ(waiter->stoppableWaits, QStringList{db::lockWait::waitingWords()});

    endReading();
    EXPECT_EQ(names(), QStringLiteral("Ash Birch"));
}

// A worker's write kept out past its busy wait says the file is in use by
// another program and to try again, not "database is locked".
TEST_F(LockActionTest, AWorkersWriteBehindAnotherProgramSaysTheFileIsInUse)
{
    struct Hold {
        const char* name;
        std::function<void()> hold;
    };
    const Hold holds[] = {
        {"an uncommitted write", [this] { holdWriting("BEGIN IMMEDIATE"); }},
        {"an open read", [this] { holdReading(); }},
    };
    for (const Hold& hold : holds) {
        SCOPED_TRACE(hold.name);
        hold.hold();
        ASSERT_FALSE(HasFatalFailure());
        QString error;
        bool written = true;
        std::thread worker([&] {
            db::Connection own;
            if (!own.open(t.connection().file())) {
                error = QStringLiteral("unopened: ") + own.lastError();
                return;
            }
            db::lockWait::setBusyTimeout(own.handle(), 1);  // no need to wait the whole five seconds
            db::Transaction transaction(own);
            written = transaction.isActive() && own.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Dogwood')"))
                      && transaction.commit();
            error = own.lastError();
        });
        worker.join();
        EXPECT_FALSE(written);
        EXPECT_EQ(error, db::lockWait::stoppedWords());
        otherRead = db::Statement();
        ASSERT_EQ(otherExec("ROLLBACK"), SQLITE_OK);
    }
    EXPECT_EQ(names(), QStringLiteral("Ash Birch"));
}

} // namespace
