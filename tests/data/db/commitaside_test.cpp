// A commit from the GUI thread is stepped aside while the wait window turns
// the event loop. Until its outcome is in (and a failed one is rolled back)
// the connection is still in that transaction: what timers ask meanwhile
// reads the stored state, writes nothing into it, and the views put off are
// stored after it; the user is told the commit's own error.
#include "data/animals/groups.h"
#include "data/db/afterreaders.h"
#include "data/db/database.h"
#include "data/db/lockwait.h"
#include "data/herd/recent.h"

#include "base/guiwait.h"
#include "support/animalrow.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/waitfor.h"
#include "support/workgate.h"

#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace {

// Turns the event loop until the awaited work has ended, as the wait window
// does, so that timers fire inside the wait.
class TurningWaiter final : public guiWait::Waiter {
public:
    void wait(const QString& message, const guiWait::Until& until) override
    {
        messages << message;
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(1);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (until(0)) loop.quit();
        });
        poll.start();
        loop.exec();
    }
    // The user stops a wait for the file at once: a COMMIT kept out by the
    // other program's read is rolled back.
    bool waitOrStop(const QString& message, const guiWait::Until&) override
    {
        messages << message;
        return false;
    }
    QStringList messages;
};

// Another program's busy wait as SQLite runs it for the herd's connection,
// held until the test lets it give up (the COMMIT is then kept out, and the
// user stops its wait).
struct BusyGate {
    WorkGate gate;
    std::atomic<bool> gaveUp{false};

    static int handler(void* self, int)
    {
        auto* busy = static_cast<BusyGate*>(self);
        (void)busy->gate.pass(std::atomic<bool>{false});
        busy->gaveUp = true;
        return 0;
    }
};

// What the user is told of a save whose commit was kept out and stopped.
QString lockedOut() { return QStringLiteral("Error updating record - ") + db::lockWait::stoppedWords(); }

class CommitAsideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rex = insertAnimalRow(t.connection(), {QStringLiteral("Rex")});
        ASSERT_FALSE(rex.isEmpty());
        bella = insertAnimalRow(t.connection(), {QStringLiteral("Bella")});
        ASSERT_FALSE(bella.isEmpty());
        ASSERT_TRUE(other.open(t.path(), TestDatabase::key));
        sqlite3_busy_handler(t.connection().handle(), &BusyGate::handler, &busy);
    }

    void TearDown() override
    {
        busy.gate.open = true;
        sqlite3_busy_timeout(t.connection().handle(), 5000);
        otherRead = db::Statement();
        other.close();
        db::afterReaders::writeHeld(t.connection());
    }

    // Saves the group "Show" for Rex as the user would, the COMMIT waiting
    // inside the wait window; `insideTheWait` runs from a timer meanwhile,
    // while the COMMIT still waits for the other program's read.
    void saveWhile(std::function<void()> insideTheWait)
    {
        // Another program reads the file and keeps its read open: a COMMIT
        // of the herd's connection cannot take the file.
        // (A plain BEGIN: a read takes no write lock.)
        ASSERT_EQ(sqlite3_exec(other.handle(), "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
        otherRead = other.prepare(QStringLiteral("SELECT count(*) FROM tree"));
        ASSERT_EQ(otherRead.step(), db::Statement::Step::Row);
        busy.gate.open = false;
        busy.gaveUp = false;
        reaching = false;
        auto owned = std::make_unique<TurningWaiter>();
        const TurningWaiter* waiter = owned.get();
        std::unique_ptr<guiWait::Waiter> previous = guiWait::setWaiter(std::move(owned));
        bool ran = false;
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(t.connection().commitUnderWay());
            insideTheWait();
            ran = true;
        });
        lists::createGroupFor(t.connection(), t.openHerd()->user(), {rex}, QStringLiteral("Show"));
        waitMessages = waiter->messages;
        (void)guiWait::setWaiter(std::move(previous));
        EXPECT_TRUE(ran) << "the timer did not fire inside the wait";
        EXPECT_FALSE(t.connection().inTransaction());
        EXPECT_FALSE(t.connection().commitUnderWay());
        // The other program's read ends.
        otherRead = db::Statement();
        EXPECT_EQ(sqlite3_exec(other.handle(), "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    }

    // Lets the COMMIT give up on the lock, from another thread once the GUI
    // thread is about to reach the connection.
    std::thread giveUpOnceReaching()
    {
        return std::thread([this] {
            while (!reaching.load()) std::this_thread::yield();
            busy.gate.open = true;
        });
    }

    static QString grouped(db::Connection& connection, const QString& id)
    {
        db::Statement read = connection.prepare(QStringLiteral("SELECT grouped FROM tree WHERE id = ?"));
        if (!read.bindAll({id}) || read.step() != db::Statement::Step::Row) return QStringLiteral("<unread>");
        return read.text(0);
    }

    QStringList recentInFile()
    {
        db::Connection reader;
        QStringList rows;
        if (!reader.open(t.path(), TestDatabase::key)) return {QStringLiteral("<unopened>")};
        db::Statement read = reader.prepare(QStringLiteral("SELECT nameId FROM recent ORDER BY id"));
        while (read.step() == db::Statement::Step::Row) rows << read.text(0);
        return rows;
    }

    BusyGate busy;
    std::atomic<bool> reaching{false};
    TestDatabase t;
    db::Connection other;
    db::Statement otherRead;
    QString rex;
    QString bella;
    QStringList waitMessages;
};

TEST_F(CommitAsideTest, ATimerInsideAFailedCommitsWaitReadsTheStoredStateWritesNothingIntoItAndTheUserHearsTheLock)
{
    ScriptedMessages shown;
    // Views put off before the save, as the search pane puts them off.
    recent::AddRecentOnceRead(t.shared(), rex);
    recent::AddRecentOnceRead(t.shared(), bella);
    QString readInside;
    std::optional<bool> writtenInside;
    std::optional<std::vector<recent::RecentAnimal>> listedInside;
    saveWhile([&] {
        std::thread giveUp = giveUpOnceReaching();
        reaching = true;
        // The recent list read afresh (it makes the views put off first),
        // the open animal read again, and a write of its own.
        listedInside = recent::loadRecent(t.connection());
        readInside = grouped(t.connection(), rex);
        writtenInside = t.connection().exec(QStringLiteral("UPDATE tree SET notes = 'timer' WHERE id = ?"), {bella});
        giveUp.join();
    });

    EXPECT_EQ(waitMessages.value(0), QStringLiteral("Writing to the database"));
    EXPECT_EQ(shown.texts(), QStringList{lockedOut()});
    EXPECT_EQ(readInside, QString()) << "the read saw the save that was rolled back";
    EXPECT_EQ(listedInside, std::make_optional(std::vector<recent::RecentAnimal>{})) << "the stored rows, read";
    ASSERT_TRUE(writtenInside.has_value());
    EXPECT_FALSE(*writtenInside) << "a write inside the wait was taken as done";
    // The views put off are stored after the wait.
    EXPECT_TRUE(testwait::until([&] { return recentInFile().size() == 2; }, "the views put off to be stored"))
        << recentInFile().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(recentInFile(), (QStringList{rex, bella}));
    db::Connection reader;
    ASSERT_TRUE(reader.open(t.path(), TestDatabase::key));
    EXPECT_EQ(grouped(reader, rex), QString());
    db::Statement notes = reader.prepare(QStringLiteral("SELECT notes FROM tree WHERE id = ?"));
    ASSERT_TRUE(notes.bindAll({bella}));
    ASSERT_EQ(notes.step(), db::Statement::Step::Row);
    EXPECT_NE(notes.text(0), QStringLiteral("timer"));
    // The views stored after the wait told nothing.
    EXPECT_EQ(shown.texts().size(), 1) << shown.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(CommitAsideTest, NoWriterHoldIsTakenWhileACommitIsUnderWay)
{
    ScriptedMessages shown;
    bool heldInside = true;
    saveWhile([&] {
        heldInside = db::WriterHold::take(t.shared()) != nullptr;
        busy.gate.open = true;
    });
    EXPECT_FALSE(heldInside);
    EXPECT_EQ(shown.texts(), QStringList{lockedOut()});
    // Once the outcome is in, the hold is there to take.
    EXPECT_NE(db::WriterHold::take(t.shared()), nullptr);
}

TEST_F(CommitAsideTest, AStatementBoundOrFinalisedInsideTheWaitWaitsForTheCommitAndItsRollback)
{
    ScriptedMessages shown;
    // Prepared before the save, as a window keeps a statement.
    std::optional<db::Statement> kept = t.connection().prepare(QStringLiteral("SELECT name FROM tree WHERE id = ?"));
    ASSERT_TRUE(kept->isValid());
    struct Case {
        const char* road;
        std::function<void()> reach;
    };
    const std::vector<Case> cases{
        {"bound", [&] { (void)kept->bind(1, rex); }},
        {"finalised", [&] { kept.reset(); }},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.road);
        bool commitEndedFirst = false;
        saveWhile([&] {
            std::thread giveUp = giveUpOnceReaching();
            reaching = true;
            one.reach();
            commitEndedFirst = busy.gaveUp.load();
            giveUp.join();
        });
        EXPECT_TRUE(commitEndedFirst) << "reached the connection while its commit stepped aside";
    }
    EXPECT_EQ(shown.texts(), (QStringList{lockedOut(),
                                          lockedOut()}));
}

} // namespace
