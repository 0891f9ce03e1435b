// Breeding section: heat cycles, matings (or clutches) and pairs with their litters.
#include "windows/mainwindow/layout/tables.h"

namespace layout {

// TabStripBreeding comes first because the other rows name it as their parent and controls are
// created in ascending order number. Their page numbers count its captions from 1: Heat Cycle is
// 1, Matings 2 and Pairs 3, so inserting or moving a caption means renumbering pages here.
// Positions are window coordinates, not offsets in the panel: lstHeat at 1240, 762 in a panel at
// 1226, 664 ends up 14 to the right and 98 down inside it. Moving the panel therefore means
// shifting its children by the same amount.
const std::vector<ControlSpec>& breedingControls()
{
    // The optLitter members are created in the order 2, 1, 3, 0; member 2
    // ("Year") is the set's first design member. Tab order runs per page in
    // creation order. The Pairs captions and the Matings and Pairs date
    // columns are as wide as their texts need at the program's text size.
    static const std::vector<ControlSpec> controls = {
        {.order = 147, .name = "TabStripBreeding", .kind = Kind::TabPanel,
         .left = 1226, .top = 664, .width = 735, .height = 589, .anchors = LockAll,
         .text = "Heat Cycle\nMatings\nPairs", .props = {.transparent = true, .selectedPage = 0, .tabIndex = 41}},
        {.order = 148, .name = "cboLitterYear", .kind = Kind::ComboBox, .parent = "TabStripBreeding", .page = 3,
         .left = 1417, .top = 751, .width = 66, .height = 20, .anchors = LockLeftTop, .visible = false,
         .props = {.fontSize = 11, .editable = true, .tabIndex = 0}},
        {.order = 149, .name = "chkLitterBreeder", .kind = Kind::CheckBox, .parent = "TabStripBreeding", .page = 3,
         .left = 1260, .top = 776, .width = 170, .height = 20, .text = "I am the breeder",
         .props = {.tabIndex = 1}},
        {.order = 150, .name = "optLitter", .index = 2, .kind = Kind::RadioButton, .parent = "TabStripBreeding",
         .page = 3, .left = 1361, .top = 752, .width = 54, .height = 19, .anchors = LockLeftTop, .text = "Year",
         .props = {.fontSize = 11, .tabIndex = 2}},
        {.order = 151, .name = "optLitter", .index = 1, .kind = Kind::RadioButton, .parent = "TabStripBreeding",
         .page = 3, .left = 1361, .top = 732, .width = 160, .height = 19, .anchors = LockLeftTop,
         .text = "Last 12 Months", .props = {.fontSize = 11, .tabIndex = 3}},
        {.order = 152, .name = "StaticText1", .kind = Kind::Label, .parent = "TabStripBreeding", .page = 3,
         .left = 1260, .top = 731, .width = 100, .height = 20, .text = "All Records",
         .props = {.bold = true, .textColor = Rgb{0, 0, 0}, .transparent = true, .tabIndex = 4}},
        {.order = 153, .name = "optLitter", .index = 3, .kind = Kind::RadioButton, .parent = "TabStripBreeding",
         .page = 3, .left = 1524, .top = 755, .width = 68, .height = 19, .anchors = LockLeftTop, .text = "Mate",
         .props = {.fontSize = 11, .tabIndex = 5}},
        {.order = 154, .name = "optLitter", .index = 0, .kind = Kind::RadioButton, .parent = "TabStripBreeding",
         .page = 3, .left = 1524, .top = 732, .width = 426, .height = 19, .anchors = LockLeftTop, .text = "Parent",
         .props = {.fontSize = 11, .bold = true, .checked = true, .tabIndex = 6}},
        {.order = 155, .name = "lstLitters", .kind = Kind::ListBox, .parent = "TabStripBreeding", .page = 3,
         .left = 1237, .top = 808, .width = 713, .height = 436, .anchors = LockAll,
         .tooltip = "Double-click to view details or edit", .props = {.transparent = true, .tabIndex = 7}},
        {.order = 156, .name = "lstLitterMate", .kind = Kind::ListBox, .parent = "TabStripBreeding", .page = 3,
         .left = 1919, .top = 730, .width = 28, .height = 15, .anchors = LockLeftTop, .visible = false,
         .props = {.font = "Arial", .tabIndex = 8}},
        {.order = 157, .name = "cboHeatOptions", .kind = Kind::ComboBox, .parent = "TabStripBreeding", .page = 1,
         .left = 1233, .top = 731, .width = 415, .height = 26, .anchors = LockLeftTop, .props = {.tabIndex = 0}},
        {.order = 158, .name = "cboYearBreed", .kind = Kind::ComboBox, .parent = "TabStripBreeding", .page = 2,
         .left = 1598, .top = 731, .width = 68, .height = 26, .anchors = LockLeftTop, .visible = false,
         .props = {.fontSize = 11, .editable = true, .tabIndex = 0}},
        {.order = 159, .name = "cboBreedOptions", .kind = Kind::ComboBox, .parent = "TabStripBreeding", .page = 2,
         .left = 1246, .top = 731, .width = 328, .height = 26, .anchors = LockLeftTop, .props = {.tabIndex = 1}},
        {.order = 160, .name = "lstMate", .kind = Kind::ListBox, .parent = "TabStripBreeding", .page = 2,
         .left = 1892, .top = 716, .width = 32, .height = 26, .anchors = LockLeftTop, .visible = false,
         .props = {.font = "Arial", .tabIndex = 2}},
        {.order = 161, .name = "picPairsMate", .kind = Kind::Custom, .className = "nameChooser",
         .parent = "TabStripBreeding", .page = 3, .left = 1604, .top = 751, .width = 337, .height = 27,
         .anchors = LockLeftTop, .props = {.transparent = true, .noFocus = true, .tabIndex = 9}},
        {.order = 162, .name = "picBreedMate", .kind = Kind::Custom, .className = "nameChooser",
         .parent = "TabStripBreeding", .page = 2, .left = 1605, .top = 731, .width = 337, .height = 27,
         .anchors = LockLeftTop, .props = {.transparent = true, .noFocus = true, .tabIndex = 3}},
        {.order = 163, .name = "lstHeat", .kind = Kind::ListBox, .parent = "TabStripBreeding", .page = 1,
         .left = 1240, .top = 762, .width = 701, .height = 483, .anchors = LockAll,
         .tooltip = "Click on a record to view details or edit.", .props = {.border = 0, .tabIndex = 1}},
        {.order = 164, .name = "lstMating", .kind = Kind::ListBox, .parent = "TabStripBreeding", .page = 2,
         .left = 1246, .top = 764, .width = 701, .height = 481, .anchors = LockAll,
         .tooltip = "Click on a record to view details or edit.", .props = {.tabIndex = 4}},
    };
    // Tab indices restart with the page, which is why picPairsMate has 9 and the next row,
    // picBreedMate, has 3: page 3 already uses 0 to 8 and page 2 uses 0 to 2. On page 2
    // cboYearBreed spans 1598 to 1666 and picBreedMate begins at 1605 at the same height, so
    // showing both at once makes one cover the other; the year box starts hidden. The optLitter
    // members share one name, so the index alone tells them apart, and member 0 starts checked.
    return controls;
}

// A row is tied to its ListBox control by name, so renaming a list means changing both tables.
// Where widths and headings are given, they describe the columns by position and have to agree
// with the count: lstHeat has 11 of each. A width of 0 hides a column, but it keeps its number, so
// in lstLitters the hidden id is column 0 and Birthdate is column 1. Code that addresses cells by
// number depends on this.
const std::vector<ListSpec>& breedingLists()
{
    // In creation order; the two hidden one-column lists hold places in the
    // stored column widths although nothing ever fills them.
    static const std::vector<ListSpec> lists = {
        {.name = "lstLitters", .columns = 7, .widths = "0,100,200,200,200,80,1000", .headings = {"id", "Birthdate",
         "Mother", "Father", "Offspring", "Sex", "Details"}, .gridLines = GridLines::Dotted},
        {.name = "lstLitterMate", .columns = 1, .headingVisible = false},
        {.name = "lstMate", .columns = 1, .headingVisible = false},
        {.name = "lstHeat", .columns = 11, .widths = "0,0,0,0,0,200,100,100,100,100,100", .headings = {"id",
         "sqlProestrus", "sqlEstrus", "sqlDiestrus", "sqlAnestrus", "Mother", "Proestrus", "Estrus", "Diestrus",
         "Anestrus", "Next Cycle"}, .gridLines = GridLines::Solid, .multiSelect = true},
        {.name = "lstMating", .columns = 21, .widths = "0,0,0,0,0,0,0,0,0,175,175,100,110,120,100,140,100,100,100,175,1000",
         .headings = {"id", "sqlMated", "", "sqlRemoveMale", "sqlCheck", "sqlNestbox", "sqlDue", "sqlWean",
         "sqlRebreed", "Father", "Mother", "Mated", "Remove Male", "Check", "Nestbox", "Due", "Wean", "Rebreed",
         "Event", "Details", "Notes"}, .gridLines = GridLines::Solid, .multiSelect = true},
    };
    // In lstHeat the hidden sql columns 1 to 4 pair with the visible dates 6 to 9, five places
    // further on, with Mother between them at 5. In lstMating the distance changes: sqlMated is 1
    // and Mated is 11, but sqlRemoveMale is 3 and Remove Male is 12, because the hidden column 2
    // has no heading and no visible partner. Taking column 2 out would renumber everything after
    // it, down to Notes at 20.
    return lists;
}

} // namespace layout
