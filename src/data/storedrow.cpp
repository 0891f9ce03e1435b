#include "data/storedrow.h"

#include "base/validate.h"
#include "data/database.h"
#include "data/errorlog.h"

namespace records {

const QStringList& StoredRow::readableTables()
{
    static const QStringList tables = {
        QStringLiteral("journal"), QStringLiteral("breeding"),  QStringLiteral("heat"),
        QStringLiteral("weights"), QStringLiteral("waiting"),   QStringLiteral("expenditure"),
        QStringLiteral("purchases"), QStringLiteral("soldstock"), QStringLiteral("produce"),
    };
    return tables;
}

StoredRow::StoredRow(db::Connection& connection, const QString& table, const QString& id)
{
    // The table is an identifier: only one of the program's own names reaches the query.
    const qsizetype known = readableTables().indexOf(table.toLower());
    if (known < 0) {
        Error::writeErrorLog(QStringLiteral("records.StoredRow"), QStringLiteral("no record table ") + table);
        return;
    }
    if (!connection.isOpen()) return; // no herd open: nothing to read, nothing failed
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(readableTables().at(known));
    db::Statement statement = connection.prepare(sql);
    if (!statement.isValid() || !statement.bindAll({id})) {
        Error::writeErrorLog(QStringLiteral("records.StoredRow"), connection.lastError());
        return;
    }
    const db::Statement::Step step = statement.step();
    if (step == db::Statement::Step::Error)
        Error::writeErrorLog(QStringLiteral("records.StoredRow"), connection.lastError());
    if (step != db::Statement::Step::Row) return;
    exists_ = true;
    for (int column = 0; column < statement.columnCount(); ++column)
        columns_.insert(statement.columnName(column).toLower(), statement.text(column));
}

QString StoredRow::stored(const QString& column) const
{
    return columns_.value(column.toLower());
}

QString StoredRow::text(const QString& column) const
{
    return validate::rpa(stored(column));
}

} // namespace records
