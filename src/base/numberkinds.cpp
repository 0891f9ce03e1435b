#include "base/numberkinds.h"

#include "base/money.h"
#include "base/textnumbers.h"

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

bool readsAtLeast(const QString& typed, double least, bool orEqual)
{
    const std::optional<double> value = textnumbers::typedNumber(typed);
    if (!value || !std::isfinite(*value)) return false;
    return orEqual ? *value >= least : *value > least;
}

} // namespace

bool holds(Kind kind, const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty()) return false;
    switch (kind) {
    case Kind::Count: return isCount(text);
    case Kind::Weight: return readsAtLeast(text, 0, false);
    case Kind::Quantity: return readsAtLeast(text, 0, true);
    case Kind::Money: {
        const std::optional<Money> amount = Money::readWhole(text);
        return amount && *amount >= Money();
    }
    case Kind::Place: return !textnumbers::typedNumber(text) || isCount(text);
    }
    return false;
}

} // namespace numberKinds
