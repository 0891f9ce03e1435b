/*
 * Checks how texts become whole cents and how amounts become texts again. One table of ReadCase
 * values feeds both parameterized tests, so the lenient read() and the strict readWhole() are held
 * to the same texts in the default locale and in a German one. The plain tests cover text output,
 * arithmetic and display through a pattern.
 */
#include "base/money.h"

#include "support/locale_guard.h"
#include "support/casenames.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

struct ReadCase {
    const char* text;
    std::int64_t cents;     // what read() gives
    bool whole;             // whether readWhole() accepts the text
};

class MoneyReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(MoneyReading, ReadsTheNumberAtTheStartInCents)
{
    const ReadCase& c = GetParam();
    EXPECT_EQ(Money::read(QString::fromUtf8(c.text)).cents(), c.cents);
    const std::optional<Money> whole = Money::readWhole(QString::fromUtf8(c.text));
    EXPECT_EQ(whole.has_value(), c.whole);
    if (whole) {
        EXPECT_EQ(whole->cents(), c.cents);
    }
}

TEST_P(MoneyReading, ReadsTheSameInACommaLocale)
{
    // German uses the comma as its decimal sign. The same table must still hold, so "12.5" stays
    // 1250 cents and "1,200" still ends at the comma.
    const LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    const ReadCase& c = GetParam();
    EXPECT_EQ(Money::read(QString::fromUtf8(c.text)).cents(), c.cents);
    EXPECT_EQ(Money::readWhole(QString::fromUtf8(c.text)).has_value(), c.whole);
}

// read() takes the number at the start and drops the rest: "1,200" gives 1, so 100 cents, and
// "12.5.1" gives 1250. Halves round away from zero, 0.005 to 1 and -0.005 to -1. Leading zeros do
// not count towards the size limit, while sixteen nines are refused and read as 0.
INSTANTIATE_TEST_SUITE_P(Texts, MoneyReading,
                         ::testing::Values(ReadCase{"12.5", 1250, true}, ReadCase{"12.50", 1250, true},
                                           ReadCase{"1,200", 100, false}, ReadCase{"abc", 0, false},
                                           ReadCase{"-3", -300, true}, ReadCase{"0.005", 1, true},
                                           ReadCase{"0.004", 0, true}, ReadCase{"-0.005", -1, true},
                                           ReadCase{"19.999", 2000, true}, ReadCase{" 150 ", 15000, true},
                                           ReadCase{".5", 50, true}, ReadCase{"12.", 1200, true},
                                           ReadCase{"12 each", 1200, false}, ReadCase{"12.5.1", 1250, false},
                                           ReadCase{"", 0, false}, ReadCase{"-", 0, false},
                                           ReadCase{".", 0, false}, ReadCase{"$12", 0, false},
                                           ReadCase{"+7.25", 725, true},
                                           ReadCase{"0000000000000000000012", 1200, true},
                                           ReadCase{"9999999999999999", 0, false}),
                         [](const auto& info) { return caseNames::spelledOut(info.param.text, info.index); });

TEST(Money, PlainTextKeepsWholeAmountsWithoutDecimals)
{
    // Decimals appear as a pair or not at all. For -5 the sign has to survive although the whole
    // part is 0.
    const std::pair<std::int64_t, const char*> cases[] = {
        {15000, "150"}, {1250, "12.50"}, {5, "0.05"}, {-300, "-3"}, {-1250, "-12.50"}, {0, "0"}, {-5, "-0.05"}};
    for (const auto& [cents, text] : cases) {
        EXPECT_EQ(Money::fromCents(cents).plainText(), QString::fromLatin1(text)) << cents;
        EXPECT_EQ(Money::read(QString::fromLatin1(text)).cents(), cents) << text;
    }
}

TEST(Money, DifferencesAreExactToTheCent)
{
    // In cents this is 1999 - 999 = 1000. Binary fractions would miss both this result and the sum
    // of ten times 0.10 below.
    const Money owing = Money::read(u"19.99") - Money::read(u"9.99");
    EXPECT_EQ(owing.plainText(), QStringLiteral("10"));
    Money total;
    for (int k = 0; k < 10; ++k) total += Money::read(u"0.10");
    EXPECT_EQ(total, Money::read(u"1"));
}

TEST(Money, ShownThroughTheCountryPattern)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(Money::read(u"150").shown(QStringLiteral("$###,###.00"), english), QStringLiteral("$150.00"));
    // A # place shows nothing when it has no digit, so zero has no figure before the point.
    EXPECT_EQ(Money().shown(QStringLiteral("$###,###.00"), english), QStringLiteral("$.00"));
    EXPECT_EQ(Money::read(u"1234.5").shown(QStringLiteral("$###,###.00"), english), QStringLiteral("$1,234.50"));
    EXPECT_EQ(Money::read(u"-50").shown(QStringLiteral("$###,###.00"), english), QStringLiteral("-$50.00"));
}

} // namespace
