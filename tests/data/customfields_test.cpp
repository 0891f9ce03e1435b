/*
 * Checks how a column name or field number becomes a label, a displayed value or a row of the
 * flagged list. Names come from the settings record in publicVar.U and translations from
 * publicVar.dictLanguage, while values are read from the Animal passed in. Because the lookups
 * take no settings argument, a test must put the shared state in place before it calls them. The
 * fixture's user and publicVar.U are the same object, so a name changed through one is seen
 * through the other.
 */
#include "data/customfields.h"

#include "data/publicvar.h"
#include "base/languagedictionary.h"
#include "data/animal.h"
#include "data/user.h"

#include "data/customfieldsfixture.h"

#include <gtest/gtest.h>

namespace {

using CustomFieldsTest = CustomFieldsFixture;

TEST_F(CustomFieldsTest, ColumnLabels)
{
    auto dictionary = std::make_shared<LanguageDictionary>();
    // The key is the English label, not the column: tag first becomes Registration, and that is
    // then looked up.
    dictionary->insert(QStringLiteral("Registration"), QStringLiteral("Zuchtbuch"));
    dictionary->insert(QStringLiteral("colour"), QStringLiteral("fellfarbe"));
    dictionary->insert(QStringLiteral("Show wins"), QStringLiteral("never used: custom names stay as set"));
    publicVar.dictLanguage = dictionary;

    struct Case {
        QString column;
        QString expected;
    };
    // Custom columns match in any case, but only for 1 to 15; 0 and 16 are treated as ordinary
    // columns. Some columns have a fixed label and some, such as owner, give an empty one. The
    // rest get a capital at the start of each word with the other letters kept, so breederId
    // becomes BreederId and not Breederid.
    const std::vector<Case> cases{
        {QStringLiteral("CustomField7"), QStringLiteral("Show wins")},
        {QStringLiteral("customfield7"), QStringLiteral("Show wins")},
        {QStringLiteral("CUSTOMFIELD1"), QStringLiteral("Eye colour")},
        {QStringLiteral("customField15"), QStringLiteral("Last one")},
        {QStringLiteral("customfield4"), QString()},  // unnamed: the export hides it
        {QStringLiteral("customfield16"), QStringLiteral("Customfield16")},
        {QStringLiteral("customfield0"), QStringLiteral("Customfield0")},
        {QStringLiteral("tag"), QStringLiteral("Zuchtbuch")},
        {QStringLiteral("datesold"), QStringLiteral("Date Sold")},
        {QStringLiteral("boughtFrom"), QStringLiteral("Purchased From")},
        {QStringLiteral("DATEBOUGHT"), QStringLiteral("Purchase Date")},
        {QStringLiteral("purchaseprice"), QStringLiteral("Purchase Price")},
        {QStringLiteral("dateDeceased"), QStringLiteral("Date Deceased")},
        {QStringLiteral("callName"), QStringLiteral("Call Name")},
        {QStringLiteral("deceasedreason"), QStringLiteral("Deceased Reason")},
        {QStringLiteral("grouped"), QStringLiteral("Group")},
        {QStringLiteral("owner"), QString()},
        {QStringLiteral("DateAdded"), QString()},
        {QStringLiteral("forsale"), QString()},
        {QStringLiteral("anestrusDate"), QString()},
        {QStringLiteral("breed"), QStringLiteral("Breed")},
        {QStringLiteral("colour"), QStringLiteral("Fellfarbe")},  // translated, then capitalised
        {QStringLiteral("breederId"), QStringLiteral("BreederId")},
        {QStringLiteral("date of birth"), QStringLiteral("Date Of Birth")},
        {QStringLiteral("élevage"), QStringLiteral("Élevage")},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column.toStdString());
        EXPECT_EQ(lists::getCustomFieldName(c.column), c.expected);
    }
}

TEST_F(CustomFieldsTest, NamesWithoutSettingsAreEmpty)
{
    // This drops only the shared pointer; the fixture still holds the record. A custom name then
    // has no source and is empty, while an ordinary column needs no settings and keeps its label.
    publicVar.U.reset();
    EXPECT_EQ(lists::getCustomFieldName(QStringLiteral("customfield1")), QString());
    EXPECT_EQ(lists::getCustomFieldName(QStringLiteral("breed")), QStringLiteral("Breed"));
}

TEST_F(CustomFieldsTest, ValuesInDisplayForm)
{
    Animal animal;
    animal.customField1 = QStringLiteral("one");
    // Values are set in their stored form: -chr47- is shown as a slash and the backtick in the
    // next one as an apostrophe, with the blanks around them kept.
    animal.customField3 = QStringLiteral("a -chr47- b");
    animal.customField4 = QStringLiteral("Rosie`s");
    animal.customField9 = QStringLiteral("nine");
    animal.customField12 = QStringLiteral("twelve");
    animal.customField15 = QStringLiteral("fifteen");

    struct Case {
        QString column;
        // The field number that must give the same value as the column name. For columns that are
        // no custom field it is a number out of range: 0, 16 or -1.
        int n;
        QString expected;
    };
    const std::vector<Case> cases{
        {QStringLiteral("customfield1"), 1, QStringLiteral("one")},
        {QStringLiteral("CustomField3"), 3, QStringLiteral("a / b")},
        {QStringLiteral("customField4"), 4, QStringLiteral("Rosie's")},
        {QStringLiteral("CUSTOMFIELD9"), 9, QStringLiteral("nine")},
        {QStringLiteral("CustomField12"), 12, QStringLiteral("twelve")},
        {QStringLiteral("CustomField15"), 15, QStringLiteral("fifteen")},
        {QStringLiteral("customfield2"), 2, QString()},
        {QStringLiteral("breed"), 0, QString()},
        {QStringLiteral("customfield16"), 16, QString()},
        {QStringLiteral("customfield0"), -1, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column.toStdString());
        EXPECT_EQ(lists::getCustomFieldInfo(c.column, &animal), c.expected);
        EXPECT_EQ(lists::getCustomFieldFromIndex(c.n, &animal), c.expected);
        // Without an animal the result is empty even for a valid field, so callers may pass null.
        EXPECT_EQ(lists::getCustomFieldInfo(c.column, nullptr), QString());
        EXPECT_EQ(lists::getCustomFieldFromIndex(c.n, nullptr), QString());
    }
}

TEST_F(CustomFieldsTest, FlaggedListHasARowPerField)
{
    // Clears two of the four names the fixture sets, leaving fields 1 and 10 named.
    publicVar.U->customName7.clear();
    publicVar.U->customName15.clear();
    const QStringList rows = lists::flaggedListRows();
    // One blank row comes first, then fields 1 to 15, so the row index is the field number.
    // Unnamed fields keep an empty row; dropping them would move Tattoo away from row 10.
    ASSERT_EQ(rows.size(), 16);
    for (int row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(row);
        const QString expected = row == 1    ? QStringLiteral("Eye colour")
                                 : row == 10 ? QStringLiteral("Tattoo")
                                             : QString();
        EXPECT_EQ(rows[row], expected);
    }

    // With no settings record only the leading blank row remains, not 16 empty ones.
    publicVar.U.reset();
    EXPECT_EQ(lists::flaggedListRows(), QStringList{QString()});
}

} // namespace
