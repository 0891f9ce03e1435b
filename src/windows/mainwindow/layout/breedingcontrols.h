#pragma once
// Controls of the Breeding section panel, as typed members of the main window.
#define OSTREVANE_BREEDING_CONTROLS(X) \
    X(TabPanel, TabStripBreeding) \
    X(ComboBox, cboLitterYear) \
    X(QCheckBox, chkLitterBreeder) \
    X(Label, StaticText1) \
    X(RecordList, lstLitters) \
    X(RecordList, lstLitterMate) \
    X(ComboBox, cboHeatOptions) \
    X(ComboBox, cboYearBreed) \
    X(ComboBox, cboBreedOptions) \
    X(RecordList, lstMate) \
    X(nameChooser, picPairsMate) \
    X(nameChooser, picBreedMate) \
    X(RecordList, lstHeat) \
    X(RecordList, lstMating)
#define OSTREVANE_BREEDING_SETS(X) \
    X(QRadioButton, optLitter)
