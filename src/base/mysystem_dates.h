#pragma once
// Dates: parsing, SQL dates, display texts, ages and date bounds.
//
// A date value is a local QDateTime; "no date" is an empty optional. DateAdd
// shifts a date value it is given in place, and callers rely on it.
//
// The platform's locale date parser is the default QLocale(): CDate accepts
// the locale's short, medium and long date formats, the short format with a
// four-digit year, each also with one-digit day and month, and, in a locale
// that writes the day first, the program's own display form d/M/yyyy and
// the dotted d.M.yyyy (also where the herd's country writes that form). A
// two-digit year is placed in the 100 years from 80 years before the current
// year. Only real calendar dates are accepted.

#include <QDateTime>
#include <QString>

#include <optional>

namespace mysystem {

using Date = std::optional<QDateTime>;

// --- parsing and SQL dates
Date CDate(const QString& text);
bool IsDate(const QString& text);
// Shifts base itself (the caller's value changes) and returns it; an unknown
// interval word leaves base unchanged and gives no date.
Date DateAdd(const QString& interval, qint64 count, QDateTime& base);
// The same on a date value that may be missing: no date gives no date.
Date DateAdd(const QString& interval, qint64 count, Date& base);
// Reads the text with the locale date parser; the text is not touched.
Date DateAdd(const QString& interval, qint64 count, const QString& base);
int Year(const Date& date);
int Month(const Date& date);
int Day(const Date& date);
Date convSqlToDate(const QString& text);
// A date and time stored as "yyyy-mm-dd hh:mm:ss"; none for any other text.
Date convSqlToDateTime(const QString& text);
QString convDisplayDateToSql(const QString& text);
void checkUSDateFormat(const QString& country);
QString makeSqlDateTime(const QString& date, const QString& time);

// --- display texts
QString cShortDate(const Date& date);
QString convSqlToShortDate(const QString& text);
QString extendDay(const QString& dayNumber);
QString getMonth(int month);

// --- ages and bounds
QString getAge(const Date& first, const Date& second, bool yearsOnly);
QString getLowerAge(const Date& date);
QString getUpperAge(const Date& date);

} // namespace mysystem

namespace shortDateFix {

// Date and time styles of the locale date formatter (the CLDR styles). With
// QLocale underneath: Short is the locale's short format; Medium is the long
// format without the weekday and with the month's short name (en_GB
// "d MMM yyyy"); Long and Full are the locale's long format, which includes the
// weekday; None leaves the part out. For the time: Short is the short time
// format, Medium the long one without the time zone, Long and Full the long one.
enum Style { Short = 0, Medium = 1, Long = 2, Full = 3, None = 4 };

// Throws std::invalid_argument for an invalid date or an unknown style.
QString DateToStringBase(const QDateTime& date, int dateStyle, int timeStyle);
// Never throws: falls back to the platform short date text.
QString ShortDateWorking(const QDateTime& date);
// Errors of DateToStringBase pass on.
QString LongDateWorking(const QDateTime& date);

} // namespace shortDateFix
