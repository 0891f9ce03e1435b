#include "windows/calendar/calendaradd.h"

#include "widgets/windowplacement.h"
#include "windows/breeding/frmaddbreed.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/heat/frmaddheat.h"
#include "windows/records/frmaddrecord.h"
#include "windows/treatments/frmaddvaccination.h"

namespace calendarAdd {

namespace {

// The record windows are the main window's.
editwindows::EditWindowRegistry* recordWindows()
{
    return editwindows::EditWindowRegistry::of(mysystem::mainWindow());
}

} // namespace

void openAnimal()
{
    if (frmAddRecord* window = frmAddRecord::openForNewAnimal()) window->updateCalendar = true;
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

} // namespace calendarAdd
