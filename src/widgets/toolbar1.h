#pragma once
// The toolbar of the program's toolbar windows. It starts empty; its window
// fills it at run time (mysystem::AddToolItem) and handles its events itself:
// an item pressed (QToolBar::actionTriggered, told apart by object name) and
// an entry of an item's drop-down menu chosen (dropDownMenuAction).

#include <QToolBar>

class QAction;
class QActionEvent;

class Toolbar1 : public QToolBar {
    Q_OBJECT
public:
    explicit Toolbar1(QWidget* parent = nullptr);

Q_SIGNALS:
    // An entry of the drop-down menu of `item` was chosen.
    void dropDownMenuAction(QAction* item, QAction* entry);

protected:
    void actionEvent(QActionEvent* event) override;

private:
    void watchMenuOf(QAction* item);
};
