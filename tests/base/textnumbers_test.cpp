#include "base/textnumbers.h"

#include "support/locale_guard.h"

#include <gtest/gtest.h>

namespace {

TEST(TextNumbers, PlainReadingTakesTheNumberAtTheStart)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"12 am", 12},  {"  -3.5kg", -3.5}, {"+7", 7},     {"12.", 12},   {".5", 0.5},
        {"£12", 0},     {"", 0},            {"abc", 0},    {"-", 0},      {"1,5", 1},
        {"007", 7},     {"2.25", 2.25},     {"3.2.1", 3.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(textnumbers::plainReading(QString::fromUtf8(c.text)), c.value);
    }
}

TEST(TextNumbers, LocaleReadingUsesTheLocaleSeparators)
{
    {
        LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        EXPECT_DOUBLE_EQ(textnumbers::localeReading(QStringLiteral("1,234.5")), 1234.5);
        EXPECT_DOUBLE_EQ(textnumbers::localeReading(QStringLiteral(" 2.25 ")), 2.25);
        EXPECT_DOUBLE_EQ(textnumbers::localeReading(QStringLiteral("abc")), 0);
        EXPECT_DOUBLE_EQ(textnumbers::localeReading(QString()), 0);
        EXPECT_DOUBLE_EQ(textnumbers::localeReading(QStringLiteral("nan")), 0);
        EXPECT_DOUBLE_EQ(textnumbers::localeReading(QStringLiteral("-inf")), 0);
    }
    {
        LocaleGuard locale(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_DOUBLE_EQ(textnumbers::localeReading(QStringLiteral("2,25")), 2.25);
        EXPECT_DOUBLE_EQ(textnumbers::localeReading(QStringLiteral("1.234,5")), 1234.5);
    }
}

TEST(TextNumbers, DatabaseReadingReadsTheLeadingNumberAsSqliteDoes)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"12", 12},      {" \t-3.5kg", -3.5}, {"2e3", 2000},  {"2e", 2},     {"1.5E-1x", 0.15},
        {".5", 0.5},     {"+7", 7},           {"abc", 0},     {"", 0},       {"-", 0},
        {"e5", 0},       {"12 am", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(textnumbers::databaseReading(QString::fromUtf8(c.text)), c.expected);
    }
}

TEST(TextNumbers, IsNumberTakesTheWholeTextPlainOrInTheUsersFormAndNeverABlank)
{
    LocaleGuard locale(QLocale(QLocale::German, QLocale::Germany));
    const struct {
        const char* text;
        bool number;
    } cases[] = {
        {"28", true},  {" 28.5 ", true}, {"21,9", true}, {"-3", true},  {"", false},
        {" ", false},  {"x", false},     {"3x", false},  {"inf", false}, {"nan", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textnumbers::isNumber(QString::fromUtf8(c.text)), c.number);
    }
}

} // namespace
