#include "data/db/rowdeletion.h"

#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/identifiers.h"
#include "data/db/undodata.h"
#include "data/db/user.h"

#include <sqlite3.h>

#include <optional>

namespace rowDeletion {

namespace {

Outcome failed(const QString& error)
{
    return {false, 0, error.isEmpty() ? QStringLiteral("Error deleting record") : error};
}

} // namespace

Outcome deleteByIds(db::Connection& connection, const User& user, records::Table table, const QStringList& ids)
{
    return deleteByIds(connection, user, records::tableName(table), ids);
}

Outcome deleteByIds(db::Connection& connection, const User& user, const QString& table, const QStringList& ids)
{
    if (!connection.isOpen()) return failed(QStringLiteral("No database is open"));
    const std::optional<QString> quoted = identifiers::quotedTable(connection, table);
    if (!quoted) return failed(QStringLiteral("no such table: ") + table);
    if (ids.isEmpty()) return {true, 0, {}};

    db::Transaction transaction(connection);
    if (!transaction.isActive()) return failed(connection.lastError());
    const bool copied = dataConnect::startAutoSave(connection, user, false);
    // Prepared once, run per id: a press may take a thousand rows.
    db::Statement statement = connection.prepare(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(*quoted));
    if (!statement.isValid()) return failed(connection.lastError());
    int deleted = 0;
    for (const QString& id : ids) {
        statement.reset();
        if (!statement.bind(1, id) || statement.step() != db::Statement::Step::Done)
            return failed(connection.lastError());
        deleted += sqlite3_changes(connection.handle());
    }
    if (!transaction.commit()) return failed(connection.lastError());
    if (copied) undoData::written(connection, user);
    return {true, deleted, {}};
}

} // namespace rowDeletion
