#include "data/search/searchfields.h"

#include "base/languagedictionary.h"
#include "data/lists/choicelists.h"
#include "data/search/searchfieldsfixture.h"

#include <gtest/gtest.h>

namespace {

using SearchFields = SearchFieldsFixture;
using SearchFieldValues = SearchFieldValuesFixture;

TEST_F(SearchFields, FieldNamesOfTheTwoFilters)
{
    const QStringList middle = {"Cage",    "Call Name", "Date of birth", "Deceased",
                                "For Sale", "Group",    "Leased",        "Notes / Awards",
                                "Neutered"};
    const QStringList tail = {"Microchip", "Prefix", "Record Number", "Registration", "Retired",
                              "Sex",       "Sold",   "Suffix",        searchFieldSeparator,
                              "Weight",    "Y",      "ab:c",          "Registration"};
    EXPECT_EQ(lists::mainSearchFields(*user, false), (QStringList{"Status", "Breed", "Colour"} + middle + tail));
    EXPECT_EQ(lists::mainSearchFields(*user, true),
              (QStringList{"Breed", "Breeder Name", "Colour"} + middle + QStringList{"Owner Name"} + tail));
}

TEST_F(SearchFields, FieldNamesUseTheRegionalColourAndTranslations)
{
    user->country = QStringLiteral("Canada");
    EXPECT_EQ(lists::mainSearchFields(*user, false).value(2), "Color");
    EXPECT_EQ(lists::colourWord(*user), "Color");

    user->country = QStringLiteral("United Kingdom");
    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("Colour"), QStringLiteral("Farbe"));
    dictionary->insert(QStringLiteral("Breed"), QStringLiteral("Rasse"));
    dictionary->insert(QStringLiteral("Weight"), QStringLiteral("Gewicht"));  // custom names are not translated
    baseVar().dictLanguage = dictionary;
    const QStringList fields = lists::mainSearchFields(*user, false);
    EXPECT_EQ(fields.value(1), "Rasse");
    EXPECT_EQ(fields.value(2), "Farbe");
    EXPECT_TRUE(fields.contains("Weight"));
}

TEST_F(SearchFields, FieldNamesWithoutSettingsEndWithTheSeparator)
{
    const QStringList fields = lists::mainSearchFields(User(), false);
    ASSERT_FALSE(fields.isEmpty());
    EXPECT_EQ(fields.last(), searchFieldSeparator);
}

TEST_F(SearchFields, ColumnOfAField)
{
    struct Case {
        QString name;
        QString column;
    };
    const Case cases[] = {
        {"Record Number", "Id"},
        {"animal records", "tree"},
        {"Sire", "ps"},
        {"DAM", "pd"},
        {"Colour", "Colour"},
        {"Date of birth", "DOB"},
        {"boar", "sex"},
        {"Sow", "sex"},
        {"Notes / Awards", "Notes"},
        {"Finance", "Expenditure"},
        {"Call Name", "Callname"},
        {"Sold Stock", "SoldStock"},
        {"Purchased Stock", "purchases"},
        {"I am the breeder", "Breeder"},
        {"I am not the owner", "Owner"},
        {"Not sold", "Sold"},
        {"For Sale", "forSale"},  // through "For sale"
        {"Not deceased", "Deceased"},
        {"Breeder Name", "breederId"},
        {"Owner Name", "ownerId"},
        {"Group", "grouped"},
        {"Weight", "CustomField1"},
        {"y", "CustomField3"},
        {"ab:c", "CustomField4"},
        {"Registration", "CustomField7"},  // custom names come before "Registration"
        {"Breed", "Breed"},
        {"Microchip", "Microchip"},
        {"X", "X"},    // a one-letter custom name is found ...
        {"", ""},      // ... but an unnamed custom field never
        {"Nonsense", "Nonsense"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        if (c.name == "X") {
            EXPECT_EQ(lists::GetSearchName(*user, c.name), "CustomField2");
            continue;
        }
        EXPECT_EQ(lists::GetSearchName(*user, c.name), c.column);
    }
}

TEST_F(SearchFields, ColumnOfTheColourWordInEitherSpelling)
{
    user->country = QStringLiteral("USA");
    EXPECT_EQ(lists::GetSearchName(*user, "Color"), "Colour");
    EXPECT_EQ(lists::GetSearchName(*user, "colour"), "Colour");
}

TEST_F(SearchFields, ColumnOfATranslatedFieldInBothForms)
{
    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("Date of birth"), QStringLiteral("Geburtsdatum"));
    baseVar().dictLanguage = dictionary;
    EXPECT_EQ(lists::GetSearchName(*user, "Geburtsdatum"), "DOB");
    EXPECT_EQ(lists::GetSearchName(*user, "Date of birth"), "DOB");
}

TEST_F(SearchFields, ColumnWithoutSettings)
{
    const User fresh;
    EXPECT_EQ(lists::GetSearchName(fresh, "Record Number"), "Id");
    EXPECT_EQ(lists::GetSearchName(fresh, "Animal Records"), "tree");
    EXPECT_EQ(lists::GetSearchName(fresh, "Weight"), "Weight");  // no custom field of that name
}

TEST_F(SearchFieldValues, ValuesOfTheColumnBehindAField)
{
    struct Case {
        QString field;
        bool myStockOnly;
        QStringList values;
    };
    const Case cases[] = {
        {"Breed", false, {"O'Neil", "Rex", "Satin"}},
        {"breed", true, {"O'Neil", "Rex"}},
        {"Colour", false, {"Black", "Cream", "Red/White"}},
        {"Color", false, {"Black", "Cream", "Red/White"}},
        {"Registration", false, {"R1", "R2", "R3"}},  // before the custom field of that name
        {"Y", false, {"big", "small"}},
        {"ab:c", false, {"one", "two"}},
        {"Microchip", false, {"M1", "M2", "M3"}},      // no entry of its own: the column itself
        {"Nonsense", false, {}},
        {"breed; DROP TABLE tree", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        QStringList values;
        if (const std::optional<QString> column = lists::fieldValueColumn(db_.connection(), *user, c.field)) {
            for (const lists::Choice& choice : lists::listChoices(db_.connection(), QStringLiteral("tree"), *column, c.myStockOnly))
                values << choice.text;
        }
        EXPECT_EQ(values, c.values);
    }
}

} // namespace
