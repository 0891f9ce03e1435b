// A save whose write waits, with its transaction open, for the program's own
// readers of the file ("Reading the database"): what a timer writes on the
// same connection inside that wait is refused with words that say why, never
// taken into the save's transaction (where it would be committed as the
// save's, or fall with it unsaid), and the save is committed as it was.
#include "data/db/database.h"

#include "base/backgroundrun.h"
#include "base/language.h"
#include "support/animalrow.h"
#include "support/casenames.h"
#include "support/scriptedwaiter.h"
#include "support/testdatabase.h"
#include "support/workgate.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

struct TimerWrite {
    const char* name;
    // The timer's write on the herd's connection; whether it says it was made.
    std::function<bool(db::Connection& connection, const QString& id)> write;
};

void PrintTo(const TimerWrite& write, std::ostream* os) { *os << write.name; }

class WritesInsideAWaitTest : public ::testing::TestWithParam<TimerWrite> {
protected:
    void SetUp() override
    {
        rex = insertAnimalRow(t.connection(), {QStringLiteral("Rex")});
        bella = insertAnimalRow(t.connection(), {QStringLiteral("Bella")});
        ASSERT_FALSE(rex.isEmpty());
        ASSERT_FALSE(bella.isEmpty());
    }
    void TearDown() override { gate.open = true; }

    // One of the program's readers of the file (a list filled aside) at work
    // until the gate opens.
    void readerAtWork()
    {
        background::Options reading;
        reading.reads = t.path();
        (void)background::run<bool>(
            nullptr,
            [this](const std::atomic<bool>& stop, const background::Report&) { return gate.pass(stop); }, {}, {},
            std::move(reading));
        ASSERT_TRUE(background::readersAtWork(t.path()));
    }

    QString notesOf(const QString& id)
    {
        db::Connection reader;
        if (!reader.open(t.path(), TestDatabase::key)) return QStringLiteral("<unopened>");
        db::Statement read = reader.prepare(QStringLiteral("SELECT notes FROM tree WHERE id = ?"));
        if (!read.bindAll({id}) || read.step() != db::Statement::Step::Row) return QStringLiteral("<unread>");
        return read.text(0);
    }

    TestDatabase t;
    ScriptedWaiterInstalled waiter;
    WorkGate gate;
    QString rex;
    QString bella;
};

TEST_P(WritesInsideAWaitTest, ATimersWriteInsideTheSavesWaitIsRefusedAndTheSaveIsCommittedAlone)
{
    readerAtWork();
    ASSERT_FALSE(HasFatalFailure());
    std::optional<bool> timerWrote;
    QString timerError;
    int depthInside = -1;
    waiter->atFirstTurn = [&] {
        // The reader may end now: the save's wait lasts until its turns see that.
        gate.open = true;
        timerWrote = GetParam().write(t.connection(), bella);
        timerError = t.connection().lastError();
        depthInside = t.connection().transactionDepth();
    };

    waiter->plainWaits.clear();
    db::Transaction save(t.connection());
    ASSERT_TRUE(save.isActive());
    EXPECT_TRUE(t.connection().exec(QStringLiteral("UPDATE tree SET notes = 'saved' WHERE id = ?"), {rex}))
        << t.connection().lastError().toStdString();
    EXPECT_EQ(waiter->plainWaits.value(0), language::gl(QStringLiteral("Reading the database")));
    EXPECT_TRUE(save.commit()) << t.connection().lastError().toStdString();

    ASSERT_TRUE(timerWrote.has_value()) << "the timer did not run inside the wait";
    EXPECT_FALSE(*timerWrote) << "the timer's write was taken into the save's transaction";
    EXPECT_EQ(timerError, QStringLiteral("Another change to the file is under way. Please try again once it is done."));
    EXPECT_EQ(depthInside, 1) << "the save's transaction was nested into";
    EXPECT_FALSE(t.connection().inTransaction());
    EXPECT_EQ(notesOf(rex), QStringLiteral("saved"));
    EXPECT_NE(notesOf(bella), QStringLiteral("timer"));
}

const TimerWrite timerWrites[] = {
    {"a write in a transaction of its own",
     [](db::Connection& connection, const QString& id) {
         db::Transaction own(connection);
         if (!own.isActive()) return false;
         if (!connection.exec(QStringLiteral("UPDATE tree SET notes = 'timer' WHERE id = ?"), {id})) return false;
         return own.commit();
     }},
    {"a bare write",
     [](db::Connection& connection, const QString& id) {
         return connection.exec(QStringLiteral("UPDATE tree SET notes = 'timer' WHERE id = ?"), {id});
     }},
    {"a begin and commit asked directly",
     [](db::Connection& connection, const QString& id) {
         if (!connection.begin()) return false;
         const bool wrote = connection.exec(QStringLiteral("UPDATE tree SET notes = 'timer' WHERE id = ?"), {id});
         return connection.commit() && wrote;
     }},
};

INSTANTIATE_TEST_SUITE_P(Writes, WritesInsideAWaitTest, ::testing::ValuesIn(timerWrites), caseNames::Printed{});

} // namespace
