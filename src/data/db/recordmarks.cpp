#include "data/db/recordmarks.h"

#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/undodata.h"
#include "data/db/user.h"

#include <sqlite3.h>

namespace recordMarks {

Result markRows(db::Connection& connection, const User& user, records::Table table, const QString& column,
                const QString& value, const QStringList& ids)
{
    return markRows(connection, user, records::tableName(table), column, value, ids);
}

Result markRows(db::Connection& connection, const User& user, const QString& table, const QString& column,
                const QString& value, const QStringList& ids)
{
    Result result;
    db::Transaction transaction(connection);
    if (!transaction.isActive()) {
        result.error = connection.lastError();
        return result;
    }
    // Nothing to mark is no change worth an undo copy.
    const bool copied = !ids.isEmpty() && dataConnect::startAutoSave(connection, user, false);
    db::Statement update = connection.prepare(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE id = ?").arg(table, column));
    if (!update.isValid()) {
        result.error = connection.lastError();
        return result;
    }
    int changed = 0;
    for (const QString& id : ids) {
        update.reset();
        if (!update.bind(1, value) || !update.bind(2, id) || update.step() != db::Statement::Step::Done) {
            result.error = connection.lastError();
            return result;
        }
        changed += sqlite3_changes(connection.handle());
    }
    if (!transaction.commit()) {
        result.error = connection.lastError();
        return result;
    }
    if (copied) undoData::written(connection, user);
    result.committed = true;
    result.changed = changed;
    return result;
}

} // namespace recordMarks
