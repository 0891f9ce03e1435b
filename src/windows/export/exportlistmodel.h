#pragma once
// The export window's list as a model: the columns of `tree` under their
// readable headings, a row per listed animal whose tag (column 0, the tag
// role) is the animal's id. Rows only ever come at the end. The rows a
// reset or the model's end lets go of are freed on a worker.

#include "data/lists/exportrecords.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class ExportListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ExportListModel(QObject* parent = nullptr);
    ~ExportListModel() override;

    // Empties the list and sets its columns.
    void reset(const QStringList& headings);
    // Adds the rows of `rows` (of the same columns) at the end.
    void appendRows(const lists::ExportTable& rows);
    // Every row's animal, in row order: the model's own list, shared.
    QStringList ids() const { return rows_.rowIds(); }
    // The animals of the rows given, in the order given; rows outside the
    // list give none.
    QStringList idsOf(const QList<int>& rows) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStringList headings_;
    lists::ExportTable rows_;
};
