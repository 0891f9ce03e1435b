#include "engine/charts/chartpainter.h"

#include "base/pictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>

namespace charts {
namespace {

// The smallest size a label's text is brought down to so that it fits.
constexpr int smallestFittedSize = 6;
// How far an item's drawing may reach past its rectangle (a line of text in a
// low label, a line of no height).
constexpr double overhang = 100;

// The text broken into the lines it takes at a width (one line when the
// label is single-line), measured on the device drawn on.
QStringList layoutLines(const QString& text, const QFont& font, QPaintDevice* device, double width, bool multiline)
{
    QStringList lines;
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(multiline ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// How many whole lines of the font a height holds; the first line always shows.
int linesThatFit(const QFontMetricsF& metrics, double height)
{
    int count = 1;
    while ((count + 1) * metrics.lineSpacing() - metrics.leading() <= height) ++count;
    return count;
}

// The height of the font's em square on the device.
double emHeight(const QFont& font, QPaintDevice* device)
{
    return font.pointSizeF() * QFontMetricsF(font, device).fontDpi() / 72.0;
}

bool fits(const QStringList& lines, const QFontMetricsF& metrics, const QRectF& rect)
{
    if (lines.size() > linesThatFit(metrics, rect.height())) return false;
    for (const QString& line : lines)
        if (metrics.horizontalAdvance(line) > rect.width()) return false;
    return true;
}

// Word-wrapped within the rectangle and clipped to it. Only whole lines are
// drawn, the last shown one ending in an ellipsis when text is left over. A
// heading or certificate text too large for its rectangle (a large text size)
// is drawn smaller until it fits. A box is made smaller only until its
// font's em fits its height, which its column shares, so the names of a
// column line up and a large text size never runs one box's name into the
// next.
void paintText(QPainter& painter, const ChartItem& item, const QFont& standard)
{
    if (item.text.isEmpty()) return;
    const ItemFont& design = item.design ? item.design->font : ItemFont{};
    const QRectF rect = item.place.toRectF();
    QPaintDevice* device = painter.device();
    QFont font = itemFont(item, standard);
    QStringList lines = layoutLines(item.text, font, device, rect.width(), design.multiline);
    if (item.family != Family::Box) {
        while (!fits(lines, QFontMetricsF(font, device), rect) && font.pointSize() > smallestFittedSize) {
            font.setPointSize(font.pointSize() - 1);
            lines = layoutLines(item.text, font, device, rect.width(), design.multiline);
        }
    } else if (emHeight(font, device) > rect.height() && font.pointSize() > smallestFittedSize) {
        while (emHeight(font, device) > rect.height() && font.pointSize() > smallestFittedSize)
            font.setPointSize(font.pointSize() - 1);
        lines = layoutLines(item.text, font, device, rect.width(), design.multiline);
    }
    const QFontMetricsF metrics(font, device);
    const int shown = std::min(static_cast<int>(lines.size()), linesThatFit(metrics, rect.height()));
    const int align = (design.align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop |
                      Qt::TextSingleLine;

    painter.save();
    // A rectangle lower than one line still shows that line whole.
    painter.setClipRect(QRectF(rect.topLeft(), QSizeF(rect.width(), std::max(rect.height(), metrics.height()))),
                        Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(item.colour);
    for (int i = 0; i < shown; ++i) {
        QString line = lines.at(i);
        const bool lastShown = i == shown - 1;
        if (lastShown && lines.size() > shown) line = lines.mid(i).join(QLatin1Char(' '));
        if (lastShown || metrics.horizontalAdvance(line) > rect.width())
            line = metrics.elidedText(line, Qt::ElideRight, rect.width());
        const QRectF lineRect(rect.left(), rect.top() + i * metrics.lineSpacing(), rect.width(), metrics.height());
        painter.drawText(lineRect, align, line);
    }
    painter.restore();
}

// The part of the chart's coordinates that reaches the device.
QRectF shownArea(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    const QRectF page(0, 0, device->width(), device->height());
    bool invertible = false;
    const QTransform back = painter.combinedTransform().inverted(&invertible);
    return invertible ? back.mapRect(page) : page;
}

// A canvas's own picture at its top left, clipped to it.
void paintFrame(QPainter& painter, const ChartItem& item)
{
    if (!item.design || !item.design->backdrop) return;
    const QPixmap& picture = pictures::byName(QString::fromLatin1(item.design->backdrop));
    if (picture.isNull()) return;
    const QRectF rect = item.place.toRectF();
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawPixmap(rect.topLeft(), picture);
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
    // Items parked far off the page are skipped: the paint engine's own
    // coordinates do not reach that far.
    const QRectF area = shownArea(painter);
    for (const ChartItem& item : items) {
        if (!item.visible) continue;
        const QRectF rect = item.place.toRectF();
        if (!area.intersects(rect.adjusted(-overhang, -overhang, overhang, overhang))) continue;
        switch (item.kind) {
        case ItemKind::Label: paintText(painter, item, standard); break;
        case ItemKind::Canvas:
            if (item.family == Family::Bracket) paintBracket(painter, rect, item.colour);
            else paintFrame(painter, item);
            break;
        case ItemKind::Line:
            painter.save();
            painter.setPen(QPen(item.colour, 1));
            painter.drawLine(rect.topLeft(), rect.bottomRight());
            painter.restore();
            break;
        }
    }
}

} // namespace charts
