#pragma once
// The females of the bulk mating window: one row per female with her id,
// name, title name and sex, read when she is listed, and the painter that
// shows her name (or her title name while the main window's "Titles" box is
// ticked) in her sex's colour without asking the database again.

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>
#include <vector>

namespace bulkmating {

struct Female {
    QString id;        // her tree.id, as given
    QString name;      // display form
    QString titleName; // prefix, name and suffix
    QString sex;       // as stored
};

class FemalesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Qt::UserRole gives the id, as a row tag does.
    static constexpr int IdRole = Qt::UserRole;
    static constexpr int NameRole = Qt::UserRole + 1;
    static constexpr int SexRole = Qt::UserRole + 2;

    explicit FemalesModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // The cell's text is her title name, also the key a heading press sorts by.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void setHeading(const QString& heading);
    void append(const Female& female);
    void clear();
    const Female& female(int row) const { return females_[static_cast<size_t>(row)]; }
    bool contains(const QString& id) const;
    // The listed ids, in list order.
    QStringList ids() const;

private:
    std::vector<Female> females_;
    QString heading_;
};

// Paints a row's name in the colour of her sex: white on a selected row,
// the male and female colours otherwise (the program's own in dark mode).
class FemalesDelegate : public QStyledItemDelegate {
public:
    // `showTitles` tells whether the title name is shown instead of the name.
    FemalesDelegate(std::function<bool()> showTitles, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::function<bool()> showTitles_;
};

} // namespace bulkmating
