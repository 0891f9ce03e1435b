#pragma once
// The calendar's Add menu: each item opens its record window for a new
// record, marked to reload and show the calendar when it closes. The record
// windows are the main window's, and they tell the calendar when they close:
// the openers live with the main window's record windows
// (mainwindow/calendaraddwindows.cpp), so the calendar includes none of them.

#include <functional>

namespace calendarAdd {

// `backToCalendar` runs when the window opened closes.
void openAnimal(std::function<void()> backToCalendar);
void openTreatment(std::function<void()> backToCalendar);
void openMating();
void openHeat();
// The reminder window brings the calendar back itself as it closes.
void openReminder();

} // namespace calendarAdd
