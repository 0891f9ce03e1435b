/*
 * Keeps a list of females as a one-column table model and paints its rows in the colour of their
 * sex. The model stores the rows in a vector and tells attached views about each insertion,
 * removal, reset and reordering, so the vector must change only between the matching Qt calls. The
 * delegate reads title, name and sex back through the model's roles and decides at paint time
 * whether to show the title or the plain name.
 */
#include "windows/bulkmating/femalesmodel.h"

#include "base/darkmode.h"
#include "widgets/publicvar.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace bulkmating {

FemalesModel::FemalesModel(QObject* parent) : QAbstractTableModel(parent) {}

int FemalesModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row of this flat table, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(females_.size());
}

int FemalesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant FemalesModel::data(const QModelIndex& index, int role) const
{
    // Guards the vector access below against an index whose row is past the end.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Female& row = female(index.row());
    // The display text is the title; id, plain name and sex are reached only through their own
    // roles.
    switch (role) {
    case Qt::DisplayRole: return row.titleName;
    case IdRole: return row.id;
    case NameRole: return row.name;
    case SexRole: return row.sex;
    default: return {};
    }
}

QVariant FemalesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section != 0 || role != Qt::DisplayRole) return {};
    return heading_;
}

Qt::ItemFlags FemalesModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool FemalesModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // Refuses the whole request if part of it is out of range. With 5 rows, row 3 and count 2 pass
    // (3 + 2 = 5), while count 3 removes nothing.
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount()) return false;
    // Qt wants the last row inclusive, here 3 + 2 - 1 = 4, while the erase below takes an end one
    // past it.
    beginRemoveRows(parent, row, row + count - 1);
    females_.erase(females_.begin() + row, females_.begin() + row + count);
    endRemoveRows();
    return true;
}

void FemalesModel::sort(int column, Qt::SortOrder order)
{
    if (column != 0 || females_.size() < 2) return;
    // Must come before the persistent indexes are read, since views may create some in answer to
    // this signal.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> sorted(females_.size());
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i] = static_cast<int>(i);
    // Sorts row numbers, not rows, so the old places stay known. Both directions compare strictly,
    // so equal titles keep their order either way.
    std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
        const int result = female(a).titleName.compare(female(b).titleName, Qt::CaseInsensitive);
        return order == Qt::AscendingOrder ? result < 0 : result > 0;
    });
    std::vector<Female> reordered;
    // Maps an old row to its new one. Titles C, A, B give sorted = {1, 2, 0} and newRowOf = {2, 0,
    // 1}: C moves from row 0 to row 2.
    std::vector<int> newRowOf(females_.size());
    for (size_t place = 0; place < sorted.size(); ++place) {
        reordered.push_back(females_[static_cast<size_t>(sorted[place])]);
        newRowOf[static_cast<size_t>(sorted[place])] = static_cast<int>(place);
    }
    females_ = std::move(reordered);
    QModelIndexList after;
    // Moves selections and other persistent indexes along with their females; without this they
    // would point at whoever now stands in the old row.
    for (const QModelIndex& old : before) after << index(newRowOf[static_cast<size_t>(old.row())], old.column());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FemalesModel::setHeading(const QString& heading)
{
    heading_ = heading;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, 0);
}

// Adds at the end without looking for a duplicate id or keeping the sort order; `contains` answers
// the first question.
void FemalesModel::append(const Female& female)
{
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    females_.push_back(female);
    endInsertRows();
}

void FemalesModel::clear()
{
    // An empty model skips the reset, which would make views drop their state for nothing.
    if (females_.empty()) return;
    beginResetModel();
    females_.clear();
    endResetModel();
}

bool FemalesModel::contains(const QString& id) const
{
    return std::any_of(females_.cbegin(), females_.cend(), [&id](const Female& female) { return female.id == id; });
}

// Follows the present row order, so a sort changes the order of the ids too.
QStringList FemalesModel::ids() const
{
    QStringList result;
    for (const Female& female : females_) result << female.id;
    return result;
}

namespace {

// White on a selected row; else blue for a male and purple for a female (the
// program's own colours in dark mode), the list's text colour otherwise.
QColor sexColour(const QString& sex, bool selected, bool dark, const QColor& listText)
{
    // Tested first, so a selected row is white whatever its sex.
    if (selected) return Qt::white;
    if (sex.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0) return dark ? publicVar.FontM : QColor(0, 0, 255);
    if (sex.compare(QLatin1String("female"), Qt::CaseInsensitive) == 0)
        return dark ? publicVar.FontF : QColor(128, 0, 128);
    return listText;
}

} // namespace

// `showTitles` is asked at each paint, so a changed choice shows after a repaint without touching
// the model.
FemalesDelegate::FemalesDelegate(std::function<bool()> showTitles, QObject* parent)
    : QStyledItemDelegate(parent), showTitles_(std::move(showTitles))
{
}

void FemalesDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The row's background and selection as the list draws them, without its text.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // Has to follow initStyleOption, which fills in the display text; otherwise the style would
    // draw the title beneath the text drawn below.
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    // With no function given, the plain name is shown.
    const bool titles = showTitles_ && showTitles_();
    const QString text = index.data(titles ? Qt::DisplayRole : FemalesModel::NameRole).toString();
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    // Drawing at a point neither wraps nor shortens the text, so the clip cuts a long name at the
    // row's edge.
    painter->setClipRect(option.rect);
    painter->setFont(option.font);
    painter->setPen(sexColour(index.data(FemalesModel::SexRole).toString(), selected, darkmode::isDark(option.palette),
                              option.palette.color(QPalette::Text)));
    const QFontMetrics metrics = painter->fontMetrics();
    // Centres the text by its baseline. In a row of height 20 at top 0, with ascent 12 and descent
    // 4, it is (20 + 12 - 4) / 2 = 14, so the text spans 2 to 18.
    const int baseline = option.rect.top() + (option.rect.height() + metrics.ascent() - metrics.descent()) / 2;
    painter->drawText(QPoint(option.rect.left() + 2, baseline), text);
    // Gives the painter back its clip, font and pen for the next row.
    painter->restore();
}

} // namespace bulkmating
