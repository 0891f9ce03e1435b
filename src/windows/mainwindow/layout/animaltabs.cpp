// The Animal section's tab panel: Individual, Journal, Shows and Documents
// pages. The Tree and Descendants pages are in pedigreepages.cpp; the two
// tables interleave in creation order (1-6, 9-19, 30-32 here).

#include "windows/mainwindow/layout/controlspec.h"

namespace layout {

const std::vector<ControlSpec>& animalTabControls()
{
    static const std::vector<ControlSpec> controls = {
        // order, name, index, kind, class, parent, page, left, top, width, height, anchors, visible, enabled, text, tooltip, props
        {1, "tabstripIndividual", -1, Kind::TabPanel, "", "", 0, 289, 0, 727, 589, LockAll, true, true,
         "Individual\nJournal\nTree\nDescendants\nShows\nDocuments", "",
         "tabIndex=10;size=11;transparent;selected=0"},
        // 330 wide (designed 388), so the help icon beside it stays clear of it.
        {2, "cboJournalOptions", -1, Kind::ComboBox, "", "tabstripIndividual", 2, 309, 74, 330, 26, LockLeftTop, true, true,
         "", "", "tabIndex=1"},
        {3, "cboShowOptions", -1, Kind::ComboBox, "", "tabstripIndividual", 5, 301, 66, 513, 26, LockLeftTop, true, true,
         "", "", "tabIndex=0"},
        {4, "cboYearShow", -1, Kind::ComboBox, "", "tabstripIndividual", 5, 850, 66, 68, 26, LockLeftTop, false, true,
         "", "", "tabIndex=1;size=11"},
        {5, "lstDocuments", -1, Kind::ListBox, "", "tabstripIndividual", 6, 301, 75, 704, 504, LockAll, true, true,
         "", "Double-click on a file to open the document or picture.", "tabIndex=3"},
        {6, "txtJournal", -1, Kind::TextArea, "", "tabstripIndividual", 2, 775, 131, 233, 450, LockAll, true, true,
         "", "", "tabIndex=5;border=1;fill=255,255,255;textColor=0,0,0;align=left;scroll"},
        {9, "imSplitJournal", -1, Kind::Splitter, "uxSplitter", "tabstripIndividual", 2, 767, 131, 5, 449,
         LockLeft | LockTop | LockBottom, true, true, "", "",
         "tabIndex=7;noFocus;transparent;fill=128,128,128;minBefore=40;minAfter=20;dockBefore=40;dockAfter=0"},
        {10, "txtSearch", -1, Kind::TextField, "", "tabstripIndividual", 2, 912, 74, 104, 22, LockLeftTop, true, true,
         "", "", "tabIndex=8;border=1;fill=255,255,255;textColor=0,0,0"},
        {11, "Label1", -1, Kind::Label, "", "tabstripIndividual", 2, 309, 104, 388, 20, LockLeftTop, true, true,
         "Click to view, double-click to edit", "", "tabIndex=3;align=left"},
        {12, "imSplitIndividual", -1, Kind::Splitter, "uxSplitter", "tabstripIndividual", 1, 546, 75, 5, 507,
         LockTop | LockRight | LockBottom, true, true, "", "Drag me to resize photo pane",
         "tabIndex=32;noFocus;transparent;fill=169,169,169;minBefore=40;minAfter=20;dockBefore=40;dockAfter=0"},
        {13, "lstJournal", -1, Kind::ListBox, "", "tabstripIndividual", 2, 301, 131, 462, 450,
         LockLeft | LockTop | LockBottom, true, true, "", "", "tabIndex=4;size=11"},
        {14, "popupHelp", -1, Kind::RoundRectangle, "", "tabstripIndividual", 2, 637, 74, 366, 146,
         LockTop | LockRight, false, false, "", "",
         "tabIndex=10;fill=255,255,255;borderColor=0,0,0;border=3;radius=16"},
        {15, "lblHelp", -1, Kind::Label, "", "popupHelp", 2, 664, 110, 329, 94, LockAll, true, true,
         "#", "", "tabIndex=2;multiline;transparent;align=left"},
        // The help trigger, its caption and the year filter belong on the Journal
        // page itself: inside the hidden, disabled bubble they could never be used.
        {16, "Canvas2", -1, Kind::Canvas, "", "tabstripIndividual", 2, 647, 83, 19, 23, LockTop | LockRight, true, true,
         "", "", "tabIndex=3;picture=tip;transparent;noFocus"},
        {17, "Label6", -1, Kind::Label, "", "tabstripIndividual", 2, 789, 75, 111, 20, LockLeftTop, true, true,
         "Search Entries", "", "tabIndex=4;align=right"},
        {18, "cboYearJournal", -1, Kind::ComboBox, "", "tabstripIndividual", 2, 709, 74, 68, 26, LockLeftTop, false, true,
         "", "", "tabIndex=5;size=11"},
        {19, "lstShows", -1, Kind::ListBox, "", "tabstripIndividual", 5, 301, 104, 703, 477, LockAll, true, true,
         "", "Click on a record to view details or edit.", "tabIndex=2"},
        {30, "pictureChooser1", -1, Kind::Custom, "pictureChooser", "tabstripIndividual", 1, 551, 75, 465, 507,
         LockTop | LockRight | LockBottom, true, true, "", "", "tabIndex=31;transparent;noFocus"},
        {31, "grpIndividual", -1, Kind::GroupBox, "", "tabstripIndividual", 1, 300, 75, 251, 507, LockAll, true, true,
         "", "", "tabIndex=30;bold"},
        {32, "lblIndividual", -1, Kind::TextArea, "", "grpIndividual", 1, 302, 111, 240, 463, LockAll, true, true,
         "", "", "tabIndex=0;border=0;transparent;textColor=0,0,0;align=left;scroll"},
    };
    return controls;
}

const std::vector<ListSpec>& animalTabLists()
{
    // Vertical grid lines only (thin solid); the horizontal ones are off.
    static const std::vector<ListSpec> lists = {
        {"lstDocuments", 4, "0,250,80,1000", "SQL_date\tName\tDate\tDocument", "gridLines=3"},
        {"lstJournal", 5, "0,0,150,200,1000", "id\tSQLDate\tDate\tName\tEntry", "gridLines=3;multiSelect"},
        {"lstShows", 12, "0,0,150,150,80,40,70,100,70,50,1000,0",
         "id\tsqlShowDate\tName\tShow\tShow Date\tClass\t# Entries\tJudge\tPlace\tPoints\tAwards\tShow Date(SQL)",
         "gridLines=3;multiSelect"},
    };
    return lists;
}

} // namespace layout
