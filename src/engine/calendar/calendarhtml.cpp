/*
 * Builds the calendar page as one HTML string, appended piece by piece from page to month card to
 * week row to day cell to event block. Events are first grouped by day into a hash of pointers
 * into the caller's vector, so that vector must stay unchanged until the string is finished. One
 * event without a valid date empties the whole result, which is why eventOfRow drops such rows
 * beforehand. The style sheets come from compiled-in resources, and printForm later adds paper
 * rules to a finished page.
 */
#include "engine/calendar/calendarhtml.h"

#include "base/htmlwriter.h"
#include "base/mysystem_dates.h"
#include "engine/calendar/calendarevents.h"

#include <QFile>
#include <QHash>

#include <exception>

// The style sheets are resources of this library: registering them here
// makes the linker keep them.
static void registerCalendarSheets()
{
    // The macro declares the resource's init function in the enclosing scope, so this call has to
    // stay outside the namespaces; inside one it would look for a namespaced symbol and fail to
    // link.
    Q_INIT_RESOURCE(calendar);
}

namespace calendarHtml {

namespace {

const QLatin1Char nl('\n');

// The order must match the column numbers in monthBlock, where 0 is Sunday.
constexpr const char* weekdayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// The tick drawn behind the details of an event marked done.
constexpr const char* checkMark =
    "<div style='display: inline-block; width: 20px; height: 20px; position: relative;'><div style='position: "
    "absolute; left: 6px; top: 3px; width: 6px; height: 12px; border: solid #90EE90; border-width: 0 3px 3px 0; "
    "transform: rotate(45deg);'></div></div>";

constexpr const char* fontLink =
    "<link href='https://fonts.googleapis.com/css2?family=Inter:wght@300;400;500;600;700&amp;display=swap' "
    "rel='stylesheet'>";

// A month's events by day, made once per page so that a cell finds its own
// without looking through all of them. Each day keeps the events' order.
using EventsByDay = QHash<QDate, std::vector<const CalendarEvent*>>;

// Thrown by byDay and caught by both public generators, which turn it into an empty string, so it
// does not reach their callers.
struct DaylessEvent : std::exception {
    const char* what() const noexcept override { return "an event without a date"; }
};

// The lists hold addresses of the elements of `events`, not copies; growing or destroying that
// vector while the result is in use leaves them dangling.
EventsByDay byDay(const std::vector<CalendarEvent>& events)
{
    EventsByDay days;
    for (const CalendarEvent& event : events) {
        if (!event.EventDate || !event.EventDate->isValid()) throw DaylessEvent();
        // The time of day is dropped, so two events at 08:00 and 17:00 share one key and the
        // cell's lookup by plain date finds both.
        days[event.EventDate->date()].push_back(&event);
    }
    return days;
}

QString sheet(const QString& resource)
{
    // Must come before the open, since the path can be found only once the resource is registered.
    registerCalendarSheets();
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// Name and details are free text and are escaped; the category needs no escaping because
// GetCategoryClass returns one of its fixed words.
void writeEvent(QString& html, const CalendarEvent& event)
{
    html += QStringLiteral("<div class='event ") + GetCategoryClass(event.Category) + QStringLiteral("'>") + nl;
    html += QStringLiteral("<div class='event-content'>") + nl;
    html += QStringLiteral("<div class='event-name'>") + HTMLEncode(event.Name) + QStringLiteral("</div>") + nl;
    if (!event.Details.isEmpty()) {
        html += QStringLiteral("<div class='event-details'>") + HTMLEncode(event.Details) + QStringLiteral("</div>") + nl;
        // The tick hangs on the word in the details, which eventOfRow appends for a done row;
        // changing the wording there means changing it here.
        if (event.Details.contains(QLatin1String("done"), Qt::CaseInsensitive)) html += QLatin1String(checkMark);
    }
    html += QStringLiteral("</div>") + nl;
    html += QStringLiteral("</div>") + nl;
}

enum class CellKind { Other, Current, Today };

// `events` may be null, meaning a day without events. Cells of neighbouring months show their
// number but no events, as those belong to that month's own card.
void writeCell(QString& html, CellKind kind, int day, const std::vector<const CalendarEvent*>* events)
{
    html += QStringLiteral("<td");
    if (kind == CellKind::Other) html += QStringLiteral(" class='other-month'");
    else if (kind == CellKind::Today) html += QStringLiteral(" class='today'");
    html += QStringLiteral(">") + nl;
    html += QStringLiteral("<div class='day-cell'>") + nl;
    // The section is left open on purpose: its id makes today an anchor.
    if (kind == CellKind::Today) html += QStringLiteral("<section id='today'>");
    html += QStringLiteral("<div class='day-number'>") + QString::number(day) + QStringLiteral("</div>") + nl;
    html += QStringLiteral("<div class='events-container'>") + nl;
    if (kind != CellKind::Other && events) {
        for (const CalendarEvent* event : *events) writeEvent(html, *event);
    }
    html += QStringLiteral("</div>") + nl;
    html += QStringLiteral("</div>") + nl;
    html += QStringLiteral("</td>") + nl;
}

QString monthBlock(int month, int year, const EventsByDay& events, const QStringList& names, bool firstPair,
                   const QDate& today)
{
    // The check against the list's size also protects names.at below, which must not get an index
    // past the end.
    if (month < 1 || month > 12 || month > names.size()) return {};
    QString html;
    html += QStringLiteral("<div class='calendar-container") + (firstPair ? QStringLiteral(" first-month")
                                                                          : QStringLiteral(" second-month"))
            + QStringLiteral("'>") + nl;
    html += QStringLiteral("<div class='month-header'>") + nl;
    html += QStringLiteral("<h1 class='month-title'>") + names.at(month - 1) + QLatin1Char(' ') + QString::number(year)
            + QStringLiteral("</h1>") + nl;
    html += QStringLiteral("</div>") + nl;
    html += QStringLiteral("<table class='calendar'>") + nl;
    html += QStringLiteral("<tr>") + nl;
    for (const char* weekday : weekdayNames)
        html += QStringLiteral("<th>") + QLatin1String(weekday) + QStringLiteral("</th>") + nl;
    html += QStringLiteral("</tr>") + nl;

    // Qt counts Monday as 1 and Sunday as 7, so the remainder gives the number of cells before the
    // 1st. May 2024 began on a Wednesday: lead is 3.
    const int lead = QDate(year, month, 1).dayOfWeek() % 7; // Sunday first
    const int length = DaysInMonth(month, year);
    // The year is widened before the subtraction so that the smallest int cannot overflow.
    const int previousLength = month == 1 ? DaysInMonth(12, qint64(year) - 1) : DaysInMonth(month - 1, year);
    int day = 1;
    int trailing = 1;
    // Rows end with the week that holds the last day: 28 days starting on a Sunday take 4 rows, 31
    // days starting on a Saturday (6 + 31 = 37 cells) take 6.
    for (int row = 0; row < 6 && day <= length; ++row) {
        html += QStringLiteral("<tr>") + nl;
        for (int column = 0; column < 7; ++column) {
            if (row == 0 && column < lead) {
                // For May 2024, with 30 days in April and lead 3, columns 0 to 2 give 28, 29 and
                // 30.
                writeCell(html, CellKind::Other, previousLength - lead + column + 1, nullptr);
            } else if (day <= length) {
                const QDate date(year, month, day);
                const auto found = events.constFind(date);
                // Whole dates are compared, so an invalid `today` marks no cell. The pointer into
                // the hash stays good because the hash is not changed while cards are written.
                writeCell(html, date == today ? CellKind::Today : CellKind::Current, day,
                          found == events.constEnd() ? nullptr : &*found);
                ++day;
            } else {
                writeCell(html, CellKind::Other, trailing++, nullptr);
            }
        }
        html += QStringLiteral("</tr>") + nl;
    }
    html += QStringLiteral("</table>") + nl;
    html += QStringLiteral("</div>") + nl;
    return html;
}

} // namespace

bool IsLeapYear(qint64 year)
{
    // 2024 passes the first test, 1900 fails both, and 2000 passes through the second.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int month, qint64 year)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return IsLeapYear(year) ? 29 : 28;
    default:
        return 0;
    }
}

QString HTMLEncode(const QString& text)
{
    return html::escape(text);
}

QString GetCategoryClass(const QString& category)
{
    const QString lowered = category.toLower();
    for (const char* known : {"health", "breeding", "reminders", "birthday", "feeding", "heat"}) {
        // The whole word must match: "Health" gives "health", "health check" gives "default".
        if (lowered == QLatin1String(known)) return lowered;
    }
    return QStringLiteral("default");
}

QStringList monthNames()
{
    return {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
            QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
            QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
            QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
}

// Groups the events anew on each call; the four-month page calls monthBlock directly so that it
// groups them once for all its cards.
QString GenerateSingleMonthHTML(int month, int year, const std::vector<CalendarEvent>& events,
                                const QStringList& names, bool firstPair, const QDate& today)
{
    try {
        return monthBlock(month, year, byDay(events), names, firstPair, today);
    } catch (const DaylessEvent&) {
        return {}; // a block is whole or not written
    }
}

QString GetEnhancedCalendarTableCSS()
{
    return sheet(QStringLiteral(":/calendar/tablesheet.css"));
}

QString GetDualCalendarCSS()
{
    const QString page = sheet(QStringLiteral(":/calendar/pagesheet.css"));
    const QString tables = GetEnhancedCalendarTableCSS();
    // Both sheets or none: with one missing, the page is still written, but without a style
    // element. The table rules come last, so they win over page rules of equal weight.
    if (page.isEmpty() || tables.isEmpty()) return {};
    return QStringLiteral("<style>") + nl + page + tables + QStringLiteral("</style>") + nl;
}

QString GenerateFourMonthHTMLCalendar(int month, int year, const std::vector<CalendarEvent>& events,
                                      const QDateTime& now)
{
    if (month < 1 || month > 12) return {};
    const QStringList names = monthNames();
    EventsByDay days;
    try {
        days = byDay(events);
    } catch (const DaylessEvent&) {
        return {}; // every block would fail alike
    }
    struct Block {
        int month;
        int year;
        bool firstPair;
    };
    // Each neighbour carries its own year across the turn: December 2024 gives November 2024,
    // December 2024, January 2025 and February 2025. The fourth is derived from the third, so
    // November rolls over correctly too.
    const Block first{month == 1 ? 12 : month - 1, month == 1 ? year - 1 : year, true};
    const Block third{month == 12 ? 1 : month + 1, month == 12 ? year + 1 : year, false};
    const Block fourth{third.month == 12 ? 1 : third.month + 1, third.month == 12 ? third.year + 1 : third.year, false};
    const Block blocks[] = {first, {month, year, true}, third, fourth};

    // The title's months come from the clock's month, its year from the call.
    QDateTime before = now;
    // A second copy, so that the two-month shift starts from `now` whatever the first DateAdd does
    // with its argument.
    QDateTime after = now;
    const int titleFirst = mysystem::Month(mysystem::DateAdd(QStringLiteral("m"), -1, before));
    const int titleLast = mysystem::Month(mysystem::DateAdd(QStringLiteral("m"), 2, after));
    // A month below 1 would give names.at a negative index; the page is left empty instead.
    if (titleFirst < 1 || titleLast < 1) return {};

    QString html;
    html += QStringLiteral("<!DOCTYPE html>") + nl;
    html += QStringLiteral("<html>") + nl;
    html += QStringLiteral("<head>") + nl;
    // Written as UTF-8: said so, or browsers that guess garble "Müller".
    html += QStringLiteral("<meta charset='utf-8'>") + nl;
    html += QStringLiteral("<title>Velmoran Calendar - ") + names.at(titleFirst - 1) + QStringLiteral(" to ")
            + names.at(titleLast - 1) + QLatin1Char(' ') + QString::number(year) + QStringLiteral("</title>") + nl;
    html += QStringLiteral("<meta name='viewport' content='width=device-width, initial-scale=1.0'>") + nl;
    html += QLatin1String(fontLink) + nl;
    html += GetDualCalendarCSS();
    html += QStringLiteral("</head>") + nl;
    html += QStringLiteral("<body>") + nl;
    html += QStringLiteral("<div class='dual-calendar-container'>") + nl;
    const QDate today = now.date();
    for (const Block& block : blocks) html += monthBlock(block.month, block.year, days, names, block.firstPair, today);
    html += QStringLiteral("</div>") + nl;
    html += QStringLiteral("</body>") + nl;
    html += QStringLiteral("</html>") + nl;
    return html;
}

QString printForm(const QString& page)
{
    static const QString rule = QStringLiteral(
        "<style>\n@media print {\n  .calendar-container {\n    animation: none !important;\n"
        "    opacity: 1 !important;\n    transform: none !important;\n  }\n"
        "  * {\n    backdrop-filter: none !important;\n    box-shadow: none !important;\n  }\n}\n</style>\n");
    const qsizetype headEnd = page.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive);
    if (headEnd < 0) return page;
    // Placed at the end of the head, the rule follows the page's own styles, and its !important
    // marks override their animation and shadows. The insertion works on a copy, leaving the
    // caller's page as it was.
    return QString(page).insert(headEnd, rule);
}

std::optional<CalendarEvent> eventOfRow(const calendarEvents::Event& row)
{
    const mysystem::Date day = mysystem::convSqlToDate(row.sqlDate);
    // Passing a dateless event on would make byDay throw and cost the whole page, not just this
    // row.
    if (!day) return std::nullopt;
    QString details = row.description;
    // A done row with an empty description still gets the details " done", so writeEvent draws its
    // tick.
    if (row.done.compare(QLatin1String("done"), Qt::CaseInsensitive) == 0) details += QStringLiteral(" done");
    return CalendarEvent{day, row.name, details, row.category};
}

} // namespace calendarHtml
