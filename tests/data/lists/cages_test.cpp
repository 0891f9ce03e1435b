// The animals of the cages window's views: which animals, in which order,
// and the padded numbers and the total line's words.
#include "data/lists/cages.h"

#include "data/database.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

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
        for (const lists::cages::Animal& animal : lists::cages::animals(database.connection(), request))
            rows << lists::cages::shownCage(animal) + QLatin1Char('/') + lists::cages::shownName(animal) + QLatin1Char('/')
                        + lists::cages::shownTag(animal);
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

TEST_F(CageList, OnlyOneDigitNumbersArePadded)
{
    const struct {
        const char* text;
        const char* padded;
    } cases[] = {{"7", "07"}, {"0", "00"}, {"12", "12"}, {"100", "100"}, {"B7", "B7"}, {"", ""}, {"x", "x"}};
    for (const auto& c : cases) EXPECT_EQ(lists::cages::addZero(QString::fromUtf8(c.text)), QString::fromUtf8(c.padded)) << c.text;
}

} // namespace
