// The Tree and Descendants pages of the Animal section's tab panel (pages 3
// and 4). They interleave with animaltabs.cpp in creation order (7-8, 20-29,
// 33-39 here).

#include "windows/mainwindow/layout/tables.h"

#include "base/pictures.h"

namespace layout {

// The .order values place these rows among those of the rest of the window, so the gaps after 8
// and 29 are intended and the numbers must not be closed up. A control's parent has to exist
// before it: canvasTreeBackground (27) precedes the two charts (28 and 29), and familyTreeview1
// (35) precedes its refresh button (36). Nested controls repeat the page of their parent, 3 for
// the charts and 4 for the button. Radio buttons of one set share a name and differ by .index, so
// a name alone does not identify a row.
const std::vector<ControlSpec>& pedigreePageControls()
{
    // The chart area and its scroll bars meet edge to edge. The background starts at 289 and is
    // 700 wide, so ScrollBar1 stands at 989; it starts at 109 and is 461 high, so ScrollBar2 lies
    // at 570. The anchors keep this when the window is resized: the background is locked on all
    // sides, the vertical bar follows the right edge and the horizontal one the bottom edge.
    // Moving or resizing one of the three means adjusting the others. The toolbar row is as tight:
    // cmdFillFamily ends at 754 (592 + 162), one pixel before lblGenerations at 755.
    static const std::vector<ControlSpec> controls = {
        {.order = 7, .name = "ScrollBar1", .kind = Kind::ScrollBar, .parent = "tabstripIndividual", .page = 3,
         .left = 989, .top = 63, .width = 20, .height = 507, .anchors = LockTop | LockRight | LockBottom,
         .props = {.range = {.maximum = 700, .lineStep = 10, .pageStep = 100, .vertical = true, .live = true},
         .tabIndex = 9}},
        // Not live: the chart moves only when the thumb is released.
        {.order = 8, .name = "ScrollBar2", .kind = Kind::ScrollBar, .parent = "tabstripIndividual", .page = 3,
         .left = 289, .top = 570, .width = 716, .height = 17, .anchors = LockLeft | LockRight | LockBottom,
         .props = {.range = {.maximum = 500, .lineStep = 100, .pageStep = 100}, .tabIndex = 10}},
        {.order = 20, .name = "lblGenerations", .kind = Kind::Label, .parent = "tabstripIndividual", .page = 3,
         .left = 755, .top = 76, .width = 128, .height = 20, .anchors = LockLeftTop, .text = "Generations",
         .props = {.fontSize = 10, .align = Align::Right, .textColor = Rgb{0, 0, 0}, .tabIndex = 13}},
        // Member 5 first: a member made at run time copies the first one.
        {.order = 21, .name = "optTreeGen", .index = 5, .kind = Kind::RadioButton, .parent = "tabstripIndividual",
         .page = 3, .left = 895, .top = 77, .width = 33, .height = 20, .anchors = LockLeftTop, .text = "5",
         .props = {.fontSize = 10, .checked = true, .tabIndex = 12}},
        {.order = 22, .name = "optTreeGen", .index = 6, .kind = Kind::RadioButton, .parent = "tabstripIndividual",
         .page = 3, .left = 929, .top = 76, .width = 33, .height = 20, .anchors = LockLeftTop, .text = "6",
         .props = {.fontSize = 10, .tabIndex = 11}},
        // As wide as its caption at the standard size, up to the Generations caption.
        {.order = 23, .name = "cmdFillFamily", .kind = Kind::PushButton, .parent = "tabstripIndividual", .page = 3,
         .left = 592, .top = 76, .width = 162, .height = 23, .anchors = LockLeftTop, .text = "Same pedigree as ...",
         .tooltip = "Show animals with the same pedigree as this one", .props = {.tabIndex = 3}},
        // The charts read the selected row (0-4): the item order is fixed.
        {.order = 24, .name = "cboTreeView", .kind = Kind::ComboBox, .parent = "tabstripIndividual", .page = 3,
         .left = 390, .top = 76, .width = 195, .height = 22, .anchors = LockLeftTop,
         .props = {.font = "Consolas",
                   .items = {"Common Ancestors", "Common Ancestor trees", "Prefixed Animals", "Suffixed Animals",
                             "Details (on mouse-over)"},
                   .listIndex = 0,
                   .tabIndex = 2}},
        {.order = 25, .name = "Label5", .kind = Kind::Label, .parent = "tabstripIndividual", .page = 3,
         .left = 337, .top = 76, .width = 48, .height = 20, .anchors = LockLeftTop, .text = "View:",
         .props = {.font = "Consolas", .align = Align::Right, .textColor = Rgb{0, 0, 0}, .tabIndex = 1}},
        // Shown while the window's back history holds an animal.
        {.order = 26, .name = "cvsBack", .kind = Kind::Canvas, .parent = "tabstripIndividual", .page = 3,
         .left = 289, .top = 76, .width = 36, .height = 34, .anchors = LockLeftTop,
         .props = {.transparent = true, .picture = pictures::back, .noFocus = true, .tabIndex = 0}},
        {.order = 27, .name = "canvasTreeBackground", .kind = Kind::Canvas, .parent = "tabstripIndividual", .page = 3,
         .left = 289, .top = 109, .width = 700, .height = 461, .anchors = LockAll,
         .props = {.noFocus = true, .tabIndex = 8}},
        // Five is created after Six so that it lies above it. The charts keep
        // their own size: the scroll bars, not the background's edges, place them.
        {.order = 28, .name = "familyTree_Six", .kind = Kind::Custom, .className = "ccPedigreeSeven",
         .parent = "canvasTreeBackground", .page = 3, .left = 541, .top = 109, .width = 291, .height = 167,
         .anchors = LockLeftTop, .visible = false, .props = {.transparent = true, .noFocus = true, .tabIndex = 0}},
        {.order = 29, .name = "familyTree_Five", .kind = Kind::Custom, .className = "ccPedigree",
         .parent = "canvasTreeBackground", .page = 3, .left = 289, .top = 109, .width = 227, .height = 167,
         .anchors = LockLeftTop, .props = {.transparent = true, .noFocus = true, .tabIndex = 1}},
        {.order = 33, .name = "DescendantsTreeview1", .kind = Kind::Custom, .className = "DescendantsTreeview",
         .parent = "tabstripIndividual", .page = 4, .left = 302, .top = 107, .width = 295, .height = 189,
         .anchors = LockAll, .props = {.transparent = true, .noFocus = true, .tabIndex = 0}},
        {.order = 34, .name = "DescendantsTable1", .kind = Kind::Custom, .className = "DescendantsTable",
         .parent = "tabstripIndividual", .page = 4, .left = 309, .top = 313, .width = 295, .height = 189,
         .anchors = LockAll, .visible = false, .props = {.transparent = true, .noFocus = true, .tabIndex = 4}},
        {.order = 35, .name = "familyTreeview1", .kind = Kind::Custom, .className = "familyTreeview",
         .parent = "tabstripIndividual", .page = 4, .left = 616, .top = 107, .width = 295, .height = 189,
         .anchors = LockAll, .visible = false, .props = {.transparent = true, .noFocus = true, .tabIndex = 5}},
        {.order = 36, .name = "btnRefreshDictionary", .kind = Kind::Canvas, .parent = "familyTreeview1", .page = 4,
         .left = 624, .top = 558, .width = 20, .height = 20, .anchors = LockLeftTop, .tooltip = "Refresh source data",
         .props = {.transparent = true, .picture = pictures::refresh_16, .pressedLook = true, .fingerCursor = true,
         .tabIndex = 0}},
        // Member 1 first: a member made at run time copies the first one.
        {.order = 37, .name = "optDescendantView", .index = 1, .kind = Kind::RadioButton,
         .parent = "tabstripIndividual", .page = 4, .left = 800, .top = 75, .width = 83, .height = 20,
         .anchors = LockTop | LockRight, .text = "Tree", .props = {.tabIndex = 6}},
        {.order = 38, .name = "optDescendantView", .index = 0, .kind = Kind::RadioButton,
         .parent = "tabstripIndividual", .page = 4, .left = 706, .top = 75, .width = 83, .height = 20,
         .anchors = LockTop | LockRight, .text = "Table", .props = {.checked = true, .tabIndex = 7}},
        {.order = 39, .name = "optDescendantView", .index = 2, .kind = Kind::RadioButton,
         .parent = "tabstripIndividual", .page = 4, .left = 885, .top = 75, .width = 119, .height = 20,
         .anchors = LockTop | LockRight, .text = "Ancestors", .props = {.tabIndex = 8}},
    };
    // Three numberings in these rows are independent of each other. For optDescendantView, .index
    // follows the screen from left to right (Table 0 at 706, Tree 1 at 800, Ancestors 2 at 885),
    // while .order creates Tree first. The third, .tabIndex, starts again at 0 for each page and
    // for each nested parent: cvsBack is created as 26 but has tabIndex 0 on page 3, and
    // familyTree_Six has 0 inside the background. The start state of the tree page is set in two
    // places that must agree: optTreeGen 5 is checked, and familyTree_Six is hidden while
    // familyTree_Five is not.
    return controls;
}

} // namespace layout
