#pragma once
// The plan SQLite chooses for a statement, for tests of which index a query
// reads.

#include "data/db/database.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Its lines joined.
inline QString planOf(db::Connection& connection, const QString& sql)
{
    QStringList lines;
    db::Statement plan = connection.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    EXPECT_TRUE(plan.isValid()) << connection.lastError().toStdString();
    while (plan.step() == db::Statement::Step::Row) lines << plan.text(plan.columnCount() - 1);
    return lines.join(QLatin1Char('\n'));
}
