// The Tree and Descendants pages of the Animal section's tab panel (pages 3
// and 4). They interleave with animaltabs.cpp in creation order (7-8, 20-29,
// 33-39 here).

#include "windows/mainwindow/layout/controlspec.h"

namespace layout {

const std::vector<ControlSpec>& pedigreePageControls()
{
    static const std::vector<ControlSpec> controls = {
        // order, name, index, kind, class, parent, page, left, top, width, height, anchors, visible, enabled, text, tooltip, props
        {7, "ScrollBar1", -1, Kind::ScrollBar, "", "tabstripIndividual", 3, 989, 63, 20, 507,
         LockTop | LockRight | LockBottom, true, true, "", "",
         "tabIndex=9;vertical;value=0;min=0;max=700;lineStep=10;pageStep=100;live"},
        // Not live: the chart moves only when the thumb is released.
        {8, "ScrollBar2", -1, Kind::ScrollBar, "", "tabstripIndividual", 3, 289, 570, 716, 17,
         LockLeft | LockRight | LockBottom, true, true, "", "",
         "tabIndex=10;value=0;min=0;max=500;lineStep=100;pageStep=100"},
        {20, "lblGenerations", -1, Kind::Label, "", "tabstripIndividual", 3, 798, 76, 85, 20, LockLeftTop, true, true,
         "Generations", "", "tabIndex=13;align=right;textColor=0,0,0;size=10"},
        // Member 5 first: a member made at run time copies the first one.
        {21, "optTreeGen", 5, Kind::RadioButton, "", "tabstripIndividual", 3, 895, 77, 33, 20, LockLeftTop, true, true,
         "5", "", "tabIndex=12;checked;size=10"},
        {22, "optTreeGen", 6, Kind::RadioButton, "", "tabstripIndividual", 3, 929, 76, 33, 20, LockLeftTop, true, true,
         "6", "", "tabIndex=11;size=10"},
        {23, "cmdFillFamily", -1, Kind::PushButton, "", "tabstripIndividual", 3, 604, 76, 147, 23, LockLeftTop, true, true,
         "Same pedigree as ...", "Show animals with the same pedigree as this one", "tabIndex=3"},
        // The charts read the selected row (0-4): the item order is fixed.
        {24, "cboTreeView", -1, Kind::ComboBox, "", "tabstripIndividual", 3, 397, 76, 195, 22, LockLeftTop, true, true,
         "", "",
         "tabIndex=2;font=Consolas;listIndex=0;items=Common Ancestors\nCommon Ancestor trees\nPrefixed Animals\n"
         "Suffixed Animals\nDetails (on mouse-over)"},
        {25, "Label5", -1, Kind::Label, "", "tabstripIndividual", 3, 337, 76, 48, 20, LockLeftTop, true, true,
         "View:", "", "tabIndex=1;align=right;textColor=0,0,0;font=Consolas"},
        // The tooltip carries the navigation history at run time; empty at start.
        {26, "cvsBack", -1, Kind::Canvas, "", "tabstripIndividual", 3, 289, 76, 36, 34, LockLeftTop, true, true,
         "", "", "tabIndex=0;picture=back;transparent;noFocus"},
        {27, "canvasTreeBackground", -1, Kind::Canvas, "", "tabstripIndividual", 3, 289, 109, 700, 461, LockAll, true,
         true, "", "", "tabIndex=8;noFocus"},
        // Five is created after Six so that it lies above it.
        {28, "familyTree_Six", -1, Kind::Custom, "ccPedigreeSeven", "canvasTreeBackground", 3, 541, 109, 291, 167,
         LockAll, false, true, "", "", "tabIndex=0;transparent;noFocus"},
        {29, "familyTree_Five", -1, Kind::Custom, "ccPedigree", "canvasTreeBackground", 3, 289, 109, 227, 167, LockAll,
         true, true, "", "", "tabIndex=1;transparent;noFocus"},
        {33, "DescendantsTreeview1", -1, Kind::Custom, "DescendantsTreeview", "tabstripIndividual", 4, 302, 107, 295,
         189, LockAll, true, true, "", "", "tabIndex=0;transparent;noFocus"},
        {34, "DescendantsTable1", -1, Kind::Custom, "DescendantsTable", "tabstripIndividual", 4, 309, 313, 295, 189,
         LockAll, false, true, "", "", "tabIndex=4;transparent;noFocus"},
        {35, "familyTreeview1", -1, Kind::Custom, "familyTreeview", "tabstripIndividual", 4, 616, 107, 295, 189,
         LockAll, false, true, "", "", "tabIndex=5;transparent;noFocus"},
        {36, "btnRefreshDictionary", -1, Kind::Canvas, "", "familyTreeview1", 4, 624, 558, 20, 20, LockLeftTop, true,
         true, "", "Refresh source data", "tabIndex=0;picture=refresh_16;transparent;pressedLook;finger"},
        // Member 1 first: a member made at run time copies the first one.
        {37, "optDescendantView", 1, Kind::RadioButton, "", "tabstripIndividual", 4, 800, 75, 83, 20,
         LockTop | LockRight, true, true, "Tree", "", "tabIndex=6"},
        {38, "optDescendantView", 0, Kind::RadioButton, "", "tabstripIndividual", 4, 706, 75, 83, 20,
         LockTop | LockRight, true, true, "Table", "", "tabIndex=7;checked"},
        {39, "optDescendantView", 2, Kind::RadioButton, "", "tabstripIndividual", 4, 885, 75, 119, 20,
         LockTop | LockRight, true, true, "Ancestors", "", "tabIndex=8"},
    };
    return controls;
}

} // namespace layout
