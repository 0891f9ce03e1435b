/*
 * Holds the list's rows, filled either with finished cells or from a row source whose cells are
 * fetched when first needed. A row not yet fetched carries its row number in the source, and -1
 * marks a row that owns its cells. Reading a cell for display goes through cellsOf, which turns
 * the first kind into the second, while sorting first tries to get by with single texts. Rows and
 * source are replaced together, so a row number in the source always belongs to the current
 * source_. Edits check their indexes, change the row and then signal the view.
 */
#include "widgets/controls/recordlistmodel.h"

#include "widgets/controls/recordrowsource.h"

#include <QFont>

#include <algorithm>
#include <numeric>

RecordListModel::RecordListModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RecordListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const
{
    // The row is used unchecked as an index into rows_ below, so a foreign, stale or nested index
    // has to be turned away here.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Row& row = rows_[static_cast<size_t>(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // Asking for text may fetch the whole row from the source, even though data() is const. A
        // row with fewer cells than columns gives an empty text.
        return cellsOf(index.row()).value(column);
    case TagRole:
        return tag(index.row());
    case Qt::BackgroundRole:
        return row.background.isValid() ? QVariant(row.background) : QVariant();
    default:
        break;
    }
    // Styles exist only for rows that were given one, so a missing entry means the view's usual
    // look.
    if (static_cast<size_t>(column) >= row.styles.size()) return {};
    const CellStyle& style = row.styles[static_cast<size_t>(column)];
    switch (role) {
    case Qt::FontRole:
        if (style.bold) {
            // Only the weight is set, so the view's own font supplies the rest.
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::ForegroundRole:
        return style.colour.isValid() ? QVariant(style.colour) : QVariant();
    case Qt::DecorationRole:
        return style.icon.isNull() ? QVariant() : QVariant(style.icon);
    default:
        return {};
    }
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || section >= columns_) return {};
    // With fewer headings than columns, the remaining sections get an empty text.
    return headings_.value(section);
}

Qt::ItemFlags RecordListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

// Rows that stay keep their number in the source: after row 2 of an unfetched list is removed, the
// row now at 2 still fetches source row 3. Removal therefore needs nothing from the source.
bool RecordListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount()) return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
    endRemoveRows();
    return true;
}

// Sorts by text, ignoring letter case, so "10" comes before "9". The keys come from the column's
// sort key column where one is set. With fewer than two rows nothing is moved or signalled.
void RecordListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columns_ || rows_.size() < 2) return;
    const int key = sortKeyColumn(column);

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // sorted[newRow] = oldRow; a stable sort keeps equal keys in their order.
    std::vector<int> sorted(rows_.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    // Each row's key is read once; rows not written yet stay so.
    std::vector<QString> keys(rows_.size());
    // All keys are read before any row is moved, because cellTextOf looks rows up by their old
    // position.
    for (size_t row = 0; row < rows_.size(); ++row) keys[row] = cellTextOf(static_cast<int>(row), key);
    std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
        const int result =
            keys[static_cast<size_t>(a)].compare(keys[static_cast<size_t>(b)], Qt::CaseInsensitive);
        // Descending order swaps the comparison instead of reversing the result, so rows with
        // equal keys keep their order in both directions.
        return order == Qt::AscendingOrder ? result < 0 : result > 0;
    });

    std::vector<Row> reordered;
    reordered.reserve(rows_.size());
    std::vector<int> newRowOf(rows_.size());
    for (size_t i = 0; i < sorted.size(); ++i) {
        reordered.push_back(std::move(rows_[static_cast<size_t>(sorted[i])]));
        // The inverse of sorted, needed to move indexes: with sorted = {2, 0, 1}, old row 0 is now
        // at 1, old row 1 at 2 and old row 2 at 0.
        newRowOf[static_cast<size_t>(sorted[i])] = static_cast<int>(i);
    }
    rows_ = std::move(reordered);

    // Selection and the current row follow their records.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before)
        after.append(index(newRowOf[static_cast<size_t>(old.row())], old.column()));
    // Has to happen before layoutChanged, when views take up their persistent indexes again. The
    // list of them is read after layoutAboutToBeChanged, since views may create some in answer to
    // that signal.
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// A negative count is taken as 0. Growing leaves the rows alone, as short rows read as empty in
// the new columns; shrinking really drops cells and styles, so they don't return when the count
// grows again.
void RecordListModel::setColumnCount(int count)
{
    count = std::max(count, 0);
    if (count == columns_) return;
    if (count > columns_) {
        beginInsertColumns(QModelIndex(), columns_, count - 1);
        columns_ = count;
        endInsertColumns();
        return;
    }
    beginRemoveColumns(QModelIndex(), count, columns_ - 1);
    // Set before the loop, because trimCells cuts to columns_. Going from 5 to 3 announces columns
    // 3 to 4 as removed and leaves three cells at most.
    columns_ = count;
    // Unfetched rows can't be cut yet, so the limit is remembered for them. After 5, 3 and 5
    // columns again, a row fetched late still gets only its first three cells, like the rows cut
    // here.
    sourceColumns_ = std::min(sourceColumns_, count);
    for (Row& row : rows_) {
        trimCells(row.cells);
        if (row.styles.size() > static_cast<size_t>(count)) row.styles.resize(static_cast<size_t>(count));
    }
    endRemoveColumns();
}

void RecordListModel::setHeadings(const QStringList& headings)
{
    headings_ = headings;
    if (columns_ > 0) Q_EMIT headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

void RecordListModel::clear()
{
    beginResetModel();
    rows_.clear();
    source_.reset();
    endResetModel();
}

// Works on a source-filled list too: the new row owns its cells, and the others go on fetching
// theirs.
int RecordListModel::appendRow(const QStringList& cells)
{
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    Row added{cells, {}, {}, {}, -1};
    trimCells(added.cells);
    rows_.push_back(std::move(added));
    endInsertRows();
    return row;
}

void RecordListModel::setRows(std::vector<QStringList> rows)
{
    beginResetModel();
    rows_.clear();
    source_.reset();
    rows_.reserve(rows.size());
    for (QStringList& cells : rows) {
        trimCells(cells);
        rows_.push_back(Row{std::move(cells), {}, {}, {}, -1});
    }
    endResetModel();
}

// Only the row count is asked for here; cells and tags follow on demand. A null source or a
// negative count gives an empty list.
void RecordListModel::setRows(std::shared_ptr<const RecordRowSource> source)
{
    beginResetModel();
    rows_.clear();
    source_ = std::move(source);
    sourceColumns_ = columns_;
    const int count = source_ ? source_->rowCount() : 0;
    rows_.resize(static_cast<size_t>(std::max(count, 0)));
    for (int row = 0; row < count; ++row) rows_[static_cast<size_t>(row)].sourceRow = row;
    endResetModel();
}

// Fetches the row on first use and returns the stored cells. The reference points into rows_, so
// it must not be kept across a change of the rows.
QStringList& RecordListModel::cellsOf(int row) const
{
    Row& stored = rows_[static_cast<size_t>(row)];
    // While the source is waiting, the row stays unfetched and reads as empty, so a later call
    // tries again. The empty list is shared and cleared on each such call.
    if (stored.sourceRow >= 0 && source_->waiting()) {
        waitingCells_.clear();
        return waitingCells_;
    }
    if (stored.sourceRow >= 0) {
        // The source's tag goes with its cells, so it outlives the source row.
        if (!stored.tag.isValid()) stored.tag = source_->tag(stored.sourceRow);
        stored.cells = source_->cells(stored.sourceRow);
        // Comes after both reads from the source, which need the row number; from here on the
        // source isn't asked for this row again.
        stored.sourceRow = -1;
        if (stored.cells.size() > sourceColumns_) stored.cells.resize(sourceColumns_);
    }
    return stored.cells;
}

// Reads one cell for sorting without fetching the row when the source can supply that text alone;
// otherwise it falls back to cellsOf, which fetches it.
QString RecordListModel::cellTextOf(int row, int column) const
{
    const Row& stored = rows_[static_cast<size_t>(row)];
    if (stored.sourceRow >= 0) {
        // Written, the row would keep only the source's first columns.
        if (column >= sourceColumns_) return {};
        if (std::optional<QString> text = source_->cellText(stored.sourceRow, column)) return *text;
    }
    return cellsOf(row).value(column);
}

QString RecordListModel::text(int row, int column) const
{
    if (!validCell(row, column)) return {};
    return cellsOf(row).value(column);
}

void RecordListModel::setText(int row, int column, const QString& text)
{
    if (!validCell(row, column)) return;
    QStringList& cells = cellsOf(row);
    while (cells.size() <= column) cells.append(QString());
    // An unchanged text sends no signal, sparing the view a repaint.
    if (cells[column] == text) return;
    cells[column] = text;
    cellChanged(row, column, Qt::DisplayRole);
}

QVariant RecordListModel::tag(int row) const
{
    if (row < 0 || row >= rowCount()) return {};
    const Row& stored = rows_[static_cast<size_t>(row)];
    // A valid tag set through setTag wins over the source's, whether or not the row has been
    // fetched. Reading a tag doesn't fetch the cells.
    if (stored.tag.isValid() || stored.sourceRow < 0) return stored.tag;
    return source_->tag(stored.sourceRow);
}

void RecordListModel::setTag(int row, const QVariant& tag)
{
    if (row < 0 || row >= rowCount()) return;
    rows_[static_cast<size_t>(row)].tag = tag;
    if (columns_ > 0) Q_EMIT dataChanged(index(row, 0), index(row, columns_ - 1), {TagRole});
}

void RecordListModel::setBold(int row, int column, bool bold)
{
    if (!validCell(row, column)) return;
    styleFor(row, column).bold = bold;
    cellChanged(row, column, Qt::FontRole);
}

void RecordListModel::setTextColor(int row, int column, const QColor& colour)
{
    if (!validCell(row, column)) return;
    styleFor(row, column).colour = colour;
    cellChanged(row, column, Qt::ForegroundRole);
}

void RecordListModel::setIcon(int row, int column, const QIcon& icon)
{
    if (!validCell(row, column)) return;
    styleFor(row, column).icon = icon;
    cellChanged(row, column, Qt::DecorationRole);
}

void RecordListModel::setRowBackground(int row, const QColor& colour)
{
    if (row < 0 || row >= rowCount()) return;
    rows_[static_cast<size_t>(row)].background = colour;
    if (columns_ > 0) Q_EMIT dataChanged(index(row, 0), index(row, columns_ - 1), {Qt::BackgroundRole});
}

// Only records the choice; the rows keep their order until the next sort. A negative key column,
// or the shown column itself, removes the entry.
void RecordListModel::setSortKeyColumn(int shownColumn, int keyColumn)
{
    if (keyColumn < 0 || keyColumn == shownColumn)
        sortKeys_.remove(shownColumn);
    else
        sortKeys_.insert(shownColumn, keyColumn);
}

bool RecordListModel::validCell(int row, int column) const
{
    return row >= 0 && row < rowCount() && column >= 0 && column < columns_;
}

// Needs a cell already checked by validCell. Space is made for all columns at once, so styling
// further cells of the row doesn't resize again.
RecordListModel::CellStyle& RecordListModel::styleFor(int row, int column)
{
    std::vector<CellStyle>& styles = rows_[static_cast<size_t>(row)].styles;
    if (styles.size() <= static_cast<size_t>(column)) styles.resize(static_cast<size_t>(columns_));
    return styles[static_cast<size_t>(column)];
}

void RecordListModel::cellChanged(int row, int column, int role)
{
    const QModelIndex changed = index(row, column);
    Q_EMIT dataChanged(changed, changed, {role});
}

void RecordListModel::trimCells(QStringList& cells) const
{
    if (cells.size() > columns_) cells.resize(columns_);
}
