// The views put off (the list of animals viewed) are made or still waiting,
// never dropped, while the file stays open: asked while a long write of
// another connection holds the file they wait for its end, whatever reads,
// empties or cuts the list meanwhile; one that meets a lock of another
// program waits again. Nothing is told of either. The long write is held at
// a gate until the test lets it go.
#include "data/herd/recent.h"

#include "base/backgroundrun.h"
#include "data/db/database.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/waitfor.h"
#include "support/workgate.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

const QDateTime morning(QDate(2026, 3, 2), QTime(9, 0, 0));

// What the caller of a road sees of the list while the long write runs.
struct Seen {
    std::optional<std::vector<recent::RecentAnimal>> listed;
    std::optional<bool> cleared;
};

struct Road {
    const char* name;
    std::function<Seen(db::Connection&)> ask;
    Seen seen;  // what each call is to give
};

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

class ViewsPutOff : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"Rex", "Bella", "Max"}) {
            ASSERT_TRUE(t.connection().exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"),
                                            {QString::fromLatin1(name)}));
            ids << QString::number(t.connection().lastInsertId());
        }
    }
    void TearDown() override
    {
        gate.open = true;
        longWrite.waitForWork();
    }

    // A long write on a worker's own connection, the herd's writer state
    // held for it, stopped at the gate with its transaction written.
    void startLongWrite()
    {
        background::Options options;
        options.reads = t.path();
        options.hold = db::WriterHold::take(t.shared());
        ASSERT_TRUE(options.hold);
        longWrite = background::run<bool>(
            nullptr,
            [this, path = t.path()](const std::atomic<bool>& stop, const background::Report&) {
                db::Connection own;
                if (!own.open(path, TestDatabase::key)) return false;
                db::Transaction transaction(own);
                if (!own.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Written aside')")) || !gate.pass(stop))
                    return false;
                return transaction.commit();
            },
            {}, {}, std::move(options));
        ASSERT_TRUE(testwait::until([this] { return gate.reached.load(); }, "the long write to hold the file"));
        ASSERT_TRUE(t.connection().writerElsewhere());
    }

    void view(int animal, int second)
    {
        recent::AddRecentOnceRead(t.shared(), ids.at(animal), morning.addSecs(second));
    }

    QStringList inFile(const QString& sql)
    {
        db::Connection reader;
        QStringList rows;
        if (!reader.open(t.path(), TestDatabase::key)) return {QStringLiteral("<unopened>")};
        db::Statement read = reader.prepare(sql);
        while (read.step() == db::Statement::Step::Row) rows << read.text(0);
        return rows;
    }
    QStringList recentInFile() { return inFile(QStringLiteral("SELECT nameId FROM recent ORDER BY id")); }

    ScriptedMessages messages;
    TestDatabase t;
    QStringList ids;
    WorkGate gate;
    background::Run<bool> longWrite;
};

class ViewsDuringALongWrite : public ViewsPutOff, public ::testing::WithParamInterface<Road> {};

std::vector<Road> roads()
{
    const auto listed = [](db::Connection& connection) { return Seen{recent::loadRecent(connection), {}}; };
    const auto cleared = [](db::Connection& connection) { return Seen{{}, recent::ClearRecent(connection)}; };
    const auto cut = [](db::Connection& connection) {
        recent::limitRecent(connection);
        return Seen{};
    };
    // Read: nothing (the herd's connection reads nothing meanwhile). Emptied:
    // refused, the table left as it is with the views still to come.
    return {{"TheListRead", listed, {std::nullopt, {}}},
            {"TheListEmptied", cleared, {{}, false}},
            {"TheListCut", cut, {}}};
}

TEST_P(ViewsDuringALongWrite, EveryViewIsStoredInOrderOnceTheWriteHasEndedAndNothingIsTold)
{
    const Road& road = GetParam();
    startLongWrite();
    if (HasFatalFailure()) return;

    view(0, 1);
    view(1, 2);
    const Seen first = road.ask(t.connection());
    view(2, 3);
    const Seen second = road.ask(t.connection());
    for (const Seen& seen : {first, second}) {
        EXPECT_EQ(seen.listed, road.seen.listed);
        EXPECT_EQ(seen.cleared, road.seen.cleared);
    }
    EXPECT_TRUE(recentInFile().isEmpty()) << "written beside the long write";

    gate.open = true;
    ASSERT_TRUE(testwait::until([this] { return !t.connection().writerElsewhere(); }, "the long write to end"));
    ASSERT_TRUE(testwait::until([this] { return recentInFile().size() == 3; }, "the views to be stored"))
        << recentInFile().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(recentInFile(), ids);
    EXPECT_EQ(inFile(QStringLiteral("SELECT name FROM tree WHERE name = 'Written aside'")),
              QStringList{"Written aside"});
    // Read now, the list holds every view, newest first.
    const std::optional<std::vector<recent::RecentAnimal>> after = recent::loadRecent(t.connection());
    ASSERT_TRUE(after);
    QStringList listed;
    for (const recent::RecentAnimal& animal : *after) listed << animal.id;
    EXPECT_EQ(listed, (QStringList{ids.at(2), ids.at(1), ids.at(0)}));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryReaderOfTheList, ViewsDuringALongWrite, ::testing::ValuesIn(roads()),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

// Another program holds the file's write lock: the view made for the list
// read gives way (the herd's connection waits no time for it here) instead
// of failing, waits again untold, and is stored once the lock is let go.
TEST_F(ViewsPutOff, AViewThatMeetsAnotherProgramsLockWaitsAgainAndIsStoredAfter)
{
    ASSERT_TRUE(t.connection().exec(QStringLiteral("PRAGMA busy_timeout = 0")));
    db::Connection other;
    ASSERT_TRUE(other.open(t.path(), TestDatabase::key));
    ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));

    view(0, 1);
    const std::optional<std::vector<recent::RecentAnimal>> listed = recent::loadRecent(t.connection());
    EXPECT_EQ(listed, std::make_optional(std::vector<recent::RecentAnimal>{})) << "the stored rows, read";
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();

    ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    ASSERT_TRUE(testwait::until([this] { return recentInFile() == QStringList{ids.at(0)}; }, "the view to be stored"))
        << recentInFile().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
}

} // namespace
