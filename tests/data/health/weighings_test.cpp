// Weighings stored as one action each, with the weight field of every
// animal they touch following its latest weighing.
#include "data/health/weighings.h"

#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "support/locale_guard.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

class Weighings : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings = std::make_shared<User>();
        settings->weightMeasure = QStringLiteral("pounds and ounces");
        settings->customName1 = QStringLiteral("Colour");
        settings->customName3 = QStringLiteral("WEIGHT"); // the user's word, in any letter case
        bella = animal("Bella");
        rex = animal("Rex");
    }

    QString animal(const char* name)
    {
        database.exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"), {QString::fromLatin1(name)});
        return QString::number(database.connection().lastInsertId());
    }
    QString value(const QString& sql, const QVariantList& values) const
    {
        db::Statement row = database.shared()->prepare(sql);
        if (!row.bindAll(values) || row.step() != db::Statement::Step::Row) return QStringLiteral("<no row>");
        return row.text(0);
    }
    QString weightField(const QString& id) const
    {
        return validate::rpa(value(QStringLiteral("SELECT customField3 FROM tree WHERE id = ?"), {id}));
    }
    weighings::Weighing on(const QString& animal, const char* time, const char* weight) const
    {
        return {.animalId = animal, .date = QStringLiteral("2024-03-05"), .time = QString::fromLatin1(time),
                .weight = QString::fromLatin1(weight), .pregnant = false, .notes = {}};
    }

    BaseVarGuard guard;
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    TestDatabase database;
    std::shared_ptr<User> settings;
    QString bella, rex;
};

TEST_F(Weighings, EveryAnimalAWeighingTouchesShowsItsLatestWeighing)
{
    db::Connection& connection = database.connection();
    qint64 morning = 0, afternoon = 0;
    struct Step {
        const char* what;
        std::function<weighings::Outcome()> action;
        QString bellaField;
        QString rexField;
    };
    const std::vector<Step> steps = {
        {"a first weighing", [&] { return weighings::addWeighing(connection, *settings, on(bella, "13:23", "3.25")); },
         "3 lb 4 oz ( 05/03/2024 )", ""},
        {"an earlier one the same day", [&] { return weighings::addWeighing(connection, *settings, on(bella, "9:05", "2.5")); },
         "3 lb 4 oz ( 05/03/2024 )", ""},
        {"the later one moves to another animal",
         [&] { return weighings::updateWeighing(connection, *settings, QString::number(afternoon), on(rex, "13:23", "3.25")); },
         "2 lb 8 oz ( 05/03/2024 )", "3 lb 4 oz ( 05/03/2024 )"},
        {"the last weighing of an animal goes",
         [&] { return weighings::deleteWeighing(connection, *settings, QString::number(morning)); }, "",
         "3 lb 4 oz ( 05/03/2024 )"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const weighings::Outcome outcome = step.action();
        ASSERT_TRUE(outcome.written()) << outcome.error.toStdString();
        if (outcome.id != 0) (afternoon == 0 ? afternoon : morning) = outcome.id;
        EXPECT_EQ(weightField(bella), step.bellaField);
        EXPECT_EQ(weightField(rex), step.rexField);
        EXPECT_FALSE(connection.inTransaction());
    }
    EXPECT_EQ(value(QStringLiteral("SELECT nameId FROM weights WHERE id = ?"), {afternoon}), rex);
}

TEST_F(Weighings, ARowIsStoredAsTheBreederSeesItInTheSettingsUnit)
{
    settings->weightMeasure = QStringLiteral("kilograms");
    weighings::Weighing weighing = on(bella, "1:23pm", "2.4");
    weighing.pregnant = true;
    weighing.notes = QStringLiteral("Bella's best");
    const weighings::Outcome outcome = weighings::addWeighing(database.connection(), *settings, weighing);
    ASSERT_TRUE(outcome.written());
    const QString id = QString::number(outcome.id);
    EXPECT_EQ(value(QStringLiteral("SELECT nameId || '|' || weightDate || '|' || weightTime || '|' || weight || '|' "
                                   "|| pregnant || '|' || notes FROM weights WHERE id = ?"),
                    {id}),
              bella + QStringLiteral("|2024-03-05|1:23pm|2.4|True|Bella`s best"));
    EXPECT_EQ(weightField(bella), QStringLiteral("2.4 kilograms ( 05/03/2024 )"));
}

TEST_F(Weighings, WithoutAWeightFieldOnlyTheWeighingIsStored)
{
    settings->customName3.clear();
    ASSERT_TRUE(weighings::addWeighing(database.connection(), *settings, on(bella, "9:05", "3")).written());
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM weights"), {}), QStringLiteral("1"));
    EXPECT_EQ(weightField(bella), QString());
}

TEST_F(Weighings, AFailureOrAMissingRowChangesNothing)
{
    db::Connection& connection = database.connection();
    const weighings::Outcome first = weighings::addWeighing(connection, *settings, on(bella, "9:05", "3"));
    ASSERT_TRUE(first.written());
    const QString kept = weightField(bella);
    // The weight field cannot be written: the weighing does not stay either.
    database.exec(QStringLiteral(
        "CREATE TRIGGER locked BEFORE UPDATE OF customField3 ON tree BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    struct Case {
        const char* what;
        std::function<weighings::Outcome()> action;
        weighings::Result result;
    };
    const std::vector<Case> cases = {
        {"add", [&] { return weighings::addWeighing(connection, *settings, on(bella, "10:00", "4")); }, weighings::Result::Failed},
        {"update", [&] { return weighings::updateWeighing(connection, *settings, QString::number(first.id), on(bella, "9:05", "5")); },
         weighings::Result::Failed},
        {"delete", [&] { return weighings::deleteWeighing(connection, *settings, QString::number(first.id)); },
         weighings::Result::Failed},
        {"update of no row", [&] { return weighings::updateWeighing(connection, *settings, QStringLiteral("99"), on(rex, "9:05", "5")); },
         weighings::Result::NoSuchRow},
        {"delete of no row", [&] { return weighings::deleteWeighing(connection, *settings, QStringLiteral("99")); },
         weighings::Result::NoSuchRow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const weighings::Outcome outcome = c.action();
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_FALSE(outcome.error.isEmpty());
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) || '|' || weight FROM weights"), {}), QStringLiteral("1|3"));
        EXPECT_EQ(weightField(bella), kept);
        EXPECT_FALSE(connection.inTransaction());
    }
}

} // namespace

namespace {

// A stored weighing as the weight window shows it for editing.
TEST_F(Weighings, AStoredWeighingIsReadAsTheWindowShowsIt)
{
    struct Case {
        const char* what;
        QVariantList stored; // nameId, weightDate, weightTime, weight, pregnant, notes
        weighings::Weighing expected;
    };
    const Case cases[] = {
        {"as the window stores it",
         {bella, "2024-02-03", "08:30", "7.75", "True", "After food`s"},
         {.animalId = bella, .date = "2024-02-03", .time = "08:30", .weight = "7.75", .pregnant = true,
          .notes = "After food's"}},
        {"a time in the stored form, not pregnant",
         {rex, "2024-2-3", "8`30", "heavy", "False", ""},
         {.animalId = rex, .date = "2024-2-3", .time = "8'30", .weight = "heavy", .pregnant = false, .notes = ""}},
        {"empty columns",
         {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
         {.animalId = "", .date = "", .time = "", .weight = "", .pregnant = false, .notes = ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        database.exec(QStringLiteral("INSERT INTO weights (nameId, weightDate, weightTime, weight, pregnant, notes) "
                                     "VALUES (?, ?, ?, ?, ?, ?)"),
                      c.stored);
        const std::optional<weighings::Weighing> read =
            weighings::read(database.connection(), QString::number(database.connection().lastInsertId()));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->animalId, c.expected.animalId);
        EXPECT_EQ(read->date, c.expected.date);
        EXPECT_EQ(read->time, c.expected.time);
        EXPECT_EQ(read->weight, c.expected.weight);
        EXPECT_EQ(read->pregnant, c.expected.pregnant);
        EXPECT_EQ(read->notes, c.expected.notes);
    }
    EXPECT_FALSE(weighings::read(database.connection(), QStringLiteral("999")).has_value()) << "no such row";
}

// What keeps a weighing from being stored: one line for each fault, in the
// order the window shows them.
TEST(WeighingProblems, EachFaultIsOneLineInTheWindowsOrder)
{
    const LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    const weighings::Weighing whole{.animalId = "4", .date = "2024-03-05", .time = "13:23", .weight = "3.25",
                                    .pregnant = false, .notes = ""};
    const auto with = [&whole](auto change) {
        weighings::Weighing weighing = whole;
        change(weighing);
        return weighing;
    };
    const QString noAnimal = QStringLiteral("Please select a name to add this weight to");
    const QString noWeight = QStringLiteral("Please enter a weight");
    const QString noNumber = QStringLiteral("Weight must be a number");
    const QString aboveNothing = QStringLiteral("Weight must be a number above 0");
    const QString noDate = QStringLiteral("Please enter the weight date in a date format");
    const QString hours = QStringLiteral("Weight time hours must be 0 to 23");
    const QString shortTime = QStringLiteral("Please enter time in valid time format eg 1:23pm, 13:23, 13.23");
    const QString pounds = QStringLiteral("Pounds must be a number");
    struct Case {
        const char* what;
        weighings::Weighing weighing;
        std::optional<QStringList> typed;
        QStringList expected;
    };
    const Case cases[] = {
        {"a whole weighing", whole, std::nullopt, {}},
        {"no animal", with([](auto& w) { w.animalId.clear(); }), std::nullopt, {noAnimal}},
        {"no weight", with([](auto& w) { w.weight.clear(); }), std::nullopt, {noWeight}},
        {"no number", with([](auto& w) { w.weight = "heavy"; }), std::nullopt, {noNumber}},
        {"nothing to weigh", with([](auto& w) { w.weight = "0"; }), std::nullopt, {aboveNothing}},
        {"less than nothing", with([](auto& w) { w.weight = "-0.5"; }), std::nullopt, {aboveNothing}},
        {"a comma where the desktop has a point", with([](auto& w) { w.weight = "950,5"; }), std::nullopt, {noNumber}},
        {"no date", with([](auto& w) { w.date.clear(); }), std::nullopt, {noDate}},
        {"no such day", with([](auto& w) { w.date = "2024-02-30"; }), std::nullopt, {noDate}},
        {"hour 24", with([](auto& w) { w.time = "24:00"; }), std::nullopt, {hours}},
        {"a time too short", with([](auto& w) { w.time = "9:5"; }), std::nullopt, {shortTime}},
        {"hour 24 alone", with([](auto& w) { w.time = "24"; }), std::nullopt, {hours, shortTime}},
        {"another hour past the day", with([](auto& w) { w.time = "25:00"; }), std::nullopt, {shortTime}},
        {"letters for an hour", with([](auto& w) { w.time = "1x:30"; }), std::nullopt, {shortTime}},
        {"minutes past the hour", with([](auto& w) { w.time = "10:75"; }), std::nullopt, {shortTime}},
        {"pounds and ounces found wrong by the window", with([](auto& w) { w.weight.clear(); }), QStringList{pounds},
         {pounds}},
        {"pounds and ounces the window found right", with([](auto& w) { w.weight = "heavy"; }), QStringList{}, {}},
        {"everything at once",
         with([](auto& w) {
             w.animalId.clear();
             w.date = "someday";
             w.time = "24";
             w.weight.clear();
         }),
         std::nullopt,
         {noAnimal, noWeight, noDate, hours, shortTime}},
        {"everything at once in pounds and ounces",
         with([](auto& w) {
             w.animalId.clear();
             w.date.clear();
             w.weight.clear();
         }),
         QStringList{pounds, QStringLiteral("Ounces must be a number")},
         {noAnimal, pounds, QStringLiteral("Ounces must be a number"), noDate}},
    };
    for (const Case& c : cases) EXPECT_EQ(weighings::problems(c.weighing, c.typed), c.expected) << c.what;
}

} // namespace
