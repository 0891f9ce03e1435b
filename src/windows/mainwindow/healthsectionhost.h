#pragma once
// What the Health section asks of the rest of the main window. The window implements it;
// the Health section reaches nothing else of the window.

#include "data/herd/herd.h"
#include "windows/mainwindow/windowparts.h"

namespace mainwindow {

class HealthSectionHost : public OpenHerd {
public:
    // The section reads from openHerd(): none while no file is open.
    // The record bar offers these buttons for the page, left to right.
    virtual void showRecordButtons(const RecordButtons& buttons) = 0;

protected:
    ~HealthSectionHost() = default;
};

} // namespace mainwindow
