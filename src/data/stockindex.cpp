#include "data/stockindex.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace stockIndex {
namespace {

// Beyond this many values a column is read as the plain condition states it.
constexpr qsizetype kMostValues = 16;

// A value the stock condition's "<> 'True'" lets through: NULL does not, nor
// the text "True" (a blob of those bytes is no text and passes).
bool passes(const QVariant& value)
{
    if (value.isNull()) return false;
    return value.typeId() != QMetaType::QString || value.toString() != QLatin1String("True");
}

// The distinct non-NULL values of `column` within the rows `within` selects
// (with `withinValues`), smallest first: each the minimum above the one
// before, so one seek of the index per value.
std::optional<QVariantList> distinctValues(db::Connection& connection, const QString& column, const QString& within,
                                           const QVariantList& withinValues)
{
    const QString prefix = QStringLiteral("SELECT min(%1) FROM tree WHERE %2").arg(column, within);
    db::Statement first = connection.prepare(prefix + QStringLiteral("%1 IS NOT NULL").arg(column));
    db::Statement next = connection.prepare(prefix + QStringLiteral("%1 > ?").arg(column));
    if (!first.isValid() || !next.isValid() || !first.bindAll(withinValues)) return std::nullopt;
    QVariantList found;
    db::Statement* statement = &first;
    while (found.size() <= kMostValues) {
        if (statement->step() != db::Statement::Step::Row) return std::nullopt;
        if (statement->isNull(0)) return found;
        found << statement->value(0);
        next.reset();
        if (!next.bindAll(withinValues + QVariantList{found.last()})) return std::nullopt;
        statement = &next;
    }
    return std::nullopt;
}

// The (deceased, sold) pairs of the stock that the file holds.
struct Pair {
    QVariant deceased;
    QVariant sold;
};

std::optional<std::vector<Pair>> stockPairs(db::Connection& connection)
{
    const std::optional<QVariantList> deceased = distinctValues(connection, QStringLiteral("deceased"), {}, {});
    if (!deceased) return std::nullopt;
    std::vector<Pair> pairs;
    for (const QVariant& dead : *deceased) {
        if (!passes(dead)) continue;
        const std::optional<QVariantList> sold =
            distinctValues(connection, QStringLiteral("sold"), QStringLiteral("deceased = ? AND "), {dead});
        if (!sold) return std::nullopt;
        for (const QVariant& gone : *sold)
            if (passes(gone)) pairs.push_back({dead, gone});
        if (qsizetype(pairs.size()) > kMostValues) return std::nullopt;
    }
    return pairs;
}

} // namespace

std::optional<Query> byName(db::Connection& connection, const QString& columns)
{
    const std::optional<std::vector<Pair>> pairs = stockPairs(connection);
    if (!pairs) return std::nullopt;
    if (pairs->empty()) return Query{QStringLiteral("SELECT %1 FROM tree WHERE 0").arg(columns), {}};
    QStringList parts;
    Query query;
    for (const Pair& pair : *pairs) {
        parts << QStringLiteral("SELECT %1 FROM tree WHERE deceased = ? AND sold = ? AND owner = 'True'").arg(columns);
        query.values << pair.deceased << pair.sold;
    }
    query.sql = parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY name, id");
    return query;
}

std::optional<Query> unordered(db::Connection& connection, const QString& columns, const QString& condition,
                               const QVariantList& values)
{
    const std::optional<std::vector<Pair>> pairs = stockPairs(connection);
    if (!pairs) return std::nullopt;
    Query query{QStringLiteral("SELECT %1 FROM tree WHERE 0").arg(columns), values};
    if (pairs->empty()) return query;
    // Each column's values as a list: every combination of a passing
    // `deceased` and a passing `sold` is stock, and each is a seek of the
    // index that covers the row.
    QVariantList deceased;
    QVariantList sold;
    const auto addOnce = [](QVariantList& list, const QVariant& value) {
        const bool present = std::any_of(list.cbegin(), list.cend(), [&value](const QVariant& known) {
            return known.typeId() == value.typeId() && known == value;
        });
        if (!present) list << value;
    };
    for (const Pair& pair : *pairs) {
        addOnce(deceased, pair.deceased);
        addOnce(sold, pair.sold);
    }
    const auto placeholders = [&query](const QVariantList& list) {
        QStringList marks;
        for (const QVariant& value : list) {
            query.values << value;
            marks << QStringLiteral("?%1").arg(query.values.size());
        }
        return marks.join(QStringLiteral(", "));
    };
    const QString deceasedMarks = placeholders(deceased);
    const QString soldMarks = placeholders(sold);
    query.sql = QStringLiteral("SELECT %1 FROM tree WHERE deceased IN (%2) AND sold IN (%3) AND owner = 'True'")
                    .arg(columns, deceasedMarks, soldMarks);
    if (!condition.isEmpty()) query.sql += QStringLiteral(" AND (%1)").arg(condition);
    return query;
}

} // namespace stockIndex
