#pragma once
// The program's folders and files: the Documents and data folders with their
// child folders, the language file's copies and the configuration file.

#include "data/herd/herd.h"

#include <QString>

#include <optional>

namespace startup {

// The data folder start-up settles on, and its child folders.
struct DataFolder {
    QString folder;  // native separators
    HerdFolders children;
    // False when the folder could not be made: the user has been told, and
    // the caller ends the program.
    bool made = true;
};

// The main window's start values that the configuration file holds.
struct WindowStart {
    qint64 top = 0;
    qint64 left = 0;
    qint64 height = 0;
    qint64 width = 0;
    // A size is stored: the window opens at the place of the last close;
    // otherwise it takes the screen's room.
    bool placeStored = false;
    bool maximized = false;  // maximised at the last close
    int fontSize = 11;
    bool checkForUpdates = false;
    bool fullScreen = false;
    bool calendarAtStart = false;
};

// What start-up reads: the window's start values (none when no configuration
// was read: the window takes the screen's room and the other start values
// stay as they are) and the data folder, made with its child folders.
struct StartValues {
    std::optional<WindowStart> window;
    DataFolder dataFolder;
};

// Whether an entry of the folder has ".qbx" anywhere in its full path.
bool isPortableFolder(const QString& folder);

// The user's Documents folder (native separators), made when missing.
QString createSystemDocuments();
// Makes the default data folder "Velmoran" in `documents` with its child
// folders.
[[nodiscard]] DataFolder createVelmoranFolder(const QString& documents);
// The open page's reset: the default data folder as createVelmoranFolder
// makes it, also named in the configuration file of `appDataFolder` so that
// the next start keeps it. A configuration file that could not be written is
// reported to the user.
[[nodiscard]] DataFolder resetVelmoranFolder(const QString& documents, const QString& appDataFolder);
// Makes the child folders of `root` and gives them; none for an empty root.
HerdFolders createChildFolders(const QString& root);
// Takes the language file of `folder` into the program's application-data
// folder `appDataFolder`, keeping the one in use under its date.
void copyLanguageFile(const QString& folder, const QString& appDataFolder);
// Reads "config" in `appDataFolder`; the default data folder lies in `documents`.
[[nodiscard]] StartValues getConfigFile(const QString& documents, const QString& appDataFolder);
// Removes the configuration file of `appDataFolder`.
void deleteWindowPosition(const QString& appDataFolder);
// Removes the stored control positions of `dataFolder`.
void deleteObjectPositions(const QString& dataFolder);

// "language_" + the file's modification date as yyyy-MM-dd + ".csv".
QString datedLanguageName(const QString& file);

} // namespace startup
