/*
 * Scales a picture to the widget as it is set and paints that copy centred; a press is ignored, so
 * that Qt offers it to the parent, and signalled.
 */
#include "widgets/controls/imagewell.h"

#include <QMouseEvent>
#include <QPainter>

ImageWell::ImageWell(QWidget* parent) : QWidget(parent)
{
    // Transparent where there is no picture: the window's background shows.
    setAttribute(Qt::WA_NoSystemBackground);
}

void ImageWell::setImage(const QPixmap& picture)
{
    // A 200x100 picture in a 50x50 well is kept as 50x25.
    image_ = picture.isNull() ? QPixmap()
                              : picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    update();
}

void ImageWell::paintEvent(QPaintEvent*)
{
    if (image_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap((width() - image_.width()) / 2, (height() - image_.height()) / 2, image_);
}

void ImageWell::mousePressEvent(QMouseEvent* event)
{
    event->ignore();  // not consumed
    Q_EMIT pressed();
}

