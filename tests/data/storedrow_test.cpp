// One record row read by its id: what a record window not built yet shows of
// a stored record.
#include "data/storedrow.h"

#include "data/database.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

namespace {

class StoredRows : public ::testing::Test {
protected:
    BaseVarGuard guard;
    TestDatabase database;
};

TEST_F(StoredRows, TheColumnsAreReadAsStoredOrInTheUsersWordsByAnyLetterCase)
{
    database.exec(QStringLiteral("INSERT INTO purchases (nameId, DatePurchased, Price, purchasedFrom, Notes) "
                                 "VALUES (?, ?, ?, ?, ?)"),
                  {QStringLiteral("4"), QStringLiteral("2024-03-05"), QStringLiteral("007"),
                   QStringLiteral("O`Brien"), QVariant()});
    const QString id = QString::number(database.connection().lastInsertId());
    const records::StoredRow row(database.connection(), QStringLiteral("purchases"), id);
    ASSERT_TRUE(row.exists());
    struct Case {
        const char* column;
        const char* stored;
        const char* text;
    };
    const Case cases[] = {
        {"id", "", ""},
        {"nameId", "4", "4"},
        {"NAMEID", "4", "4"},
        {"datepurchased", "2024-03-05", "2024-03-05"},
        {"purchasedFrom", "O`Brien", "O'Brien"},
        {"Notes", "", ""},
        {"noSuchColumn", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        const QString column = QString::fromLatin1(c.column);
        if (column == QLatin1String("id")) {
            EXPECT_EQ(row.stored(column), id);
            continue;
        }
        EXPECT_EQ(row.stored(column), QString::fromLatin1(c.stored));
        EXPECT_EQ(row.text(column), QString::fromLatin1(c.text));
    }
}

TEST_F(StoredRows, NoRowAndATableThatIsNoneOfTheRecordTablesReadAsEmpty)
{
    database.exec(QStringLiteral("INSERT INTO produce (product) VALUES ('Wool')"));
    const QString id = QString::number(database.connection().lastInsertId());
    struct Case {
        const char* table;
        const char* id;
        bool exists;
    };
    const Case cases[] = {
        {"produce", "", true},
        {"PRODUCE", "", true},
        {"produce", "999", false},
        {"settings", "1", false},
        {"produce WHERE 1 = 1 --", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const records::StoredRow row(database.connection(), QString::fromLatin1(c.table),
                                     *c.id ? QString::fromLatin1(c.id) : id);
        EXPECT_EQ(row.exists(), c.exists);
        EXPECT_EQ(row.text(QStringLiteral("product")), c.exists ? QStringLiteral("Wool") : QString());
    }
    for (const QString& table : records::StoredRow::readableTables()) {
        const records::StoredRow none(database.connection(), table, QStringLiteral("999"));
        EXPECT_FALSE(none.exists()) << table.toStdString();
    }
}

} // namespace
