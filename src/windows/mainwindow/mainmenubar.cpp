/*
 * Builds the whole menu bar in one pass over the rows of layout::mainMenuBar(), making a menu,
 * submenu, separator or action from each. A hash from table name to menu, alive only during that
 * pass, lets a later row find its parent, so a parent's row has to come before its children's. The
 * lookups afterwards keep no list of their own and search the Qt object tree by the names and the
 * index property set here.
 */
#include "windows/mainwindow/mainmenubar.h"

#include "widgets/menuaddedit.h"
#include "windows/mainwindow/layout/menubar.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QMenu>

#include <stdexcept>

namespace {

constexpr const char* indexProperty = "index";

using layout::MenuKind;

// The focused field's own editing for the four standard items.
void bindStandardEdit(QAction* item)
{
    const QString name = item->objectName();
    void (*command)() = nullptr;
    if (name == QLatin1String("EditCut")) command = &MenuAddEdit::cutFocused;
    else if (name == QLatin1String("EditCopy")) command = &MenuAddEdit::copyFocused;
    else if (name == QLatin1String("EditPaste")) command = &MenuAddEdit::pasteFocused;
    else if (name == QLatin1String("EditSelectAll")) command = &MenuAddEdit::selectAllFocused;
    // A row marked StandardEdit under any other name stops the construction of the bar, instead of
    // leaving an item that does nothing.
    if (!command) throw std::logic_error("no standard edit command for " + name.toStdString());
    QObject::connect(item, &QAction::triggered, item, [command] { command(); });
}

} // namespace

MenufrmTree::MenufrmTree(QWidget* parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MenufrmTree"));
    QHash<QString, QMenu*> menus;
    for (const layout::MenuEntry& entry : layout::mainMenuBar()) {
        const QString name = QLatin1String(entry.name);
        const QString caption = QString::fromUtf8(entry.caption);
        if (entry.kind == MenuKind::Menu) {
            QMenu* menu = addMenu(caption);
            menu->setObjectName(name);
            // The title action needs the name too, because item() searches for actions and would
            // not find the menu object.
            menu->menuAction()->setObjectName(name);
            menus.insert(name, menu);
            continue;
        }
        QMenu* parentMenu = menus.value(QLatin1String(entry.parent));
        if (!parentMenu) throw std::logic_error(std::string("menu entry before its parent: ") + entry.name);
        if (entry.kind == MenuKind::Submenu) {
            QMenu* submenu = parentMenu->addMenu(caption);
            submenu->setObjectName(name);
            submenu->menuAction()->setObjectName(name);
            menus.insert(name, submenu);
            continue;
        }
        QAction* action = entry.kind == MenuKind::Separator ? parentMenu->addSeparator() : parentMenu->addAction(caption);
        action->setObjectName(name);
        if (entry.kind == MenuKind::Separator) continue;
        if (*entry.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        // Zero is a valid index, so only a negative one means that the item belongs to no set.
        if (entry.index >= 0) action->setProperty(indexProperty, entry.index);
        if (entry.kind == MenuKind::Quit) action->setMenuRole(QAction::QuitRole);
        if (entry.kind == MenuKind::StandardEdit) bindStandardEdit(action);
    }
}

QAction* MenufrmTree::item(const QString& name) const
{
    return findChild<QAction*>(name);
}

QAction* MenufrmTree::item(const QString& name, int index) const
{
    // Members of a set share one object name, so the index has to pick among them; -1 finds the
    // first item of that name without an index.
    for (QAction* action : findChildren<QAction*>(name))
        if (indexOf(action) == index) return action;
    return nullptr;
}

int MenufrmTree::indexOf(const QAction* item)
{
    const QVariant index = item ? item->property(indexProperty) : QVariant();
    return index.isValid() ? index.toInt() : -1;
}
