#include "windows/mainwindow/breedinglists.h"

#include "base/textnumbers.h"

#include <cmath>
#include <cstdio>

namespace breedinglists {

qint64 periodDays(const QString& period)
{
    const double days = std::trunc(textnumbers::plainReading(period));
    return std::isfinite(days) && std::fabs(days) < 1e7 ? static_cast<qint64>(days) : 0;
}

QString sqlDate(const mysystem::Date& date)
{
    if (!date) return {};
    // Written by hand: a format pattern is read anew at every call, and a
    // list writes these keys by the ten thousand.
    const QDate day = date->date();
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year(), day.month(), day.day());
    return QString::fromLatin1(text);
}

mysystem::Date DateTexts::read(const QString& stored) const
{
    const auto known = read_.constFind(stored);
    if (known != read_.cend()) return *known;
    return *read_.insert(stored, mysystem::convSqlToDate(stored));
}

QString DateTexts::shownStored(const QString& stored) const
{
    const auto known = shownStored_.constFind(stored);
    if (known != shownStored_.cend()) return *known;
    return *shownStored_.insert(stored, mysystem::convSqlToShortDate(stored));
}

QString DateTexts::shown(const mysystem::Date& date) const
{
    if (!date) return {};
    const qint64 day = date->date().toJulianDay();
    const auto known = shown_.constFind(day);
    if (known != shown_.cend()) return *known;
    return *shown_.insert(day, mysystem::cShortDate(date));
}

mysystem::Date DateTexts::plusDays(const mysystem::Date& date, qint64 days) const
{
    if (!date) return {};
    // Only a local date and time that exist come down to their date and time of day.
    if (date->timeSpec() != Qt::LocalTime || !date->isValid()) return date->addDays(days);
    const DayStep step{date->date().toJulianDay(), date->time().msecsSinceStartOfDay(), days};
    const auto known = later_.constFind(step);
    if (known != later_.cend()) return *known;
    return *later_.insert(step, date->addDays(days));
}

} // namespace breedinglists
