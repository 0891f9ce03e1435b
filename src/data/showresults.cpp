#include "data/showresults.h"

#include "base/validate.h"
#include "data/database.h"
#include "data/dataconnect.h"
#include "data/undodata.h"

#include <functional>
#include <optional>

namespace showresults {

namespace {

Outcome failed(db::Connection& connection)
{
    const QString error = connection.lastError();
    return {Result::Failed, 0, error.isEmpty() ? QStringLiteral("No database is open") : error};
}

Outcome written(qint64 id = 0)
{
    return {Result::Written, id, {}};
}

// Whether the table has a row with the id; none when the look-up failed.
std::optional<bool> rowExists(db::Connection& connection, const QString& table, const QString& id)
{
    db::Statement row = connection.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE id = ?").arg(table));
    if (!row.isValid() || !row.bind(1, id)) return std::nullopt;
    const db::Statement::Step step = row.step();
    if (step == db::Statement::Step::Error) return std::nullopt;
    return step == db::Statement::Step::Row;
}

// Runs one write in a transaction of its own that takes the auto-save copy
// once. `write` gives the outcome, or none when the database refused.
Outcome asOneAction(db::Connection& connection, const std::function<std::optional<Outcome>()>& write)
{
    if (!connection.isOpen()) return failed(connection);
    db::Transaction transaction(connection);
    if (!transaction.isActive()) return failed(connection);
    const bool copied = dataConnect::startAutoSave(false);
    const std::optional<Outcome> done = write();
    if (!done) return failed(connection);
    if (!done->written()) return *done;
    if (!transaction.commit()) return failed(connection);
    if (copied) undoData::written(connection);
    return *done;
}

// A write of a row that must exist: NoSuchRow when it does not.
Outcome onExistingRow(db::Connection& connection, const QString& table, const QString& id,
                      const std::function<bool()>& write)
{
    return asOneAction(connection, [&]() -> std::optional<Outcome> {
        const std::optional<bool> exists = rowExists(connection, table, id);
        if (!exists) return std::nullopt;
        if (!*exists) return Outcome{Result::NoSuchRow, 0, QStringLiteral("no %1 row has the id %2").arg(table, id)};
        if (!write()) return std::nullopt;
        return written();
    });
}

} // namespace

Outcome addShowResult(db::Connection& connection, const ShowResult& result)
{
    return asOneAction(connection, [&]() -> std::optional<Outcome> {
        if (!connection.exec(QStringLiteral("INSERT INTO shows (nameId, show, showDate, class, competitorNum, judge, "
                                            "place, points, awards) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             {result.animalId, validate::rma(result.show), result.date, result.className,
                              result.entries, validate::rma(result.judge), validate::rma(result.place),
                              validate::rma(result.points), validate::rma(result.awards)}))
            return std::nullopt;
        return written(connection.lastInsertId());
    });
}

Outcome updateShowResult(db::Connection& connection, const QString& id, const ShowResult& result)
{
    return onExistingRow(connection, QStringLiteral("shows"), id, [&] {
        return connection.exec(QStringLiteral("UPDATE shows SET nameId = ?, show = ?, showDate = ?, class = ?, "
                                              "competitorNum = ?, judge = ?, place = ?, points = ?, awards = ? "
                                              "WHERE id = ?"),
                               {result.animalId, validate::rma(result.show), result.date, result.className,
                                result.entries, validate::rma(result.judge), result.place, result.points,
                                validate::rma(result.awards), id})
               && connection.exec(QStringLiteral("UPDATE shows SET nameId = ? WHERE id = ?"), {result.animalId, id});
    });
}

Outcome deleteShowResult(db::Connection& connection, const QString& id)
{
    return onExistingRow(connection, QStringLiteral("shows"), id,
                         [&] { return connection.exec(QStringLiteral("DELETE FROM shows WHERE id = ?"), {id}); });
}

Outcome saveAwards(db::Connection& connection, const QString& animalId, const QString& text)
{
    return onExistingRow(connection, QStringLiteral("tree"), animalId, [&] {
        return connection.exec(QStringLiteral("UPDATE tree SET notes = ? WHERE id = ?"), {validate::rma(text), animalId});
    });
}

} // namespace showresults
