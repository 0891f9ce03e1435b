/*
 * Wraps the write of one user action in a transaction and reports how it ended. asOneAction takes
 * the auto-save copy, calls the write and commits only a written outcome; failed() turns the
 * connection's last error into the result for the other ends.
 */
#include "data/rowwrite.h"

#include "data/database.h"
#include "data/dataconnect.h"
#include "data/undodata.h"

namespace rowWrite {

Outcome written(qint64 id)
{
    return {Result::Written, id, {}};
}

Outcome failed(db::Connection& connection)
{
    const QString error = connection.lastError();
    return {Result::Failed, 0, error.isEmpty() ? QStringLiteral("No database is open") : error};
}

std::optional<bool> rowExists(db::Connection& connection, const QString& table, const QString& id)
{
    // A table name cannot be bound as a parameter, so it goes into the SQL text; the id is bound.
    db::Statement row = connection.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE id = ?").arg(table));
    if (!row.isValid() || !row.bind(1, id)) return std::nullopt;
    const db::Statement::Step step = row.step();
    if (step == db::Statement::Step::Error) return std::nullopt;
    return step == db::Statement::Step::Row;
}

Outcome asOneAction(db::Connection& connection, const std::function<std::optional<Outcome>()>& write)
{
    if (!connection.isOpen()) return failed(connection);
    db::Transaction transaction(connection);
    if (!transaction.isActive()) return failed(connection);
    const bool copied = dataConnect::startAutoSave(false);
    const std::optional<Outcome> done = write();
    if (!done) return failed(connection);
    // An outcome such as NoSuchRow goes back unchanged, with nothing committed and undo not told.
    if (!done->written()) return *done;
    if (!transaction.commit()) return failed(connection);
    if (copied) undoData::written(connection);
    return *done;
}

} // namespace rowWrite
