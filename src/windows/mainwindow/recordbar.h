#pragma once
// The record button bar under the sections: the buttons a section's page
// offers for its records, placed left to right in the strip.

#include "widgets/controls/rectanglecontrol.h"
#include "windows/layout/controlbinding.h"
#include "windows/mainwindow/layout/recordbarcontrols.h"
#include "windows/mainwindow/recordbarhost.h"
#include "windows/mainwindow/recordoutputs.h"

#include <QObject>
#include <QPushButton>

#include <vector>

class RecordBar : public QObject {
    Q_OBJECT
public:
    // Takes its controls from those the window made; contentArea is the
    // area their coordinates refer to.
    RecordBar(mainwindow::RecordBarHost& host, const layout::ControlRegistry& controls, QWidget* contentArea,
              QObject* parent);

    OSTREVANE_RECORDBAR_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_RECORDBAR_SETS(OSTREVANE_DECLARE_SET)

    // Parks every button: none shows in the strip.
    void resetToolbar();
    // Places up to eight record buttons in the bar, left to right (null = none).
    void sortToolbar(const std::vector<QPushButton*>& buttons);
    // The same buttons lined up against the window's right edge, the last
    // one rightmost; they keep their parent and the Calendar caption stays.
    void sortToolbarright(const std::vector<QPushButton*>& buttons);
    // The placed buttons lined up again, after their captions changed size.
    void rearrange();

    // ---- Add and Edit of the sub-tabs (tabrecordediting.cpp) ----
    // Connects Add, Add Bulk, Edit and the tab lists' double-clicks.
    void connectRecordActions();
    // Opens the active sub-tab's add window preset with the current animal.
    void btnGenericAdd_Action();
    // The bulk mating window, on the Matings page only.
    void btnGenericAddBulk_Action();
    void btnGenericEdit_Action();
    // Opens the active sub-tab's window filled from its chosen row.
    void editTabRecord();
    // The animal record window for the current animal, or for every animal
    // selected in the search list at once.
    void editRecords();

    // ---- Export, Done and Not Done (recordbar_export.cpp, recordbar_done.cpp) ----
    void connectExportActions();
    // The active sub-tab's list to a CSV file; the export window on the main tab.
    void btnGenericExport_Action();
    // Marks the selected treatments done or the waiting-list entries received
    // ("yes"), or not ("no"): all of them or none.
    void markSelectedRows(bool done);

    // ---- Delete (recordbar_delete.cpp) ----
    void connectDeleteActions();
    // Deletes what the active tab has chosen: its list's selected rows, its
    // selected document, or the animals selected in the search list.
    void btnGenericDelete_Action();

    // The strip's colours, once every control exists.
    void buttonContainer_Open();

    // ---- PDF, Print, HTML List, Import and the window buttons (recordbar_output.cpp) ----
    // Connects Pdf, Pdf Chart, Print, HTML List, Import, Calendar, Design Pedigree,
    // HTML Pedigree, HTML Pedigree Collection, View and Folder.
    void connectOutputActions();
    void btnGenericPdf_Action();
    void btnGenericPdfChart_Action();
    // The tab's list as the Pdf button takes it (title, headings, rows in the
    // shown order; the selected ones only while some are), as an HTML page in
    // the viewer.
    void btnGenericHtmlList_Action();
    void btnGenericPrint_Action();
    void btnGenericImport_Action();
    void btnGenericCalendar_Action();
    void btnGenericDesignPedigree_Action();
    void btnGenericHtml_Action();
    void btnGenericWebsite_Action();
    void btnGenericView_Action();
    void btnGenericOpenFolder_Action();
    // Where those buttons hand their lists and titles.
    RecordOutputs& outputs() { return outputs_; }

private:
    void setAddCaption();
    // The settings of the herd the window holds; defaults while none is open.
    const User& settings() const;

    mainwindow::RecordBarHost& host_;
    const layout::ControlRegistry& controls_;
    QWidget* contentArea_;
    RecordOutputs outputs_;
};
