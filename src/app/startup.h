#pragma once
// The start-up sequence and the routines that settle the program's folders,
// configuration and language file before the main window is built.

#include <QString>
#include <QStringList>

#include <functional>

#include "app/version.h"

namespace startup {

struct Options {
    // Folder holding the program file; a database file there means portable mode.
    QString programFolder;
    App::Stage stage = App::Stage::Final;
    // Run when the user asks for a backup before trying a pre-release build.
    std::function<void()> backup;
};

// The running program's own options.
Options defaultOptions();

struct Result {
    bool portable = false;
    // The data folder could not be made: the program ends.
    bool endProgram = false;
    // "step: reason" for each step that failed; also written to the log.
    QStringList failures;
};

// Settles folders, colours, configuration and language. A step that fails is
// logged and the steps after it still run.
Result appOpen(const Options& options = defaultOptions());

void setFontColour();
void setBackgroundColours();

// Whether an entry of the folder has ".qbx" anywhere in its full path.
bool isPortableFolder(const QString& folder);

// Closes every window except the main window, the animal record windows and
// the arrange window.
void closeAllForms();

// Folders and files.
void createSystemDocuments();
// Makes the default data folder "Velmoran" in Documents with its child
// folders. False when it could not be made: the user has been told and the
// main window has been closed.
bool createVelmoranFolder();
void createChildFolders(const QString& root);
void copyLanguageFile(const QString& folder);
// Reads "config"; false when the data folder could not be made.
bool getConfigFile();
void deleteWindowPosition();
void deleteObjectPositions();

// "language_" + the file's modification date as yyyy-MM-dd + ".csv".
QString datedLanguageName(const QString& file);

} // namespace startup
