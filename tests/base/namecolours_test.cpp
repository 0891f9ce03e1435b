/*
 * Pins down how a name becomes a colour: a numeric name takes its components from its digits,
 * other text from a hash, and the result is then shifted until it suits a light or dark desktop.
 * Components travel in the order red, blue, green, whereas QColor takes red, green, blue, so the
 * second and third swap places between the text form and the expected QColor. The tests cover the
 * whole path first and then its separate steps.
 */
#include "base/namecolours.h"

#include <QColor>
#include <QSet>

#include <gtest/gtest.h>

#include <vector>

namespace {

using displayGraphics::getColourFromHash;
using displayGraphics::getLuminence;
using displayGraphics::getNumberColours;

TEST(NameColoursTest, NameGetsItsColourForTheDesktop)
{
    // On a dark desktop all components rise together in steps of 5 until the luminance reaches
    // 128, and on a light one they fall until it is below. "abc" hashes to 1,98,120 and gains 12
    // steps, giving 61,158,180; "123" starts at 162 and loses 7 steps, giving 127.
    struct Case {
        const char* name;
        bool dark;
        QColor expected;
    };
    const std::vector<Case> cases = {
        {"abc", false, QColor(1, 120, 98)},    {"abc", true, QColor(61, 180, 158)},
        {"123", false, QColor(127, 127, 127)}, {"123", true, QColor(162, 162, 162)},
        {"", false, QColor(0, 0, 0)},          {"", true, QColor(130, 130, 130)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.dark ? " dark" : " light"));
        const QColor colour = displayGraphics::getNameColor(QString::fromUtf8(c.name), false, c.dark);
        EXPECT_EQ(colour, c.expected);
        EXPECT_EQ(colour.alpha(), 255);
    }
}

TEST(NameColoursTest, ComponentsRaisedPast255ShowAs255)
{
    // 20 steps lead to 100, 100, 355; the third component is green.
    EXPECT_EQ(displayGraphics::nameColourFrom(0, 0, 255, true), QColor(100, 255, 100));
    // The luminance here is about 30, already dark enough for a light desktop, so no step is taken
    // and only the swap of blue and green shows.
    EXPECT_EQ(displayGraphics::nameColourFrom(3, 0, 255, false), QColor(3, 255, 0));
}

TEST(NameColoursTest, RandomColoursStayReadableOnALightDesktop)
{
    QSet<QRgb> seen;
    for (int i = 0; i < 200; ++i) {
        const QColor colour = displayGraphics::getNameColor(QStringLiteral("abc"), true, false);
        // The luminance weighs red, blue, green in that order (blue holds the second component).
        const double luminance = 0.299 * colour.red() + 0.587 * colour.blue() + 0.114 * colour.green();
        EXPECT_LT(luminance, 128.0);
        seen.insert(colour.rgb());
    }
    // More than one distinct colour in 200 draws proves that the random flag overrides the fixed
    // colour of "abc".
    EXPECT_GT(seen.size(), 1);
}

TEST(NameColoursTest, HashColourOfText)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // The components are the high, low and middle byte of the hash, in that order. For "abc",
    // 97*961 + 98*31 + 99 = 96354, which is 0x017862, hence 1, 98 (0x62) and 120 (0x78).
    const std::vector<Case> cases = {
        {"abc", "1,98,120"},
        {"", "0,0,0"},
        {"\xc3\xa9", "0,233,0"},              // é counts its code point, not its two bytes
        {"\xf0\x9f\x98\x80", "1,0,246"},      // one character beyond 16 bits: 128512
        {"zzzzzzzzzzzz", nullptr},            // stays within the 24-bit range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString colour = getColourFromHash(QString::fromUtf8(c.text));
        if (c.expected) {
            EXPECT_EQ(colour, QString::fromLatin1(c.expected));
        } else {
            for (const QString& part : colour.split(QLatin1Char(','))) EXPECT_LE(part.toInt(), 255);
        }
    }
}

TEST(NameColoursTest, NumberColoursFromThreeDigits)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // One or two digits still yield three components, a sign and a point are accepted, and empty
    // text yields an empty string.
    const std::vector<Case> cases = {
        {"4567", "36,54,54"}, {"123", "162,162,162"}, {"-1.5", "90,162,162"},
        {"5", "54,54,54"},    {"12", "162,162,162"},  {"9876543", "126,90,54"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(getNumberColours(QString::fromLatin1(c.text)), QString::fromLatin1(c.expected));
    }
}

TEST(NameColoursTest, LuminenceChoosesTheBackgroundAColourSuits)
{
    struct Case {
        const char* components;
        const char* expected;
    };
    // Green at 219 weighs 128.55 and at 218 only 127.97, which places the limit at 128. A fraction
    // is cut off before weighing: 428.9 counts as 428 (127.97), though unrounded it would pass the
    // limit. Values above 255 are accepted, but fewer than three components or letters give an
    // empty answer.
    const std::vector<Case> cases = {
        {"128,128,128", "Light Mode"},  // the weighted sum falls just below 128
        {"127,128,128", "Light Mode"}, {"255,255,255", "Dark Mode"}, {"0,0,0", "Light Mode"},
        {"1,98,120", "Light Mode"},    {"162,162,162", "Dark Mode"}, {"0,219,0", "Dark Mode"},
        {"0,218,0", "Light Mode"},     {"428.9,0,0", "Light Mode"},  {"429,0,0", "Dark Mode"},
        {"1,2", ""},
        {"a,b,c", ""},                 {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.components);
        EXPECT_EQ(getLuminence(QString::fromLatin1(c.components)), QString::fromLatin1(c.expected));
    }
}

TEST(NameColoursTest, NumericNames)
{
    struct Case {
        const char* name;
        bool numeric;
    };
    // A number is an optional sign and digits with at most one point, which may stand first or
    // last but not alone. Exponents, commas and blanks make the name plain text.
    const std::vector<Case> cases = {
        {"123", true},  {"-4", true},   {"+1.5", true}, {".5", true},   {"12.", true},
        {"", false},    {"abc", false}, {"1e5", false}, {"1,5", false}, {"- 3", false},
        {" 12", false}, {".", false},   {"1.2.3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(displayGraphics::isNumericName(QString::fromLatin1(c.name)), c.numeric);
    }
}

} // namespace
