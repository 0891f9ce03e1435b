/*
 * Describes the cage window as data: one table of controls with their places, anchors and texts,
 * and one for the columns of its list. frmCage hands both functions to its window specification
 * and then binds its members by the control names given here. Names, button indexes and column
 * order are therefore shared with that class and must change together.
 */
#include "windows/cages/cagelayout.h"

#include "base/pictures.h"

namespace cagewindow {

using namespace layout;

namespace {

// Makes one of the three order buttons, which differ in index, left edge, text and tab place. They
// are 90 wide and start at 10, 100 and 190, so they stand edge to edge. Only index 0 starts
// checked, which makes the cage order the first view.
ControlSpec orderButton(int order, int index, int left, const char* text, int tab)
{
    return {.order = order, .name = "optOrder", .index = index, .kind = Kind::RadioButton, .parent = "Frame1",
            .left = left, .top = 70, .width = 90, .height = 24, .anchors = LockLeftTop, .text = text,
            .props = {.checked = index == 0, .tabIndex = tab}};
}

} // namespace

// Header, filter box, list, total line, top to bottom; places in window
// coordinates.
const std::vector<ControlSpec>& controls()
{
    // Built on the first call and kept, so the reference returned stays valid. The list ends at
    // 112 + 473 = 585 and the total line starts at 589; both are anchored to the bottom, so that
    // gap of 4 holds as the window grows.
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "Canvas1", .kind = Kind::Canvas, .left = 8, .top = 8, .width = 32, .height = 32,
         .anchors = LockLeftTop, .props = {.picture = pictures::individual, .noFocus = true}},
        {.order = 2, .name = "Label1", .kind = Kind::Label, .left = 48, .top = 14, .width = 440, .height = 20,
         .anchors = LockLeftTop, .text = "Click a name on the list to edit a cage or tag number."},
        {.order = 3, .name = "cmdExportCage", .kind = Kind::Canvas, .left = 514, .top = 12, .width = 23,
         .height = 23, .anchors = LockLeftTop, .tooltip = "Export to CSV",
         .props = {.picture = pictures::csv_16, .fingerCursor = true}},
        {.order = 4, .name = "cmdPrintCage", .kind = Kind::Canvas, .left = 545, .top = 12, .width = 23,
         .height = 23, .anchors = LockLeftTop, .tooltip = "Print table",
         .props = {.picture = pictures::printer_16, .fingerCursor = true}},
        {.order = 5, .name = "Frame1", .kind = Kind::GroupBox, .left = 8, .top = 44, .width = 564, .height = 62,
         .anchors = LockLeftTop, .text = "Filter by"},
        orderButton(6, 0, 10, "Cage", 0),
        orderButton(7, 1, 100, "Name", 1),
        orderButton(8, 2, 190, "Tag", 2),
        {.order = 9, .name = "Label2", .kind = Kind::Label, .parent = "Frame1", .left = 282, .top = 70,
         .width = 50, .height = 24, .anchors = LockLeftTop, .text = "Group", .props = {.align = Align::Right}},
        {.order = 10, .name = "cboGroup", .kind = Kind::ComboBox, .parent = "Frame1", .left = 336, .top = 68,
         .width = 166, .height = 28, .anchors = LockLeftTop, .props = {.editable = true, .tabIndex = 3}},
        {.order = 11, .name = "picHeart", .kind = Kind::Canvas, .parent = "Frame1", .left = 512, .top = 73,
         .width = 19, .height = 19, .anchors = LockLeftTop, .tooltip = "Display only my stock when checked",
         .props = {.picture = pictures::heart_16, .noFocus = true}},
        {.order = 12, .name = "chkMyStock", .kind = Kind::CheckBox, .parent = "Frame1", .left = 536, .top = 70,
         .width = 28, .height = 24, .anchors = LockLeftTop, .tooltip = "Display only my stock when checked",
         .props = {.tabIndex = 4}},
        {.order = 13, .name = "lstCage", .kind = Kind::ListBox, .left = 8, .top = 112, .width = 564, .height = 473,
         .anchors = LockLeft | LockTop | LockRight | LockBottom, .props = {.tabIndex = 5, .scrollBars = true}},
        {.order = 14, .name = "lblTotal", .kind = Kind::Label, .left = 8, .top = 589, .width = 564, .height = 22,
         .anchors = LockLeft | LockBottom, .props = {.textColor = Rgb{0, 0, 128}}},
    };
    return rows;
}

const std::vector<ListSpec>& lists()
{
    // The headings stand in the order in which CageRows writes its cells. That order also matches
    // the order buttons, because frmCage marks the sorted column by the order's number.
    static const std::vector<ListSpec> specs = {
        {.name = "lstCage", .columns = 3, .widths = "120,250,*", .headings = {"Cage", "Name", "Tag"},
         .gridLines = GridLines::Solid},
    };
    return specs;
}

} // namespace cagewindow
