// Health section: treatments and reminders, diet, weights with their chart, notes.
#include "windows/mainwindow/layout/controlspec.h"

namespace layout {

const std::vector<ControlSpec>& healthControls()
{
    // The weight splitter sits in the 12-pixel gap between lstWeight and
    // picChart (panel top 277), not at its old place inside the list's
    // rectangle, where the list created after it covered it and no drag could
    // reach it.
    static const std::vector<ControlSpec> controls = {
        // order, name, index, kind, class, parent, page, left, top, width, height, anchors, visible, enabled, text, tooltip, props
        {109, "TabStripHealth", -1, Kind::TabPanel, "", "", 0, -317, 664, 725, 589, LockAll, true, true,
         "Treatments and Reminders\nDiet\nWeight\nNotes", "", "font=Arial;transparent;selected=0;tabIndex=39"},
        {110, "cboVaccinationOptions", -1, Kind::ComboBox, "", "TabStripHealth", 1, -309, 731, 400, 26, LockLeftTop,
         true, true, "", "", ""},
        {111, "cboYearDiet", -1, Kind::ComboBox, "", "TabStripHealth", 2, 170, 731, 68, 26, LockLeftTop, false, true,
         "", "", "size=11"},
        {112, "cboDietOptions", -1, Kind::ComboBox, "", "TabStripHealth", 2, -307, 731, 436, 26, LockLeftTop, true,
         true, "", "", ""},
        {113, "lstDiet", -1, Kind::ListBox, "", "TabStripHealth", 2, -307, 762, 704, 482, LockAll, true, true, "",
         "Click on a record to view details or edit.", ""},
        {114, "lblNotes", -1, Kind::Label, "", "TabStripHealth", 4, -309, 721, 291, 27, LockLeftTop, true, true,
         "Notes", "", "bold;size=11;textColor=0,0,0;transparent"},
        {115, "cboYearVaccination", -1, Kind::ComboBox, "", "TabStripHealth", 1, 122, 731, 68, 26, LockLeftTop, false,
         true, "", "", "size=11"},
        {116, "lblHealth", -1, Kind::Label, "", "TabStripHealth", 4, -309, 752, 697, 481, LockLeftTop, true, true, "",
         "", "multiline;textColor=0,0,0"},
        {117, "picChart", -1, Kind::Custom, "weightChart", "TabStripHealth", 3, -309, 953, 703, 293, LockAll, true,
         true, "", "", "fill=255,255,255;transparent;noFocus;tabIndex=2;x-startDay=1;x-searchCriteria=current"},
        // Between the list and the chart (designed under the list, where it could
        // not be reached), and as wide as the list whatever the window's width.
        {118, "imSplitWeights", -1, Kind::Splitter, "uxSplitter", "TabStripHealth", 3, -307, 941, 701, 12,
         LockLeft | LockTop | LockRight,
         true, true, "", "", "fill=238,238,238;transparent;noFocus;tabIndex=3;minBefore=40;minAfter=20;dockAfter=0"},
        {119, "lstReminders", -1, Kind::ListBox, "", "TabStripHealth", 1, -309, 759, 709, 482, LockAll, true, true, "",
         "Double-click to Edit or view details, multiple select and use buttons to make bulk changes", ""},
        {120, "lstWeight", -1, Kind::ListBox, "", "TabStripHealth", 3, -307, 761, 701, 180, LockLeft | LockTop | LockRight,
         true, true, "", "", "size=11"},
        {121, "cboYearWeight", -1, Kind::ComboBox, "", "TabStripHealth", 3, 122, 731, 68, 26, LockLeftTop, false, true,
         "", "", "size=11"},
        {122, "cboWeightOptions", -1, Kind::ComboBox, "", "TabStripHealth", 3, -307, 731, 400, 26, LockLeftTop, true,
         true, "", "", ""},
    };
    return controls;
}

const std::vector<ListSpec>& healthLists()
{
    // In creation order; the stored column widths depend on it.
    static const std::vector<ListSpec> lists = {
        {"lstDiet", 6, "0,100,50,50,200,1000", "id\tDay\tTime\tCage\tName\tFeed", "multiSelect;gridLines=2"},
        {"lstReminders", 9, "0,0,80,180,150,100,100,65,*",
         "id\tsqlDate\tDate\tName\tTreatment\tCategory\tAge\tDone\tNotes", "multiSelect;gridLines=3"},
        {"lstWeight", 8, "0,0,0,150,150,150,80,*", "id\tName\tsqldate\tDate\tAge\tWeight\tPregnant\tNotes",
         "multiSelect;gridLines=3"},
    };
    return lists;
}

} // namespace layout
