#include "data/settings/customfields.h"

#include "base/basevar.h"
#include "base/languagedictionary.h"
#include "data/animals/animal.h"
#include "data/db/user.h"

#include "base/validate.h"
#include "data/settings/customfieldsfixture.h"
#include "data/db/errorlog.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using CustomFieldsTest = CustomFieldsFixture;

TEST_F(CustomFieldsTest, ColumnLabels)
{
    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("Registration"), QStringLiteral("Zuchtbuch"));
    dictionary->insert(QStringLiteral("colour"), QStringLiteral("fellfarbe"));
    dictionary->insert(QStringLiteral("Show wins"), QStringLiteral("never used: custom names stay as set"));
    baseVar().dictLanguage = dictionary;

    struct Case {
        QString column;
        QString expected;
    };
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
        EXPECT_EQ(lists::getCustomFieldName(*user, c.column), c.expected);
    }
}

TEST_F(CustomFieldsTest, NamesWithoutSettingsAreEmpty)
{
    const User unnamed;
    EXPECT_EQ(lists::getCustomFieldName(unnamed, QStringLiteral("customfield1")), QString());
    EXPECT_EQ(lists::getCustomFieldName(unnamed, QStringLiteral("breed")), QStringLiteral("Breed"));
}

TEST_F(CustomFieldsTest, ValuesInDisplayForm)
{
    Animal animal;
    animal.customField1 = QStringLiteral("one");
    animal.customField3 = QStringLiteral("a -chr47- b");
    animal.customField4 = QStringLiteral("Rosie`s");
    animal.customField9 = QStringLiteral("nine");
    animal.customField12 = QStringLiteral("twelve");
    animal.customField15 = QStringLiteral("fifteen");

    struct Case {
        QString column;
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
        {QStringLiteral("customfield01"), -1, QString()},
        {QStringLiteral("customfield 1"), -1, QString()},
        {QStringLiteral("customfield1x"), -1, QString()},
        {QStringLiteral("customfield"), -1, QString()},
        {QStringLiteral("xcustomfield1"), -1, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column.toStdString());
        EXPECT_EQ(lists::getCustomFieldInfo(c.column, &animal), c.expected);
        EXPECT_EQ(lists::getCustomFieldFromIndex(c.n, &animal), c.expected);
        EXPECT_EQ(lists::getCustomFieldInfo(c.column, nullptr), QString());
        EXPECT_EQ(lists::getCustomFieldFromIndex(c.n, nullptr), QString());
    }
}

TEST_F(CustomFieldsTest, FlaggedListHasARowPerField)
{
    user->customName7.clear();
    user->customName15.clear();
    const QStringList rows = lists::flaggedListRows(*user);
    ASSERT_EQ(rows.size(), 16);
    for (int row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(row);
        const QString expected = row == 1    ? QStringLiteral("Eye colour")
                                 : row == 10 ? QStringLiteral("Tattoo")
                                             : QString();
        EXPECT_EQ(rows[row], expected);
    }
}

// ------------------------------------------- the names as the file holds them

class StoredCustomFieldNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        baseVar().VelmoranFolder = folder.path(); // the error log lies here
        Error::clearLog();
        database.clearSettings();
    }

    BaseVarGuard guard;
    QTemporaryDir folder;
    TestDatabase database;
};

TEST_F(StoredCustomFieldNames, RowOneGivesEachFieldItsNameAsWritten)
{
    struct Case {
        const char* name;
        const char* rows;  // the settings rows: "" none, "1" row 1, "2" only a row 2
        QStringList names; // fields 1 to 15
    };
    QStringList named(15);
    named[0] = QStringLiteral("Eye colour");
    named[6] = QStringLiteral("Ben's mark");
    named[14] = QStringLiteral("Last one");
    const Case cases[] = {
        {"row 1 with three names", "1", named},
        {"no settings row", "", QStringList(15)},
        {"no row 1", "2", QStringList(15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database.clearSettings();
        if (*c.rows) {
            database.exec(QStringLiteral("INSERT INTO settings (id, CustomName1, CustomName7, CustomName15) "
                                         "VALUES (?, ?, ?, ?)"),
                          {QString::fromLatin1(c.rows), validate::rma(named[0]), validate::rma(named[6]),
                           validate::rma(named[14])});
        }
        EXPECT_EQ(lists::storedCustomFieldNames(database.connection()), c.names);
    }
}

TEST_F(StoredCustomFieldNames, ARefusedReadIsLoggedAndGivesNoNames)
{
    database.exec(QStringLiteral("DROP TABLE settings"));
    EXPECT_EQ(lists::storedCustomFieldNames(database.connection()), QStringList(15));
    const QString log = QString::fromUtf8(testfiles::readFile(Error::logFilePath()));
    EXPECT_TRUE(log.contains(QLatin1String("lists.storedCustomFieldNames"))) << log.toStdString();
}

} // namespace
