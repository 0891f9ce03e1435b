/*
 * Checks which typed texts each kind of number field accepts and in what form they are stored. A
 * table of named cases feeds one parameterised test that asks holds and storedForm about the same
 * text, so that the two cannot drift apart. Separate tests cover a comma locale and belowLeast,
 * which tells a number that is too small from a text that is no number. The functions take no
 * locale argument, so each test puts one in force with a guard before calling them.
 */
#include "base/numberkinds.h"

#include "support/locale_guard.h"

#include <gtest/gtest.h>

namespace {

using numberKinds::Kind;

// One row of the parameterised test: a text typed into a field of the given kind, and what should
// come of it.
struct KindCase {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits, as
    // GoogleTest demands.
    const char* name;
    Kind kind;
    const char* typed;
    const char* stored; // none when the kind holds no number in it
};

// GoogleTest finds this function through the namespace of KindCase, so it must stay in the same
// one. Without it, failure output would show the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* out)
{
    *out << c.name;
}

class NumberKinds : public ::testing::TestWithParam<KindCase> {};

// The British settings the faults were first seen with; the comma case below
// reads "2,5" in a comma locale.
// What is taken is stored in the form the check read: no sign, exponent or
// blanks a later reader would read another way.
TEST_P(NumberKinds, TakeWhatTheirFieldCanHoldAndStoreItAsRead)
{
    // Must come before the calls below, which read the text by the locale in force.
    const LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const KindCase& c = GetParam();
    const QString typed = QString::fromUtf8(c.typed);
    // A null stored form doubles as the expected refusal, so a row cannot claim that a text is
    // refused and yet give a form for it.
    EXPECT_EQ(numberKinds::holds(c.kind, typed), c.stored != nullptr) << c.typed;
    // A refused text comes back exactly as typed, blanks included, so nothing the user entered is
    // lost.
    EXPECT_EQ(numberKinds::storedForm(c.kind, typed), c.stored ? QString::fromUtf8(c.stored) : typed) << c.typed;
}

TEST(NumberKindsInACommaLocale, AWeightTakesTheLocaleDecimalComma)
{
    const LocaleGuard locale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(numberKinds::holds(Kind::Weight, QStringLiteral("2,5")));
    // Blanks go, but the comma stays: the stored text keeps the locale's separator and is not
    // turned into a point.
    EXPECT_EQ(numberKinds::storedForm(Kind::Weight, QStringLiteral(" 2,5 ")), QStringLiteral("2,5"));
    // A leading zero is dropped in front of a comma just as in front of a point.
    EXPECT_EQ(numberKinds::storedForm(Kind::Weight, QStringLiteral("02,5")), QStringLiteral("2,5"));
    // Read with the comma this is zero, and a weight must be above zero.
    EXPECT_TRUE(numberKinds::belowLeast(Kind::Weight, QStringLiteral("0,0")));
    EXPECT_FALSE(numberKinds::holds(Kind::Weight, QStringLiteral("-2,5")));
    // The comma makes a fraction here, and a count takes whole numbers only.
    EXPECT_FALSE(numberKinds::holds(Kind::Count, QStringLiteral("2,5")));
}

// A number under what the kind holds is told apart from a text that holds
// no number, so that its message can name what the box must hold.
TEST(NumberKindsBelowLeast, ANumberUnderTheKindsLeastIsToldApartFromNoNumber)
{
    const LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The least differs by kind: a weight must exceed 0, so "0" and "-0" are below it, while 0 is
    // allowed for counts, quantities and money. "1e2" and "+3" are not read as numbers and so are
    // not below anything. A place has no least: "-3" is refused by holds but not reported here.
    const struct {
        Kind kind;
        const char* typed;
        bool below;
    } cases[] = {
        {Kind::Weight, "0", true},      {Kind::Weight, " 0.00 ", true}, {Kind::Weight, "-2.5", true},
        {Kind::Weight, "-0", true},     {Kind::Weight, "2.5", false},  {Kind::Weight, "heavy", false},
        {Kind::Weight, "1e2", false},   {Kind::Weight, "+3", false},   {Kind::Weight, "", false},
        {Kind::Count, "-1", true},      {Kind::Count, "0", false},     {Kind::Count, "2.5", false},
        {Kind::Quantity, "-1", true},   {Kind::Quantity, "0", false},  {Kind::Money, "-3.00", true},
        {Kind::Money, "0", false},      {Kind::Place, "-3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberKinds::belowLeast(c.kind, QString::fromLatin1(c.typed)), c.below)
            << int(c.kind) << " '" << c.typed << "'";
}

// Leading zeros are dropped down to the last one before a point or the end ("00.5" gives "0.5",
// "00" gives "0"), while trailing zeros and a leading point stay ("2.50", ".5"). The thousands
// comma in "1,200" passes for a weight but not for money. A place may be words or a rank such as
// "1/2", yet a text that reads as a negative, fractional or exponent number is refused. The lambda
// at the end names each test after its row instead of its index.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberKinds,
    ::testing::Values(
                      KindCase{"CountWhole", Kind::Count, "3", "3"},
                      KindCase{"CountZero", Kind::Count, "0", "0"},
                      KindCase{"CountBlanksAndLeadingZero", Kind::Count, " 07 ", "7"},
                      KindCase{"CountNegative", Kind::Count, "-3", nullptr},
                      KindCase{"CountFraction", Kind::Count, "2.5", nullptr},
                      KindCase{"CountExponent", Kind::Count, "1e2", nullptr},
                      KindCase{"CountPlusSign", Kind::Count, "+3", nullptr},
                      KindCase{"CountLetters", Kind::Count, "4x", nullptr},
                      KindCase{"CountEmpty", Kind::Count, "", nullptr},
                      KindCase{"CountTooLong", Kind::Count, "1234567890", nullptr},
                      KindCase{"WeightFraction", Kind::Weight, "2.5", "2.5"},
                      KindCase{"WeightBlanks", Kind::Weight, " 2.50 ", "2.50"},
                      KindCase{"WeightPointFirst", Kind::Weight, ".5", ".5"},
                      KindCase{"WeightWhole", Kind::Weight, "310", "310"},
                      KindCase{"WeightBlanksAndLeadingZero", Kind::Weight, " 07 ", "7"},
                      KindCase{"WeightLeadingZeros", Kind::Weight, "007.50", "7.50"},
                      KindCase{"WeightZerosBeforeThePoint", Kind::Weight, "00.5", "0.5"},
                      KindCase{"WeightUnderOne", Kind::Weight, "0.5", "0.5"},
                      KindCase{"WeightZero", Kind::Weight, "0", nullptr},
                      KindCase{"WeightNegative", Kind::Weight, "-3", nullptr},
                      KindCase{"WeightExponent", Kind::Weight, "1e2", nullptr},
                      KindCase{"WeightPlusSign", Kind::Weight, "+3", nullptr},
                      KindCase{"WeightThousands", Kind::Weight, "1,200", "1,200"},
                      KindCase{"WeightNotANumber", Kind::Weight, "nan", nullptr},
                      KindCase{"WeightInfinite", Kind::Weight, "inf", nullptr},
                      KindCase{"WeightLetters", Kind::Weight, "4x", nullptr},
                      KindCase{"QuantityZero", Kind::Quantity, "0", "0"},
                      KindCase{"QuantityFraction", Kind::Quantity, " 3.5", "3.5"},
                      KindCase{"QuantityLeadingZero", Kind::Quantity, "03", "3"},
                      KindCase{"QuantityZeros", Kind::Quantity, "00", "0"},
                      KindCase{"QuantityNegative", Kind::Quantity, "-1", nullptr},
                      KindCase{"QuantityExponent", Kind::Quantity, "1e1", nullptr},
                      KindCase{"QuantityPlusSign", Kind::Quantity, "+1", nullptr},
                      KindCase{"MoneyCents", Kind::Money, "37.00", "37.00"},
                      KindCase{"MoneyZero", Kind::Money, "0", "0"},
                      KindCase{"MoneyBlanks", Kind::Money, " 12.5 ", "12.5"},
                      KindCase{"MoneyPointFirst", Kind::Money, ".50", ".50"},
                      KindCase{"MoneyLeadingZero", Kind::Money, "012.50", "12.50"},
                      KindCase{"MoneyNegative", Kind::Money, "-3", nullptr},
                      KindCase{"MoneyNegativeCents", Kind::Money, "-3.00", nullptr},
                      KindCase{"MoneyNegativePointFirst", Kind::Money, "-.50", nullptr},
                      KindCase{"MoneyNegativeZero", Kind::Money, "-0", nullptr},
                      KindCase{"MoneyPlusSign", Kind::Money, "+5", nullptr},
                      KindCase{"MoneyThousands", Kind::Money, "1,200", nullptr},
                      KindCase{"MoneyLetters", Kind::Money, "4x", nullptr},
                      KindCase{"PlaceWords", Kind::Place, "1st", "1st"},
                      KindCase{"PlaceRank", Kind::Place, "1/2", "1/2"},
                      KindCase{"PlaceNumber", Kind::Place, "2", "2"},
                      KindCase{"PlaceNegative", Kind::Place, "-3", nullptr},
                      KindCase{"PlaceFraction", Kind::Place, "2.5", nullptr},
                      KindCase{"PlaceExponent", Kind::Place, "1e2", nullptr}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

} // namespace
