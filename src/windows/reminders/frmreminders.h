#pragma once
// The reminders list window: the open database's general reminders by due
// date, all or only those not done, with a toolbar (add, delete, done, not
// done, clean up, calendar, export, PDF, print) and a context menu that marks
// or deletes the selected rows. A double-click opens the reminder under the
// pointer in the reminder window. One window at a time, reached through
// shared(); closing releases it.

#include "data/lists/reminders.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/controls/recordlist.h"
#include "widgets/toolbar1.h"
#include "windows/layout/controlbinding.h"
#include "windows/reminders/reminderslayout.h"
#include "windows/toolwindow/toolwindow.h"

#include <QPoint>
#include <QRadioButton>

#include <memory>

class lpListboxPrinter;

class frmReminders : public toolwindow::ToolWindow<frmReminders> {
    Q_OBJECT
public:
    // The window, made for `herd` and shown (filled, on Not Done) when none is open.
    static frmReminders* shared(std::shared_ptr<Herd> herd);
    static frmReminders* sharedIfOpen();
    // The main window's Reminders command: with `herd` open the window
    // centred over the main window; otherwise "Please open a database first".
    static void showReminders(std::shared_ptr<Herd> herd);

    OSTREVANE_REMINDERS_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_REMINDERS_SETS(OSTREVANE_DECLARE_SET)

    void FillReminderList();
    void LoadReminders();
    void showReminderToolbar();
    void Toolbar11_Action(QAction* item);
    // The context menu's items and their command.
    void lstReminders_ConstructContextualMenu(QMenu* menu);
    void lstReminders_ContextualMenuAction(QAction* item);
    // Opens the reminder of the row under the pointer.
    void lstReminders_DoubleClick();

    // The ids of the selected rows, top to bottom.
    QStringList selectedIds() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit frmReminders(std::shared_ptr<Herd> herd);
    ~frmReminders() override;
    void bindControls();
    void connectHandlers();
    void Event_Open();
    reminders::View view() const;
    // One press of a mark: every selected row or none; the message counts
    // the rows really changed, then the list is refilled.
    void markSelected(const QString& doneWord, const char* countWord, bool refillFirst);
    void deleteSelected(const char* countWord);
    void removeDone();
    void showCalendar();

    lpListboxPrinter* lpListboxPrinter1 = nullptr;
    QPoint lastPress_;
};
