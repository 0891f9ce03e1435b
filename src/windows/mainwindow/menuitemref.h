#pragma once
// A read-only accessor of one item of a window's menu bar, by the item's
// name: every use looks the name up in the bar the window shows at that
// moment, submenus included. An item set's member is reached with its index.

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

class MenuItemRef {
public:
    MenuItemRef(const QMainWindow* window, const char* name) : window_(window), name_(name) {}

    // The item; null when the bar has none of that name.
    QAction* get() const { return window_->menuBar()->findChild<QAction*>(QLatin1String(name_)); }
    QAction* operator->() const { return get(); }
    operator QAction*() const { return get(); }

    // The member of the item set with this index; null when none has it.
    QAction* operator()(int index) const
    {
        for (QAction* item : window_->menuBar()->findChildren<QAction*>(QLatin1String(name_)))
            if (item->property("index").isValid() && item->property("index").toInt() == index) return item;
        return nullptr;
    }

    const char* name() const { return name_; }

private:
    const QMainWindow* window_;
    const char* name_;
};
