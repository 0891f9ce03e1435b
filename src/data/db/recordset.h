#pragma once
// The rows of one query, read in full, with a cursor that starts on the first
// row. The current row can be edited and written back to the one table the
// query read, by the row's id.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

namespace db {
class Connection;
class Statement;
}  // namespace db

class RecordSet {
public:
    // Reads every row the statement gives; false when the statement fails.
    bool load(db::Statement& statement);
    // The query text the rows came from. Only rows whose query is known can
    // be written back: the database tells which table each column came from.
    void setSource(const QString& sql) { sql_ = sql; }

    int recordCount() const { return static_cast<int>(rows_.size()); }
    bool eof() const { return cursor_ >= rows_.size(); }
    // Moving the cursor abandons an edit that was not written back.
    void moveFirst();
    void moveLast();
    void moveNext();

    // The named column of the current row: nothing when there is no such column
    // or no current row; a null value for SQL NULL; text or a byte array otherwise.
    std::optional<QVariant> value(const QString& name) const;

    // Puts the current row into editing; false when there is no current row.
    bool edit();
    // Changes a column of the row being edited; false when no row is being
    // edited or the record set has no such column.
    bool setValue(const QString& column, const QVariant& value);
    // Puts the row back as it was read and ends the edit.
    void cancelEdit();
    // Writes the changed columns of the edited row to the table the query
    // read, where the table's `id` is the row's id as read; ends the edit on
    // success. Refused (false, with the reason in `error`) when no row is
    // being edited, when the columns do not all come from one table, when the
    // query did not read that table's `id`, when the database rejects the
    // statement or when the row no longer exists.
    [[nodiscard]] bool update(db::Connection& connection, QString* error = nullptr);

private:
    // The index of a column, compared without regard to letter case; -1 when absent.
    int columnIndex(const QString& name) const;

    struct Origin {
        QString table;        // the one table every column came from
        QStringList columns;  // per result column: its column in that table, or empty
        int idColumn = -1;    // the result column holding the table's id
    };
    std::optional<Origin> origin(db::Connection& connection, QString* error) const;

    QString sql_;
    QStringList columns_;
    QVector<QVector<QVariant>> rows_;
    qsizetype cursor_ = 0;

    bool editing_ = false;
    QVector<QVariant> original_;  // the edited row as it was read
    QSet<int> changed_;           // result columns set during the edit
};
