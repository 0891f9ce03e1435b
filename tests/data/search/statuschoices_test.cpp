#include "data/search/statuschoices.h"

#include "base/languagedictionary.h"
#include "data/search/statuschoicesfixture.h"

#include <gtest/gtest.h>

namespace {

using StatusChoices = StatusChoicesFixture;

TEST_F(StatusChoices, TitlesShownInTheirOrder)
{
    EXPECT_EQ(lists::statusTitlesShown(*user_), cavyTitles);
}

TEST_F(StatusChoices, TitlesShownAreTranslatedButNotTheSpeciesWord)
{
    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("My"), QStringLiteral("Mes"));
    dictionary->insert(QStringLiteral("All Records"), QStringLiteral("Tous"));
    dictionary->insert(QStringLiteral("Cavies"), QStringLiteral("Cobayes"));
    baseVar().dictLanguage = dictionary;

    const QStringList titles = lists::statusTitlesShown(*user_);
    ASSERT_EQ(titles.size(), 13);
    EXPECT_EQ(titles[0], "Mes Cavies");
    EXPECT_EQ(titles[1], "Tous");
    EXPECT_EQ(titles[12], "Orphan Record");

    // Both forms of the first title are recognised.
    EXPECT_EQ(lists::statusFilterOf(*user_, QStringLiteral("Mes Cavies"), QStringLiteral("Mes Cavies")),
              lists::StatusFilter::MyStock);
    EXPECT_EQ(lists::statusFilterOf(*user_, QStringLiteral("my cavies")), lists::StatusFilter::MyStock);
}

TEST_F(StatusChoices, RecognisesEveryTitleInAnyLetterCase)
{
    for (int i = 0; i < cavyTitles.size(); ++i) {
        SCOPED_TRACE(cavyTitles[i].toStdString());
        const auto expected = static_cast<lists::StatusFilter>(i);
        EXPECT_EQ(lists::statusFilterOf(*user_, cavyTitles[i]), expected);
        EXPECT_EQ(lists::statusFilterOf(*user_, cavyTitles[i].toUpper()), expected);
        EXPECT_EQ(lists::statusTitle(*user_, expected), cavyTitles[i]);
    }
    EXPECT_EQ(lists::statusFilterOf(*user_, QStringLiteral("Rex")), std::nullopt);
    EXPECT_EQ(lists::statusFilterOf(*user_, QString()), std::nullopt);
    EXPECT_EQ(lists::statusFilterOf(*user_, QStringLiteral("My Dogs")), std::nullopt);
}

} // namespace
