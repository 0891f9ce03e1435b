#include "data/lineage/lineagefacts.h"

#include "support/animalrow.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(LineageFacts, EachAnimalsFactsComeInDisplayForm)
{
    TestDatabase database;
    const QString rex = insertAnimalRow(database.connection(), {.name = "O`Hara", .owner = "True"});
    ASSERT_TRUE(database.exec(QStringLiteral("UPDATE tree SET prefix = 'Ch', suffix = 'Jr', dob = '2020-03-05', "
                                             "coi = '0.0625', colour = 'Red`s', customField8 = 'A1' WHERE id = ?"),
                              {rex}));
    const QString sold = insertAnimalRow(database.connection(), {.name = "Sold", .owner = "True", .sold = "True"});
    const QString dead = insertAnimalRow(database.connection(), {.name = "Dead", .owner = "True", .deceased = "True"});
    const QString other = insertAnimalRow(database.connection(), {.name = "Other", .sex = ""});

    const auto facts =
        lineage::readFacts(database.connection(), {rex, sold, dead, other, QString(), QStringLiteral("999"), rex}, 8);
    ASSERT_EQ(facts.size(), 4);
    const lineage::AnimalFacts& r = facts.value(rex);
    EXPECT_EQ(r.titleName, QStringLiteral("Ch O'Hara Jr"));
    EXPECT_EQ(r.sex, QStringLiteral("male"));
    EXPECT_EQ(r.dob, QStringLiteral("2020-03-05"));
    EXPECT_DOUBLE_EQ(r.coi, 0.0625);
    EXPECT_EQ(r.colour, QStringLiteral("Red's"));
    EXPECT_EQ(r.flag, QStringLiteral("A1"));
    const struct {
        QString id;
        bool myStock;
    } stock[] = {{rex, true}, {sold, false}, {dead, false}, {other, false}};
    for (const auto& s : stock) EXPECT_EQ(facts.value(s.id).myStock, s.myStock) << s.id.toStdString();
    EXPECT_TRUE(facts.value(other).sex.isEmpty());
    EXPECT_TRUE(lineage::readFacts(database.connection(), {rex}).value(rex).flag.isEmpty())
        << "no field asked, none read";
}

// More ids than one statement may bind.
TEST(LineageFacts, ALongListIsReadInChunks)
{
    TestDatabase database;
    QStringList ids;
    ASSERT_TRUE(database.connection().begin());
    for (int i = 0; i < 2100; ++i) ids << insertAnimalRow(database.connection(), {.name = QStringLiteral("A%1").arg(i)});
    ASSERT_TRUE(database.connection().commit());
    const auto facts = lineage::readFacts(database.connection(), ids);
    EXPECT_EQ(facts.size(), 2100);
    EXPECT_EQ(facts.value(ids.last()).titleName, QStringLiteral("A2099"));
}

} // namespace
