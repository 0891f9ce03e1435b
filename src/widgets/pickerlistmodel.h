#pragma once
// The rows of the animal picker's list: one query's result held in memory.
// The cell texts are made from the held values when asked for, so neither
// filling nor painting asks the database anything further.

#include "data/pickerquery.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QString>

#include <array>
#include <vector>

class PickerListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { IdRole = Qt::UserRole + 1, SexRole, MyStockRole };

    struct Row {
        std::array<QString, pickerQuery::listColumns> values;  // as stored, in column order
        bool myStock = false;
    };

    explicit PickerListModel(QObject* parent = nullptr);

    // Runs the statement on publicVar.db and holds its rows, leaving out the
    // ids given. A failed statement leaves no rows; returns whether it ran.
    bool fill(const pickerQuery::Statement& statement, const QSet<QString>& leftOut = {});
    void clear();

    QString idAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The text a cell shows, from a row's stored values.
    static QString cellText(const Row& row, int column);

private:
    std::vector<Row> rows_;
};
