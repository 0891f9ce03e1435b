#include "engine/exchange/duplicateremoval.h"

#include "data/db/database.h"
#include "data/db/identifiers.h"

#include <vector>

namespace exchange {

RemovalResult removeTableDuplicates(db::Connection& connection, const QString& table, const QStringList& keyColumns,
                                    qint64 aboveId)
{
    const auto quotedTable = identifiers::quotedTable(connection, table);
    if (!quotedTable) return {};
    QStringList selected;
    QStringList order;
    for (const QString& column : keyColumns) {
        const auto quoted = identifiers::quotedColumn(connection, table, column);
        const QString expression = quoted ? QStringLiteral("coalesce(%1, '')").arg(*quoted) : QStringLiteral("''");
        selected << expression;
        order << expression + QStringLiteral(" COLLATE NOCASE");
    }
    db::Statement rows = connection.prepare(QStringLiteral("SELECT id, %1 FROM %2 ORDER BY %3, id")
                                                .arg(selected.join(QStringLiteral(", ")), *quotedTable,
                                                     order.join(QStringLiteral(", "))));
    if (!rows.isValid()) return {false, connection.lastError(), 0};

    std::vector<qint64> repeated;
    QStringList previous;
    bool first = true;
    db::Statement::Step step;
    while ((step = rows.step()) == db::Statement::Step::Row) {
        QStringList key;
        for (int column = 1; column <= keyColumns.size(); ++column) {
            // A picture compares by its bytes: read as text, two different
            // pictures can decode to the same replacement characters.
            key << (rows.isBlob(column) ? QLatin1String("blob:") + QString::fromLatin1(rows.blob(column).toHex())
                                        : rows.text(column).toLower());
        }
        const qint64 id = rows.integer(0);
        if (!first && key == previous && id > aboveId) {
            repeated.push_back(id);
            continue;
        }
        previous = key;
        first = false;
    }
    if (step == db::Statement::Step::Error) return {false, connection.lastError(), 0};

    db::Statement remove = connection.prepare(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(*quotedTable));
    if (!remove.isValid()) return {false, connection.lastError(), 0};
    RemovalResult result;
    for (const qint64 id : repeated) {
        remove.reset();
        if (!remove.bind(1, id) || remove.step() == db::Statement::Step::Error)
            return {false, connection.lastError(), result.deleted};
        ++result.deleted;
    }
    return result;
}

} // namespace exchange
