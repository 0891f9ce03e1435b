#include "widgets/recordlistsource.h"

#include "widgets/controls/recordlist.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTreeView>

RecordListSource::RecordListSource(const QTreeView& list)
    : view_(list), records_(qobject_cast<const RecordList*>(&list))
{
    const int columns = columnCount();
    for (int column = 0; column < columns; ++column)
        widths_.append(list.isColumnHidden(column) ? 0 : list.columnWidth(column));
}

std::unique_ptr<RecordListSource> RecordListSource::of(const QWidget* control)
{
    if (!control) return nullptr;
    if (const auto* view = qobject_cast<const QTreeView*>(control)) return std::make_unique<RecordListSource>(*view);
    if (const auto* view = control->findChild<const QTreeView*>()) return std::make_unique<RecordListSource>(*view);
    return nullptr;
}

int RecordListSource::columnCount() const { return view_.model() ? view_.model()->columnCount() : 0; }

int RecordListSource::actualWidth(int column) const { return widths_.value(column); }

QString RecordListSource::heading(int column) const
{
    if (records_) return records_->headings().value(column);
    return view_.model() ? view_.model()->headerData(column, Qt::Horizontal).toString() : QString();
}

bool RecordListSource::headingVisible() const { return !view_.isHeaderHidden(); }

ListSource::Alignment RecordListSource::alignment(int column) const
{
    // A column's cells share one alignment; the first row tells it.
    if (rowCount() == 0) return Alignment::Default;
    const QVariant value = view_.model()->index(0, column).data(Qt::TextAlignmentRole);
    if (!value.isValid()) return Alignment::Default;
    const Qt::Alignment horizontal = Qt::Alignment(value.toInt()) & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter) return Alignment::Centre;
    if (horizontal & Qt::AlignRight) return Alignment::Right;
    return Alignment::Left;
}

int RecordListSource::rowCount() const { return view_.model() ? view_.model()->rowCount() : 0; }

QString RecordListSource::cell(int row, int column) const
{
    if (records_) return records_->cell(row, column);
    return view_.model()->index(row, column).data(Qt::DisplayRole).toString();
}

QVariant RecordListSource::rowTag(int row) const
{
    if (records_) return records_->rowTag(row);
    return view_.model()->index(row, 0).data(Qt::UserRole);
}

QFont RecordListSource::cellFont(int row, int column) const
{
    const QVariant font = view_.model()->index(row, column).data(Qt::FontRole);
    return font.isValid() ? font.value<QFont>() : view_.font();
}

bool RecordListSource::cellBold(int row, int column) const { return cellFont(row, column).bold(); }

bool RecordListSource::cellItalic(int row, int column) const { return cellFont(row, column).italic(); }

bool RecordListSource::cellUnderline(int row, int column) const { return cellFont(row, column).underline(); }

bool RecordListSource::isRowSelected(int row) const
{
    const QItemSelectionModel* selection = view_.selectionModel();
    return selection && selection->isRowSelected(row, QModelIndex());
}

QString RecordListSource::fontFamily() const { return view_.font().family(); }

double RecordListSource::fontSize() const
{
    const QFont font = view_.font();
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
}

bool RecordListSource::carriesSexMarkers() const
{
    return records_ ? records_->carriesSexMarkers() : true;
}
