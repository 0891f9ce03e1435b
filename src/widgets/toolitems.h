#pragma once
// Building a window's toolbar at run time, item by item, in the order the
// items are to appear. Removing old items and handling pressed items are the
// owning window's business: it dispatches pressed items on their object name
// (QToolBar::actionTriggered) and chosen menu rows on their text
// (the menu's triggered signal).

#include <QIcon>
#include <QList>
#include <QString>

class QAction;
class QToolBar;

namespace mysystem {

// One row of a drop-down button's menu.
struct ToolMenuRow {
    QString text;
    QIcon icon;
};

// The most rows a drop-down button's menu takes; rows after these are ignored.
inline constexpr int maxToolMenuRows = 13;

// Appends a push button (or, with dropDown, a button with a menu) at the end
// of the toolbar and returns its action: object name `name`, text `caption`
// (used as given), icon `icon`, tooltip `helpTag`. A drop-down button's menu
// holds the rows with a non-empty text (a blank counts as text), in order;
// rows are ignored for a push button. The item is appended only when it is
// complete. No toolbar: nothing is appended and the result is null.
QAction* AddToolItem(QToolBar* toolbar, bool dropDown, const QString& name, const QString& caption,
                     const QIcon& icon, const QString& helpTag = QString(),
                     const QList<ToolMenuRow>& rows = {});

// Appends one separator (two calls give two separators); null without a toolbar.
QAction* AddToolSeperator(QToolBar* toolbar);

} // namespace mysystem
