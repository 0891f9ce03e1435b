#pragma once
// Controls of the search pane, as typed members of the main window.
#define OSTREVANE_SEARCHPANE_CONTROLS(X) \
    X(GroupBox, fmeSearch) \
    X(Label, lblResultsFound) \
    X(RecordList, lstSearch) \
    X(Label, cvsShowSearch) \
    X(QPushButton, btnClearRecent) \
    X(TabPanel, tabSearch) \
    X(ComboBox, cboBreed2) \
    X(ComboBox, cboSearch2) \
    X(Label, lblAnd) \
    X(ComboBox, cboBreed) \
    X(Label, lblIs) \
    X(Label, lblFind) \
    X(ComboBox, cboSearch) \
    X(ComboBox, cboGroup) \
    X(Label, Label4) \
    X(QCheckBox, chkMyStock) \
    X(QCheckBox, chkRecent) \
    X(PictureButton, picHeart1) \
    X(TextField, txtFind) \
    X(QPushButton, btnClearGroups) \
    X(QCheckBox, optCStock) \
    X(PictureButton, picHeart) \
    X(PictureButton, cmdExportSearch) \
    X(PictureButton, cmdPrintList) \
    X(PictureButton, btnReset) \
    X(PictureButton, cmdSort) \
    X(PictureButton, cvsSearch1) \
    X(PictureButton, imgPin) \
    X(QCheckBox, chkShowPhotos) \
    X(QCheckBox, chkShowPrefix)

// The "is" / "contains" / "is not" options of the second filter condition.
#define OSTREVANE_SEARCHPANE_SETS(X) \
    X(QRadioButton, optContains)
