#include "engine/calendar/calendarwindow.h"

#include "base/language.h"
#include "base/textnumbers.h"

#include <algorithm>
#include <cmath>

namespace calendarEvents {

namespace {

constexpr int daysBack = 93;
constexpr int daysAhead = 124;
constexpr int breedingMargin = 10;

bool sameText(const QString& a, const char* word)
{
    return a.compare(language::gl(QString::fromLatin1(word)), Qt::CaseInsensitive) == 0;
}

} // namespace

Window DateWindow::of(Source source) const
{
    if (source == Source::Breeding) return {breedingStart, common.end};
    return common;
}

DateWindow dateWindow(const QDate& today, const Settings& settings)
{
    // The sum is cut, not each part: 63.5 and 0 reach back 73 days.
    const double back = textnumbers::plainReading(settings.gestation) + textnumbers::plainReading(settings.rebreed)
                        + breedingMargin;
    const double cut = std::isfinite(back) ? std::clamp(std::trunc(back), -1e7, 1e7) : 0.0;
    return {{today.addDays(-daysBack), today.addDays(daysAhead)}, today.addDays(-static_cast<qint64>(cut))};
}

std::vector<Source> sourcesFor(const QString& filter)
{
    if (sameText(filter, "All Events"))
        return {Source::Breeding, Source::Health, Source::Reminders, Source::Birthdays, Source::Heat};
    const std::pair<const char*, Source> single[] = {{"breeding", Source::Breeding},
                                                     {"Health", Source::Health},
                                                     {"reminders", Source::Reminders},
                                                     {"Birthdays", Source::Birthdays},
                                                     {"Heat", Source::Heat}};
    for (const auto& [word, source] : single)
        if (sameText(filter, word)) return {source};
    return {};
}

std::vector<Event> collectFor(db::Connection& connection, const QString& filter, const Settings& settings,
                              const QDate& today)
{
    const DateWindow window = dateWindow(today, settings);
    std::vector<Event> events;
    for (const Source source : sourcesFor(filter)) {
        std::vector<Event> found = collect(connection, source, settings, today, window.of(source));
        events.insert(events.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    return events;
}

void sortByDate(std::vector<Event>& events, Qt::SortOrder order)
{
    std::stable_sort(events.begin(), events.end(), [order](const Event& a, const Event& b) {
        const int result = a.sqlDate.compare(b.sqlDate, Qt::CaseInsensitive);
        return order == Qt::AscendingOrder ? result < 0 : result > 0;
    });
}

} // namespace calendarEvents
