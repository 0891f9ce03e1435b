// How the columns of a printed or PDF list share the page: what a text asks
// of its column, and the widths the columns get from what they need.
#include "base/columnlayout.h"
#include "base/recordinggraphics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using columnLayout::Need;
using columnLayout::Text;

constexpr double padding = 4;

// The width a column needs for a text on one line: the measured width rounded up, with padding on
// both sides. A text of 61.3 gives 62 + 8 = 70. Measuring with the same graphics keeps the tests
// free of widths tied to one font.
double padded(const RecordingGraphics& g, const char* text)
{
    return std::ceil(g.stringWidth(QString::fromUtf8(text))) + 2 * padding;
}

class ColumnNeeds : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Font and size must be set before anything is measured, since both the needs and the
        // expected widths come from this object.
        g.setFontName(QStringLiteral("DejaVu Sans"));
        g.setTextSize(10);
    }
    Need of(std::initializer_list<std::pair<const char*, Text>> texts) const
    {
        Need need;
        // The same Need is passed in for each text, so it gathers what the whole column asks for:
        // the widest demand wins.
        for (const auto& [text, kind] : texts) columnLayout::hold(need, g, QString::fromUtf8(text), padding, kind);
        return need;
    }
    RecordingGraphics g{842, 595};
};

// Short entries, spaces included, must not be broken, so their least width is the full text. The
// longer one may wrap and needs only its widest word, "Stillborn". Lines parted by a newline are
// measured separately.
TEST_F(ColumnNeeds, AShortEntryStaysWholeALongOneBreaksBetweenWords)
{
    const struct {
        const char* text;
        const char* least;  // the widest piece that is never broken
    } cases[] = {
        {"13/03/2024", "13/03/2024"},
        {"1234.50", "1234.50"},
        {"Due 13/03/2024", "Due 13/03/2024"},
        {"Bella (Oak)", "Bella (Oak)"},
        {"3 Buck, 2 Doe, 1 Stillborn", "Stillborn"},
        {"short\nDue 13/03/2024", "Due 13/03/2024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Need need = of({{c.text, Text::Entry}});
        EXPECT_DOUBLE_EQ(need.least, padded(g, c.least));
        EXPECT_GE(need.most, need.least);
        EXPECT_DOUBLE_EQ(need.full, need.most);
    }
    EXPECT_DOUBLE_EQ(of({{"3 Buck, 2 Doe, 1 Stillborn", Text::Entry}}).most, padded(g, "3 Buck, 2 Doe, 1 Stillborn"));
}

// The date is wider than either word of the heading and so sets least and most; the heading on one
// line shows up in full alone.
TEST_F(ColumnNeeds, AHeadingAsksForItsWordsAndOnlyItsFullWidthForOneLine)
{
    const Need need = of({{"Remove Male", Text::Heading}, {"07/03/2025", Text::Entry}});
    EXPECT_DOUBLE_EQ(need.least, padded(g, "07/03/2025"));
    EXPECT_DOUBLE_EQ(need.most, padded(g, "07/03/2025"));
    EXPECT_DOUBLE_EQ(need.full, padded(g, "Remove Male"));
}

TEST_F(ColumnNeeds, AColumnThatHoldsNothingAsksForItsHeadingOrItsPadding)
{
    EXPECT_DOUBLE_EQ(of({{"Notes", Text::Heading}, {"", Text::Entry}, {"   ", Text::Entry}}).full, padded(g, "Notes"));
    const Need empty = of({{"", Text::Heading}, {"", Text::Entry}});
    EXPECT_DOUBLE_EQ(empty.least, 2 * padding);
    EXPECT_DOUBLE_EQ(empty.full, 2 * padding);
}

TEST(ColumnWidths, TheWidthGoesWhereTheTextsNeedIt)
{
    const struct {
        const char* what;
        // Each need reads least, most, full. With {10, 100, 100} and {30, 30, 30} in 80, the
        // one-line widths come to 130 and do not fit; the least widths take 40, and the other 40
        // go to the wrapping column, giving 50 and 30.
        std::vector<Need> needs;
        std::vector<double> preferred;
        double available;
        std::vector<double> widths;
    } cases[] = {
        {"the caller's layout stands while every text is on one line",
         {{10, 20, 30}, {10, 40, 40}}, {50, 50}, 100, {50, 50}},
        {"everything on one line, the rest in proportion",
         {{10, 20, 20}, {10, 40, 40}}, {10, 90}, 120, {40, 80}},
        {"entries on one line, the rest to the heading that wraps",
         {{10, 20, 50}, {10, 40, 40}}, {}, 80, {40, 40}},
        {"least widths, the rest to the column whose entries wrap",
         {{10, 100, 100}, {30, 30, 30}}, {40, 40}, 80, {50, 30}},
        {"an empty column keeps to its heading while a long one wraps",
         {{40, 40, 40}, {20, 300, 300}, {12, 12, 45}}, {}, 200, {40, 148, 12}},
        {"too little room: the narrow columns keep their least",
         {{20, 20, 20}, {20, 20, 20}, {200, 200, 200}}, {}, 100, {20, 20, 60}},
        {"no columns", {}, {}, 100, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<double> widths = columnLayout::widths(c.needs, c.preferred, c.available);
        // The sizes must agree before the loop indexes both lists; the case without columns ends
        // here with two empty ones.
        ASSERT_EQ(widths.size(), c.widths.size());
        for (size_t i = 0; i < widths.size(); ++i) EXPECT_NEAR(widths[i], c.widths[i], 1e-9) << i;
    }
}

} // namespace
