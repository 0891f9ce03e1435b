#include "data/db/rowwrite.h"

#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/undodata.h"
#include "data/db/user.h"

namespace rowWrite {

Outcome outcomeOf(const BatchOutcome& batch)
{
    return {batch.saved ? Result::Written : Result::Failed, 0, batch.error};
}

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
    db::Statement row = connection.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE id = ?").arg(table));
    if (!row.isValid() || !row.bind(1, id)) return std::nullopt;
    const db::Statement::Step step = row.step();
    if (step == db::Statement::Step::Error) return std::nullopt;
    return step == db::Statement::Step::Row;
}

Outcome asOneAction(db::Connection& connection, const User& user,
                    const std::function<std::optional<Outcome>()>& write)
{
    if (!connection.isOpen()) return failed(connection);
    db::Transaction transaction(connection);
    if (!transaction.isActive()) return failed(connection);
    const bool copied = dataConnect::startAutoSave(connection, user, false);
    const std::optional<Outcome> done = write();
    if (!done) return failed(connection);
    if (!done->written()) return *done;
    if (!transaction.commit()) return failed(connection);
    if (copied) undoData::written(connection, user);
    return *done;
}

BatchOutcome insertRows(db::Connection& connection, const User& user, const QString& sql, int rowCount,
                        const std::function<QVariantList(int row)>& values)
{
    BatchOutcome outcome;
    if (rowCount <= 0) {
        outcome.saved = true;
        return outcome;
    }
    db::Transaction transaction(connection);
    if (!transaction.isActive()) {
        outcome.error = connection.lastError();
        return outcome;
    }
    const bool copied = dataConnect::startAutoSave(connection, user, false);
    db::Statement insert = connection.prepare(sql);
    if (!insert.isValid()) {
        outcome.error = connection.lastError();
        return outcome;
    }
    for (int row = 0; row < rowCount; ++row) {
        insert.reset();
        if (!insert.bindAll(values(row)) || insert.step() != db::Statement::Step::Done) {
            // Read before the rollback replaces the connection's last message.
            outcome.error = connection.lastError();
            return outcome;
        }
    }
    if (!transaction.commit()) {
        outcome.error = connection.lastError();
        return outcome;
    }
    if (copied) undoData::written(connection, user);
    outcome.saved = true;
    outcome.rows = rowCount;
    return outcome;
}

EditOutcome editRow(db::Connection& connection, const User& user, const QString& table, const QString& id,
                    const std::vector<std::pair<QString, QVariant>>& columns, const QString& lacksColumn)
{
    EditOutcome outcome;
    try {
        const auto row =
            dataConnect::GetRecordset(connection, QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(table), {id});
        if (!row || !row->edit()) {
            outcome.failure = QStringLiteral("the record no longer exists");
            return outcome;
        }
        for (const auto& [column, value] : columns) {
            if (!row->setValue(column, value)) {
                outcome.failure = lacksColumn;
                return outcome;
            }
        }
        // Its own message tells why a write was refused.
        outcome.written = dataConnect::UpdateEdits(connection, user, row.get(), false);
    } catch (const std::exception& error) {
        outcome.failure = QString::fromLocal8Bit(error.what());
    }
    return outcome;
}

} // namespace rowWrite
