// Lines of text within a width, measured on the recording surface.
#include "base/recordinggraphics.h"
#include "base/textwrap.h"

#include <gtest/gtest.h>

namespace {

TEST(TextWrap, LinesBreakAtLineEndsAndBetweenWordsWithinTheWidth)
{
    RecordingGraphics g(500, 500);
    g.setTextSize(10);
    const double word = g.stringWidth(QStringLiteral("aaaa"));
    const double blank = g.stringWidth(QStringLiteral(" "));
    const struct {
        const char* text;
        double width;
        QStringList lines;
    } cases[] = {
        {"aaaa aaaa aaaa", word * 3 + blank * 2 + 1, {"aaaa aaaa aaaa"}},
        {"aaaa aaaa aaaa", word * 2 + blank + 1, {"aaaa aaaa ", "aaaa"}},
        {"aaaa aaaa", word + 1, {"aaaa ", "aaaa"}},
        {"aaaa\n\naaaa", 1000, {"aaaa", "", "aaaa"}},
        {"aaaaaaaa", word + 1, {"aaaa", "aaaa"}},
        {"", 100, {""}},
        {"aaaa aaaa", 0, {"aaaa aaaa"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textwrap::wrappedLines(g, QString::fromLatin1(c.text), c.width), c.lines);
    }
}

TEST(TextWrap, LinesAreDrawnOneLineSpacingApartWithoutTrailingBlanks)
{
    RecordingGraphics g(500, 500);
    g.setTextSize(10);
    textwrap::drawLines(g, {QStringLiteral("one "), QString(), QStringLiteral("three")}, 20, 100);
    const auto texts = g.itemsOf(RecordingGraphics::Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("one"));
    EXPECT_EQ(texts[0].position, QPointF(20, 100));
    EXPECT_DOUBLE_EQ(texts[1].position.y(), 100 + 2 * g.lineSpacing());
}

} // namespace
