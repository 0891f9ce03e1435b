#pragma once
// Feedings: rows of `diet`, each one animal fed on one weekday ("1" Sunday to
// "7" Saturday) at a time of day ("07:30"). A feeding every day is seven
// rows. Here are the weekday numbers, the reading of a stored time and the
// writes of the diet window: many feedings stored as one action, one row
// written back, one row deleted.

#include "data/rowwrite.h"
#include <QDate>
#include <QString>
#include <QStringList>

namespace db { class Connection; }

namespace diet {

// The stored weekday of a date: 1 Sunday to 7 Saturday.
int weekdayNumber(const QDate& date);

// The stored days of a choice of the day list, whose position 0 is every day
// and 1 to 7 Sunday to Saturday: "1" to "7" in order for every day, the one
// number for a weekday, none for any other position.
QStringList storedDays(int dayPosition);

// A stored time as the form shows it: the hour before the ":" (a one-digit
// number written with two digits) and the minutes after it. A time without
// ":" gives its first two and its last two characters.
struct TimeOfDay {
    QString hour;
    QString minutes;
};
TimeOfDay splitTime(const QString& stored);

// The time stored for an hour and minutes as the form holds them; a whole
// number below 100 is written with two digits, so "7" and "07" store alike.
QString storedTime(const QString& hour, const QString& minutes);

// What every row of one save shares, in the form the user typed it.
struct FeedingForm {
    QString time; // as stored
    QString feed;
};

using SaveOutcome = rowWrite::BatchOutcome;

// Stores one row for each animal and day: animal by animal in the order of
// `animalIds`, each animal's days in the order of `days`, through one prepared
// statement in one transaction that takes the auto-save copy once. The first
// row the database refuses rolls everything back: nothing of the save stays.
SaveOutcome insertFeedings(db::Connection& connection, const QStringList& animalIds, const QStringList& days,
                           const FeedingForm& form);

using UpdateOutcome = rowWrite::EditOutcome;

// Writes the day, time and feed into the stored row `id` (its animal stays),
// as one action with the auto-save copy.
UpdateOutcome updateFeeding(const QString& id, const QString& day, const FeedingForm& form);

// Deletes the stored row `id`; false when the statement failed.
bool deleteFeeding(const QString& id);

} // namespace diet
