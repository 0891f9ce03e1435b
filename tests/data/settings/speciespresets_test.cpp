// The species presets: which row a species text selects, the country's
// colour word in the built custom field names, and the language file's
// substitutes for the marked words only.

#include "data/settings/speciespresets.h"

#include "base/language.h"
#include "base/basevar.h"
#include "support/basevarguard.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using speciesPresets::SpeciesPreset;

QString words(const SpeciesPreset& p)
{
    return QStringList{p.male, p.female, p.father, p.mother}.join('|');
}

QString days(const SpeciesPreset& p)
{
    return QStringList{p.gestation, p.checkPregnant, p.nestBox, p.rebreed, p.wean}.join('|');
}

QString names(const SpeciesPreset& p)
{
    QStringList list(p.customNames.begin(), p.customNames.end());
    return list.join('|');
}

TEST(SpeciesPresets, EachSpeciesTextSelectsItsRowSpelledForTheCountry)
{
    struct Case {
        const char* species;
        const char* country;
        const char* words;
        const char* days;
        bool eggs;
        qint64 life;
        const char* names;
    };
    const Case cases[] = {
        {"Dog", "Canada", "Dog|Bitch|Sire|Dam", "63|10|60|100|50", false, 22,
         "Eye Color|Eye PRA|Chip Number|Weight|Bloodgroup|Hip Dysplasia check Date|HD result|Tatoo|Line||||||"},
        {"dog", "United Kingdom", "Dog|Bitch|Sire|Dam", "63|10|60|100|50", false, 22,
         "Eye Colour|Eye PRA|Chip Number|Weight|Bloodgroup|Hip Dysplasia check Date|HD result|Tatoo|Line||||||"},
        {"Bird", "USA", "Cock|Hen|Cock|Hen", "17|10|16|20|10", true, 20,
         "Laid|Set|Ringed|Fledged|Breeding Round|Breeding Season|Bearing|Feathering|Size|Beak Color|Eye Color|"
         "Eye-Lid Color|||"},
        {"CHICKEN", "Australia", "Cock|Hen|Cock|Hen", "17|10|16|20|10", true, 7,
         "Laid|Set|Ringed|Fledged|Breeding Round|Breeding Season|Bearing|Feathering|Size|Beak Colour|Eye Colour|"
         "Eye-Lid Colour|||"},
        {"Sheep", "Ireland", "Buck|Ewe|Ram|Dam", "145|10|138|168|84", false, 15,
         "Ears|Head|Legs|Eye Colour|Under Colour|Weight|Line||||||||"},
        {"Hedgehog", "united states", "Male|Female|Father|Mother", "|10|||", false, 5,
         "Ears|Head|Legs|Eye Color|Under Color|Weight|Line||||||||"},
        {"Goat", "United States of America", "Buck|Doe|Father|Mother", "150|10|143|112|56", false, 15,
         "Ears|Head|Legs|Under Color|Weight|Line|||||||||"},
        {"Rabbit", "France", "Buck|Doe|Sire|Dam", "31|10|29|112|56", false, 9,
         "Registry Number|Grand Champion Number|Weight|Ears|Head|Legs|Eye Colour|Line|Best In Show|Best Of Breed|"
         "Best Opposite Breed|Best Opposite In Show|||"},
        {"Cat", "Canada", "Male|Female|Father|Mother", "60|10|55|112|56", false, 20,
         "Eye Color|Eye PRA|Microchip Number|Weight|Bloodgroup|FIV|Line||||||||"},
        {"Donkey", "Malta", "Jack|Jennet|Father|Mother", "365|10|347|280|140", false, 45, "Weight|Line|||||||||||||"},
        {"Guinea Pig", "Canada", "Boar|Sow|Sire|Dam", "63|10|60|80|40", false, 9,
         "Ears|Head|Legs|Eye Color|Under Color|Weight|Line||||||||"},
        {"Other (enter it here)", "Canada", "|||", "||||", false, 10, "||||||||||||||"},
        {"Guinea", "Canada", "|||", "||||", false, 10, "||||||||||||||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.species);
        const SpeciesPreset p = speciesPresets::presetFor(QString::fromLatin1(c.species), QString::fromLatin1(c.country));
        EXPECT_EQ(words(p), QString::fromLatin1(c.words));
        EXPECT_EQ(days(p), QString::fromLatin1(c.days));
        EXPECT_EQ(p.eggLayer, c.eggs);
        EXPECT_EQ(p.lifeYears, c.life);
        EXPECT_EQ(names(p), QString::fromLatin1(c.names));
        // The fixed part of every preset.
        EXPECT_EQ(QStringList({p.customEventName, p.customEventInterval, p.proestrus, p.estrus, p.diestrus, p.anestrus})
                      .join(QString()),
                  QString());
        EXPECT_TRUE(p.showCalendar);
        EXPECT_FALSE(p.showMonths);
        EXPECT_FALSE(p.useFileLists);
    }
}

TEST(SpeciesPresets, ClearingGivesThePlainWordsAndTheBlankRest)
{
    const SpeciesPreset p = speciesPresets::clearingPreset();
    EXPECT_EQ(words(p), QStringLiteral("Male|Female|Father|Mother"));
    EXPECT_EQ(days(p), QStringLiteral("||||"));
    EXPECT_EQ(names(p), QStringLiteral("||||||||||||||"));
    EXPECT_EQ(p.lifeYears, 10);
    EXPECT_FALSE(p.eggLayer);
}

TEST(SpeciesPresets, ValuesGoToTheirControlsInTheirOrder)
{
    const auto values = speciesPresets::controlValues(speciesPresets::presetFor(QStringLiteral("Bird"), QString()));
    ASSERT_EQ(values.size(), 35u);
    QStringList shown;
    for (std::size_t i : {0u, 4u, 9u, 23u, 24u, 25u, 26u, 28u, 32u, 33u, 34u})
        shown << QString::fromLatin1(values[i].first) + '=' + values[i].second;
    EXPECT_EQ(shown.join(' '),
              QStringLiteral("txtMale=Cock txtGestation=17 txtCustomName1=Laid txtCustomName15= chkEggLayer=True "
                             "txtlifeYears=20 txtCustomEventName= txtProestrus= chkshowCalendar=True "
                             "chkShowMonths=False chkUseFileLists=False"));
}

class SpeciesPresetsInLanguage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(appData.isValid());
        baseVar().appDataFolder = appData.path();
        testfiles::writeFile(QDir(appData.path()).filePath(QStringLiteral("Language.csv")),
                             "Dog,Hund\nFather,Vater\nEye,Auge\nSire,Deckrüde\nColour,Farbe\nWeight,Gewicht\n");
        language::loadLanguageFile();
    }
    void TearDown() override
    {
        QFile::remove(QDir(appData.path()).filePath(QStringLiteral("Language.csv")));
        language::loadLanguageFile();
    }

    BaseVarGuard guard;
    QTemporaryDir appData;
};

// The marked words and the species names follow the language file; the
// unmarked words and the colour word stay as they are.
TEST_F(SpeciesPresetsInLanguage, OnlyTheMarkedWordsAreLookedUp)
{
    const SpeciesPreset dog = speciesPresets::presetFor(QStringLiteral("hund"), QStringLiteral("Germany"));
    EXPECT_EQ(words(dog), QStringLiteral("Dog|Bitch|Sire|Dam"));
    EXPECT_EQ(dog.customNames[0], QStringLiteral("Auge Colour"));
    EXPECT_EQ(dog.customNames[1], QStringLiteral("Auge PRA"));
    EXPECT_EQ(dog.customNames[3], QStringLiteral("Gewicht"));
    EXPECT_EQ(words(speciesPresets::presetFor(QStringLiteral("Dog"), QStringLiteral("Germany"))), QStringLiteral("|||"))
        << "the untranslated name is another species";
    EXPECT_EQ(speciesPresets::presetFor(QStringLiteral("Cat"), QString()).father, QStringLiteral("Vater"));
    EXPECT_EQ(speciesPresets::clearingPreset().father, QStringLiteral("Father"));
}

} // namespace
