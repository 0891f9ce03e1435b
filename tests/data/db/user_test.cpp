// The settings record and its load from settings row 1.

#include "base/basevar.h"
#include "data/db/user.h"
#include "support/locale_guard.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every loaded property with its column, for the one-to-one check.
struct Mapping {
    QString User::*property;
    const char* column;
};
const std::vector<Mapping> loadedTexts{
    {&User::stud, "Stud"}, {&User::customName1, "CustomName1"}, {&User::customName2, "CustomName2"},
    {&User::animalType, "Animal"}, {&User::customName3, "CustomName3"}, {&User::customName4, "CustomName4"},
    {&User::customName5, "CustomName5"}, {&User::customName6, "CustomName6"}, {&User::father, "Father"},
    {&User::country, "Country"}, {&User::email, "Email"}, {&User::mother, "Mother"},
    {&User::organisation, "Organisation"}, {&User::phoneNum, "PhoneNum"}, {&User::studNum, "StudNum"},
    {&User::male, "Male"}, {&User::female, "Female"}, {&User::breeder, "Breeder"},
    {&User::customDetails, "CustomDetails"}, {&User::weightMeasure, "WeightMeasure"},
    {&User::gestation, "Gestation"}, {&User::Nestbox, "NestBox"}, {&User::Rebreed, "Rebreed"},
    {&User::Wean, "Wean"}, {&User::customName7, "CustomName7"}, {&User::customName8, "CustomName8"},
    {&User::customName9, "CustomName9"}, {&User::customName10, "CustomName10"},
    {&User::customName11, "CustomName11"}, {&User::customName12, "CustomName12"},
    {&User::storePhotos, "StorePhotos"}, {&User::pictureQuality, "PictureQuality"},
    {&User::autoBackup, "autoBackup"}, {&User::backupPath, "backupPath"},
    {&User::checkPregnant, "checkPregnant"}, {&User::egglayer, "egglayer"},
    {&User::customEventName, "customEventName"}, {&User::customEventInterval, "customEventInterval"},
    {&User::proestrus, "proestrus"}, {&User::estrus, "estrus"}, {&User::diestrus, "diestrus"},
    {&User::anestrus, "anestrus"}, {&User::customName13, "CustomName13"}, {&User::customName14, "CustomName14"},
    {&User::customName15, "CustomName15"}, {&User::autoSave, "autoSave"}, {&User::showMonths, "showMonths"},
    {&User::useBreedColorLists, "useBreedColorLists"}, {&User::removeMale, "removeMale"},
    {&User::swapMF, "swapMF"}, {&User::deleteBackups, "deleteBackups"},
};

class UserTest : public ::testing::Test {
protected:
    // Settings row 1 with the given columns; every other column NULL.
    void setRow(const std::vector<std::pair<const char*, QVariant>>& values)
    {
        database_.exec(QStringLiteral("DELETE FROM settings"));
        QStringList columns{QStringLiteral("id")};
        QStringList marks{QStringLiteral("1")};
        QVariantList bound;
        for (const auto& [column, value] : values) {
            columns << QString::fromLatin1(column);
            marks << QStringLiteral("?");
            bound << value;
        }
        database_.exec(QStringLiteral("INSERT INTO settings (%1) VALUES (%2)")
                           .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                       bound);
    }

    static void expectDefaultsBeyondSpeciesAndCountry(const User& u)
    {
        const User fresh;
        for (const Mapping& m : loadedTexts) {
            if (m.property == &User::animalType || m.property == &User::country) continue;
            EXPECT_EQ((u.*m.property).toStdString(), (fresh.*m.property).toStdString()) << m.column;
        }
        EXPECT_EQ(u.lifeYears, 10);
    }

    BaseVarGuard guard_;
    TestDatabase database_;
};

TEST_F(UserTest, ANewRecordHoldsTheDefaults)
{
    const User u;
    EXPECT_EQ(u.father, QStringLiteral("Father"));
    EXPECT_EQ(u.mother, QStringLiteral("Mother"));
    EXPECT_EQ(u.male, QStringLiteral("male"));
    EXPECT_EQ(u.female, QStringLiteral("female"));
    EXPECT_EQ(u.weightMeasure, QStringLiteral("kilograms"));
    EXPECT_EQ(u.gestation + u.Nestbox + u.Rebreed + u.Wean, QStringLiteral("0000"));
    EXPECT_EQ(u.storePhotos, QStringLiteral("true"));
    EXPECT_EQ(u.lifeYears, 10);
    EXPECT_TRUE(u.animalType.isEmpty() && u.country.isEmpty() && u.pictureQuality.isEmpty());
}

TEST_F(UserTest, SettingsNotYetEnteredLoadOnlySpeciesAndCountry)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, QVariant>> row;
        QString animalType;
        QString country;
    };
    const std::vector<Case> cases{
        {"no row", {}, QString(), QString()},
        {"only the version", {{"Version", "80902"}}, QString(), QString()},
        {"species without country", {{"Animal", "Goat"}, {"Male", "buck"}, {"lifeYears", 20}}, "Goat", QString()},
        {"country without species", {{"Country", "Ireland"}, {"Father", "Sire"}}, QString(), "Ireland"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.row.empty()) {
            database_.exec(QStringLiteral("DELETE FROM settings"));
        } else {
            setRow(c.row);
        }
        User u;
        u.getSettings(database_.connection(), User::ProgramDates::FollowCountry);
        EXPECT_EQ(u.animalType, c.animalType);
        EXPECT_EQ(u.country, c.country);
        expectDefaultsBeyondSpeciesAndCountry(u);
    }

    db::Connection closed;
    User u;
    u.animalType = QStringLiteral("stale");
    u.getSettings(closed, User::ProgramDates::FollowCountry);
    EXPECT_TRUE(u.animalType.isEmpty());
}

TEST_F(UserTest, EveryColumnReachesItsOwnProperty)
{
    std::vector<std::pair<const char*, QVariant>> row;
    for (const Mapping& m : loadedTexts) row.emplace_back(m.column, QStringLiteral("v-%1").arg(QLatin1String(m.column)));
    row.emplace_back("lifeYears", 14);
    // Columns that are not part of the record.
    row.emplace_back("Prefix", "not loaded");
    row.emplace_back("Shelter", "not loaded");
    row.emplace_back("columnWidths", "not loaded");
    setRow(row);

    User u;
    u.getSettings(database_.connection(), User::ProgramDates::FollowCountry);
    for (const Mapping& m : loadedTexts)
        EXPECT_EQ((u.*m.property).toStdString(), QStringLiteral("v-%1").arg(QLatin1String(m.column)).toStdString());
    EXPECT_EQ(u.lifeYears, 14);
    EXPECT_TRUE(u.prefix.isEmpty());
    EXPECT_TRUE(u.shelter.isEmpty());
    EXPECT_TRUE(u.columnWidths.isEmpty());
}

TEST_F(UserTest, EmptyColumnsReplaceDefaultsButThreeGetWords)
{
    struct Case {
        const char* name;
        QVariant empty;
    };
    for (const Case& c : std::vector<Case>{{"empty text", QString("")}, {"NULL", QVariant()}}) {
        SCOPED_TRACE(c.name);
        setRow({{"Animal", "Dog"}, {"Country", "Ireland"}, {"Male", c.empty}, {"Female", c.empty},
                {"PictureQuality", c.empty}, {"Father", c.empty}, {"WeightMeasure", c.empty},
                {"StorePhotos", c.empty}, {"Gestation", c.empty}, {"lifeYears", c.empty}});
        User u;
        u.getSettings(database_.connection(), User::ProgramDates::FollowCountry);
        EXPECT_EQ(u.male, QStringLiteral("Male"));
        EXPECT_EQ(u.female, QStringLiteral("Female"));
        EXPECT_EQ(u.pictureQuality, QStringLiteral("320"));
        EXPECT_TRUE(u.father.isEmpty());
        EXPECT_TRUE(u.mother.isEmpty());
        EXPECT_TRUE(u.weightMeasure.isEmpty());
        EXPECT_TRUE(u.storePhotos.isEmpty());
        EXPECT_TRUE(u.gestation.isEmpty());
        EXPECT_EQ(u.lifeYears, 0);
    }
}

TEST_F(UserTest, LifeExpectancyAndStoredTextAreRead)
{
    struct Case {
        QVariant stored;
        qint64 years;
    };
    const std::vector<Case> cases{{12.9, 12}, {"15", 15}, {"8 years", 8}, {"many", 0}, {-3.7, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        setRow({{"Animal", "Dog"}, {"Country", "Ireland"}, {"lifeYears", c.stored}, {"Breeder", "O`Brien -chr38- Co"}});
        User u;
        u.getSettings(database_.connection(), User::ProgramDates::FollowCountry);
        EXPECT_EQ(u.lifeYears, c.years);
        EXPECT_EQ(u.breeder, QStringLiteral("O'Brien & Co"));
    }
}

TEST_F(UserTest, AReloadAfterTheSpeciesWasEmptiedKeepsTheRest)
{
    setRow({{"Animal", "Dog"}, {"Country", "Ireland"}, {"Breeder", "Kim"}, {"lifeYears", 16}});
    User u;
    u.getSettings(database_.connection(), User::ProgramDates::FollowCountry);
    ASSERT_EQ(u.breeder, QStringLiteral("Kim"));
    database_.exec(QStringLiteral("UPDATE settings SET Animal = '', Breeder = 'Lee', lifeYears = 3"));
    u.getSettings(database_.connection(), User::ProgramDates::FollowCountry);
    EXPECT_TRUE(u.animalType.isEmpty());
    EXPECT_EQ(u.country, QStringLiteral("Ireland"));
    EXPECT_EQ(u.breeder, QStringLiteral("Kim"));
    EXPECT_EQ(u.lifeYears, 16);
    EXPECT_EQ(u.male, QStringLiteral("Male"));
}

TEST_F(UserTest, EveryLoadOfEnteredSettingsChecksTheDateForm)
{
    LocaleGuard monthFirst(QLocale(QLocale::English, QLocale::UnitedStates));
    baseVar().USDateFormat = false;
    setRow({{"Animal", "Dog"}});
    User u;
    u.getSettings(database_.connection(), User::ProgramDates::FollowCountry);
    EXPECT_FALSE(baseVar().USDateFormat);  // not entered: no check

    setRow({{"Animal", "Dog"}, {"Country", "Ireland"}});
    u.getSettings(database_.connection(), User::ProgramDates::FollowCountry);
    EXPECT_TRUE(baseVar().USDateFormat);
}

// Another herd's file read aside (the combined calendar's worker): its row
// fills the record given, and the program's reading of dates does not follow
// it; the open herd's own record sets that reading.
TEST_F(UserTest, AnotherConnectionsRowLoadsWithoutTouchingTheProgram)
{
    LocaleGuard monthFirst(QLocale(QLocale::English, QLocale::UnitedStates));
    setRow({{"Animal", "Dog"}, {"Country", "Ireland"}, {"Gestation", "63"}});
    TestDatabase other;
    ASSERT_TRUE(other.connection().exec(QStringLiteral("UPDATE settings SET Animal = 'Goat', Country = 'France', "
                                                       "Gestation = '150'")));
    const struct {
        const char* what;
        bool programs;
        const char* species;
        const char* gestation;
        bool usDates;
    } cases[] = {{"another herd's file", false, "Goat", "150", false},
                 {"the program's connection", true, "Dog", "63", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        baseVar().USDateFormat = false;
        User u;
        if (c.programs) u.getSettings(database_.connection(), User::ProgramDates::FollowCountry);
        else u.getSettings(other.connection(), User::ProgramDates::Keep);
        EXPECT_EQ(u.animalType, QString::fromLatin1(c.species));
        EXPECT_EQ(u.gestation, QString::fromLatin1(c.gestation));
        EXPECT_EQ(baseVar().USDateFormat, c.usDates);
    }
}

} // namespace
