#pragma once
// One entry of the calendar while its month pages are built.

#include <QDateTime>
#include <QString>

#include <optional>

struct CalendarEvent {
    std::optional<QDateTime> EventDate;  // the day of the event
    QString Name;
    QString Details;                     // ends in " done" for an event marked done
    QString Category;                    // goes into the CSS class of the event's box
};
