#include "base/textnumbers.h"

#include "support/locale_guard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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

TEST(TextNumbers, IsNumericTakesWholeNumbersInEitherNotation)
{
    LocaleGuard locale(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        const char* text;
        bool numeric;
    };
    const Case cases[] = {
        {"12", true},   {"12.5", true}, {"12,5", true}, {" 7 ", true}, {"-3", true},   {"", false},
        {" ", false},   {"abc", false}, {"12a", false}, {"nan", false}, {"inf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textnumbers::isNumeric(QString::fromUtf8(c.text)), c.numeric);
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

TEST(TextNumbers, ATypedNumberIsTheWholeTextInTheLocaleOrWithAPoint)
{
    struct Case {
        QLocale::Language language;
        QLocale::Country country;
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {QLocale::German, QLocale::Germany, "2,5", 2.5},
        {QLocale::German, QLocale::Germany, "2.5", 2.5},
        {QLocale::German, QLocale::Germany, " 13 ", 13},
        {QLocale::German, QLocale::Germany, "1.234,5", 1234.5},
        {QLocale::English, QLocale::UnitedKingdom, "2.5", 2.5},
        {QLocale::English, QLocale::UnitedKingdom, "2,5", std::nullopt},
        {QLocale::English, QLocale::UnitedKingdom, "-3", -3},
        {QLocale::English, QLocale::UnitedKingdom, "3 lb", std::nullopt},
        {QLocale::English, QLocale::UnitedKingdom, "", std::nullopt},
        {QLocale::English, QLocale::UnitedKingdom, "nan", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + QLocale::languageToString(c.language).toStdString());
        LocaleGuard locale{QLocale(c.language, c.country)};
        EXPECT_EQ(textnumbers::typedNumber(QString::fromUtf8(c.text)), c.value);
    }
}

TEST(TextNumbers, AStoredNumberReadsWithAPointInEveryLocale)
{
    struct Case {
        QLocale::Language language;
        QLocale::Country country;
        const char* text;
        double value;
    };
    const Case cases[] = {
        {QLocale::German, QLocale::Germany, "3.25", 3.25},
        {QLocale::German, QLocale::Germany, "2,5", 2.5}, // written in the user's notation before
        {QLocale::English, QLocale::UnitedKingdom, "3.25", 3.25},
        {QLocale::English, QLocale::UnitedKingdom, "1,000.5", 1000.5},
        {QLocale::English, QLocale::UnitedKingdom, "heavy", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LocaleGuard locale{QLocale(c.language, c.country)};
        EXPECT_DOUBLE_EQ(textnumbers::storedReading(QString::fromUtf8(c.text)), c.value);
    }
}

TEST(TextNumbers, AnIdIsWrittenAsTheDatabaseWritesIntegerIds)
{
    const struct {
        const char* id;
        const char* canonical;
    } cases[] = {{"5", "5"}, {"05", "5"}, {" 12 ", "12"}, {"-3", "-3"}, {"", ""}, {"12a", "12a"}, {"1.5", "1.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(textnumbers::canonicalId(QString::fromLatin1(c.id)), QString::fromLatin1(c.canonical));
    }
}

} // namespace
