#pragma once
// The rows of a record list: text cells with a tag per row and optional
// styling per cell. Styling is stored only for rows that use it, so a list of
// tens of thousands of plain rows stays small.

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QIcon>
#include <QStringList>

#include <memory>
#include <vector>

class RecordRowSource;

class RecordListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The row's tag, read from any cell of the row.
    static constexpr int TagRole = Qt::UserRole + 1;

    explicit RecordListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Sorts by the text of the column's sort key column (itself unless set).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Keeps the rows, cutting cells of removed columns.
    void setColumnCount(int count);
    void setHeadings(const QStringList& headings);
    QStringList headings() const { return headings_; }

    void clear();
    int appendRow(const QStringList& cells);
    // Replaces all rows at once: one reset instead of one insert per row.
    void setRows(std::vector<QStringList> rows);
    // The same, with cells written as they are first needed.
    void setRows(std::shared_ptr<const RecordRowSource> source);

    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
    QVariant tag(int row) const;
    void setTag(int row, const QVariant& tag);
    void setBold(int row, int column, bool bold);
    void setTextColor(int row, int column, const QColor& colour);
    void setIcon(int row, int column, const QIcon& icon);
    void setRowBackground(int row, const QColor& colour);

    void setSortKeyColumn(int shownColumn, int keyColumn);
    int sortKeyColumn(int shownColumn) const { return sortKeys_.value(shownColumn, shownColumn); }

private:
    struct CellStyle {
        QColor colour;
        QIcon icon;
        bool bold = false;
    };
    struct Row {
        QStringList cells; // may be shorter than the column count: missing cells are empty
        QVariant tag;
        QColor background;
        std::vector<CellStyle> styles; // empty until a cell of the row is styled
        int sourceRow = -1;            // the source's row whose cells are not written yet
    };

    // The row's cells, written from the source on first use.
    QStringList& cellsOf(int row) const;
    // One cell's text, without writing the row's cells.
    QString cellTextOf(int row, int column) const;
    bool validCell(int row, int column) const;
    CellStyle& styleFor(int row, int column);
    void cellChanged(int row, int column, int role);
    void trimCells(QStringList& cells) const;

    // Readers write a source row's cells on first use, so const ones too.
    mutable std::vector<Row> rows_;
    std::shared_ptr<const RecordRowSource> source_;
    // What a row not written yet shows while its source waits.
    mutable QStringList waitingCells_;
    // The cells a source row keeps when written: the fewest columns the list
    // had since the source came, so it ends as if written at once and cut.
    int sourceColumns_ = 0;
    QStringList headings_;
    int columns_ = 1;
    QHash<int, int> sortKeys_;
};
