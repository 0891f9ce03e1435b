#pragma once
// Building a chart's design table while compiling: the control order given
// as runs of families, each member's design values from a function of its
// family and index.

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

} // namespace charts
