// The window that edits a text of the current animal's own row: its awards.
// It opens anew on the animal's stored text.
#include "windows/mainwindow/animalsection.h"
#include "data/db/guarded.h"
#include "widgets/publicvar.h"

#include "windows/editwindows/editwindowregistry.h"
#include "windows/shows/frmaddawards.h"

void AnimalSection::editAwards(editwindows::EditWindowRegistry& windows)
{
    // Ends quietly.
    guarded::run("AnimalSection.editAwards", [&windows] {
        // The open window closes (asking where it holds unsaved input): a
        // new one reads the stored text anew.
        const QString name = QLatin1String(frmaddAwards::windowName);
        if (QWidget* open = windows.find(name); open && !open->close()) return;
        publicVar.editmode = false;
        windows.reused(name);
    });
}
