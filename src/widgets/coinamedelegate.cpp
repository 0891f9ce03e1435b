#include "widgets/coinamedelegate.h"

#include "base/darkmode.h"
#include "base/pictures.h"
#include "widgets/publicvar.h"
#include "widgets/rowpainting.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

CoiNameDelegate::CoiNameDelegate(int sexRole, int myStockRole, QObject* parent)
    : QStyledItemDelegate(parent), sexRole_(sexRole), myStockRole_(myStockRole)
{
}

std::optional<QColor> CoiNameDelegate::nameColour(const QString& sex, bool selected, const QPalette& palette)
{
    if (selected) return QColor(Qt::white);
    const bool dark = darkmode::isDark(palette);
    if (sex.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0)
        return dark ? publicVar.FontM : QColor(0, 0, 255);
    if (sex.compare(QLatin1String("female"), Qt::CaseInsensitive) == 0)
        return dark ? publicVar.FontF : QColor(128, 0, 128);
    return std::nullopt;
}

void CoiNameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    displayGraphics::paintRows(painter, option.rect, index.row(), option.palette);
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    const QVariant sex = index.data(sexRole_);
    if (sex.isValid()) {
        if (const auto colour = nameColour(sex.toString(), option.state & QStyle::State_Selected, option.palette)) {
            shown.palette.setColor(QPalette::Text, *colour);
            shown.palette.setColor(QPalette::HighlightedText, *colour);
        }
    }
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, view);

    if (!index.data(myStockRole_).toBool()) return;
    const QPixmap& heart = pictures::heart_8();
    const QRect textArea = style->subElementRect(QStyle::SE_ItemViewItemText, &shown, view);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int textEnd = textArea.left() + margin + QFontMetrics(shown.font).horizontalAdvance(shown.text);
    painter->save();
    painter->setClipRect(option.rect);
    painter->drawPixmap(textEnd + 3, option.rect.top() + 3, heart);
    painter->restore();
}
