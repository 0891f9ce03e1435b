/*
 * Turns texts into numbers at several levels of strictness. plainReading and databaseReading scan
 * a leading number by hand and ignore what follows it, while the other number readers need the
 * whole trimmed text to parse through a QLocale. typedNumber and storedReading share
 * wholeTextNumber but try the user's and the plain notation in opposite orders. Functions
 * returning a bare double give 0 on failure, so only typedNumber and isNumeric tell a typed 0 from
 * no number.
 */
#include "base/textnumbers.h"

#include <QLocale>

#include <cmath>

namespace textnumbers {

// No exponent is read here: "1e5" gives 1, where databaseReading gives 100000.
double plainReading(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t'))) ++i;
    const qsizetype start = i;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) ++i;
    bool digits = false;
    // isDigit() also accepts digits of other scripts; the bound of 128 keeps the scan to ASCII
    // ones.
    while (i < n && text.at(i).isDigit() && text.at(i).unicode() < 128) { ++i; digits = true; }
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && text.at(i).isDigit() && text.at(i).unicode() < 128) { ++i; digits = true; }
    }
    if (!digits) return 0;
    bool ok = false;
    QString number = text.mid(start, i - start);
    // "12." becomes "12"; a lone "." has already returned 0 for want of a digit.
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
    // With a comma as the group separator, "1,2,3" fails the first reading and gives 123 here.
    withoutGroups.remove(locale.groupSeparator());
    value = locale.toDouble(withoutGroups, &ok);
    return ok && std::isfinite(value) ? value : 0;
}

namespace {

std::optional<double> wholeTextNumber(const QLocale& locale, const QString& trimmed)
{
    bool ok = false;
    const double value = locale.toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

std::optional<double> typedNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    // The order settles texts valid in both notations: where the point groups thousands, "1.234"
    // is 1234 here but 1.234 in storedReading.
    if (const std::optional<double> local = wholeTextNumber(QLocale(), trimmed)) return local;
    return wholeTextNumber(QLocale::c(), trimmed);
}

double storedReading(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (const std::optional<double> plain = wholeTextNumber(QLocale::c(), trimmed)) return *plain;
    return localeReading(trimmed);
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
        // The exponent counts only with a digit in it, so "12e+" still reads 12, as `end` stays
        // before the "e".
        if (isDigit(k)) {
            while (isDigit(k)) ++k;
            end = k;
        }
    }
    bool ok = false;
    const double value = text.mid(start, end - start).toDouble(&ok);
    return ok ? value : 0;
}

bool isNumeric(const QString& text)
{
    return typedNumber(text).has_value();
}

QString canonicalId(const QString& id)
{
    bool ok = false;
    const qint64 number = id.trimmed().toLongLong(&ok);
    // A number beyond 64 bits fails too and returns untrimmed.
    return ok ? QString::number(number) : id;
}

} // namespace textnumbers
