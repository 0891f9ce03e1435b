#pragma once
// The calendar's events, read from one database connection: due dates,
// pregnancy checks, nest boxes and births from the matings, weaning and
// rebreeding, treatments and reminders that fall due, the birthdays of the
// breeder's own stock and the begin and end of heat. Each source is one
// query; the rows come in the source's reading order with their texts as
// the calendar shows them. Works on any connection (the open database or
// another file of the data folder) and keeps nothing between calls.

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <vector>

class User;

namespace db {
class Connection;
}

namespace calendarEvents {

// The six cells of one event row.
struct Event {
    QString date;        // display form
    QString name;        // the animal's title name; "Reminder" for a reminder
    QString description; // the phrase with its leading blanks, then the cage text
    QString done;        // "done" for a done treatment or reminder, else empty
    QString category;    // "breeding", "feeding", "health", "reminders", "birthday" or "heat"
    QString sqlDate;     // "yyyy-mm-dd": what the calendar sorts on
    friend bool operator==(const Event&, const Event&) = default;
};

// What the collection reads of the settings record: day counts as the
// record holds them (texts), the breeder's own milestone and the species'
// life expectancy.
struct Settings {
    QString gestation;
    QString checkPregnant;
    QString nestbox;
    QString wean;
    QString rebreed;
    QString customEventInterval;
    QString customEventName;
    qint64 lifeYears = 0;
};
Settings settingsOf(const User& user);

// The days an event may fall on, both ends included.
struct Window {
    QDate start;
    QDate end;
    bool holds(const QDate& day) const { return day.isValid() && start <= day && day <= end; }
};

enum class Source { Breeding, Health, Reminders, Birthdays, Heat };

// The events of one source inside the window, in reading order. `today` sets
// the one-year limit of treatments and reminders. A query that fails ends
// the source quietly with the rows read so far.
std::vector<Event> collect(db::Connection& connection, Source source, const Settings& settings,
                           const QDate& today, const Window& window);

// A setting's day count: the number its text begins with, cut toward zero
// (0 when it begins with none).
qint64 dayCount(const QString& setting);
// Whether an optional event is switched on: its count is not 0.
bool switchedOn(const QString& setting);

} // namespace calendarEvents
