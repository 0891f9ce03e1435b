#pragma once
// One row of any table from (column, value) pairs, the values bound; a
// failed insert fails the test with the database's words.

#include "data/db/database.h"

#include <QStringList>
#include <QVariantList>

#include <gtest/gtest.h>

namespace insertRowDetail {
inline QString columnName(const char* column) { return QString::fromLatin1(column); }
inline QString columnName(const QString& column) { return column; }
} // namespace insertRowDetail

// The new row's id; empty when the insert failed.
template <typename Columns>
QString insertRow(db::Connection& connection, const QString& table, const Columns& columns)
{
    QStringList names;
    QVariantList values;
    for (const auto& [column, value] : columns) {
        names << insertRowDetail::columnName(column);
        values << QVariant(value);
    }
    const QString marks = QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(QStringLiteral(", ")), marks);
    const bool inserted = connection.exec(sql, values);
    EXPECT_TRUE(inserted) << sql.toStdString() << ": " << connection.lastError().toStdString();
    return inserted ? QString::number(connection.lastInsertId()) : QString();
}
