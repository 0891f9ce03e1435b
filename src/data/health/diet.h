#pragma once
// Feedings: rows of `diet`, each one animal fed on one weekday ("1" Sunday to
// "7" Saturday) at a time of day ("07:30"). A feeding every day is seven
// rows. Here are the weekday numbers, the reading of a stored time, the
// checks of the diet window's form, its read of a stored feeding and its
// writes: many feedings stored as one action, one row written back, one row
// deleted.

#include "data/db/rowwrite.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class User;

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

// A feeding as the diet window holds it: the position chosen in its day
// list (0 every day, 1 Sunday to 7 Saturday; -1 when the shown text names no
// entry), the hour and minutes as typed or chosen, and the feed.
struct FeedingForm {
    int day = -1;
    QString hour;
    QString minutes;
    QString feed;
};

// What the form is written as: new feedings, or the one stored feeding edited.
enum class Write { NewFeedings, OneFeeding };

// What keeps the form from being stored, one line each in the words the user
// reads: no day of the list (an update writes one row, so it takes a weekday,
// never every day), no feed, no hour, no minutes. Empty when it may be.
QStringList problems(const FeedingForm& form, Write write);

// A stored feeding read back for editing: its id as stored, and its day, time
// and feed as the form shows them (a stored day other than "1" to "7" names
// no entry).
struct StoredFeeding {
    QString id;
    FeedingForm form;
    QString animalName; // the fed animal's name as the form shows it; empty when she is gone
};
// None when no row has the id or the read was refused (which is logged).
std::optional<StoredFeeding> readFeeding(db::Connection& connection, const QString& id);

using SaveOutcome = rowWrite::BatchOutcome;

// Stores one row for each animal and day of the form's choice (every day is
// seven rows): animal by animal in the order of `animalIds`, each animal's
// days in order, through one prepared statement in one transaction that
// takes the auto-save copy once. The first row the database refuses rolls
// everything back: nothing of the save stays.
SaveOutcome insertFeedings(db::Connection& connection, const User& user, const QStringList& animalIds, const FeedingForm& form);

using UpdateOutcome = rowWrite::EditOutcome;

// Writes the day, time and feed into the stored row `id` (its animal stays),
// as one action with the auto-save copy.
UpdateOutcome updateFeeding(db::Connection& connection, const User& user, const QString& id, const FeedingForm& form);

// Deletes the stored row `id` from `connection`; false when the statement failed.
[[nodiscard]] bool deleteFeeding(db::Connection& connection, const QString& id);

} // namespace diet
