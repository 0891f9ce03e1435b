#pragma once
// Controls of the Animal section's Individual, Journal, Shows and Documents
// pages, as typed members of the main window.
#define OSTREVANE_ANIMALTABS_CONTROLS(X) \
    X(TabPanel, tabstripIndividual) \
    X(ComboBox, cboJournalOptions) \
    X(ComboBox, cboShowOptions) \
    X(ComboBox, cboYearShow) \
    X(RecordList, lstDocuments) \
    X(QTextEdit, txtJournal) \
    X(uxSplitter, imSplitJournal) \
    X(TextField, txtSearch) \
    X(Label, Label1) \
    X(uxSplitter, imSplitIndividual) \
    X(RecordList, lstJournal) \
    X(RectangleControl, popupHelp) \
    X(Label, lblHelp) \
    X(PictureButton, Canvas2) \
    X(Label, Label6) \
    X(ComboBox, cboYearJournal) \
    X(RecordList, lstShows) \
    X(pictureChooser, pictureChooser1) \
    X(GroupBox, grpIndividual) \
    X(QTextEdit, lblIndividual)
// These pages have no control sets.
#define OSTREVANE_ANIMALTABS_SETS(X)
