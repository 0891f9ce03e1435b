#pragma once
// Building a chart's design table while compiling: the control order given
// as runs of families; the boxes and brackets made from their columns, the
// headings and the other items from lists.

#include "engine/charts/chartitems.h"

#include <array>
#include <cstddef>

namespace charts {

// The table of `count` items in the order of the runs; `specOf(family,
// index)` gives each its design values. A run list that does not cover the
// table exactly stops the compilation.
template <std::size_t count, typename SpecOf>
constexpr std::array<ItemSpec, count> tableInOrder(std::span<const OrderSpan> order, SpecOf specOf)
{
    std::array<ItemSpec, count> table{};
    std::size_t position = 0;
    for (const OrderSpan& run : order) {
        const int step = run.last < run.first ? -1 : 1;
        for (int index = run.first;; index += step) {
            if (position == count) throw "the control order runs past the table";
            table[position++] = specOf(run.family, index);
            if (index == run.last) break;
        }
    }
    if (position != count) throw "the control order does not cover the table";
    return table;
}

// What every box of a generation's column shares, but for a chart's quirks.
struct BoxColumn {
    int left;
    int width;
    int height;
    int fontSize;
    int smallerBy = 0; // points under the user's text size (ItemFont)
};

// What the brackets share that join the parents of one generation's boxes.
struct BracketColumn {
    int left;
    int width;
    int height;
};

constexpr ItemSpec columnBox(int box, const BoxColumn& column, int top)
{
    return {.family = Family::Box,
            .index = box,
            .kind = ItemKind::Label,
            .rect = {column.left, top, column.width, column.height},
            .font = {.size = column.fontSize, .smallerBy = column.smallerBy}};
}

constexpr ItemSpec columnBracket(int bracket, const BracketColumn& column, int top)
{
    return {.family = Family::Bracket,
            .index = bracket,
            .kind = ItemKind::Canvas,
            .rect = {column.left, top, column.width, column.height},
            .font = {}};
}

// The item of a family and index from a list; none stops the compilation.
constexpr ItemSpec listedSpec(std::span<const ItemSpec> list, Family family, int index)
{
    for (const ItemSpec& spec : list)
        if (spec.family == family && spec.index == index) return spec;
    throw "no design values for this item";
}

// The table of a chart in its control order: boxes and brackets from the
// chart's makers, headings and the other items from its lists.
template <std::size_t count, typename BoxSpec, typename BracketSpec>
constexpr std::array<ItemSpec, count> chartTable(std::span<const OrderSpan> order, BoxSpec boxSpec,
                                                 BracketSpec bracketSpec, std::span<const ItemSpec> headings,
                                                 std::span<const ItemSpec> others)
{
    return tableInOrder<count>(order, [&](Family family, int index) {
        switch (family) {
        case Family::Box: return boxSpec(index);
        case Family::Bracket: return bracketSpec(index);
        case Family::Heading: return listedSpec(headings, family, index);
        default: return listedSpec(others, family, index);
        }
    });
}

} // namespace charts
