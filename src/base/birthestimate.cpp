#include "base/birthestimate.h"

#include "base/mysystem_dates.h"
#include "base/textnumbers.h"

#include <cmath>
#include <optional>

namespace birthEstimate {
namespace {

constexpr double daysPerYear = 365;
constexpr double daysPerMonth = 30;
constexpr double daysPerWeek = 7;
// Further out than any date of the years 1 to 9999 lies from today; keeps
// the day count inside a whole number.
constexpr double farthestDayCount = 4'000'000;

// The day-of-month arithmetic the estimate has always used: day n of the
// current month, counted on from its first day, so day 0 is the last day of
// the month before.
std::optional<QDate> dayOfMonth(const QDate& today, double dayNumber)
{
    if (!std::isfinite(dayNumber) || std::abs(dayNumber) > farthestDayCount) return std::nullopt;
    const auto whole = static_cast<qint64>(std::trunc(dayNumber));
    const QDate firstOfMonth(today.year(), today.month(), 1);
    const QDate result = firstOfMonth.addDays(whole - 1);
    if (!result.isValid() || result.year() < 1 || result.year() > 9999) return std::nullopt;
    return result;
}

} // namespace

QString CalcDOB(const QString& years, const QString& months, const QString& weeks, const QDateTime& now)
{
    if (!now.isValid()) return QString();
    const double days = textnumbers::localeReading(years) * daysPerYear +
                        textnumbers::localeReading(months) * daysPerMonth +
                        textnumbers::localeReading(weeks) * daysPerWeek;
    const int leapDay = now.date().year() % 4 == 0 ? 1 : 0;
    const std::optional<QDate> birth = dayOfMonth(now.date(), now.date().day() - days - leapDay);
    if (!birth) return QString();
    return mysystem::cShortDate(QDateTime(*birth, now.time()));
}

} // namespace birthEstimate
