// The compact arrangements windows take on a screen too low for their
// design: the rows they move, the contents those take along, and for each
// window that has one, every control inside its content, clear of the rest.
#include "windows/finance/waitinglayout.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/records/layout/tables.h"

#include <QRect>
#include <QString>

#include <functional>
#include <string>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace {

using layout::CompactArrangement;
using layout::ControlSpec;
using layout::Kind;

// Checks the function that turns a window's design rows into its compact rows, first on small
// tables with hand-worked positions and then on the tables of two windows. A compact arrangement
// holds a content size and a list of moves, and compactRows applies the moves to a copy of the
// rows. The helpers turn rows into rectangles and find a row by name and index, so the tests can
// compare places directly.
QRect rectOf(const ControlSpec& row)
{
    return {row.left, row.top, row.width, row.height};
}

// The index tells members of a control array apart, and -1 matches a row that sets none. The
// result refers into `rows`, so the vector must outlive it. An unknown name throws, which ends the
// test with the name in the message.
const ControlSpec& rowNamed(const std::vector<ControlSpec>& rows, const char* name, int index = -1)
{
    for (const ControlSpec& row : rows)
        if (QString::fromUtf8(row.name) == QString::fromUtf8(name) && row.index == index) return row;
    throw std::runtime_error(std::string("no row ") + name);
}

TEST(CompactRows, AMovedContainerTakesItsContentsAlongAndAMovedMemberGoesToItsOwnPlace)
{
    // Positions count from the window, not from the parent: "inside" at (20, 320) lies 10 right of
    // and 20 below the corner of "box" at (10, 300).
    const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "box", .kind = Kind::GroupBox, .left = 10, .top = 300, .width = 200, .height = 100},
        {.order = 2, .name = "inside", .kind = Kind::TextField, .parent = "box", .left = 20, .top = 320, .width = 80,
         .height = 20},
        {.order = 3, .name = "member", .index = 1, .kind = Kind::TextField, .parent = "box", .left = 110, .top = 320,
         .width = 80, .height = 20},
        {.order = 4, .name = "member", .index = 2, .kind = Kind::TextField, .parent = "box", .left = 110, .top = 350,
         .width = 80, .height = 20},
        {.order = 5, .name = "inner", .kind = Kind::GroupBox, .parent = "box", .left = 20, .top = 350, .width = 60,
         .height = 40},
        {.order = 6, .name = "deep", .kind = Kind::CheckBox, .parent = "inner", .left = 25, .top = 360, .width = 40,
         .height = 20},
        {.order = 7, .name = "stays", .kind = Kind::Label, .left = 10, .top = 10, .width = 50, .height = 20},
    };
    // The box goes from (10, 300) to (250, 10), a shift of +240 and -290 that its contents must
    // share.
    const CompactArrangement compact{
        .width = 500,
        .height = 200,
        .moves = {{.name = "box", .left = 250, .top = 10, .width = 220, .height = 100},
                  {.name = "member", .index = 2, .left = 400, .top = 80, .width = 60, .height = 20}},
    };
    const std::vector<ControlSpec> placed = layout::compactRows(rows, compact);
    ASSERT_EQ(placed.size(), rows.size());
    EXPECT_EQ(rectOf(rowNamed(placed, "box")), QRect(250, 10, 220, 100));
    // 20 + 240 = 260 and 320 - 290 = 30. The size stays, although the box itself grew wider.
    EXPECT_EQ(rectOf(rowNamed(placed, "inside")), QRect(260, 30, 80, 20));
    EXPECT_EQ(rectOf(rowNamed(placed, "member", 1)), QRect(350, 30, 80, 20));
    // Following the box would put it at (350, 60). Its own move wins and is taken as a place in
    // the window, not as a further shift.
    EXPECT_EQ(rectOf(rowNamed(placed, "member", 2)), QRect(400, 80, 60, 20));
    EXPECT_EQ(rectOf(rowNamed(placed, "inner")), QRect(260, 60, 60, 40));
    // Two levels down the shift still counts once: 25 + 240 = 265 and 360 - 290 = 70.
    EXPECT_EQ(rectOf(rowNamed(placed, "deep")), QRect(265, 70, 40, 20));
    EXPECT_EQ(rectOf(rowNamed(placed, "stays")), QRect(10, 10, 50, 20));
    for (size_t n = 0; n < rows.size(); ++n) {
        EXPECT_EQ(placed[n].order, rows[n].order);
        EXPECT_STREQ(placed[n].name, rows[n].name);
    }
}

TEST(CompactRows, AMoveOfNoControlIsRefused)
{
    const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "stays", .kind = Kind::Label, .left = 10, .top = 10, .width = 50, .height = 20},
    };
    // A move that matches no row throws instead of being passed over, so a control renamed in the
    // table can't silently lose its compact place.
    const CompactArrangement compact{
        .width = 100, .height = 100, .moves = {{.name = "gone", .left = 0, .top = 0, .width = 10, .height = 10}}};
    EXPECT_THROW(layout::compactRows(rows, compact), std::runtime_error);
}

struct WindowCase {
    const char* name;
    std::function<std::vector<ControlSpec>()> rows;
    std::function<const CompactArrangement&()> compact;
    int designHeight;
};

std::vector<WindowCase> windowCases()
{
    return {
        {"animal record", [] { return records::layout::allControls(); }, records::layout::compactArrangement,
         records::layout::designHeight},
        {"waiting list", [] { return waitingwindow::controls(); }, waitingwindow::compactArrangement,
         waitingwindow::designHeight},
    };
}

// Lower than the design; each control of the window's own within its
// content, and none the user sees standing over another.
TEST(CompactArrangements, EveryControlLiesWithinTheContentClearOfTheOthers)
{
    for (const WindowCase& c : windowCases()) {
        SCOPED_TRACE(c.name);
        const CompactArrangement& compact = c.compact();
        EXPECT_LT(compact.height, c.designHeight);
        const std::vector<ControlSpec> placed = layout::compactRows(c.rows(), compact);
        const QRect content(0, 0, compact.width, compact.height);
        std::vector<const ControlSpec*> topLevel;
        for (const ControlSpec& row : placed) {
            // A row with a parent is placed within its container and would overlap it by design.
            // The kinds passed over here have no place of their own in the content.
            if (*row.parent || row.kind == Kind::Toolbar || row.kind == Kind::Timer || row.kind == Kind::NonVisual)
                continue;
            EXPECT_TRUE(content.contains(rectOf(row)))
                << row.name << " at " << ::testing::PrintToString(rectOf(row)) << " in "
                << ::testing::PrintToString(content);
            // Hidden controls must still lie within the content, but may share a place with
            // others. The pointers stay good because `placed` isn't changed after this.
            if (row.visible) topLevel.push_back(&row);
        }
        // Starting at a + 1 compares a pair once and no control with itself. Edges that touch are
        // allowed: a control at x 0 with width 10 covers 0 to 9, so one starting at 10 doesn't
        // intersect it.
        for (size_t a = 0; a < topLevel.size(); ++a)
            for (size_t b = a + 1; b < topLevel.size(); ++b)
                EXPECT_FALSE(rectOf(*topLevel[a]).intersects(rectOf(*topLevel[b])))
                    << topLevel[a]->name << " and " << topLevel[b]->name;
    }
}

} // namespace
