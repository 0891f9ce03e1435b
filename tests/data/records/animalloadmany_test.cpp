// Many animals loaded at once: each exactly as its own full load gives it,
// with its first sale and purchase, its latest weighing, its parents' and
// contacts' names, across the batches of bound values, for ids without a
// row, repeated ids and ids written unlike their row.
#include "data/animals/animal.h"

#include "data/animals/animalrow.h"

#include "data/db/user.h"

#include "support/insertrow.h"
#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Columns = std::vector<std::pair<QString, QVariant>>;

// Every property a full load without pictures fills.
void expectSame(const Animal& batch, const Animal& single, const QString& id)
{
    // Pointers to members let one loop compare all the texts and name the one that differs. A text
    // property added to Animal is compared only once it is listed here.
    static const std::pair<const char*, QString Animal::*> texts[] = {
        {"breed", &Animal::breed},
        {"breeder", &Animal::breeder},
        {"cage", &Animal::cage},
        {"callName", &Animal::callName},
        {"colour", &Animal::colour},
        {"customField1", &Animal::customField1},
        {"customField2", &Animal::customField2},
        {"customField3", &Animal::customField3},
        {"customField4", &Animal::customField4},
        {"customField5", &Animal::customField5},
        {"customField6", &Animal::customField6},
        {"deceased", &Animal::deceased},
        {"health", &Animal::health},
        {"id", &Animal::id},
        {"name", &Animal::name},
        {"notes", &Animal::notes},
        {"owner", &Animal::owner},
        {"mother", &Animal::mother},
        {"father", &Animal::father},
        {"sex", &Animal::sex},
        {"sold", &Animal::sold},
        {"tag", &Animal::tag},
        {"suffix", &Animal::suffix},
        {"prefix", &Animal::prefix},
        {"titleName", &Animal::titleName},
        {"customField7", &Animal::customField7},
        {"customField8", &Animal::customField8},
        {"customField12", &Animal::customField12},
        {"customField9", &Animal::customField9},
        {"customField10", &Animal::customField10},
        {"customField11", &Animal::customField11},
        {"dbName", &Animal::dbName},
        {"strDOB", &Animal::strDOB},
        {"coi", &Animal::coi},
        {"fatherId", &Animal::fatherId},
        {"motherId", &Animal::motherId},
        {"birthEstimate", &Animal::birthEstimate},
        {"leased", &Animal::leased},
        {"deceasedReason", &Animal::deceasedReason},
        {"weight", &Animal::weight},
        {"PurchasePrice", &Animal::PurchasePrice},
        {"purchasedFrom", &Animal::purchasedFrom},
        {"soldPrice", &Animal::soldPrice},
        {"soldDate", &Animal::soldDate},
        {"purchased", &Animal::purchased},
        {"purchaseDate", &Animal::purchaseDate},
        {"grouped", &Animal::grouped},
        {"breederId", &Animal::breederId},
        {"neutered", &Animal::neutered},
        {"forSale", &Animal::forSale},
        {"customField13", &Animal::customField13},
        {"customField14", &Animal::customField14},
        {"customField15", &Animal::customField15},
        {"cycle", &Animal::cycle},
        {"anestrus", &Animal::anestrus},
        {"diestrus", &Animal::diestrus},
        {"estrus", &Animal::estrus},
        {"proestrus", &Animal::proestrus},
        {"ownerId", &Animal::ownerId},
        {"soldTo", &Animal::soldTo},
        {"microchip", &Animal::microchip},
        {"age", &Animal::age},
        {"breederName", &Animal::breederName},
        {"ownerName", &Animal::ownerName},
        {"retired", &Animal::retired},
    };
    // Dates have a type of their own, so they need a second table.
    static const std::pair<const char*, Animal::Date Animal::*> dates[] = {{"DOB", &Animal::DOB}, {"dateDeceased", &Animal::dateDeceased}, {"dateAdded", &Animal::dateAdded}};
    for (const auto& [what, member] : texts) EXPECT_EQ(batch.*member, single.*member) << what << " of " << id.toStdString();
    for (const auto& [what, member] : dates) EXPECT_EQ(batch.*member, single.*member) << what << " of " << id.toStdString();
    EXPECT_EQ(batch.groupedAll, single.groupedAll) << id.toStdString();
}

// Members are built in the order declared and destroyed in reverse, so guard is in place before
// the database opens and outlives it. Both ways of loading use the same connection and settings,
// which keeps a difference between them down to the loading itself.
class AnimalsLoadedTogether : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set to fixed values so the texts made from settings can be foretold; the measure, for
        // one, appears in "13 kg ( 05/01/2024 )".
        settings.lifeYears = 20;
        settings.weightMeasure = QStringLiteral("kg");
    }
    // Gives back the new row's id, which the tests store in other rows to link them.
    QString add(const QString& table, const Columns& columns) { return insertRow(db.connection(), table, columns); }
    Animal single(const QString& id)
    {
        // A fresh object for each call, so nothing from an earlier load can fill a property that
        // this one left alone. The result is the yardstick that loadMany is held to.
        Animal animal;
        animal.setAnimal(db.connection(), settings, id, true, nullptr, false);
        return animal;
    }

    BaseVarGuard guard;
    TestDatabase db;
    User settings;
    ScriptedMessages msgs;
};

TEST_F(AnimalsLoadedTogether, EachIsLoadedAsItsOwnFullLoadGivesIt)
{
    // Parents and contacts are inserted before the animal because its row carries their ids.
    const QString sire = add(QStringLiteral("tree"), {{"prefix", "Ch"}, {"name", "Max"}, {"suffix", "Sr"}, {"sex", "male"}});
    const QString dam = add(QStringLiteral("tree"), {{"name", "Daisy -chr38- Co"}, {"sex", "female"}});
    const QString breeder = add(QStringLiteral("contacts"), {{"name", "Mary O`Hara"}});
    const QString owner = add(QStringLiteral("contacts"), {{"name", "Tom"}});
    // This row fills many columns at once, so that a column read into the wrong property shows up
    // as a difference.
    Columns full{{"prefix", "Ch"}, {"name", "O`Hara"}, {"suffix", "Jr"}, {"callname", "Bee"}, {"colour", "Red"},
                 {"sex", "female"}, {"fatherId", sire}, {"motherId", dam}, {"tag", "T-9"}, {"breederId", breeder},
                 {"ownerId", owner}, {"cycle", "3.9.60.120"}, {"DateAdded", "2022-06-30"}, {"dob", "2020-02-03"},
                 {"birthEstimate", "TRUE"}, {"grouped", "Show,Team,"}, {"coi", "0.0625"}, {"deceased", "False"},
                 {"customfield3", "v3"}, {"customfield15", "v15"}, {"notes", "Best"}};
    const QString rich = add(QStringLiteral("tree"), full);
    // Two sales and two purchases for one animal: the record inserted first, which also has the
    // earlier date, must be the one used. A join that kept both would repeat the animal, and one
    // that kept the last would give Later and Bo.
    add(QStringLiteral("soldstock"), {{"nameId", rich}, {"DateSold", "2023-04-05"}, {"Price", "100"}, {"SoldTo", "Jo O`Neil"}});
    add(QStringLiteral("soldstock"), {{"nameId", rich}, {"DateSold", "2024-01-01"}, {"Price", "999"}, {"SoldTo", "Later"}});
    add(QStringLiteral("purchases"), {{"nameId", rich}, {"DatePurchased", "2021-02-03"}, {"Price", "50"}, {"purchasedFrom", "Ann"}});
    add(QStringLiteral("purchases"), {{"nameId", rich}, {"DatePurchased", "2022-02-03"}, {"Price", "70"}, {"purchasedFrom", "Bo"}});
    // The two weighings of 2024-01-05 must be ordered by time, not as plain text, where "9:05"
    // would come after "13:23". The third has an older date but is inserted last, so the order of
    // insertion cannot settle it either.
    add(QStringLiteral("weights"), {{"nameId", rich}, {"weightDate", "2024-01-05"}, {"weightTime", "9:05"}, {"weight", "12.5"}});
    add(QStringLiteral("weights"), {{"nameId", rich}, {"weightDate", "2024-01-05"}, {"weightTime", "13:23"}, {"weight", "13"}});
    add(QStringLiteral("weights"), {{"nameId", rich}, {"weightDate", "2023-01-05"}, {"weightTime", "08:00"}, {"weight", "9"}});
    const QString bought = add(QStringLiteral("tree"), {{"name", "Bought"}, {"dob", "2021-01-01"}});
    add(QStringLiteral("purchases"), {{"nameId", bought}, {"DatePurchased", "2021-05-03"}, {"Price", "5"}, {"purchasedFrom", "Cy"}});
    const QString weighedTwice = add(QStringLiteral("tree"), {{"name", "Same moment"}});
    // Neither weighing has a time and the dates are equal, so the one inserted later, with the
    // weight 5, has to win.
    add(QStringLiteral("weights"), {{"nameId", weighedTwice}, {"weightDate", "2024-03-01"}, {"weight", "4"}});
    add(QStringLiteral("weights"), {{"nameId", weighedTwice}, {"weightDate", "2024-03-01"}, {"weight", "5"}});
    const QString bare = add(QStringLiteral("tree"), {{"name", "Bare"}});

    // Beside ordinary ids the list has an empty one, a repeat, a number without a row, a number
    // with a leading zero and a text that is no number.
    const QStringList ids{rich, sire, QString(), dam, bought, QStringLiteral("999999"), rich, weighedTwice,
                          QStringLiteral("0") + bare, bare, QStringLiteral("x")};
    const auto loaded = Animal::loadMany(db.connection(), settings, ids);
    // The result is dereferenced from here on, so the test must stop if there is none.
    ASSERT_TRUE(loaded);
    QStringList order;
    for (const auto& [id, animal] : *loaded) order << id;
    // Eleven ids asked give nine entries. Repeats are judged by the text of the id, so the one
    // with a leading zero and the plain one both stay, though they lead to the same row.
    EXPECT_EQ(order, (QStringList{rich, sire, dam, bought, QStringLiteral("999999"), weighedTwice, QStringLiteral("0") + bare,
                                  bare, QStringLiteral("x")}))
        << "in the order asked, each once, the empty id left out";
    // Compares each entry with its own single load, including those for ids that have no row.
    for (const auto& [id, animal] : *loaded) expectSame(animal, single(id), id);
    // The cases the comparison rests on hold.
    const Animal& first = loaded->front().second;
    // If both loads went wrong in the same way, the comparison above would still pass, so the
    // values that matter are also checked against fixed texts.
    EXPECT_EQ(first.soldTo, QStringLiteral("Jo O'Neil"));
    EXPECT_EQ(first.purchasedFrom, QStringLiteral("Ann"));
    EXPECT_EQ(first.weight, QStringLiteral("13 kg ( 05/01/2024 )"));
    EXPECT_EQ(first.breederName, QStringLiteral("Mary O'Hara"));
    EXPECT_EQ(first.father, QStringLiteral("Ch Max Sr"));
    EXPECT_EQ((*loaded)[5].second.weight.left(1), QStringLiteral("5"));
    // The entry keeps the id that was asked for, 999999, while the animal inside it has an empty
    // id.
    EXPECT_EQ((*loaded)[4].second.id, QString()) << "no row";
    // Asked for with a leading zero, the animal still carries the id as its row has it.
    EXPECT_EQ((*loaded)[6].second.id, bare) << "its row's id";
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(AnimalsLoadedTogether, MoreIdsThanOneQueryBindsAreReadInBatches)
{
    // One statement makes all the rows. The table starts empty, so row ids and the counter both
    // run from 1 to 2100, and the tag T7 belongs to id 7.
    ASSERT_TRUE(db.connection().exec(QStringLiteral(
        "INSERT INTO tree (name, tag) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2100) "
        "SELECT 'A' || i, 'T' || i FROM n")));
    QStringList ids;
    for (int id = 1; id <= 2100; ++id) ids << QString::number(id);
    // Spread from the start of the list to its last id, so weighings and sales have to be matched
    // to the right animals well beyond the first batch.
    for (const int id : {5, 999, 1000, 1998, 2100}) {
        add(QStringLiteral("weights"), {{"nameId", QString::number(id)}, {"weightDate", "2024-03-01"}, {"weight", "7"}});
        add(QStringLiteral("soldstock"), {{"nameId", QString::number(id)}, {"DateSold", "2023-04-05"}, {"Price", "1"}});
    }
    const auto loaded = Animal::loadMany(db.connection(), settings, ids);
    ASSERT_TRUE(loaded);
    // The loops below index into the result, so its size must be right before they run.
    ASSERT_EQ(loaded->size(), 2100u);
    // Position k must hold id k + 1. A batch that was lost, doubled or put back in the wrong place
    // would shift the ids or tags from there on. The checks stop at the first mismatch instead of
    // reporting thousands.
    for (size_t k = 0; k < loaded->size(); ++k) {
        const auto& [id, animal] = (*loaded)[k];
        ASSERT_EQ(id, QString::number(k + 1));
        ASSERT_EQ(animal.tag, QStringLiteral("T%1").arg(k + 1));
    }
    for (const int id : {5, 999, 1000, 1998, 2100}) {
        const Animal& animal = (*loaded)[static_cast<size_t>(id - 1)].second;
        expectSame(animal, single(QString::number(id)), QString::number(id));
        // Equality alone would also hold if both loads had missed the sale and the weighing, so
        // their presence is checked too.
        EXPECT_EQ(animal.sold, QStringLiteral("True")) << id;
        EXPECT_FALSE(animal.weight.isEmpty()) << id;
    }
}

// However many ids a batch holds, each is looked up: no pass over a whole
// table of the herd, and no index built for one query.
TEST_F(AnimalsLoadedTogether, EachBatchLooksItsIdsUpInsteadOfReadingWholeTables)
{
    // Each text is only the latter part of a statement: withIds(count) has to come before it to
    // supply the ids it works on.
    const std::pair<const char*, const char*> queries[] = {{"tree rows", animalRow::fullRowsOfIds},
                                                           {"sales and purchases", animalRow::tradeRowsOfIds},
                                                           {"weighings", animalRow::weightRowsOfIds}};
    // The plan is checked for a single id, for a middling number and for the most that one query
    // takes, since SQLite may plan a longer list differently.
    for (const qsizetype count : {qsizetype{1}, qsizetype{400}, animalRow::idsPerQuery}) {
        for (const auto& [what, query] : queries) {
            SCOPED_TRACE(testing::Message() << what << ", " << count << " ids");
            // EXPLAIN QUERY PLAN describes the statement without running it, so no ids need to be
            // bound. Column 3 of each row it returns holds the description of the step.
            db::Statement plan = db.connection().prepare(QStringLiteral("EXPLAIN QUERY PLAN ") +
                                                         animalRow::withIds(count) + QLatin1String(query));
            ASSERT_TRUE(plan.isValid()) << db.connection().lastError().toStdString();
            QStringList steps;
            while (plan.step() == db::Statement::Step::Row) steps << plan.text(3);
            // Without any steps the loop below would check nothing and the test would pass for no
            // reason.
            ASSERT_FALSE(steps.isEmpty());
            for (const QString& step : steps) {
                EXPECT_FALSE(step.startsWith(QLatin1String("SCAN TABLE"))) << step.toStdString();
                // SQLite puts this word in a step that uses an index it builds for the one
                // statement and then discards.
                EXPECT_FALSE(step.contains(QLatin1String("AUTOMATIC"))) << step.toStdString();
            }
        }
    }
}

TEST_F(AnimalsLoadedTogether, NothingComesFromAClosedFile)
{
    db.connection().close();
    // A failed read gives no result at all, which a caller can tell from an id without a row,
    // where the list comes back with an empty animal in it.
    EXPECT_FALSE(Animal::loadMany(db.connection(), settings, {QStringLiteral("1")}));
}

} // namespace
