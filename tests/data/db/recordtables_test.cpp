// The record tables named by kind: each names a table a new herd file holds,
// no two the same, and the typed delete reaches that table.
#include "data/db/recordtables.h"

#include "data/db/database.h"
#include "data/db/rowdeletion.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using records::Table;

constexpr Table everyTable[] = {Table::Animals,  Table::Journal,  Table::Shows,       Table::Treatments, Table::Diet,
                                Table::Weights,  Table::Heats,    Table::Matings,     Table::Purchases,  Table::Sales,
                                Table::Produce,  Table::Products, Table::Expenditure, Table::Waiting,    Table::Contacts,
                                Table::Reminders, Table::Pictures};

TEST(RecordTables, EachKindNamesItsOwnTableOfANewFileAndItsDeleteReachesIt)
{
    BaseVarGuard guard;
    TestDatabase db;
    QSet<QString> seen;
    for (const Table table : everyTable) {
        const QString name = records::tableName(table);
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(seen.contains(name.toLower()));
        seen.insert(name.toLower());
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO %1 (id) VALUES (7)").arg(name)));
        const rowDeletion::Outcome outcome = rowDeletion::deleteByIds(db.connection(), User(), table, {QStringLiteral("7")});
        EXPECT_TRUE(outcome.ok) << outcome.error.toStdString();
        EXPECT_EQ(outcome.deleted, 1);
    }
}

} // namespace
