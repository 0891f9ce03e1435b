#pragma once
// The context menu of one of our controls: built through the control's
// constructContextualMenu signal, run when something filled it, and the
// chosen item handed to its contextualMenuAction signal. A handler may remove
// the control, even at once: the menu goes with it, and neither is touched
// afterwards.

#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>

namespace controlmenu {

template <typename Control>
void run(Control* control, QContextMenuEvent* event)
{
    const QPoint at = event->pos();
    const QPoint global = event->globalPos();
    // Owned by the control, so that a command removing the control takes it along.
    const QPointer<QMenu> menu = new QMenu(control);
    Q_EMIT control->constructContextualMenu(menu, at.x(), at.y());
    if (menu && !menu->actions().isEmpty()) {
        QAction* chosen = menu->exec(global);
        if (chosen && menu) Q_EMIT control->contextualMenuAction(chosen);
    }
    delete menu.data();
}

} // namespace controlmenu
