#pragma once
// One row of one of the program's own record tables, read by its id with one
// query: what a record window shows of a record whose form is not built yet.
// Columns are reached by name, letter case ignored.

#include <QHash>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace records {

class StoredRow {
public:
    // A missing row, a refused query (written to the error log) and a table
    // that is none of readableTables() read every column as the empty text.
    StoredRow(db::Connection& connection, const QString& table, const QString& id);

    bool exists() const { return exists_; }
    // The column as stored: ids, SQL dates, numbers and flags.
    QString stored(const QString& column) const;
    // The column with the stored text form undone: what the user wrote.
    QString text(const QString& column) const;

    // The tables whose rows are read so.
    static const QStringList& readableTables();

private:
    QHash<QString, QString> columns_; // by lower-case name, as stored
    bool exists_ = false;
};

} // namespace records
