// The index of the stored coefficients under the runs over all records: a
// first run keeps it with the table, a repeated run writes only what changed.
#include "engine/pedigree/inbreedingengine.h"

#include "engine/pedigree/coifamilies.h"
#include "support/basevarguard.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "support/statementlog.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QString firstText(db::Connection& connection, const QString& sql)
{
    db::Statement statement = connection.prepare(sql);
    return statement.step() == db::Statement::Step::Row ? statement.text(0) : QString();
}

QStringList rowsOf(db::Connection& connection, const QString& sql)
{
    QStringList rows;
    db::Statement statement = connection.prepare(sql);
    EXPECT_TRUE(statement.isValid()) << connection.lastError().toStdString();
    while (statement.step() == db::Statement::Step::Row) rows << statement.text(0) + QLatin1Char('=') + statement.text(1);
    return rows;
}

// The index of the coefficients holds what the table holds.
void expectIndexAsTable(db::Connection& connection)
{
    const QStringList table = rowsOf(connection, QStringLiteral("SELECT id, coi FROM tree NOT INDEXED ORDER BY id"));
    EXPECT_EQ(rowsOf(connection, QStringLiteral("SELECT id, coi FROM tree INDEXED BY tree_coi ORDER BY id")), table);
    EXPECT_EQ(firstText(connection, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

const QString indexStatement = QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = 'tree_coi'");

} // namespace

// A first "Update All" writes every row: the index of the coefficients
// takes the writes (making it again after them costs more on a studbook) and
// holds what the table holds; the file's schema stays as the schema step
// made it, so the next opening has nothing to redo.
TEST(CoiRun, AFirstRunKeepsTheIndexOfTheCoefficientsWithTheTable)
{
    BaseVarGuard guard;
    PedigreeFixture pedigree = fullSiblingFamily();
    addSevenFullSiblings(pedigree);
    db::Connection& connection = pedigree.database.connection();
    const QString made = firstText(connection, indexStatement);
    ASSERT_EQ(made, QStringLiteral("CREATE INDEX tree_coi ON tree (id, coi, dob, motherId, fatherId)"));
    const QString version = firstText(connection, QStringLiteral("PRAGMA schema_version"));
    inbreedingold engine;
    CoiRunResult result;
    {
        StatementLog log(connection);
        result = engine.CalculateAllCOI(connection, false);
        EXPECT_FALSE(log.starting("UPDATE tree SET coi").empty());
        EXPECT_TRUE(log.starting("DROP").empty());
        EXPECT_TRUE(log.starting("CREATE INDEX").empty());
    }
    ASSERT_EQ(result.end, CoiRunResult::End::Completed);
    EXPECT_EQ(result.computed, 12);

    // The values read back from the table are the computed ones.
    for (const char* name : {"A", "B", "S", "D"}) EXPECT_EQ(pedigree.storedCoi(name), QStringLiteral("0")) << name;
    for (const char* name : {"Pup", "P1", "P2", "P3", "P4", "P5", "P6", "P7"})
        EXPECT_EQ(pedigree.storedCoi(name), QStringLiteral("0.25")) << name;
    expectIndexAsTable(connection);
    EXPECT_EQ(firstText(connection, indexStatement), made);
    EXPECT_EQ(firstText(connection, QStringLiteral("PRAGMA schema_version")), version);
    // The next opening's schema step finds the index as it makes it.
    db::Connection again;
    ASSERT_TRUE(again.open(pedigree.database.path(), TestDatabase::key));
    ASSERT_TRUE(dataConnect::makeFields(again));
    EXPECT_EQ(firstText(again, QStringLiteral("PRAGMA schema_version")), version);
}

// A repeated "Update All" writes no stretch whose stored values it read as
// equal to its own: nothing at all when nothing changed, only the changed
// rows otherwise, and the index keeps up with them.
TEST(CoiRun, ARepeatedRunWritesOnlyTheValuesThatChanged)
{
    BaseVarGuard guard;
    PedigreeFixture pedigree = fullSiblingFamily();
    addSevenFullSiblings(pedigree);
    pedigree.add({{"Other", "", "", "2014-01-01"}});
    db::Connection& connection = pedigree.database.connection();
    inbreedingold engine;
    ASSERT_EQ(engine.CalculateAllCOI(connection, false).end, CoiRunResult::End::Completed);
    {
        StatementLog log(connection);
        const CoiRunResult again = engine.CalculateAllCOI(connection, false);
        EXPECT_EQ(again.end, CoiRunResult::End::Completed);
        EXPECT_EQ(again.computed, 13);
        EXPECT_TRUE(log.starting("UPDATE").empty()) << log.statements.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(log.starting("DROP").empty());
    }

    // P7 gets an unrelated sire; A's stored text is no longer the run's.
    pedigree.setParent("P7", "fatherId", "Other");
    pedigree.database.exec("UPDATE tree SET coi = '0.5' WHERE id = ?", {pedigree.id("A")});
    pedigree.database.exec("CREATE TABLE audit (id integer)");
    pedigree.database.exec("CREATE TRIGGER note AFTER UPDATE ON tree BEGIN INSERT INTO audit VALUES (NEW.id); END");
    StatementLog log(connection);
    const CoiRunResult changed = engine.CalculateAllCOI(connection, false);
    EXPECT_EQ(changed.end, CoiRunResult::End::Completed);
    EXPECT_FALSE(log.starting("UPDATE tree SET coi").empty());
    EXPECT_TRUE(log.starting("DROP").empty());
    EXPECT_EQ(rowsOf(connection, QStringLiteral("SELECT id, count(*) FROM audit GROUP BY id ORDER BY id")),
              (QStringList{pedigree.id("A") + "=1", pedigree.id("P7") + "=1"}));
    EXPECT_EQ(pedigree.storedCoi("A"), QStringLiteral("0"));
    EXPECT_EQ(pedigree.storedCoi("P7"), QStringLiteral("0"));
    EXPECT_EQ(pedigree.storedCoi("P6"), QStringLiteral("0.25"));
    expectIndexAsTable(connection);
}
