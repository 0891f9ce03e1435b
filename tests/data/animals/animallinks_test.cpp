// Emptying the links to animals that leave: every column that holds an
// animal's id, only the values that are one of the ids (as they are stored,
// without any other likeness), every other row and column untouched.
#include "data/animals/animallinks.h"

#include "data/db/database.h"
#include "support/testdatabase.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

using Column = std::pair<const char*, const char*>;

const Column parentColumns[] = {{"tree", "fatherId"}, {"tree", "motherId"}};

const Column otherColumns[] = {
    {"breeding", "fatherId"},  {"breeding", "motherId"},  {"soldstock", "nameId"}, {"soldstock", "fatherId"},
    {"soldstock", "motherId"}, {"purchases", "nameId"},   {"purchases", "fatherId"}, {"purchases", "motherId"},
    {"waiting", "father"},     {"waiting", "mother"},     {"weights", "nameId"},   {"vaccinations", "nameId"},
    {"shows", "nameId"},       {"expenditure", "nameId"}, {"journal", "nameId"},   {"diet", "nameId"},
    {"produce", "nameId"},     {"pictures", "nameId"},    {"heat", "nameId"},      {"recent", "nameId"},
};

// What every linking column holds, one row each, in this order; a null as
// the last row.
const QStringList stored = {QStringLiteral("1"),
                            QStringLiteral("2"),
                            QStringLiteral("3"),
                            QStringLiteral("O'Brien"),
                            QStringLiteral("say \"hi\"; --"),
                            QStringLiteral("07"),
                            QStringLiteral("7 "),
                            QStringLiteral("7.0"),
                            QStringLiteral(""),
                            QStringLiteral("2")};

class AnimalLinks : public ::testing::Test {
protected:
    void SetUp() override { seed(); }

    void seed()
    {
        // One row per stored value in each table, the value in each of its
        // linking columns; tree's own rows carry names beside their links.
        std::map<QString, QStringList> columnsOf;
        for (const Column& c : parentColumns) columnsOf[QString::fromLatin1(c.first)] << QString::fromLatin1(c.second);
        for (const Column& c : otherColumns) columnsOf[QString::fromLatin1(c.first)] << QString::fromLatin1(c.second);
        for (const auto& [table, columns] : columnsOf) {
            for (int row = 0; row < stored.size(); ++row) {
                QVariantList values{row + 1};
                for (qsizetype n = 0; n < columns.size(); ++n) values << stored[row];
                ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO %1 (id, %2) VALUES (?%3)")
                                          .arg(table, columns.join(QStringLiteral(", ")),
                                               QStringLiteral(", ?").repeated(columns.size())),
                                      values));
            }
            ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO %1 (id) VALUES (?)").arg(table), {stored.size() + 1}));
        }
        ASSERT_TRUE(herd.exec(QStringLiteral("UPDATE tree SET name = 'Pup' || id, ps = 'Rex', pd = 'Bella'")));
        ASSERT_TRUE(herd.exec(QStringLiteral("UPDATE breeding SET Boar = 'Rex', Sow = 'Bella'")));
    }

    // The column's values by row id, a null as "<null>".
    QStringList values(const Column& column)
    {
        QStringList values;
        db::Statement read = herd.connection().prepare(
            QStringLiteral("SELECT %1 FROM %2 ORDER BY id").arg(QLatin1String(column.second), QLatin1String(column.first)));
        EXPECT_TRUE(read.isValid()) << herd.connection().lastError().toStdString();
        while (read.step() == db::Statement::Step::Row)
            values << (read.isNull(0) ? QStringLiteral("<null>") : read.text(0));
        return values;
    }
    QStringList single(const char* sql)
    {
        QStringList values;
        db::Statement read = herd.connection().prepare(QString::fromLatin1(sql));
        while (read.step() == db::Statement::Step::Row) values << read.text(0);
        return values;
    }
    quint64 writesTo(const char* table) { return herd.connection().writeCount(QString::fromLatin1(table)); }

    TestDatabase herd;
};

const QStringList untouched = stored + QStringList{QStringLiteral("<null>")};

QStringList emptied(std::initializer_list<int> rows)
{
    QStringList values = untouched;
    for (const int row : rows) values[row] = QString();
    return values;
}

TEST_F(AnimalLinks, EveryLinkingColumnLosesExactlyTheIdsThatLeave)
{
    QStringList many;
    for (int id = 4; id < 3000; ++id) many << QString::number(id);
    many << QStringLiteral("2") << QStringLiteral("O'Brien");
    const struct {
        const char* what;
        QStringList ids;
        QStringList expected; // every linking column's values after the call
    } cases[] = {
        {"a father and mother", {QStringLiteral("1"), QStringLiteral("2")}, emptied({0, 1, 9})},
        {"one id", {QStringLiteral("3")}, emptied({2})},
        {"ids with quotes and odd text", {QStringLiteral("O'Brien"), QStringLiteral("say \"hi\"; --")}, emptied({3, 4})},
        {"ids that only look like stored ones", {QStringLiteral("7"), QStringLiteral("7.00"), QStringLiteral(" 7")}, untouched},
        {"an id that is no link anywhere", {QStringLiteral("999")}, untouched},
        {"an empty id among them", {QString(), QStringLiteral("3")}, emptied({2})},
        {"the same id twice", {QStringLiteral("2"), QStringLiteral("2")}, emptied({1, 9})},
        {"many ids", many, emptied({1, 3, 9})},
        {"no ids", {}, untouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<const char*, quint64> writesBefore;
        for (const Column& column : otherColumns) writesBefore[column.first] = writesTo(column.first);
        writesBefore["tree"] = writesTo("tree");
        const qsizetype cleared = c.expected.count(QString()) - untouched.count(QString());
        QString error;

        ASSERT_TRUE(animalLinks::clearAllLinks(herd.connection(), c.ids, &error)) << error.toStdString();

        for (const Column& column : parentColumns) EXPECT_EQ(values(column), c.expected) << column.first << column.second;
        for (const Column& column : otherColumns) EXPECT_EQ(values(column), c.expected) << column.first << column.second;
        // Only the rows that held a leaving id were written, once each.
        EXPECT_EQ(writesTo("tree") - writesBefore["tree"], quint64(2 * cleared)) << "tree";
        EXPECT_EQ(writesTo("soldstock") - writesBefore["soldstock"], quint64(3 * cleared)) << "soldstock";
        EXPECT_EQ(writesTo("weights") - writesBefore["weights"], quint64(cleared)) << "weights";
        EXPECT_EQ(writesTo("recent") - writesBefore["recent"], quint64(cleared)) << "recent";
        // The names stored beside the links stay.
        EXPECT_EQ(single("SELECT DISTINCT ps || '/' || pd FROM tree WHERE id <= 10"), QStringList{"Rex/Bella"});
        EXPECT_EQ(single("SELECT DISTINCT Boar || '/' || Sow FROM breeding WHERE id <= 10"), QStringList{"Rex/Bella"});
        EXPECT_EQ(single("SELECT count(*) FROM tree"), QStringList{"11"});
        // A fresh herd for the next case.
        herd.exec(QStringLiteral("DELETE FROM tree"));
        for (const Column& column : otherColumns) herd.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(column.first)));
        seed();
    }
}

TEST_F(AnimalLinks, DeletingAnAnimalEmptiesOnlyTheParentLinks)
{
    QString error;

    ASSERT_TRUE(animalLinks::clearParentLinks(herd.connection(), {QStringLiteral("2"), QStringLiteral("O'Brien")}, &error))
        << error.toStdString();

    for (const Column& column : parentColumns) EXPECT_EQ(values(column), emptied({1, 3, 9})) << column.second;
    for (const Column& column : otherColumns) EXPECT_EQ(values(column), untouched) << column.first << column.second;
}

// A table an older file lacks has no link to empty; the others are emptied.
TEST_F(AnimalLinks, ATableTheFileLacksIsPassedOver)
{
    ASSERT_TRUE(herd.exec(QStringLiteral("DROP TABLE waiting")));
    QString error;

    ASSERT_TRUE(animalLinks::clearAllLinks(herd.connection(), {QStringLiteral("3")}, &error)) << error.toStdString();

    EXPECT_EQ(values({"tree", "fatherId"}), emptied({2}));
    EXPECT_EQ(values({"recent", "nameId"}), emptied({2}));
}

// The write that fails is the one reported, to the caller and on the
// connection; what it did not reach stays, and a later call empties only its
// own ids, also after the caller rolled back.
TEST_F(AnimalLinks, AFailedWriteIsReportedAndTheNextCallEmptiesOnlyItsOwnIds)
{
    ASSERT_TRUE(herd.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF nameId ON weights "
                                         "BEGIN SELECT RAISE(ABORT, 'weights are locked'); END")));
    QString error;

    EXPECT_FALSE(animalLinks::clearAllLinks(herd.connection(), {QStringLiteral("1")}, &error));

    EXPECT_EQ(error, QStringLiteral("weights are locked"));
    EXPECT_EQ(herd.connection().lastError(), QStringLiteral("weights are locked"));
    EXPECT_EQ(values({"tree", "fatherId"}), emptied({0}));
    EXPECT_EQ(values({"weights", "nameId"}), untouched);
    EXPECT_EQ(values({"recent", "nameId"}), untouched);

    ASSERT_TRUE(herd.exec(QStringLiteral("DROP TRIGGER refuse")));
    ASSERT_TRUE(herd.connection().begin());
    ASSERT_TRUE(animalLinks::clearAllLinks(herd.connection(), {QStringLiteral("2")}, &error)) << error.toStdString();
    herd.connection().rollback();
    EXPECT_EQ(values({"tree", "motherId"}), emptied({0}));

    ASSERT_TRUE(animalLinks::clearAllLinks(herd.connection(), {QStringLiteral("3")}, &error)) << error.toStdString();

    EXPECT_EQ(values({"tree", "motherId"}), emptied({0, 2}));
    EXPECT_EQ(values({"weights", "nameId"}), emptied({2}));
    EXPECT_EQ(values({"recent", "nameId"}), emptied({2}));
}

} // namespace
