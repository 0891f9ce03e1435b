#include "widgets/pickerdelegate.h"

#include "base/pictures.h"
#include "data/search/pickerquery.h"
#include "widgets/publicvar.h"
#include "widgets/pickerlistmodel.h"

#include <QApplication>
#include <QPainter>

PickerDelegate::SexColours PickerDelegate::coloursFor(bool dark)
{
    if (dark) return {publicVar.FontM, publicVar.FontF};
    return {QColor(0, 0, 255), QColor(128, 0, 128)};
}

QColor PickerDelegate::textColour(const QString& sex, bool selected, const SexColours& colours)
{
    if (selected) return Qt::white;
    if (sex.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0) return colours.male;
    if (sex.compare(QLatin1String("female"), Qt::CaseInsensitive) == 0) return colours.female;
    return {};
}

PickerDelegate::PickerDelegate(QObject* parent) : QStyledItemDelegate(parent), colours_(coloursFor(false)) {}

void PickerDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    const QStyle* style = background.widget ? background.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, background.widget);

    const bool selected = option.state & QStyle::State_Selected;
    const QColor colour = textColour(index.data(PickerListModel::SexRole).toString(), selected, colours_);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect cell = option.rect.adjusted(2, 0, -1, 0);

    painter->save();
    painter->setClipRect(option.rect);
    painter->setFont(option.font);
    painter->setPen(colour.isValid() ? colour : option.palette.color(QPalette::Text));
    painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    if (index.column() == pickerQuery::Name && index.data(PickerListModel::MyStockRole).toBool()) {
        const int textWidth = QFontMetrics(option.font).horizontalAdvance(text);
        painter->drawPixmap(cell.left() + textWidth + 3, option.rect.top() + 3, pictures::heart_8());
    }
    painter->restore();
}
