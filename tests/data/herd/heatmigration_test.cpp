#include "data/herd/heatmigration.h"

#include "data/db/database.h"
#include "data/db/user.h"

#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// QStringList as a standard vector, which failure messages print item by item.
std::vector<std::string> items(const QStringList& list)
{
    std::vector<std::string> result;
    for (const QString& item : list) result.push_back(item.toStdString());
    return result;
}

class HeatMigrationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three animals with an old cycle, one with a stray later stage only, one without.
        addAnimal(1, {"2023-01-01", "2023-01-10", "2023-01-20", "2023-02-01"});
        addAnimal(2, {"2023-03-05", "", "", ""});
        addAnimal(3, {"2023-04-01", "2023-04-09", "", ""});
        addAnimal(4, {"", "2023-05-05", "", ""});
        t.exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (5, 'No cycle')"));
    }

    void addAnimal(int id, const QStringList& stages)
    {
        t.exec(QStringLiteral("INSERT INTO tree (id, name, proestrusDate, estrusDate, diestrusDate, anestrusDate) "
                              "VALUES (?, ?, ?, ?, ?, ?)"),
               {id, QStringLiteral("Animal %1").arg(id), stages[0], stages[1], stages[2], stages[3]});
    }

    static QStringList query(db::Connection& c, const QString& sql)
    {
        QStringList rows;
        db::Statement s = c.prepare(sql);
        while (s.step() == db::Statement::Step::Row) {
            QStringList cells;
            for (int i = 0; i < s.columnCount(); ++i) cells << (s.isNull(i) ? QStringLiteral("NULL") : s.text(i));
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    QStringList heatRows(db::Connection& c)
    {
        return query(c, QStringLiteral("SELECT nameId, proestrusDate, estrusDate, diestrusDate, anestrusDate FROM heat ORDER BY id"));
    }
    QStringList treeStages(db::Connection& c)
    {
        return query(c, QStringLiteral("SELECT id, proestrusDate, estrusDate, diestrusDate, anestrusDate FROM tree ORDER BY id"));
    }

    BaseVarGuard guard;
    ScriptedMessages messages;
    TestDatabase t;
};

const QStringList kOriginalStages = {"1|2023-01-01|2023-01-10|2023-01-20|2023-02-01", "2|2023-03-05|||",
                                     "3|2023-04-01|2023-04-09||", "4||2023-05-05||", "5|NULL|NULL|NULL|NULL"};

} // namespace

TEST(HeatMigrationDueTest, OnlyFilesOfVersionsBeforeTheHeatTable)
{
    struct Case {
        qint64 version;
        bool due;
    };
    for (const Case k : {Case{0, false}, Case{90600, true}, Case{90707, true}, Case{90708, false},
                         Case{100000, false}, Case{-5, true}}) {
        SCOPED_TRACE(k.version);
        EXPECT_EQ(dataConnect::heatMigrationDue(k.version), k.due);
    }
}

TEST_F(HeatMigrationTest, MovesEachOldCycleIntoItsOwnRowAndClearsTheOldColumns)
{
    dataConnect::copyTreeHeatToHeat(t.connection(), t.herd().user());
    EXPECT_EQ(items(heatRows(t.connection())), items((QStringList{"1|2023-01-01|2023-01-10|2023-01-20|2023-02-01",
                                                     "2|2023-03-05|||", "3|2023-04-01|2023-04-09||"})));
    // The clearing has no condition: the stray stage of animal 4 goes too.
    EXPECT_EQ(items(treeStages(t.connection())),
              items((QStringList{"1||||", "2||||", "3||||", "4||||", "5||||"})));
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(t.connection().inTransaction());

    // A second run finds nothing left to move.
    dataConnect::copyTreeHeatToHeat(t.connection(), t.herd().user());
    EXPECT_EQ(heatRows(t.connection()).size(), 3);
}

TEST_F(HeatMigrationTest, AFileWithoutOldCyclesIsLeftAlone)
{
    t.exec(QStringLiteral("UPDATE tree SET proestrusDate = '' WHERE proestrusDate <> ''"));
    const QStringList before = treeStages(t.connection());
    dataConnect::copyTreeHeatToHeat(t.connection(), t.herd().user());
    EXPECT_TRUE(heatRows(t.connection()).isEmpty());
    EXPECT_EQ(items(treeStages(t.connection())), items(before));
}

TEST_F(HeatMigrationTest, ARowThatCannotBeCopiedKeepsItsDatesAndIsReported)
{
    t.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON heat WHEN NEW.nameId = '2' "
                          "BEGIN SELECT RAISE(ABORT, 'no room for this one'); END"));
    dataConnect::copyTreeHeatToHeat(t.connection(), t.herd().user());
    EXPECT_EQ(items(heatRows(t.connection())), items((QStringList{"1|2023-01-01|2023-01-10|2023-01-20|2023-02-01",
                                                     "3|2023-04-01|2023-04-09||"})));
    EXPECT_EQ(items(treeStages(t.connection())),
              items((QStringList{"1||||", "2|2023-03-05|||", "3||||", "4||2023-05-05||", "5|NULL|NULL|NULL|NULL"})));
    EXPECT_EQ(items(messages.texts()), items(QStringList{"Error copying old heat records to new Heat table - no room for this one"}));
    EXPECT_FALSE(t.connection().inTransaction());
}

TEST_F(HeatMigrationTest, AnErrorThatAbandonsTheWorkLeavesNothingHalfDone)
{
    struct Case {
        const char* name;
        const char* trigger;
        int messageCount;
    };
    const std::vector<Case> cases = {
        {"during the copies",
         "CREATE TRIGGER stop BEFORE INSERT ON heat WHEN NEW.nameId = '2' BEGIN SELECT RAISE(ROLLBACK, 'gone'); END", 1},
        {"during the clearing", "CREATE TRIGGER stop BEFORE UPDATE ON tree BEGIN SELECT RAISE(ROLLBACK, 'gone'); END", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ScriptedMessages shown;
        t.exec(QString::fromLatin1(k.trigger));
        dataConnect::copyTreeHeatToHeat(t.connection(), t.herd().user());
        t.exec(QStringLiteral("DROP TRIGGER stop"));
        EXPECT_TRUE(heatRows(t.connection()).isEmpty());
        EXPECT_EQ(items(treeStages(t.connection())), items(kOriginalStages));
        EXPECT_EQ(shown.texts().size(), k.messageCount);
        EXPECT_FALSE(t.connection().inTransaction());
    }
}

TEST_F(HeatMigrationTest, AFailedClearingKeepsTheCopiesAndTheOldDates)
{
    t.exec(QStringLiteral("CREATE TRIGGER keep BEFORE UPDATE ON tree BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    dataConnect::copyTreeHeatToHeat(t.connection(), t.herd().user());
    EXPECT_EQ(heatRows(t.connection()).size(), 3);
    EXPECT_EQ(items(treeStages(t.connection())), items(kOriginalStages));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(HeatMigrationTest, AProcessKilledInTheMiddleLeavesTheFileAsItWas)
{
    const User settings = t.herd().user();
    t.connection().close();
    const QString path = t.path();
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child dies abruptly right after the second copy, inside the transaction.
        auto c = std::make_shared<db::Connection>();
        if (!c->open(path, TestDatabase::key)) _exit(3);
        const auto die = [](sqlite3_context*, int, sqlite3_value**) { _exit(0); };
        sqlite3_create_function(c->handle(), "die", 0, SQLITE_UTF8, nullptr, die, nullptr, nullptr);
        if (!c->exec(QStringLiteral("CREATE TEMP TRIGGER crash AFTER INSERT ON main.heat WHEN NEW.nameId = '2' "
                                    "BEGIN SELECT die(); END")))
            _exit(4);
        dataConnect::copyTreeHeatToHeat(*c, settings);
        _exit(5);  // never reached when the trigger fired
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    const auto reopened = std::make_shared<db::Connection>();
    ASSERT_TRUE(reopened->open(path, TestDatabase::key));
    EXPECT_TRUE(heatRows(*reopened).isEmpty());
    EXPECT_EQ(items(treeStages(*reopened)), items(kOriginalStages));

    // The next open migrates as if nothing had happened.
    dataConnect::copyTreeHeatToHeat(*reopened, settings);
    EXPECT_EQ(heatRows(*reopened).size(), 3);
}
