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

SelectedRows::SelectedRows(const ListSource& list) : list_(list)
{
    const int rows = list.rowCount();
    for (int row = 0; row < rows; ++row)
        if (list.isRowSelected(row)) rows_.push_back(row);
    if (!rows_.empty()) return;
    rows_.reserve(static_cast<size_t>(std::max(rows, 0)));
    for (int row = 0; row < rows; ++row) rows_.push_back(row);
}

int SelectedRows::listRow(int row) const
{
    return row >= 0 && row < rowCount() ? rows_[static_cast<size_t>(row)] : -1;
}

QString SelectedRows::cell(int row, int column) const
{
    const int at = listRow(row);
    return at < 0 ? QString() : list_.cell(at, column);
}

QVariant SelectedRows::rowTag(int row) const
{
    const int at = listRow(row);
    return at < 0 ? QVariant() : list_.rowTag(at);
}

bool SelectedRows::cellBold(int row, int column) const
{
    const int at = listRow(row);
    return at >= 0 && list_.cellBold(at, column);
}

bool SelectedRows::cellItalic(int row, int column) const
{
    const int at = listRow(row);
    return at >= 0 && list_.cellItalic(at, column);
}

bool SelectedRows::cellUnderline(int row, int column) const
{
    const int at = listRow(row);
    return at >= 0 && list_.cellUnderline(at, column);
}

bool SelectedRows::isRowSelected(int row) const
{
    const int at = listRow(row);
    return at >= 0 && list_.isRowSelected(at);
}
