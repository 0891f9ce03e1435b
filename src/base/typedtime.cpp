/*
 * Checks typed times and small whole numbers by shape first and range second. isTime asks the
 * locale only when its own pattern does not match, so "25:00" is refused without a locale reading.
 */
#include "base/typedtime.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace typedTime {

namespace {

bool inRange(const QString& digits, int least, int most)
{
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok && value >= least && value <= most;
}

bool isLocaleTime(const QString& text)
{
    const QLocale locale;
    return locale.toTime(text, QLocale::ShortFormat).isValid() || locale.toTime(text, QLocale::LongFormat).isValid();
}

} // namespace

bool isTime(const QString& text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty()) return false;
    static const QRegularExpression shape(
        QStringLiteral("^(\\d{1,2})[:.](\\d{2})(?:[:.](\\d{2}))?\\s*([aApP][mM])?$"));
    const QRegularExpressionMatch match = shape.match(typed);
    if (!match.hasMatch()) return isLocaleTime(typed);
    // With "am" or "pm" the hour must be 1 to 12, so "13:23pm" and "0:10am" both fail.
    const bool twelveHour = !match.captured(4).isEmpty();
    const bool seconds = match.captured(3).isEmpty() || inRange(match.captured(3), 0, 59);
    return (twelveHour ? inRange(match.captured(1), 1, 12) : inRange(match.captured(1), 0, 23))
           && inRange(match.captured(2), 0, 59) && seconds;
}

bool isWholeNumberIn(const QString& text, int least, int most)
{
    const QString typed = text.trimmed();
    // One to four digits and no sign: "00007" is refused whatever the range, and toInt cannot
    // overflow.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,4}$"));
    return digits.match(typed).hasMatch() && inRange(typed, least, most);
}

} // namespace typedTime
