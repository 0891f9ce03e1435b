#include "data/settings/words.h"

#include "base/basevar.h"
#include "base/languagedictionary.h"
#include "data/db/user.h"
#include "support/basevarguard.h"

#include <gtest/gtest.h>

namespace {

// Settings of a cavy breeder, and a language file that changes a few words.
class Words : public ::testing::Test {
protected:
    void SetUp() override
    {
        user_.male = QStringLiteral("Boar");
        user_.female = QStringLiteral("Sow");
        user_.father = QStringLiteral("Sire");
        user_.mother = QStringLiteral("dam");
        baseVar().dictLanguage.reset();
    }
    void setCountry(const QString& country) { user_.country = country; }
    void useLanguage()
    {
        auto dictionary = std::make_shared<LanguageDictionary>();
        dictionary->insert(QStringLiteral("Colour"), QStringLiteral("Farbe"));
        dictionary->insert(QStringLiteral("Euthanised"), QStringLiteral("Eingeschläfert"));
        dictionary->insert(QStringLiteral("undefined"), QStringLiteral("unbestimmt"));
        baseVar().dictLanguage = dictionary;
    }

    User user_;
    BaseVarGuard guard_;
};

TEST_F(Words, RegionFormatByCountry)
{
    struct Case {
        QString word;
        QString country;
        QString expected;
    };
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
        EXPECT_EQ(validate::RegionFormat(user_, c.word), c.expected);
    }
}

TEST_F(Words, RegionFormatTranslatesOnlyTheOtherCountriesWord)
{
    useLanguage();
    setCountry(QStringLiteral("United Kingdom"));
    EXPECT_EQ(validate::RegionFormat(user_, "Colour"), "Farbe");
    setCountry(QStringLiteral("Canada"));
    EXPECT_EQ(validate::RegionFormat(user_, "Colour"), "Color");
    EXPECT_EQ(validate::RegionFormat(user_, "Euthanised"), "Eingeschläfert");
    EXPECT_EQ(validate::RegionFormat(user_, "DateFormat"), "yyyy-mm-dd");
}

TEST_F(Words, SexNamesBothWays)
{
    struct Case {
        QString sex;
        QString name;
    };
    const Case toName[] = {
        {"male", "Boar"}, {"MALE", "Boar"}, {"Female", "Sow"}, {"undefined", "undefined"}, {"", ""}, {"boar", ""},
    };
    for (const Case& c : toName) {
        SCOPED_TRACE(c.sex.toStdString());
        EXPECT_EQ(validate::getSexName(user_, c.sex), c.name);
    }
    const Case toSex[] = {
        {"male", "Boar"}, {"male", "boar"}, {"female", "SOW"}, {"undefined", "Buck"}, {"undefined", ""},
    };
    for (const Case& c : toSex) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(validate::getMaleFemaleSex(user_, c.name), c.sex);
    }
}

TEST_F(Words, SameWordForBothSexesReadsAsMale)
{
    user_.female = QStringLiteral("boar");
    EXPECT_EQ(validate::getMaleFemaleSex(user_, "Boar"), "male");
}

TEST_F(Words, UndefinedWordsKeepTheirOwnCase)
{
    EXPECT_EQ(validate::getSexName(user_, "undefined"), "undefined");
    EXPECT_EQ(lists::LabelSex(user_, ""), "Undefined");
    EXPECT_EQ(lists::LabelSex(user_, "hermaphrodite"), "Undefined");
    // The language file's substitute serves both spellings.
    useLanguage();
    EXPECT_EQ(validate::getSexName(user_, "undefined"), "unbestimmt");
    EXPECT_EQ(lists::LabelSex(user_, ""), "unbestimmt");
}

TEST_F(Words, ParentTitles)
{
    struct Case {
        QString sex;
        bool asInitial;
        QString expected;
    };
    const Case cases[] = {
        {"male", false, "Sire"},       {"male", true, "(S)"},          {"female", true, "(D)"},
        {"FEMALE", false, "dam"},      {"undefined", false, "undefined"}, {"undefined", true, "(U)"},
        {"", true, "()"},              {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sex.toStdString());
        EXPECT_EQ(validate::GetParentTitle(user_, c.sex, c.asInitial), c.expected);
    }
}

TEST_F(Words, LabelSexAndCheckValues)
{
    EXPECT_EQ(lists::LabelSex(user_, "male"), "(B)");
    user_.female = QStringLiteral("sow");
    EXPECT_EQ(lists::LabelSex(user_, "Female"), "(S)");

    struct Case {
        QString text;
        bool checked;
    };
    const Case cases[] = {{"y", true},  {"Yes", true},  {"YES", true}, {"n", false}, {"no", false},
                          {"True", false}, {"1", false}, {"", false},  {" yes", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(lists::GetCheckValue(c.text), c.checked);
    }
}

// Words that are no sex or parent of the species read the same whatever the
// record holds.
TEST_F(Words, FixedWordsNeedNoSettingsWords)
{
    user_ = User();
    user_.male.clear();
    user_.female.clear();
    user_.father.clear();
    user_.mother.clear();
    EXPECT_EQ(validate::RegionFormat(user_, "Flavour"), "");
    EXPECT_EQ(validate::getSexName(user_, "male"), "");
    EXPECT_EQ(validate::getSexName(user_, "undefined"), "undefined");
    EXPECT_EQ(validate::GetParentTitle(user_, "female", false), "");
    EXPECT_EQ(validate::GetParentTitle(user_, "other", false), "other");
    EXPECT_EQ(lists::LabelSex(user_, ""), "Undefined");
}

// The species word for one animal and for many, whichever form was stored.
TEST_F(Words, TheSpeciesWordForOneAndForMany)
{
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
        user_.animalType = QString::fromUtf8(c.stored);
        EXPECT_EQ(speciesWords::oneAnimal(user_), QString::fromUtf8(c.one));
        EXPECT_EQ(speciesWords::manyAnimals(user_), QString::fromUtf8(c.many));
    }
}

} // namespace
