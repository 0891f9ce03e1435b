#include "base/numberkinds.h"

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

bool readsAtLeast(const QString& typed, double least, bool orEqual)
{
    if (!inDecimals(typed)) return false;
    const std::optional<double> value = textnumbers::typedNumber(typed);
    if (!value || !std::isfinite(*value)) return false;
    return orEqual ? *value >= least : *value > least;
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
        const std::optional<Money> amount = Money::readWhole(text);
        return amount && *amount >= Money();
    }
    case Kind::Place: return !textnumbers::typedNumber(text) || isCount(text);
    }
    return false;
}

QString storedForm(Kind kind, const QString& typed)
{
    if (!holds(kind, typed)) return typed;
    const QString text = typed.trimmed();
    switch (kind) {
    case Kind::Count: return QString::number(text.toLongLong());
    case Kind::Weight:
    case Kind::Quantity:
    case Kind::Money: return withoutLeadingZeros(text);
    case Kind::Place: break;
    }
    return text;
}

} // namespace numberKinds
