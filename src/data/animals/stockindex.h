#pragma once
// The breeder's stock (owned, living, not sold) read from the index that
// leads with `deceased`, `sold` and `owner`. The stock condition tests
// "IS NOT 'True'", which no index can seek; so the values those two columns
// hold (NULL among them) are found first, one seek each, and the query names
// each of them. Rows and order are those of the condition itself.

#include "data/db/database.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace stockIndex {

// A statement and its bound values.
struct Query {
    QString sql;
    QVariantList values;
};

// The stock's rows of `columns` (which must hold `name` and `id`) in the
// order of name, then id: one ordered stretch of the index per pair of
// values, merged by the database. Nothing when the values cannot be read.
[[nodiscard]] std::optional<Query> byName(db::Connection& connection, const QString& columns);

// The stock's rows of `columns` in no particular order, limited further by
// `condition` (its placeholders numbered from ?1, with `values`) when given.
[[nodiscard]] std::optional<Query> unordered(db::Connection& connection, const QString& columns,
                                             const QString& condition = {}, const QVariantList& values = {});

} // namespace stockIndex
