#pragma once
// What the toolbar asks of the rest of the main window. The window implements it;
// the toolbar reaches nothing else of the window.

#include "data/herd/herd.h"
#include "windows/mainwindow/windowparts.h"

#include <QString>

namespace mainwindow {

// The windows the toolbar opens are handed openHerd(): none while no file is open.
class MainToolbarHost : public OpenHerd {
public:
    // ---- The window around the toolbar ----
    // Its width: wide windows show the items' captions.
    virtual int windowWidth() const = 0;
    virtual void setMainTitle(const QString& title) = 0;

    // ---- The window's faces ----
    // The section of that index (0 to 3) shown with its first page.
    virtual void showSection(qint64 section) = 0;
    virtual bool openPageShown() const = 0;
    // The open page shown with the data folder's database list.
    virtual void showOpenPage() = 0;
    // The file dialog for a database to open; a cancel leaves all as it is.
    virtual void chooseDatabaseToOpen() = 0;
    // Closes the file held open through the window's one change of the open
    // file (its windows close first); false, the file still open, when a
    // window keeps the user's unsaved typing. True while no file is open.
    [[nodiscard]] virtual bool closeHeldHerd() = 0;

    // ---- The record bar ----
    virtual void resetRecordBar() = 0;
    virtual void editRecords() = 0;
    // The Reports window, writing its PDF reports through the record bar's output.
    virtual void showReports() = 0;

    // ---- The open page's links ----
    virtual void showNews() = 0;
    virtual void requestHelp() = 0;
    // ---- The search pane ----
    // The last simple search again (after animals came in from elsewhere).
    virtual void searchAgain() = 0;

protected:
    ~MainToolbarHost() = default;
};

} // namespace mainwindow
