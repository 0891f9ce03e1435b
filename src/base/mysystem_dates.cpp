// Dates: parsing, SQL dates, display texts, ages and date bounds.

#include "base/mysystem_dates.h"

#include "base/basevar.h"
#include "base/countrynotation.h"
#include "base/datesettings.h"
#include "base/language.h"
#include "base/textnumbers.h"
#include "base/validate.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

// ---------------------------------------------------------------- formats
// A QLocale date or time format cut into pieces: a field is a run of one
// pattern letter ("dd", "MMMM", "yyyy"); everything else (separators and
// quoted literals) is a literal piece.
struct FormatPiece {
    QString text;
    bool field = false;
    QChar letter;   // the pattern letter of a field
};

bool isPatternLetter(QChar c)
{
    return QStringLiteral("dMyhHmszapAPt").contains(c);
}

std::vector<FormatPiece> splitFormat(const QString& format)
{
    std::vector<FormatPiece> pieces;
    auto addLiteral = [&pieces](const QString& text) {
        if (!pieces.empty() && !pieces.back().field) pieces.back().text += text;
        else pieces.push_back({text, false, QChar()});
    };
    qsizetype i = 0;
    const qsizetype n = format.size();
    while (i < n) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            // A quoted literal, with '' standing for one quote.
            qsizetype j = i + 1;
            while (j < n) {
                if (format.at(j) == QLatin1Char('\'')) {
                    if (j + 1 < n && format.at(j + 1) == QLatin1Char('\'')) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            addLiteral(format.mid(i, j + 1 - i));
            i = j + 1;
        } else if (isPatternLetter(c)) {
            qsizetype j = i;
            while (j < n && format.at(j) == c) ++j;
            pieces.push_back({format.mid(i, j - i), true, c});
            i = j;
        } else {
            addLiteral(QString(c));
            ++i;
        }
    }
    return pieces;
}

QString joinFormat(const std::vector<FormatPiece>& pieces)
{
    QString out;
    for (const FormatPiece& p : pieces) out += p.text;
    return out;
}

bool hasField(const QString& format, QChar letter, qsizetype length)
{
    for (const FormatPiece& p : splitFormat(format))
        if (p.field && p.letter == letter && p.text.size() == length) return true;
    return false;
}

// Gives every field of the letter whose length is `from` the length `to`.
QString resizeFields(const QString& format, QChar letter, qsizetype from, qsizetype to)
{
    auto pieces = splitFormat(format);
    for (FormatPiece& p : pieces)
        if (p.field && p.letter == letter && p.text.size() == from) p.text = QString(to, letter);
    return joinFormat(pieces);
}

// Drops the fields that `drop` selects, with the blanks and commas that tied
// them to their neighbours.
template <typename Pred>
QString removeFields(const QString& format, Pred drop)
{
    static const QString ties = QStringLiteral(" ,\u00a0");
    auto pieces = splitFormat(format);
    std::vector<FormatPiece> kept;
    bool trimNextStart = false;
    for (const FormatPiece& p : pieces) {
        if (p.field && drop(p)) {
            if (!kept.empty() && !kept.back().field) {
                QString& t = kept.back().text;
                while (!t.isEmpty() && ties.contains(t.back())) t.chop(1);
                if (t.isEmpty()) kept.pop_back();
            }
            trimNextStart = kept.empty();
            continue;
        }
        FormatPiece q = p;
        if (trimNextStart && !q.field) {
            while (!q.text.isEmpty() && ties.contains(q.text.front())) q.text.remove(0, 1);
        }
        trimNextStart = false;
        if (!q.text.isEmpty()) kept.push_back(q);
    }
    // No separator left hanging at either end.
    while (!kept.empty() && !kept.back().field && kept.back().text.trimmed().isEmpty()) kept.pop_back();
    while (!kept.empty() && !kept.front().field && kept.front().text.trimmed().isEmpty())
        kept.erase(kept.begin());
    return joinFormat(kept);
}

// The medium date style: the long format without the weekday and with the
// month's short name (en_GB "d MMM yyyy").
QString mediumDateFormat(const QLocale& locale)
{
    QString format = removeFields(locale.dateFormat(QLocale::LongFormat), [](const FormatPiece& p) {
        return p.letter == QLatin1Char('d') && p.text.size() >= 3;
    });
    return resizeFields(format, QLatin1Char('M'), 4, 3);
}

QString mediumTimeFormat(const QLocale& locale)
{
    return removeFields(locale.timeFormat(QLocale::LongFormat),
                        [](const FormatPiece& p) { return p.letter == QLatin1Char('t'); });
}

// ------------------------------------------------------------ probe rule
// Which field a locale's short date writes first, by probing the 22nd of November:
// the short date text of the 22nd of November of the current year.
enum class FirstField { Month, Day, Other };

FirstField firstField(const QLocale& locale)
{
    const QDate probe(QDate::currentDate().year(), 11, 22);
    const QString start = locale.toString(probe, QLocale::ShortFormat).left(2);
    if (start == QLatin1String("11")) return FirstField::Month;
    if (start != QLatin1String("22")) return FirstField::Other;
    return FirstField::Day;
}

// ------------------------------------------------------------- the parser
// The formats the locale date parser tries, in order; `dotted` for a text
// with full stops in it.
QStringList parserFormats(const QLocale& locale, bool dotted)
{
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    const QString longFormat = locale.dateFormat(QLocale::LongFormat);
    const QString shortFourDigits = resizeFields(shortFormat, QLatin1Char('y'), 2, 4);
    QStringList formats{shortFormat, shortFourDigits, longFormat, mediumDateFormat(locale)};
    // One-digit days and months: "d" and "M" also read two digits.
    for (const QString& f : QStringList{shortFormat, shortFourDigits}) {
        formats << resizeFields(resizeFields(f, QLatin1Char('d'), 2, 1), QLatin1Char('M'), 2, 1);
    }
    // The program's own display form in a day-first locale, so
    // that every date it shows reads back.
    const bool dayFirst = firstField(locale) == FirstField::Day;
    if (dayFirst) formats << QStringLiteral("d/M/yyyy") << QStringLiteral("d/M/yy");
    // A date with full stops is written day first wherever it is written: read
    // so where dates are read day first or the herd's country writes it. In a
    // month-first reading it is no date ("03.04.2025" is asked again).
    if (dotted && (dayFirst || countryNotation::herdWritesDottedDates()))
        formats << QStringLiteral("d.M.yyyy") << QStringLiteral("d.M.yy");
    formats.removeDuplicates();
    return formats;
}

// A two-digit year is read by Qt as 19yy: put it into the hundred years that
// start 80 years before the current year.
QDate placeCentury(const QDate& date)
{
    const int current = QDate::currentDate().year();
    int year = date.year();
    while (year < current - 80) year += 100;
    while (year >= current + 20) year -= 100;
    return QDate(year, date.month(), date.day());
}

// ------------------------------------------------------------- SQL forms
bool digitsAt(const QString& text, std::initializer_list<int> positions)
{
    for (int i : positions) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    }
    return true;
}

// A real calendar date written exactly as "yyyy-mm-dd".
std::optional<QDate> parseSqlDate(const QString& text)
{
    if (text.size() != 10 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-')) return {};
    if (!digitsAt(text, {0, 1, 2, 3, 5, 6, 8, 9})) return {};
    const QDate date(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
    if (!date.isValid()) return {};
    return date;
}

// A real date and time of day written exactly as "yyyy-mm-dd hh:mm:ss".
std::optional<QDateTime> parseSqlDateTime(const QString& text)
{
    if (text.size() != 19 || text.at(10) != QLatin1Char(' ')) return {};
    const auto date = parseSqlDate(text.left(10));
    if (!date) return {};
    if (text.at(13) != QLatin1Char(':') || text.at(16) != QLatin1Char(':')) return {};
    if (!digitsAt(text, {11, 12, 14, 15, 17, 18})) return {};
    const QTime time(text.mid(11, 2).toInt(), text.mid(14, 2).toInt(), text.mid(17, 2).toInt());
    if (!time.isValid()) return {};
    return QDateTime(*date, time);
}

// -------------------------------------------------------- date arithmetic
// The date value with one field set to its value plus the count, the excess
// carried as calendar arithmetic does (the 31st of January plus one month is
// the 3rd of March, or the 2nd in a leap year). The wall-clock fields are
// shifted; the value keeps its time zone.
std::optional<QDateTime> shiftField(const QDateTime& base, QChar field, qint64 count)
{
    if (!base.isValid()) return {};
    const QDate date = base.date();
    const QTime time = base.time();
    QDate newDate = date;
    QTime newTime = time;
    switch (field.unicode()) {
    case 'd':
        newDate = date.addDays(count);
        break;
    case 'm':
    case 'y': {
        if (count > std::numeric_limits<int>::max() || count < std::numeric_limits<int>::min()) return {};
        const QDate firstOfMonth(date.year(), date.month(), 1);
        const QDate moved = field == QLatin1Char('m') ? firstOfMonth.addMonths(int(count))
                                                       : firstOfMonth.addYears(int(count));
        newDate = moved.addDays(date.day() - 1);
        break;
    }
    case 'h':
    case 'n':
    case 's': {
        const qint64 unit = field == QLatin1Char('h') ? 3600 : field == QLatin1Char('n') ? 60 : 1;
        qint64 seconds = 0;
        if (__builtin_mul_overflow(count, unit, &seconds)) return {};
        // Whole days and the rest, so that the day count cannot overflow.
        qint64 days = seconds / 86400;
        qint64 rest = seconds % 86400;
        qint64 secondOfDay = time.msecsSinceStartOfDay() / 1000 + rest;
        if (secondOfDay < 0) { secondOfDay += 86400; --days; }
        if (secondOfDay >= 86400) { secondOfDay -= 86400; ++days; }
        newDate = date.addDays(days);
        newTime = QTime::fromMSecsSinceStartOfDay(int(secondOfDay * 1000 + time.msec()));
        break;
    }
    default:
        return {};
    }
    if (!newDate.isValid() || !newTime.isValid()) return {};
    QDateTime result = base;
    result.setDate(newDate);
    result.setTime(newTime);
    if (!result.isValid()) return {};
    return result;
}

// The field of an interval word, or a null character for an unknown word.
QChar intervalField(const QString& interval)
{
    const QString word = interval.trimmed().toLower();
    if (word == QLatin1String("d")) return QLatin1Char('d');
    if (word == QLatin1String("m")) return QLatin1Char('m');
    if (word == QLatin1String("yyyy")) return QLatin1Char('y');
    if (word == QLatin1String("h")) return QLatin1Char('h');
    if (word == QLatin1String("n")) return QLatin1Char('n');
    if (word == QLatin1String("s")) return QLatin1Char('s');
    return QChar();
}

QString sqlDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString platformShortDate(const QDateTime& date)
{
    return QLocale().toString(date.date(), QLocale::ShortFormat);
}

// ------------------------------------------------------------------ ages
// One part of an age text: "" for 0, "1 " + word, or the number, a blank and
// the plural word; a trailing blank when asked.
QString agePart(qint64 value, const char* one, const char* many, bool trailingBlank)
{
    if (value == 0) return QString();
    QString part = value == 1 ? QStringLiteral("1 ") + language::gl(QLatin1String(one))
                              : QString::number(value) + QLatin1Char(' ') + language::gl(QLatin1String(many));
    if (trailingBlank) part += QLatin1Char(' ');
    return part;
}

// Whole years, then whole months, then the remaining days from one calendar
// day to a later one (or the same).
void calendarDifference(const QDate& from, const QDate& to, qint64& years, qint64& months, qint64& days)
{
    qint64 total = qint64(to.year() - from.year()) * 12 + (to.month() - from.month());
    if (to.day() < from.day()) --total;
    if (total < 0) total = 0;
    QDate anchor = from.addMonths(int(total));
    while (total > 0 && anchor > to) anchor = from.addMonths(int(--total));
    years = total / 12;
    months = total % 12;
    days = anchor.daysTo(to);
}

QString ageDayCount(const mysystem::Date& first, const QDateTime& second, bool yearsOnly)
{
    const double dayCount = validate::GetAgeInDays(first, second);
    const qint64 n = qint64(std::trunc(dayCount));
    const qint64 years = qint64(std::floor(double(n) / 365.0));
    const qint64 rest = n - 365 * (n / 365);
    const qint64 weeks = qint64(std::floor(double(rest) / 7.0));
    const qint64 days = rest - 7 * (rest / 7);
    if (yearsOnly) return QString::number(years);
    QString text = agePart(years, "year", "years", true) + agePart(weeks, "week", "weeks", true);
    if (!(dayCount > 365)) text += agePart(days, "day", "days", false);
    return text;
}

QString ageMonths(const mysystem::Date& first, const QDateTime& second, bool yearsOnly)
{
    if (!first || !first->isValid()) return QString();
    const QDate from(mysystem::Year(first), mysystem::Month(first), mysystem::Day(first));
    const QDate to(mysystem::Year(second), mysystem::Month(second), mysystem::Day(second));
    if (!from.isValid() || !to.isValid()) return QString();
    qint64 years = 0, months = 0, restDays = 0;
    if (from <= to) {
        calendarDifference(from, to, years, months, restDays);
    } else {
        // Not expected by the callers: the difference backwards, negated.
        calendarDifference(to, from, years, months, restDays);
        years = -years;
        months = -months;
        restDays = -restDays;
    }
    if (yearsOnly) return QString::number(years);
    qint64 weeks = 0;
    qint64 days = restDays;
    if (restDays >= 7) {
        weeks = restDays / 7;
        days = restDays - 7 * weeks;
    }
    const qint64 span = first->secsTo(second) / 3600 / 24;
    QString text = agePart(years, "year", "years", true) + agePart(months, "month", "months", true)
        + agePart(weeks, "week", "weeks", true);
    if (days >= 1 && span <= 365) text += agePart(days, "day", "days", false);
    return text.trimmed();
}

QString movedByLifeYears(const mysystem::Date& date, int sign)
{
    const auto settings = dateSettings::current();
    if (!date || !date->isValid() || !settings) return QString();
    const auto moved = shiftField(*date, QLatin1Char('y'), qint64(sign) * settings->lifeYears);
    if (!moved) return QString();
    return sqlDate(moved->date());
}

} // namespace

namespace mysystem {

// ----------------------------------------------------- parsing and SQL dates

Date CDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {};
    const QLocale locale;
    for (const QString& format : parserFormats(locale, trimmed.contains(QLatin1Char('.')))) {
        QDate date = locale.toDate(trimmed, format);
        if (!date.isValid()) continue;
        if (!hasField(format, QLatin1Char('y'), 4) && hasField(format, QLatin1Char('y'), 2))
            date = placeCentury(date);
        if (!date.isValid()) continue;
        return QDateTime(date, QTime(0, 0));
    }
    return {};
}

bool IsDate(const QString& text)
{
    // Mended: the SQL shape alone no longer counts; only a real calendar day does.
    if (parseSqlDate(text)) return true;
    return CDate(text).has_value();
}

Date DateAdd(const QString& interval, qint64 count, QDateTime& base)
{
    const QChar field = intervalField(interval);
    if (field.isNull()) return {};
    const auto shifted = shiftField(base, field, count);
    if (!shifted) return {};
    base = *shifted;
    return base;
}

Date DateAdd(const QString& interval, qint64 count, Date& base)
{
    if (!base) return {};
    return DateAdd(interval, count, *base);
}

Date DateAdd(const QString& interval, qint64 count, const QString& base)
{
    const QChar field = intervalField(interval);
    if (field.isNull()) return {};
    const Date date = CDate(base);
    if (!date) return {};
    return shiftField(*date, field, count);
}

int Year(const Date& date)
{
    return date && date->isValid() ? date->date().year() : 0;
}

int Month(const Date& date)
{
    return date && date->isValid() ? date->date().month() : -1;
}

int Day(const Date& date)
{
    return date && date->isValid() ? date->date().day() : -1;
}

Date convSqlToDate(const QString& text)
{
    const QString start = text.left(10);
    if (!IsDate(start)) return {};
    if (const auto date = parseSqlDate(start)) return QDateTime(*date, QTime(0, 0));
    if (const auto date = parseSqlDate(convDisplayDateToSql(start))) return QDateTime(*date, QTime(0, 0));
    return {};
}

Date convSqlToDateTime(const QString& text)
{
    const std::optional<QDateTime> when = parseSqlDateTime(text);
    return when ? Date(*when) : std::nullopt;
}

QString convDisplayDateToSql(const QString& text)
{
    if (text.isEmpty()) return QString();
    if (text.size() >= 8 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-')) {
        // Mended: a text in the SQL shape passes unchanged only when it is a
        // real SQL date (or date-time); otherwise it is read like any text.
        if (parseSqlDate(text) || parseSqlDateTime(text)) return text;
    }
    const Date date = CDate(text);
    if (!date) return QString();
    return sqlDate(date->date());
}

void checkUSDateFormat(const QString& country)
{
    if (country.compare(QLatin1String("United States"), Qt::CaseInsensitive) == 0) return;
    try {
        if (!CDate(QStringLiteral("31/03/2001"))) baseVar().USDateFormat = true;
    } catch (...) {
        // A date reader that fails cannot read day-first dates either: the
        // US order is the documented answer, not a lost failure.
        baseVar().USDateFormat = true;
    }
}

namespace {
void stripTimeWords(QString& text)
{
    for (const char* word : {"AM", "PM", "am", "pm", "Uhr"}) text.remove(QLatin1String(word));
    text.remove(QLatin1Char(' '));
}
} // namespace

QString makeSqlDateTime(const QString& date, const QString& time)
{
    try {
        QString timePart;
        if (!time.isEmpty()) {
            QString t = time;
            t.replace(QLatin1Char('.'), QLatin1Char(':')).replace(QLatin1Char('-'), QLatin1Char(':'));
            QStringList parts = t.split(QLatin1Char(':'));
            if (parts.size() < 2) return QString();   // no minute part
            const QString lower = t.toLower();
            QString& hour = parts[0];
            QString& minute = parts[1];
            if (textnumbers::plainReading(hour) == 12 && lower.contains(QLatin1String("am")))
                hour = QStringLiteral("00");
            const double hourValue = textnumbers::plainReading(hour);
            if (hourValue < 12 && lower.contains(QLatin1String("pm")))
                hour = QString::number(hourValue + 12, 'f', 0);
            if (textnumbers::plainReading(hour) == 24) hour = QStringLiteral("00");
            // The words and blanks go before padding, so "9.5 pm" pads its minutes
            // to 21:05:00 and still sorts in time order.
            stripTimeWords(hour);
            stripTimeWords(minute);
            if (hour.size() < 2) hour.prepend(QLatin1Char('0'));
            if (minute.size() < 2) minute.prepend(QLatin1Char('0'));
            timePart = parts.join(QLatin1Char(':')) + QStringLiteral(":00");
        }
        stripTimeWords(timePart);
        return date + QLatin1Char(' ') + timePart;
    } catch (...) {
        // The documented answer to a time that cannot be read is "", which
        // callers store as no time; the base layer keeps no error log.
        return QString();
    }
}

// ----------------------------------------------------- display texts

QString cShortDate(const Date& date)
{
    if (!date || !date->isValid()) return QString();
    try {
        const QLocale locale;
        if (firstField(locale) != FirstField::Day) return locale.toString(date->date(), QLocale::ShortFormat);
        const QDate d = date->date();
        return QStringLiteral("%1/%2/%3")
            .arg(d.day(), 2, 10, QLatin1Char('0'))
            .arg(d.month(), 2, 10, QLatin1Char('0'))
            .arg(d.year());
    } catch (...) {
        // The documented fallback: the long date text, shown instead.
        return shortDateFix::LongDateWorking(*date);
    }
}

QString convSqlToShortDate(const QString& text)
{
    if (text.size() != 10) return QString();
    const auto value = parseSqlDateTime(text + QStringLiteral(" 00:00:00"));
    if (!value) return text;
    try {
        return cShortDate(*value);
    } catch (...) {
        // The documented fallback: the text comes back as it was; no error
        // reaches the caller.
        return text;
    }
}

QString extendDay(const QString& dayNumber)
{
    static const char* const days[] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
    for (int i = 0; i < 7; ++i)
        if (dayNumber == QString::number(i + 1)) return language::gl(QLatin1String(days[i]));
    return QString();
}

QString getMonth(int month)
{
    static const char* const months[] = {"January", "February", "March", "April", "May", "June", "July",
                                         "August", "September", "October", "November", "December"};
    if (month < 1 || month > 12) return QString();
    return language::gl(QLatin1String(months[month - 1]));
}

// ----------------------------------------------------- ages and bounds

QString getAge(const Date& first, const Date& second, bool yearsOnly)
{
    try {
        const QDateTime end = second && second->isValid() ? *second : QDateTime::currentDateTime();
        if (first && first->isValid() && *first == end) return language::gl(QStringLiteral("Birth"));
        const auto settings = dateSettings::current();
        if (!settings) return QString();
        if (settings->showMonths)
            return ageMonths(first, end, yearsOnly);
        return ageDayCount(first, end, yearsOnly);
    } catch (...) {
        // The documented answer to any failure is "", shown as no age.
        return QString();
    }
}

QString getLowerAge(const Date& date)
{
    return movedByLifeYears(date, -1);
}

QString getUpperAge(const Date& date)
{
    return movedByLifeYears(date, 1);
}

} // namespace mysystem

// ===================================================== shortDateFix

namespace shortDateFix {

QString DateToStringBase(const QDateTime& date, int dateStyle, int timeStyle)
{
    if (!date.isValid()) throw std::invalid_argument("DateToStringBase: no date");
    if (dateStyle < Short || dateStyle > None || timeStyle < Short || timeStyle > None)
        throw std::invalid_argument("DateToStringBase: unknown format style");
    const QLocale locale;
    QString datePart;
    switch (dateStyle) {
    case Short: datePart = locale.toString(date.date(), QLocale::ShortFormat); break;
    case Medium: datePart = locale.toString(date.date(), mediumDateFormat(locale)); break;
    case Long:
    case Full: datePart = locale.toString(date.date(), QLocale::LongFormat); break;
    default: break;
    }
    QString timePart;
    switch (timeStyle) {
    case Short: timePart = locale.toString(date.time(), QLocale::ShortFormat); break;
    case Medium: timePart = locale.toString(date.time(), mediumTimeFormat(locale)); break;
    case Long:
    case Full: timePart = locale.toString(date.time(), QLocale::LongFormat); break;
    default: break;
    }
    if (datePart.isEmpty()) return timePart;
    if (timePart.isEmpty()) return datePart;
    return datePart + QLatin1Char(' ') + timePart;
}

QString ShortDateWorking(const QDateTime& date)
{
    try {
        const auto settings = dateSettings::current();
        if (!settings) return platformShortDate(date);
        static const char* const countries[] = {"Netherlands", "Denmark", "Sweden", "Austria", "Finland"};
        for (const char* country : countries) {
            if (settings->country.compare(QLatin1String(country), Qt::CaseInsensitive) == 0)
                return DateToStringBase(date, Short, None);
        }
        return platformShortDate(date);
    } catch (...) {
        // The documented fallback: the platform's own short date.
        return platformShortDate(date);
    }
}

QString LongDateWorking(const QDateTime& date)
{
    return DateToStringBase(date, Full, None);
}

} // namespace shortDateFix
