// The database file export on its own: stored pictures, a run given up
// halfway, a former file replaced only by a complete one, what a split leaves
// linked in the herd, the parts of runs that were cut off, and every row,
// link and index of a whole list with awkward links.
#include "engine/exchange/databaseexport.h"

#include "data/db/identifiers.h"
#include "support/insertrow.h"
#include "support/testdatabase.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <map>

#include <gtest/gtest.h>

namespace {

class DatabaseExportRun : public ::testing::Test {
protected:
    QString target() const { return QDir(herd.folder()).filePath(QStringLiteral("herd2.qbx")); }
    QStringList folderEntries() const
    {
        return QDir(herd.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    QString animal(const QString& prefix, const QString& name)
    {
        EXPECT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES (?, ?)"), {prefix, name}));
        return QString::number(herd.connection().lastInsertId());
    }
    exchange::DatabaseExport makeRun(const QStringList& ids, exchange::TableChoices choices, bool split = false)
    {
        return exchange::DatabaseExport(herd.connection(), User(), {target(), ids}, choices, split, TestDatabase::key);
    }
    std::vector<QVariantList> rows(const QString& sql, int columns)
    {
        db::Connection connection;
        EXPECT_TRUE(connection.open(target(), TestDatabase::key)) << connection.lastError().toStdString();
        std::vector<QVariantList> found;
        db::Statement statement = connection.prepare(sql);
        EXPECT_TRUE(statement.isValid()) << connection.lastError().toStdString();
        while (statement.step() == db::Statement::Step::Row) {
            QVariantList values;
            for (int column = 0; column < columns; ++column) values << statement.value(column);
            found.push_back(values);
        }
        return found;
    }

    TestDatabase herd;
};

TEST_F(DatabaseExportRun, AStoredPictureKeepsItsBytesAndCaptionAndTakesThePrefixedNameAndNewId)
{
    animal(QStringLiteral(""), QStringLiteral("Other"));
    const QString bella = animal(QStringLiteral("Ch"), QStringLiteral("Bella"));
    const QByteArray picture("\x89PNG\r\n\x1a\n not really a picture", 30);
    ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO pictures (nameId, name, pic0, pic0caption) VALUES (?, ?, ?, ?)"),
                          {bella, QStringLiteral("old name"), picture, QStringLiteral("at the show")}));
    exchange::TableChoices choices;
    choices.set(exchange::TableGroup::Pictures, true);
    exchange::DatabaseExport run = makeRun({bella}, choices);
    ASSERT_TRUE(run.start()) << run.error().toStdString();
    ASSERT_TRUE(run.finish()) << run.error().toStdString();
    const auto pictures = rows(QStringLiteral("SELECT nameId, name, pic0, pic0caption, pic1 FROM pictures"), 5);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0][0].toString(), QStringLiteral("1"));
    EXPECT_EQ(pictures[0][1].toString(), QStringLiteral("Ch Bella"));
    EXPECT_EQ(pictures[0][2].toByteArray(), picture);
    EXPECT_EQ(pictures[0][3].toString(), QStringLiteral("at the show"));
    EXPECT_TRUE(pictures[0][4].isNull());
}

TEST_F(DatabaseExportRun, ARunGivenUpAfterItsFirstSliceLeavesNothingBehind)
{
    QStringList ids;
    for (int n = 0; n < 30; ++n) ids << animal(QString(), QStringLiteral("Pup %1").arg(n));
    const QStringList before = folderEntries();
    exchange::TableChoices choices;
    {
        exchange::DatabaseExport run = makeRun(ids, choices, true);
        ASSERT_TRUE(run.start());
        EXPECT_TRUE(QFile::exists(run.temporaryPath()));
        ASSERT_TRUE(run.step(10));
        EXPECT_LT(run.done(), run.total());
        run.abandon();
    }
    EXPECT_EQ(folderEntries(), before);
    db::Statement count = herd.connection().prepare(QStringLiteral("SELECT count(*) FROM tree"));
    ASSERT_EQ(count.step(), db::Statement::Step::Row);
    EXPECT_EQ(count.integer(0), 30);
}

TEST_F(DatabaseExportRun, AFormerFileIsReplacedWholeByTheCompleteNewOne)
{
    QFile former(target());
    ASSERT_TRUE(former.open(QIODevice::WriteOnly));
    ASSERT_GT(former.write("the former herd2"), 0);
    former.close();
    const QString rex = animal(QString(), QStringLiteral("Rex"));
    exchange::DatabaseExport run = makeRun({rex}, exchange::TableChoices{});
    ASSERT_TRUE(run.start());
    QFile still(target());
    ASSERT_TRUE(still.open(QIODevice::ReadOnly));
    EXPECT_EQ(still.readAll(), QByteArray("the former herd2")) << "untouched while the new file is built";
    still.close();
    ASSERT_TRUE(run.finish()) << run.error().toStdString();
    const auto animals = rows(QStringLiteral("SELECT id, name FROM tree"), 2);
    ASSERT_EQ(animals.size(), 1u);
    EXPECT_EQ(animals[0][1].toString(), QStringLiteral("Rex"));
    EXPECT_EQ(folderEntries(), (QStringList{QStringLiteral("Test.qbx"), QStringLiteral("herd2.qbx")}));
}

// The exported or split herd is a herd like the first: its owner's alone.
TEST_F(DatabaseExportRun, TheNewFileIsReadableByItsOwnerOnly)
{
    for (const bool split : {false, true}) {
        SCOPED_TRACE(split ? "split" : "export");
        ASSERT_TRUE(QFile::setPermissions(herd.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        ASSERT_TRUE(!QFile::exists(target()) || QFile::remove(target()));
        exchange::DatabaseExport run = makeRun({animal(QString(), QStringLiteral("Rex"))}, exchange::TableChoices{}, split);
        ASSERT_TRUE(run.start());
        ASSERT_TRUE(run.finish()) << run.error().toStdString();
        const QFile::Permissions everyone = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        EXPECT_EQ(QFile::permissions(target()) & everyone, QFile::Permissions());
        EXPECT_TRUE(QFile::permissions(target()) & QFile::ReadOwner);
    }
}

// Every column of the herd that may hold an animal's id, found by its name.
std::vector<std::pair<QString, QString>> animalIdColumns(db::Connection& connection)
{
    static const QStringList linkNames{QStringLiteral("nameId"), QStringLiteral("fatherId"),
                                       QStringLiteral("motherId"), QStringLiteral("father"), QStringLiteral("mother")};
    std::vector<std::pair<QString, QString>> found;
    db::Statement tables = connection.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    while (tables.step() == db::Statement::Step::Row) {
        const QString table = tables.text(0);
        if (table == QLatin1String("settings")) continue; // its Father and Mother are the species' words
        for (const QString& column : identifiers::tableColumns(connection, table))
            if (linkNames.contains(column, Qt::CaseInsensitive)) found.emplace_back(table, column);
    }
    return found;
}

qint64 countOf(db::Connection& connection, const QString& sql, const QVariantList& values = {})
{
    db::Statement statement = connection.prepare(sql);
    EXPECT_TRUE(statement.isValid() && statement.bindAll(values)) << connection.lastError().toStdString();
    return statement.step() == db::Statement::Step::Row ? statement.integer(0) : -1;
}

// A sire entered after his pup holds the highest id; the next new animal
// would take it and, through every link still naming it, become the pup's
// sire and the owner of the sire's records left behind.
TEST_F(DatabaseExportRun, ASplitLeavesNoLinkToAMovedAnimalForANewAnimalToInherit)
{
    const QString dam = animal(QString(), QStringLiteral("Dot"));
    const QString pup = animal(QString(), QStringLiteral("Pup"));
    const QString sire = animal(QString(), QStringLiteral("Rex"));
    ASSERT_TRUE(herd.exec(QStringLiteral("UPDATE tree SET fatherId = ?, ps = 'Rex', motherId = ?, pd = 'Dot' WHERE id = ?"),
                          {sire, dam, pup}));
    const auto columns = animalIdColumns(herd.connection());
    ASSERT_GE(columns.size(), 20u) << "the herd's schema has its link columns";
    // One row naming the sire in each of them but his own row; no group is
    // ticked, so all of them stay in the herd.
    for (const auto& [table, column] : columns) {
        if (table == QLatin1String("tree")) continue;
        std::vector<std::pair<QString, QString>> values{{column, sire}};
        if (table == QLatin1String("breeding")) {
            values.insert(values.end(), {{QStringLiteral("Boar"), QStringLiteral("Rex")}, {QStringLiteral("Sow"), QStringLiteral("Dot")}});
            if (column == QLatin1String("fatherId")) values.emplace_back(QStringLiteral("motherId"), dam);
        }
        ASSERT_FALSE(insertRow(herd.connection(), table, values).isEmpty());
    }
    const auto tableRows = [&] {
        std::map<QString, qint64> counts;
        for (const auto& link : columns)
            counts[link.first] = countOf(herd.connection(), QStringLiteral("SELECT count(*) FROM %1").arg(link.first));
        return counts;
    };
    std::map<QString, qint64> rowsAfter = tableRows();
    --rowsAfter[QStringLiteral("tree")];
    --rowsAfter[QStringLiteral("recent")]; // the recent list belongs to no group: it goes with him

    {
        exchange::DatabaseExport run = makeRun({sire}, exchange::TableChoices{}, true);
        ASSERT_TRUE(run.start()) << run.error().toStdString();
        ASSERT_TRUE(run.finish()) << run.error().toStdString();
    }
    for (const auto& [table, column] : columns) {
        SCOPED_TRACE((table + QLatin1Char('.') + column).toStdString());
        EXPECT_EQ(countOf(herd.connection(), QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(table, column), {sire}), 0);
    }
    EXPECT_EQ(tableRows(), rowsAfter) << "only the sire's own rows went";
    EXPECT_EQ(countOf(herd.connection(),
                      QStringLiteral("SELECT count(*) FROM tree WHERE id = ? AND ps = 'Rex' AND motherId = ? AND pd = 'Dot'"),
                      {pup, dam}),
              1) << "the pup keeps his sire's name and his dam";
    EXPECT_EQ(countOf(herd.connection(), QStringLiteral("SELECT count(*) FROM breeding WHERE Boar = 'Rex' AND Sow = 'Dot'")),
              2);

    const QString newcomer = animal(QString(), QStringLiteral("Newcomer"));
    ASSERT_EQ(newcomer, sire) << "the database hands out the moved sire's id again";
    for (const auto& [table, column] : columns) {
        SCOPED_TRACE((table + QLatin1Char('.') + column).toStdString());
        EXPECT_EQ(countOf(herd.connection(), QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(table, column), {newcomer}), 0);
    }
}

// A row naming the moving sire in every column that can name an animal: each
// row that stays behind with its link emptied because its group is not
// ticked is counted under its table (a sale's or purchase's parents belong to
// its own animal, the recent list goes whatever is ticked), and with every
// group ticked nothing is.
TEST_F(DatabaseExportRun, EveryRowOfAMovedAnimalInAGroupNotTickedIsCounted)
{
    const QString dam = animal(QString(), QStringLiteral("Dot"));
    const QString sire = animal(QString(), QStringLiteral("Rex"));
    const QString other = animal(QString(), QStringLiteral("Max"));
    std::map<QString, qint64> expected;
    for (const auto& [table, column] : animalIdColumns(herd.connection())) {
        if (table == QLatin1String("tree")) continue;
        for (const QString& named : {sire, other}) {
            std::vector<std::pair<QString, QString>> values{{column, named}};
            // The dam moves too: the mating of both is one row.
            if (table == QLatin1String("breeding") && column == QLatin1String("fatherId") && named == sire)
                values.emplace_back(QStringLiteral("motherId"), dam);
            ASSERT_FALSE(insertRow(herd.connection(), table, values).isEmpty());
        }
        const bool ownAnimal = column.compare(QLatin1String("nameId"), Qt::CaseInsensitive) == 0;
        const bool trade = table == QLatin1String("soldstock") || table == QLatin1String("purchases");
        if (table != QLatin1String("recent") && (ownAnimal || !trade)) ++expected[table];
    }
    ASSERT_GE(expected.size(), 13u);
    const auto counted = [&](const exchange::TableChoices& choices) {
        QString error;
        const std::optional<exchange::LeftBehind> left =
            exchange::countLeftBehind(herd.connection(), {sire, dam, sire}, choices, &error);
        EXPECT_TRUE(left.has_value()) << error.toStdString();
        std::map<QString, qint64> found;
        if (left)
            for (const exchange::LeftBehind::Kind& kind : left->kinds) found[kind.table] = kind.rows;
        return found;
    };
    EXPECT_EQ(counted(exchange::TableChoices{}), expected);
    exchange::TableChoices all;
    all.ticked.fill(true);
    EXPECT_EQ(counted(all), (std::map<QString, qint64>{}));
}

// A mating or waiting-list entry is tied to no animal only when every animal
// it names moves; one that also names a parent who stays is kept with that
// parent. The counts match the herd's tables read back after the split, and
// a raised Stop ends the count with nothing counted.
TEST_F(DatabaseExportRun, ARowNamingAParentWhoStaysIsKeptWithItNotTiedToNoAnimal)
{
    const QString sire = animal(QString(), QStringLiteral("Rex"));    // moves
    const QString dam = animal(QString(), QStringLiteral("Dot"));     // moves
    const QString staying = animal(QString(), QStringLiteral("Ida")); // stays
    const struct {
        const char* table;
        const char* father;
        const char* mother;
        QString fatherId;
        QString motherId;
    } rows[] = {
        {"breeding", "fatherId", "motherId", sire, dam},      // both move: tied to none
        {"breeding", "fatherId", "motherId", sire, QString()}, // the one named moves
        {"breeding", "fatherId", "motherId", sire, QStringLiteral("9999")}, // the other is no animal
        {"breeding", "fatherId", "motherId", sire, staying},  // kept with Ida
        {"breeding", "fatherId", "motherId", staying, dam},   // kept with Ida
        {"waiting", "father", "mother", QString(), dam},
        {"waiting", "father", "mother", staying, sire},
    };
    for (const auto& row : rows)
        ASSERT_FALSE(insertRow(herd.connection(), QString::fromLatin1(row.table),
                               std::vector<std::pair<const char*, QString>>{{row.father, row.fatherId},
                                                                            {row.mother, row.motherId}})
                         .isEmpty());
    const auto byTable = [](const std::vector<exchange::LeftBehind::Kind>& kinds) {
        std::map<QString, qint64> found;
        for (const exchange::LeftBehind::Kind& kind : kinds) found[kind.table] = kind.rows;
        return found;
    };
    QString error;
    int reads = 0;
    int total = 0;
    const std::optional<exchange::LeftBehind> left = exchange::countLeftBehind(
        herd.connection(), {sire, dam}, exchange::TableChoices{}, &error, nullptr, [&](int done, int of) {
            reads = done;
            total = of;
        });
    ASSERT_TRUE(left.has_value()) << error.toStdString();
    EXPECT_FALSE(left->stopped);
    EXPECT_GT(total, 0);
    EXPECT_EQ(reads, total) << "the count tells its progress to the end";
    const std::map<QString, qint64> tied = byTable(left->kinds);
    const std::map<QString, qint64> kept = byTable(left->kept);
    EXPECT_EQ(tied.at(QStringLiteral("breeding")), 3);
    EXPECT_EQ(tied.at(QStringLiteral("waiting")), 1);
    EXPECT_EQ(kept, (std::map<QString, qint64>{{QStringLiteral("breeding"), 2}, {QStringLiteral("waiting"), 1}}));

    {
        exchange::DatabaseExport run = makeRun({sire, dam}, exchange::TableChoices{}, true);
        ASSERT_TRUE(run.start()) << run.error().toStdString();
        while (run.step(100)) {
        }
        ASSERT_TRUE(run.finish()) << run.error().toStdString();
    }
    // Read back: a row is tied to an animal when one it names is still in the herd.
    const auto readBack = [&](const char* table, const char* father, const char* mother, bool withAnimal) {
        return countOf(herd.connection(),
                       QStringLiteral("SELECT count(*) FROM %1 r WHERE (EXISTS (SELECT 1 FROM tree t WHERE t.id = r.%2) OR "
                                      "EXISTS (SELECT 1 FROM tree t WHERE t.id = r.%3)) = ?")
                           .arg(QLatin1String(table), QLatin1String(father), QLatin1String(mother)),
                       {withAnimal ? 1 : 0});
    };
    EXPECT_EQ(readBack("breeding", "fatherId", "motherId", false), tied.at(QStringLiteral("breeding")));
    EXPECT_EQ(readBack("breeding", "fatherId", "motherId", true), kept.at(QStringLiteral("breeding")));
    EXPECT_EQ(readBack("waiting", "father", "mother", false), tied.at(QStringLiteral("waiting")));
    EXPECT_EQ(readBack("waiting", "father", "mother", true), kept.at(QStringLiteral("waiting")));

    const std::atomic<bool> stop{true};
    const std::optional<exchange::LeftBehind> stopped =
        exchange::countLeftBehind(herd.connection(), {staying}, exchange::TableChoices{}, &error, &stop);
    ASSERT_TRUE(stopped.has_value());
    EXPECT_TRUE(stopped->stopped);
    EXPECT_TRUE(stopped->kinds.empty() && stopped->kept.empty());
}

// The split's last step, its removal from the herd, tells how far it got all
// through: from nothing to its whole, never back, never a jump of more than
// a twenty-fifth (stored pictures, whose rows cost most, and every link
// column emptied after the rows counted), and the end once.
TEST_F(DatabaseExportRun, TheRemovalFromTheHerdTellsItsProgressAllThrough)
{
    QStringList moved;
    db::Transaction filling(herd.connection());
    for (int n = 0; n < 120; ++n) {
        const QString id = animal(QString(), QStringLiteral("Pup %1").arg(n));
        if (n < 100) moved << id;
        for (int weighing = 0; weighing < 3; ++weighing)
            ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO weights (nameId, weight) VALUES (?, ?)"), {id, weighing}));
        if (n % 10 == 0) {
            ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO pictures (nameId, pic0) VALUES (?, zeroblob(20000))"), {id}));
        }
    }
    ASSERT_TRUE(filling.commit());
    exchange::TableChoices choices;
    choices.set(exchange::TableGroup::Weights, true);
    choices.set(exchange::TableGroup::Pictures, true);
    std::vector<std::pair<int, int>> told;
    {
        exchange::DatabaseExport run = makeRun(moved, choices, true);
        run.setRemovalProgress([&told](int done, int total) { told.emplace_back(done, total); });
        ASSERT_TRUE(run.start()) << run.error().toStdString();
        ASSERT_TRUE(run.finish()) << run.error().toStdString();
    }
    ASSERT_GE(told.size(), 2u);
    const int total = told.front().second;
    EXPECT_EQ(told.front().first, 0);
    EXPECT_EQ(told.back(), std::make_pair(total, total));
    int largest = 0;
    for (size_t n = 1; n < told.size(); ++n) {
        EXPECT_EQ(told[n].second, total);
        EXPECT_GE(told[n].first, told[n - 1].first) << "never back";
        largest = std::max(largest, told[n].first - told[n - 1].first);
    }
    EXPECT_LE(largest * 25, total) << "the largest step of the bar";
    EXPECT_EQ(std::count(told.begin(), told.end(), std::make_pair(total, total)), 1);
    EXPECT_EQ(countOf(herd.connection(), QStringLiteral("SELECT count(*) FROM tree")), 20);
}

// Which animal of a pair of families a link column names: the pup by its
// own id, its sire and dam by their parent links.
QString animalOfColumn(const QString& column, const std::array<QString, 3>& family)
{
    if (column.startsWith(QLatin1String("father"), Qt::CaseInsensitive)) return family[0];
    if (column.startsWith(QLatin1String("mother"), Qt::CaseInsensitive)) return family[1];
    return family[2];
}

// A family that moves and one that stays, each with a row in every table
// that holds an animal's id, every group ticked: after a split each row is in
// exactly one file, linked there to its own animals; after an export the
// moved family's rows are in both, the herd's as they were.
TEST(DatabaseExportRoundTrip, EveryRowOfAMovedAnimalGoesWithItLinkedToItsNewId)
{
    for (const bool split : {false, true}) {
        SCOPED_TRACE(split ? "split" : "export");
        TestDatabase herd;
        db::Connection& connection = herd.connection();
        const auto family = [&](const char* sire, const char* dam, const char* pup) {
            std::array<QString, 3> ids;
            for (int n = 0; n < 3; ++n) {
                const QString name = QString::fromLatin1(n == 0 ? sire : n == 1 ? dam : pup);
                const std::vector<std::pair<const char*, QString>> row{{"name", name}};
                ids[n] = insertRow(connection, QStringLiteral("tree"), row);
            }
            EXPECT_TRUE(herd.exec(QStringLiteral("UPDATE tree SET fatherId = ?, motherId = ? WHERE id = ?"),
                                  {ids[0], ids[1], ids[2]}));
            return ids;
        };
        const std::array<QString, 3> moved = family("Rex", "Dot", "Pup");
        const std::array<QString, 3> staying = family("Sam", "Sue", "Sid");
        const std::vector<std::pair<const char*, QString>> buyer{{"name", QStringLiteral("Buyer")}};
        const QString contact = insertRow(connection, QStringLiteral("contacts"), buyer);

        // The link columns by table; each table but the animals' own gets
        // one row of each family.
        std::map<QString, QStringList> links;
        for (const auto& [table, column] : animalIdColumns(connection)) links[table] << column;
        ASSERT_GE(links.size(), 15u) << "the herd's schema has its link columns";
        for (const auto& [table, columns] : links) {
            if (table == QLatin1String("tree")) continue;
            for (const std::array<QString, 3>& ids : {moved, staying}) {
                std::vector<std::pair<QString, QString>> values;
                for (const QString& column : columns) values.emplace_back(column, animalOfColumn(column, ids));
                if (table == QLatin1String("waiting")) values.emplace_back(QStringLiteral("contactId"), contact);
                ASSERT_FALSE(insertRow(connection, table, values).isEmpty());
            }
        }

        exchange::TableChoices everything;
        everything.ticked.fill(true);
        {
            const QString target = QDir(herd.folder()).filePath(QStringLiteral("herd2.qbx"));
            exchange::DatabaseExport run(connection, User(), {target, {moved[0], moved[1], moved[2]}}, everything,
                                         split, TestDatabase::key);
            ASSERT_TRUE(run.start()) << run.error().toStdString();
            ASSERT_TRUE(run.finish()) << run.error().toStdString();
        }
        db::Connection exported;
        ASSERT_TRUE(exported.open(QDir(herd.folder()).filePath(QStringLiteral("herd2.qbx")), TestDatabase::key));
        std::array<QString, 3> newIds;
        for (int n = 0; n < 3; ++n) {
            db::Statement id = exported.prepare(QStringLiteral("SELECT id FROM tree WHERE name = ?"));
            ASSERT_TRUE(id.bind(1, QStringList{"Rex", "Dot", "Pup"}[n]) && id.step() == db::Statement::Step::Row);
            newIds[n] = id.text(0);
        }

        for (const auto& [table, columns] : links) {
            SCOPED_TRACE(table.toStdString());
            const bool animals = table == QLatin1String("tree");
            const QString all = QStringLiteral("SELECT count(*) FROM %1").arg(table);
            EXPECT_EQ(countOf(exported, all), animals ? 3 : 1) << "the moved family's rows alone";
            EXPECT_EQ(countOf(connection, all), (animals ? 3 : 1) * (split ? 1 : 2));
            for (const QString& column : columns) {
                SCOPED_TRACE(column.toStdString());
                const QString naming = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(table, column);
                EXPECT_EQ(countOf(exported, naming, {animalOfColumn(column, newIds)}), 1);
                EXPECT_EQ(countOf(connection, naming, {animalOfColumn(column, staying)}), 1);
                EXPECT_EQ(countOf(connection, naming, {animalOfColumn(column, moved)}), split ? 0 : 1);
            }
        }
        EXPECT_EQ(countOf(exported, QStringLiteral("SELECT count(*) FROM waiting w JOIN contacts c "
                                                   "ON c.id = w.contactId WHERE c.name = 'Buyer'")),
                  1)
            << "the buyer waits in the new file too";
    }
}

// Each row of the new file's query as quoted SQL values, so that an empty
// text, a null and a number stay apart.
std::vector<QStringList> quotedRows(db::Connection& connection, const QString& sql)
{
    std::vector<QStringList> found;
    db::Statement statement = connection.prepare(sql);
    EXPECT_TRUE(statement.isValid()) << connection.lastError().toStdString();
    while (statement.step() == db::Statement::Step::Row) {
        QStringList values;
        for (int column = 0; column < statement.columnCount(); ++column) values << statement.text(column);
        found.push_back(values);
    }
    return found;
}

// A whole list with the awkward links of a herd: a pup listed before her
// sire, a dam left behind, an animal that is its own sire with the pup as its
// dam, a sire id that names no animal, a blank dam id, the pup listed twice,
// an empty id and an id of no animal. The new file holds every row as it
// always did, and the schema of a new herd file with indexes that hold every
// row.
TEST_F(DatabaseExportRun, AWholeListKeepsEveryLinkAndTheNewFileHasTheSchemaOfANewHerd)
{
    db::Connection& connection = herd.connection();
    for (const char* name : {"Gone", "Breeder", "Owner"}) {
        const std::vector<std::pair<const char*, QString>> contact{{"name", QString::fromLatin1(name)}};
        ASSERT_FALSE(insertRow(connection, QStringLiteral("contacts"), contact).isEmpty());
    }
    ASSERT_TRUE(herd.exec(QStringLiteral("DELETE FROM contacts WHERE name = 'Gone'")));
    const QString dot = animal(QString(), QStringLiteral("Dot"));
    const QString rex = animal(QStringLiteral("Ch"), QStringLiteral("Rex"));
    const QString pup = animal(QString(), QStringLiteral("007"));
    const QString loop = animal(QString(), QStringLiteral("Loop"));
    const QString stray = animal(QString(), QStringLiteral("Stray"));
    ASSERT_TRUE(herd.exec(QStringLiteral("UPDATE tree SET fatherId = ?, motherId = ?, ps = 'old', pd = 'old', "
                                         "breederId = '2', ownerId = '3', notes = 'a note' WHERE id = ?"),
                          {rex, dot, pup}));
    ASSERT_TRUE(herd.exec(QStringLiteral("UPDATE tree SET fatherId = ?, motherId = ? WHERE id = ?"), {loop, pup, loop}));
    ASSERT_TRUE(herd.exec(
        QStringLiteral("UPDATE tree SET fatherId = '9999', motherId = ' ', ownerId = '1' WHERE id = ?"), {stray}));
    for (const QString& id : {dot, rex, pup, dot, pup})
        ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO weights (nameId, weight) VALUES (?, ?)"),
                              {id, id + QStringLiteral("0 g")}));
    for (const auto& [father, mother] :
         {std::pair{rex, dot}, std::pair{QString(), dot}, std::pair{rex, pup}, std::pair{pup, stray}})
        ASSERT_TRUE(
            herd.exec(QStringLiteral("INSERT INTO breeding (fatherId, motherId) VALUES (?, ?)"), {father, mother}));
    for (const QString& id : {dot, rex, pup})
        ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO pictures (nameId, name, pic0) VALUES (?, 'old', ?)"),
                              {id, QByteArray("picture of ") + id.toLatin1()}));

    exchange::TableChoices choices;
    for (const exchange::TableGroup group : {exchange::TableGroup::Contacts, exchange::TableGroup::Weights,
                                             exchange::TableGroup::Matings, exchange::TableGroup::Pictures})
        choices.set(group, true);
    {
        exchange::DatabaseExport run = makeRun({pup, loop, QString(), rex, pup, QStringLiteral("8888"), stray}, choices);
        ASSERT_TRUE(run.start()) << run.error().toStdString();
        ASSERT_TRUE(run.finish()) << run.error().toStdString();
    }

    db::Connection exported;
    ASSERT_TRUE(exported.open(target(), TestDatabase::key)) << exported.lastError().toStdString();
    using Rows = std::vector<QStringList>;
    EXPECT_EQ(quotedRows(exported, QStringLiteral("SELECT id, quote(name), quote(ps), quote(pd), quote(fatherId), "
                                                  "quote(motherId), quote(breederId), quote(ownerId), quote(notes) "
                                                  "FROM tree ORDER BY id")),
              (Rows{{"1", "'007'", "'Rex'", "'Dot'", "'3'", "''", "'1'", "'2'", "''"},
                    {"2", "'Loop'", "'Loop'", "'007'", "'2'", "'1'", "''", "''", "''"},
                    {"3", "'Rex'", "''", "''", "''", "''", "''", "''", "''"},
                    {"4", "'Stray'", "''", "''", "''", "''", "''", "''", "''"}}));
    EXPECT_EQ(quotedRows(exported, QStringLiteral("SELECT id, quote(name) FROM contacts ORDER BY id")),
              (Rows{{"1", "'Breeder'"}, {"2", "'Owner'"}}));
    EXPECT_EQ(quotedRows(exported, QStringLiteral("SELECT quote(nameId), quote(weight) FROM weights ORDER BY id")),
              (Rows{{"'3'", "'" + rex + "0 g'"}, {"'1'", "'" + pup + "0 g'"}, {"'1'", "'" + pup + "0 g'"}}));
    EXPECT_EQ(quotedRows(exported, QStringLiteral("SELECT quote(fatherId), quote(motherId) FROM breeding ORDER BY id")),
              (Rows{{"'3'", "''"}, {"'3'", "'1'"}, {"'1'", "'4'"}}));
    EXPECT_EQ(quotedRows(exported, QStringLiteral("SELECT quote(nameId), quote(name), CAST(pic0 AS TEXT) FROM pictures "
                                                  "ORDER BY id")),
              (Rows{{"'3'", "'Ch Rex'", "picture of " + rex}, {"'1'", "'007'", "picture of " + pup}}));

    // The schema as a new herd file has it, every index with it.
    db::Connection fresh;
    ASSERT_TRUE(fresh.open(QDir(herd.folder()).filePath(QStringLiteral("fresh.qbx")), TestDatabase::key, true));
    QString error;
    ASSERT_TRUE(dataConnect::makeFields(fresh, &error)) << error.toStdString();
    const QString schema = QStringLiteral("SELECT type, name, tbl_name, quote(sql) FROM sqlite_master ORDER BY rowid");
    const Rows expectedSchema = quotedRows(fresh, schema);
    ASSERT_GE(std::count_if(expectedSchema.begin(), expectedSchema.end(),
                            [](const QStringList& entry) { return entry[0] == QLatin1String("index"); }),
              20);
    EXPECT_EQ(quotedRows(exported, schema), expectedSchema);
    EXPECT_EQ(quotedRows(exported, QStringLiteral("PRAGMA integrity_check")), (Rows{{"ok"}}));
}

// An export removes nothing but its own work: files named like the part
// files of runs that were cut off are not of its making (those of its own go
// at the next start, by the note each run keeps while it runs).
TEST_F(DatabaseExportRun, AnExportLeavesFilesNamedLikeItsPartFilesAlone)
{
    const QString folder = herd.folder();
    const QStringList leftovers{QStringLiteral(".herd2.qbx.0123456789ab.part"),
                                QStringLiteral(".herd2.qbx.0123456789ab.part-journal"),
                                QStringLiteral(".herd2.qbx.0123456789ab.part.AbC123.tmp"),
                                QStringLiteral(".herd2.qbx.0123456789ab.part.AbC123.tmp-journal"),
                                QStringLiteral(".Other herd.qbx.ba9876543210.part")};
    const QStringList others{QStringLiteral("herd2.qbx.part"), QStringLiteral(".notes.0123456789ab.part"),
                             QStringLiteral("kept.txt")};
    for (const QString& name : leftovers + others) {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_GT(file.write("left"), 0);
    }
    const QString rex = animal(QString(), QStringLiteral("Rex"));
    exchange::DatabaseExport run = makeRun({rex}, exchange::TableChoices{});
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.finish()) << run.error().toStdString();
    QStringList expected = leftovers + others + QStringList{QStringLiteral("Test.qbx"), QStringLiteral("herd2.qbx")};
    expected.sort();
    EXPECT_EQ(folderEntries(), expected);
    for (const QString& name : leftovers + others) EXPECT_EQ(QFile(QDir(folder).filePath(name)).size(), 4) << name.toStdString();
}

} // namespace
