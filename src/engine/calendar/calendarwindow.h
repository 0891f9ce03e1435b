#pragma once
// Which days and which sources a calendar load covers: three months back to
// four ahead of today for every source but the matings, which reach back a
// gestation and a rebreeding interval (plus ten days) so that a litter due
// or weaned now is found from its mating; and the sources a filter word
// chooses.

#include "engine/calendar/calendarevents.h"

#include <QString>

#include <vector>

namespace calendarEvents {

struct DateWindow {
    Window common;        // today - 93 days to today + 124 days
    QDate breedingStart;  // today - (gestation + Rebreed + 10) days, cut toward zero
    Window of(Source source) const;
};
DateWindow dateWindow(const QDate& today, const Settings& settings);

// The sources of a filter text, compared without regard to case with the
// translated "All Events" (all five, matings first), "breeding", "Health",
// "reminders", "Birthdays" and "Heat"; none for any other text.
std::vector<Source> sourcesFor(const QString& filter);

// Every event of the filter's sources, source after source, not sorted.
std::vector<Event> collectFor(db::Connection& connection, const QString& filter, const Settings& settings,
                              const QDate& today);

// Puts rows in date order (the SQL date cell); rows of one day keep their order.
void sortByDate(std::vector<Event>& events, Qt::SortOrder order);

} // namespace calendarEvents
