#pragma once
// The calendar's Add menu: each item opens its record window for a new
// record, marked to reload and show the calendar when it closes. The record
// windows are the main window's, and they tell the calendar when they close:
// the openers live with the main window's record windows
// (mainwindow/calendaraddwindows.cpp), so the calendar includes none of them.

#include <functional>

namespace calendarAdd {

// Each is false when no window opened: the open one holds typing the user
// kept (or there is no main window to open it over).
// `backToCalendar` runs when the window opened closes.
[[nodiscard]] bool openAnimal(std::function<void()> backToCalendar);
[[nodiscard]] bool openTreatment(std::function<void()> backToCalendar);
[[nodiscard]] bool openMating();
[[nodiscard]] bool openHeat();
// The reminder window brings the calendar back itself as it closes.
[[nodiscard]] bool openReminder();

} // namespace calendarAdd
