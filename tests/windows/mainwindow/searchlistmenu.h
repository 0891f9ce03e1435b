#pragma once
// The search list's context menu as the user opens it: a right click on the
// list, then the item chosen with the keyboard.

#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/searchpane.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <memory>

namespace searchlistmenu {

// Opens the list's context menu with a right click and chooses the item of
// this text (none: the menu is closed). Returns the texts the menu showed,
// with "|" for a separator.
inline QStringList contextMenu(frmTree* window, const QString& choice = QString())
{
    auto shown = std::make_shared<QStringList>();
    QTimer::singleShot(0, window, [shown, choice] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction* pick = nullptr;
        for (QAction* action : menu->actions()) {
            *shown << (action->isSeparator() ? QStringLiteral("|") : action->text());
            if (!choice.isEmpty() && action->text() == choice) pick = action;
        }
        if (!pick) {
            menu->close();
            return;
        }
        menu->setActiveAction(pick);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QWidget* viewport = window->searchPane().lstSearch->viewport();
    const QPoint at(10, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QCoreApplication::sendEvent(viewport, &event);
    return *shown;
}

} // namespace searchlistmenu
