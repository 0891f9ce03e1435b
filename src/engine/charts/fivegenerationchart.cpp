#include "engine/charts/fivegenerationchart.h"

#include "engine/charts/charttable.h"

namespace charts {

namespace fiveGeneration {
namespace {

constexpr OrderSpan controlOrder[] = {
    {Family::Box, 0, 0},
    {Family::Bracket, 1, 1},
    {Family::Bracket, 0, 0},
    {Family::Bracket, 3, 30},
    {Family::Box, 30, 15},
    {Family::Box, 7, 14},
    {Family::Box, 2, 2},
    {Family::Box, 6, 3},
    {Family::Box, 1, 1},
    {Family::Box, 31, 40},
    {Family::Box, 42, 44},
    {Family::Box, 41, 41},
    {Family::Heading, 0, 4},
    {Family::Box, 45, 62},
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
    {Family::Line, singleIndex, singleIndex},
};

// Box columns, one per generation: every box of a column shares these. The
// deepest column's rows, 15 high, take a point under the user's text size.
constexpr BoxColumn boxColumns[] = {
    {20, 187, 15, 8}, {32, 170, 47, 10}, {234, 170, 45, 8}, {423, 170, 35, 8}, {607, 170, 23, 8}, {793, 170, 15, 8, 1},
};
// The tops follow no formula: each is the design's own.
constexpr int boxTops[boxCount] = {
    25,                                                                              // 0
    154, 404,                                                                        // 1-2
    108, 231, 356, 477,                                                              // 3-6
    77,  139, 201, 263, 326, 388, 450, 513,                                          // 7-14
    57,  88,  119, 150, 181, 212, 243, 274, 306, 337, 368, 399, 430, 461, 492, 524,  // 15-30
    51,  66,  81,  97,  112, 128, 143, 159, 174, 190, 205, 221, 236, 252, 267, 283,  // 31-46
    298, 314, 329, 345, 360, 376, 391, 407, 422, 438, 453, 469, 484, 500, 515, 531,  // 47-62
};
constexpr int silverBox = 46;
constexpr std::uint32_t silver = 0xC0C0C0;

// Bracket columns, by the generation of the box whose parents they join.
constexpr BracketColumn bracketColumns[] = {
    {15, 11, 257}, {219, 10, 126}, {409, 10, 62}, {596, 10, 30}, {779, 10, 19},
};
constexpr int bracketTops[bracketCount] = {
    157,                                                                        // 0
    111, 359,                                                                   // 1-2
    80,  204, 329, 453,                                                         // 3-6
    62,  124, 186, 248, 311, 373, 435, 497,                                     // 7-14
    54,  84,  115, 146, 177, 208, 239, 270, 301, 332, 363, 394, 425, 456, 487, 518, // 15-30
};

constexpr ItemFont boldFont{.bold = true};

constexpr ItemSpec headings[headingCount] = {
    {Family::Heading, 0, ItemKind::Label, {20, 137, 56, 15}, boldFont, "Parents"},
    {Family::Heading, 1, ItemKind::Label, {219, 87, 98, 15}, boldFont, "Grandparents"},
    {Family::Heading, 2, ItemKind::Label, {409, 60, 101, 15}, boldFont, "G. Grandparents"},
    {Family::Heading, 3, ItemKind::Label, {596, 42, 105, 15}, boldFont, "G.G. Grandparents"},
    {Family::Heading, 4, ItemKind::Label, {783, 36, 116, 15}, boldFont, "G.G.G. Grandparents"},
};

constexpr ItemSpec certificateItems[] = {
    {Family::PlainText, singleIndex, ItemKind::Label, {15, 456, 63, 30}, {}, "plain text",
     "Change this text under My Text (Plain text)"},
    {Family::Association, singleIndex, ItemKind::Label, {362, 623, 123, 15}, {}, "Association",
     "Association\nThis text comes from your Association information in Settings"},
    {Family::Signed, singleIndex, ItemKind::Label, {362, 602, 385, 14}, {},
     "I certify that these details are correct to the best of my knowledge.       Signed "
     ".......................",
     "Change this text under My Text (Certification)"},
    {Family::CustomDetails, 0, ItemKind::Label, {197, 574, 153, 25}, {}, "Custom details (2)",
     "Change this text under My Text (box 2)"},
    {Family::CustomDetails, 1, ItemKind::Label, {197, 539, 153, 26}, {}, "Custom details (1)",
     "Change this text under My Text (box 1)\n"},
    {Family::Details, singleIndex, ItemKind::Label, {15, 573, 123, 27}, {}, "Personal details",
     "Personal Details\nChange this in Settings > Pedigree tab"},
    {Family::Name, singleIndex, ItemKind::Label, {301, 22, 184, 15},
     {.size = 0, .bold = true, .align = TextAlign::Centre}, "Name", "Main animal's name (Select FONT to edit)"},
    {Family::BoldTitle, singleIndex, ItemKind::Label, {329, 0, 125, 15},
     {.family = "Times New Roman", .size = 18, .bold = true, .italic = true, .align = TextAlign::Centre,
      .multiline = false},
     "Title",
     "Title\nDisplay your organisation name from Settings and the animal name underneath\nIf no organisation name "
     "it will display just the animal name. This label is centred. Use the LEFT and TOP readings to align with "
     "other controls.\n"},
    {Family::Picture, singleIndex, ItemKind::Canvas, {20, 36, 33, 33}, {}, "",
     "Change position of picture (top left corner)", 0x000000, false, "Pic_position"},
    {Family::Logo, singleIndex, ItemKind::Canvas, {15, 527, 33, 33}, {}, "",
     "Change position of logo (top left corner)", 0x000000, false, "Logo_position"},
    // From (65, 295) to (936, 295).
    {Family::Line, singleIndex, ItemKind::Line, {65, 295, 871, 0}, {}, "", "", 0x838383, false},
};

constexpr ItemSpec boxSpec(int box)
{
    ItemSpec spec = columnBox(box, boxColumns[generationOf(box)], boxTops[box]);
    if (box == silverBox) spec.colour = silver;
    return spec;
}

constexpr ItemSpec bracketSpec(int bracket)
{
    ItemSpec spec = columnBracket(bracket, bracketColumns[generationOf(bracket)], bracketTops[bracket]);
    if (bracket == 0) spec.tooltip = "Select Background to change bracket style and colour";
    return spec;
}

constexpr std::array<ItemSpec, itemCount> table =
    chartTable<itemCount>(controlOrder, boxSpec, bracketSpec, headings, certificateItems);

} // namespace

std::span<const ItemSpec> items() { return table; }

std::span<const OrderSpan> order() { return controlOrder; }

} // namespace fiveGeneration

} // namespace charts
