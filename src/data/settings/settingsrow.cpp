#include "data/settings/settingsrow.h"

#include "base/messages.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/rowrecord.h"
#include "data/db/undodata.h"
#include "data/db/user.h"

namespace settingsRow {
namespace {

using settingsForm::Form;
using settingsForm::Setting;

const QString failed = QStringLiteral("Error saving record - ");

bool fail(const QString& reason)
{
    messages::msgBox(failed + reason);
    return false;
}

bool update(db::Connection& connection, const Form& form)
{
    const auto rs = dataConnect::GetRecordset(connection, QStringLiteral("SELECT * FROM settings WHERE id = ?"), {1});
    if (!rs || !rs->edit()) return fail(connection.lastError());
    for (const Setting& setting : settingsForm::settings()) {
        const QString column = QString::fromLatin1(setting.column);
        if (!rs->setValue(column, form.stored(setting)))
            return fail(QStringLiteral("table settings has no column named ") + column);
    }
    return dataConnect::UpdateEdits(connection, rs.get()); // a failure has been shown
}

bool insert(db::Connection& connection, const Form& form)
{
    if (!dataConnect::saveToFile(connection, newRow(form), QStringLiteral("settings")))
        return fail(connection.lastError());
    return true;
}

} // namespace

RowRecord newRow(const Form& form)
{
    RowRecord row;
    // Every reader takes row id 1; a table whose only row has another id
    // would otherwise never show what was saved.
    row.setValue(QStringLiteral("id"), 1);
    for (const Setting& setting : settingsForm::settings()) {
        const char* column = setting.insertColumn ? setting.insertColumn : setting.column;
        row.setValue(QString::fromLatin1(column), form.stored(setting));
    }
    row.setValue(QStringLiteral("Shelter"), settingsForm::shelterOf(form.value(QStringLiteral("cboAnimal"))));
    return row;
}

bool save(db::Connection& connection, User& user, const Form& form)
{
    if (!connection.isOpen()) return fail(QStringLiteral("No database is open"));
    db::Transaction transaction(connection);
    if (!transaction.isActive()) return fail(connection.lastError());
    const bool copied = dataConnect::startAutoSave(connection, user, false);
    const bool written =
        dataConnect::settingRecordExists(connection) ? update(connection, form) : insert(connection, form);
    if (!written) return false; // rolled back
    if (!transaction.commit()) return fail(connection.lastError());
    if (copied) undoData::written(connection, user);
    // The same record object: whoever holds it sees the new settings.
    user.getSettings(connection, User::ProgramDates::FollowCountry);
    return true;
}

} // namespace settingsRow
