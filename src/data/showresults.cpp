#include "data/showresults.h"

#include "base/validate.h"
#include "data/database.h"

#include <functional>

namespace showresults {

namespace {

// The row's values from nameId to awards, in the columns' order: every text in
// the stored form, as every reader of the table unescapes them (a text that
// earlier versions stored as typed reads back the same).
QVariantList storedValues(const ShowResult& result)
{
    return {result.animalId,
            validate::rma(result.show),
            result.date,
            validate::rma(result.className),
            validate::rma(result.entries),
            validate::rma(result.judge),
            validate::rma(result.place),
            validate::rma(result.points),
            validate::rma(result.awards)};
}

// A write of a row that must exist: NoSuchRow when it does not.
Outcome onExistingRow(db::Connection& connection, const QString& table, const QString& id,
                      const std::function<bool()>& write)
{
    return rowWrite::asOneAction(connection, [&]() -> std::optional<Outcome> {
        const std::optional<bool> exists = rowWrite::rowExists(connection, table, id);
        if (!exists) return std::nullopt;
        if (!*exists) return Outcome{Result::NoSuchRow, 0, QStringLiteral("no %1 row has the id %2").arg(table, id)};
        if (!write()) return std::nullopt;
        return rowWrite::written();
    });
}

} // namespace

Outcome addShowResult(db::Connection& connection, const ShowResult& result)
{
    return rowWrite::asOneAction(connection, [&]() -> std::optional<Outcome> {
        if (!connection.exec(QStringLiteral("INSERT INTO shows (nameId, show, showDate, class, competitorNum, judge, "
                                            "place, points, awards) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             storedValues(result)))
            return std::nullopt;
        return rowWrite::written(connection.lastInsertId());
    });
}

Outcome updateShowResult(db::Connection& connection, const QString& id, const ShowResult& result)
{
    return onExistingRow(connection, QStringLiteral("shows"), id, [&] {
        return connection.exec(QStringLiteral("UPDATE shows SET nameId = ?, show = ?, showDate = ?, class = ?, "
                                              "competitorNum = ?, judge = ?, place = ?, points = ?, awards = ? "
                                              "WHERE id = ?"),
                               storedValues(result) << id)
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
