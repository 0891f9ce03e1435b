#include "base/numberkinds.h"

#include "support/locale_guard.h"

#include <gtest/gtest.h>

namespace {

using numberKinds::Kind;

struct KindCase {
    const char* name;
    Kind kind;
    const char* typed;
    bool held;
};

void PrintTo(const KindCase& c, std::ostream* out)
{
    *out << c.name;
}

class NumberKinds : public ::testing::TestWithParam<KindCase> {};

// The British settings the faults were first seen with; the comma case below
// reads "2,5" in a comma locale.
TEST_P(NumberKinds, TakeWhatTheirFieldCanHoldAndNothingElse)
{
    const LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const KindCase& c = GetParam();
    EXPECT_EQ(numberKinds::holds(c.kind, QString::fromUtf8(c.typed)), c.held) << c.typed;
}

TEST(NumberKindsInACommaLocale, AWeightTakesTheLocaleDecimalComma)
{
    const LocaleGuard locale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(numberKinds::holds(Kind::Weight, QStringLiteral("2,5")));
    EXPECT_FALSE(numberKinds::holds(Kind::Weight, QStringLiteral("-2,5")));
    EXPECT_FALSE(numberKinds::holds(Kind::Count, QStringLiteral("2,5")));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberKinds,
    ::testing::Values(KindCase{"CountWhole", Kind::Count, "3", true}, KindCase{"CountZero", Kind::Count, "0", true},
                      KindCase{"CountBlanksAndLeadingZero", Kind::Count, " 07 ", true},
                      KindCase{"CountNegative", Kind::Count, "-3", false},
                      KindCase{"CountFraction", Kind::Count, "2.5", false},
                      KindCase{"CountExponent", Kind::Count, "1e2", false},
                      KindCase{"CountPlusSign", Kind::Count, "+3", false},
                      KindCase{"CountLetters", Kind::Count, "4x", false}, KindCase{"CountEmpty", Kind::Count, "", false},
                      KindCase{"CountTooLong", Kind::Count, "1234567890", false},
                      KindCase{"WeightFraction", Kind::Weight, "2.5", true},
                      KindCase{"WeightWhole", Kind::Weight, "310", true},
                      KindCase{"WeightZero", Kind::Weight, "0", false},
                      KindCase{"WeightNegative", Kind::Weight, "-3", false},
                      KindCase{"WeightNotANumber", Kind::Weight, "nan", false},
                      KindCase{"WeightInfinite", Kind::Weight, "inf", false},
                      KindCase{"WeightLetters", Kind::Weight, "4x", false},
                      KindCase{"QuantityZero", Kind::Quantity, "0", true}, KindCase{"QuantityFraction", Kind::Quantity, "3.5", true},
                      KindCase{"QuantityNegative", Kind::Quantity, "-1", false},
                      KindCase{"MoneyCents", Kind::Money, "37.00", true}, KindCase{"MoneyZero", Kind::Money, "0", true},
                      KindCase{"MoneyPointFirst", Kind::Money, ".50", true},
                      KindCase{"MoneyNegative", Kind::Money, "-3", false},
                      KindCase{"MoneyNegativeCents", Kind::Money, "-3.00", false},
                      KindCase{"MoneyNegativePointFirst", Kind::Money, "-.50", false},
                      KindCase{"MoneyThousands", Kind::Money, "1,200", false},
                      KindCase{"MoneyLetters", Kind::Money, "4x", false},
                      KindCase{"PlaceWords", Kind::Place, "1st", true}, KindCase{"PlaceRank", Kind::Place, "1/2", true},
                      KindCase{"PlaceNumber", Kind::Place, "2", true},
                      KindCase{"PlaceNegative", Kind::Place, "-3", false},
                      KindCase{"PlaceFraction", Kind::Place, "2.5", false},
                      KindCase{"PlaceExponent", Kind::Place, "1e2", false}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

} // namespace
