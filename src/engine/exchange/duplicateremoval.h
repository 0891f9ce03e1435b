#pragma once
// Removes the rows an import repeated: rows are read in the order of their
// key columns (letter case ignored), and a row whose key columns equal those
// of the row kept just before it is deleted when its id is above `aboveId`
// (so only rows the import added go). Columns compare one by one, case-blind,
// so "Van Der" + "Berg" and "Van" + "Der Berg" are two keys. A column the
// table lacks reads as empty.
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace exchange {

struct [[nodiscard]] RemovalResult {
    bool ok = true;
    QString error;
    int deleted = 0;
};

RemovalResult removeTableDuplicates(db::Connection& connection, const QString& table, const QStringList& keyColumns,
                                    qint64 aboveId);

} // namespace exchange
