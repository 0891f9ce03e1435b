#include "data/records/journalentries.h"

#include "base/validate.h"
#include "data/db/database.h"
#include "data/lineage/animalsdictionary.h"
#include "data/db/rowread.h"

#include <sqlite3.h>

namespace journalEntries {

namespace {

QVariantList values(const Entry& entry)
{
    return {entry.nameId, entry.date, entry.time, validate::rma(entry.note)};
}

Outcome noSuchRow(const QString& id)
{
    return {rowWrite::Result::NoSuchRow, 0, QStringLiteral("no journal entry has the id ") + id};
}

// The id of the first animal of that name, compared in the stored form.
QString firstIdOfName(db::Connection& connection, const QString& name)
{
    const std::optional<db::Statement> found =
        rowRead::byId(connection, QStringLiteral("SELECT id FROM tree WHERE name = ?"), validate::rma(name),
                      QStringLiteral("journalEntries.read"));
    return found ? found->text(0) : QString();
}

} // namespace

std::optional<StoredEntry> read(db::Connection& connection, const QString& id)
{
    const std::optional<db::Statement> found = rowRead::byId(
        connection,
        QStringLiteral("SELECT j.id, j.nameId, j.name, j.journalDate, j.journalTime, j.note, t.prefix, t.name, t.suffix "
                       "FROM journal j LEFT JOIN tree t ON t.id = j.nameId WHERE j.id = ?"),
        id, QStringLiteral("journalEntries.read"));
    if (!found) return std::nullopt;
    const db::Statement& row = *found;
    const auto text = [&row](int column) { return validate::rpa(row.text(column)); };
    StoredEntry stored{.id = row.text(0),
                       .entry = {.nameId = row.text(1), .date = text(3), .time = text(4), .note = text(5)},
                       .animalName = {}};
    if (!stored.entry.nameId.isEmpty()) {
        stored.animalName = animalsDictionary::titleName(row.text(6), row.text(7), row.text(8));
        return stored;
    }
    stored.animalName = text(2);
    if (!stored.animalName.isEmpty()) stored.entry.nameId = firstIdOfName(connection, stored.animalName);
    return stored;
}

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
        if (sqlite3_changes(connection.handle()) == 0) return noSuchRow(id);
        return rowWrite::written();
    });
}

} // namespace journalEntries
