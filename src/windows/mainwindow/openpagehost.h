#pragma once
// What the open page asks of the rest of the main window. The window implements it;
// the open page reaches nothing else of the window.

#include "windows/mainwindow/windowparts.h"

#include <QString>

#include <memory>

class User;

namespace mainwindow {

// The page's file commands close the herd of openHerd() before they touch a
// file; what it backs up and the windows it opens read is openHerd(): none
// while no file is open.
class OpenPageHost : public OpenHerd {
public:
    // Closes the file held open through the window's one change of the open
    // file (its windows close first); false, the file still open, when a
    // window keeps the user's unsaved typing. True while no file is open.
    [[nodiscard]] virtual bool closeHeldHerd() = 0;
    // Opens the database file of that name in the data folder.
    virtual void openListedDatabase(const QString& name) = 0;
    // The pictures and documents that came with a dropped database, staged
    // in that folder, join those of the data folder.
    virtual void bringDatabaseFolders(const QString& folder) = 0;
    // The program closes: the update notice has sent the user to the web page.
    virtual void closeForUpdate() = 0;
    // The settings record of the file open, or of the one open last, which
    // the support request keeps after it closed; none before any was opened.
    virtual std::shared_ptr<const User> lastSettings() const = 0;

protected:
    ~OpenPageHost() = default;
};

} // namespace mainwindow
