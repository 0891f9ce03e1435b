// A produce entry as Edit reads it, and its delete.
#include "data/records/produceentries.h"

#include "base/basevar.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/user.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

class ProduceEntries : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        baseVar().VelmoranFolder = folder.path(); // the error log lies here
    }
    QString add(const QString& sql, const QVariantList& values = {})
    {
        database.exec(sql, values);
        return QString::number(database.connection().lastInsertId());
    }
    int entries()
    {
        db::Statement rows = database.connection().prepare(QStringLiteral("SELECT COUNT(*) FROM produce"));
        return rows.isValid() && rows.step() == db::Statement::Step::Row ? static_cast<int>(rows.integer(0)) : -1;
    }

    BaseVarGuard guard;
    QTemporaryDir folder;
    TestDatabase database;
};

// The date as stored, the texts in the user's words, no animal name.
TEST_F(ProduceEntries, AStoredEntryIsReadWithItsDateAsStoredAndItsTextsInTheUsersWords)
{
    const struct {
        const char* what;
        QVariantList stored; // nameId, produceDate, product, amount, notes
        produceEntries::TypedEntry expected;
    } cases[] = {
        {"a whole entry", {"4", "2024-03-05", "Hen`s eggs", "6.50", "Brown-chr47-white, Bella`s best\nAll"},
         {.animalId = "4", .date = "2024-03-05", .product = "Hen's eggs", .amount = "6.50",
          .notes = "Brown/white, Bella's best\nAll"}},
        {"every column NULL", {QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}, {}},
        {"a date an older file wrote", {"5", "at Easter", "Wool", "007", ""},
         {.animalId = "5", .date = "at Easter", .product = "Wool", .amount = "007"}},
        {"a date stored as digits reads as its number", {"6", "20240305", "Milk -chr38- cream", "2", "-chr37-"},
         {.animalId = "6", .date = "20240305", .product = "Milk & cream", .amount = "2", .notes = "%"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString id = add(QStringLiteral("INSERT INTO produce (nameId, produceDate, product, amount, notes) "
                                              "VALUES (?, ?, ?, ?, ?)"),
                               c.stored);
        const std::optional<produceEntries::TypedEntry> read = produceEntries::read(database.connection(), id);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->animalName, QString());
        EXPECT_EQ(read->animalId, c.expected.animalId);
        EXPECT_EQ(read->date, c.expected.date);
        EXPECT_EQ(read->product, c.expected.product);
        EXPECT_EQ(read->amount, c.expected.amount);
        EXPECT_EQ(read->notes, c.expected.notes);
    }
    EXPECT_FALSE(produceEntries::read(database.connection(), QStringLiteral("999")).has_value()) << "no such row";
}

TEST_F(ProduceEntries, ARefusedReadIsNoneAndLogged)
{
    const QString id = add(QStringLiteral("INSERT INTO produce (product) VALUES ('Wool')"));
    database.exec(QStringLiteral("DROP TABLE produce"));
    const auto log = [] { return QString::fromUtf8(testfiles::readFile(Error::logFilePath())); };
    Error::clearLog();
    EXPECT_FALSE(produceEntries::read(database.connection(), id).has_value());
    EXPECT_TRUE(log().contains(QLatin1String("produceEntries.read"))) << log().toStdString();
}

// The entry goes and the others stay; an entry already gone counts as deleted.
TEST_F(ProduceEntries, DeleteRemovesTheOneEntryAndAnIdNoEntryHasIsDone)
{
    const QString eggs = add(QStringLiteral("INSERT INTO produce (product) VALUES ('Eggs')"));
    add(QStringLiteral("INSERT INTO produce (product) VALUES ('Wool')"));
    const struct {
        const char* what;
        QString id;
        int left;
    } cases[] = {{"an entry", eggs, 1}, {"the same entry again", eggs, 1}, {"no id", QString(), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(produceEntries::deleteEntry(database.connection(), User(), c.id).written());
        EXPECT_EQ(entries(), c.left);
    }
    EXPECT_FALSE(produceEntries::read(database.connection(), eggs).has_value());
}

TEST_F(ProduceEntries, ARefusedDeleteKeepsTheEntryAndSaysWhy)
{
    const QString eggs = add(QStringLiteral("INSERT INTO produce (product) VALUES ('Eggs')"));
    database.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON produce BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
    const produceEntries::Outcome outcome = produceEntries::deleteEntry(database.connection(), User(), eggs);
    EXPECT_FALSE(outcome.written());
    EXPECT_TRUE(outcome.error.contains(QLatin1String("disk is full"))) << outcome.error.toStdString();
    EXPECT_EQ(entries(), 1);
}

} // namespace
