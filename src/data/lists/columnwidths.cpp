#include "data/lists/columnwidths.h"

#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/lists/rowreader.h"
#include "data/db/rowrecord.h"
#include "data/db/sqlcondition.h"

#include <optional>

namespace lists::columnWidths {
namespace {

sql::Condition rowOne() { return sql::Condition::equals("id", 1); }

QString reasonOf(const db::Connection& connection)
{
    const QString reason = connection.lastError();
    return reason.isEmpty() ? QStringLiteral("the database refused the change") : reason;
}

// Whether the table holds a row; nothing when it cannot be read.
std::optional<bool> holdsARow(db::Connection& connection, QString& error)
{
    bool found = false;
    if (!lists::forEachRow(connection, QStringLiteral("SELECT 1 FROM preferences LIMIT 1"), {},
                           QStringLiteral("lists.columnWidths.store"), [&found](const lists::Row&) { found = true; })) {
        error = reasonOf(connection);
        return std::nullopt;
    }
    return found;
}

} // namespace

QString stored(db::Connection& connection)
{
    QString widths;
    const sql::Condition condition = rowOne();
    if (!lists::forEachRow(connection, QStringLiteral("SELECT columnWidths FROM preferences") + condition.where(),
                           condition.values(), QStringLiteral("lists.columnWidths.stored"),
                           [&widths](const lists::Row& row) { widths = row.text(0); }))
        return {};
    return widths;
}

bool store(db::Connection& connection, const QString& widths, QString& error)
{
    if (!connection.isOpen()) {
        error = QStringLiteral("No database is open");
        return false;
    }
    const std::optional<bool> rowThere = holdsARow(connection, error);
    if (!rowThere) return false;
    if (*rowThere) {
        const sql::Condition condition = rowOne();
        if (connection.exec(QStringLiteral("UPDATE preferences SET columnWidths = ?") + condition.where(),
                            QVariantList{widths} + condition.values()))
            return true;
        error = reasonOf(connection);
        return false;
    }
    RowRecord record;
    record.setValue(QStringLiteral("columnWidths"), widths);
    if (dataConnect::saveToFile(connection, record, QStringLiteral("preferences"))) return true;
    error = reasonOf(connection);
    return false;
}

bool forget(db::Connection& connection, QString& error)
{
    if (!connection.isOpen()) {
        error = QStringLiteral("No database is open");
        return false;
    }
    if (connection.exec(QStringLiteral("DELETE FROM preferences"))) return true;
    error = reasonOf(connection);
    return false;
}

} // namespace lists::columnWidths
