// Another program holding the file while the GUI thread reads or writes it:
// the statement waits inside the wait window, with its words and a Stop,
// instead of sleeping in SQLite's busy wait, and once the file is let go of
// it is made again: the rows read are the file's. A wait the user stops
// fails the statement with words that say why, and the next read is right.
#include "data/db/lockwait.h"

#include "data/db/database.h"

#include "base/guiwait.h"
#include "support/casenames.h"
#include "support/scriptedwaiter.h"
#include "support/testdatabase.h"

#include <QStringList>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

enum class Hold {
    Writing,      // BEGIN EXCLUSIVE and a write: keeps every other connection out
    WriteLocked,  // BEGIN IMMEDIATE and a write: keeps other writers out
};

struct LockCase {
    const char* name;
    Hold hold;
    // Asked on the GUI thread while the other program holds the file; says
    // what it read or did, in words the case compares.
    std::function<QString(TestDatabase& t)> ask;
    QString expected;
};

void PrintTo(const LockCase& lockCase, std::ostream* os) { *os << lockCase.name; }

QString countOf(db::Connection& connection, const QString& sql)
{
    db::Statement read = connection.prepare(sql);
    if (read.step() != db::Statement::Step::Row) return QStringLiteral("failed: ") + connection.lastError();
    return read.text(0);
}

// A row written; the names in the file after it.
QString writeDogwood(TestDatabase& t)
{
    if (!t.connection().exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Dogwood')")))
        return QStringLiteral("failed: ") + t.connection().lastError();
    return countOf(t.connection(), QStringLiteral("SELECT group_concat(name, ' ') FROM tree"));
}

class LockWaitTest : public ::testing::TestWithParam<LockCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Ash'), ('Birch')")));
        ASSERT_TRUE(other.open(t.path(), TestDatabase::key));
    }
    void TearDown() override
    {
        letGo();
        other.close();
    }

    // Another program takes the file and writes a row it has not committed.
    void holdFile(Hold hold)
    {
        const char* begin = hold == Hold::Writing ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE";
        ASSERT_EQ(sqlite3_exec(other.handle(), begin, nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other.handle(), "INSERT INTO tree (name) VALUES ('Cedar')", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        held = true;
    }
    void letGo()
    {
        if (!held) return;
        held = false;
        EXPECT_EQ(sqlite3_exec(other.handle(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(other.handle());
    }

    TestDatabase t;
    db::Connection other;
    bool held = false;
    ScriptedWaiterInstalled waiter;
};

TEST_P(LockWaitTest, TheStatementWaitsInTheWaitWindowAndIsMadeOnceTheFileIsLetGo)
{
    const LockCase& lockCase = GetParam();
    holdFile(lockCase.hold);
    ASSERT_FALSE(HasFatalFailure());
    bool heldWhileWaiting = false;
    waiter->atFirstTurn = [&] {
        heldWhileWaiting = held;
        letGo();
    };

    EXPECT_EQ(lockCase.ask(t), lockCase.expected);
    EXPECT_EQ(waiter->stoppableWaits, QStringList{db::lockWait::waitingWords()});
    EXPECT_TRUE(heldWhileWaiting) << "the wait came after the other program let go";
}

const LockCase lockCases[] = {
    {"rows read while another program writes", Hold::Writing,
     [](TestDatabase& t) { return countOf(t.connection(), QStringLiteral("SELECT count(*) FROM tree")); },
     QStringLiteral("3")},
    {"the file's data version read while another program writes", Hold::Writing,
     [](TestDatabase& t) { return QString::number(t.connection().dataVersion() >= 0); }, QStringLiteral("1")},
    {"a connection opened while another program writes", Hold::Writing,
     [](TestDatabase& t) {
         db::Connection reader;
         if (!reader.open(t.path(), TestDatabase::key)) return QStringLiteral("failed: ") + reader.lastError();
         return countOf(reader, QStringLiteral("SELECT count(*) FROM tree"));
     },
     QStringLiteral("3")},
    {"a row written while another program writes", Hold::Writing,
     writeDogwood,
     QStringLiteral("Ash Birch Cedar Dogwood")},
    {"a row written while another program holds the write lock", Hold::WriteLocked,
     writeDogwood,
     QStringLiteral("Ash Birch Cedar Dogwood")},
};

INSTANTIATE_TEST_SUITE_P(Holds, LockWaitTest, ::testing::ValuesIn(lockCases), caseNames::Printed{});

// Stop gives up the wait: the read fails with words that say why (never an
// empty result), the file is as it was, and read again once the other
// program has let go, it is right.
TEST_F(LockWaitTest, AWaitTheUserStopsFailsTheReadWithItsWordsAndTheNextReadIsRight)
{
    holdFile(Hold::Writing);
    ASSERT_FALSE(HasFatalFailure());
    waiter->pressStop = true;

    db::Statement read = t.connection().prepare(QStringLiteral("SELECT count(*) FROM tree"));
    ASSERT_TRUE(read.isValid());
    EXPECT_EQ(read.step(), db::Statement::Step::Error);
    EXPECT_EQ(t.connection().lastErrorCode(), SQLITE_BUSY);
    EXPECT_EQ(t.connection().lastError(), db::lockWait::stoppedWords());
    EXPECT_EQ(waiter->stoppableWaits, QStringList{db::lockWait::waitingWords()});

    letGo();
    waiter->pressStop = false;
    read.reset();
    ASSERT_EQ(read.step(), db::Statement::Step::Row);
    EXPECT_EQ(read.integer(0), 3);
    EXPECT_EQ(waiter->stoppableWaits.size(), 1) << "waited for a file nobody held";
}

// A reader is not kept out by another program's write lock alone: nothing
// waits.
TEST_F(LockWaitTest, AReadUnderAnotherProgramsWriteLockAloneDoesNotWait)
{
    holdFile(Hold::WriteLocked);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(countOf(t.connection(), QStringLiteral("SELECT count(*) FROM tree")), QStringLiteral("2"));
    EXPECT_TRUE(waiter->stoppableWaits.isEmpty());
}

} // namespace
