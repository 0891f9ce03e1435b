/*
 * Checks how words and names are turned into built-in pictures, and how a pixmap is copied into an
 * image with an alpha channel. The accessors in pictures return references, so the tests compare
 * addresses: this tells which picture was chosen even where two look alike or one is null. The
 * species lookup also depends on the dictionary in the shared baseVar(), which one test replaces.
 * QPixmap needs a living GUI application object, so these tests cannot run without one.
 */
#include "base/builtinpictures.h"

#include "base/languagedictionary.h"
#include "base/pictures.h"
#include "support/basevarguard.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Accessor = const QPixmap& (*)();

// The whole word must match, though its case does not matter: "GUINEA PIG" gives cavy, while
// "guinea pigs" and "dog " with its trailing space fall back to the add icon.
TEST(BuiltInPicturesTest, EverySpeciesWordOfTheTableGivesItsIcon)
{
    struct Case {
        const char* word;
        Accessor expected;
    };
    using namespace pictures;
    const std::vector<Case> cases = {
        {"cavy", cavy},     {"guinea pig", cavy},   {"rat", rat},         {"mouse", rat},     {"rabbit", rabbit},
        {"dog", dog},       {"cat", cat},           {"goat", goat},       {"donkey", Donkey}, {"hedgehog", hedgehog},
        {"glider", glider}, {"cow", cow},           {"pig", pig},         {"bird", bird},     {"fish", fish},
        {"lizard", lizard}, {"snake", snake},       {"deer", deer},       {"chicken", chicken}, {"horse", horse},
        {"lama", lama},     {"sheep", sheep},       {"Guinea Pig", cavy}, {"GUINEA PIG", cavy}, {"Mouse", rat},
        {"DONKEY", Donkey}, {"guinea pigs", add},   {"guinea", add},      {"Animal", add},    {"dog ", add},
        {"", add},          {"unicorn", add},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const QPixmap& icon = displayGraphics::getIcon(QString::fromLatin1(c.word));
        EXPECT_EQ(&icon, &c.expected());
        EXPECT_FALSE(icon.isNull());
    }
}

TEST(BuiltInPicturesTest, SpeciesWordsAreReadInTheUsersLanguage)
{
    BaseVarGuard guard;
    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("dog"), QStringLiteral("chien"));
    // Two species words with one text: the earlier word in the list wins.
    dictionary->insert(QStringLiteral("cat"), QStringLiteral("Tier"));
    dictionary->insert(QStringLiteral("goat"), QStringLiteral("Tier"));
    baseVar().dictLanguage = dictionary;
    baseVar().addLanguage = false;

    // Once a word has an entry, its translated text is matched in its place: "Chien" finds the dog
    // and "dog" itself no longer does. "horse" has no entry here and keeps its own word.
    EXPECT_EQ(&displayGraphics::getIcon(QStringLiteral("Chien")), &pictures::dog());
    EXPECT_EQ(&displayGraphics::getIcon(QStringLiteral("dog")), &pictures::add());
    // Both cat and goat now read "Tier", and the lookup stops at the cat. The goat cannot be
    // reached by "goat" either, as that word has been replaced.
    EXPECT_EQ(&displayGraphics::getIcon(QStringLiteral("tier")), &pictures::cat());
    EXPECT_EQ(&displayGraphics::getIcon(QStringLiteral("goat")), &pictures::add());
    EXPECT_EQ(&displayGraphics::getIcon(QStringLiteral("horse")), &pictures::horse());
}

// An empty name counts as "Blank", but an unknown one gives a null pixmap rather than a default.
// As with species, case is ignored and spaces are not: "bLaNk" is found, "Blank " is not.
TEST(BuiltInPicturesTest, BackgroundNameChoosesItsPicture)
{
    struct Case {
        const char* name;
        Accessor expected;  // null: no picture
    };
    using namespace pictures;
    const std::vector<Case> cases = {
        {"", blank},
        {"Blank", blank},
        {"BLANK", blank},
        {"bLaNk", blank},
        {"Birth Certificate", background_birth},
        {"Fancy", background_fancy},
        {"Formal", background_formal},
        {"Tree", background_tree},
        {"Parchment", background_parchment},
        {"Purple", background_purple},
        {"Blue", background_blue},
        {"Brown", background_brown},
        {"Lines", background_lines},
        {"Leaves", background_leaves},
        {"Rodent", background_rodent},
        {"Butterflies", background_butterflies},
        {"Vertical - 3 generations", background_horizontal_3g},
        {"Box - 4 generations", background_box_4g},
        {"Box - 5 generations", background_box_5g},
        {"box - 5g colored", background_box_5g_color},
        {"Vertical - 4 generations", background_horizontal_4g},
        {"Box - 5g coloured", nullptr},
        {"Blank ", nullptr},
        {"Sunset", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPixmap& chosen = displayGraphics::getBuiltInBackgroundName(QString::fromLatin1(c.name));
        // The accessor must be tested before it is called, since a null function pointer stands
        // for the names without a picture.
        if (c.expected) {
            EXPECT_EQ(&chosen, &c.expected());
            // Every built-in background has its picture but the one no file holds.
            EXPECT_EQ(chosen.isNull(), c.expected == background_horizontal_4g);
        } else {
            EXPECT_TRUE(chosen.isNull());
        }
    }
}

TEST(BuiltInPicturesTest, AlphaCopyKeepsSizeAndPixelsAndLeavesTheOriginal)
{
    // RGB32 has no alpha channel, so the one found in the copy must come from the conversion. The
    // blue pixel in the last corner would show a copy that is shifted, flipped or cut short.
    QImage source(10, 20, QImage::Format_RGB32);
    source.fill(QColor(200, 10, 30));
    source.setPixelColor(9, 19, Qt::blue);
    const QPixmap original = QPixmap::fromImage(source);
    // Qt gives a pixmap a new cache key when its contents change, so an equal key afterwards shows
    // that the original was not altered.
    const qint64 originalKey = original.cacheKey();

    const QImage copied = displayGraphics::ConvertToAlphaPicture(original);

    EXPECT_EQ(copied.size(), QSize(10, 20));
    EXPECT_TRUE(copied.hasAlphaChannel());
    EXPECT_EQ(copied.pixelColor(0, 0), QColor(200, 10, 30));
    EXPECT_EQ(copied.pixelColor(9, 19), QColor(Qt::blue));
    EXPECT_EQ(original.cacheKey(), originalKey);
    EXPECT_FALSE(original.hasAlphaChannel());
    EXPECT_TRUE(displayGraphics::ConvertToAlphaPicture(QPixmap()).isNull());
}

} // namespace
