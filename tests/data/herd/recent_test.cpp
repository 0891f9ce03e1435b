/*
 * Checks the list of animals last viewed: how a view is added, how the list is read, emptied and
 * cut to forty, and what happens when a write fails or no database is open. The fixture fills tree
 * with three animals, and the tests then compare the raw rows of recent with what loadRecent
 * gives, because a row may be stored and yet not listed. Times are passed in or written by the
 * tests, so the order never hangs on the clock. The tests of failing writes also check that no
 * transaction is left open, as later work uses the same connection.
 */
#include "data/herd/recent.h"

#include "data/db/database.h"

#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <optional>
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

const QDateTime kMorning(QDate(2024, 3, 31), QTime(9, 0, 0));

class RecentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const int id : {5, 7, 9}) {
            // The name is stored with a backtick where the reader is to give an apostrophe, so
            // "Dog`s 5" must come back as "Dog's 5".
            t.exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (?, ?)"), {id, QStringLiteral("Dog`s %1").arg(id)});
        }
    }

    // nameId and dateAdded of every row, in id order.
    QStringList rows()
    {
        // One entry reads like "5@2024-03-31 09:00:00". The id order is the order of insertion, so
        // a view that was removed and stored again shows up at the end.
        QStringList list;
        db::Statement s = t.connection().prepare(QStringLiteral("SELECT nameId, dateAdded FROM recent ORDER BY id"));
        while (s.step() == db::Statement::Step::Row) list << s.text(0) + QLatin1Char('@') + s.text(1);
        return list;
    }

    static QStringList ids(const std::vector<recent::RecentAnimal>& list)
    {
        QStringList result;
        for (const recent::RecentAnimal& animal : list) result << animal.id;
        return result;
    }

    void addRows(int count)
    {
        // Ids run against the times, so only the time can decide which rows are newest.
        for (int i = 0; i < count; ++i) {
            // Row 0 gets 09:00:00 and row 44 gets 08:16:00: the first inserted is the newest. A
            // cut that kept the highest row ids would keep the wrong end.
            t.exec(QStringLiteral("INSERT INTO recent (nameId, dateAdded) VALUES (?, ?)"),
                   {QString::number(i), kMorning.addSecs(-60 * i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
        }
    }

    BaseVarGuard guard;
    ScriptedMessages messages;
    // Declared last and so destroyed first, while the message collector and the guard are still in
    // place.
    TestDatabase t;
};

} // namespace

TEST_F(RecentTest, ViewingAgainMovesAnAnimalToTheTop)
{
    recent::AddRecent(t.connection(), QStringLiteral("5"), kMorning);
    recent::AddRecent(t.connection(), QStringLiteral("7"), kMorning.addSecs(5));
    recent::AddRecent(t.connection(), QStringLiteral("5"), kMorning.addSecs(10));
    // The 09:00:00 row of animal 5 is gone and its new row follows that of 7, so the table holds
    // one row for it, not two.
    EXPECT_EQ(items(rows()), items((QStringList{"7@2024-03-31 09:00:05", "5@2024-03-31 09:00:10"})));

    const std::vector<recent::RecentAnimal> list = recent::loadRecent(t.connection()).value();
    EXPECT_EQ(items(ids(list)), items((QStringList{"5", "7"})));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, QStringLiteral("Dog's 5"));  // the stored name, unescaped
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(RecentTest, AFailedWriteIsToldOnceAndLeavesTheListAsItWas)
{
    struct Case {
        const char* label;
        QString refusal;  // set up before the view, undone after
        QString undo;
        QString message;  // the one message the user sees
    };
    // RAISE(ABORT) undoes just the refused INSERT and keeps the transaction open. Whatever
    // AddRecent had done before it in that transaction comes back only if it rolls back, which the
    // row and transaction checks below cover.
    const std::vector<Case> cases{
        {"a read-only file", "PRAGMA query_only = 1", "PRAGMA query_only = 0",
         "Database Save Error: table: recent - attempt to write a readonly database\nBefore sending a support "
         "request"},
        {"an insert the file refuses",
         "CREATE TRIGGER fullList BEFORE INSERT ON recent BEGIN SELECT RAISE(ABORT, 'the list is full'); END",
         "DROP TRIGGER fullList", "Save Recent Id the list is full"},
    };
    recent::AddRecent(t.connection(), QStringLiteral("5"), kMorning);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A collector for this case alone, so the count of one can't include a message from the
        // case before.
        ScriptedMessages seen;
        t.exec(c.refusal);
        recent::AddRecent(t.connection(), QStringLiteral("5"), kMorning.addSecs(60));
        t.exec(c.undo);
        ASSERT_EQ(seen.texts().size(), 1) << seen.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(seen.texts().first().startsWith(c.message)) << seen.texts().first().toStdString();
        EXPECT_EQ(items(rows()), items(QStringList{"5@2024-03-31 09:00:00"}));
        EXPECT_FALSE(t.connection().inTransaction());
    }
}

TEST_F(RecentTest, AnEmptyIdChangesNothing)
{
    recent::AddRecent(t.connection(), QStringLiteral("5"), kMorning);
    recent::AddRecent(t.connection(), QString(), kMorning.addSecs(5));
    EXPECT_EQ(items(rows()), items(QStringList{"5@2024-03-31 09:00:00"}));
}

// Two rows of the same id can exist in a file. A view removes the older one (1 January) and leaves
// that of 2 January, so a reader must not rely on ids being unique in the table.
TEST_F(RecentTest, OneViewRemovesOneEarlierRowOfTheId)
{
    t.exec(QStringLiteral("INSERT INTO recent (nameId, dateAdded) VALUES ('7', '2024-01-01 10:00:00')"));
    t.exec(QStringLiteral("INSERT INTO recent (nameId, dateAdded) VALUES ('7', '2024-01-02 10:00:00')"));
    recent::AddRecent(t.connection(), QStringLiteral("7"), kMorning);
    EXPECT_EQ(items(rows()), items((QStringList{"7@2024-01-02 10:00:00", "7@2024-03-31 09:00:00"})));
}

TEST_F(RecentTest, AnimalsThatAreGoneAreSkippedButKept)
{
    recent::AddRecent(t.connection(), QStringLiteral("5"), kMorning);
    recent::AddRecent(t.connection(), QStringLiteral("9"), kMorning.addSecs(1));
    recent::AddRecent(t.connection(), QStringLiteral("7"), kMorning.addSecs(2));
    t.exec(QStringLiteral("DELETE FROM tree WHERE id = 9"));

    EXPECT_EQ(items(ids(recent::loadRecent(t.connection()).value())), items((QStringList{"7", "5"})));
    // The row of animal 9 is still stored although loadRecent passed over it: reading never tidies
    // the table.
    EXPECT_EQ(rows().size(), 3);
    EXPECT_TRUE(recent::checkIdExists(t.connection(), QStringLiteral("7")));
    EXPECT_FALSE(recent::checkIdExists(t.connection(), QStringLiteral("9")));
    EXPECT_FALSE(recent::checkIdExists(t.connection(), QString()));
}

TEST_F(RecentTest, AnEmptyTableGivesAnEmptyList)
{
    // An empty table must give an optional that holds an empty vector. An optional without a value
    // is a different answer and would fail here.
    EXPECT_EQ(recent::loadRecent(t.connection()), std::make_optional(std::vector<recent::RecentAnimal>{}));
}

TEST_F(RecentTest, ClearEmptiesTheTableWithoutAsking)
{
    addRows(3);
    EXPECT_TRUE(recent::ClearRecent(t.connection()));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RecentTest, ClosingKeepsTheFortyNewest)
{
    struct Case {
        int rows;
        int kept;
    };
    // With 45 rows the five oldest, 40 to 44, must go. 41 and 40 stand on either side of the
    // limit, and 3 and 0 check that a short or empty table is left alone.
    for (const Case k : {Case{45, 40}, Case{41, 40}, Case{40, 40}, Case{3, 3}, Case{0, 0}}) {
        SCOPED_TRACE(k.rows);
        t.exec(QStringLiteral("DELETE FROM recent"));
        addRows(k.rows);
        recent::limitRecent(t.connection());
        QStringList expected;
        // rows() goes by row id and addRows inserts the newest first, so the survivors read "0" to
        // "39" in this very order.
        for (int i = 0; i < k.kept; ++i) expected << QString::number(i);  // the newest rows
        QStringList kept;
        for (const QString& row : rows()) kept << row.section(QLatin1Char('@'), 0, 0);
        EXPECT_EQ(items(kept), items(expected));
        EXPECT_FALSE(t.connection().inTransaction());
    }
}

TEST_F(RecentTest, AFailedTrimLeavesTheTableAsItWas)
{
    addRows(45);
    t.exec(QStringLiteral("PRAGMA query_only = 1"));
    recent::limitRecent(t.connection());
    t.exec(QStringLiteral("PRAGMA query_only = 0"));
    EXPECT_EQ(rows().size(), 45);
    EXPECT_FALSE(t.connection().inTransaction());
    // Unlike a failed AddRecent, a failed cut is not told to the user.
    EXPECT_TRUE(messages.shown().empty());
}

TEST(RecentWithoutDatabaseTest, EveryOperationGivesItsNeutralResult)
{
    ScriptedMessages messages;
    db::Connection closed;
    EXPECT_EQ(recent::loadRecent(closed), std::make_optional(std::vector<recent::RecentAnimal>{}));
    // With no database there is nothing to empty, and that counts as success.
    EXPECT_TRUE(recent::ClearRecent(closed));
    EXPECT_FALSE(recent::checkIdExists(closed, QStringLiteral("5")));
    recent::limitRecent(closed);
    recent::checkForRecentAndDelete(closed, QStringLiteral("5"));
    EXPECT_TRUE(messages.shown().empty());
    // Adding a view is the one operation here that speaks up without a database, because the view
    // is lost.
    recent::AddRecent(closed, QStringLiteral("5"));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(QLatin1String("Save Recent Id ")));
}
