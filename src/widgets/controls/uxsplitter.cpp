#include "widgets/controls/uxsplitter.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Moves a control's edge facing the bar by `moveBy` and changes its size by
// `resizeBy`, along the bar's axis. A size never goes below nothing; what was
// cut off is kept in `overdrawn` and paid off first on the way back.
void followBar(QWidget& control, int& overdrawn, int moveBy, int resizeBy, bool horizontal)
{
    QRect geometry = control.geometry();
    const int size = horizontal ? geometry.height() : geometry.width();
    // A size set by the program since then replaces what was owed.
    const int owed = size == 0 ? overdrawn : 0;
    const int wanted = size - owed + resizeBy;
    const int shown = std::max(wanted, 0);
    overdrawn = shown - wanted;
    if (horizontal) {
        geometry.moveTop(geometry.top() + moveBy);
        geometry.setHeight(shown);
    } else {
        geometry.moveLeft(geometry.left() + moveBy);
        geometry.setWidth(shown);
    }
    control.setGeometry(geometry);
}

} // namespace

uxSplitter::uxSplitter(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    updateCursor();
    // Before the holder's handlers: the bar has its designed shape by now.
    connect(this, &uxSplitter::open, this, &uxSplitter::updateCursor);
}

void uxSplitter::AddControl(QWidget* control, bool before)
{
    if (control) controls_[before ? GrowBefore : ShrinkAfter].push_back({control, 0});
}

void uxSplitter::AddControlNoResize(QWidget* control, bool before)
{
    if (control) controls_[before ? TravelBefore : TravelAfter].push_back({control, 0});
}

void uxSplitter::clearControls()
{
    for (std::vector<Registered>& list : controls_) list.clear();
}

void uxSplitter::MoveSplitter(int deltaX, int deltaY)
{
    moveTo(position() + (isHorizontalBar() ? deltaY : deltaX));
}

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
    // Holders see the bar moved and the controls still where they were.
    Q_EMIT SplitterMoved(x(), y());
    endDocking();
    shiftControls(delta);
    return target;
}

void uxSplitter::Dock(bool before)
{
    if (IsDocked()) return;
    // Also docked when the limits leave no room to move.
    moveTo(dockTarget(before));
    docked_ = before ? uxSplitterIs::DockedBefore : uxSplitterIs::DockedAfter;
    Q_EMIT Docked(before);
}

void uxSplitter::release()
{
    if (IsDocked()) return;
    const int place = position();
    if (DockBefore && place < DockBeforeSize)
        Dock(true);
    else if (DockAfter && parentWidget() && place > parentExtent() - DockAfterSize)
        Dock(false);
}

int uxSplitter::position() const { return isHorizontalBar() ? y() : x(); }

bool uxSplitter::isHorizontalBar() const { return height() < width(); }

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
    if (event->button() != Qt::LeftButton || IsDocked()) return;
    if (DoubleClickAction == 1)
        Dock(true);
    else if (DoubleClickAction == 2)
        Dock(false);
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

int uxSplitter::dockTarget(bool before) const
{
    return before ? MinBeforeArea : parentExtent() - MinAfterArea;
}

void uxSplitter::endDocking()
{
    if (!IsDocked()) return;
    const bool wasBefore = docked_ == uxSplitterIs::DockedBefore;
    docked_ = uxSplitterIs::NotDocked;
    Q_EMIT Undocked(wasBefore);
}

void uxSplitter::shiftControls(int delta)
{
    const bool horizontal = isHorizontalBar();
    for (int list = GrowBefore; list < ListCount; ++list) {
        const int moveBy = list == GrowBefore ? 0 : delta;
        const int resizeBy = list == GrowBefore ? delta : list == ShrinkAfter ? -delta : 0;
        for (Registered& entry : controls_[list]) {
            // Destroyed since it was registered.
            if (entry.widget) followBar(*entry.widget, entry.overdrawn, moveBy, resizeBy, horizontal);
        }
    }
}

void uxSplitter::updateCursor() { setCursor(isHorizontalBar() ? Qt::SplitVCursor : Qt::SplitHCursor); }
