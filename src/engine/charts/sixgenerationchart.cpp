#include "engine/charts/sixgenerationchart.h"

#include "engine/charts/charttable.h"

namespace charts::sixGeneration {
namespace {

constexpr OrderSpan controlOrder[] = {
    // The subject and the brackets of generations one to five.
    {Family::Box, 0, 0},
    {Family::Bracket, 1, 1},
    {Family::Bracket, 0, 0},
    {Family::Bracket, 3, 29},
    // Generation four from the bottom up, three, then the parents and grandparents.
    {Family::Box, 30, 23},
    {Family::Box, 21, 21},
    {Family::Box, 18, 15},
    {Family::Box, 7, 14},
    {Family::Box, 2, 2},
    {Family::Box, 6, 3},
    {Family::Box, 1, 1},
    {Family::Box, 31, 33},
    // Generation five with the first five headings.
    {Family::Box, 34, 40},
    {Family::Box, 42, 44},
    {Family::Box, 41, 41},
    {Family::Heading, 0, 4},
    {Family::Box, 45, 58},
    // The certificate's parts and the brackets of the sire's half of generation six.
    {Family::Box, 59, 62},
    {Family::PlainText, singleIndex, singleIndex},
    {Family::Association, singleIndex, singleIndex},
    {Family::Signed, singleIndex, singleIndex},
    {Family::Bracket, 2, 2},
    {Family::CustomDetails, 0, 1},
    {Family::Details, singleIndex, singleIndex},
    {Family::Name, singleIndex, singleIndex},
    {Family::BoldTitle, singleIndex, singleIndex},
    {Family::Picture, singleIndex, singleIndex},
    {Family::Logo, singleIndex, singleIndex},
    {Family::Bracket, 31, 45},
    // Generation six.
    {Family::Bracket, 46, 46},
    {Family::Box, 63, 91},
    {Family::Box, 92, 94},
    {Family::Bracket, 47, 62},
    {Family::Box, 95, 105},
    {Family::Box, 106, 126},
    // What the first runs left out, the last heading and the line.
    {Family::Bracket, 30, 30},
    {Family::Box, 19, 19},
    {Family::Box, 20, 20},
    {Family::Box, 22, 22},
    {Family::Heading, 5, 5},
    {Family::Line, singleIndex, singleIndex},
};

// Box columns, one per generation: every box of a column shares these but
// for the column's quirks below. The rows of the two deepest columns are 15
// high: both take the same type, a point under the user's text size.
constexpr BoxColumn boxColumns[generations + 1] = {
    {20, 228, 111, 8}, {30, 170, 81, 10}, {234, 170, 0, 8},       {425, 170, 55, 8},
    {610, 163, 35, 8}, {792, 190, 15, 8, 1}, {1002, 215, 15, 8, 1},
};
// The dam's box stands a little right of the sire's.
constexpr int damBox = 2;
constexpr int damLeft = 38;
// The grandparents' boxes have no common height.
constexpr int grandparentHeights[] = {51, 118, 87, 154};
// Three great-grandparents stand two pixels left of the others.
constexpr int leftOfColumn[] = {8, 9, 12};
constexpr int leftOfColumnLeft = 423;
// One box of generation four is two pixels higher than the others.
constexpr int tallBox = 20;
constexpr int tallBoxHeight = 37;

// The tops follow no formula: each is the design's own.
constexpr int boxTops[boxCount] = {
    25,                                                                             // 0
    274, 766,                                                                       // 1-2
    154, 400, 671, 909,                                                             // 3-6
    104, 229, 354, 479, 604, 729, 854, 978,                                         // 7-14
    71,  133, 195, 257, 319, 381, 445, 507, 569, 631, 693, 755, 817, 879, 941, 1002, // 15-30
    53,  86,  115, 148, 178, 211, 241, 274, 303, 336, 365, 399, 427, 461, 489, 523, // 31-46
    551, 586, 611, 646, 674, 708, 737, 768, 799, 830, 861, 892, 923, 954, 985, 1016, // 47-62
    51,  66,  81,  97,  112, 128, 143, 159, 174, 190, 206, 222, 237, 252, 267, 283, // 63-78
    298, 314, 329, 345, 360, 376, 391, 407, 422, 438, 453, 469, 484, 500, 515, 531, // 79-94
    549, 564, 579, 595, 610, 626, 641, 657, 672, 688, 703, 718, 734, 749, 765, 781, // 95-110
    796, 812, 827, 843, 858, 874, 889, 905, 920, 936, 951, 967, 982, 998, 1013, 1029, // 111-126
};

// Bracket columns, by the generation of the box whose parents they join.
constexpr BracketColumn bracketColumns[generations] = {
    {15, 11, 496}, {219, 10, 249}, {409, 10, 125}, {596, 10, 68}, {778, 10, 38}, {988, 10, 19},
};
// The bracket of the dam's parents is shorter than the sire's.
constexpr int damsBracket = 2;
constexpr int damsBracketHeight = 242;
constexpr int bracketTops[bracketCount] = {
    280,                                                                             // 0
    157, 676,                                                                        // 1-2
    110, 360, 610, 860,                                                              // 3-6
    75,  200, 325, 449, 573, 697, 821, 945,                                          // 7-14
    53,  116, 179, 242, 304, 366, 428, 490, 552, 614, 676, 738, 800, 862, 924, 986,  // 15-30
    54,  84,  115, 146, 177, 208, 239, 270, 301, 332, 363, 394, 425, 456, 487, 518,  // 31-46
    552, 582, 613, 644, 675, 706, 737, 768, 799, 830, 861, 892, 923, 954, 985, 1016, // 47-62
};

constexpr ItemFont boldFont{.bold = true};

constexpr ItemSpec headings[headingCount] = {
    {Family::Heading, 0, ItemKind::Label, {15, 251, 98, 18}, boldFont, "Parents"},
    {Family::Heading, 1, ItemKind::Label, {219, 131, 98, 21}, boldFont, "Grandparents"},
    {Family::Heading, 2, ItemKind::Label, {409, 88, 126, 17}, boldFont, "G. Grandparents"},
    {Family::Heading, 3, ItemKind::Label, {596, 53, 119, 20}, boldFont, "G.G. Grandparents"},
    {Family::Heading, 4, ItemKind::Label, {783, 36, 136, 17}, boldFont, "G.G.G. Grandparents"},
    {Family::Heading, 5, ItemKind::Label, {990, 32, 149, 19}, boldFont, "G.G.G.G. Grandparents"},
};

constexpr ItemSpec certificateItems[] = {
    {Family::PlainText, singleIndex, ItemKind::Label, {38, 916, 14, 16}, {}, "", "", 0x000080},
    {Family::Association, singleIndex, ItemKind::Label, {99, 1013, 387, 14}, {}, "Association"},
    {Family::Signed, singleIndex, ItemKind::Label, {99, 1028, 485, 14}, {},
     "I certify that these details are correct to the best of my knowledge.       Signed "
     "......................."},
    {Family::CustomDetails, 0, ItemKind::Label, {278, 1000, 153, 69}, {}, "other details"},
    {Family::CustomDetails, 1, ItemKind::Label, {199, 1000, 153, 68}, {}, "other details"},
    {Family::Details, singleIndex, ItemKind::Label, {806, 0, 203, 29}, {}, ""},
    {Family::Name, singleIndex, ItemKind::Label, {184, 39, 400, 20}, {.size = 0, .bold = true}, ""},
    {Family::BoldTitle, singleIndex, ItemKind::Label, {278, 13, 407, 20},
     {.family = "Times New Roman", .size = 18, .bold = true, .italic = true, .multiline = false}, ""},
    {Family::Picture, singleIndex, ItemKind::Canvas, {15, 65, 122, 117}, {}, "", "", 0x000000, false},
    {Family::Logo, singleIndex, ItemKind::Canvas, {302, 586, 50, 50}, {}, "", "", 0x000000, false, "peacock"},
    // From (4, 540) to (1221, 545): it falls five pixels across the chart.
    {Family::Line, singleIndex, ItemKind::Line, {4, 540, 1217, 5}, {}, "", "", 0x737373},
};

constexpr bool contains(std::span<const int> list, int value)
{
    for (const int entry : list)
        if (entry == value) return true;
    return false;
}

constexpr ItemSpec boxSpec(int box)
{
    const int generation = generationOf(box);
    ItemSpec spec = columnBox(box, boxColumns[generation], boxTops[box]);
    if (box == damBox) spec.rect.left = damLeft;
    if (generation == 2) spec.rect.height = grandparentHeights[box - 3];
    if (contains(leftOfColumn, box)) spec.rect.left = leftOfColumnLeft;
    if (box == tallBox) spec.rect.height = tallBoxHeight;
    return spec;
}

constexpr ItemSpec bracketSpec(int bracket)
{
    ItemSpec spec = columnBracket(bracket, bracketColumns[generationOf(bracket)], bracketTops[bracket]);
    if (bracket == damsBracket) spec.rect.height = damsBracketHeight;
    return spec;
}

constexpr std::array<ItemSpec, itemCount> table =
    chartTable<itemCount>(controlOrder, boxSpec, bracketSpec, headings, certificateItems);

} // namespace

std::span<const ItemSpec> items() { return table; }

std::span<const OrderSpan> order() { return controlOrder; }

} // namespace charts::sixGeneration
