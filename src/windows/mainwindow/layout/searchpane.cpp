// The search pane: the animal list with the simple text search and the
// two-condition filters above it, inside the group box fmeSearch.
#include "windows/mainwindow/layout/tables.h"

#include "base/pictures.h"

namespace layout {

// Describes the search pane as one flat table in which the nesting is given by name: a row's
// parent is "fmeSearch" or "tabSearch", and the pane itself has none. The order values run from 40
// to 72 in the sequence of the rows, and both parents come before the rows that name them; keep it
// so when adding rows, because a child can only be put into a container that exists. The table is
// built on the first call and the same const object is returned afterwards, so the reference stays
// valid until the program ends.
const std::vector<ControlSpec>& searchPaneControls()
{
    // Positions are in window coordinates, also for nested rows. The strip cvsShowSearch shows it:
    // left 261 plus width 16 gives 277, the pane's right edge, and its top of 35 equals the pane's
    // own top instead of 0. A control moved to another parent therefore keeps its numbers. The
    // pane ends at 35 + 589 = 624, the design height. It is locked top and bottom, so it grows
    // with the window: lstSearch, locked on all sides, takes up the extra height, while
    // lblResultsFound and btnClearRecent keep their distance from the bottom.
    static const std::vector<ControlSpec> controls = {
        {.order = 40, .name = "fmeSearch", .kind = Kind::GroupBox, .left = 0, .top = 35, .width = 277, .height = 589,
         .anchors = LockLeft | LockTop | LockBottom, .visible = false, .text = "Search",
         .tooltip = "Click the lock to hide or show the search pane", .props = {.transparent = true, .tabIndex = 4}},
        // Two lines high in this platform's fonts: the count and its hint.
        {.order = 41, .name = "lblResultsFound", .kind = Kind::Label, .parent = "fmeSearch",
         .left = 39, .top = 576, .width = 218, .height = 37, .anchors = LockLeft | LockBottom,
         .props = {.fontSize = 11, .textColor = Rgb{0, 0, 0}, .transparent = true, .multiline = true, .tabIndex = 4}},
        {.order = 42, .name = "lstSearch", .kind = Kind::ListBox, .parent = "fmeSearch",
         .left = 0, .top = 270, .width = 255, .height = 238, .anchors = LockAll,
         .tooltip = "Click a name to view or double-click to edit", .props = {.fontSize = 11, .tabIndex = 3}},
        // The show/hide strip along the pane's right edge.
        {.order = 43, .name = "cvsShowSearch", .kind = Kind::Label, .parent = "fmeSearch",
         .left = 261, .top = 35, .width = 16, .height = 589, .anchors = LockTop | LockRight | LockBottom, .text = "*",
         .props = {.textColor = Rgb{0, 0, 0}, .transparent = true, .tabIndex = 1}},
        {.order = 44, .name = "btnClearRecent", .kind = Kind::PushButton, .parent = "fmeSearch",
         .left = 13, .top = 591, .width = 22, .height = 22, .anchors = LockLeft | LockBottom, .text = "X",
         .tooltip = "Clear recent list", .props = {.tabIndex = 5}},
        {.order = 45, .name = "tabSearch", .kind = Kind::TabPanel, .parent = "fmeSearch",
         .left = 2, .top = 76, .width = 258, .height = 240, .anchors = LockLeftTop, .text = "Simple\nFilters",
         .tooltip = "Basic Search by name or Filter search to list specific animals",
         .props = {.transparent = true, .selectedPage = 0, .tabIndex = 6}},

        // Filters page: "Find" field "is" value, "and" field is/contains/is not value.
        {.order = 46, .name = "cboBreed2", .kind = Kind::ComboBox, .parent = "tabSearch", .page = 2,
         .left = 49, .top = 223, .width = 190, .height = 20, .anchors = LockLeftTop,
         .props = {.fontSize = 11, .editable = true, .tabIndex = 10}},
        {.order = 47, .name = "optContains", .index = 0, .kind = Kind::RadioButton, .parent = "tabSearch", .page = 2,
         .left = 2, .top = 199, .width = 59, .height = 20, .anchors = LockLeftTop, .text = "is",
         .props = {.fontSize = 11, .tabIndex = 6}},
        {.order = 48, .name = "cboSearch2", .kind = Kind::ComboBox, .parent = "tabSearch", .page = 2,
         .left = 49, .top = 174, .width = 190, .height = 20, .anchors = LockLeftTop,
         .props = {.fontSize = 11, .editable = true, .autoComplete = true, .tabIndex = 5}},
        {.order = 49, .name = "lblAnd", .kind = Kind::Label, .parent = "tabSearch", .page = 2,
         .left = 5, .top = 174, .width = 35, .height = 20, .anchors = LockLeftTop, .text = "and",
         .props = {.fontSize = 11, .align = Align::Right, .textColor = Rgb{0, 0, 0}, .transparent = true,
         .tabIndex = 4}},
        {.order = 50, .name = "cboBreed", .kind = Kind::ComboBox, .parent = "tabSearch", .page = 2,
         .left = 49, .top = 144, .width = 190, .height = 20, .anchors = LockLeftTop,
         .props = {.fontSize = 11, .editable = true, .autoComplete = true, .tabIndex = 3}},
        {.order = 51, .name = "lblIs", .kind = Kind::Label, .parent = "tabSearch", .page = 2,
         .left = 14, .top = 146, .width = 26, .height = 20, .anchors = LockLeftTop, .text = "is",
         .props = {.fontSize = 11, .align = Align::Right, .textColor = Rgb{0, 0, 0}, .transparent = true,
         .tabIndex = 2}},
        {.order = 52, .name = "lblFind", .kind = Kind::Label, .parent = "tabSearch", .page = 2,
         .left = 2, .top = 117, .width = 38, .height = 20, .anchors = LockLeftTop, .text = "Find",
         .props = {.fontSize = 11, .align = Align::Right, .textColor = Rgb{0, 0, 0}, .transparent = true,
         .tabIndex = 0}},
        {.order = 53, .name = "cboSearch", .kind = Kind::ComboBox, .parent = "tabSearch", .page = 2,
         .left = 49, .top = 114, .width = 190, .height = 20, .anchors = LockLeftTop,
         .tooltip = "Choose a search criteria",
         .props = {.fontSize = 11, .editable = true, .autoComplete = true, .tabIndex = 1}},

        // Simple page: text search, group, "Recent" and own stock.
        {.order = 54, .name = "cboGroup", .kind = Kind::ComboBox, .parent = "tabSearch", .page = 1,
         .left = 72, .top = 143, .width = 144, .height = 20, .anchors = LockLeftTop,
         .props = {.editable = true, .tabIndex = 2}},
        {.order = 55, .name = "Label4", .kind = Kind::Label, .parent = "tabSearch", .page = 1,
         .left = 0, .top = 143, .width = 70, .height = 20, .anchors = LockLeftTop, .text = "Group",
         .props = {.align = Align::Right, .textColor = Rgb{0, 0, 0}, .transparent = true, .tabIndex = 3}},
        // "My " and the species word, inside the page's right edge.
        {.order = 56, .name = "chkMyStock", .kind = Kind::CheckBox, .parent = "tabSearch", .page = 1,
         .left = 153, .top = 174, .width = 97, .height = 21, .text = "My Stock", .tooltip = "Display only my stock",
         .props = {.noFocus = true, .tabIndex = 5}},
        // Its box and caption whole before the heart.
        {.order = 57, .name = "chkRecent", .kind = Kind::CheckBox, .parent = "tabSearch", .page = 1,
         .left = 58, .top = 174, .width = 74, .height = 20, .anchors = LockLeftTop, .text = "Recent",
         .tooltip = "Only show records you have accessed recently", .props = {.tabIndex = 4}},
        {.order = 58, .name = "picHeart1", .kind = Kind::Canvas, .parent = "tabSearch", .page = 1,
         .left = 133, .top = 176, .width = 19, .height = 19, .tooltip = "Display only my stock when checked",
         .props = {.transparent = true, .picture = pictures::heart_16, .tabIndex = 7}},
        {.order = 59, .name = "txtFind", .kind = Kind::TextField, .parent = "tabSearch", .page = 1,
         .left = 43, .top = 114, .width = 205, .height = 22, .anchors = LockLeftTop,
         .tooltip = "Enter any part of a name, callname or registration number, or click here to show all records",
         .props = {.font = "Arial", .textColor = Rgb{0, 0, 0}, .fill = Rgb{255, 255, 255}, .hint = "Enter search text",
                   .tabIndex = 0}},
        {.order = 60, .name = "btnClearGroups", .kind = Kind::PushButton, .parent = "tabSearch", .page = 1,
         .left = 218, .top = 140, .width = 22, .height = 22, .anchors = LockLeftTop, .text = "X",
         .tooltip = "Clear Group", .props = {.tabIndex = 8}},

        // Filters page, continued: the rest of the options and the list buttons.
        {.order = 61, .name = "optContains", .index = 2, .kind = Kind::RadioButton, .parent = "tabSearch", .page = 2,
         .left = 50, .top = 199, .width = 91, .height = 20, .anchors = LockLeftTop, .text = "is not",
         .props = {.fontSize = 11, .tabIndex = 15}},
        {.order = 62, .name = "optCStock", .kind = Kind::CheckBox, .parent = "tabSearch", .page = 2,
         .left = 185, .top = 250, .width = 36, .height = 21, .tooltip = "Display only my stock when checked",
         .props = {.noFocus = true, .checked = true, .tabIndex = 16}},
        {.order = 63, .name = "picHeart", .kind = Kind::Canvas, .parent = "tabSearch", .page = 2,
         .left = 221, .top = 253, .width = 19, .height = 19, .tooltip = "Display only my stock when checked",
         .props = {.transparent = true, .picture = pictures::heart_16, .tabIndex = 17}},
        {.order = 64, .name = "optContains", .index = 1, .kind = Kind::RadioButton, .parent = "tabSearch", .page = 2,
         .left = 140, .top = 199, .width = 110, .height = 20, .anchors = LockLeftTop, .text = "contains",
         .props = {.fontSize = 11, .tabIndex = 19}},
        {.order = 65, .name = "cmdExportSearch", .kind = Kind::Canvas, .parent = "tabSearch", .page = 2,
         .left = 120, .top = 250, .width = 23, .height = 23, .anchors = LockLeftTop, .tooltip = "Export to CSV format",
         .props = {.picture = pictures::csv_16, .noFocus = true, .tabIndex = 14}},
        {.order = 66, .name = "cmdPrintList", .kind = Kind::Canvas, .parent = "tabSearch", .page = 2,
         .left = 97, .top = 250, .width = 22, .height = 22, .anchors = LockLeftTop, .tooltip = "Print Names",
         .props = {.picture = pictures::printer_16, .noFocus = true, .tabIndex = 13}},
        {.order = 67, .name = "btnReset", .kind = Kind::Canvas, .parent = "tabSearch", .page = 2,
         .left = 73, .top = 250, .width = 22, .height = 22, .anchors = LockLeftTop, .tooltip = "Reset List",
         .props = {.picture = pictures::refresh_16, .noFocus = true, .tabIndex = 12}},
        {.order = 68, .name = "cmdSort", .kind = Kind::Canvas, .parent = "tabSearch", .page = 2,
         .left = 49, .top = 250, .width = 23, .height = 23, .anchors = LockLeftTop, .tooltip = "Sort by date added",
         .props = {.picture = pictures::calendar_16, .tabIndex = 20}},
        {.order = 69, .name = "cvsSearch1", .kind = Kind::Canvas, .parent = "tabSearch", .page = 1,
         .left = 10, .top = 114, .width = 21, .height = 22, .anchors = LockLeftTop,
         .props = {.transparent = true, .picture = pictures::search_16, .noFocus = true, .tabIndex = 9}},

        // Top of the pane: the pin and the list options.
        {.order = 70, .name = "imgPin", .kind = Kind::Canvas, .parent = "fmeSearch",
         .left = 13, .top = 56, .width = 16, .height = 16, .anchors = LockLeftTop,
         .tooltip = "Click to unlock Search Pane",
         .props = {.transparent = true, .picture = pictures::lock_16, .noFocus = true, .tabIndex = 7}},
        {.order = 71, .name = "chkShowPhotos", .kind = Kind::CheckBox, .parent = "fmeSearch",
         .left = 118, .top = 56, .width = 91, .height = 20, .anchors = LockLeftTop, .visible = false, .text = "Photos",
         .tooltip = "Show photo thumbnail", .props = {.tabIndex = 8}},
        {.order = 72, .name = "chkShowPrefix", .kind = Kind::CheckBox, .parent = "fmeSearch",
         .left = 197, .top = 56, .width = 77, .height = 20, .anchors = LockLeftTop, .text = "Titles",
         .tooltip = "Show prefix and suffix in list entries", .props = {.tabIndex = 9}},
    };
    // The rows on tabSearch use page 1 for Simple and page 2 for Filters, in the order of the two
    // lines of its text. No row is on a page 0, so selectedPage = 0 is not on the same scale as
    // these numbers. The tab indexes start again on both pages, which is why lblFind and txtFind
    // both have 0, and they do not follow the creation order: cboBreed2 is created first on the
    // Filters page but has tabIndex 10, while cboSearch, created later, has 1.
    return controls;
}

// Gives the column setup of the pane's list, apart from its place and font, which are in
// searchPaneControls. The two are joined by the name "lstSearch", so renaming the list means
// changing both tables and the entry in OSTREVANE_SEARCHPANE_CONTROLS. The three optContains rows
// need more care, because they share one name and are told apart by index: 0 is "is", 1 is
// "contains" and 2 is "is not". From left to right they stand as 0, 2, 1, so code must go by the
// index and not by position or creation order.
const std::vector<ListSpec>& searchPaneLists()
{
    // The column count and the headings are given separately and have to agree: a second column
    // needs columns = 2 and a second heading. multiSelect belongs to this entry and not to the
    // control's props, so a look at the control row alone does not show that several animals can
    // be selected at once.
    static const std::vector<ListSpec> lists = {
        {.name = "lstSearch", .columns = 1, .headings = {"Name"}, .multiSelect = true},
    };
    // Like the control table, this one is built once and shared by its callers. The Simple page's
    // lower row is tightly packed, so a wider caption there moves its neighbours: chkRecent ends
    // at 58 + 74 = 132, picHeart1 covers 133 to 152, and chkMyStock runs from 153 to 250, inside
    // the panel's edge at 2 + 258 = 260.
    return lists;
}

} // namespace layout
