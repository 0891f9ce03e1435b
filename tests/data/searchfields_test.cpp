#include "widgets/choiceboxes.h"
#include "data/searchfields.h"

#include "base/languagedictionary.h"
#include "support/publicvarguard.h"
#include "support/testdatabase.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

QStringList rowsOf(const QComboBox& box)
{
    QStringList rows;
    for (int i = 0; i < box.count(); ++i) rows << box.itemText(i);
    return rows;
}

const QString separator = QStringLiteral("________________");

class SearchFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto user = std::make_shared<User>();
        user->animalType = QStringLiteral("Cavies");
        user->country = QStringLiteral("United Kingdom");
        user->male = QStringLiteral("Boar");
        user->female = QStringLiteral("Sow");
        user->father = QStringLiteral("Sire");
        user->mother = QStringLiteral("Dam");
        user->customName1 = QStringLiteral("Weight");
        user->customName2 = QStringLiteral("X");       // too short to be offered
        user->customName3 = QStringLiteral("Y:");      // offered as "Y"
        user->customName4 = QStringLiteral("a:b:c");   // offered as "ab:c"
        user->customName7 = QStringLiteral("Registration");
        publicVar.U = user;
        publicVar.dictLanguage.reset();
    }

    PublicVarGuard guard_;
};

TEST_F(SearchFields, FieldListsOfTheTwoFilters)
{
    const QStringList middle = {"Cage",    "Call Name", "Date of birth", "Deceased",
                                "For Sale", "Group",    "Leased",        "Notes / Awards",
                                "Neutered"};
    const QStringList tail = {"Microchip", "Prefix", "Record Number", "Registration", "Retired",
                              "Sex",       "Sold",   "Suffix",        separator,
                              "Weight",    "Y",      "ab:c",          "Registration"};

    QComboBox first;
    first.setObjectName(QStringLiteral("cboSearch"));
    first.addItem(QStringLiteral("old row"));
    lists::FillMainSearch(&first);
    EXPECT_EQ(rowsOf(first), (QStringList{"Status", "Breed", "Colour"} + middle + tail));
    lists::FillMainSearch(&first);  // emptied first: the same rows once
    EXPECT_EQ(rowsOf(first), (QStringList{"Status", "Breed", "Colour"} + middle + tail));

    QComboBox second;
    second.setObjectName(QStringLiteral("cboSearch2"));
    lists::FillMainSearch(&second);
    EXPECT_EQ(rowsOf(second),
              (QStringList{"Breed", "Breeder Name", "Colour"} + middle + QStringList{"Owner Name"} + tail));
}

TEST_F(SearchFields, FieldListUsesTheRegionalColourAndTranslations)
{
    publicVar.U->country = QStringLiteral("Canada");
    QComboBox box;
    lists::FillMainSearch(&box);
    EXPECT_EQ(box.itemText(2), "Color");

    publicVar.U->country = QStringLiteral("United Kingdom");
    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("Colour"), QStringLiteral("Farbe"));
    dictionary->insert(QStringLiteral("Breed"), QStringLiteral("Rasse"));
    dictionary->insert(QStringLiteral("Weight"), QStringLiteral("Gewicht"));  // custom names are not translated
    publicVar.dictLanguage = dictionary;
    lists::FillMainSearch(&box);
    EXPECT_EQ(box.itemText(1), "Rasse");
    EXPECT_EQ(box.itemText(2), "Farbe");
    EXPECT_TRUE(rowsOf(box).contains("Weight"));
}

TEST_F(SearchFields, FieldListWithoutSettingsEndsWithTheSeparator)
{
    publicVar.U.reset();
    QComboBox box;
    lists::FillMainSearch(&box);
    ASSERT_GT(box.count(), 0);
    EXPECT_EQ(box.itemText(box.count() - 1), separator);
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
            EXPECT_EQ(lists::GetSearchName(c.name), "CustomField2");
            continue;
        }
        EXPECT_EQ(lists::GetSearchName(c.name), c.column);
    }
}

TEST_F(SearchFields, ColumnOfTheColourWordInEitherSpelling)
{
    publicVar.U->country = QStringLiteral("USA");
    EXPECT_EQ(lists::GetSearchName("Color"), "Colour");
    EXPECT_EQ(lists::GetSearchName("colour"), "Colour");
}

TEST_F(SearchFields, ColumnOfATranslatedFieldInBothForms)
{
    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("Date of birth"), QStringLiteral("Geburtsdatum"));
    publicVar.dictLanguage = dictionary;
    EXPECT_EQ(lists::GetSearchName("Geburtsdatum"), "DOB");
    EXPECT_EQ(lists::GetSearchName("Date of birth"), "DOB");
}

TEST_F(SearchFields, ColumnWithoutSettings)
{
    publicVar.U.reset();
    EXPECT_EQ(lists::GetSearchName("Record Number"), "Id");
    EXPECT_EQ(lists::GetSearchName("Animal Records"), "tree");
    EXPECT_EQ(lists::GetSearchName("Breed"), "");
}

class SearchFieldValues : public SearchFields {
protected:
    void SetUp() override
    {
        SearchFields::SetUp();
        struct Row {
            const char* breed;
            const char* colour;
            const char* tag;
            const char* custom3;
            const char* custom4;
            const char* custom7;
            const char* microchip;
            const char* owner;
        };
        const Row rows[] = {
            {"Rex", "Black", "R1", "big", "one", "c7a", "M1", "True"},
            {"Satin", "Cream", "R2", "small", "two", "c7b", "M2", "False"},
            {"Rex", "Black", "R3", "big", "one", "c7a", "M3", "True"},
            {"O`Neil", "Red-chr47-White", "", "", "", "", "", "True"},
        };
        for (const Row& r : rows) {
            db_.exec(QStringLiteral("INSERT INTO tree (name, breed, colour, tag, customField3, customfield4, "
                                    "CustomField7, microchip, owner, deceased, sold) "
                                    "VALUES ('n', ?, ?, ?, ?, ?, ?, ?, ?, 'False', 'False')"),
                     {r.breed, r.colour, r.tag, r.custom3, r.custom4, r.custom7, r.microchip, r.owner});
        }
    }
    TestDatabase db_;
};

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
        QComboBox box;
        box.addItem(QStringLiteral("stale"));
        lists::fillComboBreedList(&box, c.field, c.myStockOnly, nullptr);
        EXPECT_EQ(rowsOf(box), c.values);
    }
}

TEST_F(SearchFieldValues, StatusFillsTheFirstValueBoxWithTitles)
{
    QComboBox cboBreed;
    cboBreed.addItem(QStringLiteral("Rex"));
    lists::fillComboBreedList(&cboBreed, QStringLiteral("Status"), false, &cboBreed);
    ASSERT_EQ(cboBreed.count(), 13);
    EXPECT_EQ(cboBreed.itemText(0), "My Cavies");

    // Asked for the second value box, the titles go to the first one again.
    QComboBox cboBreed2;
    cboBreed2.addItem(QStringLiteral("Rex"));
    lists::fillComboBreedList(&cboBreed2, QStringLiteral("status"), false, &cboBreed);
    EXPECT_EQ(cboBreed2.count(), 0);
    EXPECT_EQ(cboBreed.count(), 26);
}

TEST_F(SearchFieldValues, WithoutSettingsOnlyTheFixedFieldsList)
{
    publicVar.U.reset();
    QComboBox box;
    lists::fillComboBreedList(&box, QStringLiteral("Breed"), false, nullptr);
    EXPECT_EQ(rowsOf(box), (QStringList{"O'Neil", "Rex", "Satin"}));
    lists::fillComboBreedList(&box, QStringLiteral("Microchip"), false, nullptr);
    EXPECT_EQ(box.count(), 0);
}

} // namespace
