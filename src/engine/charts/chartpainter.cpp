#include "engine/charts/chartpainter.h"

#include "base/pictures.h"

#include <QPainter>

namespace charts {
namespace {

void paintText(QPainter& painter, const ChartItem& item, const QFont& standard)
{
    if (item.text.isEmpty()) return;
    const ItemFont& design = item.design ? item.design->font : ItemFont{};
    int flags = Qt::AlignTop;
    flags |= design.align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    flags |= design.multiline ? Qt::TextWordWrap : Qt::TextSingleLine;
    painter.save();
    painter.setClipRect(item.rect, Qt::IntersectClip);
    painter.setFont(itemFont(item, standard));
    painter.setPen(item.colour);
    painter.drawText(item.rect, flags, item.text);
    painter.restore();
}

void paintFrame(QPainter& painter, const ChartItem& item)
{
    const QPixmap& picture = item.family == Family::Picture ? pictures::Pic_position() : pictures::Logo_position();
    if (picture.isNull()) return;
    painter.save();
    painter.setClipRect(item.rect, Qt::IntersectClip);
    painter.drawPixmap(item.rect.topLeft(), picture);
    painter.restore();
}

} // namespace

QFont itemFont(const ChartItem& item, const QFont& standard)
{
    QFont font = standard;
    const ItemFont design = item.design ? item.design->font : ItemFont{};
    if (design.family) font.setFamily(QString::fromUtf8(design.family));
    if (item.fontSize > 0) font.setPointSize(item.fontSize);
    font.setBold(item.bold);
    font.setItalic(design.italic);
    return font;
}

void paintBracket(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    const double height = rect.height();
    const QPointF origin = rect.topLeft();
    painter.fillRect(QRectF(origin + QPointF(0, 0), QSizeF(8, 1)), colour);
    painter.fillRect(QRectF(origin + QPointF(0, 0), QSizeF(1, height * 0.25)), colour);
    painter.fillRect(QRectF(origin + QPointF(0, height * 0.75), QSizeF(1, height * 0.25)), colour);
    painter.fillRect(QRectF(origin + QPointF(0, height - 1), QSizeF(8, 1)), colour);
}

void paintChart(QPainter& painter, std::span<const ChartItem> items, const QFont& standard)
{
    for (const ChartItem& item : items) {
        if (!item.visible) continue;
        switch (item.kind) {
        case ItemKind::Label: paintText(painter, item, standard); break;
        case ItemKind::Canvas:
            if (item.family == Family::Bracket) paintBracket(painter, item.rect, item.colour);
            else paintFrame(painter, item);
            break;
        case ItemKind::Line:
            painter.save();
            painter.setPen(QPen(item.colour, 1));
            painter.drawLine(item.rect.topLeft(), QPoint(item.rect.left() + item.rect.width(), item.rect.top()));
            painter.restore();
            break;
        }
    }
}

} // namespace charts
