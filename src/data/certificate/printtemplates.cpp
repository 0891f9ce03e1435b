#include "data/certificate/printtemplates.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/rowrecord.h"
#include "data/db/sqlcondition.h"
#include "data/db/user.h"

namespace printTemplates {
namespace {

const QString table = QStringLiteral("print");

QString lastError(db::Connection& connection)
{
    return connection.isOpen() ? connection.lastError() : QStringLiteral("No database is open");
}

void setError(QString* error, const QString& reason)
{
    if (error) *error = reason;
}

std::unique_ptr<RecordSet> rowsNamed(db::Connection& connection, const QString& name)
{
    return dataConnect::GetRecordset(connection, QStringLiteral("SELECT * FROM print WHERE Name = ?"), {validate::rma(name)});
}

bool blank(const QString& name)
{
    return name.trimmed().isEmpty();
}

void showSaveError(const QString& reason)
{
    messages::msgBox(QStringLiteral("Error saving record - ") + reason);
}

} // namespace

QStringList templateNames(db::Connection& connection)
{
    QStringList names;
    const auto rs = dataConnect::GetRecordset(connection, QStringLiteral("SELECT id,name FROM print"));
    if (!rs) return names;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) names << dataConnect::GetFieldString(rs.get(), QStringLiteral("Name"));
    return names;
}

std::optional<qint64> findTemplate(db::Connection& connection, const QString& name)
{
    const auto rs = dataConnect::GetRecordset(connection, QStringLiteral("SELECT id FROM print WHERE Name = ? LIMIT 1"),
                                              {validate::rma(name)});
    if (!rs) return std::nullopt;
    return rs->value(QStringLiteral("id")).value_or(QVariant()).toLongLong();
}

bool templateExists(db::Connection& connection, const QString& name)
{
    return findTemplate(connection, name).has_value();
}

std::optional<StoredTemplate> readTemplate(db::Connection& connection, const QString& name)
{
    const auto rs = rowsNamed(connection, name);
    if (!rs) return std::nullopt;
    rs->moveFirst();
    StoredTemplate stored;
    stored.id = rs->value(QStringLiteral("id")).value_or(QVariant()).toLongLong();
    stored.storedName = dataConnect::GetFieldString(rs.get(), QStringLiteral("Name"), true);
    for (const printSettings::Property& p : printSettings::properties()) {
        if (!p.column) continue;
        const QString column = QLatin1String(p.column);
        if (p.text) stored.settings.*p.text = dataConnect::GetFieldString(rs.get(), column, true);
        else stored.settings.backgroundPic = dataConnect::GetFieldPicture(rs.get(), column).value_or(QImage());
    }
    stored.logoPic = dataConnect::GetFieldPicture(rs.get(), QStringLiteral("logoPic")).value_or(QImage());
    return stored;
}

std::optional<qint64> insertTemplate(db::Connection& connection, const User& user, const PrintSettings& settings, const QString& name,
                                     QString* error)
{
    if (!connection.isOpen()) {
        setError(error, lastError(connection));
        return std::nullopt;
    }
    RowRecord record;
    settings.fillDatabaseRecord(record, name);
    qint64 id = 0;
    if (!dataConnect::saveToFile(connection, user, record, table, false, &id)) {
        setError(error, lastError(connection));
        return std::nullopt;
    }
    return id;
}

bool updateTemplate(db::Connection& connection, const User& user, qint64 id, const PrintSettings& settings, const QString& name,
                    QString* error)
{
    const auto rs = dataConnect::GetRecordset(connection, QStringLiteral("SELECT * FROM print WHERE id = ?"), {id});
    if (!rs) {
        setError(error, QStringLiteral("No template has the id %1").arg(id));
        return false;
    }
    rs->moveFirst();
    if (!settings.updateRecord(*rs, name)) {
        setError(error, QStringLiteral("The template row lacks a column"));
        return false;
    }
    if (!dataConnect::UpdateEdits(connection, user, rs.get(), false)) {
        setError(error, lastError(connection));
        return false;
    }
    return true;
}

bool deleteTemplates(db::Connection& connection, const QString& name, QString* error)
{
    const sql::Condition named = sql::Condition::equals("Name", validate::rma(name));
    if (!connection.isOpen() || !connection.exec(QStringLiteral("DELETE FROM print") + named.where(), named.values())) {
        setError(error, lastError(connection));
        return false;
    }
    return true;
}

std::optional<int> renameTemplates(db::Connection& connection, const User& user, const QString& oldName, const QString& newName,
                                   QString* error)
{
    if (!connection.isOpen()) {
        setError(error, lastError(connection));
        return std::nullopt;
    }
    const auto rs = dataConnect::GetRecordset(connection, QStringLiteral("SELECT id FROM print WHERE Name = ?"),
                                              {validate::rma(oldName)});
    const int count = rs ? rs->recordCount() : 0;
    if (count == 0) return 0;
    dataConnect::startAutoSave(connection, user, false);
    if (!connection.exec(QStringLiteral("UPDATE print SET Name = ? WHERE Name = ?"),
                         {validate::rma(newName), validate::rma(oldName)})) {
        setError(error, connection.lastError());
        return std::nullopt;
    }
    return count;
}

SaveOutcome saveAs(db::Connection& connection, const User& user, const PrintSettings settings, const QString& name,
                   const SaveAnswers& answers)
{
    SaveOutcome outcome;
    QString wanted = name;
    for (;;) {
        if (blank(wanted))
            wanted = answers.name(QStringLiteral("Please enter a name for your print settings"));
        if (blank(wanted)) {
            outcome.changedTemplate = false;
            return outcome;
        }
        if (!templateExists(connection, wanted)) break;
        messages::msgBox(QStringLiteral("A template already exists with that name. Please choose another name"));
        wanted.clear();
    }
    QString error;
    const std::optional<qint64> id = insertTemplate(connection, user, settings, wanted, &error);
    if (!id) {
        showSaveError(error);
        return outcome;
    }
    settings.writeSettings(wanted);
    outcome.inserted = outcome.stored = true;
    outcome.id = id;
    outcome.name = validate::rpa(validate::rma(wanted));
    outcome.refillList = true;
    outcome.printSaved = true;
    outcome.changedTemplate = false;
    return outcome;
}

SaveOutcome Save(db::Connection& connection, const User& user, const PrintSettings settings, bool ask, const QString& name,
                 const SaveAnswers& answers)
{
    if (blank(name)) return saveAs(connection, user, settings, QString(), answers);
    SaveOutcome outcome;
    if (ask) {
        const QString question =
            language::gl(QStringLiteral("Do you want to save changes to")) + QLatin1Char(' ') + name + QLatin1Char('?');
        if (!answers.saveChanges({question, language::gl(QStringLiteral("Save"))})) {
            outcome.changedTemplate = false;
            return outcome;
        }
    }
    const std::optional<qint64> id = findTemplate(connection, name);
    // A name no row bears is a new template: asked for as Save As does, so
    // that no nameless row is stored.
    if (!id) return saveAs(connection, user, settings, QString(), answers);
    QString error;
    if (!updateTemplate(connection, user, *id, settings, name, &error)) {
        showSaveError(error);
        return outcome;
    }
    settings.writeSettings(name);
    outcome.stored = true;
    outcome.id = id;
    outcome.name = validate::rpa(validate::rma(name));
    outcome.printSaved = true;
    outcome.changedTemplate = false;
    return outcome;
}

} // namespace printTemplates
