/*
 * Builds a menu bar with a File and an Edit menu that can be put on any window. The Edit commands
 * keep no link to a particular text field: when one is triggered, onFocusedText looks up the
 * widget that has the focus and runs the command on it if it is a text control. Quit goes through
 * the main window's close, so that the window can refuse.
 */
#include "widgets/menuaddedit.h"

#include "widgets/windowplacement.h"

#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Runs the command on the focused text control, if there is one.
template <typename LineEditCommand, typename TextEditCommand, typename PlainTextCommand>
void onFocusedText(LineEditCommand onLine, TextEditCommand onText, PlainTextCommand onPlain)
{
    // Looked up when the command runs, so one menu bar serves fields that are added to the window
    // later.
    QWidget* focused = QApplication::focusWidget();
    if (!focused) return;
    // An editable combo box passes the command on to its inner line edit. One that is not editable
    // matches none of the casts below, and nothing happens.
    if (auto* combo = qobject_cast<QComboBox*>(focused); combo && combo->lineEdit()) {
        focused = combo->lineEdit();
    }
    if (auto* line = qobject_cast<QLineEdit*>(focused)) {
        onLine(line);
    } else if (auto* text = qobject_cast<QTextEdit*>(focused)) {
        // QPlainTextEdit is not derived from QTextEdit, so it needs a branch and a command of its
        // own.
        onText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focused)) {
        onPlain(plain);
    }
}

} // namespace

MenuAddEdit::MenuAddEdit(QWidget* parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MenuAddEdit"));
    buildFileMenu();
    buildEditMenu();
}

// The name becomes the object name, by which findChild can find the action; it is read as Latin-1,
// so keep it to plain letters.
QAction* MenuAddEdit::addItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut)
{
    // Captions are shown as written, without the language look-up.
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    return item;
}

void MenuAddEdit::buildFileMenu()
{
    FileMenu = addMenu(QStringLiteral("&File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    FileQuit = addItem(FileMenu, "FileQuit", QStringLiteral("&Quit"), QKeySequence(QStringLiteral("Ctrl+Q")));
    // On macOS this role lets Qt move the item into the application menu.
    FileQuit->setMenuRole(QAction::QuitRole);
    connect(FileQuit, &QAction::triggered, this, [] { quitApplication(); });
}

void MenuAddEdit::buildEditMenu()
{
    EditMenu = addMenu(QStringLiteral("&Edit"));
    EditMenu->setObjectName(QStringLiteral("EditMenu"));
    EditCut = addItem(EditMenu, "EditCut", QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")));
    EditCopy = addItem(EditMenu, "EditCopy", QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")));
    EditPaste = addItem(EditMenu, "EditPaste", QStringLiteral("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")));
    UntitledMenu0 = EditMenu->addSeparator();
    UntitledMenu0->setObjectName(QStringLiteral("UntitledMenu0"));
    EditSelectAll = addItem(EditMenu, "EditSelectAll", QStringLiteral("Select &All"),
                            QKeySequence(QStringLiteral("Ctrl+A")));
    // The bar is the context object of these connections, so they end when it is destroyed.
    connect(EditCut, &QAction::triggered, this, [] { cutFocused(); });
    connect(EditCopy, &QAction::triggered, this, [] { copyFocused(); });
    connect(EditPaste, &QAction::triggered, this, [] { pasteFocused(); });
    connect(EditSelectAll, &QAction::triggered, this, [] { selectAllFocused(); });
}

// Makes a bar owned by the window and returns it, or null without a window. A main window takes it
// as its menu bar, replacing the one it had; another window gets it above its layout's contents.
// With no layout either, the bar is just a child widget that nobody places.
MenuAddEdit* MenuAddEdit::attachTo(QWidget* window)
{
    if (!window) return nullptr;
    auto* bar = new MenuAddEdit(window);
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        main->setMenuBar(bar);
    } else if (QLayout* layout = window->layout()) {
        layout->setMenuBar(bar);
    }
    return bar;
}

void MenuAddEdit::quitApplication()
{
    if (QWidget* main = mysystem::mainWindow()) {
        // The main window's close closes the database and writes the
        // configuration; it may also refuse, and then the program goes on.
        if (main->close()) QCoreApplication::quit();
        // Leaves here after a refused close too; going on to the quit below would override the
        // refusal.
        return;
    }
    // Reached only when there is no main window to ask.
    QCoreApplication::quit();
}

void MenuAddEdit::cutFocused()
{
    // Three lambdas with the same body are needed because the three classes share no base class
    // that has cut(). The commands below follow the same pattern.
    onFocusedText([](QLineEdit* e) { e->cut(); }, [](QTextEdit* e) { e->cut(); },
                  [](QPlainTextEdit* e) { e->cut(); });
}

void MenuAddEdit::copyFocused()
{
    onFocusedText([](QLineEdit* e) { e->copy(); }, [](QTextEdit* e) { e->copy(); },
                  [](QPlainTextEdit* e) { e->copy(); });
}

void MenuAddEdit::pasteFocused()
{
    onFocusedText([](QLineEdit* e) { e->paste(); }, [](QTextEdit* e) { e->paste(); },
                  [](QPlainTextEdit* e) { e->paste(); });
}

void MenuAddEdit::selectAllFocused()
{
    onFocusedText([](QLineEdit* e) { e->selectAll(); }, [](QTextEdit* e) { e->selectAll(); },
                  [](QPlainTextEdit* e) { e->selectAll(); });
}
