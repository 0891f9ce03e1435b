#include "base/numberkinds.h"

#include "base/countrynotation.h"
#include "base/money.h"
#include "base/textnumbers.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace numberKinds {
namespace {

// Nine digits at most: a count that large is a typing slip, and it fits an int.
bool isCount(const QString& typed)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    return digits.match(typed).hasMatch();
}

// Written in decimals: digits, points and the user's own marks. A sign or an
// exponent would be stored as typed and read another way by the readers of
// the stored text ("1e2" reads 1 to some of them).
bool inDecimals(const QString& typed)
{
    const QLocale locale;
    const QString marks = QStringLiteral(".") + locale.decimalPoint() + locale.groupSeparator();
    for (const QChar c : typed)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !marks.contains(c)) return false;
    return true;
}

// The text with a point for its comma, where the comma is its one decimal
// mark and the herd's country writes a decimal comma: "62,5" in France.
std::optional<QString> herdCommaAsPoint(const QString& typed)
{
    static const QRegularExpression decimalComma(QStringLiteral("^\\d*,\\d+$"));
    if (!decimalComma.match(typed).hasMatch() || !countryNotation::herdWritesDecimalComma()) return std::nullopt;
    return QString(typed).replace(QLatin1Char(','), QLatin1Char('.'));
}

// The number a decimal text holds: in the user's or the plain notation, or
// with the herd's decimal comma. None where two of them read it differently
// ("1,250" is 1250 to an English desktop and 1.25 in France): such a text is
// asked again, never guessed.
std::optional<double> decimalValue(const QString& typed)
{
    std::optional<double> platform = inDecimals(typed) ? textnumbers::typedNumber(typed) : std::nullopt;
    if (platform && !std::isfinite(*platform)) platform.reset();
    const std::optional<QString> herd = herdCommaAsPoint(typed);
    if (!herd) return platform;
    const std::optional<double> herdValue = textnumbers::typedNumber(*herd);
    if (platform && herdValue != platform) return std::nullopt;
    return herdValue;
}

bool readsAtLeast(const QString& typed, double least, bool orEqual)
{
    const std::optional<double> value = decimalValue(typed);
    if (!value || !std::isfinite(*value)) return false;
    return orEqual ? *value >= least : *value > least;
}

// Money as the money reader reads it whole: with a point, or with the herd's
// decimal comma (never both: the reader knows no comma).
std::optional<Money> moneyValue(const QString& text)
{
    if (const std::optional<Money> plain = Money::readWhole(text)) return plain;
    const std::optional<QString> herd = herdCommaAsPoint(text);
    return herd ? Money::readWhole(*herd) : std::nullopt;
}

// What a decimal kind stores: a number read only by the herd's decimal comma
// is stored with a point, as every reader of the stored text reads it.
QString storedDecimal(const QString& text)
{
    const bool platformReads = inDecimals(text) && textnumbers::typedNumber(text).has_value();
    const std::optional<QString> herd = platformReads ? std::nullopt : herdCommaAsPoint(text);
    return herd ? *herd : text;
}

// The text without the zeros before its first digit that carry nothing:
// "07" is "7", "00.5" is "0.5"; a lone "0" and "0.5" stay.
QString withoutLeadingZeros(const QString& text)
{
    qsizetype zeros = 0;
    while (zeros + 1 < text.size() && text.at(zeros) == QLatin1Char('0') && text.at(zeros + 1).isDigit()) ++zeros;
    return text.mid(zeros);
}

} // namespace

bool belowLeast(Kind kind, const QString& typed)
{
    QString text = typed.trimmed();
    if (text.isEmpty() || holds(kind, text)) return false;
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative) text.remove(0, 1);
    switch (kind) {
    case Kind::Count: return negative && isCount(text);
    case Kind::Weight: return readsAtLeast(text, 0, true);
    case Kind::Quantity: return negative && readsAtLeast(text, 0, true);
    case Kind::Money: return negative && holds(Kind::Money, text);
    case Kind::Place: return false;
    }
    return false;
}

bool holds(Kind kind, const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty()) return false;
    switch (kind) {
    case Kind::Count: return isCount(text);
    case Kind::Weight: return readsAtLeast(text, 0, false);
    case Kind::Quantity: return readsAtLeast(text, 0, true);
    case Kind::Money: {
        // "-0" reads as nothing owed, but its sign would be stored with it.
        if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) return false;
        const std::optional<Money> amount = moneyValue(text);
        return amount && *amount >= Money();
    }
    case Kind::Place: return !textnumbers::typedNumber(text) || isCount(text);
    }
    return false;
}

std::optional<double> valueOf(Kind kind, const QString& typed)
{
    if (!holds(kind, typed)) return std::nullopt;
    const QString text = typed.trimmed();
    switch (kind) {
    case Kind::Count: return double(text.toLongLong());
    case Kind::Weight:
    case Kind::Quantity: return decimalValue(text);
    case Kind::Money: return moneyValue(text)->value();
    case Kind::Place: break;
    }
    return textnumbers::typedNumber(text);
}

QString storedForm(Kind kind, const QString& typed)
{
    if (!holds(kind, typed)) return typed;
    const QString text = typed.trimmed();
    switch (kind) {
    case Kind::Count: return QString::number(text.toLongLong());
    case Kind::Weight:
    case Kind::Quantity: return withoutLeadingZeros(storedDecimal(text));
    case Kind::Money: return withoutLeadingZeros(Money::readWhole(text) ? text : herdCommaAsPoint(text).value_or(text));
    case Kind::Place: break;
    }
    return text;
}

} // namespace numberKinds
