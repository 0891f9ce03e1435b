#include "engine/reports/listsource.h"

#include <algorithm>

int ListTable::actualWidth(int column) const
{
    return column >= 0 && column < columnCount() ? columns[static_cast<size_t>(column)].width : 0;
}

QString ListTable::heading(int column) const
{
    return column >= 0 && column < columnCount() ? columns[static_cast<size_t>(column)].heading : QString();
}

ListSource::Alignment ListTable::alignment(int column) const
{
    return column >= 0 && column < columnCount() ? columns[static_cast<size_t>(column)].alignment
                                                 : Alignment::Default;
}

const ListTable::Row* ListTable::rowAt(int row) const
{
    return row >= 0 && row < rowCount() ? &rows[static_cast<size_t>(row)] : nullptr;
}

QString ListTable::cell(int row, int column) const
{
    const Row* r = rowAt(row);
    return r ? r->cells.value(column) : QString();
}

QVariant ListTable::rowTag(int row) const
{
    const Row* r = rowAt(row);
    return r ? r->tag : QVariant();
}

bool ListTable::cellBold(int row, int column) const
{
    const Row* r = rowAt(row);
    return r && std::find(r->boldColumns.begin(), r->boldColumns.end(), column) != r->boldColumns.end();
}

bool ListTable::isRowSelected(int row) const
{
    const Row* r = rowAt(row);
    return r && r->selected;
}
