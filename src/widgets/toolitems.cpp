#include "widgets/toolitems.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace mysystem {

QAction* AddToolItem(QToolBar* toolbar, bool dropDown, const QString& name, const QString& caption,
                     const QIcon& icon, const QString& helpTag, const QList<ToolMenuRow>& rows)
{
    if (!toolbar) return nullptr;
    auto* item = new QAction(caption, toolbar);
    item->setObjectName(name);
    item->setIcon(icon);
    item->setToolTip(helpTag);

    if (dropDown) {
        auto* menu = new QMenu(toolbar);
        menu->setObjectName(name + QStringLiteral("Menu"));
        const auto count = std::min<qsizetype>(rows.size(), maxToolMenuRows);
        for (qsizetype i = 0; i < count; ++i) {
            const ToolMenuRow& row = rows.at(i);
            if (row.text.isEmpty()) continue;  // a gap never shows as a blank row
            menu->addAction(row.icon, row.text);
        }
        item->setMenu(menu);
    }

    toolbar->addAction(item);
    if (dropDown) {
        // The button part reports the press; the arrow opens the menu.
        if (auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(item))) {
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
    return item;
}

QAction* AddToolSeperator(QToolBar* toolbar)
{
    return toolbar ? toolbar->addSeparator() : nullptr;
}

} // namespace mysystem
