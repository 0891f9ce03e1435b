// Health section: treatments and reminders, diet, weights with their chart, notes.
#include "windows/mainwindow/layout/tables.h"

namespace layout {

const std::vector<ControlSpec>& healthControls()
{
    // The weight splitter sits in the 12-pixel gap between lstWeight and
    // picChart (panel top 277), not at its old place inside the list's
    // rectangle, where the list created after it covered it and no drag could
    // reach it.
    static const std::vector<ControlSpec> controls = {
        {.order = 109, .name = "TabStripHealth", .kind = Kind::TabPanel,
         .left = -317, .top = 664, .width = 725, .height = 589, .anchors = LockAll,
         .text = "Treatments and Reminders\nDiet\nWeight\nNotes",
         .props = {.font = "Arial", .transparent = true, .selectedPage = 0, .tabIndex = 39}},
        {.order = 110, .name = "cboVaccinationOptions", .kind = Kind::ComboBox, .parent = "TabStripHealth", .page = 1,
         .left = -309, .top = 731, .width = 400, .height = 26, .anchors = LockLeftTop},
        {.order = 111, .name = "cboYearDiet", .kind = Kind::ComboBox, .parent = "TabStripHealth", .page = 2,
         .left = 170, .top = 731, .width = 68, .height = 26, .anchors = LockLeftTop, .visible = false,
         .props = {.fontSize = 11}},
        {.order = 112, .name = "cboDietOptions", .kind = Kind::ComboBox, .parent = "TabStripHealth", .page = 2,
         .left = -307, .top = 731, .width = 436, .height = 26, .anchors = LockLeftTop},
        {.order = 113, .name = "lstDiet", .kind = Kind::ListBox, .parent = "TabStripHealth", .page = 2,
         .left = -307, .top = 762, .width = 704, .height = 482, .anchors = LockAll,
         .tooltip = "Click on a record to view details or edit."},
        {.order = 114, .name = "lblNotes", .kind = Kind::Label, .parent = "TabStripHealth", .page = 4,
         .left = -309, .top = 721, .width = 291, .height = 27, .anchors = LockLeftTop, .text = "Notes",
         .props = {.fontSize = 11, .bold = true, .textColor = Rgb{0, 0, 0}, .transparent = true}},
        {.order = 115, .name = "cboYearVaccination", .kind = Kind::ComboBox, .parent = "TabStripHealth", .page = 1,
         .left = 122, .top = 731, .width = 68, .height = 26, .anchors = LockLeftTop, .visible = false,
         .props = {.fontSize = 11}},
        {.order = 116, .name = "lblHealth", .kind = Kind::Label, .parent = "TabStripHealth", .page = 4,
         .left = -309, .top = 752, .width = 697, .height = 481, .anchors = LockLeftTop,
         .props = {.textColor = Rgb{0, 0, 0}, .multiline = true}},
        // Designed with start day 1 and search criteria "current" (not applied).
        {.order = 117, .name = "picChart", .kind = Kind::Custom, .className = "weightChart", .parent = "TabStripHealth",
         .page = 3, .left = -309, .top = 953, .width = 703, .height = 293, .anchors = LockAll,
         .props = {.fill = Rgb{255, 255, 255}, .transparent = true, .noFocus = true, .tabIndex = 2}},
        // Between the list and the chart (designed under the list, where it could
        // not be reached), and as wide as the list whatever the window's width.
        {.order = 118, .name = "imSplitWeights", .kind = Kind::Splitter, .className = "uxSplitter",
         .parent = "TabStripHealth", .page = 3, .left = -307, .top = 941, .width = 701, .height = 12,
         .anchors = LockLeft | LockTop | LockRight, .props = {.fill = Rgb{238, 238, 238}, .transparent = true,
         .noFocus = true, .splitter = {.minBefore = 40, .minAfter = 20, .dockAfter = 0}, .tabIndex = 3}},
        {.order = 119, .name = "lstReminders", .kind = Kind::ListBox, .parent = "TabStripHealth", .page = 1,
         .left = -309, .top = 759, .width = 709, .height = 482, .anchors = LockAll,
         .tooltip = "Double-click to Edit or view details, multiple select and use buttons to make bulk changes"},
        {.order = 120, .name = "lstWeight", .kind = Kind::ListBox, .parent = "TabStripHealth", .page = 3,
         .left = -307, .top = 761, .width = 701, .height = 180, .anchors = LockLeft | LockTop | LockRight,
         .props = {.fontSize = 11}},
        {.order = 121, .name = "cboYearWeight", .kind = Kind::ComboBox, .parent = "TabStripHealth", .page = 3,
         .left = 122, .top = 731, .width = 68, .height = 26, .anchors = LockLeftTop, .visible = false,
         .props = {.fontSize = 11}},
        {.order = 122, .name = "cboWeightOptions", .kind = Kind::ComboBox, .parent = "TabStripHealth", .page = 3,
         .left = -307, .top = 731, .width = 400, .height = 26, .anchors = LockLeftTop},
    };
    return controls;
}

const std::vector<ListSpec>& healthLists()
{
    // In creation order; the stored column widths depend on it.
    static const std::vector<ListSpec> lists = {
        {.name = "lstDiet", .columns = 6, .widths = "0,100,50,50,200,1000", .headings = {"id", "Day", "Time", "Cage",
         "Name", "Feed"}, .gridLines = GridLines::Dotted, .multiSelect = true},
        {.name = "lstReminders", .columns = 9, .widths = "0,0,80,180,150,100,100,65,*", .headings = {"id", "sqlDate",
         "Date", "Name", "Treatment", "Category", "Age", "Done", "Notes"}, .gridLines = GridLines::Solid,
         .multiSelect = true},
        {.name = "lstWeight", .columns = 8, .widths = "0,0,0,150,150,150,80,*", .headings = {"id", "Name", "sqldate",
         "Date", "Age", "Weight", "Pregnant", "Notes"}, .gridLines = GridLines::Solid, .multiSelect = true},
    };
    return lists;
}

} // namespace layout
