#pragma once
// The rows of the animal picker's list. A fill is the ids of the animals in
// the list's order; their cells are read a page at a time when asked for and
// kept until the next fill, so a list of a whole studbook costs what the
// screen shows, and painting reads no row twice.

#include "data/search/pickerquery.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QString>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

class Herd;
class User;
namespace db { class Connection; }

class PickerListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { IdRole = Qt::UserRole + 1, SexRole, MyStockRole };
    // Rows read from the database at a time: a screenful and more.
    static constexpr int pageRows = 128;

    struct Row {
        std::array<QString, pickerQuery::listColumns> values;  // as stored, in column order
        bool myStock = false;
    };

    explicit PickerListModel(QObject* parent = nullptr);

    // The herd whose animals the list shows (none while no file is open:
    // nothing is read). The rows read are kept until the next fill.
    void setHerd(std::shared_ptr<Herd> herd) { herd_ = std::move(herd); }

    // Runs the statement (its first column the `tree` id) on the herd's
    // connection and lists its ids, leaving out the ids given. A failed
    // statement leaves no rows; returns whether it ran.
    bool fill(const pickerQuery::Statement& statement, const QSet<QString>& leftOut = {});
    // Lists these ids, in this order, leaving out the ids given.
    void setIds(std::vector<qint64> ids, const QSet<QString>& leftOut = {});
    void clear();

    QString idAt(int row) const;
    // The pages read since the last fill, for tests and benchmarks.
    int pagesRead() const { return static_cast<int>(pages_.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The text a cell shows, from a row's stored values.
    // Without settings the sex is empty.
    static QString cellText(const Row& row, int column, const User* settings);

private:
    const Row& rowAt(int row) const;
    const std::vector<Row>& pageOf(int row) const;
    db::Connection* openConnection() const;

    std::shared_ptr<Herd> herd_;
    std::vector<qint64> ids_;
    mutable std::unordered_map<int, std::vector<Row>> pages_;
};
