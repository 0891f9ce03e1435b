#pragma once
// Choosing an entry of a button's drop-down menu by keyboard, as the user does.

#include <QApplication>
#include <QMenu>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// Opens the button's menu and chooses the entry with that text; false when
// no menu opened or none of its entries has the text (the menu is closed).
inline bool chooseFromButtonMenu(QToolButton* button, const QString& entryText)
{
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* entry : menu->actions()) {
            if (entry->text() != entryText) continue;
            menu->setActiveAction(entry);
            QTest::keyClick(menu, Qt::Key_Return);
            chosen = true;
            return;
        }
        menu->close();
    });
    button->showMenu();
    return chosen;
}
