// Income and expense records read back for the window's Edit, with the
// animal's name beside its id, and deleted.
#include "data/records/financerecords.h"

#include "data/db/database.h"
#include "data/db/user.h"
#include "support/basevarguard.h"
#include "support/insertrow.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Columns = std::vector<std::pair<const char*, QVariant>>;

class FinanceRecords : public ::testing::Test {
protected:
    QString add(const char* table, const Columns& columns)
    {
        return insertRow(database.connection(), QString::fromLatin1(table), columns);
    }

    BaseVarGuard guard;
    TestDatabase database;
};

TEST_F(FinanceRecords, AStoredRecordIsReadWithItsAnimalsNameInBrackets)
{
    const QString bella = add("tree", {{"prefix", "Oak`s"}, {"name", "Bella"}, {"suffix", "II"}});
    const QString rex = add("tree", {{"prefix", QVariant()}, {"name", "Rex"}});
    struct Case {
        const char* what;
        Columns stored;
        financeRecords::StoredRecord expected;
    };
    const std::vector<Case> cases = {
        {"an animal's expense, its texts escaped",
         {{"nameId", bella}, {"expense_date", "2024-04-02"}, {"details", "Hay`s bale -chr38- straw"},
          {"category", "Feed`s"}, {"expense", "12.50"}},
         {.animalId = bella, .animalName = "Bella (Oak's)", .date = "2024-04-02", .details = "Hay's bale & straw",
          .category = "Feed's", .expense = "12.50"}},
        {"an animal without a prefix, income", {{"nameId", rex}, {"income", "40"}},
         {.animalId = rex, .animalName = "Rex", .income = "40"}},
        {"a general record, every other column NULL", {{"nameId", QVariant()}}, {}},
        {"an animal nobody is and an odd date", {{"nameId", "999"}, {"expense_date", "2024-4-2"}, {"income", "15.5"}},
         {.animalId = "999", .date = "2024-4-2", .income = "15.5"}},
        {"both amounts stored", {{"expense", "0"}, {"income", "40"}}, {.expense = "0", .income = "40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<financeRecords::StoredRecord> read =
            financeRecords::read(database.connection(), add("expenditure", c.stored));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->animalId, c.expected.animalId);
        EXPECT_EQ(read->animalName, c.expected.animalName);
        EXPECT_EQ(read->date, c.expected.date);
        EXPECT_EQ(read->details, c.expected.details);
        EXPECT_EQ(read->category, c.expected.category);
        EXPECT_EQ(read->expense, c.expected.expense);
        EXPECT_EQ(read->income, c.expected.income);
    }
    EXPECT_FALSE(financeRecords::read(database.connection(), QStringLiteral("999")).has_value()) << "no such row";
}

TEST_F(FinanceRecords, ARecordIsDeletedOnceAndThenIsGone)
{
    const QString id = add("expenditure", {{"income", "40"}});
    const QString other = add("expenditure", {{"expense", "5"}});
    EXPECT_TRUE(financeRecords::deleteRecord(database.connection(), User(), id).written());
    EXPECT_FALSE(financeRecords::read(database.connection(), id).has_value());
    EXPECT_EQ(financeRecords::deleteRecord(database.connection(), User(), id).result, financeRecords::Result::NoSuchRow);
    EXPECT_TRUE(financeRecords::read(database.connection(), other).has_value()) << "the other record stays";
}

} // namespace
