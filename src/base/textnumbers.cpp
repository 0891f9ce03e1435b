#include "base/textnumbers.h"

#include <QLocale>

#include <cmath>

namespace textnumbers {

double plainReading(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t'))) ++i;
    const qsizetype start = i;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) ++i;
    bool digits = false;
    while (i < n && text.at(i).isDigit() && text.at(i).unicode() < 128) { ++i; digits = true; }
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && text.at(i).isDigit() && text.at(i).unicode() < 128) { ++i; digits = true; }
    }
    if (!digits) return 0;
    bool ok = false;
    QString number = text.mid(start, i - start);
    if (number.endsWith(QLatin1Char('.'))) number.chop(1);
    const double value = number.toDouble(&ok);
    return ok ? value : 0;
}

double localeReading(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return 0;
    bool ok = false;
    const QLocale locale;
    double value = locale.toDouble(trimmed, &ok);
    // "nan" and "inf" read as numbers to the locale, but hold none to the user.
    if (ok) return std::isfinite(value) ? value : 0;
    // Group separators typed in the wrong places are still a number to the user.
    QString withoutGroups = trimmed;
    withoutGroups.remove(locale.groupSeparator());
    value = locale.toDouble(withoutGroups, &ok);
    return ok && std::isfinite(value) ? value : 0;
}

double databaseReading(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto isDigit = [&](qsizetype k) {
        return k < n && text.at(k) >= QLatin1Char('0') && text.at(k) <= QLatin1Char('9');
    };
    while (i < n
           && (text.at(i) == QLatin1Char(' ') || (text.at(i) >= QLatin1Char('\t') && text.at(i) <= QLatin1Char('\r'))))
        ++i;
    const qsizetype start = i;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) ++i;
    bool digits = false;
    while (isDigit(i)) {
        ++i;
        digits = true;
    }
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (isDigit(i)) {
            ++i;
            digits = true;
        }
    }
    if (!digits) return 0;
    qsizetype end = i;
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype k = i + 1;
        if (k < n && (text.at(k) == QLatin1Char('+') || text.at(k) == QLatin1Char('-'))) ++k;
        if (isDigit(k)) {
            while (isDigit(k)) ++k;
            end = k;
        }
    }
    bool ok = false;
    const double value = text.mid(start, end - start).toDouble(&ok);
    return ok ? value : 0;
}

bool isNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return false;
    bool plain = false;
    const double value = trimmed.toDouble(&plain);
    if (plain) return std::isfinite(value);
    bool local = false;
    const double localValue = QLocale().toDouble(trimmed, &local);
    return local && std::isfinite(localValue);
}

} // namespace textnumbers
