// Deleting records by id as one action: counted as they really go, and all
// or nothing.
#include "data/db/rowdeletion.h"

#include "data/db/database.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(RowDeletion, CountsOnlyRowsThatWentAndLeavesAllOnAFailure)
{
    const struct {
        const char* name;
        const char* table;
        QStringList ids;
        bool ok;
        int deleted;
        int left; // of the four rows
    } cases[] = {
        {"two of four", "journal", {"1", "3"}, true, 2, 2},
        {"an id of no row is not counted", "journal", {"2", "99"}, true, 1, 3},
        {"no ids", "journal", {}, true, 0, 4},
        {"the locked row fails the press", "journal", {"1", "4", "2"}, false, 0, 4},
        {"a table the file lacks", "nosuchtable", {"1"}, false, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BaseVarGuard guard;
        TestDatabase db;
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO journal (note) VALUES ('x')")));
        ASSERT_TRUE(db.exec(QStringLiteral(
            "CREATE TRIGGER locked BEFORE DELETE ON journal WHEN OLD.id = 4 BEGIN SELECT RAISE(ABORT, 'locked'); END")));

        const rowDeletion::Outcome outcome = rowDeletion::deleteByIds(db.connection(), User(), QString::fromLatin1(c.table), c.ids);

        EXPECT_EQ(outcome.ok, c.ok);
        EXPECT_EQ(outcome.deleted, c.deleted);
        EXPECT_EQ(outcome.error.isEmpty(), c.ok) << outcome.error.toStdString();
        db::Statement count = db.connection().prepare(QStringLiteral("SELECT count(*) FROM journal"));
        ASSERT_EQ(count.step(), db::Statement::Step::Row);
        EXPECT_EQ(count.integer(0), c.left);
        EXPECT_FALSE(db.connection().inTransaction());
    }
}

} // namespace
