// One-question look-ups by animal id and the writing of one settings column.

#include "data/db/database.h"
#include "data/animals/settingslookups.h"
#include "data/db/user.h"
#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SettingsLookupsTest : public ::testing::Test {
protected:
    QString addAnimal(const QVariantList& values)  // tag, breed, colour, deceased, sold, owner
    {
        database_.exec(QStringLiteral("INSERT INTO tree (tag, breed, colour, deceased, sold, owner) VALUES "
                                      "(?, ?, ?, ?, ?, ?)"),
                       values);
        return QString::number(database_.connection().lastInsertId());
    }
    QString settingsRow()
    {
        db::Statement s = database_.connection().prepare(
            QStringLiteral("SELECT group_concat(id || ':' || ifnull(Animal, '-') || ':' || ifnull(Country, '-') || "
                           "':' || ifnull(Version, '-'), '|') FROM settings"));
        return s.step() == db::Statement::Step::Row ? s.text(0) : QString();
    }

    BaseVarGuard guard_;
    ScriptedMessages messages_;
    TestDatabase database_;
};

TEST_F(SettingsLookupsTest, RegistrationNumberBreedAndBuyer)
{
    const QString tagged = addAnimal({"AB12", "Cavalier King Charles` Spaniel", "Ruby", "False", "False", "True"});
    const QString untagged = addAnimal({"", "Beagle", "", "False", "False", "True"});
    const QString escaped = addAnimal({"O`Neil-chr47-7", QVariant(), "", "False", "True", "True"});
    database_.exec(QStringLiteral("INSERT INTO soldstock (nameId, soldTo) VALUES (?, 'Mary O`Hara'), (?, 'Second')"),
                   {escaped, escaped});

    struct Case {
        QString id;
        QString plain;
        QString bracketed;
    };
    const std::vector<Case> cases{
        {tagged, "AB12", " [AB12]"},
        {untagged, "", ""},
        {escaped, "O'Neil/7", " [O'Neil/7]"},
        {"999", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        EXPECT_EQ(dataConnect::GetRegNumber(database_.connection(), c.id, false), c.plain);
        EXPECT_EQ(dataConnect::GetRegNumber(database_.connection(), c.id, true), c.bracketed);
    }

    EXPECT_EQ(dataConnect::getBreed(database_.connection(), tagged), QStringLiteral("Cavalier King Charles` Spaniel"));
    EXPECT_EQ(dataConnect::getBreed(database_.connection(), escaped), QString());
    EXPECT_EQ(dataConnect::getSoldTo(database_.connection(), escaped), QStringLiteral("Mary O'Hara"));
    EXPECT_EQ(dataConnect::getSoldTo(database_.connection(), tagged), QString());

    EXPECT_EQ(dataConnect::GetAnyField(database_.connection(), tagged, QStringLiteral("tree"), QStringLiteral("breed"), true),
              QStringLiteral("Cavalier King Charles` Spaniel"));
    EXPECT_EQ(dataConnect::GetAnyField(database_.connection(), tagged, QStringLiteral("TREE"), QStringLiteral("Breed"), false),
              QStringLiteral("Cavalier King Charles' Spaniel"));
    EXPECT_EQ(dataConnect::GetAnyField(database_.connection(), escaped, QStringLiteral("tree"), QStringLiteral("tag"), true),
              QStringLiteral("O`Neil-chr47-7"));
    // Names that are no table or column give nothing, whatever they hold.
    EXPECT_EQ(dataConnect::GetAnyField(database_.connection(), tagged, QStringLiteral("tree"), QStringLiteral("nosuch"), true), QString());
    EXPECT_EQ(dataConnect::GetAnyField(database_.connection(), tagged, QStringLiteral("nosuch"), QStringLiteral("breed"), true), QString());
    EXPECT_EQ(dataConnect::GetAnyField(database_.connection(), tagged, QStringLiteral("tree"), QStringLiteral("breed FROM tree --"), true),
              QString());
    EXPECT_EQ(dataConnect::GetAnyField(database_.connection(), tagged, QStringLiteral("tree; DROP TABLE tree"), QStringLiteral("breed"), true),
              QString());
    EXPECT_EQ(dataConnect::GetRegNumber(database_.connection(), tagged + QStringLiteral(" OR 1 = 1"), false), QString());
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(SettingsLookupsTest, OwnStockAndLivingTestsCompareExactlyAndReadNullAsNotSet)
{
    struct Case {
        const char* name;
        QVariantList row;  // deceased, sold, owner
        bool myStock;
        bool aliveNotSold;
    };
    const std::vector<Case> cases{
        {"own living stock", {"False", "False", "True"}, true, true},
        {"owner in lower case", {"False", "False", "true"}, false, true},
        {"not owned", {"False", "False", "False"}, false, true},
        {"deceased NULL, as not deceased", {QVariant(), "False", "True"}, true, true},
        {"sold NULL, as not sold", {"False", QVariant(), "True"}, true, true},
        {"deceased empty", {"", "False", "True"}, true, true},
        {"sold", {"False", "True", "True"}, false, false},
        {"deceased", {"True", "False", "True"}, false, false},
        {"deceased in lower case", {"true", "False", "True"}, true, true},
        {"owner NULL", {"False", "False", QVariant()}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = addAnimal(QVariantList{"", "", ""} + c.row);
        EXPECT_EQ(dataConnect::GetStatusMyStock(database_.connection(), id), c.myStock);
        EXPECT_EQ(dataConnect::GetStatusAliveNotSold(database_.connection(), id), c.aliveNotSold);
    }
    EXPECT_FALSE(dataConnect::GetStatusMyStock(database_.connection(), QStringLiteral("999")));
    EXPECT_FALSE(dataConnect::GetStatusAliveNotSold(database_.connection(), QStringLiteral("999")));
}

TEST_F(SettingsLookupsTest, OnAClosedConnectionEverythingIsEmpty)
{
    const QString id = addAnimal({"AB12", "Beagle", "Tan", "False", "False", "True"});
    db::Connection closed;
    User user;
    EXPECT_EQ(dataConnect::GetRegNumber(closed, id, true), QString());
    EXPECT_EQ(dataConnect::getBreed(closed, id), QString());
    EXPECT_EQ(dataConnect::getSoldTo(closed, id), QString());
    EXPECT_EQ(dataConnect::GetAnyField(closed, id, QStringLiteral("tree"), QStringLiteral("colour"), true), QString());
    EXPECT_FALSE(dataConnect::GetStatusMyStock(closed, id));
    EXPECT_FALSE(dataConnect::GetStatusAliveNotSold(closed, id));
    dataConnect::UpdateSettings(closed, user, QStringLiteral("Version"), QStringLiteral("1"));
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(SettingsLookupsTest, UpdateSettingsMakesTheRowWhenThereIsNone)
{
    database_.clearSettings();
    User user;
    dataConnect::UpdateSettings(database_.connection(), user, QStringLiteral("Animal"), QStringLiteral("Alpaca"));
    EXPECT_EQ(settingsRow(), QStringLiteral("1:Alpaca:-:-"));
    // Reloaded: the species is read even before the country is entered.
    EXPECT_EQ(user.animalType, QStringLiteral("Alpaca"));
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(SettingsLookupsTest, UpdateSettingsWritesTheValueAsGivenAndReloads)
{
    database_.clearSettings();
    database_.exec(QStringLiteral("INSERT INTO settings (id, Animal, Country, Version) VALUES (1, 'Dog', 'Ireland', "
                                  "'80000')"));
    User user;
    user.getSettings(database_.connection(), User::ProgramDates::FollowCountry);

    dataConnect::UpdateSettings(database_.connection(), user, QStringLiteral("Version"), QStringLiteral("80902"));
    dataConnect::UpdateSettings(database_.connection(), user, QStringLiteral("country"), QStringLiteral("Côte d'Ivoire"));
    EXPECT_EQ(settingsRow(), QStringLiteral("1:Dog:Côte d'Ivoire:80902"));
    EXPECT_EQ(user.country, QStringLiteral("Côte d'Ivoire"));

    // A column the row lacks: nothing written, nothing shown, no reload.
    user.breeder = QStringLiteral("kept");
    dataConnect::UpdateSettings(database_.connection(), user, QStringLiteral("NoSuchColumn"), QStringLiteral("x"));
    dataConnect::UpdateSettings(database_.connection(), user, QStringLiteral("Version = 1, Animal"), QStringLiteral("x"));
    EXPECT_EQ(settingsRow(), QStringLiteral("1:Dog:Côte d'Ivoire:80902"));
    EXPECT_EQ(user.breeder, QStringLiteral("kept"));
    EXPECT_TRUE(messages_.texts().isEmpty());
}

// The opening stores the program's version; a file that holds it already is
// not written at all, so its undo copy stays as it was.
TEST_F(SettingsLookupsTest, TheVersionIsWrittenOnlyWhenTheSettingsHoldAnother)
{
    struct Case {
        const char* name;
        const char* stored;  // nullptr: no settings row
        bool written;
        const char* row;
    };
    const Case cases[] = {
        {"older version", "80000", true, "1:Dog:-:80902"},
        {"no version yet", "", true, "1:Dog:-:80902"},
        {"this version", "80902", false, "1:Dog:-:80902"},
        {"no settings row", nullptr, true, "1:-:-:80902"},
    };
    User user;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database_.clearSettings();
        if (c.stored)
            database_.exec(QStringLiteral("INSERT INTO settings (id, Animal, Version) VALUES (1, 'Dog', ?)"),
                           {QString::fromLatin1(c.stored)});
        const db::Connection::ChangeStamp before = database_.connection().changeStamp();
        dataConnect::storeVersion(database_.connection(), user, QStringLiteral("80902"));
        EXPECT_EQ(database_.connection().changeStamp() != before, c.written);
        EXPECT_EQ(settingsRow(), QString::fromLatin1(c.row));
    }
    EXPECT_TRUE(messages_.texts().isEmpty());
}

} // namespace
