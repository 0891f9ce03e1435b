#pragma once
// The repair window: one repair or service command of the open database at
// a time, picked from the list or typed, run by Start, asked about a backup
// once it is about to change records, and confirmed. One window at a time,
// not modal; closing it reloads the section the main window shows.

#include "widgets/controls/basiccontrols.h"
#include "windows/layout/controlbinding.h"
#include "windows/repair/fixlayout.h"
#include "windows/repair/repairoperations.h"
#include "windows/toolwindow/toolwindow.h"

#include <QPushButton>

class frmFix : public toolwindow::ToolWindow<frmFix> {
    Q_OBJECT
public:
    // The open window, or a new one when none is open, shown and centred
    // over the main window.
    static frmFix* showWindow(std::shared_ptr<Herd> herd);
    // The open window; null when none is open.
    static frmFix* existing();

    ~frmFix() override;

    OSTREVANE_FIX_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // What the operations reach of the windows around; tests replace parts.
    repairWindow::Services services;

    void fillRepairList();
    void cmdFix_Action();
    // Whether a command runs on in the background (Start waits meanwhile).
    bool isRunning() const { return running_; }

Q_SIGNALS:
    // A command has ended and its closing message has been shown.
    void operationEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmFix(std::shared_ptr<Herd> herd);

    repairWindow::Services askingBackupFirst(const repairWindow::Operation& operation, bool databaseOpen) const;
    void ended(const QString& typed, const repair::Outcome& outcome);

    bool running_ = false;
};
