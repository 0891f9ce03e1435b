#pragma once
// The six-generation pedigree chart's 207 items in their control order: 127
// animal boxes, 63 brackets, 6 generation headings, the certificate's eight
// labels, its picture and logo frames and the line between the sire's and
// the dam's half, each with its design values in a design space 1221 wide
// and 1116 high.
//
// The order follows the seven runs in which the chart's controls were first
// laid out, not the family order (bracket 1 before bracket 0, box 41 after
// box 44, boxes 19, 20 and 22 near the end); stored positions list their
// places in exactly this order.

#include "engine/charts/chartitems.h"

#include <QSize>

#include <span>

namespace charts::sixGeneration {

constexpr int boxCount = 127;
constexpr int bracketCount = 63;
constexpr int headingCount = 6;
constexpr int itemCount = 207;
constexpr int generations = 6; // of ancestors
constexpr QSize designSize{1221, 1116};

// The items in control order with their design values.
std::span<const ItemSpec> items();
// The control order as runs of families.
std::span<const OrderSpan> order();

} // namespace charts::sixGeneration
