#include "data/db/recordset.h"

#include "data/db/database.h"
#include "data/db/identifiers.h"

#include <sqlite3.h>

#include <QMap>

#include <memory>

namespace {

bool isIdName(const QString& name) { return name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0; }

void setError(QString* error, const QString& text)
{
    if (error) *error = text;
}

}  // namespace

bool RecordSet::load(db::Statement& statement)
{
    columns_.clear();
    rows_.clear();
    cursor_ = 0;
    editing_ = false;
    changed_.clear();
    const int count = statement.columnCount();
    for (int c = 0; c < count; ++c) columns_ << statement.columnName(c);
    for (;;) {
        switch (statement.step()) {
        case db::Statement::Step::Row: {
            QVector<QVariant> row;
            row.reserve(count);
            for (int c = 0; c < count; ++c) row << statement.value(c);
            rows_ << std::move(row);
            break;
        }
        case db::Statement::Step::Done:
            return true;
        case db::Statement::Step::Error:
            return false;
        }
    }
}

void RecordSet::moveFirst()
{
    cancelEdit();
    cursor_ = 0;
}

void RecordSet::moveLast()
{
    cancelEdit();
    cursor_ = rows_.isEmpty() ? 0 : rows_.size() - 1;
}

void RecordSet::moveNext()
{
    cancelEdit();
    if (cursor_ < rows_.size()) ++cursor_;
}

int RecordSet::columnIndex(const QString& name) const
{
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

std::optional<QVariant> RecordSet::value(const QString& name) const
{
    const int column = columnIndex(name);
    if (column < 0 || eof()) return std::nullopt;
    return rows_.at(cursor_).at(column);
}

bool RecordSet::edit()
{
    if (eof()) return false;
    if (!editing_) {
        original_ = rows_.at(cursor_);
        changed_.clear();
        editing_ = true;
    }
    return true;
}

bool RecordSet::setValue(const QString& column, const QVariant& value)
{
    const int index = columnIndex(column);
    if (!editing_ || index < 0 || eof()) return false;
    rows_[cursor_][index] = value;
    changed_.insert(index);
    return true;
}

void RecordSet::cancelEdit()
{
    if (!editing_) return;
    if (!eof()) rows_[cursor_] = original_;
    editing_ = false;
    changed_.clear();
}

std::optional<RecordSet::Origin> RecordSet::origin(db::Connection& connection, QString* error) const
{
    if (sql_.isEmpty()) {
        setError(error, QStringLiteral("The record set does not know its query"));
        return std::nullopt;
    }
    // The query is prepared again, never run, to ask where its columns come from.
    sqlite3_stmt* raw = nullptr;
    const QByteArray utf8 = sql_.toUtf8();
    if (sqlite3_prepare_v2(connection.handle(), utf8.constData(), static_cast<int>(utf8.size()), &raw, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(raw);
        setError(error, QString::fromUtf8(sqlite3_errmsg(connection.handle())));
        return std::nullopt;
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);

    Origin origin;
    const int count = sqlite3_column_count(raw);
    if (count != columns_.size()) {
        setError(error, QStringLiteral("The record set no longer matches its query"));
        return std::nullopt;
    }
    for (int c = 0; c < count; ++c) {
        const char* database = sqlite3_column_database_name(raw, c);
        const char* table = sqlite3_column_table_name(raw, c);
        const char* column = sqlite3_column_origin_name(raw, c);
        if (!table || !column) {  // an expression: read only
            origin.columns << QString();
            continue;
        }
        const QString tableName = QString::fromUtf8(table);
        const bool sameTable = origin.table.isEmpty() || origin.table.compare(tableName, Qt::CaseInsensitive) == 0;
        if (qstrcmp(database, "main") != 0 || !sameTable) {
            setError(error, QStringLiteral("The record set does not come from one table"));
            return std::nullopt;
        }
        origin.table = tableName;
        origin.columns << QString::fromUtf8(column);
        if (origin.idColumn < 0 && isIdName(origin.columns.last())) origin.idColumn = c;
    }
    if (origin.table.isEmpty() || origin.idColumn < 0) {
        setError(error, QStringLiteral("The record set holds no id of its table"));
        return std::nullopt;
    }
    return origin;
}

bool RecordSet::update(db::Connection& connection, QString* error)
{
    if (!editing_ || eof()) {
        setError(error, QStringLiteral("No record is being edited"));
        return false;
    }
    if (!connection.isOpen()) {
        setError(error, QStringLiteral("No database is open"));
        return false;
    }
    const std::optional<Origin> from = origin(connection, error);
    if (!from) return false;

    // One assignment per table column; a column read twice takes the last value set.
    QMap<QString, QVariant> assignments;
    for (const int index : changed_) {
        const QString& column = from->columns.at(index);
        if (column.isEmpty()) {
            setError(error,
                     QStringLiteral("The column %1 is not a column of table %2").arg(columns_.at(index), from->table));
            return false;
        }
        assignments.insert(column, rows_.at(cursor_).at(index));
    }
    if (assignments.isEmpty()) {
        editing_ = false;
        return true;
    }

    QStringList sets;
    QVariantList values;
    for (auto it = assignments.cbegin(); it != assignments.cend(); ++it) {
        sets << identifiers::quote(it.key()) + QStringLiteral(" = ?");
        values << it.value();
    }
    values << original_.at(from->idColumn);
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                            .arg(identifiers::quote(from->table), sets.join(QStringLiteral(", ")),
                                 identifiers::quote(from->columns.at(from->idColumn)));
    if (!connection.exec(sql, values)) {
        setError(error, connection.lastError());
        return false;
    }
    if (sqlite3_changes(connection.handle()) < 1) {
        setError(error, QStringLiteral("The record no longer exists in table %1").arg(from->table));
        return false;
    }
    editing_ = false;
    changed_.clear();
    return true;
}
