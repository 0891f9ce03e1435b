#pragma once
// The rows of one query, read in full, with a cursor that starts on the first row.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

namespace db { class Statement; }

class RecordSet {
public:
    // Reads every row the statement gives; false when the statement fails.
    bool load(db::Statement& statement);

    int recordCount() const { return static_cast<int>(rows_.size()); }
    bool eof() const { return cursor_ >= rows_.size(); }
    void moveFirst() { cursor_ = 0; }
    void moveLast() { cursor_ = rows_.isEmpty() ? 0 : rows_.size() - 1; }
    void moveNext() { if (cursor_ < rows_.size()) ++cursor_; }

    const QStringList& columns() const { return columns_; }
    // The index of a column, compared without regard to letter case; -1 when absent.
    int columnIndex(const QString& name) const;
    // The named column of the current row: nothing when there is no such column
    // or no current row; a null value for SQL NULL; text or a byte array otherwise.
    std::optional<QVariant> value(const QString& name) const;

private:
    QStringList columns_;
    QVector<QVector<QVariant>> rows_;
    qsizetype cursor_ = 0;
};
