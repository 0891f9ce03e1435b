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
                  "<ZWSP><BOM><LRI>"},
        // Every format character goes, and the fillers.
        CleanCase{"a word joiner", QStringLiteral("Ma\u2060x"), "Max", QStringLiteral("Ma\u2060x"), "Ma<WJ>x"},
        CleanCase{"a soft hyphen and separators of no width", QStringLiteral("Bel\u00ADla\u180E\u061C"), "Bella",
                  QStringLiteral("Bel\u00ADla\u180E\u061C"), "Bel<SHY>la<MVS><ALM>"},
        CleanCase{"direction marks", QStringLiteral("Nova\u200F \u200ELuna"), "Nova Luna",
                  QStringLiteral("Nova\u200F \u200ELuna"), "Nova<RLM> <LRM>Luna"},
        CleanCase{"fillers", QStringLiteral("\u034FRex\u115F\u1160\u3164\uFFA0"), "Rex",
                  QStringLiteral("\u034FRex\u115F\u1160\u3164\uFFA0"), "<CGJ>Rex<U+115F><U+1160><U+3164><U+FFA0>"},
        CleanCase{"format characters of no list", QStringLiteral("a\u2061b\uFFF9c\U0001D173d\U000E0001"), "abcd",
                  QStringLiteral("a\u2061b\uFFF9c\U0001D173d\U000E0001"), "a<U+2061>b<U+FFF9>c<U+1D173>d<U+E0001>"},
        // What shows only on a character before it goes where none stands.
        CleanCase{"a lone tag", QStringLiteral("\U000E0041"), "", QStringLiteral("\U000E0041"), "<U+E0041>"},
        CleanCase{"a lone variation selector", QStringLiteral("\uFE0F"), "", QStringLiteral("\uFE0F"), "<VS16>"},
        CleanCase{"a lone combining mark", QStringLiteral("\u0301"), "", QStringLiteral("\u0301"), "<U+0301>"},
        CleanCase{"marks after a blank", QStringLiteral("Rex \u0301\uFE0F"), "Rex ", QStringLiteral("Rex \u0301\uFE0F"),
                  "Rex <U+0301><VS16>"},
        CleanCase{"joiners at the ends join nothing", QStringLiteral("\u200DBella\u200C \u200D"), "Bella ",
                  QStringLiteral("\u200DBella\u200C \u200D"), "<ZWJ>Bella<ZWNJ> <ZWJ>"},
        CleanCase{"marks of nothing alone", QStringLiteral("\u2060\u200F\u00AD"), "", QStringLiteral("\u2060\u200F\u00AD"),
                  "<WJ><RLM><SHY>"},
        // What a script or an emoji needs stays.
        CleanCase{"what scripts and emoji need",
                  QStringLiteral("e\u0301 \U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F "
                                 "\u2764\uFE0F \U0001F468\u200D\U0001F469 1\uFE0F\u20E3 \U0001F3F3\uFE0F\u200D\U0001F308 "
                                 "\u0661\u0600\u0662"),
                  QStringLiteral("e\u0301 \U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F "
                                 "\u2764\uFE0F \U0001F468\u200D\U0001F469 1\uFE0F\u20E3 \U0001F3F3\uFE0F\u200D\U0001F308 "
                                 "\u0661\u0600\u0662"),
                  QStringLiteral("e\u0301 \U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F "
                                 "\u2764\uFE0F \U0001F468\u200D\U0001F469 1\uFE0F\u20E3 \U0001F3F3\uFE0F\u200D\U0001F308 "
                                 "\u0661\u0600\u0662"),
                  QStringLiteral("e\u0301 \U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F "
                                 "\u2764\uFE0F \U0001F468\u200D\U0001F469 1\uFE0F\u20E3 \U0001F3F3\uFE0F\u200D\U0001F308 "
                                 "\u0661\u0600\u0662")}),
    caseNames::ByField<&CleanCase::what>{});

} // namespace
