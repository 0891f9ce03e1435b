// Breeding section: heat cycles, matings (or clutches) and pairs with their litters.
#include "windows/mainwindow/layout/controlspec.h"

namespace layout {

const std::vector<ControlSpec>& breedingControls()
{
    // The optLitter members are created in the order 2, 1, 3, 0; member 2
    // ("Year") is the set's first design member. Tab order runs per page in
    // creation order.
    static const std::vector<ControlSpec> controls = {
        // order, name, index, kind, class, parent, page, left, top, width, height, anchors, visible, enabled, text, tooltip, props
        {147, "TabStripBreeding", -1, Kind::TabPanel, "", "", 0, 1226, 664, 735, 589, LockAll, true, true,
         "Heat Cycle\nMatings\nPairs", "", "transparent;selected=0;tabIndex=41"},
        {148, "cboLitterYear", -1, Kind::ComboBox, "", "TabStripBreeding", 3, 1417, 751, 66, 20, LockLeftTop, false,
         true, "", "", "size=11;tabIndex=0"},
        {149, "chkLitterBreeder", -1, Kind::CheckBox, "", "TabStripBreeding", 3, 1260, 776, 134, 20, 0, true, true,
         "I am the breeder", "", "checked;tabIndex=1"},
        {150, "optLitter", 2, Kind::RadioButton, "", "TabStripBreeding", 3, 1351, 752, 54, 19, LockLeftTop, true, true,
         "Year", "", "size=11;tabIndex=2"},
        {151, "optLitter", 1, Kind::RadioButton, "", "TabStripBreeding", 3, 1351, 732, 119, 19, LockLeftTop, true, true,
         "Last 12 Months", "", "size=11;tabIndex=3"},
        {152, "StaticText1", -1, Kind::Label, "", "TabStripBreeding", 3, 1260, 731, 77, 20, 0, true, true,
         "All Records", "", "bold;textColor=0,0,0;transparent;tabIndex=4"},
        {153, "optLitter", 3, Kind::RadioButton, "", "TabStripBreeding", 3, 1524, 755, 68, 19, LockLeftTop, true, true,
         "Mate", "", "size=11;tabIndex=5"},
        {154, "optLitter", 0, Kind::RadioButton, "", "TabStripBreeding", 3, 1524, 732, 426, 19, LockLeftTop, true, true,
         "Parent", "", "bold;size=11;checked;tabIndex=6"},
        {155, "lstLitters", -1, Kind::ListBox, "", "TabStripBreeding", 3, 1237, 808, 713, 436, LockAll, true, true, "",
         "Double-click to view details or edit", "transparent;tabIndex=7"},
        {156, "lstLitterMate", -1, Kind::ListBox, "", "TabStripBreeding", 3, 1919, 730, 28, 15, LockLeftTop, false,
         true, "", "", "font=Arial;tabIndex=8"},
        {157, "cboHeatOptions", -1, Kind::ComboBox, "", "TabStripBreeding", 1, 1233, 731, 415, 26, LockLeftTop, true,
         true, "", "", "tabIndex=0"},
        {158, "cboYearBreed", -1, Kind::ComboBox, "", "TabStripBreeding", 2, 1598, 731, 68, 26, LockLeftTop, false,
         true, "", "", "size=11;tabIndex=0"},
        {159, "cboBreedOptions", -1, Kind::ComboBox, "", "TabStripBreeding", 2, 1246, 731, 328, 26, LockLeftTop, true,
         true, "", "", "tabIndex=1"},
        {160, "lstMate", -1, Kind::ListBox, "", "TabStripBreeding", 2, 1892, 716, 32, 26, LockLeftTop, false, true, "",
         "", "font=Arial;tabIndex=2"},
        {161, "picPairsMate", -1, Kind::Custom, "nameChooser", "TabStripBreeding", 3, 1604, 751, 337, 27, LockLeftTop,
         true, true, "", "", "transparent;noFocus;tabIndex=9"},
        {162, "picBreedMate", -1, Kind::Custom, "nameChooser", "TabStripBreeding", 2, 1605, 731, 337, 27, LockLeftTop,
         true, true, "", "", "transparent;noFocus;tabIndex=3"},
        {163, "lstHeat", -1, Kind::ListBox, "", "TabStripBreeding", 1, 1240, 762, 701, 483, LockAll, true, true, "",
         "Click on a record to view details or edit.", "border=0;tabIndex=1"},
        {164, "lstMating", -1, Kind::ListBox, "", "TabStripBreeding", 2, 1246, 764, 701, 481, LockAll, true, true, "",
         "Click on a record to view details or edit.", "tabIndex=4"},
    };
    return controls;
}

const std::vector<ListSpec>& breedingLists()
{
    // In creation order; the two hidden one-column lists hold places in the
    // stored column widths although nothing ever fills them.
    static const std::vector<ListSpec> lists = {
        {"lstLitters", 7, "0,80,200,200,200,80,1000", "id\tBirthdate\tMother\tFather\tOffspring\tSex\tDetails",
         "gridLines=2"},
        {"lstLitterMate", 1, "", "", "header=0"},
        {"lstMate", 1, "", "", "header=0"},
        {"lstHeat", 11, "0,0,0,0,0,200,100,100,100,100,100",
         "id\tsqlProestrus\tsqlEstrus\tsqlDiestrus\tsqlAnestrus\tMother\tProestrus\tEstrus\tDiestrus\tAnestrus\t"
         "Next Cycle",
         "multiSelect;gridLines=3"},
        {"lstMating", 21, "0,0,0,0,0,0,0,0,0,175,175,80,80,80,80,80,80,80,80,175,1000",
         "id\tsqlMated\t\tsqlRemoveMale\tsqlCheck\tsqlNestbox\tsqlDue\tsqlWean\tsqlRebreed\tFather\tMother\tMated\t"
         "Remove Male\tCheck\tNestbox\tDue\tWean\tRebreed\tEvent\tDetails\tNotes",
         "multiSelect;gridLines=3"},
    };
    return lists;
}

} // namespace layout
