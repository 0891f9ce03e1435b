#include "windows/export/exportlistmodel.h"

#include "base/backgroundrun.h"

#include <utility>

ExportListModel::ExportListModel(QObject* parent) : QAbstractTableModel(parent) {}

ExportListModel::~ExportListModel()
{
    background::letGoOfAside(std::move(rows_));
}

void ExportListModel::reset(const QStringList& headings)
{
    beginResetModel();
    headings_ = headings;
    background::letGoOfAside(std::exchange(rows_, {}));
    rows_.reset(static_cast<int>(headings.size()));
    endResetModel();
}

void ExportListModel::appendRows(const lists::ExportTable& rows)
{
    if (rows.rowCount() == 0) return;
    const int first = rows_.rowCount();
    beginInsertRows(QModelIndex(), first, first + rows.rowCount() - 1);
    rows_.appendRows(rows);
    endInsertRows();
}

QStringList ExportListModel::idsOf(const QList<int>& rows) const
{
    QStringList ids;
    ids.reserve(rows.size());
    for (const int row : rows)
        if (row >= 0 && row < rows_.rowCount()) ids << rows_.rowId(row);
    return ids;
}

int ExportListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_.rowCount();
}

int ExportListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant ExportListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.rowCount() || index.column() >= columnCount()) return {};
    if (role == Qt::DisplayRole) return rows_.cell(index.row(), index.column());
    if (role == Qt::UserRole && index.column() == 0) return rows_.rowId(index.row());
    return {};
}

QVariant ExportListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= headings_.size())
        return {};
    return headings_.at(section);
}

Qt::ItemFlags ExportListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
