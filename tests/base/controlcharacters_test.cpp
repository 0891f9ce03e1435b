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
        CleanCase{"bell delete and a c1 code", QStringLiteral("x\u0007y\u007Fz\u0085"), "xyz", "xyz", "x<BEL>y<DEL>z<U+0085>"},
        // Characters that only hide or turn text go from one-line values;
        // a note keeps them, and the joiners scripts need stay everywhere.
        CleanCase{"a zero-width space", QStringLiteral("Bella\u200B"), "Bella", QStringLiteral("Bella\u200B"), "Bella<ZWSP>"},
        CleanCase{"a mark inside a value", QStringLiteral("Be\uFEFFlla"), "Bella", QStringLiteral("Be\uFEFFlla"), "Be<BOM>lla"},
        CleanCase{"overrides and embeddings", QStringLiteral("\u202ERex\u202C \u202A\u202B\u202DMax"), "Rex Max",
                  QStringLiteral("\u202ERex\u202C \u202A\u202B\u202DMax"), "<RLO>Rex<PDF> <LRE><RLE><LRO>Max"},
        CleanCase{"isolates", QStringLiteral("\u2066a\u2067b\u2068c\u2069"), "abc",
                  QStringLiteral("\u2066a\u2067b\u2068c\u2069"), "<LRI>a<RLI>b<FSI>c<PDI>"},
        CleanCase{"the joiners stay", QStringLiteral("\u0915\u094D\u200D\u0937 \u0645\u200C\u0646"),
                  QStringLiteral("\u0915\u094D\u200D\u0937 \u0645\u200C\u0646"),
                  QStringLiteral("\u0915\u094D\u200D\u0937 \u0645\u200C\u0646"),
                  QStringLiteral("\u0915\u094D\u200D\u0937 \u0645\u200C\u0646")},
        CleanCase{"such characters alone", QStringLiteral("\u200B\uFEFF\u2066"), "", QStringLiteral("\u200B\uFEFF\u2066"),
                  "<ZWSP><BOM><LRI>"}),
    caseNames::ByField<&CleanCase::what>{});

} // namespace
