#include "data/herd/heatmigration.h"

#include "base/messages.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/rowrecord.h"
#include "data/db/user.h"

#include <sqlite3.h>

#include <QStringList>
#include <QVariantList>

namespace dataConnect {

namespace {

const QStringList kStageColumns = {QStringLiteral("proestrusDate"), QStringLiteral("estrusDate"),
                                   QStringLiteral("diestrusDate"), QStringLiteral("anestrusDate")};

const QString kClearColumns = QStringLiteral(
    "UPDATE tree SET proestrusDate = '', estrusDate = '', diestrusDate = '', anestrusDate = ''");

// Some failures (a full disk, for one) make SQLite abandon the whole
// transaction; the statements after them would then be written one by one.
bool transactionLost(const db::Connection& database)
{
    return sqlite3_get_autocommit(database.handle()) != 0;
}

// Clears only the rows whose cycle reached `heat`.
bool clearCopiedRows(db::Connection& database, const QVariantList& ids)
{
    db::Statement update = database.prepare(kClearColumns + QStringLiteral(" WHERE id = ?"));
    if (!update.isValid()) return false;
    for (const QVariant& id : ids) {
        if (!update.bind(1, id) || update.step() != db::Statement::Step::Done) return false;
        update.reset();
    }
    return true;
}

} // namespace

bool heatMigrationDue(qint64 storedVersion)
{
    return storedVersion != 0 && storedVersion < heatTableVersion;
}

bool deleteOldHeatRecords(db::Connection& connection)
{
    if (!connection.isOpen()) return false;
    db::Transaction transaction(connection);
    return connection.exec(kClearColumns) && transaction.commit();
}

void copyTreeHeatToHeat(db::Connection& database, const User& settings)
{
    if (!database.isOpen()) return;
    const auto rs = GetRecordset(database, QStringLiteral("SELECT * from tree Where proestrusDate <> ''"));
    if (!rs) return;

    QStringList failures;
    {
        db::Transaction transaction(database);
        if (!transaction.isActive()) return;
        QVariantList copied;
        bool first = true;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            const QString id = GetFieldString(rs.get(), QStringLiteral("id"), true);
            RowRecord cycle;
            cycle.setValue(QStringLiteral("nameId"), id);
            for (const QString& column : kStageColumns) cycle.setValue(column, GetFieldString(rs.get(), column));
            // One action, one auto-save copy: only the first insert asks for it.
            if (saveToFile(database, settings, cycle, QStringLiteral("heat"), !first)) {
                copied << id;
            } else {
                failures << QStringLiteral("Error copying old heat records to new Heat table - ") + database.lastError();
            }
            first = false;
            if (transactionLost(database)) break;
        }
        if (!transactionLost(database)) {
            // A failed clearing is passed over without a word: the dates stay
            // in tree as well, so nothing is lost.
            if (failures.isEmpty())
                (void)database.exec(kClearColumns);
            else
                (void)clearCopiedRows(database, copied);
            // A commit that fails takes every copied row with it.
            if (!transactionLost(database) && !transaction.commit())
                failures << QStringLiteral("Error copying old heat records to new Heat table - ") + database.lastError();
        }
    }
    // Reported after the transaction, so that no message box holds it open.
    for (const QString& text : failures) messages::msgBox(text);
}

} // namespace dataConnect
