#include "base/controlcharacters.h"
#include "support/casenames.h"

#include <gtest/gtest.h>

namespace {

using controlCharacters::Lines;

struct CleanCase {
    const char* what;
    QString text;
    QString oneLine;
    QString severalLines;
    QString shown;
};

class ControlCharacters : public ::testing::TestWithParam<CleanCase> {};

TEST_P(ControlCharacters, NeverReachAStoredValue)
{
    const CleanCase& c = GetParam();
    EXPECT_EQ(controlCharacters::removed(c.text, Lines::One), c.oneLine);
    EXPECT_EQ(controlCharacters::removed(c.text, Lines::Several), c.severalLines);
    EXPECT_EQ(controlCharacters::holdsAny(c.text, Lines::One), c.oneLine != c.text);
    EXPECT_EQ(controlCharacters::shown(c.text), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ControlCharacters,
    ::testing::Values(
        CleanCase{"plain", QStringLiteral("\u00C9mile Br\u00FBl\u00E9"), QStringLiteral("\u00C9mile Br\u00FBl\u00E9"),
                  QStringLiteral("\u00C9mile Br\u00FBl\u00E9"), QStringLiteral("\u00C9mile Br\u00FBl\u00E9")},
        CleanCase{"a nul", QString::fromUtf8("Bad\0Name", 8), "BadName", "BadName", "Bad<NUL>Name"},
        CleanCase{"a tab", "Lab\tWire", "Lab Wire", "Lab Wire", "Lab<TAB>Wire"},
        CleanCase{"line ends", "a\r\nb\rc\nd", "a b c d", "a\nb\nc\nd", "a<CR><LF>b<CR>c<LF>d"},
        CleanCase{"bell delete and a c1 code", QStringLiteral("x\u0007y\u007Fz\u0085"), "xyz", "xyz", "x<BEL>y<DEL>z<U+0085>"}),
    caseNames::ByField<&CleanCase::what>{});

} // namespace
