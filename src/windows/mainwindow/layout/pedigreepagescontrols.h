#pragma once
// Controls of the Animal section's Tree and Descendants pages, as typed
// members of the main window.
#define OSTREVANE_PEDIGREEPAGES_CONTROLS(X) \
    X(QScrollBar, ScrollBar1) \
    X(QScrollBar, ScrollBar2) \
    X(Label, lblGenerations) \
    X(QPushButton, cmdFillFamily) \
    X(ComboBox, cboTreeView) \
    X(Label, Label5) \
    X(PictureButton, cvsBack) \
    X(PictureButton, canvasTreeBackground) \
    X(ccPedigreeSeven, familyTree_Six) \
    X(ccPedigree, familyTree_Five) \
    X(DescendantsTreeview, DescendantsTreeview1) \
    X(DescendantsTable, DescendantsTable1) \
    X(familyTreeview, familyTreeview1) \
    X(PictureButton, btnRefreshDictionary)
#define OSTREVANE_PEDIGREEPAGES_SETS(X) \
    X(QRadioButton, optTreeGen) \
    X(QRadioButton, optDescendantView)
