#include "data/lists/reminders.h"

#include "base/validate.h"
#include "data/db/database.h"
#include "data/records/doneflag.h"
#include "data/db/errorlog.h"

#include <sqlite3.h>

namespace reminders {

namespace {

const QString table = QStringLiteral("reminders");
const QString logSource = QStringLiteral("frmReminders.FillReminderList");

// Runs the select with its values; a refusal is logged and ends the list
// where it happened.
std::vector<Reminder> readReminders(db::Connection& connection, const QString& sql, const QVariantList& values,
                                    const QString& source)
{
    std::vector<Reminder> found;
    db::Statement rows = connection.prepare(sql);
    if (!rows.isValid() || !rows.bindAll(values)) {
        Error::writeErrorLog(source, connection.lastError());
        return found;
    }
    db::Statement::Step step = rows.step();
    for (; step == db::Statement::Step::Row; step = rows.step())
        found.push_back({rows.text(0), rows.text(1), validate::rpa(rows.text(2)), rows.text(3)});
    if (step == db::Statement::Step::Error) Error::writeErrorLog(source, connection.lastError());
    return found;
}

Outcome noSuchRow(const QString& id)
{
    return {rowWrite::Result::NoSuchRow, 0, QStringLiteral("no reminder has the id ") + id};
}

QVariantList values(const Form& form, const QString& doneWord)
{
    return {form.dueDate, validate::rma(form.text), doneWord};
}

} // namespace

std::vector<Reminder> list(db::Connection& connection, View view)
{
    if (!connection.isOpen()) return {};
    QString sql = QStringLiteral("SELECT id, duedate, reminder, done FROM reminders");
    if (view == View::NotDone) sql += QStringLiteral(" WHERE ") + doneFlag::sqlIsNotDone(QStringLiteral("done"));
    sql += QStringLiteral(" ORDER BY duedate, id");
    return readReminders(connection, sql, {}, logSource);
}

std::optional<Reminder> read(db::Connection& connection, const QString& id)
{
    if (!connection.isOpen()) return std::nullopt;
    std::vector<Reminder> found =
        readReminders(connection, QStringLiteral("SELECT id, duedate, reminder, done FROM reminders WHERE id = ?"), {id},
                      QStringLiteral("frmReminders.lstReminders_DoubleClick"));
    if (found.empty()) return std::nullopt;
    return found.front();
}

QString storedDone(bool done) { return done ? QStringLiteral("yes") : QStringLiteral("no"); }

Outcome insertReminder(db::Connection& connection, const User& user, const Form& form)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        if (!connection.exec(QStringLiteral("INSERT INTO reminders (duedate, reminder, done) VALUES (?, ?, ?)"),
                             values(form, storedDone(form.done))))
            return std::nullopt;
        return rowWrite::written(connection.lastInsertId());
    });
}

Outcome updateReminder(db::Connection& connection, const User& user, const QString& id, const Form& form)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        const std::optional<bool> exists = rowWrite::rowExists(connection, table, id);
        if (!exists) return std::nullopt;
        if (!*exists) return noSuchRow(id);
        if (!connection.exec(QStringLiteral("UPDATE reminders SET duedate = ?, reminder = ?, done = ? WHERE id = ?"),
                             values(form, storedDone(form.done)) << id))
            return std::nullopt;
        return rowWrite::written();
    });
}

Outcome deleteReminder(db::Connection& connection, const User& user, const QString& id)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        if (!connection.exec(QStringLiteral("DELETE FROM reminders WHERE id = ?"), {id})) return std::nullopt;
        if (sqlite3_changes(connection.handle()) == 0) return noSuchRow(id);
        return rowWrite::written();
    });
}

recordMarks::Result markReminders(db::Connection& connection, const User& user, const QStringList& ids, const QString& doneWord)
{
    return recordMarks::markRows(connection, user, table, QStringLiteral("done"), doneWord, ids);
}

rowDeletion::Outcome deleteReminders(db::Connection& connection, const User& user, const QStringList& ids)
{
    return rowDeletion::deleteByIds(connection, user, table, ids);
}

CleanUp removeDone(db::Connection& connection, const User& user)
{
    CleanUp result;
    const Outcome outcome = rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        if (!connection.exec(QStringLiteral("DELETE FROM reminders WHERE ") + doneFlag::sqlIsDone(QStringLiteral("done"))))
            return std::nullopt;
        result.removed = sqlite3_changes(connection.handle());
        return rowWrite::written();
    });
    result.ok = outcome.written();
    if (!result.ok) {
        result.removed = 0;
        result.error = outcome.error;
    }
    return result;
}

} // namespace reminders
