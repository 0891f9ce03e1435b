#include "data/db/rowrecord.h"

void RowRecord::setValue(const QString& column, const QVariant& value)
{
    for (Field& field : fields_) {
        if (field.column.compare(column, Qt::CaseInsensitive) == 0) {
            field.value = value;
            return;
        }
    }
    fields_.append({column, value});
}

QVariant RowRecord::value(const QString& column) const
{
    for (const Field& field : fields_) {
        if (field.column.compare(column, Qt::CaseInsensitive) == 0) return field.value;
    }
    return {};
}
