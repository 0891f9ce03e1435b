/*
 * Shows rows from the list's own model or from an external one, and paints them through a delegate
 * that adds marks, colours, pictures and grid lines. With external_ unset the data methods call
 * model_ directly; with it set they use Qt's general model interface. The widths text becomes one
 * rule per column, which applyWidths and layoutFlexibleColumns turn into pixels while
 * applyingWidths_ marks the resizing as the list's own. Refilling the own model restores the
 * heading's sort order and the selection, matched by first-column text. Model resets clear a
 * selection silently, so the code around them emits change itself.
 */
#include "widgets/controls/recordlist.h"

#include "widgets/controls/recordlistmodel.h"
#include "widgets/controls/recordrowsource.h"
#include "base/guiwait.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

// Paints the cells the usual way (over the list's row backgrounds), draws the
// marks of the columns that have them in place of their text, and adds the
// list's grid lines on top.
class RecordListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setGridLines(int style) { gridLines_ = style; }
    void setRowBackgrounds(RecordList::RowBackground paint) { rowBackground_ = std::move(paint); }
    void setMarks(int column, std::vector<RecordList::CellMark> marks)
    {
        // An empty list removes the column's entry, and its cells go back to showing their text.
        if (marks.empty()) marks_.erase(column);
        else marks_[column] = std::move(marks);
    }

    void setTextColours(int column, std::vector<RecordList::TextColour> colours)
    {
        if (colours.empty()) textColours_.erase(column);
        else textColours_[column] = std::move(colours);
    }

    // The first matching rule decides, and a rule with empty text matches every cell, so it
    // belongs last. With "Sold" red and then "" grey, a "Sold" cell is red and the rest are grey.
    // On a selected row a matching rule without a selected colour gives no colour, and later rules
    // are not tried.
    std::optional<QColor> textColourOf(const QModelIndex& index, bool selected) const
    {
        const auto column = textColours_.find(index.column());
        if (column == textColours_.end()) return std::nullopt;
        const QString text = index.data(Qt::DisplayRole).toString();
        for (const RecordList::TextColour& rule : column->second) {
            if (!rule.text.isEmpty() && text != rule.text) continue;
            if (selected) return rule.selected.isValid() ? std::optional<QColor>(rule.selected) : std::nullopt;
            return rule.colour;
        }
        return std::nullopt;
    }

    void setPictureAfterText(int role, const QPixmap& picture)
    {
        pictureRole_ = role;
        picture_ = picture;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Called once per cell with that cell's rectangle, and skipped where the cell has a
        // background of its own.
        if (rowBackground_ && !index.data(Qt::BackgroundRole).isValid())
            rowBackground_(painter, option.rect, index.row(), option.palette);
        if (const RecordList::CellMark* mark = markOf(index)) {
            paintMark(painter, option, index, *mark);
        } else {
            // The option is constant, so a copy is coloured. Both palette roles are set because
            // the style draws selected text with the second one.
            QStyleOptionViewItem coloured = option;
            if (const std::optional<QColor> colour =
                    textColourOf(index, option.state.testFlag(QStyle::State_Selected))) {
                coloured.palette.setColor(QPalette::Text, *colour);
                coloured.palette.setColor(QPalette::HighlightedText, *colour);
            }
            QStyledItemDelegate::paint(painter, coloured, index);
            paintPictureAfterText(painter, coloured, index);
        }
        // Only styles 2 and 3 draw lines. Each cell draws its right and bottom edge, so neighbours
        // do not double a line.
        if (gridLines_ != DottedLines && gridLines_ != SolidLines) return;
        painter->save();
        QPen pen(option.palette.color(QPalette::Mid));
        pen.setStyle(gridLines_ == DottedLines ? Qt::DotLine : Qt::SolidLine);
        painter->setPen(pen);
        const QRect r = option.rect;
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
    }

private:
    // Compares the whole text ignoring case, unlike the colour rules, which need the exact text.
    // The pointer leads into marks_ and holds only until that column's marks are set again.
    const RecordList::CellMark* markOf(const QModelIndex& index) const
    {
        const auto column = marks_.find(index.column());
        if (column == marks_.end()) return nullptr;
        const QString text = index.data(Qt::DisplayRole).toString();
        for (const RecordList::CellMark& mark : column->second)
            if (text.compare(mark.text, Qt::CaseInsensitive) == 0) return &mark;
        return nullptr;
    }

    // The cell's background and selection as usual, then the glyph.
    void paintMark(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                   const RecordList::CellMark& mark) const
    {
        QStyleOptionViewItem blank = option;
        // This fills the option from the model, text included, so the text can be cleared only
        // afterwards.
        initStyleOption(&blank, index);
        blank.text.clear();
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &blank, painter, view);
        painter->save();
        QFont font = blank.font;
        font.setBold(true);
        painter->setFont(font);
        painter->setPen(mark.colour);
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, mark.glyph);
        painter->restore();
    }

    // Where the style put the text: its rectangle less the style's text margin.
    void paintPictureAfterText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        // Drawn only where the cell's data under pictureRole_ is true.
        if (picture_.isNull() || !index.data(pictureRole_).toBool()) return;
        QStyleOptionViewItem shown = option;
        initStyleOption(&shown, index);
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        const QRect textArea = style->subElementRect(QStyle::SE_ItemViewItemText, &shown, view);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        // With a text area starting at 10, a margin of 3 and text 40 wide, the text ends at 53 and
        // the picture starts at 56.
        const int textEnd = textArea.left() + margin + QFontMetrics(shown.font).horizontalAdvance(shown.text);
        const QSize size = picture_.deviceIndependentSize().toSize();
        painter->save();
        // Keeps the picture from spilling into the next column when the cell is narrow.
        painter->setClipRect(option.rect);
        painter->drawPixmap(textEnd + 3, option.rect.top() + (option.rect.height() - size.height()) / 2, picture_);
        painter->restore();
    }

    static constexpr int DottedLines = 2;
    static constexpr int SolidLines = 3;
    int gridLines_ = 0;
    RecordList::RowBackground rowBackground_;
    std::map<int, std::vector<RecordList::CellMark>> marks_;
    std::map<int, std::vector<RecordList::TextColour>> textColours_;
    int pictureRole_ = Qt::UserRole;
    QPixmap picture_;
};

RecordList::RecordList(QWidget* parent)
    : QTreeView(parent)
    , model_(new RecordListModel(this))
    , delegate_(new RecordListDelegate(this))
{
    setModel(model_);
    setItemDelegate(delegate_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Lets the view take one row's height for all instead of measuring each, which matters in long
    // lists; rows of differing height would be laid out wrongly.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);

    // Widths are the list's own business: the stored widths text relies on
    // columns keeping their order and the last one not stretching.
    QHeaderView* heading = header();
    heading->setStretchLastSection(false);
    heading->setSectionsMovable(false);
    heading->setSectionsClickable(true);
    heading->setMinimumSectionSize(0); // narrow icon columns are stored as they are
    heading->setSortIndicatorShown(false);
    connect(heading, &QHeaderView::sectionPressed, this, &RecordList::headerPressed);
    connect(heading, &QHeaderView::sectionClicked, this, &RecordList::headerClicked);
    // The header reports every width change, including those made by code; sectionResizedByUser
    // tells them apart by applyingWidths_.
    connect(heading, &QHeaderView::sectionResized, this,
            [this](int column, int, int) { sectionResizedByUser(column); });
    watchSelection();
}

// With the connections left in place, the model's destroyed signal would call setExternalModel on
// a list already being torn down.
RecordList::~RecordList()
{
    // An external model may be one of our children, deleted after this.
    for (const QMetaObject::Connection& connection : std::as_const(externalConnections_)) disconnect(connection);
}

// Tied to the present selection model, so it has to run again whenever setModel has brought a new
// one.
void RecordList::watchSelection()
{
    // Removing rows elsewhere makes the selection model report an empty change.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                if (!selected.isEmpty() || !deselected.isEmpty()) Q_EMIT change();
            });
}

QModelIndex RecordList::rowIndex(int row, int column) const { return model()->index(row, column); }

// Shows another model, or the list's own again when given null. The list does not take ownership;
// if the external model is destroyed, the list returns to its own.
void RecordList::setExternalModel(QAbstractItemModel* external, int tagRole)
{
    externalTagRole_ = tagRole;
    QAbstractItemModel* shown = external ? external : static_cast<QAbstractItemModel*>(model_);
    // For the model already shown only the tag role changes.
    if (shown == model()) return;

    for (const QMetaObject::Connection& connection : std::as_const(externalConnections_)) disconnect(connection);
    externalConnections_.clear();
    // Read now, because the selection model that setModel brings starts out empty.
    const bool hadSelection = selectionModel()->hasSelection();
    QItemSelectionModel* previousSelection = selectionModel();
    external_ = external;
    setModel(shown);
    // The view makes a new selection model and leaves the old one to us.
    delete previousSelection;
    watchSelection();

    if (external_) {
        // A reset empties the selection without a word; the window hears of it
        // as of any other change, as it does when the list's own rows go.
        externalConnections_
            << connect(external_, &QAbstractItemModel::modelAboutToBeReset, this,
                       [this] { selectedBeforeReset_ = selectionModel()->hasSelection(); })
            << connect(external_, &QAbstractItemModel::modelReset, this, [this] {
                   // A reset may change the number of columns, so the shares are worked out again.
                   layoutFlexibleColumns();
                   // The flag is cleared as it is read, so one reset reports at most one change.
                   if (std::exchange(selectedBeforeReset_, false)) Q_EMIT change();
               })
            << connect(external_, &QObject::destroyed, this, [this] { setExternalModel(nullptr, externalTagRole_); });
    }
    applyWidths();
    if (hadSelection) Q_EMIT change();
}

void RecordList::setColumnCount(int count)
{
    model_->setColumnCount(count);
    layoutFlexibleColumns();
}

int RecordList::columnCount() const { return model()->columnCount(); }

void RecordList::setHeadings(const QStringList& headings)
{
    if (!external_) {
        model_->setHeadings(headings);
        return;
    }
    // Surplus headings are dropped, and columns beyond the given headings keep theirs.
    for (int column = 0; column < std::min(static_cast<int>(headings.size()), columnCount()); ++column)
        external_->setHeaderData(column, Qt::Horizontal, headings.at(column));
}

QStringList RecordList::headings() const
{
    if (!external_) return model_->headings();
    QStringList headings;
    for (int column = 0; column < columnCount(); ++column)
        headings << external_->headerData(column, Qt::Horizontal).toString();
    return headings;
}

void RecordList::setHeadingVisible(bool visible) { setHeaderHidden(!visible); }

// Reads one rule per column, separated by commas. "60,*,2*,25%,0" means 60 pixels, one share, two
// shares, a quarter of the list's width, and hidden. An empty or unreadable entry still takes its
// place, so later entries stay with their columns.
void RecordList::setColumnWidthsText(const QString& widths)
{
    widthsText_ = widths;
    widths_.clear();
    for (const QString& part : widths.split(QLatin1Char(','))) {
        const QString value = part.trimmed();
        ColumnWidth width;
        bool ok = false;
        if (value.endsWith(QLatin1Char('*'))) {
            const QString weight = value.chopped(1).trimmed();
            width.kind = ColumnWidth::Kind::Share;
            width.value = weight.isEmpty() ? 1.0 : weight.toDouble(&ok);
            // Weights must be above zero because the layout divides by their sum; "0*" or "x*"
            // leaves the column's width alone.
            if (!weight.isEmpty() && (!ok || width.value <= 0)) width.kind = ColumnWidth::Kind::Keep;
        } else if (value.endsWith(QLatin1Char('%'))) {
            width.value = value.chopped(1).trimmed().toDouble(&ok);
            if (ok && width.value >= 0) width.kind = ColumnWidth::Kind::Percent;
        } else if (!value.isEmpty()) {
            width.value = value.toDouble(&ok);
            if (ok && width.value >= 0) width.kind = ColumnWidth::Kind::Pixels;
        }
        widths_.push_back(width);
    }
    applyWidths();
}

// Only ever widens, and does nothing for a hidden or missing column.
void RecordList::widenColumnToFit(int column, const QString& sample)
{
    if (column < 0 || column >= columnCount() || isColumnHidden(column)) return;
    // The cell's text margins on both sides, as the style draws them.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 4;
    const int needed = fontMetrics().horizontalAdvance(sample) + margins;
    if (columnWidth(column) >= needed) return;
    // Without the flag this would count as the user's resize and turn the column's rule into Keep.
    // The layout afterwards takes the extra pixels from the share columns.
    applyingWidths_ = true;
    setColumnWidth(column, needed);
    applyingWidths_ = false;
    layoutFlexibleColumns();
}

// Each width is followed by a comma, as in "60,0,140,". Read back by setColumnWidthsText, that
// gives a fourth, empty entry, which is beyond the three columns and has no effect.
QString RecordList::actualColumnWidthsText() const
{
    QString text;
    for (const int width : actualColumnWidths()) text += QString::number(width) + QLatin1Char(',');
    return text;
}

QList<int> RecordList::actualColumnWidths() const
{
    QList<int> widths;
    // Hidden columns are written as 0, which applyWidths reads as hidden again.
    for (int column = 0; column < columnCount(); ++column)
        widths.append(isColumnHidden(column) ? 0 : columnWidth(column));
    return widths;
}

void RecordList::clearRows()
{
    if (external_) {
        // Clearing through the selection model sends change by way of watchSelection, so this
        // branch does not emit it again.
        selectionModel()->clear();
        if (rowCount() > 0) external_->removeRows(0, rowCount());
        return;
    }
    const bool hadSelection = selectionModel()->hasSelection();
    model_->clear(); // a reset clears the selection without telling
    if (hadSelection) Q_EMIT change();
}

// Returns the new row's number, or -1 when the external model refuses the row. For an external
// model, cells beyond its columns are dropped.
int RecordList::addRow(const QStringList& cells)
{
    if (!external_) return model_->appendRow(cells);
    const int row = rowCount();
    if (!external_->insertRow(row)) return -1;
    for (int column = 0; column < std::min(static_cast<int>(cells.size()), columnCount()); ++column)
        external_->setData(rowIndex(row, column), cells.at(column));
    return row;
}

// Replaces all rows. The own model takes them in one step and the selection is then looked up
// again; an external model is emptied and written row by row, and its selection is not restored.
void RecordList::setRows(std::vector<QStringList> rows)
{
    if (external_) {
        clearRows();
        for (const QStringList& cells : rows) addRow(cells);
        return;
    }
    const bool hadSelection = selectionModel()->hasSelection();
    // Taken before the refill, while the selected rows still hold their old text.
    const QStringList chosen = chosenKeys();
    model_->setRows(std::move(rows));
    // If rows were selected again, the selection model has already sent change; only a lost
    // selection is still to be reported.
    if (!keepAcrossRefill(chosen) && hadSelection) Q_EMIT change();
}

void RecordList::setRows(std::shared_ptr<const RecordRowSource> rows)
{
    // An external model cannot use a row source, so the cells are read out in full and go through
    // the other overload. A null source counts as no rows.
    if (external_) {
        std::vector<QStringList> written;
        const int count = rows ? rows->rowCount() : 0;
        written.reserve(static_cast<size_t>(std::max(count, 0)));
        for (int row = 0; row < count; ++row) written.push_back(rows->cells(row));
        setRows(std::move(written));
        return;
    }
    const bool hadSelection = selectionModel()->hasSelection();
    const QStringList chosen = chosenKeys();
    model_->setRows(std::move(rows));
    if (!keepAcrossRefill(chosen) && hadSelection) Q_EMIT change();
}

void RecordList::removeRow(int row)
{
    if (row < 0 || row >= rowCount()) return;
    // The view would hand the current row and the selection on to a
    // neighbour; a removed record leaves nothing selected instead.
    if (currentIndex().row() == row) selectionModel()->clearCurrentIndex();
    if (isRowSelected(row))
        selectionModel()->select(rowIndex(row), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    model()->removeRow(row);
}

int RecordList::rowCount() const { return model()->rowCount(); }

QString RecordList::cell(int row, int column) const
{
    if (!external_) return model_->text(row, column);
    return rowIndex(row, column).data(Qt::DisplayRole).toString();
}

void RecordList::setCell(int row, int column, const QString& text)
{
    if (!external_) model_->setText(row, column, text);
    else external_->setData(rowIndex(row, column), text);
}

void RecordList::setRowTag(int row, const QVariant& tag)
{
    // An external model keeps the tag as ordinary item data under the role given to
    // setExternalModel, so rowTag returns only what that model stores there.
    if (!external_) model_->setTag(row, tag);
    else external_->setData(rowIndex(row), tag, externalTagRole_);
}

QVariant RecordList::rowTag(int row) const
{
    if (!external_) return model_->tag(row);
    return rowIndex(row).data(externalTagRole_);
}

void RecordList::setCellBold(int row, int column, bool bold)
{
    if (!external_) {
        model_->setBold(row, column, bold);
        return;
    }
    // The font role holds a whole font, not a bold flag, so the list's font serves as the base and
    // any font the cell had is replaced.
    QFont font = this->font();
    font.setBold(bold);
    external_->setData(rowIndex(row, column), font, Qt::FontRole);
}

void RecordList::setCellTextColor(int row, int column, const QColor& colour)
{
    if (!external_) model_->setTextColor(row, column, colour);
    else external_->setData(rowIndex(row, column), colour, Qt::ForegroundRole);
}

void RecordList::setRowBackground(int row, const QColor& colour)
{
    if (!external_) {
        model_->setRowBackground(row, colour);
        return;
    }
    // The general interface has no row background, so each cell gets the colour; that also keeps
    // the delegate's row painter off these cells.
    for (int column = 0; column < columnCount(); ++column)
        external_->setData(rowIndex(row, column), colour, Qt::BackgroundRole);
}

void RecordList::setCellIcon(int row, int column, const QIcon& icon)
{
    if (!external_) model_->setIcon(row, column, icon);
    else external_->setData(rowIndex(row, column), icon, Qt::DecorationRole);
}

// The topmost selected row, not the one selected last; -1 when there is none.
int RecordList::listIndex() const
{
    const QList<int> rows = selectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

// A negative row clears the selection, while one past the end is ignored and leaves it as it was.
void RecordList::setListIndex(int row)
{
    if (row < 0) {
        selectionModel()->clear();
        return;
    }
    if (row >= rowCount()) return;
    const QModelIndex index = rowIndex(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

bool RecordList::isRowSelected(int row) const { return selectionModel()->isRowSelected(row, QModelIndex()); }

QList<int> RecordList::selectedRows() const
{
    // In one array, sorted once: a selection of the whole of a large list
    // is one range of half a million rows.
    QList<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row) rows << row;
    // Ranges come in no fixed row order and may repeat a row: 4 to 6 and 1 to 2 become 1, 2, 4, 5,
    // 6. unique drops only adjacent repeats, so the sort must come first.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void RecordList::setMultiSelect(bool on)
{
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void RecordList::setSortKeyColumn(int shownColumn, int keyColumn) { model_->setSortKeyColumn(shownColumn, keyColumn); }

// Remembers the column and order, so that the next heading click can turn them round. It leaves
// headingOrder_ alone: a sort asked for by code is not repeated after a refill, one asked for by a
// heading click is.
void RecordList::sortByColumn(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount()) return;
    sortColumn_ = column;
    sortOrder_ = order;
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(column, order);
    model()->sort(column, order);
}

int RecordList::sortedColumn() const { return sortColumn_; }

// For rows that already arrive in this order: sets the arrow and the remembered order without
// sorting. Once the user has clicked a sorting heading it does nothing, since that choice is
// applied again at each refill.
void RecordList::markSorted(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount() || headingOrder_) return;
    sortColumn_ = column;
    sortOrder_ = order;
    // Stored under the key column, so shown columns that share a key also share the direction.
    keyColumnOrders_.insert(model_->sortKeyColumn(column), order);
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(column, order);
}

void RecordList::setHeadingSorts(bool on) { headingSorts_ = on; }

void RecordList::setColumnMarks(int column, std::vector<CellMark> marks)
{
    delegate_->setMarks(column, std::move(marks));
    // A change in the delegate does not repaint the view by itself.
    viewport()->update();
}

void RecordList::setColumnTextColours(int column, std::vector<TextColour> colours)
{
    delegate_->setTextColours(column, std::move(colours));
    viewport()->update();
}

std::optional<QColor> RecordList::columnTextColour(int row, int column, bool selected) const
{
    if (!model()) return std::nullopt;
    return delegate_->textColourOf(model()->index(row, column), selected);
}

void RecordList::setPictureAfterText(int role, const QPixmap& picture)
{
    delegate_->setPictureAfterText(role, picture);
    viewport()->update();
}

void RecordList::setAlternateRows(bool on) { setAlternatingRowColors(on); }

void RecordList::setRowBackgrounds(RowBackground paint)
{
    delegate_->setRowBackgrounds(std::move(paint));
    viewport()->update();
}

void RecordList::setGridLines(int style)
{
    delegate_->setGridLines(style);
    viewport()->update();
}

RecordListModel* RecordList::listModel() const { return model_; }

void RecordList::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // Sent before the view handles the press, so a handler still sees the old selection; cellClick
    // below comes with the new one.
    Q_EMIT mouseDown(pos.x(), pos.y());
    QTreeView::mousePressEvent(event);
    // After the view's own handling, so a handler sees the clicked row selected.
    if (event->button() == Qt::LeftButton) emitCellClick(pos);
}

void RecordList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeView::mouseDoubleClickEvent(event);
    // Sent wherever the double-click lands, even below the last row, so a handler should check
    // what is selected.
    if (event->button() == Qt::LeftButton) Q_EMIT doubleClick();
}

void RecordList::paintEvent(QPaintEvent* event)
{
    // With the option on, a guard covers the whole paint. When it reports a refusal, another
    // repaint is asked for after a delay, and repaintAsked_ allows only one such timer at a time.
    if (!paintWithoutWaits_) return QTreeView::paintEvent(event);
    const guiWait::NoTurnHere painting;
    QTreeView::paintEvent(event);
    if (!painting.refused() || repaintAsked_) return;
    repaintAsked_ = true;
    // Tied to the list: a list gone meanwhile is not reached.
    QTimer::singleShot(repaintAfterRefusalMs, this, [this] {
        // Cleared before the repaint, so that a further refusal can ask again.
        repaintAsked_ = false;
        viewport()->update();
    });
}

void RecordList::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    Q_EMIT constructContextualMenu(&menu, event->pos().x(), event->pos().y());
    // A menu no handler has filled is not shown.
    if (menu.actions().isEmpty()) return;
    if (QAction* chosen = menu.exec(event->globalPos())) Q_EMIT contextualMenuAction(chosen);
}

void RecordList::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, so that the viewport has its new width when the shares are
    // measured.
    QTreeView::resizeEvent(event);
    layoutFlexibleColumns();
}

// Applies the fixed widths, then leaves shares and percentages to layoutFlexibleColumns. Columns
// without an entry keep their width, and entries beyond the last column are skipped.
void RecordList::applyWidths()
{
    applyingWidths_ = true;
    const int columns = std::min(columnCount(), static_cast<int>(widths_.size()));
    for (int column = 0; column < columns; ++column) {
        const ColumnWidth& width = widths_[static_cast<size_t>(column)];
        switch (width.kind) {
        case ColumnWidth::Kind::Keep:
            break;
        case ColumnWidth::Kind::Pixels: {
            const int pixels = static_cast<int>(std::lround(width.value));
            // Tested after rounding, so 0.4 hides the column too; a positive width shows it again.
            setColumnHidden(column, pixels == 0);
            if (pixels > 0) setColumnWidth(column, pixels);
            break;
        }
        case ColumnWidth::Kind::Share:
        case ColumnWidth::Kind::Percent:
            // Only made visible here, as a former "0" may have hidden it.
            setColumnHidden(column, false);
            break;
        }
    }
    applyingWidths_ = false;
    layoutFlexibleColumns();
}

// Shares and percentages depend on the list's width: they are worked out
// again whenever the list is resized.
void RecordList::layoutFlexibleColumns()
{
    // Works in a fixed order: percentages get their pixels, then the space taken by all columns
    // that are not shares is added up, and the shares divide what is left.
    const int columns = std::min(columnCount(), static_cast<int>(widths_.size()));
    const int available = availableWidth();
    applyingWidths_ = true;
    for (int column = 0; column < columns; ++column) {
        const ColumnWidth& width = widths_[static_cast<size_t>(column)];
        // A percentage is of the whole width, not of what the other columns leave: 25 of 400
        // pixels is 100.
        if (width.kind == ColumnWidth::Kind::Percent)
            setColumnWidth(column, static_cast<int>(available * width.value / 100.0));
    }

    double totalWeight = 0;
    int lastShare = -1;
    int used = 0;
    // Runs over all columns, since those without an entry take up room too.
    for (int column = 0; column < columnCount(); ++column) {
        const bool share = column < columns && widths_[static_cast<size_t>(column)].kind == ColumnWidth::Kind::Share;
        if (share) {
            totalWeight += widths_[static_cast<size_t>(column)].value;
            lastShare = column;
        } else if (!isColumnHidden(column)) {
            used += columnWidth(column);
        }
    }
    if (lastShare >= 0) {
        // Shares shrink to nothing, never below, when the other columns already fill the list.
        const int left = std::max(available - used, 0);
        int given = 0;
        for (int column = 0; column < lastShare; ++column) {
            const ColumnWidth& width = widths_[static_cast<size_t>(column)];
            if (width.kind != ColumnWidth::Kind::Share) continue;
            // With 100 pixels left for "*" and "2*", the first gets 33 (33.3 cut off) and the last
            // the remaining 67, so the columns end exactly at the edge.
            const int pixels = static_cast<int>(left * width.value / totalWeight);
            setColumnWidth(column, pixels);
            given += pixels;
        }
        setColumnWidth(lastShare, left - given); // the rounding remainder goes to the last share
    }
    applyingWidths_ = false;
}

int RecordList::availableWidth() const
{
    // Before the list is first shown its viewport has not been laid out yet.
    return isVisible() ? viewport()->width() : maximumViewportSize().width();
}

void RecordList::headerClicked(int column)
{
    if (!headingSorts_) return;
    // Two ways to turn a direction round. After clicks on A, B and A again, a memory per column
    // sorts A descending; the single memory below saw B last and starts A ascending again.
    if (sortOrderPerColumn_) {
        const int key = model_->sortKeyColumn(column);
        const auto last = keyColumnOrders_.constFind(key);
        const Qt::SortOrder order = last != keyColumnOrders_.cend() && *last == Qt::AscendingOrder
                                        ? Qt::DescendingOrder
                                        : Qt::AscendingOrder;
        keyColumnOrders_.insert(key, order);
        // Kept for keepAcrossRefill, which sorts new rows the same way; from here on markSorted is
        // ignored.
        headingOrder_.emplace(column, order);
        sortByColumn(column, order);
        return;
    }
    const Qt::SortOrder order = (column == sortColumn_ && sortOrder_ == Qt::AscendingOrder) ? Qt::DescendingOrder
                                                                                          : Qt::AscendingOrder;
    headingOrder_.emplace(column, order);
    sortByColumn(column, order);
}

// The first column's text identifies a row across a refill. Rows where it is empty could not be
// told apart and are left out.
QStringList RecordList::chosenKeys() const
{
    QStringList keys;
    for (const int row : selectedRows())
        if (const QString key = cell(row, 0); !key.isEmpty()) keys << key;
    return keys;
}

// Brings back sort order and selection after new rows came in, and returns whether any row was
// selected again. Sorting comes first, because it decides where the rows stand.
bool RecordList::keepAcrossRefill(const QStringList& chosen)
{
    if (headingOrder_) sortByColumn(headingOrder_->first, headingOrder_->second);
    bool kept = false;
    for (int row = 0; row < rowCount() && !chosen.isEmpty(); ++row) {
        if (!chosen.contains(cell(row, 0))) continue;
        const QModelIndex index = rowIndex(row);
        const auto how = QItemSelectionModel::Select | QItemSelectionModel::Rows;
        // The first match replaces the selection, becomes the current row and is scrolled to;
        // later ones are added. If several rows share a key, a single-selection list takes the
        // topmost.
        if (kept) selectionModel()->select(index, how);
        else selectionModel()->setCurrentIndex(index, how | QItemSelectionModel::Clear);
        if (!kept) scrollTo(index);
        kept = true;
        if (selectionMode() == QAbstractItemView::SingleSelection) break;
    }
    return kept;
}

void RecordList::sectionResizedByUser(int column)
{
    // Skips widths the list sets itself, and columns without an entry, which have no rule to
    // change.
    if (applyingWidths_ || column < 0 || column >= static_cast<int>(widths_.size())) return;
    // A column the user sized keeps that size instead of following the list.
    widths_[static_cast<size_t>(column)].kind = ColumnWidth::Kind::Keep;
}

// Reports the position inside the cell: a press at x 112 in a cell starting at 100 gives 12. A
// press on no cell sends nothing.
void RecordList::emitCellClick(const QPoint& pos)
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) return;
    const QRect rect = visualRect(index);
    Q_EMIT cellClick(index.row(), index.column(), pos.x() - rect.x(), pos.y() - rect.y());
}
