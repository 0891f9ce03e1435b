#include "windows/printdesigner/previewcanvas.h"

#include <QPaintEvent>
#include <QPainter>

PreviewCanvas::PreviewCanvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PreviewCanvas::setBackdrop(const QPixmap& backdrop)
{
    backdrop_ = backdrop;
    update();
}

void PreviewCanvas::setImage(const QImage& image)
{
    image_ = image;
    update();
}

void PreviewCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    if (!backdrop_.isNull()) painter.drawPixmap(rect(), backdrop_);
    if (!image_.isNull()) painter.drawImage(QPoint(0, 0), image_);
}
