#pragma once
// The five-generation pedigree chart's 110 items in their control order:
// 63 animal boxes, 31 brackets, 5 generation headings, the certificate's
// eight labels, its picture and logo frames and a hidden line, each with its
// design values in a design space 983 wide and 667 high.
//
// The control order is neither the family order nor the index order (bracket
// 2 stands among the certificate labels, box 41 after box 44): stored
// certificate layouts list their positions in exactly this order.

#include "engine/charts/chartitems.h"

#include <QSize>

#include <span>

namespace charts {

namespace fiveGeneration {

constexpr int boxCount = 63;
constexpr int bracketCount = 31;
constexpr int headingCount = 5;
constexpr int itemCount = 110;
constexpr int generations = 5; // of ancestors
constexpr QSize designSize{983, 667};

// The items in control order with their design values.
std::span<const ItemSpec> items();
// The control order as runs of families.
std::span<const OrderSpan> order();

} // namespace fiveGeneration

} // namespace charts
