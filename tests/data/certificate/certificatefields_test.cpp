#include "data/certificate/certificatefields.h"

#include "base/basevar.h"
#include "data/db/user.h"

#include "support/basevarguard.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

class FieldChoices : public ::testing::Test {
protected:
    void SetUp() override
    {
        user.customName1 = QStringLiteral("Hip score");
        user.customName8 = QStringLiteral("Eyes");
        user.customName15 = QStringLiteral("Coat");
        baseVar().dictLanguage.reset();
    }

    BaseVarGuard guard_;
    User user;
};

TEST_F(FieldChoices, FortyOneRowsWithTheCustomNamesOfTheSettings)
{
    user.country = QStringLiteral("United Kingdom");
    const QStringList rows = certificateFields::fieldChoiceRows(user);
    ASSERT_EQ(rows.size(), 41);
    const std::vector<std::pair<int, QString>> cases{
        {1, "[parenttitle]"},
        {3, "[prefix] [name] [suffix]"},
        {5, "Sex:  [sex]"},
        {11, "Breed: [breed]"},
        {12, "Colour: [Colour]"},
        {13, "COI: [coi]"},
        {23, "Sold: [date sold] [soldPrice]"},
        {26, "Common Ancestors: [commonAncestors]"},
        {27, "Hip score: [customfield1]"},
        {29, ": [customfield3]"},
        {34, "Eyes: [customfield8]"},
        {41, "Coat: [customfield15]\n"},
    };
    for (const auto& [row, text] : cases) EXPECT_EQ(rows.at(row - 1), text) << row;
}

TEST_F(FieldChoices, TheColourRowFollowsTheCountry)
{
    const std::vector<std::pair<QString, QString>> cases{
        {"USA", "Color: [Color]"},
        {"United States", "Color: [Color]"},
        {"Canada", "Color: [Color]"},
        {"United Kingdom", "Colour: [Colour]"},
    };
    for (const auto& [country, row] : cases) {
        user.country = country;
        EXPECT_EQ(certificateFields::fieldChoiceRows(user).at(11), row) << country.toStdString();
    }
}

TEST(FieldLines, ADroppedLineBecomesTheLastLine)
{
    const std::vector<std::tuple<QString, QString, QString>> cases{
        {"[prefix] [name] [suffix]", "DOB: [dob]", "[prefix] [name] [suffix]\nDOB: [dob]"},
        {"", "DOB: [dob]", "\nDOB: [dob]"},
        {"Coat: [customfield15]\n", "COI: [coi]", "Coat: [customfield15]\n\nCOI: [coi]"},
    };
    for (const auto& [before, line, after] : cases)
        EXPECT_EQ(certificateFields::appendFieldLine(before, line), after) << before.toStdString();
}

TEST(FieldCheck, OnlyTemplatesWithoutTheNameGainIt)
{
    const QStringList templates{"", "[NAME]", "DOB: [dob]", "[prefix] [name] [suffix]", "[name]", "[dob]"};
    const QStringList expected{"[prefix] [name]\n", "[NAME]", "[prefix] [name]\nDOB: [dob]",
                               "[prefix] [name] [suffix]", "[name]", "[prefix] [name]\n[dob]"};
    const QStringList once = certificateFields::validateFieldChoices(templates);
    EXPECT_EQ(once, expected);
    EXPECT_EQ(certificateFields::validateFieldChoices(once), once);
}

TEST(FieldCheck, TheDefaultLayoutChangesTheSubjectsTemplateOnly)
{
    QStringList templates{"a", "b", "c", "d", "e", "f"};
    certificateFields::getFieldLayout(templates);
    EXPECT_EQ(templates, (QStringList{"[prefix] [name] [suffix]\nDOB: [dob]\nSex: [sex]\n", "b", "c", "d", "e", "f"}));
}

TEST(BackgroundChoices, TheBuiltInNamesThenTheFoldersJpegFiles)
{
    const QStringList builtIn{"Birth Certificate", "Blank", "Blue", "Butterflies", "Brown", "Fancy", "Formal",
                              "Leaves", "Lines", "Parchment", "Purple", "Rodent", "Tree"};
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_EQ(certificateFields::backgroundChoices(folder.path()), builtIn);
    EXPECT_EQ(certificateFields::backgroundChoices(folder.filePath(QStringLiteral("missing"))), builtIn);

    for (const char* name : {"Roses.JPG", "Roses.jpeg", "Roses.png", "Blue.jpg", "notes.txt", "Oak.jpg.bak"})
        testfiles::writeFile(folder.filePath(QString::fromUtf8(name)), "x");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Sub")));
    QStringList expected = builtIn;
    // In the folder's own order, unsorted.
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files, QDir::Unsorted))
        if (name == QLatin1String("Roses.JPG") || name == QLatin1String("Blue.jpg")) expected << name;
    const QStringList choices = certificateFields::backgroundChoices(folder.path());
    EXPECT_EQ(choices, expected);
    EXPECT_EQ(choices.size(), 15);
    EXPECT_EQ(certificateFields::backgroundChoices(folder.path()), choices);
}

} // namespace
