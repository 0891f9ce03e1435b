#include "data/animals/settingslookups.h"

#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/errorlog.h"
#include "data/db/identifiers.h"
#include "data/db/rowrecord.h"
#include "data/db/user.h"

namespace dataConnect {
namespace {

QString firstColumn(db::Connection& connection, const QString& sql, const QString& id, const QString& column,
                    bool raw)
{
    const auto rs = GetRecordset(connection, sql, {id});
    return GetFieldString(rs.get(), column, raw);
}

bool anyRow(db::Connection& connection, const QString& sql, const QString& id)
{
    return GetRecordset(connection, sql, {id}) != nullptr;
}

} // namespace

QString GetRegNumber(db::Connection& connection, const QString& id, bool bracketed)
{
    const QString tag = firstColumn(connection, QStringLiteral("SELECT id, tag FROM tree WHERE id = ?"), id,
                                    QStringLiteral("tag"), false);
    if (tag.isEmpty() || !bracketed) return tag;
    return QStringLiteral(" [") + tag + QLatin1Char(']');
}

QString getSoldTo(db::Connection& connection, const QString& id)
{
    return firstColumn(connection, QStringLiteral("SELECT id, soldTo FROM soldstock WHERE nameId = ?"), id,
                       QStringLiteral("soldTo"), false);
}

QString getBreed(db::Connection& connection, const QString& id)
{
    return firstColumn(connection, QStringLiteral("SELECT id, breed FROM tree WHERE id = ?"), id,
                       QStringLiteral("breed"), true);
}

QString GetAnyField(db::Connection& connection, const QString& id, const QString& table, const QString& column,
                    bool asStored)
{
    if (!connection.isOpen()) return {};
    // The names come from the caller: only a real table and column pass.
    const std::optional<QString> quotedTable = identifiers::quotedTable(connection, table);
    const std::optional<QString> quotedColumn = identifiers::quotedColumn(connection, table, column);
    if (!quotedTable || !quotedColumn) return {};
    const auto rs = GetRecordset(
        connection, QStringLiteral("SELECT %1 AS value FROM %2 WHERE id = ?").arg(*quotedColumn, *quotedTable), {id});
    return GetFieldString(rs.get(), QStringLiteral("value"), asStored);
}

bool GetStatusMyStock(db::Connection& connection, const QString& id)
{
    return anyRow(connection, QStringLiteral("SELECT id FROM tree WHERE id = ? AND deceased IS NOT 'True' AND sold IS NOT 'True' "
                                 "AND owner = 'True'"),
                  id);
}

bool GetStatusAliveNotSold(db::Connection& connection, const QString& id)
{
    return anyRow(connection, QStringLiteral("SELECT id FROM tree WHERE id = ? AND deceased IS NOT 'True' AND sold IS NOT 'True'"), id);
}

void UpdateSettings(db::Connection& connection, User& user, const QString& column, const QString& value)
{
    const auto rs = GetRecordset(connection, QStringLiteral("SELECT * FROM settings"));
    if (!rs) {
        // No settings row yet: in an empty table the new row takes id 1.
        if (connection.isOpen()) {
            RowRecord record;
            record.setValue(column, value);
            // saveToFile shows what the user must know; the log keeps the rest.
            // The reload runs either way.
            if (!saveToFile(connection, record, QStringLiteral("settings")))
                Error::writeErrorLog(QStringLiteral("dataConnect.UpdateSettings"), connection.lastError());
        }
    } else {
        // A column the row lacks ends here quietly, without the reload.
        if (!rs->edit() || !rs->setValue(column, value)) return;
        (void)UpdateEdits(connection, *rs);  // shows its own failure; the reload runs either way
    }
    user.getSettings(connection, User::ProgramDates::FollowCountry);
}

void storeVersion(db::Connection& connection, User& user, const QString& version)
{
    const auto rs = GetRecordset(connection, QStringLiteral("SELECT Version FROM settings"));
    if (rs && GetFieldString(rs.get(), QStringLiteral("Version"), true) == version) return;
    UpdateSettings(connection, user, QStringLiteral("Version"), version);
}

} // namespace dataConnect
