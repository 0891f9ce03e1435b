// A list read in stretches of ids must hold the rows, in the order, that one
// pass over the table on the program's connection gives, and must fall back
// to that connection whenever another could not see the same rows.

#include "data/lists/idstretches.h"

#include "base/programsettings.h"
#include "data/database.h"

#include "support/publicvarguard.h"
#include "support/testdatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace {

class IdStretchesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(appData.isValid());
        publicVar.appDataFolder = appData.path(); // where the key setting is kept
        previousKey = programSettings::databaseKey();
        programSettings::setDatabaseKey(TestDatabase::key);
        db::Transaction transaction(db.connection());
        // Ids with gaps, so that stretches of equal length hold unequal rows.
        for (int id = 3; id <= 400; id += (id % 7 == 0 ? 5 : 1))
            db.exec(QStringLiteral("INSERT INTO soldstock (id, Notes) VALUES (?, ?)"), {id, QStringLiteral("n%1").arg(id)});
        ASSERT_TRUE(transaction.commit());
    }
    void TearDown() override { programSettings::setDatabaseKey(previousKey); }

    struct Read {
        std::vector<std::vector<qint64>> rowsOfStretch;
        std::vector<lists::IdStretch> stretches;
        std::vector<bool> onProgramConnection;
        int count = 0;
    };

    Read readAll(qint64 leastIdsToSplit)
    {
        Read read;
        read.rowsOfStretch.resize(lists::mostIdStretches);
        read.stretches.resize(lists::mostIdStretches);
        read.onProgramConnection.resize(lists::mostIdStretches);
        std::mutex flags; // std::vector<bool> packs its values: one lock for them
        read.count = lists::readInIdStretches(
            db.connection(), QStringLiteral("soldstock"), leastIdsToSplit,
            [&](db::Connection& connection, lists::IdStretch stretch, int index) {
                const size_t slot = static_cast<size_t>(index);
                read.stretches[slot] = stretch;
                {
                    const std::lock_guard lock(flags);
                    read.onProgramConnection[slot] = &connection == &db.connection();
                }
                db::Statement query =
                    connection.prepare(QStringLiteral("SELECT id FROM soldstock WHERE id BETWEEN ? AND ?"));
                ASSERT_TRUE(query.bindAll({stretch.first, stretch.last}));
                while (query.step() == db::Statement::Step::Row) read.rowsOfStretch[slot].push_back(query.integer(0));
            });
        return read;
    }

    std::vector<qint64> onePass()
    {
        std::vector<qint64> ids;
        db::Statement query = db.connection().prepare(QStringLiteral("SELECT id FROM soldstock"));
        while (query.step() == db::Statement::Step::Row) ids.push_back(query.integer(0));
        return ids;
    }

    static std::vector<qint64> joined(const Read& read)
    {
        std::vector<qint64> all;
        for (int index = 0; index < read.count; ++index)
            all.insert(all.end(), read.rowsOfStretch[static_cast<size_t>(index)].begin(),
                       read.rowsOfStretch[static_cast<size_t>(index)].end());
        return all;
    }

    PublicVarGuard guard;
    QTemporaryDir appData;
    TestDatabase db;
    QByteArray previousKey;
};

} // namespace

TEST_F(IdStretchesTest, StretchesSideBySideGiveTheRowsOfOnePassInItsOrder)
{
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core: always one stretch";
    const Read read = readAll(10);
    ASSERT_GT(read.count, 1);
    EXPECT_EQ(joined(read), onePass());
    // Consecutive stretches from the least id to the greatest.
    EXPECT_EQ(read.stretches.front().first, 3);
    EXPECT_EQ(read.stretches[static_cast<size_t>(read.count - 1)].last, onePass().back());
    for (int index = 1; index < read.count; ++index)
        EXPECT_EQ(read.stretches[static_cast<size_t>(index)].first, read.stretches[static_cast<size_t>(index - 1)].last + 1);
    // The first on the program's connection, the others each on their own.
    EXPECT_TRUE(read.onProgramConnection.front());
    for (int index = 1; index < read.count; ++index) EXPECT_FALSE(read.onProgramConnection[static_cast<size_t>(index)]);
}

TEST_F(IdStretchesTest, OneStretchOnTheProgramsConnectionWhenSplittingWouldNotServe)
{
    struct Case {
        const char* name;
        qint64 leastIdsToSplit;
        bool inTransaction;
    };
    for (const Case& c : {Case{"a short table", 1000, false}, Case{"a write not yet committed", 10, true}}) {
        SCOPED_TRACE(c.name);
        db::Transaction transaction(db.connection());
        if (c.inTransaction) db.exec(QStringLiteral("INSERT INTO soldstock (id) VALUES (500)"));
        const Read read = readAll(c.leastIdsToSplit);
        EXPECT_EQ(read.count, 1);
        EXPECT_TRUE(read.onProgramConnection.front());
        EXPECT_EQ(joined(read), onePass()); // the uncommitted row included
        if (c.inTransaction) {
            EXPECT_EQ(joined(read).back(), 500);
        }
    }
}

TEST_F(IdStretchesTest, AStretchWhoseConnectionCannotOpenIsReadOnTheProgramsConnection)
{
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core: always one stretch";
    programSettings::setDatabaseKey("not the key");
    const Read read = readAll(10);
    ASSERT_GT(read.count, 1);
    EXPECT_EQ(joined(read), onePass());
    for (int index = 0; index < read.count; ++index) EXPECT_TRUE(read.onProgramConnection[static_cast<size_t>(index)]);
}

TEST_F(IdStretchesTest, AnEmptyTableIsOneEmptyStretch)
{
    db.exec(QStringLiteral("DELETE FROM soldstock"));
    const Read read = readAll(10);
    EXPECT_EQ(read.count, 1);
    EXPECT_TRUE(joined(read).empty());
}
