/*
 * Paints a fill, then a picture, then whatever a paint handler adds, and turns the left button
 * into press and release signals. The setters store a value and ask for a repaint where it shows;
 * paintEvent draws from what is stored. pressed_ ties a release to its press and, with the pressed
 * look on, hides the picture in between.
 */
#include "widgets/controls/picturebutton.h"
#include "widgets/controls/controlmenu.h"

#include <QPainter>

PictureButton::PictureButton(QWidget* parent) : QWidget(parent) {}

void PictureButton::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PictureButton::setFingerCursor(bool on)
{
    if (on)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (fill_.isValid()) painter.fillRect(rect(), fill_);
    if (!picture_.isNull() && !(pressedLook_ && pressed_)) {
        // Pictures are drawn at their own size from the top left, scaled down
        // only when the canvas is smaller.
        QSize size = picture_.deviceIndependentSize().toSize();
        // A 32x16 picture on a 16x16 canvas is drawn 16x8; a smaller one is not enlarged.
        if (size.width() > width() || size.height() > height())
            size.scale(this->size(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(QPoint(0, 0), size), picture_);
    }
    // The painter is active only during this call, so a handler must not keep it.
    Q_EMIT paint(&painter);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    update();
    Q_EMIT mouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that took the press, even when the pointer has left it.
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    update();
    Q_EMIT mouseUp(event->position().toPoint().x(), event->position().toPoint().y());
}

void PictureButton::enterEvent(QEnterEvent*)
{
    Q_EMIT mouseEnter();
}

void PictureButton::leaveEvent(QEvent*)
{
    Q_EMIT mouseExit();
}

void PictureButton::contextMenuEvent(QContextMenuEvent* event)
{
    controlmenu::run(this, event);
}
