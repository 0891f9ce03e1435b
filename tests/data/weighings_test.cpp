// Weighings stored as one action each, with the weight field of every
// animal they touch following its latest weighing.
#include "data/weighings.h"

#include "base/validate.h"
#include "data/database.h"
#include "data/user.h"
#include "support/locale_guard.h"
#include "support/publicvarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Two animals and settings in pounds and ounces. customName3 holds the word weight, so
// customField3 of tree is where the latest weighing shows. settings and publicVar.U point to one
// User, so a test that changes settings changes what the tested code reads.
class Weighings : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings = std::make_shared<User>();
        settings->weightMeasure = QStringLiteral("pounds and ounces");
        settings->customName1 = QStringLiteral("Colour");
        settings->customName3 = QStringLiteral("WEIGHT"); // the user's word, in any letter case
        publicVar.U = settings;
        bella = animal("Bella");
        rex = animal("Rex");
    }

    QString animal(const char* name)
    {
        database.exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"), {QString::fromLatin1(name)});
        return QString::number(database.connection().lastInsertId());
    }
    // Gives the first column of the first row. The text <no row> keeps a failed or empty query
    // apart from a row whose column is empty.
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
    // All weighings fall on 5 March 2024, so the time alone decides which is the latest; pregnant
    // and notes keep their defaults.
    weighings::Weighing on(const QString& animal, const char* time, const char* weight) const
    {
        return {.animalId = animal, .date = QStringLiteral("2024-03-05"), .time = QString::fromLatin1(time),
                .weight = QString::fromLatin1(weight)};
    }

    PublicVarGuard guard;
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    TestDatabase database;
    std::shared_ptr<User> settings;
    QString bella, rex;
};

// Each step starts from the rows the one before left. Both animals are checked every time, since
// moving a weighing changes two weight fields.
TEST_F(Weighings, EveryAnimalAWeighingTouchesShowsItsLatestWeighing)
{
    db::Connection& connection = database.connection();
    // Filled in by the loop below. The actions capture by reference, so each reads the id when it
    // runs, not when the table is built.
    qint64 morning = 0, afternoon = 0;
    struct Step {
        const char* what;
        std::function<weighings::Outcome()> action;
        QString bellaField;
        QString rexField;
    };
    // With 16 ounces to the pound, 3.25 shows as 3 lb 4 oz and 2.5 as 2 lb 8 oz. The second step
    // adds 9:05 after 13:23: as text 9:05 would be the greater, so the two must be compared as
    // times of day.
    const std::vector<Step> steps = {
        {"a first weighing", [&] { return weighings::addWeighing(connection, on(bella, "13:23", "3.25")); },
         "3 lb 4 oz ( 05/03/2024 )", ""},
        {"an earlier one the same day", [&] { return weighings::addWeighing(connection, on(bella, "9:05", "2.5")); },
         "3 lb 4 oz ( 05/03/2024 )", ""},
        {"the later one moves to another animal",
         [&] { return weighings::updateWeighing(connection, QString::number(afternoon), on(rex, "13:23", "3.25")); },
         "2 lb 8 oz ( 05/03/2024 )", "3 lb 4 oz ( 05/03/2024 )"},
        {"the last weighing of an animal goes",
         [&] { return weighings::deleteWeighing(connection, QString::number(morning)); }, "",
         "3 lb 4 oz ( 05/03/2024 )"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const weighings::Outcome outcome = step.action();
        ASSERT_TRUE(outcome.written()) << outcome.error.toStdString();
        // The first id reported is that of the 13:23 weighing, the next that of 9:05. This holds
        // while only the two additions report an id: one from the update would overwrite morning,
        // and the last step would delete the wrong row.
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
    const weighings::Outcome outcome = weighings::addWeighing(database.connection(), weighing);
    ASSERT_TRUE(outcome.written());
    const QString id = QString::number(outcome.id);
    // Joining with || gives NULL when any part is NULL, so one comparison also shows that all six
    // columns were filled. The time stays as typed, the flag becomes True and the apostrophe a
    // backquote.
    EXPECT_EQ(value(QStringLiteral("SELECT nameId || '|' || weightDate || '|' || weightTime || '|' || weight || '|' "
                                   "|| pregnant || '|' || notes FROM weights WHERE id = ?"),
                    {id}),
              bella + QStringLiteral("|2024-03-05|1:23pm|2.4|True|Bella`s best"));
    EXPECT_EQ(weightField(bella), QStringLiteral("2.4 kilograms ( 05/03/2024 )"));
}

TEST_F(Weighings, WithoutAWeightFieldOnlyTheWeighingIsStored)
{
    // No custom field is named weight any more, so the weighing has nowhere to show but must still
    // be stored.
    settings->customName3.clear();
    ASSERT_TRUE(weighings::addWeighing(database.connection(), on(bella, "9:05", "3")).written());
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM weights"), {}), QStringLiteral("1"));
    EXPECT_EQ(weightField(bella), QString());
}

TEST_F(Weighings, AFailureOrAMissingRowChangesNothing)
{
    db::Connection& connection = database.connection();
    // Stored before the trigger exists, which would otherwise stop this one too.
    const weighings::Outcome first = weighings::addWeighing(connection, on(bella, "9:05", "3"));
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
    // RAISE(ABORT) undoes only the failing statement and leaves an open transaction open, so a
    // weighing already written goes away only if the tested code rolls back. The last two cases
    // name id 99, which no row has, and must report that instead of Failed.
    const std::vector<Case> cases = {
        {"add", [&] { return weighings::addWeighing(connection, on(bella, "10:00", "4")); }, weighings::Result::Failed},
        {"update", [&] { return weighings::updateWeighing(connection, QString::number(first.id), on(bella, "9:05", "5")); },
         weighings::Result::Failed},
        {"delete", [&] { return weighings::deleteWeighing(connection, QString::number(first.id)); },
         weighings::Result::Failed},
        {"update of no row", [&] { return weighings::updateWeighing(connection, QStringLiteral("99"), on(rex, "9:05", "5")); },
         weighings::Result::NoSuchRow},
        {"delete of no row", [&] { return weighings::deleteWeighing(connection, QStringLiteral("99")); },
         weighings::Result::NoSuchRow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const weighings::Outcome outcome = c.action();
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_FALSE(outcome.error.isEmpty());
        // One row, still with weight 3: neither the added 4 nor the 5 of the update stayed, and
        // the row was not deleted.
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) || '|' || weight FROM weights"), {}), QStringLiteral("1|3"));
        EXPECT_EQ(weightField(bella), kept);
        EXPECT_FALSE(connection.inTransaction());
    }
}

} // namespace
