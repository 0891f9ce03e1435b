/*
 * Paints a widget as one filled and outlined shape. The setters store their values and ask for a
 * repaint; paintEvent derives the shape from them each time, filling first so the border lies on
 * top. Pointer entry and exit are passed on as signals.
 */
#include "widgets/controls/rectanglecontrol.h"

#include <QPainter>
#include <QPainterPath>

RectangleControl::RectangleControl(QWidget* parent) : QWidget(parent) {}

void RectangleControl::setFillColor(const QColor& colour)
{
    fill_ = colour;
    update();
}

void RectangleControl::setBorder(int thickness, const QColor& colour, const QColor& bottomRight)
{
    borderThickness_ = thickness;
    border_ = colour;
    borderBottomRight_ = bottomRight;
    update();
}

void RectangleControl::setCornerRadius(int radius)
{
    radius_ = radius;
    update();
}

void RectangleControl::setTransparentFill(bool on)
{
    transparent_ = on;
    update();
}

void RectangleControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, radius_ > 0);
    // A pen is centred on its path, so the box is drawn in by half the border: a thickness of 3
    // insets it by 1.5 and the stroke covers 0 to 3, inside the widget.
    const qreal half = borderThickness_ / 2.0;
    const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
    QPainterPath path;
    // The stored radius acts as the corner's diameter: 10 gives arcs of radius 5.
    if (radius_ > 0)
        path.addRoundedRect(box, radius_ / 2.0, radius_ / 2.0);
    else
        path.addRect(box);
    if (!transparent_ && fill_.isValid()) painter.fillPath(path, fill_);
    if (borderThickness_ <= 0 || !border_.isValid()) return;
    // Two colours need square corners. The bottom and right lines come last, so they win where the
    // corners meet.
    if (radius_ == 0 && borderBottomRight_.isValid() && borderBottomRight_ != border_) {
        // A raised look: light top and left, dark bottom and right.
        QPen pen(border_, borderThickness_);
        painter.setPen(pen);
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        pen.setColor(borderBottomRight_);
        painter.setPen(pen);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
        return;
    }
    painter.setPen(QPen(border_, borderThickness_));
    painter.drawPath(path);
}

void RectangleControl::enterEvent(QEnterEvent*)
{
    Q_EMIT mouseEnter();
}

void RectangleControl::leaveEvent(QEvent*)
{
    Q_EMIT mouseExit();
}
