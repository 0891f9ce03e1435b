#include "data/db/schema.h"

#include "data/lists/calendarevent.h"
#include "data/db/database.h"
#include "data/animals/importrecord.h"

#include "data/db/filecopies.h"

#include "support/basevarguard.h"
#include "support/scriptedwaiter.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

// QStringList as a standard vector, which failure messages print item by item.
std::vector<std::string> items(const QStringList& list)
{
    std::vector<std::string> result;
    for (const QString& item : list) result.push_back(item.toStdString());
    return result;
}

struct ColumnInfo {
    QString name;
    QString type;
    bool notNull = false;
    bool primaryKey = false;
};

std::vector<ColumnInfo> columnsOf(db::Connection& c, const QString& table)
{
    std::vector<ColumnInfo> columns;
    db::Statement s = c.prepare(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
    while (s.step() == db::Statement::Step::Row) {
        columns.push_back({s.text(1), s.text(2), s.text(3) == QLatin1String("1"), s.text(5) == QLatin1String("1")});
    }
    return columns;
}

QStringList columnNames(db::Connection& c, const QString& table)
{
    QStringList names;
    for (const ColumnInfo& column : columnsOf(c, table)) names << column.name;
    return names;
}

// First column of every row the query gives, as text.
QStringList firstColumn(db::Connection& c, const QString& sql)
{
    QStringList values;
    db::Statement s = c.prepare(sql);
    while (s.step() == db::Statement::Step::Row) values << s.text(0);
    return values;
}

QStringList schemaSql(db::Connection& c)
{
    return firstColumn(c, QStringLiteral("SELECT type || ' ' || name || ': ' || ifnull(sql, '') FROM sqlite_master ORDER BY rowid"));
}

const QStringList kTableOrder = {
    "settings", "tree", "preferences", "weights", "vaccinations", "breeding", "soldstock", "purchases",
    "contacts", "reminders", "shows", "print", "expenditure", "journal", "diet", "produce",
    "pictures", "productInfo", "recent", "heat", "web", "waiting"};

} // namespace

TEST(SchemaTest, StatementsAreTheCreatesFollowedByTheUpgradeList)
{
    const QStringList statements = schema::statements();
    ASSERT_EQ(statements.size(), 190);
    ASSERT_EQ(schema::upgradeList().size(), 168u);
    for (const QString& sql : statements) EXPECT_FALSE(sql.contains(QLatin1String("IF NOT EXISTS"))) << sql.toStdString();
    EXPECT_TRUE(statements.first().startsWith(QLatin1String("CREATE TABLE settings (id integer NOT NULL PRIMARY KEY, Breeder Varchar,")));
    EXPECT_TRUE(statements.at(21).startsWith(QLatin1String("CREATE TABLE waiting (")));
    // The 66th upgrade entry is the one column a new file gains from the list.
    EXPECT_EQ(statements.at(22 + 65), QStringLiteral("ALTER TABLE settings ADD COLUMN showCalendar Varchar"));
    EXPECT_EQ(statements.at(22), QStringLiteral("ALTER TABLE tree ADD COLUMN prefix Varchar"));
    EXPECT_EQ(statements.at(22 + 144), QStringLiteral("ALTER TABLE soldStock ADD COLUMN motherId Varchar"));
    EXPECT_EQ(statements.last(), QStringLiteral("ALTER TABLE waiting ADD COLUMN received Varchar"));
    EXPECT_TRUE(statements.at(11).contains(QLatin1String(", prefixPartColour Varchar, suffixColour, suffixPartColour Varchar,")));
}

TEST(SchemaTest, NewFileHoldsExactlyTheTwentyTwoTables)
{
    TestDatabase t;
    db::Connection& c = t.connection();
    EXPECT_EQ(items(firstColumn(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"))),
              items(kTableOrder));

    const std::vector<std::pair<QString, int>> counts = {
        {"settings", 63}, {"tree", 60},        {"preferences", 2}, {"weights", 8},    {"vaccinations", 8},
        {"breeding", 18}, {"soldstock", 12},   {"purchases", 9},   {"contacts", 12},  {"reminders", 4},
        {"shows", 11},    {"print", 75},       {"expenditure", 8}, {"journal", 6},    {"diet", 5},
        {"produce", 7},   {"pictures", 21},    {"productInfo", 3}, {"recent", 3},     {"heat", 6},
        {"web", 13},      {"waiting", 12}};
    for (const auto& [table, count] : counts) {
        SCOPED_TRACE(table.toStdString());
        const std::vector<ColumnInfo> columns = columnsOf(c, table);
        ASSERT_EQ(static_cast<int>(columns.size()), count);
        EXPECT_EQ(columns.front().name, QStringLiteral("id"));
        EXPECT_EQ(columns.front().type, QStringLiteral("integer"));
        EXPECT_TRUE(columns.front().notNull);
        EXPECT_TRUE(columns.front().primaryKey);
        for (std::size_t i = 1; i < columns.size(); ++i) {
            EXPECT_FALSE(columns[i].notNull) << columns[i].name.toStdString();
            EXPECT_FALSE(columns[i].primaryKey) << columns[i].name.toStdString();
        }
    }
    // No view or trigger; the only indexes are those that find an animal's own
    // rows, the lists' by name, those of the number checks and those of the
    // contact ids still named, of the address book by name, of the animals
    // marked for sale, of the breeds and colours and of the stored
    // coefficients.
    EXPECT_EQ(items(firstColumn(c, QStringLiteral("SELECT type || ' ' || name || ' ' || tbl_name FROM sqlite_master "
                                                  "WHERE type <> 'table' ORDER BY name"))),
              items(QStringList{"index breeding_fatherId breeding", "index breeding_motherId breeding",
                                "index contacts_name contacts",
                                "index diet_nameId diet", "index expenditure_nameId expenditure",
                                "index heat_nameId heat", "index journal_nameId journal",
                                "index pictures_nameId pictures", "index produce_chart produce",
                                "index purchases_nameId purchases", "index shows_nameId shows",
                                "index soldstock_nameId soldstock", "index tree_breed tree",
                                "index tree_breederId tree", "index tree_coi tree", "index tree_colour tree", "index tree_fatherId tree",
                                "index tree_filters tree", "index tree_forSale tree",
                                "index tree_microchip tree", "index tree_motherId tree",
                                "index tree_name tree", "index tree_ownerId tree", "index tree_stock_name tree",
                                "index tree_tag tree", "index vaccinations_nameId vaccinations",
                                "index waiting_contactId waiting", "index weights_chart weights",
                                "index weights_nameId weights"}));
}

TEST(SchemaTest, NewFileKeepsExactSpellingsAndDeclaredTypes)
{
    TestDatabase t;
    struct Case {
        const char* table;
        int position;  // 1-based, as PRAGMA table_info counts from 0
        const char* name;
        const char* type;
    };
    const std::vector<Case> cases = {
        {"settings", 12, "Gestation", "integer"},  {"settings", 48, "lifeYears", "Integer"},
        {"settings", 58, "useBreedColorLists", "VarChar"}, {"settings", 59, "logoPic", "Blob"},
        {"settings", 61, "swapMF", "varChar"},     {"settings", 62, "deleteBackups", "varChar"},
        {"settings", 63, "showCalendar", "Varchar"},
        {"tree", 8, "dob", "DATE"},                {"tree", 9, "notes", "varchar"},
        {"tree", 17, "customfield4", "Varchar"},   {"tree", 22, "health", "MEMO"},
        {"tree", 32, "CustomField7", "Varchar"},   {"tree", 47, "oldId", "Integer"},
        {"tree", 60, "ownerId", "Varchar"},
        {"breeding", 16, "undefined", "Varchar"},  {"soldstock", 6, "DateForSale", "VarChar"},
        {"contacts", 10, "notes", "String"},       {"shows", 7, "competitorNum", "String"},
        {"print", 2, "Name", "varChar"},           {"print", 55, "backgroundPic", "Blob"},
        {"print", 62, "suffixColour", ""},         {"print", 75, "overlayType", "Varchar"},
        {"pictures", 4, "pic0", "blob"},           {"pictures", 21, "pic8caption", "varChar"},
        {"productInfo", 2, "productName", "varChar"}, {"recent", 3, "dateAdded", "varChar"},
        {"heat", 2, "nameId", "Varchar"},          {"web", 13, "recordChoice", "VarChar"},
        {"waiting", 3, "appliedDate", "VarChar"},  {"diet", 5, "feed", "varchar"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.table) + "." + k.name);
        const std::vector<ColumnInfo> columns = columnsOf(t.connection(), k.table);
        ASSERT_GE(static_cast<int>(columns.size()), k.position);
        EXPECT_EQ(columns[k.position - 1].name, QString::fromLatin1(k.name));
        EXPECT_EQ(columns[k.position - 1].type, QString::fromLatin1(k.type));
    }
}

TEST(SchemaTest, DeclaredTypesGiveTheirAffinity)
{
    TestDatabase t;
    t.exec(QStringLiteral("INSERT INTO shows (competitorNum, judge) VALUES (?, ?)"), {"007", "007"});
    t.exec(QStringLiteral("INSERT INTO contacts (notes, name) VALUES (?, ?)"), {"12.50", "12.50"});
    t.exec(QStringLiteral("INSERT INTO print (suffixColour) VALUES (?)"), {"007"});
    db::Connection& c = t.connection();
    EXPECT_EQ(items(firstColumn(c, "SELECT competitorNum || '|' || typeof(competitorNum) || '|' || judge || '|' || typeof(judge) FROM shows")),
              items(QStringList{"7|integer|007|text"}));
    EXPECT_EQ(items(firstColumn(c, "SELECT notes || '|' || typeof(notes) || '|' || name FROM contacts")),
              items(QStringList{"12.5|real|12.50"}));
    // Without a declared type a value stays exactly as written.
    EXPECT_EQ(items(firstColumn(c, "SELECT suffixColour || '|' || typeof(suffixColour) FROM print")),
              items(QStringList{"007|text"}));
    // The first row of an empty table gets id 1; other spellings of a column name find it.
    EXPECT_EQ(items(firstColumn(c, "SELECT id FROM print")), items(QStringList{"1"}));
    t.exec(QStringLiteral("INSERT INTO tree (customField4) VALUES (?)"), {"grey"});
    EXPECT_EQ(items(firstColumn(c, "SELECT id || customFIELD4 FROM tree")), items(QStringList{"1grey"}));
}

TEST(SchemaTest, SecondRunChangesNothing)
{
    TestDatabase t;
    db::Connection& c = t.connection();
    const QStringList before = schemaSql(c);
    const QStringList version = firstColumn(c, QStringLiteral("PRAGMA schema_version"));
    QString error;
    EXPECT_TRUE(dataConnect::makeFields(c, &error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(items(schemaSql(c)), items(before));
    EXPECT_EQ(items(firstColumn(c, QStringLiteral("PRAGMA schema_version"))), items(version));
    EXPECT_FALSE(c.inTransaction());

    // Also through a fresh connection, as on the next open of the file.
    db::Connection again;
    ASSERT_TRUE(again.open(t.path(), TestDatabase::key));
    EXPECT_TRUE(dataConnect::makeFields(again));
    EXPECT_EQ(items(schemaSql(again)), items(before));
}

// An opening of a file that holds the full schema writes nothing, so it does
// not wait for the copy for Undo that the opening starts beside it.
TEST(SchemaTest, AFileWithTheFullSchemaIsNotWrittenSoItsOpeningWaitsForNoCopy)
{
    TestDatabase t;
    const ScriptedWaiterInstalled waiter;
    std::promise<void> held;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::once_flag releasedOnce;
    const auto letGo = [&] { std::call_once(releasedOnce, [&] { release.set_value(); }); };
    std::thread copying([&] {
        const fileCopies::CopyUnderWay underWay(t.path());
        held.set_value();
        released.wait();
    });
    held.get_future().wait();
    waiter->atPlainWait = letGo;  // an old opening waited here: let it go on

    db::Connection again;
    ASSERT_TRUE(again.open(t.path(), TestDatabase::key));
    QString error;
    EXPECT_TRUE(dataConnect::makeFields(again, &error)) << error.toStdString();
    letGo();
    copying.join();
    EXPECT_TRUE(waiter->plainWaits.isEmpty()) << waiter->plainWaits.join(QLatin1Char('|')).toStdString();
}

TEST(SchemaTest, IndexesOfEarlierVersionsAreMadeAgainOrDropped)
{
    TestDatabase t;
    db::Connection& c = t.connection();
    const QStringList current = schemaSql(c);
    // As an earlier version left them: the index by name with fewer columns,
    // and one by date of birth that nothing reads any more.
    t.exec(QStringLiteral("DROP INDEX tree_name"));
    t.exec(QStringLiteral("CREATE INDEX tree_name ON tree (name, id, callname, tag) WHERE typeof(id) = 'integer'"));
    t.exec(QStringLiteral("CREATE INDEX tree_dob ON tree (dob, id, coi) WHERE typeof(id) = 'integer'"));
    t.exec(QStringLiteral("INSERT INTO tree (name, dob, coi) VALUES ('Rex', '2020-01-01', '0.25')"));

    QString error;
    EXPECT_TRUE(dataConnect::makeFields(c, &error)) << error.toStdString();
    // The same statements; the index made again stands later in the file's list.
    QStringList after = schemaSql(c);
    QStringList expected = current;
    after.sort();
    expected.sort();
    EXPECT_EQ(items(after), items(expected));
    EXPECT_EQ(items(firstColumn(c, QStringLiteral("PRAGMA integrity_check"))), items(QStringList{"ok"}));
}

// A file an earlier version made, without the index of the animals for sale
// or with the stock index before it held the tag, gets them as a new file
// has them on its first run, over the rows it holds; every later run leaves
// them as they are, made once.
TEST(SchemaTest, AnEarlierFileGetsTheSaleAndStockIndexesOnce)
{
    const struct {
        const char* what;
        QStringList earlier;
    } cases[] = {
        {"without the index of the animals for sale", {"DROP INDEX tree_forSale"}},
        {"with the stock index without the tag",
         {"DROP INDEX tree_stock_name",
          "CREATE INDEX tree_stock_name ON tree (deceased, sold, owner, name, id, dob, prefix, suffix, cage)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestDatabase t;
        db::Connection& connection = t.connection();
        QStringList expected = schemaSql(connection);
        for (const QString& sql : c.earlier) ASSERT_TRUE(t.exec(sql));
        ASSERT_TRUE(t.exec(QStringLiteral("INSERT INTO tree (name, forSale, tag, cage) VALUES ('Rex', 'True', 'T1', '4'), "
                                          "('Ida', 'False', 'T2', '5')")));
        ASSERT_NE(schemaSql(connection), expected);

        QString error;
        ASSERT_TRUE(dataConnect::makeFields(connection, &error)) << error.toStdString();
        QStringList upgraded = schemaSql(connection);
        const QStringList inFileOrder = upgraded;
        upgraded.sort();
        expected.sort();
        EXPECT_EQ(items(upgraded), items(expected));
        EXPECT_EQ(items(firstColumn(connection, QStringLiteral("PRAGMA integrity_check"))), items(QStringList{"ok"}));
        EXPECT_EQ(items(firstColumn(connection, QStringLiteral("SELECT name FROM tree INDEXED BY tree_forSale "
                                                               "WHERE forSale = 'True'"))),
                  items(QStringList{"Rex"}));

        // Made once: the next runs, also on a fresh connection, change nothing.
        const QStringList version = firstColumn(connection, QStringLiteral("PRAGMA schema_version"));
        ASSERT_TRUE(dataConnect::makeFields(connection));
        db::Connection again;
        ASSERT_TRUE(again.open(t.path(), TestDatabase::key));
        ASSERT_TRUE(dataConnect::makeFields(again));
        EXPECT_EQ(items(schemaSql(again)), items(inFileOrder));
        EXPECT_EQ(items(firstColumn(again, QStringLiteral("PRAGMA schema_version"))), items(version));
    }
}

TEST(SchemaTest, OlderFileGainsMissingTablesAndColumnsAndKeepsItsRows)
{
    QTemporaryDir dir;
    db::Connection c;
    ASSERT_TRUE(c.open(dir.filePath(QStringLiteral("Old.qbx")), "k", true));
    const QStringList oldSchema = {
        "CREATE TABLE settings (id integer NOT NULL PRIMARY KEY, Breeder Varchar, Version Varchar)",
        "CREATE TABLE tree (id integer NOT NULL PRIMARY KEY, name Varchar, sex Varchar, dob DATE, ps Varchar, "
        "pd Varchar, legacyNote Varchar)",
        "CREATE TABLE soldstock (id integer NOT NULL PRIMARY KEY, Offspring Varchar, DateSold DATE)",
        "CREATE TABLE print (id integer NOT NULL PRIMARY KEY, Name varChar)",
        "CREATE TABLE breeding (id integer NOT NULL PRIMARY KEY, Boar Varchar, Sow Varchar, mated DATE, born DATE)",
        "INSERT INTO settings (Breeder, Version) VALUES ('Ann', '90600')",
        "INSERT INTO tree (name, sex, dob, ps, pd, legacyNote) VALUES ('Rex', 'male', '2020-01-02', 'Sire', 'Dam', 'x')",
        "INSERT INTO tree (name, sex) VALUES ('Bella', 'female')",
        "INSERT INTO soldstock (Offspring, DateSold) VALUES ('Rex', '2021-05-06')",
    };
    for (const QString& sql : oldSchema) ASSERT_TRUE(c.exec(sql)) << c.lastError().toStdString();

    QString error;
    ASSERT_TRUE(dataConnect::makeFields(c, &error)) << error.toStdString();

    // Every table is there; the missing ones in their full form.
    QStringList tables = firstColumn(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    tables.sort(Qt::CaseInsensitive);
    QStringList expectedTables = kTableOrder;
    expectedTables.sort(Qt::CaseInsensitive);
    EXPECT_EQ(items(tables), items(expectedTables));
    EXPECT_EQ(columnNames(c, "heat").size(), 6);
    EXPECT_EQ(columnNames(c, "waiting").size(), 12);

    // settings: Version stays where it was; the list's columns follow in its order.
    const QStringList settings = columnNames(c, "settings");
    EXPECT_EQ(items(settings.mid(0, 3)), items((QStringList{"id", "Breeder", "Version"})));
    EXPECT_EQ(settings.size(), 3 + 35);
    EXPECT_EQ(settings.at(3), QStringLiteral("CustomName7"));
    EXPECT_LT(settings.indexOf(QStringLiteral("showCalendar")), settings.indexOf(QStringLiteral("showMonths")));
    EXPECT_EQ(settings.last(), QStringLiteral("deleteBackups"));

    // tree: the old columns first, then the list's 36 in its order and spelling.
    const std::vector<ColumnInfo> tree = columnsOf(c, "tree");
    ASSERT_EQ(tree.size(), 7u + 36u);
    EXPECT_EQ(tree[6].name, QStringLiteral("legacyNote"));
    EXPECT_EQ(tree[7].name, QStringLiteral("prefix"));
    EXPECT_EQ(tree[41].name, QStringLiteral("ownerId"));
    EXPECT_EQ(tree[42].name, QStringLiteral("microchip"));
    const QStringList treeNames = columnNames(c, "tree");
    EXPECT_TRUE(treeNames.contains(QStringLiteral("BirthEstimate")));
    EXPECT_TRUE(treeNames.contains(QStringLiteral("Sold")));
    EXPECT_FALSE(treeNames.contains(QStringLiteral("callname"), Qt::CaseInsensitive));  // not in the upgrade list
    for (const ColumnInfo& column : tree) {
        if (column.name == QLatin1String("DateSold") || column.name == QLatin1String("DateAdded")) {
            EXPECT_EQ(column.type, QStringLiteral("Date"));
        }
    }

    // soldstock is upgraded by the statements naming soldStock.
    EXPECT_EQ(items(columnNames(c, "soldstock")),
              items((QStringList{"id", "Offspring", "DateSold", "motherId", "fatherId", "nameId", "dateForSale", "Price",
                           "Deposit", "Collected"})));
    // print: `name` is the existing `Name`; columns outside the list never come.
    const QStringList print = columnNames(c, "print");
    EXPECT_EQ(print.size(), 2 + 56);
    EXPECT_EQ(print.count(QStringLiteral("Name")) + print.count(QStringLiteral("name")), 1);
    EXPECT_TRUE(print.contains(QStringLiteral("showborder")));
    EXPECT_FALSE(print.contains(QStringLiteral("objectPositions")));
    EXPECT_FALSE(print.contains(QStringLiteral("logoPic")));
    EXPECT_EQ(items(columnNames(c, "breeding").mid(5, 2)), items((QStringList{"Due", "stillBorn"})));

    // Rows keep their values; the added columns hold NULL.
    EXPECT_EQ(items(firstColumn(c, "SELECT name || '|' || dob || '|' || ps || '|' || legacyNote || '|' || "
                             "(microchip IS NULL) || (prefix IS NULL) FROM tree WHERE name = 'Rex'")),
              items((QStringList{"Rex|2020-01-02|Sire|x|11"})));
    EXPECT_EQ(items(firstColumn(c, "SELECT count(*) FROM tree")), items(QStringList{"2"}));
    EXPECT_EQ(items(firstColumn(c, "SELECT Breeder || Version || (showCalendar IS NULL) FROM settings")),
              items(QStringList{"Ann906001"}));
    EXPECT_EQ(items(firstColumn(c, "SELECT Offspring || DateSold || (nameId IS NULL) FROM soldstock")),
              items(QStringList{"Rex2021-05-061"}));

    // The indexes come with the upgrade, over the columns it added as well;
    // those by name and by registration need the call name and tag, which
    // this file lacks.
    EXPECT_EQ(items(firstColumn(c, "SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name")),
              items((QStringList{"breeding_fatherId", "breeding_motherId", "contacts_name", "diet_nameId",
                                 "expenditure_nameId",
                                 "heat_nameId", "journal_nameId", "pictures_nameId", "produce_chart",
                                 "purchases_nameId", "shows_nameId", "soldstock_nameId", "tree_breederId",
                                 "tree_coi", "tree_fatherId", "tree_forSale", "tree_microchip", "tree_motherId",
                                 "tree_ownerId",
                                 "vaccinations_nameId", "waiting_contactId", "weights_chart",
                                 "weights_nameId"})));

    // Once upgraded, a further run changes nothing.
    const QStringList upgraded = schemaSql(c);
    EXPECT_TRUE(dataConnect::makeFields(c));
    EXPECT_EQ(items(schemaSql(c)), items(upgraded));
}

// What a table of ours held from its making: the columns the upgrade list
// never adds, and so those a file of any version has.
TEST(SchemaTest, OriginalColumnsAreThoseTheUpgradeListDoesNotAdd)
{
    const struct {
        const char* table;
        QStringList original;
        QStringList added;
    } cases[] = {
        {"tree", {"id", "name", "breed", "dob", "callname", "tag", "owner"}, {"prefix", "microchip", "fatherId", "Sold"}},
        {"settings", {"id", "Breeder", "Version"}, {"showCalendar", "deleteBackups", "Logo"}},
        {"print", {"id", "FontSize", "objectPositions", "logoPic"}, {"Name", "Orientation", "signed", "showBorder"}},
        {"soldstock", {"id", "Offspring", "DateSold", "SoldTo"}, {"nameId", "Price"}},
        {"purchases", {"id", "nameId", "Price"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const schema::Table* table = nullptr;
        for (const schema::Table& t : schema::tables())
            if (QLatin1String(t.name) == QLatin1String(c.table)) table = &t;
        ASSERT_NE(table, nullptr);
        const QStringList original = schema::originalColumns(*table);
        EXPECT_EQ(original.first(), QStringLiteral("id"));
        for (const QString& column : c.original) EXPECT_TRUE(original.contains(column, Qt::CaseInsensitive)) << column.toStdString();
        for (const QString& column : c.added) EXPECT_FALSE(original.contains(column, Qt::CaseInsensitive)) << column.toStdString();
    }
    TestDatabase current;
    EXPECT_EQ(schema::missingOriginalColumns(current.connection()), QStringList());
}

TEST(SchemaTest, SettingsOfTheLastVersionsGainTheirLastColumnsInListOrder)
{
    // A settings table with every other column of today's, as the versions just
    // before these two columns wrote it.
    struct Case {
        const char* name;
        QStringList missing;
        QStringList expectedEnd;
    };
    const std::vector<Case> cases = {
        {"lacks showCalendar", {"showCalendar"}, {"swapMF", "deleteBackups", "showCalendar"}},
        {"lacks both", {"showCalendar", "deleteBackups"}, {"removeMale", "swapMF", "showCalendar", "deleteBackups"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        QTemporaryDir dir;
        db::Connection c;
        ASSERT_TRUE(c.open(dir.filePath(QStringLiteral("Old.qbx")), "k", true));
        QString sql = schema::createStatement(schema::tables().front());
        for (const QString& column : k.missing) sql.remove(QStringLiteral(", ") + column + QStringLiteral(" varChar"));
        ASSERT_TRUE(c.exec(sql)) << c.lastError().toStdString();
        ASSERT_TRUE(dataConnect::makeFields(c));
        const QStringList settings = columnNames(c, "settings");
        EXPECT_EQ(settings.size(), 63);
        EXPECT_EQ(items(settings.mid(settings.size() - k.expectedEnd.size())), items(k.expectedEnd));
    }
}

TEST(SchemaTest, OtherFailuresRollBackAndAreLogged)
{
    struct Case {
        const char* name;
        QStringList setup;        // statements before the run
        QStringList beforeRun;    // statements on the connection right before the run, not checked
        const char* messagePart;  // in the error
    };
    const std::vector<Case> cases = {
        {"read-only connection", {}, {"PRAGMA query_only = 1"}, "readonly"},
        {"read-only older file",
         {"CREATE TABLE tree (id integer NOT NULL PRIMARY KEY, name Varchar)"},
         {"PRAGMA query_only = 1"},
         "readonly"},
        {"a view takes a table's name",
         {"CREATE TABLE tree (id integer NOT NULL PRIMARY KEY, name Varchar)",
          "CREATE VIEW heat AS SELECT id, name FROM tree"},
         {},
         "view heat already exists"},
        {"an index takes a table's name",
         {"CREATE TABLE tree (id integer NOT NULL PRIMARY KEY, name Varchar)",
          "CREATE INDEX recent ON tree (name)"},
         {},
         "already an index named recent"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BaseVarGuard guard;
        QTemporaryDir dir;
        baseVar().VelmoranFolder = dir.path();
        db::Connection c;
        ASSERT_TRUE(c.open(dir.filePath(QStringLiteral("Fail.qbx")), "k", true));
        for (const QString& sql : k.setup) ASSERT_TRUE(c.exec(sql)) << c.lastError().toStdString();
        const QStringList before = schemaSql(c);
        for (const QString& sql : k.beforeRun) ASSERT_TRUE(c.exec(sql));

        QString error;
        EXPECT_FALSE(dataConnect::makeFields(c, &error));
        EXPECT_TRUE(error.contains(QLatin1String(k.messagePart))) << error.toStdString();
        EXPECT_FALSE(c.inTransaction());
        EXPECT_EQ(items(schemaSql(c)), items(before));
        const QString log = QString::fromUtf8(testfiles::readFile(QDir(dir.path()).filePath(QStringLiteral("log.txt"))));
        EXPECT_TRUE(log.contains(QStringLiteral("dataConnect.makeFields: ") + error)) << log.toStdString();

        // The file itself, as the next open sees it, is unchanged too.
        c.close();
        db::Connection reopened;
        ASSERT_TRUE(reopened.open(dir.filePath(QStringLiteral("Fail.qbx")), "k"));
        EXPECT_EQ(items(schemaSql(reopened)), items(before));
    }
}

TEST(SchemaTest, NoConnectionFailsWithAMessage)
{
    db::Connection closed;
    QString error;
    EXPECT_FALSE(dataConnect::makeFields(closed, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(RecordTypesTest, NewRecordsHoldNothing)
{
    const CalendarEvent event;
    EXPECT_FALSE(event.EventDate.has_value());
    EXPECT_TRUE(event.Name.isEmpty() && event.Details.isEmpty() && event.Category.isEmpty());
    const ImportRecord record;
    EXPECT_TRUE(record.subjectId.isEmpty() && record.subjectPrefix.isEmpty() && record.subjectName.isEmpty());
    EXPECT_EQ(record.index, 0);
}
