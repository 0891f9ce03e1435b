// The indexes over the whole herd: the queries meant for them use them, the
// program's other queries keep their plans (and so the order their rows come
// in), and a file that holds them stays a file every SQLCipher reader opens
// and writes.

#include "data/choicelists.h"
#include "data/dataconnect.h"
#include "data/pickerquery.h"
#include "data/schema.h"
#include "support/publicvarguard.h"
#include "support/testdatabase.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The plan SQLite chooses for a statement, its lines joined.
QString planOf(db::Connection& connection, const QString& sql)
{
    QStringList lines;
    // EXPLAIN QUERY PLAN plans the statement without running it, so its placeholders can stay
    // unbound. The readable text of each plan line is in the last column.
    db::Statement plan = connection.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    EXPECT_TRUE(plan.isValid()) << connection.lastError().toStdString();
    while (plan.step() == db::Statement::Step::Row) lines << plan.text(plan.columnCount() - 1);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Every query expected to name an index holds the whole-herd condition, and those that also hold
// the stock condition are expected on tree_stock_name. The queries without the whole-herd
// condition must name neither index, even when they sort by name.
TEST(WholeHerdIndexes, OnlyTheQueriesMeantForThemUseThem)
{
    TestDatabase database;
    const QString wholeHerd = QLatin1String(schema::wholeHerd);
    const QString myStock = QLatin1String(lists::myStockCondition);
    struct Case {
        const char* title;
        QString sql;
        const char* index;  // the index the plan must name; empty: neither of them
    };
    // A covering index holds every column its query reads, so the table itself is not visited. The
    // plan says COVERING only then: a column added to one of these queries but not to its index
    // fails the case.
    const std::vector<Case> cases{
        {"the search list by name", "SELECT id FROM tree WHERE " + wholeHerd + " ORDER BY name, id", "tree_name"},
        {"the simple search",
         "SELECT id, name, callname, tag FROM tree WHERE " + wholeHerd
             + " AND (name LIKE ? ESCAPE '\\' OR callname LIKE ? ESCAPE '\\' OR tag LIKE ? ESCAPE '\\') "
               "ORDER BY name, id",
         "tree_name"},
        {"the run over all records", "SELECT id, dob, coi FROM tree WHERE " + wholeHerd, "tree_name"},
        {"the run's results by coefficient and name",
         "SELECT id, (coi IS NULL OR coi = ''), CAST(coi AS REAL) FROM tree WHERE " + wholeHerd + " ORDER BY name, id",
         "tree_name"},
        {"the stock's animal list by name",
         "SELECT id FROM tree WHERE " + wholeHerd + " AND " + myStock + " ORDER BY name, id", "tree_stock_name"},
        {"names of one first letter, case-blind",
         "SELECT id FROM tree WHERE " + wholeHerd + " AND name >= ? AND name < ? AND (lower(name) = lower(?) AND id <> ?)",
         "tree_name"},
        {"the calendar's birthdays of the stock",
         "SELECT prefix, name, suffix, cage, dob FROM tree WHERE " + wholeHerd + " AND " + myStock
             + " AND (dob NOT GLOB '[0-9]*' OR (dob <= ? AND dob >= ?))",
         "tree_stock_name"},
        {"the stock by name otherwise", "SELECT id, name FROM tree WHERE " + myStock + " ORDER BY name", ""},
        {"a registration shared with another animal", "SELECT id, name FROM tree WHERE tag = ? AND id <> ?", ""},
        {"a similar name", "SELECT id, prefix, name, suffix FROM tree WHERE lower(name) = lower(?) AND id <> ?", ""},
        {"every animal by name", "SELECT * FROM tree ORDER BY name", ""},
        {"animals with a name", "SELECT id, name FROM tree WHERE id IS NOT NULL AND name IS NOT NULL", ""},
        {"by date of birth", "SELECT id, name FROM tree ORDER BY DOB", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const QString plan = planOf(database.connection(), c.sql);
        // An empty string starts with its terminating null, which reads as false.
        if (*c.index) {
            EXPECT_TRUE(plan.contains(QStringLiteral("COVERING INDEX ") + QLatin1String(c.index))) << plan.toStdString();
        } else {
            // The text tree_name does not occur inside tree_stock_name, so both have to be looked
            // for.
            EXPECT_FALSE(plan.contains(QLatin1String("tree_name")) ||
                         plan.contains(QLatin1String("tree_stock_name")))
                << plan.toStdString();
        }
    }
    // The picker reads the order of the herd from the index by name.
    const QString picker = planOf(database.connection(), pickerQuery::herdByName().sql);
    EXPECT_TRUE(picker.contains(QLatin1String("COVERING INDEX tree_name"))) << picker.toStdString();
    // SQLite writes TEMP B-TREE when it has to sort the rows itself; without it they come from the
    // index already in order.
    EXPECT_FALSE(picker.contains(QLatin1String("TEMP B-TREE"))) << picker.toStdString();
}

// The number checks of a save find their rows through an index, never by
// reading every animal.
TEST(WholeHerdIndexes, TheNumberChecksOfASaveSearchAnIndex)
{
    TestDatabase database;
    struct Case {
        const char* title;
        QString sql;
        const char* index;
    };
    // The part (tag=?) in a plan means the index is entered at the given value, not walked from
    // end to end. The first statement also stands in the test above, where it must avoid the
    // whole-herd indexes.
    const std::vector<Case> cases{
        {"a registration shared with another animal", "SELECT id, name FROM tree WHERE tag = ? AND id <> ?",
         "INDEX tree_tag (tag=?)"},
        {"a microchip shared with another animal", "SELECT id, name FROM tree WHERE microchip = ? AND id <> ?",
         "INDEX tree_microchip (microchip=?)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const QString plan = planOf(database.connection(), c.sql);
        EXPECT_TRUE(plan.contains(QLatin1String(c.index))) << plan.toStdString();
        EXPECT_FALSE(plan.contains(QLatin1String("SCAN TABLE"))) << plan.toStdString();
    }
}

// The command-line shell of SQLCipher opens a file the program made, with
// every index, writes to it and finds it sound; the program then reads what
// the shell wrote through the same indexes.
TEST(WholeHerdIndexes, TheSqlcipherShellOpensAndWritesTheFile)
{
    // Looked up on the PATH; the result is empty when nothing is found, and the test is then
    // skipped, not failed.
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
    if (shell.isEmpty()) GTEST_SKIP() << "the sqlcipher shell is not installed";

    PublicVarGuard guard;
    TestDatabase database;
    database.exec("INSERT INTO tree (id, name, tag, dob, coi) VALUES (1, 'Dawn', 'D1', '2020-01-01', ''), "
                  "(2, 'Ash', 'A1', '2019-01-01', '0.25')");
    // Closed so that the shell has the file to itself; the program opens it again only after the
    // shell has ended.
    database.connection().close();

    QProcess process;
    process.start(shell, {database.path()});
    ASSERT_TRUE(process.waitForStarted());
    // The key comes first because nothing in an encrypted file can be read before it. Insert,
    // update and delete each have to change index entries as well as rows, and integrity_check
    // compares the two.
    process.write(QByteArray("PRAGMA key = '") + TestDatabase::key + "';\n"
                  "INSERT INTO tree (id, name, tag, dob, coi) VALUES (3, 'Bree', 'B1', '2021-01-01', '0.125');\n"
                  "UPDATE tree SET name = 'Dawna', coi = '0.5' WHERE id = 1;\n"
                  "DELETE FROM tree WHERE id = 2;\n"
                  "PRAGMA integrity_check;\n"
                  "SELECT group_concat(name, ',') FROM (SELECT name FROM tree WHERE typeof(id) = 'integer' "
                  "ORDER BY name, id);\n"
                  ".quit\n");
    // Marks the end of the input; the shell then has up to 30 seconds to finish.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 0) << errors.toStdString();
    // The shell reads on after a failed statement, so its error output is checked beside the exit
    // code.
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    EXPECT_EQ(output.split(QLatin1Char('\n'), Qt::SkipEmptyParts), (QStringList{"ok", "Bree,Dawna"}));

    ASSERT_TRUE(database.connection().open(database.path(), TestDatabase::key));
    QStringList byName;
    // A null recordset ends the loop at once, and the comparison below then fails on the empty
    // list.
    for (auto rs = dataConnect::GetRecordset("SELECT id FROM tree WHERE " + QLatin1String(schema::wholeHerd)
                                             + " ORDER BY name, id");
         rs && !rs->eof(); rs->moveNext()) {
        byName << dataConnect::GetFieldString(rs.get(), "id", true);
    }
    // Bree (3) comes before Dawna (1), the reverse of the id order, so rows read in id order would
    // not pass.
    EXPECT_EQ(byName, (QStringList{"3", "1"}));
    QStringList byBirth;
    for (auto rs = dataConnect::GetRecordset("SELECT id, coi FROM tree WHERE " + QLatin1String(schema::wholeHerd)
                                             + " ORDER BY dob, id");
         rs && !rs->eof(); rs->moveNext()) {
        byBirth << dataConnect::GetFieldString(rs.get(), "id", true) + "=" + dataConnect::GetFieldString(rs.get(), "coi", true);
    }
    // By birth 2020 comes before 2021, the reverse of the order by name. The 0.5 is what the shell
    // wrote over an empty coi.
    EXPECT_EQ(byBirth, (QStringList{"1=0.5", "3=0.125"}));
}
