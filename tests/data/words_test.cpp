/*
 * Checks the words shown to the user: spellings by country, names and titles for the sexes,
 * yes-or-no values and the species word for one animal and for many. Many of the functions under
 * test read publicVar besides their arguments, U for the settings and dictLanguage for
 * translations. SetUp therefore gives each test fresh settings and no dictionary, and a test that
 * wants translations calls useLanguage itself.
 */
#include "data/words.h"

#include "base/languagedictionary.h"
#include "support/publicvarguard.h"

#include <gtest/gtest.h>

namespace {

// Settings of a cavy breeder, and a language file that changes a few words.
class Words : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto user = std::make_shared<User>();
        user->male = QStringLiteral("Boar");
        user->female = QStringLiteral("Sow");
        user->father = QStringLiteral("Sire");
        user->mother = QStringLiteral("dam");
        publicVar.U = user;
        publicVar.dictLanguage.reset();
    }
    // Needs the settings made in SetUp, so it must not be called after publicVar.U.reset().
    void setCountry(const QString& country) { publicVar.U->country = country; }
    void useLanguage()
    {
        auto dictionary = std::make_shared<LanguageDictionary>();
        dictionary->insert(QStringLiteral("Colour"), QStringLiteral("Farbe"));
        dictionary->insert(QStringLiteral("Euthanised"), QStringLiteral("Eingeschläfert"));
        // Only the lower-case spelling is entered, yet Undefined has to find it too.
        dictionary->insert(QStringLiteral("undefined"), QStringLiteral("unbestimmt"));
        publicVar.dictLanguage = dictionary;
    }

    PublicVarGuard guard_;
};

TEST_F(Words, RegionFormatByCountry)
{
    struct Case {
        QString word;
        QString country;
        QString expected;
    };
    // The word is matched in any letter case and comes back in a fixed spelling: colour gives
    // Color. Countries count word by word: USA changes Colour but not Euthanised, and so does
    // Canada. An unknown word such as Flavour gives an empty string.
    const Case cases[] = {
        {"Colour", "United States", "Color"},
        {"Colour", "Canada", "Color"},
        {"Colour", "usa", "Color"},
        {"colour", "UNITED STATES", "Color"},
        {"Colour", "United Kingdom", "Colour"},
        {"Colour", "", "Colour"},
        {"Euthanised", "United States", "Euthanized"},
        {"Euthanised", "USA", "Euthanised"},
        {"Euthanised", "Canada", "Euthanised"},
        {"DateFormat", "united states", "mm/dd/yyyy"},
        {"DateFormat", "Canada", "yyyy-mm-dd"},
        {"personalise", "United States", "personalize"},
        {"personalise", "Australia", "personalise"},
        {"Flavour", "United States", ""},
        {"", "United States", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.word + " / " + c.country).toStdString());
        setCountry(c.country);
        EXPECT_EQ(validate::RegionFormat(c.word), c.expected);
    }
}

// A word the country changes is not looked up: in Canada Colour becomes Color and stays so, though
// Colour has an entry, while Euthanised keeps its spelling there and is translated.
TEST_F(Words, RegionFormatTranslatesOnlyTheOtherCountriesWord)
{
    useLanguage();
    setCountry(QStringLiteral("United Kingdom"));
    EXPECT_EQ(validate::RegionFormat("Colour"), "Farbe");
    setCountry(QStringLiteral("Canada"));
    EXPECT_EQ(validate::RegionFormat("Colour"), "Color");
    EXPECT_EQ(validate::RegionFormat("Euthanised"), "Eingeschläfert");
    EXPECT_EQ(validate::RegionFormat("DateFormat"), "yyyy-mm-dd");
}

TEST_F(Words, SexNamesBothWays)
{
    struct Case {
        QString sex;
        QString name;
    };
    // A sex in any letter case gives the settings' word. The word itself is no sex: boar gives an
    // empty string.
    const Case toName[] = {
        {"male", "Boar"}, {"MALE", "Boar"}, {"Female", "Sow"}, {"undefined", "undefined"}, {"", ""}, {"boar", ""},
    };
    for (const Case& c : toName) {
        SCOPED_TRACE(c.sex.toStdString());
        EXPECT_EQ(validate::getSexName(c.sex), c.name);
    }
    // The same struct read the other way: sex is now the expected result. A name that matches
    // neither word, the empty one included, gives undefined.
    const Case toSex[] = {
        {"male", "Boar"}, {"male", "boar"}, {"female", "SOW"}, {"undefined", "Buck"}, {"undefined", ""},
    };
    for (const Case& c : toSex) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(validate::getMaleFemaleSex(c.name), c.sex);
    }
}

TEST_F(Words, SameWordForBothSexesReadsAsMale)
{
    // Differs from the male word Boar only in letter case, so both match and the male one has to
    // win.
    publicVar.U->female = QStringLiteral("boar");
    EXPECT_EQ(validate::getMaleFemaleSex("Boar"), "male");
}

TEST_F(Words, UndefinedWordsKeepTheirOwnCase)
{
    EXPECT_EQ(validate::getSexName("undefined"), "undefined");
    EXPECT_EQ(lists::LabelSex(""), "Undefined");
    // An unknown sex is labelled like an empty one, whereas getSexName gives an empty string for
    // it.
    EXPECT_EQ(lists::LabelSex("hermaphrodite"), "Undefined");
    // The language file's substitute serves both spellings.
    useLanguage();
    EXPECT_EQ(validate::getSexName("undefined"), "unbestimmt");
    EXPECT_EQ(lists::LabelSex(""), "unbestimmt");
}

TEST_F(Words, ParentTitles)
{
    struct Case {
        QString sex;
        bool asInitial;
        QString expected;
    };
    // As an initial the title is cut to its first letter, upper-case and in brackets: dam gives
    // (D), and an empty sex leaves the brackets empty. The full title keeps the case it has in the
    // settings.
    const Case cases[] = {
        {"male", false, "Sire"},       {"male", true, "(S)"},          {"female", true, "(D)"},
        {"FEMALE", false, "dam"},      {"undefined", false, "undefined"}, {"undefined", true, "(U)"},
        {"", true, "()"},              {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sex.toStdString());
        EXPECT_EQ(validate::GetParentTitle(c.sex, c.asInitial), c.expected);
    }
}

TEST_F(Words, LabelSexAndCheckValues)
{
    EXPECT_EQ(lists::LabelSex("male"), "(B)");
    // A lower-case word, to show that the initial is raised: sow gives (S).
    publicVar.U->female = QStringLiteral("sow");
    EXPECT_EQ(lists::LabelSex("Female"), "(S)");

    struct Case {
        QString text;
        bool checked;
    };
    // Here y and yes count in any letter case; True and 1 do not, and a leading space is not
    // trimmed away.
    const Case cases[] = {{"y", true},  {"Yes", true},  {"YES", true}, {"n", false}, {"no", false},
                          {"True", false}, {"1", false}, {"", false},  {" yes", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(lists::GetCheckValue(c.text), c.checked);
    }
}

TEST_F(Words, WithoutSettingsOnlyTheFixedWordsRemain)
{
    // Words taken from the settings are now empty, while undefined and a parent's sex that is
    // neither male nor female still come back. getMaleFemaleSex gives an empty string here, not
    // the undefined it gives for an unmatched name when there are settings.
    publicVar.U.reset();
    EXPECT_EQ(validate::RegionFormat("Colour"), "");
    EXPECT_EQ(validate::getSexName("male"), "");
    EXPECT_EQ(validate::getSexName("undefined"), "undefined");
    EXPECT_EQ(validate::getMaleFemaleSex("Boar"), "");
    EXPECT_EQ(validate::GetParentTitle("female", false), "");
    EXPECT_EQ(validate::GetParentTitle("other", false), "other");
    EXPECT_EQ(lists::LabelSex("male"), "");
    EXPECT_EQ(lists::LabelSex(""), "Undefined");
}

// The species word for one animal and for many, whichever form was stored.
TEST_F(Words, TheSpeciesWordForOneAndForMany)
{
    // Either form may be stored, so each function must leave its own form alone: forMany of Foxes
    // is Foxes. Foxes loses es, Horses only s; Cavy becomes Cavies, but Donkey, with a vowel
    // before its y, Donkeys. Walrus and Ass end in s without being plurals and stay as they are.
    // In Field Mouse only the last word changes, and capitals are kept: MOUSE gives MICE.
    const struct {
        const char* stored;
        const char* one;
        const char* many;
    } cases[] = {
        {"Cavy", "Cavy", "Cavies"},          {"Cavies", "Cavy", "Cavies"},   {"CAVIES", "CAVY", "CAVIES"},
        {"CAVY", "CAVY", "CAVIES"},          {"Donkey", "Donkey", "Donkeys"}, {"Guinea Pig", "Guinea Pig", "Guinea Pigs"},
        {"Rabbit", "Rabbit", "Rabbits"},     {"Rabbits", "Rabbit", "Rabbits"}, {"Guinea Pigs", "Guinea Pig", "Guinea Pigs"},
        {"Horses", "Horse", "Horses"},       {"Foxes", "Fox", "Foxes"},       {"Finches", "Finch", "Finches"},
        {"Fox", "Fox", "Foxes"},             {"Finch", "Finch", "Finches"},
        {"Walrus", "Walrus", "Walrus"},      {"Ass", "Ass", "Ass"},           {"Sheep", "Sheep", "Sheep"},
        {"Mouse", "Mouse", "Mice"},          {"Mice", "Mouse", "Mice"},       {"Field Mouse", "Field Mouse", "Field Mice"},
        {"Deer", "Deer", "Deer"},            {"Goose", "Goose", "Geese"},     {"MOUSE", "MOUSE", "MICE"},
        {"Animal", "Animal", "Animals"},     {"s", "s", "s"},                 {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(speciesWords::forOne(QString::fromUtf8(c.stored)), QString::fromUtf8(c.one));
        EXPECT_EQ(speciesWords::forMany(QString::fromUtf8(c.stored)), QString::fromUtf8(c.many));
        // The same pair once more through the settings, where oneAnimal and manyAnimals find the
        // stored word.
        publicVar.U->animalType = QString::fromUtf8(c.stored);
        EXPECT_EQ(speciesWords::oneAnimal(), QString::fromUtf8(c.one));
        EXPECT_EQ(speciesWords::manyAnimals(), QString::fromUtf8(c.many));
    }
    publicVar.U.reset();
    EXPECT_EQ(speciesWords::oneAnimal(), QString());
    EXPECT_EQ(speciesWords::manyAnimals(), QString());
}

} // namespace
