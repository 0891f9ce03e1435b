#include "data/health/healthnotes.h"

#include "base/language.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/rowread.h"

#include <sqlite3.h>

namespace healthNotes {

namespace {

// The stored form of the notes; empty notes are stored as an empty text, never NULL.
QString storedNotes(const QString& text)
{
    const QString stored = validate::rma(text);
    return stored.isNull() ? QStringLiteral("") : stored;
}

} // namespace

QStringList problems(const NotesForm& form)
{
    if (!form.animalId.isEmpty()) return {};
    return {language::gl(QStringLiteral("Please choose a name from the list."))};
}

std::optional<QString> readNotes(db::Connection& connection, const QString& animalId)
{
    const std::optional<db::Statement> row = rowRead::byId(
        connection, QStringLiteral("SELECT health FROM tree WHERE id = ?"), animalId, QStringLiteral("healthNotes"));
    if (!row) return std::nullopt;
    return validate::rpa(row->text(0));
}

rowWrite::Outcome writeNotes(db::Connection& connection, const User& user, const NotesForm& form)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<rowWrite::Outcome> {
        if (!connection.exec(QStringLiteral("UPDATE tree SET health = ? WHERE id = ?"),
                             {storedNotes(form.notes), form.animalId}))
            return std::nullopt;
        if (sqlite3_changes(connection.handle()) == 0)
            return rowWrite::Outcome{rowWrite::Result::NoSuchRow, 0,
                                     QStringLiteral("no animal has the id ") + form.animalId};
        return rowWrite::written();
    });
}

} // namespace healthNotes
