#pragma once
// The calendar as a web page: four month cards (the month before the given
// one, the given month and the two after it), each a table of weeks from
// Sunday with the day's events as coloured blocks, and the page's fixed
// style sheets. Every text from the records is escaped; the page texts
// (title, month and weekday names) are fixed English. Today is an argument:
// nothing here reads the clock.

#include "data/lists/calendarevent.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace calendarEvents {
struct Event;
}

namespace calendarHtml {

bool IsLeapYear(qint64 year);
// 0 for a month outside 1 to 12.
int DaysInMonth(int month, qint64 year);
// The five entities & < > " ' (the page's attributes are single-quoted).
QString HTMLEncode(const QString& text);
// The block class of a category, compared whole in small letters; "default"
// for any other.
QString GetCategoryClass(const QString& category);

// "January" to "December".
QStringList monthNames();

// One month card; empty for a month that has no name in `names`. Only the
// cell of `today` in its own month is marked.
QString GenerateSingleMonthHTML(int month, int year, const std::vector<CalendarEvent>& events,
                                const QStringList& names, bool firstPair, const QDate& today);

// The style rules of the month tables, and the page's style element that
// ends with them.
QString GetEnhancedCalendarTableCSS();
QString GetDualCalendarCSS();

// The whole page around the given month. The title names the months before
// and two after `now`'s month, with the given year.
QString GenerateFourMonthHTMLCalendar(int month, int year, const std::vector<CalendarEvent>& events,
                                      const QDateTime& now);

// The page as it is printed: on screen each month card slides in from
// transparent, and a printout made meanwhile holds nothing, so on paper the
// cards stand whole from the first moment. The blur behind the cards and the
// shadows are left off paper: the printer would paint them as pictures of the
// whole page (slow, and megabytes of PDF) where lines and text do. The rule goes in front of the
// page's closing head tag (a page without one is given back as it is).
QString printForm(const QString& page);

// The page's event of one list row: its SQL date (none: no event), name,
// description with " done" for a row marked done, and category.
std::optional<CalendarEvent> eventOfRow(const calendarEvents::Event& row);

} // namespace calendarHtml
