#pragma once
// The record button bar under the sections: the buttons a section's page
// offers for its records, placed left to right in the strip.

#include "widgets/controls/rectanglecontrol.h"
#include "windows/layout/controlbinding.h"
#include "windows/mainwindow/layout/recordbarcontrols.h"

#include <QObject>
#include <QPushButton>

#include <vector>

class frmTree;

class RecordBar : public QObject {
    Q_OBJECT
public:
    // Takes its controls from those the window made.
    RecordBar(frmTree& window, const layout::ControlRegistry& controls);

    OSTREVANE_RECORDBAR_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_RECORDBAR_SETS(OSTREVANE_DECLARE_SET)

    // Parks every button: none shows in the strip.
    void resetToolbar();
    // Places up to eight record buttons in the bar, left to right (null = none).
    void sortToolbar(const std::vector<QPushButton*>& buttons);
    void editRecords();

    // The strip's colours, once every control exists.
    void buttonContainer_Open();

private:
    frmTree& window_;
    const layout::ControlRegistry& controls_;
};
