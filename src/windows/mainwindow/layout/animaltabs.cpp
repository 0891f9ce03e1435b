// The Animal section's tab panel: Individual, Journal, Shows and Documents
// pages. The Tree and Descendants pages are in pedigreepages.cpp; the two
// tables interleave in creation order (1-6, 9-19, 30-32 here).

#include "windows/mainwindow/layout/tables.h"

#include "base/pictures.h"

namespace layout {

const std::vector<ControlSpec>& animalTabControls()
{
    static const std::vector<ControlSpec> controls = {
        {.order = 1, .name = "tabstripIndividual", .kind = Kind::TabPanel,
         .left = 289, .top = 0, .width = 727, .height = 589, .anchors = LockAll,
         .text = "Individual\nJournal\nTree\nDescendants\nShows\nDocuments",
         .props = {.fontSize = 11, .transparent = true, .selectedPage = 0, .tabIndex = 10}},
        // 330 wide (designed 388), so the help icon beside it stays clear of it.
        {.order = 2, .name = "cboJournalOptions", .kind = Kind::ComboBox, .parent = "tabstripIndividual", .page = 2,
         .left = 309, .top = 74, .width = 330, .height = 26, .anchors = LockLeftTop, .props = {.tabIndex = 1}},
        {.order = 3, .name = "cboShowOptions", .kind = Kind::ComboBox, .parent = "tabstripIndividual", .page = 5,
         .left = 301, .top = 66, .width = 513, .height = 26, .anchors = LockLeftTop, .props = {.tabIndex = 0}},
        {.order = 4, .name = "cboYearShow", .kind = Kind::ComboBox, .parent = "tabstripIndividual", .page = 5,
         .left = 850, .top = 66, .width = 68, .height = 26, .anchors = LockLeftTop, .visible = false,
         .props = {.fontSize = 11, .editable = true, .tabIndex = 1}},
        {.order = 5, .name = "lstDocuments", .kind = Kind::ListBox, .parent = "tabstripIndividual", .page = 6,
         .left = 301, .top = 75, .width = 704, .height = 504, .anchors = LockAll,
         .tooltip = "Double-click on a file to open the document or picture.", .props = {.tabIndex = 3}},
        {.order = 6, .name = "txtJournal", .kind = Kind::TextArea, .parent = "tabstripIndividual", .page = 2,
         .left = 775, .top = 131, .width = 233, .height = 450, .anchors = LockAll, .props = {.textColor = Rgb{0, 0, 0},
         .fill = Rgb{255, 255, 255}, .border = 1, .tabIndex = 5, .scrollBars = true}},
        {.order = 9, .name = "imSplitJournal", .kind = Kind::Splitter, .className = "uxSplitter",
         .parent = "tabstripIndividual", .page = 2, .left = 767, .top = 131, .width = 5, .height = 449,
         .anchors = LockLeft | LockTop | LockBottom, .props = {.fill = Rgb{128, 128, 128}, .transparent = true,
         .noFocus = true, .splitter = {.minBefore = 40, .minAfter = 20, .dockBefore = 40, .dockAfter = 0},
         .tabIndex = 7}},
        // The search box and its caption keep to the panel's right edge, as the
        // help trigger does: on a narrow screen they stay inside the window.
        {.order = 10, .name = "txtSearch", .kind = Kind::TextField, .parent = "tabstripIndividual", .page = 2,
         .left = 904, .top = 74, .width = 100, .height = 22, .anchors = LockTop | LockRight,
         .props = {.textColor = Rgb{0, 0, 0}, .fill = Rgb{255, 255, 255}, .border = 1, .tabIndex = 8}},
        {.order = 11, .name = "Label1", .kind = Kind::Label, .parent = "tabstripIndividual", .page = 2,
         .left = 309, .top = 104, .width = 388, .height = 20, .anchors = LockLeftTop,
         .text = "Click to view, double-click to edit", .props = {.tabIndex = 3}},
        {.order = 12, .name = "imSplitIndividual", .kind = Kind::Splitter, .className = "uxSplitter",
         .parent = "tabstripIndividual", .page = 1, .left = 546, .top = 75, .width = 5, .height = 507,
         .anchors = LockTop | LockRight | LockBottom, .tooltip = "Drag me to resize photo pane",
         .props = {.fill = Rgb{169, 169, 169}, .transparent = true, .noFocus = true,
         .splitter = {.minBefore = 40, .minAfter = 20, .dockBefore = 40, .dockAfter = 0}, .tabIndex = 32}},
        {.order = 13, .name = "lstJournal", .kind = Kind::ListBox, .parent = "tabstripIndividual", .page = 2,
         .left = 301, .top = 131, .width = 462, .height = 450, .anchors = LockLeft | LockTop | LockBottom,
         .props = {.fontSize = 11, .tabIndex = 4}},
        {.order = 14, .name = "popupHelp", .kind = Kind::RoundRectangle, .parent = "tabstripIndividual", .page = 2,
         .left = 637, .top = 74, .width = 366, .height = 146, .anchors = LockTop | LockRight, .visible = false,
         .enabled = false, .props = {.fill = Rgb{255, 255, 255}, .border = 3, .borderColor = Rgb{0, 0, 0},
         .cornerRadius = 16, .tabIndex = 10}},
        {.order = 15, .name = "lblHelp", .kind = Kind::Label, .parent = "popupHelp", .page = 2,
         .left = 664, .top = 110, .width = 329, .height = 94, .anchors = LockAll, .text = "#",
         .props = {.transparent = true, .multiline = true, .tabIndex = 2}},
        // The help trigger, its caption and the year filter belong on the Journal
        // page itself: inside the hidden, disabled bubble they could never be used.
        {.order = 16, .name = "Canvas2", .kind = Kind::Canvas, .parent = "tabstripIndividual", .page = 2,
         .left = 647, .top = 83, .width = 19, .height = 23, .anchors = LockTop | LockRight,
         .props = {.transparent = true, .picture = pictures::tip, .noFocus = true, .tabIndex = 3}},
        {.order = 17, .name = "Label6", .kind = Kind::Label, .parent = "tabstripIndividual", .page = 2,
         .left = 789, .top = 75, .width = 111, .height = 20, .anchors = LockTop | LockRight, .text = "Search Entries",
         .props = {.align = Align::Right, .tabIndex = 4}},
        {.order = 18, .name = "cboYearJournal", .kind = Kind::ComboBox, .parent = "tabstripIndividual", .page = 2,
         .left = 709, .top = 74, .width = 68, .height = 26, .anchors = LockLeftTop, .visible = false,
         .props = {.fontSize = 11, .tabIndex = 5}},
        {.order = 19, .name = "lstShows", .kind = Kind::ListBox, .parent = "tabstripIndividual", .page = 5,
         .left = 301, .top = 104, .width = 703, .height = 477, .anchors = LockAll,
         .tooltip = "Click on a record to view details or edit.", .props = {.tabIndex = 2}},
        {.order = 30, .name = "pictureChooser1", .kind = Kind::Custom, .className = "pictureChooser",
         .parent = "tabstripIndividual", .page = 1, .left = 551, .top = 75, .width = 465, .height = 507,
         .anchors = LockTop | LockRight | LockBottom, .props = {.transparent = true, .noFocus = true, .tabIndex = 31}},
        {.order = 31, .name = "grpIndividual", .kind = Kind::GroupBox, .parent = "tabstripIndividual", .page = 1,
         .left = 300, .top = 75, .width = 251, .height = 507, .anchors = LockAll,
         .props = {.bold = true, .tabIndex = 30}},
        {.order = 32, .name = "lblIndividual", .kind = Kind::TextArea, .parent = "grpIndividual", .page = 1,
         .left = 302, .top = 111, .width = 240, .height = 463, .anchors = LockAll,
         .props = {.textColor = Rgb{0, 0, 0}, .border = 0, .transparent = true, .tabIndex = 0, .scrollBars = true}},
    };
    return controls;
}

const std::vector<ListSpec>& animalTabLists()
{
    // Vertical grid lines only (thin solid); the horizontal ones are off.
    static const std::vector<ListSpec> lists = {
        {.name = "lstDocuments", .columns = 4, .widths = "0,250,80,1000", .headings = {"SQL_date", "Name", "Date",
         "Document"}, .gridLines = GridLines::Solid},
        {.name = "lstJournal", .columns = 5, .widths = "0,0,150,200,1000", .headings = {"id", "SQLDate", "Date", "Name",
         "Entry"}, .gridLines = GridLines::Solid, .multiSelect = true},
        {.name = "lstShows", .columns = 12, .widths = "0,0,150,150,80,40,70,100,70,50,1000,0", .headings = {"id",
         "sqlShowDate", "Name", "Show", "Show Date", "Class", "# Entries", "Judge", "Place", "Points", "Awards",
         "Show Date(SQL)"}, .gridLines = GridLines::Solid, .multiSelect = true},
    };
    return lists;
}

} // namespace layout
