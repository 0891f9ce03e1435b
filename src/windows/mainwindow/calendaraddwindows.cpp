/*
 * Opens record windows on the calendar's behalf. Each opener looks up the main window's registry,
 * hands it to the window class concerned and reports whether a window opened, so false covers both
 * a missing registry and a window that did not open. Only the openers for an animal and a
 * treatment take a function that leads back to the calendar.
 */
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
    // Looked up anew at each call. The result may be null, and each opener tests for that.
    return editwindows::EditWindowRegistry::of(mysystem::mainWindow());
}

} // namespace

// RecordEvents is shared by the whole program, so the connection is tied to this window and ends
// with it. Being single shot, it calls backToCalendar at most once.
bool openAnimal(std::function<void()> backToCalendar)
{
    editwindows::EditWindowRegistry* windows = recordWindows();
    frmAddRecord* window = frmAddRecord::openForNewAnimal(windows ? windows->openHerd() : nullptr);
    if (!window) return false;
    window->updateCalendar = true;
    // The record window asks for the calendar as it closes.
    QObject::connect(&RecordEvents::instance(), &RecordEvents::calendarRequested, window,
                     [back = std::move(backToCalendar)] {
                         if (back) back();
                     },
                     Qt::SingleShotConnection);
    return true;
}

bool openTreatment(std::function<void()> backToCalendar)
{
    editwindows::EditWindowRegistry* windows = recordWindows();
    // The test comes first, so without a registry the function is not moved from and nothing
    // opens.
    return windows && frmAddVaccination::openFromCalendar(*windows, std::move(backToCalendar));
}

bool openMating()
{
    editwindows::EditWindowRegistry* windows = recordWindows();
    return windows && breeding::frmAddBreed::openFromCalendar(*windows);
}

bool openHeat()
{
    editwindows::EditWindowRegistry* windows = recordWindows();
    return windows && frmAddHeat::openFromCalendar(*windows);
}

bool openReminder()
{
    editwindows::EditWindowRegistry* windows = recordWindows();
    return windows && frmAddReminder::openFromCalendar(*windows);
}

} // namespace calendarAdd
