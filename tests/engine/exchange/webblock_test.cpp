#include "engine/exchange/webblock.h"
#include "support/casenames.h"

#include <gtest/gtest.h>

namespace {

// The block as the program's pages pack it: each UTF-8 byte of a
// non-ASCII character, else each character, as four digits, groups reversed.
QString packed(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        const QByteArray bytes = c.unicode() < 0x80 ? QByteArray(1, static_cast<char>(c.unicode())) : QString(c).toUtf8();
        for (const char byte : bytes)
            digits.prepend(QStringLiteral("%1").arg(static_cast<unsigned char>(byte), 4, 10, QLatin1Char('0')));
    }
    return digits;
}

struct BlockCase {
    const char* what;
    const char* page;
    const char* text; // nullptr: refused
};

class Unscramble : public ::testing::TestWithParam<BlockCase> {};

TEST_P(Unscramble, ReadsTheBlockOnly)
{
    const BlockCase& c = GetParam();
    const std::optional<QString> text = webblock::unscramble(QString::fromUtf8(c.page));
    if (!c.text) {
        EXPECT_FALSE(text.has_value()) << c.page;
        return;
    }
    ASSERT_TRUE(text.has_value()) << c.page;
    EXPECT_EQ(*text, QString::fromUtf8(c.text)) << c.page;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, Unscramble,
    ::testing::Values(BlockCase{"a block inside a page", "x<!--t:::00660065-->y</html>", "AB"},
                      BlockCase{"marker in capitals", "<!--T:::00660065-->", "AB"},
                      BlockCase{"digits after the block", "<!--t:::00660065-->2024 footer 0067</html>", "AB"},
                      BlockCase{"an empty block", "<!--t:::-->", ""},
                      BlockCase{"short last group, no comment end", "<!--t:::0066065", "AB"},
                      BlockCase{"a byte that is no UTF-8 keeps its own code", "<!--t:::0233-->", "\u00e9"},
                      BlockCase{"groups of no digits add nothing", "<!--t:::0066ab  0065-->", "AB"},
                      BlockCase{"a page with no block", "<html>no block</html>", nullptr},
                      BlockCase{"an empty page", "", nullptr}),
    caseNames::ByField<&BlockCase::what>{});

// A NUL in the block stays in the text: the import takes it out and names it.
TEST(UnscrambleText, ACodeZeroStaysForTheImportToName)
{
    EXPECT_EQ(webblock::unscramble(QStringLiteral("<!--t:::00000065-->")), QStringLiteral("A") + QChar(0));
}

TEST(UnscrambleText, UnicodeComesThroughByItsBytes)
{
    const QString text = QStringLiteral("Émile & Zoë, 1\nRex");
    EXPECT_EQ(webblock::unscramble(QStringLiteral("<!--t:::") + packed(text) + QStringLiteral("-->")), text);
}

TEST(UnscrambleText, CharacterCodesAboveAByteStandAlone)
{
    // Pages of older writers give such a character its own code.
    EXPECT_EQ(webblock::unscramble(QStringLiteral("t:::00658364")), QStringLiteral("\u20ACA"));
}

TEST(UnscrambleText, BytesOfACodePageAreReadAsWindows1252AndSaidSo)
{
    // "\x80\x93" then "ok", groups reversed.
    const std::optional<webblock::Block> block = webblock::unscrambleBlock(QStringLiteral("t:::0107011101470128"));
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(block->text, QStringLiteral("\u20AC\u201Cok"));
    EXPECT_TRUE(block->reading.windows1252());
    const std::optional<webblock::Block> utf8 = webblock::unscrambleBlock(QStringLiteral("<!--t:::") + packed(QStringLiteral("\u20AC")) + QStringLiteral("-->"));
    ASSERT_TRUE(utf8.has_value());
    EXPECT_EQ(utf8->text, QStringLiteral("\u20AC"));
    EXPECT_TRUE(utf8->reading.plainUtf8());
}

TEST(UnscrambleText, AStrayByteInARunOfUtf8LeavesItsLettersWhole)
{
    // "\xC3\xA9\xFF" in one run: "é" then a byte of no UTF-8 character.
    const std::optional<webblock::Block> block = webblock::unscrambleBlock(QStringLiteral("t:::025501690195"));
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(block->text, QStringLiteral("\u00E9\u00FF"));
    EXPECT_EQ(block->reading.strayBytes, 1);
    EXPECT_EQ(block->reading.utf8Characters, 1);
}

TEST(UnscrambleText, ALongBlockIsReadWhole)
{
    QString text;
    for (int i = 0; i < 30000; ++i) text += QLatin1Char('a' + i % 26);
    const std::optional<QString> read = webblock::unscramble(QStringLiteral("t:::") + packed(text) + QStringLiteral("-->"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, text);
}

} // namespace
