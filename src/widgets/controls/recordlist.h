#pragma once
// A list box of records: rows of text cells over a model, painted by a
// delegate. Column 0 usually holds the record's id and is hidden; a stored SQL
// date sits in a hidden column beside the visible date so a click on that
// heading can sort by it. Painting never reaches the database: everything a
// row shows is in the model.
//
// A list may show a model of its own kind instead (setExternalModel): its
// widths, selection and signals work as before, and the row calls reach that
// model through the item-model interface.

#include <QColor>
#include <QHash>
#include <QMetaObject>
#include <QStringList>
#include <QTreeView>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class RecordListDelegate;
class RecordRowSource;
class RecordListModel;
class QPainter;
class QPalette;
class QPixmap;
class QRect;

class RecordList : public QTreeView {
    Q_OBJECT
public:
    explicit RecordList(QWidget* parent = nullptr);
    ~RecordList() override;

    // Columns. Setting the count keeps the rows, cutting or padding cells.
    void setColumnCount(int count);
    int columnCount() const;
    void setHeadings(const QStringList& headings);
    QStringList headings() const;
    void setHeadingVisible(bool visible);

    // Widths as a comma-separated text in column order: a number of pixels,
    // "0" hides the column, "*" takes what is left (several share it). Too
    // few values leave the other columns as they are.
    void setColumnWidthsText(const QString& widths);
    // Widens a shown column that is too narrow for `sample` in the list's
    // font (a date, a time); a wider or hidden column stays as it is.
    void widenColumnToFit(int column, const QString& sample);
    // The actual widths, each followed by "," ("80,0,120,").
    QString actualColumnWidthsText() const;
    QList<int> actualColumnWidths() const;

    // Rows.
    void clearRows();
    int addRow(const QStringList& cells); // returns the new row's index
    // Replaces all rows in one go: the fast way to fill a long list. A refill
    // keeps the order the user chose by a heading and the chosen rows (told
    // by their first cell, the record's id in the tab lists).
    void setRows(std::vector<QStringList> rows);
    // The same, with cells written as they are first needed.
    void setRows(std::shared_ptr<const RecordRowSource> rows);
    void removeRow(int row);
    int rowCount() const;
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    // Whether the cells carry the sex markers "%m" and "%f" after names, to
    // be painted in the sex's colour (the descendant lists): the list's CSV
    // file and its printout leave them out. Off: "%m" in a cell is the
    // user's own text and goes out as it stands.
    void setCarriesSexMarkers(bool on) { sexMarkers_ = on; }
    bool carriesSexMarkers() const { return sexMarkers_; }
    // A value kept with a row for the program's own use (not shown).
    void setRowTag(int row, const QVariant& tag);
    QVariant rowTag(int row) const;
    void setCellBold(int row, int column, bool bold);
    void setCellTextColor(int row, int column, const QColor& colour);
    void setRowBackground(int row, const QColor& colour);
    void setCellIcon(int row, int column, const QIcon& icon);

    // Selection. -1 = none.
    int listIndex() const;
    void setListIndex(int row);
    bool isRowSelected(int row) const;
    QList<int> selectedRows() const;
    void setMultiSelect(bool on);

    // Sorting by one column: by its text, or by another (hidden) column's text
    // when a sort key column is set for it.
    void setSortKeyColumn(int shownColumn, int keyColumn);
    void sortByColumn(int column, Qt::SortOrder order);
    int sortedColumn() const;
    // A heading press reverses the direction the column it sorts by (its sort
    // key column) had at its last press, each column keeping its own; the
    // first press sorts ascending. Off (the default): a press on the sorted
    // heading reverses it, one on another heading sorts ascending.
    void setSortOrderPerColumn(bool on) { sortOrderPerColumn_ = on; }
    // Records that the rows, as they were given, stand in this order already:
    // the heading shows it and the next press on that heading reverses it.
    // After a heading press the rows stand in the user's order instead, and
    // the list keeps showing that.
    void markSorted(int column, Qt::SortOrder order);
    // The user chose an order other than by a heading (a window's own order
    // choice): the next rows keep the order they come in.
    void forgetHeadingOrder() { headingOrder_.reset(); }
    // Whether pressing a heading sorts the rows (on at first); the press is
    // reported by headerPressed either way.
    void setHeadingSorts(bool on);

    // A mark drawn in place of a cell's text: a cell of the column whose text
    // equals `text` (letter case ignored) shows `glyph` in bold in `colour`;
    // the cell keeps its text for everything that reads it.
    struct CellMark {
        QString text;
        QString glyph;
        QColor colour;
    };
    void setColumnMarks(int column, std::vector<CellMark> marks);

    // Text colours of a column: a cell whose text equals `text` (every cell
    // when `text` is empty) is written in `colour`, on a selected row in
    // `selected` (the usual selected colour when invalid); the first rule
    // that fits counts. The cells keep their text.
    struct TextColour {
        QString text;
        QColor colour;
        QColor selected;
    };
    void setColumnTextColours(int column, std::vector<TextColour> colours);
    // The colour the cell is written in; none for the usual colour.
    std::optional<QColor> columnTextColour(int row, int column, bool selected) const;

    // A picture drawn 3 pixels after the text of each cell whose `role` holds
    // true, centred on the row (the descendant tree's my-stock heart); a null
    // picture draws none.
    void setPictureAfterText(int role, const QPixmap& picture);

    // Striped rows, the way the window paints its lists.
    void setAlternateRows(bool on);
    // Paints each row's background before its cells (the program's banded
    // rows, say); a row with a background of its own keeps it. None: the
    // list's own background.
    using RowBackground = std::function<void(QPainter* painter, const QRect& cell, int row, const QPalette& palette)>;
    void setRowBackgrounds(RowBackground paint);
    void setGridLines(int style); // 0 default, 1 none, 2 dotted, 3 solid

    // The list's own rows, also while another model is shown.
    RecordListModel* listModel() const;

    // Shows `model` instead of the list's own rows; nullptr shows them again.
    // The list does not own the model. A row's tag is read from (and written
    // to) `tagRole` of its column 0. The widths text is applied anew, and the
    // selection starts empty. A model without inserting, removing or editing
    // rows leaves addRow (which then answers -1), removeRow, clearRows and
    // setCell without effect; setColumnCount and setSortKeyColumn concern the
    // list's own rows only.
    void setExternalModel(QAbstractItemModel* model, int tagRole = Qt::UserRole);
    QAbstractItemModel* externalModel() const { return external_; }

    // For a list whose model reads the file as rows are painted and keeps
    // nothing of a read refused there: its paint waits for no other
    // program's hold of the file (a wait turns the event loop, and a repaint
    // inside it would paint the list again over the painter in use); rows
    // painted without what the hold kept from them are painted again soon.
    void setPaintWithoutWaits(bool on) { paintWithoutWaits_ = on; }
    static constexpr int repaintAfterRefusalMs = 100;

Q_SIGNALS:
    // The user (or code through setListIndex) changed the selected row.
    void change();
    // A cell was clicked: row, column, and the point inside the cell.
    void cellClick(int row, int column, int x, int y);
    void doubleClick();
    // A heading was pressed; the list sorts itself by that column afterwards.
    void headerPressed(int column);
    // A press anywhere in the list (before selection changes).
    void mouseDown(int x, int y);
    // The context menu is about to open at (x, y) in the list; fill `menu`.
    void constructContextualMenu(QMenu* menu, int x, int y);
    void contextualMenuAction(QAction* action);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // One value of the widths text.
    struct ColumnWidth {
        enum class Kind { Keep, Pixels, Share, Percent };
        Kind kind = Kind::Keep;
        double value = 0; // pixels, share weight or percentage
    };

    void applyWidths();
    void layoutFlexibleColumns();
    int availableWidth() const;
    void headerClicked(int column);
    // The first cells of the chosen rows, and after a refill the user's
    // heading order and those rows chosen again; true when one was.
    QStringList chosenKeys() const;
    bool keepAcrossRefill(const QStringList& chosen);
    void sectionResizedByUser(int column);
    void emitCellClick(const QPoint& pos);
    void watchSelection();
    QModelIndex rowIndex(int row, int column = 0) const;

    RecordListModel* model_ = nullptr;
    QAbstractItemModel* external_ = nullptr;
    int externalTagRole_ = Qt::UserRole;
    bool selectedBeforeReset_ = false;
    QList<QMetaObject::Connection> externalConnections_;
    RecordListDelegate* delegate_ = nullptr;
    QString widthsText_;
    std::vector<ColumnWidth> widths_;
    bool applyingWidths_ = false;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    bool headingSorts_ = true;
    bool sortOrderPerColumn_ = false;
    bool sexMarkers_ = false;
    bool paintWithoutWaits_ = false;
    bool repaintAsked_ = false;  // one repaint after a refused read at a time
    QHash<int, Qt::SortOrder> keyColumnOrders_;
    // The order of the user's last heading press, kept across refills.
    std::optional<std::pair<int, Qt::SortOrder>> headingOrder_;
};
