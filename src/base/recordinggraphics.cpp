#include "base/recordinggraphics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>

RecordingGraphics::RecordingGraphics(double width, double height) : width_(width), height_(height) {}

void RecordingGraphics::drawRect(double x, double y, double width, double height)
{
    items_.push_back({.kind = Kind::Rect, .colour = foreColor(), .size = penWidth(),
                      .rect = QRectF(x, y, width, height)});
}

void RecordingGraphics::drawLine(double x1, double y1, double x2, double y2)
{
    items_.push_back({.kind = Kind::Line, .colour = foreColor(), .size = penWidth(),
                      .points = QPolygonF({QPointF(x1, y1), QPointF(x2, y2)})});
}

void RecordingGraphics::drawPolylines(const QList<QPolygonF>& polylines)
{
    for (const QPolygonF& line : polylines) {
        if (line.size() < 2) continue;
        items_.push_back({.kind = Kind::Polyline, .colour = foreColor(), .size = penWidth(), .points = line});
    }
}

void RecordingGraphics::drawString(const QString& text, double x, double y)
{
    items_.push_back({.kind = Kind::Text, .colour = foreColor(), .size = textSize(), .text = text,
                      .position = QPointF(x, y)});
}

void RecordingGraphics::drawMarks(const QPolygonF& centres)
{
    for (const QPointF& centre : centres)
        items_.push_back({.kind = Kind::Mark, .colour = foreColor(), .size = textSize(), .points = QPolygonF({centre})});
}

double RecordingGraphics::stringWidth(const QString& text) const
{
    // A point is a pixel on a 72-dpi picture.
    QImage picture(1, 1, QImage::Format_ARGB32);
    picture.setDotsPerMeterX(2835);
    picture.setDotsPerMeterY(2835);
    QFont font;
    font.setPointSizeF(std::max(0.1, textSize()));
    return QFontMetricsF(font, &picture).horizontalAdvance(text);
}

std::vector<RecordingGraphics::Item> RecordingGraphics::itemsOf(Kind kind) const
{
    std::vector<Item> result;
    for (const Item& item : items_)
        if (item.kind == kind) result.push_back(item);
    return result;
}

QStringList RecordingGraphics::texts() const
{
    QStringList result;
    for (const Item& item : items_)
        if (item.kind == Kind::Text) result << item.text;
    return result;
}

const RecordingGraphics::Item* RecordingGraphics::findText(const QString& text) const
{
    for (const Item& item : items_)
        if (item.kind == Kind::Text && item.text == text) return &item;
    return nullptr;
}
