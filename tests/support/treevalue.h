#pragma once
// One column of one animal's `tree` row as stored, read straight from a test
// database: "<none>" when the animal has no row.

#include "data/db/database.h"

#include <QLatin1String>
#include <QString>

inline QString treeValue(db::Connection& connection, const QString& id, const char* column)
{
    db::Statement s =
        connection.prepare(QStringLiteral("SELECT %1 FROM tree WHERE id = ?").arg(QLatin1String(column)));
    if (!s.bindAll({id})) return QStringLiteral("<none>");
    return s.step() == db::Statement::Step::Row ? s.text(0) : QStringLiteral("<none>");
}
