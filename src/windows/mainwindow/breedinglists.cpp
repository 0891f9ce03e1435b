#include "windows/mainwindow/breedinglists.h"

#include "base/textnumbers.h"
#include "base/validate.h"
#include "data/database.h"

#include <cmath>
#include <cstdio>

namespace breedinglists {

QString datedSql(const QString& column)
{
    const QString day = QStringLiteral("substr(%1, 1, 10)").arg(column);
    return QStringLiteral("coalesce(date(%1, '+0 days') = %1 AND substr(%2, 1, 4) <> '0000', 0)").arg(day, column);
}

QString firstDayOfLastYear(const QDateTime& now)
{
    const QDateTime yearBack = now.addYears(-1);
    const QDate first = yearBack.time() == QTime(0, 0) ? yearBack.date() : yearBack.date().addDays(1);
    return first.toString(QStringLiteral("yyyy-MM-dd"));
}

bool withinLastYear(const QDateTime& date, const QDateTime& now)
{
    return now.addYears(-1).secsTo(date) >= 0;
}

QString yearDigits(const QString& yearText)
{
    bool number = false;
    const int year = yearText.toInt(&number);
    if (!number || year < 1 || year > 9999 || QString::number(year) != yearText) return {};
    return yearText.rightJustified(4, QLatin1Char('0'));
}

bool inYear(const mysystem::Date& date, const QString& yearText)
{
    // No date has the year 0, which names no year of the combo.
    return date && QString::number(mysystem::Year(date)) == yearText;
}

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

QString StoredName::bracketTitleName() const
{
    return prefix.isEmpty() ? name : name + QStringLiteral(" (") + prefix + QLatin1Char(')');
}

QString StoredName::titleName() const
{
    return (prefix + QLatin1Char(' ') + name + QLatin1Char(' ') + suffix).trimmed();
}

StoredName storedName(const db::Statement& statement, int first)
{
    return {validate::rpa(statement.text(first)), validate::rpa(statement.text(first + 1)),
            validate::rpa(statement.text(first + 2)), statement.integer(first + 3) != 0};
}

QString nameColumns(const QString& alias)
{
    return QStringLiteral("%1.prefix, %1.name, %1.suffix, %1.id IS NOT NULL").arg(alias);
}

} // namespace breedinglists
