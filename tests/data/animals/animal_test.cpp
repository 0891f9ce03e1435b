#include "data/animals/animal.h"

#include "base/mysystem_dates.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "data/pictures/displaygraphics.h"

#include "support/insertrow.h"
#include "support/datesettingsguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <QDate>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Columns = std::vector<std::pair<QString, QVariant>>;

QString sqlDate(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }
QString daysAgo(qint64 days) { return sqlDate(QDate::currentDate().addDays(-days)); }

const QString kLifeYearsNotice = QStringLiteral(
    "Check Settings\nAge calculations are invalid when Maximum Life Expectancy is zero.\n"
    "Open SETTINGS and enter a Maximum Life Expectancy for this species.");

class AnimalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings.lifeYears = 20;
    }

    QString add(const QString& table, const Columns& columns) { return insertRow(db.connection(), table, columns); }
    QString addAnimal(const Columns& columns) { return add(QStringLiteral("tree"), columns); }

    Animal loaded(const QString& id, bool full = true) { return loadedFrom(db.connection(), id, full); }
    Animal loadedFrom(db::Connection& connection, const QString& id, bool full = true) const
    {
        Animal a;
        a.setAnimal(connection, settings, id, full, nullptr);
        return a;
    }

    // The date settings the age texts are written with: a fresh record.
    User dateRecord;
    DateSettingsGuard dates{dateRecord};
    TestDatabase db;
    User settings;
    ScriptedMessages msgs;
};

// Sets a few properties that no load of a missing row may touch.
void presetSome(Animal& a)
{
    a.id = QStringLiteral("old");
    a.name = QStringLiteral("Old name");
    a.titleName = QStringLiteral("Old title");
    a.deceased = QStringLiteral("True");
    a.age = QStringLiteral("3 years");
    a.DOB = mysystem::convSqlToDate(QStringLiteral("2001-02-03"));
}

TEST_F(AnimalTest, FreshInstanceHoldsNoAnimal)
{
    const Animal a;
    EXPECT_TRUE(a.id.isEmpty());
    EXPECT_FALSE(a.DOB.has_value());
    EXPECT_FALSE(a.dbPic0.has_value());
    EXPECT_TRUE(a.groupedAll.isEmpty());
    EXPECT_TRUE(a.children.empty());
    EXPECT_FALSE(a.hasDescendants);
}

TEST_F(AnimalTest, EmptyIdChangesNothingAndMissingRowEmptiesOnlyTheId)
{
    addAnimal({{"name", "Bella"}});
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full" : "partial");
        Animal a;
        presetSome(a);
        a.setAnimal(db.connection(), settings, QString(), full, nullptr);
        EXPECT_EQ(a.id, QStringLiteral("old"));

        a.setAnimal(db.connection(), settings, QStringLiteral("999"), full, nullptr);
        EXPECT_TRUE(a.id.isEmpty());
        EXPECT_EQ(a.name, QStringLiteral("Old name"));
        EXPECT_EQ(a.titleName, QStringLiteral("Old title"));
        EXPECT_EQ(a.deceased, QStringLiteral("True"));
        EXPECT_EQ(a.age, QStringLiteral("3 years"));
        EXPECT_EQ(mysystem::cShortDate(a.DOB), QStringLiteral("03/02/2001"));
    }
}

TEST_F(AnimalTest, FullLoadReadsTheRowItsRelativesContactsAndTrade)
{
    const QString sire = addAnimal({{"prefix", "Ch"}, {"name", "Max"}, {"suffix", "Sr"}});
    const QString dam = addAnimal({{"name", "Daisy -chr38- Co"}});
    const QString breeder = add(QStringLiteral("contacts"), {{"name", "Mary O`Hara"}});
    const QString owner = add(QStringLiteral("contacts"), {{"name", "Tom -chr64- Home"}});
    Columns row{{"prefix", "Ch"},           {"name", "O`Hara -chr38- Co"}, {"suffix", "Jr"},
                {"callname", "Bee"},        {"colour", "Red -chr47- White"}, {"breed", "Lop"},
                {"sex", "female"},          {"fatherId", sire},        {"motherId", dam},
                {"cage", "C1"},             {"tag", "T-9"},            {"microchip", "985"},
                {"notes", "Best in show"},  {"breeder", "Self"},       {"owner", "True"},
                {"leased", "no"},           {"retired", "False"},      {"forSale", "False"},
                {"health", "Fine"},         {"breederId", breeder},    {"ownerId", owner},
                {"cycle", "3.9.60.120.7"},  {"DateAdded", "2022-06-30"}, {"dob", daysAgo(400)},
                {"birthEstimate", "TRUE"},  {"grouped", "Show,Team,"}, {"coi", "0.0625"},
                {"deceased", "False"},      {"neutered", "yes"}};
    for (int n = 1; n <= 15; ++n) row.emplace_back(QStringLiteral("customfield%1").arg(n), QStringLiteral("v%1").arg(n));
    const QString id = addAnimal(row);
    add(QStringLiteral("soldstock"), {{"nameId", id}, {"DateSold", "2023-04-05"}, {"Price", "100"}, {"SoldTo", "Jo O`Neil"}});
    add(QStringLiteral("soldstock"), {{"nameId", id}, {"DateSold", "2024-01-01"}, {"Price", "999"}, {"SoldTo", "Later"}});
    add(QStringLiteral("purchases"),
        {{"nameId", id}, {"DatePurchased", "2021-02-03"}, {"Price", "50"}, {"purchasedFrom", "Ann -chr38- Bob"}});
    add(QStringLiteral("weights"), {{"nameId", id}, {"weightDate", "2024-01-05"}, {"weightTime", "08:00"}, {"weight", "12.5"}});
    add(QStringLiteral("weights"), {{"nameId", id}, {"weightDate", "2023-01-05"}, {"weightTime", "08:00"}, {"weight", "9"}});

    const Animal a = loaded(id);
    EXPECT_EQ(a.id, id);
    EXPECT_EQ(a.dbName, QStringLiteral("O`Hara -chr38- Co"));
    EXPECT_EQ(a.name, QStringLiteral("O'Hara & Co"));
    EXPECT_EQ(a.titleName, QStringLiteral("Ch O'Hara & Co Jr"));
    EXPECT_EQ(a.callName, QStringLiteral("Bee"));
    EXPECT_EQ(a.colour, QStringLiteral("Red / White"));
    EXPECT_EQ(a.breed, QStringLiteral("Lop"));
    EXPECT_EQ(a.sex, QStringLiteral("female"));
    EXPECT_EQ(a.father, QStringLiteral("Ch Max Sr"));
    EXPECT_EQ(a.mother, QStringLiteral("Daisy & Co"));
    EXPECT_EQ(a.fatherId, sire);
    EXPECT_EQ(a.motherId, dam);
    EXPECT_EQ(a.breederId, breeder);
    EXPECT_EQ(a.breederName, QStringLiteral("Mary O'Hara"));
    EXPECT_EQ(a.ownerName, QStringLiteral("Tom @ Home"));
    EXPECT_EQ(a.owner, QStringLiteral("True"));
    EXPECT_EQ(a.leased, QStringLiteral("no"));
    EXPECT_EQ(a.neutered, QStringLiteral("yes"));
    EXPECT_EQ(a.microchip, QStringLiteral("985"));
    EXPECT_EQ(a.notes, QStringLiteral("Best in show"));
    EXPECT_EQ(a.customField1, QStringLiteral("v1"));
    EXPECT_EQ(a.customField9, QStringLiteral("v9"));
    EXPECT_EQ(a.customField12, QStringLiteral("v12"));
    EXPECT_EQ(a.customField15, QStringLiteral("v15"));
    EXPECT_EQ(mysystem::cShortDate(a.dateAdded), QStringLiteral("30/06/2022"));
    EXPECT_EQ(a.strDOB, mysystem::cShortDate(mysystem::convSqlToDate(daysAgo(400))) + QStringLiteral(" (approximate)"));
    EXPECT_EQ(a.age, mysystem::getAge(mysystem::convSqlToDate(daysAgo(400)), std::nullopt, false)
                         + QStringLiteral(" (approximate)"));
    EXPECT_EQ(a.grouped, QStringLiteral("Show,Team"));
    EXPECT_EQ(a.groupedAll, QStringList({QStringLiteral("Show"), QStringLiteral("Team")}));
    EXPECT_EQ(a.coi, QStringLiteral("06.250%"));
    EXPECT_EQ(a.weight, QStringLiteral("12.5 kilograms ( 05/01/2024 )"));
    // The cycle's fifth part is ignored.
    EXPECT_EQ(QStringList({a.proestrus, a.estrus, a.diestrus, a.anestrus}),
              QStringList({"3", "9", "60", "120"}));
    // The first sale and purchase records count.
    EXPECT_EQ(a.sold, QStringLiteral("True"));
    EXPECT_EQ(a.soldDate, QStringLiteral("2023-04-05"));
    EXPECT_EQ(a.soldPrice, QStringLiteral("100"));
    EXPECT_EQ(a.soldTo, QStringLiteral("Jo O'Neil"));
    EXPECT_EQ(a.purchased, QStringLiteral("True"));
    EXPECT_EQ(a.purchaseDate, QStringLiteral("2021-02-03"));
    EXPECT_EQ(a.PurchasePrice, QStringLiteral("50"));
    EXPECT_EQ(a.purchasedFrom, QStringLiteral("Ann & Bob"));
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(AnimalTest, TitleNameGroupsAndCoiTexts)
{
    struct Case {
        const char* label;
        Columns columns;
        QString titleName;
        QString grouped;
        QStringList groupedAll;
        QString coi;  // before the load: "kept"
    };
    const std::vector<Case> cases{
        {"bare name", {{"name", "Bella"}}, "Bella", "", {}, "kept"},
        {"prefix and suffix without a name", {{"prefix", "Ch"}, {"suffix", "Jr"}}, "Ch  Jr", "", {}, "kept"},
        {"blanks inside stay", {{"prefix", " Ch "}, {"name", "Bella"}}, "Ch  Bella", "", {}, "kept"},
        {"two commas keep one", {{"name", "B"}, {"grouped", "A,B,,"}}, "B", "A,B,", {"A", "B", ""}, "kept"},
        {"one group", {{"name", "B"}, {"grouped", "Show"}}, "B", "Show", {"Show"}, "kept"},
        {"coi zero", {{"name", "B"}, {"coi", "0"}}, "B", "", {}, ""},
        {"coi not a number", {{"name", "B"}, {"coi", "n/a"}}, "B", "", {}, ""},
        {"coi a quarter", {{"name", "B"}, {"coi", "0.25"}}, "B", "", {}, "25.000%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString id = addAnimal(c.columns);
        Animal a;
        a.coi = QStringLiteral("kept");
        a.setAnimal(db.connection(), settings, id, true, nullptr);
        EXPECT_EQ(a.titleName, c.titleName);
        EXPECT_EQ(a.grouped, c.grouped);
        EXPECT_EQ(a.groupedAll, c.groupedAll);
        EXPECT_EQ(a.coi, c.coi);
    }
}

TEST_F(AnimalTest, DateOfBirthTextMarksAnEstimate)
{
    struct Case {
        QVariant dob;
        QString estimate;
        QString strDOB;
    };
    const std::vector<Case> cases{
        {"2020-03-04", "True", "04/03/2020 (approximate)"},
        {"2020-03-04", "true", "04/03/2020 (approximate)"},
        {"2020-03-04", "False", "04/03/2020"},
        {"2020-03-04", "", "04/03/2020"},
        {QString(), "True", "kept"},
        {"not a date", "True", "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.dob.toString() + QLatin1Char('/') + c.estimate).toStdString());
        const QString id = addAnimal({{"name", "B"}, {"dob", c.dob}, {"birthEstimate", c.estimate}});
        Animal a;
        a.strDOB = QStringLiteral("kept");
        a.setAnimal(db.connection(), settings, id, true, nullptr);
        EXPECT_EQ(a.strDOB, c.strDOB);
    }
}

TEST_F(AnimalTest, PartialLoadReadsStatusAndTradeOnly)
{
    const QString id = addAnimal({{"prefix", "Ch"}, {"name", "Bella"}, {"deceased", "True"}, {"dob", "2015-01-01"},
                                  {"dateDeceased", "2020-07-01"}, {"deceasedReason", "Old age"},
                                  {"grouped", "Show,"}, {"neutered", "True"}, {"birthEstimate", "False"},
                                  {"coi", "0.25"}});
    add(QStringLiteral("soldstock"), {{"nameId", id}, {"DateSold", "2019-01-02"}, {"Price", "80"}});
    add(QStringLiteral("weights"), {{"nameId", id}, {"weightDate", "2019-01-02"}, {"weight", "3"}});

    Animal a;
    a.purchased = QStringLiteral("kept");
    a.purchaseDate = QStringLiteral("kept");
    a.setAnimal(db.connection(), settings, id, false, nullptr);
    EXPECT_EQ(a.id, id);
    EXPECT_EQ(a.deceased, QStringLiteral("True"));
    EXPECT_EQ(mysystem::cShortDate(a.dateDeceased), QStringLiteral("01/07/2020"));
    EXPECT_EQ(a.deceasedReason, QStringLiteral("Old age"));
    EXPECT_EQ(a.grouped, QStringLiteral("Show"));
    EXPECT_EQ(mysystem::cShortDate(a.DOB), QStringLiteral("01/01/2015"));
    EXPECT_EQ(a.neutered, QStringLiteral("True"));
    EXPECT_EQ(a.sold, QStringLiteral("True"));
    EXPECT_EQ(a.soldDate, QStringLiteral("2019-01-02"));
    EXPECT_EQ(a.soldPrice, QStringLiteral("80"));
    // No purchase record: the purchase fields keep their values.
    EXPECT_EQ(a.purchased, QStringLiteral("kept"));
    EXPECT_EQ(a.purchaseDate, QStringLiteral("kept"));
    // The age text is composed from the fields read (the litter list shows it).
    EXPECT_EQ(a.age, QStringLiteral("Deceased at ")
                         + mysystem::getAge(mysystem::convSqlToDate(QStringLiteral("2015-01-01")),
                                            mysystem::convSqlToDate(QStringLiteral("2020-07-01")), false));
    // Everything else is left out.
    EXPECT_TRUE(a.name.isEmpty());
    EXPECT_TRUE(a.titleName.isEmpty());
    EXPECT_TRUE(a.weight.isEmpty());
    EXPECT_TRUE(a.strDOB.isEmpty());
    EXPECT_TRUE(a.coi.isEmpty());
    EXPECT_TRUE(a.groupedAll.isEmpty());
}

TEST_F(AnimalTest, AgeTextByCase)
{
    struct Case {
        const char* label;
        Columns columns;
        QString expected;
    };
    const auto ageSince = [](const QString& from, const QString& until = QString()) {
        return mysystem::getAge(mysystem::convSqlToDate(from),
                                until.isEmpty() ? mysystem::Date() : mysystem::convSqlToDate(until), false);
    };
    const std::vector<Case> cases{
        {"dead with both dates", {{"deceased", "TRUE"}, {"dob", "2010-05-01"}, {"dateDeceased", "2018-05-01"}},
         "Deceased at " + ageSince("2010-05-01", "2018-05-01")},
        {"dead with birth date only", {{"deceased", "True"}, {"dob", "2010-05-01"}, {"deceasedReason", "Ill"}},
         "Deceased"},
        {"dead with death date only", {{"deceased", "true"}, {"dateDeceased", "2018-05-01"}, {"deceasedReason", "Ill"}},
         "Deceased Ill 01/05/2018"},
        {"dead, no cause", {{"deceased", "True"}, {"dateDeceased", "2018-05-01"}}, "Deceased  01/05/2018"},
        {"dead without dates", {{"deceased", "True"}}, "Deceased"},
        {"living without birth date", {{"deceased", "False"}}, "Unknown"},
        {"living at the limit", {{"dob", daysAgo(7300)}}, ageSince(daysAgo(7300))},
        {"living beyond the limit", {{"dob", daysAgo(7301)}}, "Deceased"},
        {"living, estimated birth", {{"dob", daysAgo(30)}, {"birthEstimate", "True"}},
         ageSince(daysAgo(30)) + " (approximate)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Columns columns = c.columns;
        columns.emplace_back(QStringLiteral("name"), QStringLiteral("B"));
        EXPECT_EQ(loaded(addAnimal(columns)).age, c.expected);
    }
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(AnimalTest, ZeroLifeExpectancyNoticeShowsOncePerOpenDatabase)
{
    settings.lifeYears = 0;
    const QString living = addAnimal({{"name", "A"}, {"dob", "2020-01-01"}});
    const QString unborn = addAnimal({{"name", "B"}});
    const QString dead = addAnimal({{"name", "C"}, {"deceased", "True"}});

    // Dead animals never ask for the setting.
    EXPECT_EQ(loaded(dead).age, QStringLiteral("Deceased"));
    EXPECT_TRUE(msgs.texts().isEmpty());

    // A loop over many animals shows it once, on the first living one.
    for (const QString& id : {living, unborn, living}) {
        EXPECT_EQ(loaded(id).age, QStringLiteral("???????"));
        EXPECT_EQ(loaded(id, false).age, QStringLiteral("???????"));
    }
    EXPECT_EQ(msgs.texts(), QStringList{kLifeYearsNotice});

    // Opening a database again shows it again, once.
    {
        TestDatabase reopened;
        reopened.exec(QStringLiteral("INSERT INTO tree (name, dob) VALUES ('D', '2021-01-01')"));
        const QString other = QString::number(reopened.connection().lastInsertId());
        EXPECT_EQ(loadedFrom(reopened.connection(), other).age, QStringLiteral("???????"));
        EXPECT_EQ(loadedFrom(reopened.connection(), other).age, QStringLiteral("???????"));
    }
    EXPECT_EQ(msgs.texts(), QStringList({kLifeYearsNotice, kLifeYearsNotice}));
}

TEST_F(AnimalTest, ZeroLifeExpectancyNoticeNeverShowsOffTheGuiThread)
{
    settings.lifeYears = 0;
    const QString id = addAnimal({{"name", "A"}, {"dob", "2020-01-01"}});

    Animal fromWorker;
    std::unique_ptr<QThread> worker(
        QThread::create([&] { fromWorker.setAnimal(db.connection(), settings, id, true, nullptr); }));
    worker->start();
    ASSERT_TRUE(worker->wait());
    EXPECT_EQ(fromWorker.age, QStringLiteral("???????"));
    EXPECT_TRUE(msgs.texts().isEmpty());

    // The worker did not use up the notice of this database.
    EXPECT_EQ(loaded(id).age, QStringLiteral("???????"));
    EXPECT_EQ(msgs.texts(), QStringList{kLifeYearsNotice});
}

TEST_F(AnimalTest, FinalAgeIsOnAndTheDisplayDate)
{
    const Animal a;
    EXPECT_EQ(a.getFinalAge(std::nullopt), QString());
    EXPECT_EQ(a.getFinalAge(mysystem::convSqlToDate(QStringLiteral("2024-11-22"))), QStringLiteral(" on 22/11/2024"));
}

TEST_F(AnimalTest, CycleSplitsIntoTheFourStages)
{
    struct Case {
        QString cycle;
        QStringList stages;  // proestrus, estrus, diestrus, anestrus
    };
    const std::vector<Case> cases{
        {"3.9.60.120", {"3", "9", "60", "120"}},
        {"3.9", {"3", "9", "d", "a"}},
        {"", {"p", "e", "d", "a"}},
        {"1.2.3.4.5", {"1", "2", "3", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cycle.toStdString());
        Animal a;
        a.proestrus = QStringLiteral("p");
        a.estrus = QStringLiteral("e");
        a.diestrus = QStringLiteral("d");
        a.anestrus = QStringLiteral("a");
        a.cycle = c.cycle;
        a.getCycle();
        EXPECT_EQ(QStringList({a.proestrus, a.estrus, a.diestrus, a.anestrus}), c.stages);
    }
}

TEST_F(AnimalTest, NoOpenDatabaseLoadsNothing)
{
    db::Connection closed;
    Animal a;
    presetSome(a);
    a.setAnimal(closed, settings, QStringLiteral("1"), true, nullptr);
    EXPECT_TRUE(a.id.isEmpty());
    EXPECT_EQ(a.name, QStringLiteral("Old name"));
    EXPECT_EQ(a.age, QStringLiteral("3 years"));
}

}  // namespace
