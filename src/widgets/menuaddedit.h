#pragma once
// The menu bar of the record-editing and tool windows: File with Quit, Edit
// with Cut, Copy, Paste and Select All. Qt cannot share one menu bar between
// windows, so each window gets its own from attachTo(). The edit items act on
// the focused text control and may also be put on a text area's context menu.

#include <QMenuBar>

class QAction;
class QMenu;

class MenuAddEdit : public QMenuBar {
    Q_OBJECT
public:
    explicit MenuAddEdit(QWidget* parent = nullptr);

    // Gives the window a new menu bar of its own (a QMainWindow's menu bar,
    // otherwise the menu bar of the window's layout) and returns it.
    static MenuAddEdit* attachTo(QWidget* window);

    // Quits as the program does: through the main window's close, so the
    // database is closed and the configuration written; the application
    // ends when the main window closed. With no main window it just ends.
    static void quitApplication();

    // The edit commands on the text control that has the focus; nothing
    // when no text control has it.
    static void cutFocused();
    static void copyFocused();
    static void pasteFocused();
    static void selectAllFocused();

    QMenu* FileMenu = nullptr;
    QAction* FileQuit = nullptr;
    QMenu* EditMenu = nullptr;
    QAction* EditCut = nullptr;
    QAction* EditCopy = nullptr;
    QAction* EditPaste = nullptr;
    QAction* UntitledMenu0 = nullptr;
    QAction* EditSelectAll = nullptr;

private:
    void buildFileMenu();
    void buildEditMenu();
    QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut);
};
