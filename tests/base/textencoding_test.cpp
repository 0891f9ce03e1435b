#include "base/textencoding.h"
#include "support/casenames.h"

#include <gtest/gtest.h>

namespace {

struct Utf8Case {
    const char* what;
    QByteArray bytes;
    bool utf8;
};

class Utf8Checks : public ::testing::TestWithParam<Utf8Case> {};

// Whole, and a byte at a time: a character cut between pieces still counts.
TEST_P(Utf8Checks, TellUtf8FromOtherBytes)
{
    const Utf8Case& c = GetParam();
    textEncoding::Utf8Check whole;
    whole.feed(c.bytes);
    EXPECT_EQ(whole.valid(), c.utf8);
    textEncoding::Utf8Check byByte;
    for (const char byte : c.bytes) byByte.feed(QByteArrayView(&byte, 1));
    EXPECT_EQ(byByte.valid(), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, Utf8Checks,
    ::testing::Values(Utf8Case{"ascii", "Rex,male", true}, Utf8Case{"nothing", "", true},
                      Utf8Case{"letters of two three and four bytes", "M\xC3\xBCller \xE2\x82\xAC \xF0\x9F\x90\x95", true},
                      Utf8Case{"latin1 letter", "M\xFCller", false},
                      Utf8Case{"windows1252 euro", "\x80", false},
                      Utf8Case{"a continuation byte alone", "a\xA9", false},
                      Utf8Case{"overlong two bytes", "\xC0\x80", false},
                      Utf8Case{"overlong three bytes", "\xE0\x80\x80", false},
                      Utf8Case{"surrogate half", "\xED\xA0\x80", false},
                      Utf8Case{"above U+10FFFF", "\xF4\x90\x80\x80", false},
                      Utf8Case{"lead byte F5", "\xF5\x80\x80\x80", false},
                      Utf8Case{"letter cut at the end", "ok\xE2\x82", false},
                      Utf8Case{"lead before ascii", "\xC3" "a", false}),
    caseNames::ByField<&Utf8Case::what>{});

TEST(Windows1252, EveryByteKeepsALetter)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte) all.append(static_cast<char>(byte));
    const QString text = textEncoding::fromWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    // Latin-1's letters stand at their own codes.
    for (int byte = 0xA0; byte < 256; ++byte) EXPECT_EQ(text[byte].unicode(), byte);
    EXPECT_EQ(textEncoding::fromWindows1252("\x80\x93\x94\x9C\x8A\x9F"), QStringLiteral("\u20AC\u201C\u201D\u0153\u0160\u0178"));
    EXPECT_EQ(textEncoding::fromWindows1252("M\xFCller K\xE4tzchen"), QStringLiteral("M\u00FCller K\u00E4tzchen"));
    // Bytes the code page leaves unassigned keep their codes.
    EXPECT_EQ(textEncoding::fromWindows1252("\x81\x8D\x8F\x90\x9D"), QStringLiteral("\u0081\u008D\u008F\u0090\u009D"));
}

TEST(ReadAsNote, NamesTheEncodingOnlyWhenNotUtf8)
{
    EXPECT_TRUE(textEncoding::readAsNote(textEncoding::Encoding::Utf8).isEmpty());
    EXPECT_TRUE(textEncoding::readAsNote(textEncoding::Encoding::Windows1252).contains(QStringLiteral("Windows-1252")));
}

} // namespace
