// The search pane: the animal list with the simple text search and the
// two-condition filters above it, inside the group box fmeSearch.
#include "windows/mainwindow/layout/controlspec.h"

namespace layout {

const std::vector<ControlSpec>& searchPaneControls()
{
    static const std::vector<ControlSpec> controls = {
        // order, name, index, kind, class, parent, page, left, top, width, height, anchors, visible, enabled, text, tooltip, props
        {40, "fmeSearch", -1, Kind::GroupBox, "", "", 0, 0, 35, 277, 589, LockLeft | LockTop | LockBottom, false, true,
         "Search", "Click the lock to hide or show the search pane", "transparent;tabIndex=4"},
        {41, "lblResultsFound", -1, Kind::Label, "", "fmeSearch", 0, 39, 584, 218, 29, LockLeft | LockBottom, true, true,
         "", "", "transparent;textColor=0,0,0;multiline;size=11;tabIndex=4"},
        {42, "lstSearch", -1, Kind::ListBox, "", "fmeSearch", 0, 0, 270, 255, 238, LockAll, true, true,
         "", "Click a name to view or double-click to edit", "size=11;tabIndex=3"},
        // The show/hide strip along the pane's right edge.
        {43, "cvsShowSearch", -1, Kind::Label, "", "fmeSearch", 0, 261, 35, 16, 593, LockTop | LockRight | LockBottom,
         true, true, "*", "", "transparent;textColor=0,0,0;tabIndex=1"},
        {44, "btnClearRecent", -1, Kind::PushButton, "", "fmeSearch", 0, 13, 591, 22, 22, LockLeft | LockBottom, true,
         true, "X", "Clear recent list", "tabIndex=5"},
        {45, "tabSearch", -1, Kind::TabPanel, "", "fmeSearch", 0, 2, 76, 258, 240, LockLeftTop, true, true,
         "Simple\nFilters", "Basic Search by name or Filter search to list specific animals",
         "transparent;selected=0;tabIndex=6"},

        // Filters page: "Find" field "is" value, "and" field is/contains/is not value.
        {46, "cboBreed2", -1, Kind::ComboBox, "", "tabSearch", 2, 49, 223, 190, 20, LockLeftTop, true, true,
         "", "", "size=11;editable;tabIndex=10"},
        {47, "optContains", 0, Kind::RadioButton, "", "tabSearch", 2, 2, 199, 59, 20, LockLeftTop, true, true,
         "is", "", "size=11;tabIndex=6"},
        {48, "cboSearch2", -1, Kind::ComboBox, "", "tabSearch", 2, 49, 174, 190, 20, LockLeftTop, true, true,
         "", "", "size=11;editable;autoComplete;tabIndex=5"},
        {49, "lblAnd", -1, Kind::Label, "", "tabSearch", 2, 5, 174, 35, 20, LockLeftTop, true, true,
         "and", "", "transparent;textColor=0,0,0;align=right;size=11;tabIndex=4"},
        {50, "cboBreed", -1, Kind::ComboBox, "", "tabSearch", 2, 49, 144, 190, 20, LockLeftTop, true, true,
         "", "", "size=11;editable;autoComplete;tabIndex=3"},
        {51, "lblIs", -1, Kind::Label, "", "tabSearch", 2, 14, 146, 26, 20, LockLeftTop, true, true,
         "is", "", "transparent;textColor=0,0,0;align=right;size=11;tabIndex=2"},
        {52, "lblFind", -1, Kind::Label, "", "tabSearch", 2, 2, 117, 38, 20, LockLeftTop, true, true,
         "Find", "", "transparent;textColor=0,0,0;align=right;size=11;tabIndex=0"},
        {53, "cboSearch", -1, Kind::ComboBox, "", "tabSearch", 2, 49, 114, 190, 20, LockLeftTop, true, true,
         "", "Choose a search criteria", "size=11;editable;autoComplete;tabIndex=1"},

        // Simple page: text search, group, "Recent" and own stock.
        {54, "cboGroup", -1, Kind::ComboBox, "", "tabSearch", 1, 62, 143, 154, 20, LockLeftTop, true, true,
         "", "", "editable;tabIndex=2"},
        {55, "Label4", -1, Kind::Label, "", "tabSearch", 1, 10, 143, 47, 20, LockLeftTop, true, true,
         "Group", "", "transparent;textColor=0,0,0;align=right;tabIndex=3"},
        {56, "chkMyStock", -1, Kind::CheckBox, "", "tabSearch", 1, 170, 174, 90, 21, 0, true, true,
         "My Stock", "Display only my stock", "noFocus;tabIndex=5"},
        {57, "chkRecent", -1, Kind::CheckBox, "", "tabSearch", 1, 62, 174, 85, 20, LockLeftTop, true, true,
         "Recent", "Only show records you have accessed recently", "tabIndex=4"},
        {58, "picHeart1", -1, Kind::Canvas, "", "tabSearch", 1, 150, 176, 19, 19, 0, true, true,
         "", "Display only my stock when checked", "picture=heart_16;transparent;tabIndex=7"},
        {59, "txtFind", -1, Kind::TextField, "", "tabSearch", 1, 43, 114, 205, 22, LockLeftTop, true, true,
         "Enter search text",
         "Enter any part of a name, callname or registration number, or click here to show all records",
         "font=Arial;fill=255,255,255;textColor=0,0,0;tabIndex=0"},
        {60, "btnClearGroups", -1, Kind::PushButton, "", "tabSearch", 1, 218, 140, 22, 22, LockLeftTop, true, true,
         "X", "Clear Group", "tabIndex=8"},

        // Filters page, continued: the rest of the options and the list buttons.
        {61, "optContains", 2, Kind::RadioButton, "", "tabSearch", 2, 50, 199, 91, 20, LockLeftTop, true, true,
         "is not", "", "size=11;tabIndex=15"},
        {62, "optCStock", -1, Kind::CheckBox, "", "tabSearch", 2, 185, 250, 36, 21, 0, true, true,
         "", "Display only my stock when checked", "checked;noFocus;tabIndex=16"},
        {63, "picHeart", -1, Kind::Canvas, "", "tabSearch", 2, 221, 253, 19, 19, 0, true, true,
         "", "Display only my stock when checked", "picture=heart_16;transparent;tabIndex=17"},
        {64, "optContains", 1, Kind::RadioButton, "", "tabSearch", 2, 140, 199, 110, 20, LockLeftTop, true, true,
         "contains", "", "size=11;tabIndex=19"},
        {65, "cmdExportSearch", -1, Kind::Canvas, "", "tabSearch", 2, 120, 250, 23, 23, LockLeftTop, true, true,
         "", "Export to CSV format", "picture=csv_16;noFocus;tabIndex=14"},
        {66, "cmdPrintList", -1, Kind::Canvas, "", "tabSearch", 2, 97, 250, 22, 22, LockLeftTop, true, true,
         "", "Print Names", "picture=printer_16;noFocus;tabIndex=13"},
        {67, "btnReset", -1, Kind::Canvas, "", "tabSearch", 2, 73, 250, 22, 22, LockLeftTop, true, true,
         "", "Reset List", "picture=refresh_16;noFocus;tabIndex=12"},
        {68, "cmdSort", -1, Kind::Canvas, "", "tabSearch", 2, 49, 250, 23, 23, LockLeftTop, true, true,
         "", "Sort by date added", "picture=calendar_16;tabIndex=20"},
        {69, "cvsSearch1", -1, Kind::Canvas, "", "tabSearch", 1, 10, 114, 21, 22, LockLeftTop, true, true,
         "", "", "picture=search_16;transparent;noFocus;tabIndex=9"},

        // Top of the pane: the pin and the list options.
        {70, "imgPin", -1, Kind::Canvas, "", "fmeSearch", 0, 13, 56, 16, 16, LockLeftTop, true, true,
         "", "Click to unlock Search Pane", "picture=lock_16;transparent;noFocus;tabIndex=7"},
        {71, "chkShowPhotos", -1, Kind::CheckBox, "", "fmeSearch", 0, 118, 56, 91, 20, LockLeftTop, false, true,
         "Photos", "Show photo thumbnail", "tabIndex=8"},
        {72, "chkShowPrefix", -1, Kind::CheckBox, "", "fmeSearch", 0, 197, 56, 77, 20, LockLeftTop, true, true,
         "Titles", "Show prefix and suffix in list entries", "tabIndex=9"},
    };
    return controls;
}

const std::vector<ListSpec>& searchPaneLists()
{
    static const std::vector<ListSpec> lists = {
        {"lstSearch", 1, "", "Name", "multiSelect"},
    };
    return lists;
}

} // namespace layout
