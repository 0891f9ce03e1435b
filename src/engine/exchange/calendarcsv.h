#pragma once
// The calendar's events as the import file of an outside calendar (Google
// Calendar's CSV layout): every event an all-day, private entry.

#include <QByteArray>
#include <QDate>
#include <QString>

class ListSource;

namespace exchange {

// The event list's columns read here.
enum CalendarColumn { EventDateShown = 0, EventName = 1, EventDescription = 2, EventSqlDate = 5 };

// "Subject,Start Date,Start Time,End Date,End Time,All Day Event,Description,Location,Private".
QString calendarHeading();

// The start date as that calendar's import reads it, month first
// (MM/DD/YYYY), from the stored SQL date whatever the breeder's date form;
// without a valid stored date, the date as the list shows it.
QString calendarStartDate(const QString& sqlDate, const QString& shown);

// The whole file: the heading, then one line per row of the list in its
// order, selected or not, the sex markers "%m" and "%f" left out. A field is
// quoted only when it holds a comma, a quote or a line break; a text a
// spreadsheet would run as a formula is marked (csv::spreadsheetCell).
QByteArray calendarFileText(const ListSource& events);

// "<title>_yyyy-mm-dd.csv" as a list's CSV file is named (suggestedFileName).
QString calendarFileName(const QString& title, const QDate& today);

} // namespace exchange
