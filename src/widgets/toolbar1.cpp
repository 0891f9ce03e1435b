#include "widgets/toolbar1.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>

namespace {
// Marks a menu already passed on by a toolbar, so re-adding or changing its
// item never connects it twice.
const char* const watchedBy = "toolbar1WatchedBy";
} // namespace

Toolbar1::Toolbar1(QWidget* parent) : QToolBar(parent) {}

void Toolbar1::actionEvent(QActionEvent* event)
{
    QToolBar::actionEvent(event);
    // A menu may be given to an item before or after the item is added.
    if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionChanged) {
        watchMenuOf(event->action());
    }
}

void Toolbar1::watchMenuOf(QAction* item)
{
    QMenu* menu = item ? item->menu() : nullptr;
    if (!menu) return;
    const QVariant watcher = menu->property(watchedBy);
    if (watcher.value<QObject*>() == this) return;
    menu->setProperty(watchedBy, QVariant::fromValue<QObject*>(this));
    connect(menu, &QMenu::triggered, this, [this, item](QAction* entry) {
        // Only while the item is still on this toolbar.
        if (actions().contains(item)) Q_EMIT dropDownMenuAction(item, entry);
    });
}
