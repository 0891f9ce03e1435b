/*
 * Puts the File and Edit menu bar on real windows and triggers its items, by call, by shortcut and
 * by access key. The Edit items act on whichever text control has the keyboard focus, so the tests
 * show a window, wait until it is active and set the focus before they trigger anything. Quit asks
 * the main window to close and, when there is none, ends the event loop. The clipboard is shared
 * by the whole process, so a test that reads it first clears or fills it.
 */
#include "widgets/menuaddedit.h"

#include "widgets/windowplacement.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// An edit window as the program builds one: a notes area, a text field and a
// button, with the menu bar attached while the layout is built.
struct EditWindow {
    // The dialog is the parent of the controls and the bar and destroys them with itself, so the
    // plain pointers below are never deleted by hand.
    QDialog window;
    QPlainTextEdit* notes = nullptr;
    QLineEdit* field = nullptr;
    QPushButton* button = nullptr;
    MenuAddEdit* bar = nullptr;

    EditWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        notes = new QPlainTextEdit(&window);
        field = new QLineEdit(&window);
        button = new QPushButton(QStringLiteral("OK"), &window);
        layout->addWidget(notes);
        layout->addWidget(field);
        layout->addWidget(button);
        // The layout has to be set before this call, because a dialog's bar is placed in the
        // layout's menu bar slot.
        bar = MenuAddEdit::attachTo(&window);
    }

    // Returns false when the window does not become active in time. Callers assert on it, because
    // setFocus() in an inactive window does not change QApplication::focusWidget().
    bool showActive()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }
};

// A stand-in main window that records its close and may refuse it.
class MainWindowStandIn : public QWidget {
public:
    // Under this name, and once shown, the widget is what mysystem::mainWindow() returns in the
    // quit test.
    explicit MainWindowStandIn(bool accept) : accept_(accept) { setObjectName(QStringLiteral("frmTree")); }
    int closes = 0;

protected:
    // Counts before it answers, so a refused close is recorded too. Qt hides the widget after an
    // accepted close and leaves it visible after a refused one, which is what the quit test looks
    // at.
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        event->setAccepted(accept_);
    }

private:
    bool accept_;
};

} // namespace

TEST(MenuAddEditTest, MenusAndItemsInOrder)
{
    // The bar has no window here, so its menus and items must exist from construction on, not from
    // attachTo().
    MenuAddEdit bar;
    struct Item {
        QAction* action;
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    const std::vector<Item> items = {
        {bar.FileQuit, "FileQuit", "&Quit", "Ctrl+Q"},
        {bar.EditCut, "EditCut", "Cu&t", "Ctrl+X"},
        {bar.EditCopy, "EditCopy", "&Copy", "Ctrl+C"},
        {bar.EditPaste, "EditPaste", "&Paste", "Ctrl+V"},
        {bar.EditSelectAll, "EditSelectAll", "Select &All", "Ctrl+A"},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        // Ends the test before a null action is dereferenced below.
        ASSERT_NE(item.action, nullptr);
        // Windows reach the items by name.
        EXPECT_EQ(bar.findChild<QAction*>(QLatin1String(item.name)), item.action);
        EXPECT_EQ(item.action->text(), QLatin1String(item.caption));
        EXPECT_EQ(item.action->shortcut(), QKeySequence(QLatin1String(item.shortcut)));
        EXPECT_TRUE(item.action->isEnabled());
        EXPECT_TRUE(item.action->isVisible());
    }
    // A menu bar lists its menus as actions, so each entry is compared with its menu's
    // menuAction().
    ASSERT_EQ(bar.actions().size(), 2);
    EXPECT_EQ(bar.actions().at(0), bar.FileMenu->menuAction());
    EXPECT_EQ(bar.actions().at(1), bar.EditMenu->menuAction());
    EXPECT_EQ(bar.FileMenu->title(), QStringLiteral("&File"));
    EXPECT_EQ(bar.EditMenu->title(), QStringLiteral("&Edit"));
    EXPECT_EQ(bar.FileMenu->objectName(), QStringLiteral("FileMenu"));
    EXPECT_EQ(bar.EditMenu->objectName(), QStringLiteral("EditMenu"));
    EXPECT_EQ(bar.FileMenu->actions(), QList<QAction*>({bar.FileQuit}));
    // The separator is an action like the others and takes the fourth place, between Paste and
    // Select All.
    EXPECT_EQ(bar.EditMenu->actions(),
              QList<QAction*>({bar.EditCut, bar.EditCopy, bar.EditPaste, bar.UntitledMenu0, bar.EditSelectAll}));
    EXPECT_TRUE(bar.UntitledMenu0->isSeparator());
    EXPECT_EQ(bar.UntitledMenu0->objectName(), QStringLiteral("UntitledMenu0"));
}

TEST(MenuAddEditTest, EachWindowGetsItsOwnMenuBar)
{
    // Three kinds of window are covered: a main window with a menu bar of its own, a dialog that
    // holds the bar through its layout, and a plain widget with neither.
    QMainWindow tool;
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLineEdit(&dialog));
    QWidget bare;

    MenuAddEdit* toolBar = MenuAddEdit::attachTo(&tool);
    MenuAddEdit* dialogBar = MenuAddEdit::attachTo(&dialog);
    ASSERT_NE(toolBar, nullptr);
    ASSERT_NE(dialogBar, nullptr);
    EXPECT_NE(toolBar, dialogBar);
    EXPECT_EQ(tool.menuBar(), toolBar);
    EXPECT_EQ(dialog.layout()->menuBar(), dialogBar);
    EXPECT_EQ(dialogBar->parent(), &dialog);
    // No window gives no bar, so callers that may pass null have to check the result.
    EXPECT_EQ(MenuAddEdit::attachTo(nullptr), nullptr);
    // A window without layout still owns its bar.
    EXPECT_EQ(MenuAddEdit::attachTo(&bare)->parent(), &bare);
}

TEST(MenuAddEditTest, EditCommandsActOnTheFocusedTextControl)
{
    // QLineEdit, QTextEdit and QPlainTextEdit share no editing base class, so each case brings its
    // own functions. They cast without a check and must be given only the widget that the same
    // case made.
    struct Case {
        const char* label;
        std::function<QWidget*(QWidget*)> make;
        std::function<QString(QWidget*)> text;
        std::function<void(QWidget*)> selectAll;
        // Moves the cursor to the end, which also drops the selection.
        std::function<void(QWidget*)> clearSelection;
    };
    const std::vector<Case> cases = {
        {"text field", [](QWidget* p) -> QWidget* { return new QLineEdit(QStringLiteral("hello world"), p); },
         [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); },
         [](QWidget* w) { static_cast<QLineEdit*>(w)->selectAll(); },
         [](QWidget* w) { static_cast<QLineEdit*>(w)->end(false); }},
        {"rich text area", [](QWidget* p) -> QWidget* { return new QTextEdit(QStringLiteral("hello world"), p); },
         [](QWidget* w) { return static_cast<QTextEdit*>(w)->toPlainText(); },
         [](QWidget* w) { static_cast<QTextEdit*>(w)->selectAll(); },
         [](QWidget* w) { static_cast<QTextEdit*>(w)->moveCursor(QTextCursor::End); }},
        {"plain text area",
         [](QWidget* p) -> QWidget* { return new QPlainTextEdit(QStringLiteral("hello world"), p); },
         [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText(); },
         [](QWidget* w) { static_cast<QPlainTextEdit*>(w)->selectAll(); },
         [](QWidget* w) { static_cast<QPlainTextEdit*>(w)->moveCursor(QTextCursor::End); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QDialog window;
        auto* layout = new QVBoxLayout(&window);
        QWidget* control = c.make(&window);
        layout->addWidget(control);
        MenuAddEdit* bar = MenuAddEdit::attachTo(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        control->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control);
        // Text left by the previous case would otherwise let the copy check pass.
        QApplication::clipboard()->clear();

        c.selectAll(control);
        bar->EditCopy->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("hello world"));
        EXPECT_EQ(c.text(control), QStringLiteral("hello world"));

        // Copy left everything selected, so Cut takes the whole text.
        bar->EditCut->trigger();
        EXPECT_EQ(c.text(control), QString());

        // Pasting twice shows that the text goes in at the cursor: the second paste adds to the
        // first instead of replacing it.
        bar->EditPaste->trigger();
        bar->EditPaste->trigger();
        EXPECT_EQ(c.text(control), QStringLiteral("hello worldhello world"));

        // With the selection gone, Cut can empty the control only if Select All has really
        // selected the doubled text.
        c.clearSelection(control);
        bar->EditSelectAll->trigger();
        bar->EditCut->trigger();
        EXPECT_EQ(c.text(control), QString());
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("hello worldhello world"));
    }
}

TEST(MenuAddEditTest, CutWithoutFocusedTextControlDoesNothing)
{
    EditWindow w;
    ASSERT_TRUE(w.showActive());
    w.field->setText(QStringLiteral("keep me"));
    w.field->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // The field keeps its selected text but loses the focus. An item that fell back on the last
    // used field would cut "keep me" or paste "before" over it.
    w.button->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w.button);

    w.bar->EditCut->trigger();
    w.bar->EditSelectAll->trigger();
    w.bar->EditPaste->trigger();
    EXPECT_EQ(w.field->text(), QStringLiteral("keep me"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
}

TEST(MenuAddEditTest, CtrlASelectsAllOfTheNotesAndSoDoesTheContextMenuItem)
{
    EditWindow w;
    ASSERT_TRUE(w.showActive());
    w.notes->setPlainText(QStringLiteral("first line\nsecond line"));
    w.notes->setFocus();
    w.notes->moveCursor(QTextCursor::End);
    // Makes sure the selection found below comes from the key press and was not there before.
    ASSERT_FALSE(w.notes->textCursor().hasSelection());

    QTest::keyClick(w.notes, Qt::Key_A, Qt::ControlModifier);
    // selectedText() separates paragraphs with U+2029 where the plain text has a newline.
    EXPECT_EQ(w.notes->textCursor().selectedText(), QStringLiteral("first line\u2029second line"));

    // The same items on the notes' context menu act on the notes.
    w.notes->moveCursor(QTextCursor::End);
    QMenu context(w.notes);
    // The menu shares the bar's own actions, so they must still find the notes while a popup is
    // open.
    context.addActions({w.bar->EditCut, w.bar->EditCopy, w.bar->EditPaste, w.bar->EditSelectAll});
    // popup() returns at once, whereas exec() would block until the menu closed and the key below
    // could not be sent.
    context.popup(w.notes->mapToGlobal(QPoint(5, 5)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&context));
    // The A comes from the caption "Select &All". No other item here has that access key, so the
    // press triggers the item and closes the menu.
    QTest::keyClick(&context, Qt::Key_A);  // the item's access key
    EXPECT_FALSE(context.isVisible());
    EXPECT_EQ(w.notes->textCursor().selectedText(), QStringLiteral("first line\u2029second line"));
}

TEST(MenuAddEditTest, QuitGoesThroughTheMainWindowsClose)
{
    struct Case {
        const char* label;
        bool mainAccepts;
        bool byShortcut;
    };
    const std::vector<Case> cases = {
        {"menu item, main window closes", true, false},
        {"Ctrl+Q, main window closes", true, true},
        {"main window refuses", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MainWindowStandIn main(c.mainAccepts);
        main.show();
        ASSERT_EQ(mysystem::mainWindow(), &main);
        EditWindow w;
        ASSERT_TRUE(w.showActive());
        // The focus is in a text field, so Ctrl+Q has to get past a control that handles keys
        // itself.
        w.field->setFocus();

        if (c.byShortcut) {
            QTest::keyClick(w.field, Qt::Key_Q, Qt::ControlModifier);
        } else {
            w.bar->FileQuit->trigger();
        }
        // One close request is made even when the main window refuses; it is not repeated.
        EXPECT_EQ(main.closes, 1);
        EXPECT_EQ(main.isVisible(), !c.mainAccepts);
    }
}

TEST(MenuAddEditTest, QuitWithoutMainWindowEndsTheApplication)
{
    // A main window left over from another test would take the close request, and the application
    // would not end.
    ASSERT_EQ(mysystem::mainWindow(), nullptr);
    EditWindow w;
    ASSERT_TRUE(w.showActive());
    // A safety net so a fault cannot hang the run; stopped before it can fire.
    QTimer safety;
    safety.setSingleShot(true);
    // An exit code other than 0 makes a run ended by this timer fail the check on rc.
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    safety.start(30000);
    // exec() blocks, so the trigger is queued beforehand and fires once the loop runs. A quit
    // requested before exec() would have no loop to end.
    QTimer::singleShot(0, w.bar->FileQuit, &QAction::trigger);
    const int rc = QApplication::exec();
    safety.stop();
    EXPECT_EQ(rc, 0);
}
