/*
 * Inserts, updates and deletes rows of the `heat` table, each in a transaction of its own. The
 * three public functions pass their statement as a lambda to asOneAction, which commits only when
 * the lambda reports a written row. An empty optional stands for a database error and becomes a
 * Failed outcome with the connection's error text, while an unknown id ends as NoSuchRow.
 */
#include "data/heatcycles.h"

#include "data/database.h"
#include "data/dataconnect.h"
#include "data/undodata.h"

#include <sqlite3.h>

#include <functional>

namespace heatCycles {

namespace {

Outcome failed(db::Connection& connection)
{
    // Callers build this outcome while their transaction object still exists, so the text is read
    // before its destructor runs. An empty text is reported as no open database.
    const QString error = connection.lastError();
    return {Result::Failed, 0, error.isEmpty() ? QStringLiteral("No database is open") : error};
}

QVariantList values(const Cycle& cycle)
{
    // The statements have one placeholder for the female and four for dates, so startDates must
    // hold four entries in the order proestrus, estrus, diestrus, anestrus.
    QVariantList bound{cycle.femaleId};
    for (const QString& date : cycle.startDates) bound << date;
    return bound;
}

// Runs one write in a transaction of its own that takes the auto-save copy
// once; `write` tells whether a row was there to write.
Outcome asOneAction(db::Connection& connection, const std::function<std::optional<Outcome>()>& write)
{
    if (!connection.isOpen()) return failed(connection);
    db::Transaction transaction(connection);
    if (!transaction.isActive()) return failed(connection);
    const bool copied = dataConnect::startAutoSave(false);
    const std::optional<Outcome> outcome = write();
    if (!outcome) return failed(connection);
    // Nothing was changed, so this leaves without a commit and without telling undoData.
    if (!outcome->written()) return *outcome;
    if (!transaction.commit()) return failed(connection);
    // Told after the commit, so a write that failed is not announced.
    if (copied) undoData::written(connection);
    return *outcome;
}

bool rowExists(db::Connection& connection, const QString& id, bool& exists)
{
    db::Statement rows = connection.prepare(QStringLiteral("SELECT 1 FROM heat WHERE id = ?"));
    if (!rows.isValid() || !rows.bind(1, id)) return false;
    const db::Statement::Step step = rows.step();
    // An error also sets `exists` to false, so the caller must test the return value first.
    exists = step == db::Statement::Step::Row;
    return step != db::Statement::Step::Error;
}

Outcome noSuchRow(const QString& id)
{
    return {Result::NoSuchRow, 0, QStringLiteral("no heat cycle has the id ") + id};
}

} // namespace

Outcome insertCycle(db::Connection& connection, const Cycle& cycle)
{
    return asOneAction(connection, [&]() -> std::optional<Outcome> {
        if (!connection.exec(QStringLiteral("INSERT INTO heat (nameId, proestrusDate, estrusDate, diestrusDate, "
                                            "anestrusDate) VALUES (?, ?, ?, ?, ?)"),
                             values(cycle)))
            return std::nullopt;
        return Outcome{Result::Written, connection.lastInsertId(), {}};
    });
}

Outcome updateCycle(db::Connection& connection, const QString& id, const Cycle& cycle)
{
    return asOneAction(connection, [&]() -> std::optional<Outcome> {
        bool exists = false;
        if (!rowExists(connection, id, exists)) return std::nullopt;
        if (!exists) return noSuchRow(id);
        if (!connection.exec(QStringLiteral("UPDATE heat SET nameId = ?, proestrusDate = ?, estrusDate = ?, "
                                            "diestrusDate = ?, anestrusDate = ? WHERE id = ?"),
                             values(cycle) << id))
            return std::nullopt;
        return Outcome{Result::Written, 0, {}};
    });
}

Outcome deleteCycle(db::Connection& connection, const QString& id)
{
    return asOneAction(connection, [&]() -> std::optional<Outcome> {
        if (!connection.exec(QStringLiteral("DELETE FROM heat WHERE id = ?"), {id})) return std::nullopt;
        // The count belongs to the latest finished INSERT, UPDATE or DELETE on the connection, so
        // it must be read directly after the DELETE; 0 means no row had the id.
        if (sqlite3_changes(connection.handle()) == 0) return noSuchRow(id);
        return Outcome{Result::Written, 0, {}};
    });
}

} // namespace heatCycles
