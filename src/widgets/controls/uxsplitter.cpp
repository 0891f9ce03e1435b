#include "widgets/controls/uxsplitter.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

uxSplitter::uxSplitter(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    updateCursor();
}

void uxSplitter::AddControl(QWidget* control, bool before)
{
    if (control) controls_.push_back({control, before, 0});
}

void uxSplitter::clearControls() { controls_.clear(); }

int uxSplitter::moveTo(int target)
{
    // The near limit wins when the parent is too small for both.
    if (parentWidget()) target = std::min(target, parentExtent() - MinAfterArea);
    target = std::max(target, MinBeforeArea);

    const int delta = target - position();
    if (delta == 0) return target;
    if (isHorizontalBar())
        move(x(), target);
    else
        move(target, y());
    shiftControls(delta);
    Q_EMIT moved(target);
    return target;
}

void uxSplitter::release()
{
    const int place = position();
    if (DockBefore && place < DockBeforeSize) {
        moveTo(MinBeforeArea);
    } else if (DockAfter && DockAfterSize > 0 && parentWidget() && parentExtent() - place < DockAfterSize) {
        moveTo(parentExtent() - MinAfterArea);
    }
}

int uxSplitter::position() const { return isHorizontalBar() ? y() : x(); }

bool uxSplitter::isHorizontalBar() const { return height() <= width(); }

void uxSplitter::paintEvent(QPaintEvent*)
{
    if (!HasBackColor) return;
    QPainter painter(this);
    painter.fillRect(rect(), BackColor);
}

void uxSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    dragging_ = true;
    dragOffset_ = along(event->globalPosition().toPoint()) - position();
    event->accept();
}

void uxSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_) return;
    // Global positions: the bar moves under the pointer, the screen does not.
    moveTo(along(event->globalPosition().toPoint()) - dragOffset_);
    event->accept();
}

void uxSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_ || event->button() != Qt::LeftButton) return;
    moveTo(along(event->globalPosition().toPoint()) - dragOffset_);
    dragging_ = false;
    release();
    event->accept();
}

void uxSplitter::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    if (DoubleClickAction == 1)
        moveTo(MinBeforeArea);
    else if (DoubleClickAction == 2 && parentWidget())
        moveTo(parentExtent() - MinAfterArea);
}

void uxSplitter::enterEvent(QEnterEvent* event)
{
    updateCursor();
    QWidget::enterEvent(event);
}

void uxSplitter::resizeEvent(QResizeEvent* event)
{
    updateCursor(); // the orientation follows the bar's shape
    QWidget::resizeEvent(event);
}

int uxSplitter::parentExtent() const
{
    const QWidget* parent = parentWidget();
    if (!parent) return 0;
    return isHorizontalBar() ? parent->height() : parent->width();
}

int uxSplitter::along(const QPoint& point) const { return isHorizontalBar() ? point.y() : point.x(); }

void uxSplitter::shiftControls(int delta)
{
    const bool horizontal = isHorizontalBar();
    for (Registered& entry : controls_) {
        QWidget* control = entry.widget;
        if (!control) continue; // destroyed since it was registered
        QRect geometry = control->geometry();
        const int size = horizontal ? geometry.height() : geometry.width();
        // A size set by the program since then replaces what was owed.
        const int owed = size == 0 ? entry.overdrawn : 0;
        const int wanted = size - owed + (entry.before ? delta : -delta);
        const int shown = std::max(wanted, 0);
        entry.overdrawn = shown - wanted;
        if (horizontal) {
            if (!entry.before) geometry.moveTop(geometry.top() + delta);
            geometry.setHeight(shown);
        } else {
            if (!entry.before) geometry.moveLeft(geometry.left() + delta);
            geometry.setWidth(shown);
        }
        control->setGeometry(geometry);
    }
}

void uxSplitter::updateCursor() { setCursor(isHorizontalBar() ? Qt::SplitVCursor : Qt::SplitHCursor); }
