// The window that edits a text of the current animal's own row: its awards.
// It opens anew on the animal's stored text.
#include "windows/mainwindow/animalsection.h"
#include "data/errorlog.h"
#include "data/publicvar.h"

#include "windows/editwindows/editwindowregistry.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/shows/frmaddawards.h"

#include <exception>

void AnimalSection::editAwards()
{
    try {
        // The open window closes with whatever it holds: a new one reads the
        // stored text anew.
        editwindows::EditWindowRegistry& windows = window_.editWindows();
        const QString name = QLatin1String(frmaddAwards::windowName);
        if (QWidget* open = windows.find(name)) open->close();
        publicVar.editmode = false;
        windows.reused(name);
    } catch (const std::exception& error) {
        // Ends quietly.
        Error::writeErrorLog(QStringLiteral("AnimalSection.editAwards"), QString::fromUtf8(error.what()));
    }
}
