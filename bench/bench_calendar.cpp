// The calendar on the generated herd (OSTREVANE_BENCH_ANIMALS picks its
// size) with 5,000 reminders spread over the calendar's days: the events of
// "All Events" collected, and a whole load of the calendar window.

#include "benchherd.h"

#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "engine/calendar/calendarwindow.h"
#include "windows/frmcalendar.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>

namespace {

// Measures how long the calendar takes to gather and show its events over a herd loaded with
// reminders. Each benchmark opens its own herd, has addReminders fill the reminders table, then
// times one stage: the collection under a filter, the collection of a single source, or the
// window's load and paint. The set-up stands before the state loop, so it is not timed, and a
// failed set-up step marks the run as skipped and returns before the loop starts.
constexpr int reminderCount = 5000;

// Returns false once it has marked the state as skipped, so the caller only has to return. All
// inserts share one transaction, which spares a commit per row, and a failed insert leaves before
// the commit is reached.
bool addReminders(benchmark::State& state, db::Connection& connection)
{
    db::Transaction transaction(connection);
    const QDate first = QDate::currentDate().addDays(-120);
    for (int i = 0; i < reminderCount; ++i) {
        // The due dates run from 120 days ago to 139 days ahead and then start over: i = 0 and i =
        // 260 both fall on the first day. 5,000 rows over 260 days give 19 or 20 a day.
        const QString due = first.addDays(i % 260).toString(QStringLiteral("yyyy-MM-dd"));
        if (!connection.exec(QStringLiteral("INSERT INTO reminders (duedate, reminder, done) VALUES (?, ?, ?)"),
                             {due, QStringLiteral("Reminder %1").arg(i), i % 3 == 0 ? "yes" : "no"})) {
            state.SkipWithError("the reminders were not written");
            return false;
        }
    }
    if (!transaction.commit()) {
        state.SkipWithError("the reminders were not committed");
        return false;
    }
    return true;
}

void BM_CalendarCollectAllEvents(benchmark::State& state)
{
    benchherd::ProgramHerd herd(true, QStringLiteral("calendar-bench.qbx"));
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    if (!addReminders(state, herd.herd()->connection())) return;
    const calendarEvents::Settings settings = calendarEvents::settingsOf(herd.herd()->user());
    size_t rows = 0;
    for (auto _ : state) {
        std::vector<calendarEvents::Event> events = calendarEvents::collectFor(
            herd.herd()->connection(), QStringLiteral("All Events"), settings, QDate::currentDate());
        rows = events.size();
        benchmark::DoNotOptimize(events);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["animals"] = benchherd::herdSize();
}
BENCHMARK(BM_CalendarCollectAllEvents)->Unit(benchmark::kMillisecond);

// One source alone (argument: breeding, health, reminders, birthdays, heat).
void BM_CalendarCollectSource(benchmark::State& state)
{
    benchherd::ProgramHerd herd(true, QStringLiteral("calendar-source-bench.qbx"));
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    if (!addReminders(state, herd.herd()->connection())) return;
    const calendarEvents::Settings settings = calendarEvents::settingsOf(herd.herd()->user());
    // The argument is cast unchecked, so the range registered below must stay in step with the
    // enumerators of Source.
    const auto source = static_cast<calendarEvents::Source>(state.range(0));
    const QDate today = QDate::currentDate();
    const calendarEvents::Window window = calendarEvents::dateWindow(today, settings).of(source);
    size_t rows = 0;
    for (auto _ : state) {
        std::vector<calendarEvents::Event> events = calendarEvents::collect(herd.herd()->connection(), source, settings, today, window);
        rows = events.size();
        benchmark::DoNotOptimize(events);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_CalendarCollectSource)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_CalendarWindowLoad(benchmark::State& state)
{
    benchherd::ProgramHerd herd(true, QStringLiteral("calendar-window-bench.qbx"));
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    if (!addReminders(state, herd.herd()->connection())) return;
    frmCalendar* calendar = frmCalendar::instance(herd.herd());
    calendar->show();
    for (auto _ : state) {
        calendar->loadCalendar(false);
        QCoreApplication::processEvents(); // shown and painted
    }
    // Read before close(), since the window may be gone once the deferred deletions have run.
    state.counters["rows"] = calendar->lstCalendar->rowCount();
    calendar->close();
    // Carries out any deletion posted by close() now, while the herd is still in scope.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_CalendarWindowLoad)->Unit(benchmark::kMillisecond);

} // namespace
