/*
 * Inserts, updates and deletes rows of `journal`, each through a lambda handed to
 * rowWrite::asOneAction. The lambda's return tells two failures apart: std::nullopt when a
 * statement did not run, an Outcome with NoSuchRow when the id matched nothing.
 */
#include "data/journalentries.h"

#include "base/validate.h"
#include "data/database.h"

#include <sqlite3.h>

namespace journalEntries {

namespace {

// The order must match the placeholders of both the INSERT and the UPDATE; the update appends the
// id after these four for its WHERE.
QVariantList values(const Entry& entry)
{
    return {entry.nameId, entry.date, entry.time, validate::rma(entry.note)};
}

Outcome noSuchRow(const QString& id)
{
    return {rowWrite::Result::NoSuchRow, 0, QStringLiteral("no journal entry has the id ") + id};
}

} // namespace

Outcome insertEntry(db::Connection& connection, const User& user, const Entry& entry)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        if (!connection.exec(
                QStringLiteral("INSERT INTO journal (nameId, journalDate, journalTime, note) VALUES (?, ?, ?, ?)"),
                values(entry)))
            return std::nullopt;
        return rowWrite::written(connection.lastInsertId());
    });
}

Outcome updateEntry(db::Connection& connection, const User& user, const QString& id, const Entry& entry)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        // Asked first, so that an unknown id is reported instead of passing for an UPDATE that
        // changed nothing.
        const std::optional<bool> exists = rowWrite::rowExists(connection, QStringLiteral("journal"), id);
        if (!exists) return std::nullopt;
        if (!*exists) return noSuchRow(id);
        if (!connection.exec(QStringLiteral("UPDATE journal SET nameId = ?, journalDate = ?, journalTime = ?, "
                                            "note = ? WHERE id = ?"),
                             values(entry) << id))
            return std::nullopt;
        return rowWrite::written();
    });
}

Outcome deleteEntry(db::Connection& connection, const User& user, const QString& id)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        if (!connection.exec(QStringLiteral("DELETE FROM journal WHERE id = ?"), {id})) return std::nullopt;
        // The count belongs to the connection's last finished change, so it must be read straight
        // after the DELETE.
        if (sqlite3_changes(connection.handle()) == 0) return noSuchRow(id);
        return rowWrite::written();
    });
}

} // namespace journalEntries
