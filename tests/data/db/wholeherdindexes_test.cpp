// The indexes over the whole herd: the queries meant for them use them, the
// program's other queries keep their plans (and so the order their rows come
// in), and a file that holds them stays a file every SQLCipher reader opens
// and writes.

#include "data/lists/choicelists.h"
#include "data/db/dataconnect.h"
#include "data/search/pickerquery.h"
#include "data/lists/storedcoefficients.h"
#include "data/lineage/oldestfirst.h"
#include "data/animals/caseblindnames.h"
#include "data/db/schema.h"
#include "data/animals/stockindex.h"
#include "data/db/sqlcondition.h"
#include "support/basevarguard.h"
#include "support/queryplan.h"
#include "support/testdatabase.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <vector>

TEST(WholeHerdIndexes, OnlyTheQueriesMeantForThemUseThem)
{
    TestDatabase database;
    // Flags without a value too: the stock's queries seek those rows as well.
    database.exec("INSERT INTO tree (name, deceased, sold, owner) VALUES ('Rex', 'False', 'False', 'True'), "
                  "('Dot', '', 'False', 'True'), ('Ida', NULL, 'False', 'True'), ('Jo', 'False', NULL, 'True'), "
                  "('Kit', NULL, NULL, 'True')");
    const QString wholeHerd = QLatin1String(schema::wholeHerd);
    const QString myStock = QLatin1String(lists::myStockCondition);
    const std::optional<stockIndex::Query> stockByName =
        stockIndex::byName(database.connection(), QStringLiteral("id, name"));
    const std::optional<stockIndex::Query> birthdays = stockIndex::unordered(
        database.connection(), QStringLiteral("prefix, name, suffix, cage, dob"),
        QStringLiteral("dob NOT GLOB '[0-9]*' OR (dob <= ?1 AND dob >= ?2)"), {QString(), QString()});
    ASSERT_TRUE(stockByName && birthdays);
    struct Case {
        const char* title;
        QString sql;
        const char* index;  // the index the plan must walk in order; empty: none but to cover the row
    };
    const std::vector<Case> cases{
        {"the search list by name", "SELECT id FROM tree WHERE " + wholeHerd + " ORDER BY name, id", "tree_name"},
        {"the simple search",
         "SELECT id, name, callname, tag FROM tree WHERE " + wholeHerd
             + " AND (name LIKE ? ESCAPE '\\' OR callname LIKE ? ESCAPE '\\' OR tag LIKE ? ESCAPE '\\') "
               "ORDER BY name, id",
         "tree_name"},
        {"the stock's animal list by name", stockByName->sql, "tree_stock_name"},
        {"names of one first letter, case-blind",
         "SELECT id FROM tree WHERE " + wholeHerd + " AND name >= ? AND name < ? AND (lower(name) = lower(?) AND id <> ?)",
         "tree_name"},
        {"the calendar's birthdays of the stock", birthdays->sql, "tree_stock_name"},
        // The stored coefficients come from their own index.
        {"the run over all records", "SELECT id, dob, coi FROM tree", "tree_coi"},
        {"the stored values of the results", "SELECT id, (coi IS NULL OR coi = ''), CAST(coi AS REAL) FROM tree",
         "tree_coi"},
        {"the stock by name otherwise", "SELECT id, prefix, name FROM tree WHERE " + myStock + " ORDER BY +name", ""},
        {"a registration shared with another animal", "SELECT id, prefix, name FROM tree WHERE tag = ? AND id <> ?", ""},
        {"a similar name", "SELECT id, prefix, name, suffix FROM tree WHERE lower(name) = lower(?) AND id <> ?", ""},
        {"every animal by name", "SELECT * FROM tree ORDER BY +name", ""},
        {"by date of birth", "SELECT id, name, sex FROM tree ORDER BY DOB", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const QString plan = planOf(database.connection(), c.sql);
        if (*c.index) {
            EXPECT_TRUE(plan.contains(QStringLiteral("COVERING INDEX ") + QLatin1String(c.index))) << plan.toStdString();
            EXPECT_FALSE(plan.contains(QLatin1String("TEMP B-TREE FOR ORDER BY"))) << plan.toStdString();
            // Every part of a statement in several parts reads the index.
            for (const QString& line : plan.split(QLatin1Char('\n'))) {
                if (line.startsWith(QLatin1String("SCAN")) || line.startsWith(QLatin1String("SEARCH"))) {
                    EXPECT_TRUE(line.contains(QStringLiteral("COVERING INDEX ") + QLatin1String(c.index)))
                        << plan.toStdString();
                }
            }
        } else {
            // Never an index walked with a look-up of each row in the table,
            // several times slower than one pass over the table.
            EXPECT_FALSE(plan.contains(QLatin1String("USING INDEX tree_name")) ||
                         plan.contains(QLatin1String("USING INDEX tree_stock_name")))
                << plan.toStdString();
        }
    }
    // The averages by year read the index of the coefficients, and the
    // matings' parents from their own indexes.
    const QString averages = planOf(
        database.connection(),
        QStringLiteral("SELECT substr(dob, 1, 4), CASE WHEN motherid IN (SELECT motherid FROM breeding) THEN 1 "
                       "WHEN fatherid IN (SELECT fatherid FROM breeding) THEN 1 ELSE 0 END, strftime('%Y', dob), "
                       "CAST(coi AS REAL) FROM tree"));
    EXPECT_TRUE(averages.contains(QLatin1String("SCAN TABLE tree USING COVERING INDEX tree_coi"))) << averages.toStdString();
    EXPECT_FALSE(averages.contains(QLatin1String("TEMP B-TREE"))) << averages.toStdString();
    // The picker reads the order of the herd from the index by name.
    const QString picker = planOf(database.connection(), pickerQuery::herdByName().sql);
    EXPECT_TRUE(picker.contains(QLatin1String("COVERING INDEX tree_name"))) << picker.toStdString();
    EXPECT_FALSE(picker.contains(QLatin1String("TEMP B-TREE"))) << picker.toStdString();
}

// A coefficient written rewrites one index entry: only the index of the
// coefficients holds it, and no index is limited by a condition (this SQLite
// rewrites such an index's entry at every change of its row).
TEST(WholeHerdIndexes, OnlyTheIndexOfTheCoefficientsHoldsItAndNoneHasACondition)
{
    TestDatabase database;
    db::Statement indexes = database.connection().prepare(
        QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'tree' AND sql IS NOT NULL"));
    int count = 0;
    QStringList holdingCoi;
    while (indexes.step() == db::Statement::Step::Row) {
        ++count;
        SCOPED_TRACE(indexes.text(0).toStdString());
        EXPECT_FALSE(indexes.text(1).contains(QLatin1String(" WHERE "), Qt::CaseInsensitive));
        db::Statement columns = database.connection().prepare(QStringLiteral("PRAGMA index_info(%1)").arg(indexes.text(0)));
        while (columns.step() == db::Statement::Step::Row)
            if (columns.text(2).toLower() == QLatin1String("coi")) holdingCoi << indexes.text(0);
    }
    EXPECT_GE(count, 9);
    EXPECT_EQ(holdingCoi, QStringList{QStringLiteral("tree_coi")});
}

namespace {

// The indexes on the table as the previous version made them.
const QStringList earlierIndexes{
    "DROP INDEX tree_name", "DROP INDEX tree_stock_name", "DROP INDEX tree_coi",
    "CREATE INDEX tree_name ON tree (name, id, callname, tag, dob, coi, fatherId, motherId) "
    "WHERE typeof(id) = 'integer'",
    "CREATE INDEX tree_stock_name ON tree (name, id, deceased, sold, owner, dob, prefix, suffix, cage) "
    "WHERE typeof(id) = 'integer' AND deceased <> 'True' AND sold <> 'True' AND owner = 'True'"};

// Animals whose names and stock columns meet every edge of the orders: letter
// case, accents, an escaped apostrophe, "%" and "_", equal names, empty and
// missing names, texts for numbers, and every kind of stock value.
void addTrickyHerd(TestDatabase& database)
{
    database.exec("INSERT INTO tree (id, name, prefix, deceased, sold, owner, dob, cage, coi, sex, grouped) VALUES "
                  "(1, 'bella', 'Ch', 'False', 'False', 'True', '2020-01-02', '1', '0.25', 'female', '(Show)'), "
                  "(2, 'Bella', '', 'False', 'False', 'True', '2019-05-06', '2', '', 'female', ''), "
                  "(3, 'Bélla', NULL, '', 'False', 'True', '2021-03-04', NULL, '0.125', 'female', NULL), "
                  "(4, 'O`Brien', 'Am', 'False', '', 'True', '', '10', '0.5', 'male', '(Show),(Team)'), "
                  "(5, '100%', NULL, 'False', 'False', 'False', '2018-01-01', '3', NULL, 'male', ''), "
                  "(6, 'Ma_x', NULL, 'True', 'False', 'True', '2017-07-07', '4', '0.0625', 'male', ''), "
                  "(7, 'Max', NULL, 'False', 'True', 'True', '2016-06-06', '5', '0.3', 'male', ''), "
                  "(8, 'Max', 'Ch', 'false', 'False', 'True', '2015-05-05', '6', '0.3', 'male', '(Team)'), "
                  "(9, '', NULL, 'False', 'False', 'True', NULL, '7', '', 'female', ''), "
                  "(10, NULL, NULL, NULL, 'False', 'True', '2014-04-04', '8', NULL, 'female', ''), "
                  "(11, '12', NULL, 'False', NULL, 'True', '2013-03-03', '9', '0.1', 'male', ''), "
                  "(12, 'Émile', NULL, 'False', 'False', 'True', '2012-02-02', '11', '0.2', 'male', ''), "
                  "(13, 'zed', NULL, 'False', 'False', 'True', 'abc', '12', '0.01', 'male', ''), "
                  "(14, 'Zed', NULL, 'False', 'False', 'True', '2011-01-01', '13', '0.02', 'male', ''), "
                  "(15, 'Max', NULL, 'False', 'False', 'True', '2010-10-10', '14', '0.4', 'female', '')");
    database.exec("INSERT INTO breeding (fatherId, motherId) VALUES ('4', '1')");
}

QStringList rowsOf(db::Connection& connection, const QString& sql, const QVariantList& values = {})
{
    QStringList rows;
    db::Statement statement = connection.prepare(sql);
    EXPECT_TRUE(statement.isValid() && statement.bindAll(values)) << connection.lastError().toStdString();
    while (statement.step() == db::Statement::Step::Row) {
        QStringList cells;
        for (int column = 0; column < statement.columnCount(); ++column)
            cells << (statement.isNull(column) ? QStringLiteral("<null>") : statement.text(column));
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Every list of the program that an index by name or of the stock serves, as
// the lines it gives.
QStringList everyList(db::Connection& connection)
{
    QStringList lines;
    const auto add = [&lines](const char* title, const QStringList& rows) {
        lines << QLatin1String(title) + QStringLiteral(": ") + rows.join(QStringLiteral("; "));
    };
    const auto ids = [](const std::vector<qint64>& values) {
        QStringList texts;
        for (const qint64 id : values) texts << QString::number(id);
        return texts;
    };
    add("all animals", ids(lists::vacDietIds(connection, false, std::nullopt)));
    add("my stock", ids(lists::vacDietIds(connection, true, std::nullopt)));
    add("my stock in a cage", ids(lists::vacDietIds(connection, true, sql::Condition::equals("cage", QStringLiteral("10")))));
    QStringList names;
    for (const QStringList& row : lists::vacDietRows(connection, true, std::nullopt)) names << row.join(QLatin1Char('='));
    add("my stock's names", names);
    add("the picker's herd", rowsOf(connection, pickerQuery::herdByName().sql));
    for (const bool descending : {false, true}) {
        const pickerQuery::Statement all = pickerQuery::select({}, pickerQuery::Name, descending);
        add("the picker by name", rowsOf(connection, all.sql, all.values));
        const pickerQuery::Where females = pickerQuery::search({.sex = QStringLiteral("female")});
        const pickerQuery::Statement some = pickerQuery::selectIds(females, pickerQuery::Name, descending);
        add("the picker's females", rowsOf(connection, some.sql, some.values));
    }
    for (const QString& letter : {QStringLiteral("b"), QStringLiteral("m"), QStringLiteral("z")}) {
        QVariantList values;
        const std::optional<QString> select = caseBlindNames::narrowedSelect(
            letter, QStringLiteral("id, name"), QStringLiteral("lower(name) LIKE ?"), {letter + QLatin1Char('%')}, values);
        EXPECT_TRUE(select);
        add("names of a first letter", select ? rowsOf(connection, *select, values) : QStringList());
    }
    const std::optional<stockIndex::Query> birthdays =
        stockIndex::unordered(connection, QStringLiteral("id, prefix, name, cage, dob"));
    QStringList stock = birthdays ? rowsOf(connection, birthdays->sql, birthdays->values) : QStringList();
    stock.sort();  // read in no particular order
    add("the stock, any order", stock);
    const std::optional<oldestFirst::StoredCoefficients> stored = oldestFirst::read(connection);
    QStringList oldest;
    for (const oldestFirst::StoredCoefficient& record : stored ? stored->records : std::vector<oldestFirst::StoredCoefficient>{})
        oldest << QString::number(record.id);
    add("oldest first", oldest);
    for (const lists::storedCoefficients::Order order :
         {lists::storedCoefficients::Order::Name, lists::storedCoefficients::Order::CoiHighest}) {
        QStringList listed;
        for (const auto& record : lists::storedCoefficients::read(connection, true, order).records)
            listed << record.id + QLatin1Char('=') + record.coi;
        add("stored coefficients", listed);
    }
    QStringList years;
    for (const auto& year : lists::storedCoefficients::averages(connection).years)
        years << year.year + QLatin1Char('=') + year.all + QLatin1Char('/') + year.myBreeding;
    add("averages by year", years);
    return lines;
}

} // namespace

// The lists give the same rows in the same order over the indexes of this
// version, those of the previous one and none at all.
TEST(WholeHerdIndexes, ListsGiveTheSameRowsWhateverIndexesTheFileHolds)
{
    BaseVarGuard guard;
    TestDatabase database;
    addTrickyHerd(database);
    const QStringList now = everyList(database.connection());
    for (const QString& statement : earlierIndexes) database.exec(statement);
    const QStringList earlier = everyList(database.connection());
    database.exec("DROP INDEX tree_name");
    database.exec("DROP INDEX tree_stock_name");
    database.exec("DROP INDEX IF EXISTS tree_coi");
    database.exec("DROP INDEX IF EXISTS tree_breed");
    database.exec("DROP INDEX IF EXISTS tree_colour");
    const QStringList none = everyList(database.connection());
    EXPECT_EQ(now, earlier);
    EXPECT_EQ(now, none);
    // A sample of what they say, so that an empty list cannot pass.
    // A flag without a value is not set: 10 and 11 are stock.
    EXPECT_TRUE(now.contains(QStringLiteral("my stock: 10; 9; 11; 2; 3; 8; 15; 4; 14; 1; 13; 12")))
        << now.join('\n').toStdString();
}

// A file whose indexes the previous version made gets this version's on its
// first read-write opening, and the SQLCipher shell then writes to it.
TEST(WholeHerdIndexes, AnEarlierFileGetsTheNewIndexesAndTakesWritesInTheShell)
{
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
    if (shell.isEmpty()) GTEST_SKIP() << "the sqlcipher shell is not installed";
    BaseVarGuard guard;
    TestDatabase database;
    addTrickyHerd(database);
    const QStringList current = rowsOf(
        database.connection(), QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' ORDER BY name"));
    for (const QString& statement : earlierIndexes) database.exec(statement);
    ASSERT_TRUE(dataConnect::makeFields(database.connection()));
    EXPECT_EQ(rowsOf(database.connection(),
                     QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' ORDER BY name")),
              current);
    database.connection().close();

    QProcess process;
    process.start(shell, {database.path()});
    ASSERT_TRUE(process.waitForStarted());
    process.write(QByteArray("PRAGMA key = '") + TestDatabase::key + "';\n"
                  "UPDATE tree SET coi = '0.75', name = 'Bellamy' WHERE id = 2;\n"
                  "INSERT INTO tree (id, name, deceased, sold, owner) VALUES (16, 'Aaron', 'False', 'False', 'True');\n"
                  "PRAGMA integrity_check;\n"
                  ".quit\n");
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), QString());
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()).trimmed(), QStringLiteral("ok"));
    ASSERT_TRUE(database.connection().open(database.path(), TestDatabase::key));
    const std::vector<qint64> stock = lists::vacDietIds(database.connection(), true, std::nullopt);
    ASSERT_GE(stock.size(), 4u);
    EXPECT_EQ(stock[3], 16);  // after the animals without a name and the one named "12"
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

// The animals marked for sale, a few of the herd, are found through the
// index of their flag; the cages window's views read every column they show
// from the stock index and put the rows in order themselves: neither reads
// the table of every animal.
// A breed or colour is found through its own index, by name within it.
TEST(WholeHerdIndexes, TheSaleListsAndTheCageViewsReadAnIndexNotTheTable)
{
    TestDatabase database;
    const QString stock = QStringLiteral("ifnull(deceased, '') <> 'True' AND ifnull(sold, '') <> 'True' AND owner = 'True'");
    struct Case {
        const char* title;
        QString sql;
        const char* reads;
    };
    const std::vector<Case> cases{
        {"the For Sale page",
         "SELECT s.id, t.name FROM tree t LEFT JOIN soldstock s ON s.id = (SELECT s2.id FROM soldstock s2 "
         "WHERE s2.nameId = CAST(t.id AS TEXT) ORDER BY s2.id LIMIT 1) "
         "WHERE t.forSale = 'True' AND ifnull(t.Sold, '') <> 'True' ORDER BY t.id",
         "SEARCH TABLE tree AS t USING INDEX tree_forSale (forSale=?)"},
        {"a site of the animals for sale", "SELECT id, name, prefix, suffix, tag FROM tree WHERE forSale = ?",
         "SEARCH TABLE tree USING INDEX tree_forSale (forSale=?)"},
        {"the cages by name", "SELECT id, cage, name, tag FROM tree", "SCAN TABLE tree USING COVERING INDEX tree_stock_name"},
        {"the cages by cage", "SELECT id, cage, name, tag FROM tree WHERE cage <> ?",
         "SCAN TABLE tree USING COVERING INDEX tree_stock_name"},
        {"the cages by tag", "SELECT id, cage, name, tag FROM tree WHERE tag <> ?",
         "SCAN TABLE tree USING COVERING INDEX tree_stock_name"},
        {"the cages of my stock", "SELECT id, cage, name, tag FROM tree WHERE cage <> ? AND " + stock,
         "SCAN TABLE tree USING COVERING INDEX tree_stock_name"},
        // A filter of one breed or colour by name, and the seeks of their
        // value lists.
        {"the animals of a breed by name", "SELECT id FROM tree WHERE breed = ? ORDER BY name, id",
         "SEARCH TABLE tree USING COVERING INDEX tree_breed (breed=?)"},
        {"the animals of a colour by name", "SELECT id FROM tree WHERE colour = ? ORDER BY name, id",
         "SEARCH TABLE tree USING COVERING INDEX tree_colour (colour=?)"},
        {"the first breed", "SELECT breed FROM tree WHERE breed >= '' ORDER BY breed LIMIT 1",
         "SEARCH TABLE tree USING COVERING INDEX tree_breed (breed>?)"},
        {"the breed after a text", "SELECT breed FROM tree WHERE breed > CAST(? AS TEXT) ORDER BY breed LIMIT 1",
         "SEARCH TABLE tree USING COVERING INDEX tree_breed (breed>?)"},
        {"the colour after a blob", "SELECT colour FROM tree WHERE colour > ? ORDER BY colour LIMIT 1",
         "SEARCH TABLE tree USING COVERING INDEX tree_colour (colour>?)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const QString plan = planOf(database.connection(), c.sql);
        EXPECT_TRUE(plan.contains(QLatin1String(c.reads))) << plan.toStdString();
        EXPECT_FALSE(plan.contains(QLatin1String("TEMP B-TREE"))) << plan.toStdString();
        for (const QString& line : plan.split(QLatin1Char('\n')))
            EXPECT_FALSE(line.startsWith(QLatin1String("SCAN TABLE tree")) && !line.contains(QLatin1String("COVERING INDEX")))
                << plan.toStdString();
    }
}

// The command-line shell of SQLCipher opens a file the program made, with
// every index, writes to it and finds it sound; the program then reads what
// the shell wrote through the same indexes.
TEST(WholeHerdIndexes, TheSqlcipherShellOpensAndWritesTheFile)
{
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
    if (shell.isEmpty()) GTEST_SKIP() << "the sqlcipher shell is not installed";

    BaseVarGuard guard;
    TestDatabase database;
    database.exec("INSERT INTO tree (id, name, tag, dob, coi) VALUES (1, 'Dawn', 'D1', '2020-01-01', ''), "
                  "(2, 'Ash', 'A1', '2019-01-01', '0.25')");
    database.connection().close();

    QProcess process;
    process.start(shell, {database.path()});
    ASSERT_TRUE(process.waitForStarted());
    process.write(QByteArray("PRAGMA key = '") + TestDatabase::key + "';\n"
                  "INSERT INTO tree (id, name, tag, dob, coi) VALUES (3, 'Bree', 'B1', '2021-01-01', '0.125');\n"
                  "UPDATE tree SET name = 'Dawna', coi = '0.5' WHERE id = 1;\n"
                  "DELETE FROM tree WHERE id = 2;\n"
                  "PRAGMA integrity_check;\n"
                  "SELECT group_concat(name, ',') FROM (SELECT name FROM tree WHERE typeof(id) = 'integer' "
                  "ORDER BY name, id);\n"
                  ".quit\n");
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 0) << errors.toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    EXPECT_EQ(output.split(QLatin1Char('\n'), Qt::SkipEmptyParts), (QStringList{"ok", "Bree,Dawna"}));

    ASSERT_TRUE(database.connection().open(database.path(), TestDatabase::key));
    QStringList byName;
    for (auto rs = dataConnect::GetRecordset(database.connection(), "SELECT id FROM tree WHERE " + QLatin1String(schema::wholeHerd)
                                             + " ORDER BY name, id");
         rs && !rs->eof(); rs->moveNext()) {
        byName << dataConnect::GetFieldString(rs.get(), "id", true);
    }
    EXPECT_EQ(byName, (QStringList{"3", "1"}));
    QStringList byBirth;
    for (auto rs = dataConnect::GetRecordset(database.connection(), "SELECT id, coi FROM tree WHERE " + QLatin1String(schema::wholeHerd)
                                             + " ORDER BY dob, id");
         rs && !rs->eof(); rs->moveNext()) {
        byBirth << dataConnect::GetFieldString(rs.get(), "id", true) + "=" + dataConnect::GetFieldString(rs.get(), "coi", true);
    }
    EXPECT_EQ(byBirth, (QStringList{"1=0.5", "3=0.125"}));
}
