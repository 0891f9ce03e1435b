#include "data/animals/stockindex.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace stockIndex {
namespace {

// Beyond this many values a column is read as the plain condition states it.
constexpr qsizetype kMostValues = 16;

// A value the stock condition lets through: every value but the text
// "True" (a blob of those bytes is no text and passes); NULL is a flag not set.
bool passes(const QVariant& value)
{
    if (value.isNull()) return true;
    return value.typeId() != QMetaType::QString || value.toString() != QLatin1String("True");
}

// The test that `column` holds `value`, as a seek of the index: NULL is
// matched by "IS NULL", any other value by "= ?" (appended to `values`).
QString holds(const QString& column, const QVariant& value, QVariantList& values)
{
    if (value.isNull()) return column + QStringLiteral(" IS NULL");
    values << value;
    return column + QStringLiteral(" = ?");
}

// The distinct values of `column` within the rows `within` selects (with
// `withinValues`), smallest first, NULL last when a row holds it: each the
// minimum above the one before, so one seek of the index per value.
std::optional<QVariantList> distinctValues(db::Connection& connection, const QString& column, const QString& within,
                                           const QVariantList& withinValues)
{
    const QString prefix = QStringLiteral("SELECT min(%1) FROM tree WHERE %2").arg(column, within);
    db::Statement first = connection.prepare(prefix + QStringLiteral("%1 IS NOT NULL").arg(column));
    db::Statement next = connection.prepare(prefix + QStringLiteral("%1 > ?").arg(column));
    db::Statement null = connection.prepare(
        QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM tree WHERE %1%2 IS NULL LIMIT 1)").arg(within, column));
    if (!first.isValid() || !next.isValid() || !null.isValid() || !first.bindAll(withinValues)
        || !null.bindAll(withinValues))
        return std::nullopt;
    QVariantList found;
    db::Statement* statement = &first;
    while (found.size() <= kMostValues) {
        if (statement->step() != db::Statement::Step::Row) return std::nullopt;
        if (statement->isNull(0)) {
            if (null.step() != db::Statement::Step::Row) return std::nullopt;
            if (null.integer(0) > 0) found << QVariant();
            if (found.size() > kMostValues) return std::nullopt;
            return found;
        }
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
        QVariantList withinValues;
        const QString within = holds(QStringLiteral("deceased"), dead, withinValues) + QStringLiteral(" AND ");
        const std::optional<QVariantList> sold = distinctValues(connection, QStringLiteral("sold"), within, withinValues);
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
        const QString dead = holds(QStringLiteral("deceased"), pair.deceased, query.values);
        const QString gone = holds(QStringLiteral("sold"), pair.sold, query.values);
        parts << QStringLiteral("SELECT %1 FROM tree WHERE %2 AND %3 AND owner = 'True'").arg(columns, dead, gone);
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
    // index that covers the row. NULL is no member of a list: where a column
    // holds it, its rows are a further part of the statement.
    QVariantList deceased;
    QVariantList sold;
    bool deceasedNull = false;
    bool soldNull = false;
    const auto addOnce = [](QVariantList& list, bool& null, const QVariant& value) {
        if (value.isNull()) {
            null = true;
            return;
        }
        const bool present = std::any_of(list.cbegin(), list.cend(), [&value](const QVariant& known) {
            return known.typeId() == value.typeId() && known == value;
        });
        if (!present) list << value;
    };
    for (const Pair& pair : *pairs) {
        addOnce(deceased, deceasedNull, pair.deceased);
        addOnce(sold, soldNull, pair.sold);
    }
    // The tests of one column that together select its passing values.
    const auto tests = [&query](const QString& column, const QVariantList& list, bool null) {
        QStringList found;
        if (!list.isEmpty()) {
            QStringList marks;
            for (const QVariant& value : list) {
                query.values << value;
                marks << QStringLiteral("?%1").arg(query.values.size());
            }
            found << QStringLiteral("%1 IN (%2)").arg(column, marks.join(QStringLiteral(", ")));
        }
        if (null) found << column + QStringLiteral(" IS NULL");
        return found;
    };
    const QStringList deceasedTests = tests(QStringLiteral("deceased"), deceased, deceasedNull);
    const QStringList soldTests = tests(QStringLiteral("sold"), sold, soldNull);
    const QString further = condition.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(condition);
    QStringList parts;
    for (const QString& dead : deceasedTests) {
        for (const QString& gone : soldTests)
            parts << QStringLiteral("SELECT %1 FROM tree WHERE %2 AND %3 AND owner = 'True'").arg(columns, dead, gone)
                         + further;
    }
    query.sql = parts.join(QStringLiteral(" UNION ALL "));
    return query;
}

} // namespace stockIndex
