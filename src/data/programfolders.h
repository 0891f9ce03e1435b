#pragma once
// The program's folders and files: the Documents and data folders with their
// child folders, the language file's copies and the configuration file.

#include <QString>

namespace startup {

// Whether an entry of the folder has ".qbx" anywhere in its full path.
bool isPortableFolder(const QString& folder);

// Folders and files.
void createSystemDocuments();
// Makes the default data folder "Velmoran" in Documents with its child
// folders. False when it could not be made: the user has been told, and the
// caller ends the program.
[[nodiscard]] bool createVelmoranFolder();
// The open page's reset: the default data folder as createVelmoranFolder
// makes it, also named in the configuration file so that the next start
// keeps it. False only when the folder could not be made; a configuration
// file that could not be written is reported to the user.
[[nodiscard]] bool resetVelmoranFolder();
void createChildFolders(const QString& root);
void copyLanguageFile(const QString& folder);
// Reads "config"; false when the data folder could not be made.
[[nodiscard]] bool getConfigFile();
void deleteWindowPosition();
void deleteObjectPositions();

// "language_" + the file's modification date as yyyy-MM-dd + ".csv".
QString datedLanguageName(const QString& file);

} // namespace startup
