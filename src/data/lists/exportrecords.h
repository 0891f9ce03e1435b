#pragma once
// The rows of the export window's list: every column of `tree` in the
// table's own order, the father's and mother's columns carrying the parents'
// names and the breeder's and owner's the contacts' names, all read in one
// query with joins. Rows are held compactly (one buffer of stored bytes) so
// a studbook of half a million animals fits; a cell is decoded from the
// stored form when it is read.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QByteArrayView>

#include <span>
#include <vector>

namespace db {
class Connection;
class Statement;
}

namespace lists {

// The columns of `tree` as the table gives them, with the places of the four
// columns whose cells are looked up.
struct ExportColumns {
    QStringList names;
    int id = -1;
    int father = -1;
    int mother = -1;
    int breederId = -1;
    int ownerId = -1;
};
ExportColumns exportColumns(db::Connection& connection);
// The number of rows of `tree`; 0 when it cannot be read.
qint64 exportRowCount(db::Connection& connection);

class ExportTable {
public:
    void reset(int columnCount);
    int columnCount() const { return columns_; }
    int rowCount() const { return static_cast<int>(rowIds_.size()); }
    // The cell as the user wrote it (the stored form decoded).
    QString cell(int row, int column) const;
    QString rowId(int row) const { return rowIds_.at(row); }
    // Every row's id, in row order: shared, not copied.
    const QStringList& rowIds() const { return rowIds_; }

    // Appends one row: each stored value's bytes, one per column.
    void appendRow(const QString& id, std::span<const QByteArrayView> cells);
    // Appends the rows of another table of the same columns.
    void appendRows(const ExportTable& other);

private:
    int columns_ = 0;
    QByteArray bytes_;
    std::vector<qint64> rowStarts_;
    std::vector<quint32> cellEnds_; // per row and column, from the row's start
    QStringList rowIds_;
};

// Reads rows of `tree` into the table through one statement.
class ExportReader {
public:
    ExportReader(db::Connection& connection, const ExportColumns& columns);

    // Up to `limit` rows with an id above `afterId`, in id order (the table's
    // own); `afterId` becomes the last id read. The number of rows read; -1
    // after a failure (logged).
    int readAfter(qint64& afterId, int limit, ExportTable& table);
    // The row of each id, in the order given; an id without a row adds none.
    // False after a failure (logged); the rows read until then stand.
    bool readIds(const QStringList& ids, ExportTable& table);

private:
    QString selectSql(const QString& condition) const;
    void appendFrom(const db::Statement& row, ExportTable& table);

    db::Connection& connection_;
    const ExportColumns& columns_;
    std::vector<int> sources_;           // the statement's column of each table column
    std::vector<QByteArrayView> cells_;  // the row being appended
};

} // namespace lists
