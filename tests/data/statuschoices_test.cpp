#include "widgets/choiceboxes.h"
#include "data/statuschoices.h"

#include "base/languagedictionary.h"
#include "data/searchlist.h"
#include "support/publicvarguard.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

QStringList rowsOf(const QComboBox& box)
{
    QStringList rows;
    for (int i = 0; i < box.count(); ++i) rows << box.itemText(i);
    return rows;
}

const QStringList cavyTitles = {
    "My Cavies",      "All Records",    "Age < 12 Months",  "Age > 12 Months",      "Leased",
    "Retired",        "For Sale",       "Sold Stock",       "Not My Stock",         "Deceased Stock",
    "Purchased Stock", "Has a photo (stored)", "Orphan Record",
};

class StatusChoices : public ::testing::Test {
protected:
    void SetUp() override
    {
        publicVar.U = std::make_shared<User>();
        publicVar.U->animalType = QStringLiteral("Cavies");
        publicVar.dictLanguage.reset();
    }
    PublicVarGuard guard_;
};

TEST_F(StatusChoices, TitlesAreAppendedInTheirOrder)
{
    QComboBox box;
    box.addItem(QStringLiteral("kept"));
    lists::FillSearchTitles(&box);
    EXPECT_EQ(rowsOf(box), QStringList{"kept"} + cavyTitles);

    box.clear();
    lists::FillSearchTitles(&box);
    lists::FillSearchTitles(&box);
    EXPECT_EQ(rowsOf(box), cavyTitles + cavyTitles);
}

TEST_F(StatusChoices, TitlesAreTranslatedButNotTheSpeciesWord)
{
    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("My"), QStringLiteral("Mes"));
    dictionary->insert(QStringLiteral("All Records"), QStringLiteral("Tous"));
    dictionary->insert(QStringLiteral("Cavies"), QStringLiteral("Cobayes"));
    publicVar.dictLanguage = dictionary;

    QComboBox box;
    lists::FillSearchTitles(&box);
    ASSERT_EQ(box.count(), 13);
    EXPECT_EQ(box.itemText(0), "Mes Cavies");
    EXPECT_EQ(box.itemText(1), "Tous");
    EXPECT_EQ(box.itemText(12), "Orphan Record");

    // Both forms of the first title are recognised.
    EXPECT_EQ(lists::statusFilterOf(QStringLiteral("Mes Cavies"), QStringLiteral("Mes Cavies")),
              lists::StatusFilter::MyStock);
    EXPECT_EQ(lists::statusFilterOf(QStringLiteral("my cavies")), lists::StatusFilter::MyStock);
}

TEST_F(StatusChoices, RecognisesEveryTitleInAnyLetterCase)
{
    for (int i = 0; i < cavyTitles.size(); ++i) {
        SCOPED_TRACE(cavyTitles[i].toStdString());
        const auto expected = static_cast<lists::StatusFilter>(i);
        EXPECT_EQ(lists::statusFilterOf(cavyTitles[i]), expected);
        EXPECT_EQ(lists::statusFilterOf(cavyTitles[i].toUpper()), expected);
        EXPECT_EQ(lists::statusTitle(expected), cavyTitles[i]);
    }
    EXPECT_EQ(lists::statusFilterOf(QStringLiteral("Rex")), std::nullopt);
    EXPECT_EQ(lists::statusFilterOf(QString()), std::nullopt);
    EXPECT_EQ(lists::statusFilterOf(QStringLiteral("My Dogs")), std::nullopt);
}

TEST_F(StatusChoices, WithoutSettingsNoTitleIsAdded)
{
    publicVar.U.reset();
    QComboBox box;
    lists::FillSearchTitles(&box);
    EXPECT_EQ(box.count(), 0);
}

TEST_F(StatusChoices, TitleChoicesEmptyTheSearchList)
{
    lists::SearchListModel list;
    list.setRows({{"1", "Ash", "", ""}, {"2", "Bree", "", ""}});
    QComboBox box;
    box.addItem(QStringLiteral("Rex"));

    lists::FillCavyTitleChoices(list, &box);
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(rowsOf(box), QStringList{"Rex"});

    lists::FillCavyTitleChoices(list, &box, {"Ch", "GrCh"});
    EXPECT_EQ(rowsOf(box), (QStringList{"Rex", "Ch", "GrCh"}));
}

} // namespace
