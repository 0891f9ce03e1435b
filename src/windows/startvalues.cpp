/*
 * Copies what the startup code reads or creates into the shared publicVar, where the rest of the
 * program finds it. createSystemDocuments has to run before readConfiguration and resetDataFolder,
 * since both pass publicVar.sysDocs on.
 */
#include "windows/startvalues.h"

#include "widgets/publicvar.h"

namespace startvalues {

void holdChildFolders(const HerdFolders& folders)
{
    publicVar.imageFolder = folders.pictures;
    publicVar.htmlFolder = folders.html;
    publicVar.importFolder = folders.imports;
    publicVar.exportFolder = folders.exports;
    publicVar.backupFolder = folders.backups;
    publicVar.backgroundFolder = folders.backgrounds;
}

void holdDataFolder(const startup::DataFolder& folder)
{
    publicVar.VelmoranFolder = folder.folder;
    holdChildFolders(folder.children);
}

// With no stored window values, only frmPlace is set here and the other window fields keep what
// they held; the data folder is taken over either way.
void hold(const startup::StartValues& values)
{
    // Until a stored place is read, the main window takes the screen's room.
    publicVar.frmPlace = PublicVar::WindowPlace::ScreenRoom;
    if (const std::optional<startup::WindowStart>& window = values.window) {
        publicVar.frmTop = window->top;
        publicVar.frmLeft = window->left;
        publicVar.frmHeight = window->height;
        publicVar.frmWidth = window->width;
        // Values may be present without a stored place; ScreenRoom then remains in force.
        if (window->placeStored) publicVar.frmPlace = PublicVar::WindowPlace::Stored;
        publicVar.frmWindowMaximized = window->maximized;
        publicVar.gIntFontSize = window->fontSize;
        publicVar.checkForUpdates = window->checkForUpdates;
        publicVar.frmMaximized = window->fullScreen;
        publicVar.showCalendarOnStartup = window->calendarAtStart;
    }
    holdDataFolder(values.dataFolder);
}

void createSystemDocuments() { publicVar.sysDocs = startup::createSystemDocuments(); }

void createChildFolders(const QString& root)
{
    // An empty root leaves the folders already held untouched.
    if (root.isEmpty()) return;
    holdChildFolders(startup::createChildFolders(root));
}

// Returns the made flag of the data folder, after all values have been taken over, whichever way
// it turns out.
bool readConfiguration()
{
    const startup::StartValues values = startup::getConfigFile(publicVar.sysDocs, publicVar.appDataFolder);
    hold(values);
    return values.dataFolder.made;
}

// Replaces the data folder and its child folders only; window settings stay.
bool resetDataFolder()
{
    const startup::DataFolder folder = startup::resetVelmoranFolder(publicVar.sysDocs, publicVar.appDataFolder);
    holdDataFolder(folder);
    return folder.made;
}

} // namespace startvalues
