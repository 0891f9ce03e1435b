/*
 * Turns a number into text in two stages: readLayout() takes the pattern apart into literal text
 * and digit counts, then format() rounds, pads and groups the value's decimal digits as strings to
 * fit them. The work is done on the magnitude alone, and the sign is added once the digits to be
 * shown are settled. No state is kept, so each call reads its pattern anew.
 */
#include "base/numberformat.h"

#include <algorithm>
#include <cmath>

namespace numberformat {

namespace {

bool isPlaceholder(QChar c)
{
    return c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char('.') || c == QLatin1Char(',');
}

bool isDigitPlaceholder(QChar c) { return c == QLatin1Char('#') || c == QLatin1Char('0'); }

// What a pattern asks for, read once.
struct Layout {
    QString prefix;
    QString suffix;
    int minIntegerDigits = 0;
    bool grouping = false;
    int fractionPlaces = 0;
    // Never above fractionPlaces, as it is copied from that running count.
    int minFractionDigits = 0;
};

// A pattern character with its backslash already removed. The flag must travel with it, or an
// escaped "#" could no longer be told from a placeholder.
struct PatternChar {
    QChar c;
    bool escaped = false;
};

QList<PatternChar> unescape(const QString& pattern)
{
    QList<PatternChar> chars;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) == QLatin1Char('\\')) {
            if (++i < pattern.size()) chars.append({pattern.at(i), true});
        } else {
            chars.append({pattern.at(i), false});
        }
    }
    return chars;
}

Layout readLayout(const QString& pattern)
{
    const QList<PatternChar> chars = unescape(pattern);
    Layout layout;

    qsizetype start = 0;
    // Escaped placeholders count as literal text: "\##0" has the prefix "#" and the number part
    // "#0". A pattern without placeholders is all prefix, and the digits follow it.
    while (start < chars.size() && (chars.at(start).escaped || !isPlaceholder(chars.at(start).c))) {
        layout.prefix += chars.at(start).c;
        ++start;
    }
    qsizetype end = start;
    while (end < chars.size() && !chars.at(end).escaped && isPlaceholder(chars.at(end).c)) ++end;
    for (qsizetype i = end; i < chars.size(); ++i) layout.suffix += chars.at(i).c;

    QString number;
    for (qsizetype i = start; i < end; ++i) number += chars.at(i).c;

    // Only the last point separates the fraction; earlier ones ask for grouping.
    const qsizetype point = number.lastIndexOf(QLatin1Char('.'));
    const QString integerPart = point < 0 ? number : number.left(point);
    const QString fractionPart = point < 0 ? QString() : number.mid(point + 1);

    bool forced = false;
    for (const QChar c : integerPart) {
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            layout.grouping = true;
        } else {
            // From the first "0" on, each digit placeholder counts: "#,#0#" gives minIntegerDigits
            // 2.
            forced = forced || c == QLatin1Char('0');
            if (forced) ++layout.minIntegerDigits;
        }
    }
    for (const QChar c : fractionPart) {
        if (!isDigitPlaceholder(c)) continue;
        ++layout.fractionPlaces;
        // Ends up as the place of the rightmost "0": ".0#0#" gives 4 places, of which 3 are always
        // shown.
        if (c == QLatin1Char('0')) layout.minFractionDigits = layout.fractionPlaces;
    }
    return layout;
}

// Adds one to a string of decimal digits; "99" becomes "100".
QString incremented(QString digits)
{
    // The carry moves left through the nines: "199" becomes "190", "100", then "200". Only a text
    // of nothing but nines leaves the loop and grows by a digit.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits.at(i) != QLatin1Char('9')) {
            digits[i] = QChar(digits.at(i).unicode() + 1);
            return digits;
        }
        digits[i] = QLatin1Char('0');
    }
    return QLatin1Char('1') + digits;
}

QString grouped(const QString& digits, const QString& separator)
{
    QString result;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // n - i digits are still to come, so "1234567" gets separators at i = 1 and i = 4. The
        // test for i > 0 keeps one from standing before "123456".
        if (i > 0 && (n - i) % 3 == 0) result += separator;
        result += digits.at(i);
    }
    return result;
}

} // namespace

QString format(double value, const QString& pattern, const QLocale& locale)
{
    if (!std::isfinite(value)) return {};
    const Layout layout = readLayout(pattern);

    // The shortest text that reads back as the value: rounding works on the
    // decimal digits the user sees, so 2.345 rounds to 2.35.
    const QString plain = QString::number(std::fabs(value), 'f', QLocale::FloatingPointShortest);
    // QString::number() writes a "." whatever the locale, so the split works everywhere; the
    // locale's own marks come in only when the text is put together.
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    QString integerDigits = point < 0 ? plain : plain.left(point);
    QString fractionDigits = point < 0 ? QString() : plain.mid(point + 1);

    if (fractionDigits.size() > layout.fractionPlaces) {
        const bool roundUp = fractionDigits.at(layout.fractionPlaces) >= QLatin1Char('5');
        // Integer and fraction digits are rounded as one string so that a carry can cross the
        // point: 9.996 to two places goes from "999" to "1000" and splits into "10" and "00". The
        // split counts from the right because the carry may add a digit in front.
        QString kept = integerDigits + fractionDigits.left(layout.fractionPlaces);
        if (roundUp) kept = incremented(kept);
        integerDigits = kept.left(kept.size() - layout.fractionPlaces);
        fractionDigits = kept.right(layout.fractionPlaces);
    }
    // Padding first makes sure the required places exist before spare zeros are cut: 1.5 with
    // "0.0##" goes from "5" to "500" and back to "5".
    fractionDigits = fractionDigits.leftJustified(layout.fractionPlaces, QLatin1Char('0'));
    while (fractionDigits.size() > layout.minFractionDigits && fractionDigits.endsWith(QLatin1Char('0')))
        fractionDigits.chop(1);

    while (integerDigits.startsWith(QLatin1Char('0'))) integerDigits.remove(0, 1);
    // The zero of 0.5 has been stripped by now and returns only if the pattern asks for it. Longer
    // numbers are not cut.
    integerDigits = integerDigits.rightJustified(layout.minIntegerDigits, QLatin1Char('0'));

    const QString shown = integerDigits + fractionDigits;
    // True for an empty text as well, so -0.004 with "0.00" and -0.2 with "#" both go without a
    // minus sign.
    const bool allZero = std::all_of(shown.begin(), shown.end(), [](QChar c) { return c == QLatin1Char('0'); });
    QString text;
    if (value < 0 && !allZero) text += locale.negativeSign();
    text += layout.prefix;
    text += layout.grouping ? grouped(integerDigits, locale.groupSeparator()) : integerDigits;
    if (!fractionDigits.isEmpty()) text += locale.decimalPoint() + fractionDigits;
    text += layout.suffix;
    return text;
}

} // namespace numberformat
