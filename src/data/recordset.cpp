#include "data/recordset.h"

#include "data/database.h"

bool RecordSet::load(db::Statement& statement)
{
    columns_.clear();
    rows_.clear();
    cursor_ = 0;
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
