#pragma once
// Controls of the Health section panel, as typed members of the main window.
#define OSTREVANE_HEALTH_CONTROLS(X) \
    X(TabPanel, TabStripHealth) \
    X(ComboBox, cboVaccinationOptions) \
    X(ComboBox, cboYearDiet) \
    X(ComboBox, cboDietOptions) \
    X(RecordList, lstDiet) \
    X(Label, lblNotes) \
    X(ComboBox, cboYearVaccination) \
    X(Label, lblHealth) \
    X(weightChart, picChart) \
    X(uxSplitter, imSplitWeights) \
    X(RecordList, lstReminders) \
    X(RecordList, lstWeight) \
    X(ComboBox, cboYearWeight) \
    X(ComboBox, cboWeightOptions)
// The Health section has no control sets.
#define OSTREVANE_HEALTH_SETS(X)
