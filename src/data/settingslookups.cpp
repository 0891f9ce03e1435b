#include "data/settingslookups.h"

#include "data/publicvar.h"
#include "data/database.h"
#include "data/dataconnect.h"
#include "data/errorlog.h"
#include "data/identifiers.h"
#include "data/rowrecord.h"
#include "data/user.h"

namespace dataConnect {
namespace {

QString firstColumn(const QString& sql, const QString& id, const QString& column, bool raw)
{
    const auto rs = publicVar.db ? GetRecordset(*publicVar.db, sql, {id}) : nullptr;
    return GetFieldString(rs.get(), column, raw);
}

bool anyRow(const QString& sql, const QString& id) { return publicVar.db && GetRecordset(*publicVar.db, sql, {id}) != nullptr; }

} // namespace

QString GetRegNumber(const QString& id, bool bracketed)
{
    const QString tag = firstColumn(QStringLiteral("SELECT id, tag FROM tree WHERE id = ?"), id,
                                    QStringLiteral("tag"), false);
    if (tag.isEmpty() || !bracketed) return tag;
    return QStringLiteral(" [") + tag + QLatin1Char(']');
}

QString getSoldTo(const QString& id)
{
    return firstColumn(QStringLiteral("SELECT id, soldTo FROM soldstock WHERE nameId = ?"), id,
                       QStringLiteral("soldTo"), false);
}

QString getBreed(const QString& id)
{
    return firstColumn(QStringLiteral("SELECT id, breed FROM tree WHERE id = ?"), id, QStringLiteral("breed"), true);
}

QString GetAnyField(const QString& id, const QString& table, const QString& column, bool asStored)
{
    if (!publicVar.db || !publicVar.db->isOpen()) return {};
    // The names come from the caller: only a real table and column pass.
    const std::optional<QString> quotedTable = identifiers::quotedTable(*publicVar.db, table);
    const std::optional<QString> quotedColumn = identifiers::quotedColumn(*publicVar.db, table, column);
    if (!quotedTable || !quotedColumn) return {};
    const auto rs = publicVar.db ? GetRecordset(*publicVar.db, QStringLiteral("SELECT %1 FROM %2 WHERE id = ?").arg(*quotedColumn, *quotedTable),
                                 {id}) : nullptr;
    if (!rs || rs->columns().isEmpty()) return {};
    return GetFieldString(rs.get(), rs->columns().first(), asStored);
}

bool GetStatusMyStock(const QString& id)
{
    return anyRow(QStringLiteral("SELECT id FROM tree WHERE id = ? AND deceased IS NOT 'True' AND sold IS NOT 'True' "
                                 "AND owner = 'True'"),
                  id);
}

bool GetStatusAliveNotSold(const QString& id)
{
    return anyRow(QStringLiteral("SELECT id FROM tree WHERE id = ? AND deceased IS NOT 'True' AND sold IS NOT 'True'"), id);
}

void UpdateSettings(const QString& column, const QString& value)
{
    const auto rs = publicVar.db ? GetRecordset(*publicVar.db, QStringLiteral("SELECT * FROM settings")) : nullptr;
    if (!rs) {
        // No settings row yet: in an empty table the new row takes id 1.
        if (publicVar.db) {
            RowRecord record;
            record.setValue(column, value);
            // saveToFile shows what the user must know; the log keeps the rest.
            // The reload runs either way.
            if (!saveToFile(*publicVar.db, record, QStringLiteral("settings")))
                Error::writeErrorLog(QStringLiteral("dataConnect.UpdateSettings"), publicVar.db->lastError());
        }
    } else {
        // A column the row lacks ends here quietly, without the reload.
        if (!rs->edit() || !rs->setValue(column, value)) return;
        (void)UpdateEdits(*publicVar.db, *rs);  // shows its own failure; the reload runs either way
    }
    if (publicVar.U) publicVar.U->getSettings();
}

void storeVersion(const QString& version)
{
    const auto rs = publicVar.db ? GetRecordset(*publicVar.db, QStringLiteral("SELECT Version FROM settings")) : nullptr;
    if (rs && GetFieldString(rs.get(), QStringLiteral("Version"), true) == version) return;
    UpdateSettings(QStringLiteral("Version"), version);
}

} // namespace dataConnect
