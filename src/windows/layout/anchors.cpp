#include "windows/layout/anchors.h"

#include "windows/layout/controlspec.h"

#include <QResizeEvent>

namespace layout {

AnchorKeeper::AnchorKeeper(QWidget* parent) : QObject(parent), lastSize_(parent->size())
{
    setObjectName(QStringLiteral("anchorKeeper"));
    parent->installEventFilter(this);
}

void AnchorKeeper::attach(QWidget* control, unsigned anchors)
{
    QWidget* parent = control ? control->parentWidget() : nullptr;
    if (!parent) return;
    // Left and top alone need nothing: a size change leaves those edges put.
    if ((anchors & (LockRight | LockBottom)) == 0) return;
    auto* keeper = parent->findChild<AnchorKeeper*>(QStringLiteral("anchorKeeper"), Qt::FindDirectChildrenOnly);
    if (!keeper) keeper = new AnchorKeeper(parent);
    keeper->entries_.push_back({control, anchors});
}

bool AnchorKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Resize || watched != parent()) return false;
    const QSize now = static_cast<QResizeEvent*>(event)->size();
    const int dx = now.width() - lastSize_.width();
    const int dy = now.height() - lastSize_.height();
    lastSize_ = now;
    if (dx == 0 && dy == 0) return false;
    for (const Entry& entry : entries_) {
        if (!entry.control) continue;
        QRect box = entry.control->geometry();
        if (entry.anchors & LockRight) {
            if (entry.anchors & LockLeft)
                box.setWidth(std::max(0, box.width() + dx));
            else
                box.moveLeft(box.left() + dx);
        }
        if (entry.anchors & LockBottom) {
            if (entry.anchors & LockTop)
                box.setHeight(std::max(0, box.height() + dy));
            else
                box.moveTop(box.top() + dy);
        }
        entry.control->setGeometry(box);
    }
    return false;
}

} // namespace layout
