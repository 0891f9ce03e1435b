// The calendar page: built for 10,000 events over its four months; the open
// herd's calendar collected, built and written on the generated herd; and the
// combined calendar over four copies of that herd, read as its worker reads
// them (the window's thread stays free meanwhile).

#include "benchherd.h"

#include "base/atomicfile.h"
#include "base/programsettings.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "engine/calendar/calendarhtml.h"
#include "engine/calendar/calendarwindow.h"
#include "engine/calendar/combinedcalendar.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Measures the calendar page in three settings: built from invented events alone, taken from an
// opened herd all the way to a file, and collected from several herd files at once. The second
// chains its stages as collected rows, page events from pageEvents, HTML text and a UTF-8 file.
// pageEvents keeps the order of the rows and drops those for which eventOfRow gives no event, so
// its result can be shorter than its input. Folders and input files are prepared before the timed
// loops, and the counters for rows and characters report the last pass.
std::vector<CalendarEvent> pageEvents(const std::vector<calendarEvents::Event>& rows)
{
    std::vector<CalendarEvent> events;
    events.reserve(rows.size());
    for (const calendarEvents::Event& row : rows)
        if (std::optional<CalendarEvent> event = calendarHtml::eventOfRow(row)) events.push_back(std::move(*event));
    return events;
}

void BM_CalendarPageTenThousandEvents(benchmark::State& state)
{
    const QDate today = QDate::currentDate();
    std::vector<CalendarEvent> events;
    const char* categories[] = {"health", "breeding", "reminders", "birthday", "feeding", "heat"};
    for (int i = 0; i < 10000; ++i) {
        // Days run from 31 before today to 88 after, with 83 or 84 events on each. Text and
        // category cycle separately: i = 4 is a "Wormer done" under feeding, i = 5 a birth due
        // under heat.
        events.push_back({QDateTime(today.addDays(i % 120 - 31), QTime(0, 0)), QStringLiteral("Animal %1").arg(i),
                          i % 4 == 0 ? QStringLiteral("Wormer done") : QStringLiteral(" Birth Due (Cage - A1)"),
                          QString::fromLatin1(categories[i % 6])});
    }
    qsizetype size = 0;
    for (auto _ : state) {
        const QString page = calendarHtml::GenerateFourMonthHTMLCalendar(today.month(), today.year(), events,
                                                                          QDateTime::currentDateTime());
        size = page.size();
        benchmark::DoNotOptimize(page);
    }
    state.counters["characters"] = static_cast<double>(size);
}
BENCHMARK(BM_CalendarPageTenThousandEvents)->Unit(benchmark::kMillisecond);

void BM_CalendarOpenHerdPageWritten(benchmark::State& state)
{
    benchherd::ProgramHerd herd(false, QStringLiteral("calendar-page-bench.qbx"));
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    QTemporaryDir html;
    const QString path = QDir(html.path()).filePath(QStringLiteral("calendar#today.html"));
    const calendarEvents::Settings settings = calendarEvents::settingsOf(herd.herd()->user());
    const QDate today = QDate::currentDate();
    size_t rows = 0;
    for (auto _ : state) {
        // Collecting, converting, building and writing are all inside the timed loop, and each
        // pass writes to the same path.
        const std::vector<calendarEvents::Event> found =
            calendarEvents::collectFor(herd.herd()->connection(), QStringLiteral("All Events"), settings, today);
        // Counts the collected rows before pageEvents drops any, so the page can hold fewer events
        // than this.
        rows = found.size();
        const QString page = calendarHtml::GenerateFourMonthHTMLCalendar(today.month(), today.year(), pageEvents(found),
                                                                          QDateTime::currentDateTime());
        if (!atomicFile::writeFile(path, page.toUtf8())) {
            state.SkipWithError("the page was not written");
            return;
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["animals"] = benchherd::herdSize();
}
BENCHMARK(BM_CalendarOpenHerdPageWritten)->Unit(benchmark::kMillisecond);

void BM_CalendarCombinedFourHerds(benchmark::State& state)
{
    QTemporaryDir data;
    QStringList files;
    for (int i = 1; i <= 4; ++i) {
        const QString copy = QDir(data.path()).filePath(QStringLiteral("Herd%1.qbx").arg(i));
        // QFile::copy refuses an existing target, which the new temporary folder and the numbered
        // names rule out.
        if (!QFile::copy(benchherd::herdFile(), copy)) {
            state.SkipWithError("the herds were not copied");
            return;
        }
        files << copy;
    }
    const QByteArray key = programSettings::databaseKey();
    // Stays false for the whole run, so no pass is asked to stop early.
    const std::atomic<bool> stop(false);
    size_t rows = 0;
    for (auto _ : state) {
        // The folder is searched for databases on every pass, so that look-up is part of the time;
        // the list in files only feeds the herds counter.
        const combinedCalendar::Result result = combinedCalendar::collect(
            combinedCalendar::databaseFiles(data.path()), key, QStringLiteral("All Events"), QDate::currentDate(), stop);
        rows = result.events.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["herds"] = static_cast<double>(files.size());
}
BENCHMARK(BM_CalendarCombinedFourHerds)->Unit(benchmark::kMillisecond);

} // namespace
