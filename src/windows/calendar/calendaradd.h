#pragma once
// The calendar's Add menu: each item opens its record window for a new
// record, marked to reload and show the calendar when it closes.

#include <functional>

namespace calendarAdd {

void openAnimal();
// `backToCalendar` runs when the treatment window closes.
void openTreatment(std::function<void()> backToCalendar);
void openMating();
void openHeat();

// The reminder window comes with the reminders list; until then the user is
// told so and the calendar comes back at once. Counts its calls, for the tests.
void openReminder(const std::function<void()>& backToCalendar);
int reminderRequests();

} // namespace calendarAdd
