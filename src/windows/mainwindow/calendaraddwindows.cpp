#include "windows/calendar/calendaradd.h"

#include "widgets/windowplacement.h"
#include "windows/breeding/frmaddbreed.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/heat/frmaddheat.h"
#include "windows/records/frmaddrecord.h"
#include "windows/records/recordevents.h"
#include "windows/reminders/frmaddreminder.h"
#include "windows/treatments/frmaddvaccination.h"

namespace calendarAdd {

namespace {

// The record windows are the main window's.
editwindows::EditWindowRegistry* recordWindows()
{
    return editwindows::EditWindowRegistry::of(mysystem::mainWindow());
}

} // namespace

void openAnimal(std::function<void()> backToCalendar)
{
    editwindows::EditWindowRegistry* windows = recordWindows();
    frmAddRecord* window = frmAddRecord::openForNewAnimal(windows ? windows->openHerd() : nullptr);
    if (!window) return;
    window->updateCalendar = true;
    // The record window asks for the calendar as it closes.
    QObject::connect(&RecordEvents::instance(), &RecordEvents::calendarRequested, window,
                     [back = std::move(backToCalendar)] {
                         if (back) back();
                     },
                     Qt::SingleShotConnection);
}

void openTreatment(std::function<void()> backToCalendar)
{
    if (editwindows::EditWindowRegistry* windows = recordWindows())
        frmAddVaccination::openFromCalendar(*windows, std::move(backToCalendar));
}

void openMating()
{
    if (editwindows::EditWindowRegistry* windows = recordWindows()) breeding::frmAddBreed::openFromCalendar(*windows);
}

void openHeat()
{
    if (editwindows::EditWindowRegistry* windows = recordWindows()) frmAddHeat::openFromCalendar(*windows);
}

void openReminder()
{
    if (editwindows::EditWindowRegistry* windows = recordWindows()) frmAddReminder::openFromCalendar(*windows);
}

} // namespace calendarAdd
