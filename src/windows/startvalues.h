#pragma once
// The program's folders and the main window's start values as start-up finds
// them, held in the program-wide state that the windows read.

#include "data/herd/herd.h"
#include "data/herd/programfolders.h"

#include <QString>

namespace startvalues {

// Holds the folders as the herd's child folders in the program-wide state.
void holdChildFolders(const HerdFolders& folders);
// Holds the data folder and its child folders.
void holdDataFolder(const startup::DataFolder& folder);
// Holds what start-up read: the window's start values and the data folder.
void hold(const startup::StartValues& values);

// The start-up steps, each held as it is found.
void createSystemDocuments();
// Makes the child folders of `root` and holds them; nothing for an empty root.
void createChildFolders(const QString& root);
// Reads the configuration; false when the data folder could not be made.
[[nodiscard]] bool readConfiguration();
// The open page's reset of the data folder; false when it could not be made.
[[nodiscard]] bool resetDataFolder();

} // namespace startvalues
