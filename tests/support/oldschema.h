#pragma once
// Tables as files of the oldest version hold them: each creating statement
// without the columns that the upgrade list adds since.

#include "data/db/schema.h"

#include <QString>
#include <QStringList>

inline QString oldCreateStatement(const char* tableName)
{
    for (const schema::Table& t : schema::tables()) {
        if (QLatin1String(t.name) != QLatin1String(tableName)) continue;
        const QStringList original = schema::originalColumns(t);
        QStringList columns{QStringLiteral("id integer NOT NULL PRIMARY KEY")};
        for (const schema::Column& c : t.columns) {
            if (!original.contains(QString::fromLatin1(c.name))) continue;
            columns << (QString::fromLatin1(c.name) + QLatin1Char(' ') + QString::fromLatin1(c.type)).trimmed();
        }
        return QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(tableName), columns.join(QStringLiteral(", ")));
    }
    return {};
}
