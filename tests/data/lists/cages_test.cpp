// The animals of the cages window's views: which animals, in which order,
// and the padded numbers and the total line's words.
#include "data/lists/cages.h"

#include "data/db/database.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

using lists::cages::Order;

class CageList : public ::testing::Test {
protected:
    void SetUp() override
    {
        struct Animal {
            const char* name;
            const char* cage;
            const char* tag;
            const char* owner;
            const char* grouped;
        };
        const Animal animals[] = {
            {"Ash", "12", "3", "True", "(Show),"}, {"bramble", "7", "", "True", "(Show team),"},
            {"Cole", "100", "B7", "False", ""},    {"Dill", "B7", "10", "True", "(Show),(Sale),"},
            {"Elm", "", "", "True", ""},
        };
        for (const Animal& animal : animals)
            ASSERT_TRUE(database.exec(QStringLiteral("INSERT INTO tree (name, cage, tag, owner, deceased, sold, grouped) "
                                                     "VALUES (?, ?, ?, ?, 'False', 'False', ?)"),
                                      {animal.name, animal.cage, animal.tag, animal.owner, animal.grouped}));
    }
    QStringList shown(const lists::cages::Request& request)
    {
        QStringList rows;
        const lists::cages::View view = lists::cages::animals(database.connection(), request);
        for (size_t row = 0; row < view.size(); ++row) {
            const lists::cages::Animal animal = view.at(row);
            rows << lists::cages::shownCage(animal) + QLatin1Char('/') + lists::cages::shownName(animal) + QLatin1Char('/')
                        + lists::cages::shownTag(animal);
        }
        return rows;
    }

    BaseVarGuard guard;
    TestDatabase database;
};

TEST_F(CageList, EachViewListsItsAnimalsInTheOrderShown)
{
    const struct {
        const char* what;
        lists::cages::Request request;
        QStringList rows;
        const char* suffix;
    } cases[] = {
        {"cage", {Order::Cage, {}, false}, {"07/bramble/", "100/Cole/B7", "12/Ash/03", "B7/Dill/10"}, " with a cage number"},
        {"name", {Order::Name, {}, false}, {"12/Ash/03", "07/bramble/", "100/Cole/B7", "B7/Dill/10", "/Elm/"}, ""},
        {"tag", {Order::Tag, {}, false}, {"12/Ash/03", "B7/Dill/10", "100/Cole/B7"}, " with a tag number"},
        {"cage, my stock", {Order::Cage, {}, true}, {"07/bramble/", "12/Ash/03", "B7/Dill/10"},
         " with a cage number that are my stock"},
        {"name, my stock", {Order::Name, {}, true}, {"12/Ash/03", "07/bramble/", "B7/Dill/10", "/Elm/"},
         " that are my stock"},
        {"group, by stored tag", {Order::Group, QStringLiteral("(Show)"), false}, {"B7/Dill/10", "12/Ash/03"},
         " in group (Show)"},
        {"group without one", {Order::Group, QStringLiteral("(Nobody)"), false}, {}, " in group (Nobody)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown(c.request), c.rows) << c.what;
        EXPECT_EQ(lists::cages::totalSuffix(c.request), QString::fromUtf8(c.suffix)) << c.what;
    }
}

// The reader of a window keeps its connection from one view to the next:
// each read gives the rows the herd's connection reads, after every change
// committed meanwhile; a raised token reads nothing.
TEST_F(CageList, AReaderOfItsOwnReadsEachViewAsTheHerdsConnectionDoes)
{
    lists::cages::Reader reader(database.path(), TestDatabase::key);
    const std::atomic<bool> going{false};
    const auto read = [&](const lists::cages::Request& request) {
        QStringList rows;
        const lists::cages::View view = reader.animals(request, going);
        for (size_t row = 0; row < view.size(); ++row)
            rows << view.id(row) + QLatin1Char('/') + lists::cages::shownCage(view.at(row));
        return rows;
    };
    const auto onHerd = [&](const lists::cages::Request& request) {
        QStringList rows;
        const lists::cages::View view = lists::cages::animals(database.connection(), request);
        for (size_t row = 0; row < view.size(); ++row)
            rows << view.id(row) + QLatin1Char('/') + lists::cages::shownCage(view.at(row));
        return rows;
    };
    const lists::cages::Request views[] = {{Order::Cage, {}, false}, {Order::Name, {}, true}, {Order::Tag, {}, false}};
    for (const auto& request : views) EXPECT_EQ(read(request), onHerd(request));
    ASSERT_TRUE(database.exec(QStringLiteral("UPDATE tree SET cage = '1' WHERE name = 'Elm'")));
    EXPECT_EQ(read(views[0]), onHerd(views[0]));
    EXPECT_EQ(read(views[0]).size(), 5);
    const std::atomic<bool> stopped{true};
    EXPECT_TRUE(reader.animals(views[0], stopped).empty());
}

TEST_F(CageList, OnlyOneDigitNumbersArePadded)
{
    const struct {
        const char* text;
        const char* padded;
    } cases[] = {{"7", "07"}, {"0", "00"}, {"12", "12"}, {"100", "100"}, {"B7", "B7"}, {"", ""}, {"x", "x"}};
    for (const auto& c : cases) EXPECT_EQ(lists::cages::addZero(QString::fromUtf8(c.text)), QString::fromUtf8(c.padded)) << c.text;
}

// Texts at every edge of the views' orders: letter case, the characters
// between the capitals and the small letters, accents, a lone digit beside
// its padded form and a padded text, equal texts, empty and missing ones.
// Each view lists the rows in the order the database's ORDER BY gives, with
// the same ids and texts, whichever of the stock the rows are.
TEST(CageListOrder, EachViewKeepsTheDatabasesOrderOverTrickyTexts)
{
    BaseVarGuard guard;
    TestDatabase database;
    const QVariant null;
    const struct {
        QVariant name;
        QVariant cage;
        QVariant tag;
        const char* owner;
    } animals[] = {
        {"bella", "7", "05", "True"},     {"Bella", "07", "5", "True"},    {"BELLA", "5", "b7", "False"},
        {"Bélla", "05", "B7", "True"},    {"Émile", "é", "_1", "True"},    {"émile", "É", "Z1", "True"},
        {"_under", "_", "z1", "True"},    {"[bracket", "Z", "[1", "False"}, {"zed", "z", "0", "True"},
        {"Zed", "00", "00", "True"},      {"", "0", "9", "True"},          {null, null, null, "True"},
        {"", "", "", "True"},             {null, "10", "1", "True"},       {"Max", "Hutch 2", "T10", "True"},
        {"max", "hutch 10", "t9", "True"}, {"Max", "Hutch 2", "T10", "True"}, {"12", "1a", "A", "True"},
        {"7", "a", "a", "True"},          {"O`Brien", "-1", "~", "True"},  {"100%", "9", "07", "True"},
    };
    for (const auto& animal : animals)
        ASSERT_TRUE(database.exec(QStringLiteral("INSERT INTO tree (name, cage, tag, owner, deceased, sold) "
                                                 "VALUES (?, ?, ?, ?, 'False', 'False')"),
                                  {animal.name, animal.cage, animal.tag, QString::fromLatin1(animal.owner)}));
    // Ids out of the order the rows were added, as a file's edits leave them.
    ASSERT_TRUE(database.exec(QStringLiteral("UPDATE tree SET id = id + 100 WHERE id % 3 = 0")));

    const auto padded = [](const char* column) {
        return QStringLiteral("CASE WHEN length(%1) = 1 AND %1 GLOB '[0-9]' THEN '0' || %1 ELSE %1 END COLLATE NOCASE, id")
            .arg(QLatin1String(column));
    };
    const QString stock = QStringLiteral("ifnull(deceased, '') <> 'True' AND ifnull(sold, '') <> 'True' AND owner = 'True'");
    const struct {
        const char* what;
        Order order;
        QString where;
        QString orderBy;
    } views[] = {
        {"cage", Order::Cage, QStringLiteral("cage <> ''"), padded("cage")},
        {"name", Order::Name, QString(), QStringLiteral("name COLLATE NOCASE, id")},
        {"tag", Order::Tag, QStringLiteral("tag <> ''"), padded("tag")},
    };
    for (const auto& view : views) {
        for (const bool myStockOnly : {false, true}) {
            SCOPED_TRACE(std::string(view.what) + (myStockOnly ? ", my stock" : ""));
            QStringList tests;
            if (!view.where.isEmpty()) tests << view.where;
            if (myStockOnly) tests << stock;
            const QString where = tests.isEmpty() ? QString() : QStringLiteral(" WHERE ") + tests.join(QStringLiteral(" AND "));
            QStringList expected;
            db::Statement ordered = database.connection().prepare(
                QStringLiteral("SELECT id, ifnull(cage, ''), ifnull(name, ''), ifnull(tag, '') FROM tree") + where +
                QStringLiteral(" ORDER BY ") + view.orderBy);
            while (ordered.step() == db::Statement::Step::Row)
                expected << QStringList{ordered.text(0), ordered.text(1), ordered.text(2), ordered.text(3)}.join(
                    QLatin1Char('/'));
            ASSERT_GE(expected.size(), 8);

            QStringList listed;
            const lists::cages::View found =
                lists::cages::animals(database.connection(), {view.order, QString(), myStockOnly});
            for (size_t row = 0; row < found.size(); ++row) {
                const lists::cages::Animal animal = found.at(row);
                EXPECT_EQ(found.id(row), animal.id);
                listed << QStringList{animal.id, animal.cage, animal.name, animal.tag}.join(QLatin1Char('/'));
            }
            EXPECT_EQ(listed, expected);
        }
    }
}

} // namespace
