#include "money.h"

#include "numberformat.h"

namespace {

// Enough for any herd's books and far from the 64-bit limit once in cents.
constexpr int maxWholeDigits = 15;

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

struct Reading {
    std::int64_t cents = 0;
    qsizetype end = 0;  // where the number ended; 0 when there was none
};

// Reads sign, digits, point and digits from `start`; `end` stays 0 when no
// digit was read or the whole part is too long to hold.
Reading readNumber(QStringView text, qsizetype start)
{
    qsizetype at = start;
    bool negative = false;
    if (at < text.size() && (text[at] == QLatin1Char('-') || text[at] == QLatin1Char('+'))) {
        negative = text[at] == QLatin1Char('-');
        ++at;
    }
    std::int64_t whole = 0;
    int wholeDigits = 0;      // every digit before the point
    int significantDigits = 0;
    while (at < text.size() && isDigit(text[at])) {
        if (whole > 0 || text[at] != QLatin1Char('0')) ++significantDigits;
        if (significantDigits > maxWholeDigits) return {};
        whole = whole * 10 + (text[at].unicode() - '0');
        ++wholeDigits;
        ++at;
    }
    int fraction = 0;      // the first two decimals
    int fractionDigits = 0;
    bool roundUp = false;  // the third decimal is 5 or more
    if (at < text.size() && text[at] == QLatin1Char('.')) {
        qsizetype next = at + 1;
        while (next < text.size() && isDigit(text[next])) {
            const int digit = text[next].unicode() - '0';
            if (fractionDigits < 2) fraction = fraction * 10 + digit;
            else if (fractionDigits == 2) roundUp = digit >= 5;
            ++fractionDigits;
            ++next;
        }
        if (wholeDigits > 0 || fractionDigits > 0) at = next;
    }
    if (wholeDigits == 0 && fractionDigits == 0) return {};
    if (fractionDigits == 1) fraction *= 10;
    const std::int64_t cents = whole * 100 + fraction + (roundUp ? 1 : 0);
    return {negative ? -cents : cents, at};
}

qsizetype skipBlanks(QStringView text, qsizetype at)
{
    while (at < text.size() && text[at].isSpace()) ++at;
    return at;
}

} // namespace

Money Money::read(QStringView text)
{
    const Reading reading = readNumber(text, skipBlanks(text, 0));
    return Money(reading.end > 0 ? reading.cents : 0);
}

std::optional<Money> Money::readWhole(QStringView text)
{
    const Reading reading = readNumber(text, skipBlanks(text, 0));
    if (reading.end == 0 || skipBlanks(text, reading.end) != text.size()) return std::nullopt;
    return Money(reading.cents);
}

QString Money::plainText() const
{
    const std::int64_t magnitude = m_cents < 0 ? -m_cents : m_cents;
    QString text = m_cents < 0 ? QStringLiteral("-") : QString();
    text += QString::number(magnitude / 100);
    if (magnitude % 100 != 0)
        text += QLatin1Char('.') + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return text;
}

QString Money::shown(const QString& pattern, const QLocale& locale) const
{
    return numberformat::format(value(), pattern, locale);
}
