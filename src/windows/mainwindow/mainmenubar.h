#pragma once
// The main window's menu bar, built from its table (layout/menubar.h). Each
// menu, submenu and item carries its table name as object name; items of a
// set of one carry their index in the property "index". The standard edit
// items act on the focused text field; every other item is bound by the
// main window.

#include <QMenuBar>
#include <QString>

class QAction;

class MenufrmTree : public QMenuBar {
    Q_OBJECT
public:
    explicit MenufrmTree(QWidget* parent = nullptr);

    // The item of that name anywhere in the bar (for a menu: its title
    // action); null when the bar has none.
    QAction* item(const QString& name) const;
    // The member of an item set with that name and index.
    QAction* item(const QString& name, int index) const;

    // The index of an item set's member; -1 for any other item.
    static int indexOf(const QAction* item);
};
