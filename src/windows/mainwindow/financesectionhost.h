#pragma once
// What the Finance section asks of the rest of the main window. The window implements it;
// the Finance section reaches nothing else of the window.

#include "windows/mainwindow/windowparts.h"

class QItemSelectionModel;

namespace mainwindow {

class FinanceSectionHost : public OpenHerd {
public:
    // The section reads from openHerd(): none while no file is open.
    // The record bar offers these buttons for the page, left to right.
    virtual void showRecordButtons(const RecordButtons& buttons) = 0;
    // Turns these buttons of the bar on or off; placing a page's buttons
    // turns every one on again.
    virtual void enableRecordButtons(const RecordButtons& buttons, bool enabled) = 0;
    // The animals picked in the search list, for a new group.
    virtual QItemSelectionModel* searchListSelection() const = 0;

protected:
    ~FinanceSectionHost() = default;
};

} // namespace mainwindow
