#include "data/repair/repair.h"

#include "data/db/user.h"
#include "support/repairquestions.h"
#include "support/scriptedinput.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

namespace {

QString one(db::Connection& connection, const QString& sql)
{
    db::Statement statement = connection.prepare(sql);
    if (!statement.isValid() || statement.step() != db::Statement::Step::Row) return QStringLiteral("<no row>");
    return statement.text(0);
}

class RepairCustomTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        names({});
    }
    // The fifteen custom field names, the rest empty.
    void names(const QStringList& given)
    {
        for (int n = 1; n <= 15; ++n)
            database.exec(QStringLiteral("UPDATE settings SET CustomName%1 = ? WHERE id = 1").arg(n), {given.value(n - 1)});
        settings = User();
        settings.getSettings(database.connection(), User::ProgramDates::FollowCountry);
    }

    TestDatabase database;
    User settings;  // the record of the database's file, as the open herd keeps it
    ScriptedMessages msgs;
};

TEST_F(RepairCustomTest, TheWeightFieldIsTheFirstNamedWeightUntrimmed)
{
    struct Case {
        QStringList names;
        QString weightField;
        QString namedColumn;
    };
    const std::vector<Case> cases = {
        {{QStringLiteral("Colour"), QStringLiteral("Weight"), QStringLiteral("Weight")}, QStringLiteral("customField2"),
         QStringLiteral("customName2")},
        {{QStringLiteral("wEiGhT")}, QStringLiteral("customField1"), QStringLiteral("customName1")},
        {{QStringLiteral(" Weight"), QStringLiteral("x"), QStringLiteral("weight")}, QStringLiteral("customField3"),
         QStringLiteral("customName1")},
        {{QStringLiteral(" Weight")}, QString(), QStringLiteral("customName1")},
        {{QStringLiteral("Weights")}, QString(), QString()},
    };
    for (const Case& c : cases) {
        names(c.names);
        EXPECT_EQ(repair::getWeightField(settings), c.weightField) << c.names.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(repair::findCustomField(database.connection(), QStringLiteral("Weight")), c.namedColumn)
            << c.names.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(RepairCustomTest, UpdatingWeightsFillsOnlyAnimalsWithAWeighing)
{
    names({QStringLiteral("Notes"), QStringLiteral("Weight")});
    database.exec(QStringLiteral("INSERT INTO tree (id, name, customField2) VALUES (1, 'a', 'old'), (2, 'b', 'kept')"));
    database.exec(QStringLiteral("INSERT INTO weights (nameId, weightDate, weightTime, weight) VALUES "
                                 "('1', '2024-01-05', '09:00', '2.5')"));
    msgs.answer(messages::Answer::No);
    EXPECT_EQ(repair::updateWeightInfo(database.connection(), settings, repairQuestions::throughMessages()).end, repair::Outcome::End::Declined);
    EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT customField2 FROM tree WHERE id = 1")), QStringLiteral("old"));
    msgs.answer(messages::Answer::Yes);
    const repair::Outcome outcome = repair::updateWeightInfo(database.connection(), settings, repairQuestions::throughMessages());
    EXPECT_EQ(outcome.changed, 1);
    EXPECT_NE(one(database.connection(), QStringLiteral("SELECT customField2 FROM tree WHERE id = 1")), QStringLiteral("old"));
    EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT customField2 FROM tree WHERE id = 2")), QStringLiteral("kept"));
    ASSERT_EQ(msgs.shown().size(), 2u);
    EXPECT_EQ(msgs.shown()[1].title, QStringLiteral("Update Weight Information"));
}

TEST_F(RepairCustomTest, WithoutAWeightFieldNothingIsAsked)
{
    names({QStringLiteral("Notes")});
    EXPECT_EQ(repair::updateWeightInfo(database.connection(), settings, repairQuestions::throughMessages()).end, repair::Outcome::End::Declined);
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("No custom field called weight found.")});
}

TEST_F(RepairCustomTest, RemovingTheWeightFieldKeepsItsValues)
{
    names({QStringLiteral("Weight"), QStringLiteral("Weight")});
    database.exec(QStringLiteral("INSERT INTO tree (name, customField1) VALUES ('a', '3 kg')"));
    EXPECT_EQ(repair::removeWeights(database.connection(), settings).changed, 1);
    EXPECT_EQ(settings.customName1, QString());
    EXPECT_EQ(settings.customName2, QStringLiteral("Weight"));
    EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT customField1 FROM tree")), QStringLiteral("3 kg"));

    names({QStringLiteral("Notes")});
    EXPECT_EQ(repair::removeWeights(database.connection(), settings).changed, 0);
    EXPECT_EQ(settings.customName1, QStringLiteral("Notes"));
    EXPECT_EQ(msgs.texts(), QStringList(2, QStringLiteral("The custom field Weight has been removed from your database")));
}

TEST_F(RepairCustomTest, ClearingACustomFieldFindsItByNameInAnyCase)
{
    struct Case {
        QStringList names;
        std::deque<QString> typed;
        std::vector<messages::Answer> answers;
        QStringList told;
        QString after;
    };
    const QString noMatch = QStringLiteral("That doesn't match any custom field name you have in your Settings.");
    QStringList allNamed;
    for (int n = 1; n <= 15; ++n) allNamed << QStringLiteral("F%1").arg(n);
    allNamed[0] = QStringLiteral("Colour");
    const std::vector<Case> cases = {
        {{QStringLiteral("Colour")}, {QStringLiteral("cOLOUR")}, {messages::Answer::Yes},
         {QStringLiteral("Are you sure you want to PERMANENTLY DELETE all data from your custom field - cOLOUR?"),
          QStringLiteral("Operation completed")},
         QString()},
        {{QStringLiteral("Colour")}, {QStringLiteral("Colour ")}, {}, {noMatch}, QStringLiteral("red")},
        {{QStringLiteral("Colour")}, {}, {}, {}, QStringLiteral("red")},
        {allNamed, {}, {}, {noMatch}, QStringLiteral("red")},
        {{QStringLiteral("Colour")}, {QStringLiteral("colour")}, {messages::Answer::No},
         {QStringLiteral("Are you sure you want to PERMANENTLY DELETE all data from your custom field - colour?")},
         QStringLiteral("red")},
    };
    for (const Case& c : cases) {
        names(c.names);
        database.exec(QStringLiteral("DELETE FROM tree"));
        database.exec(QStringLiteral("INSERT INTO tree (name, customField1) VALUES ('a', 'red')"));
        ScriptedMessages told;
        for (messages::Answer a : c.answers) told.answer(a);
        ScriptedInput input(c.typed);
        (void)repair::clearCustomField(database.connection(), settings, repairQuestions::throughMessages());
        EXPECT_EQ(told.texts(), c.told) << c.typed.size();
        EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT customField1 FROM tree")), c.after);
        EXPECT_EQ(input.prompts(), QStringList{QStringLiteral("Enter the name of the custom field you wish to clear of data")});
    }
}

} // namespace
