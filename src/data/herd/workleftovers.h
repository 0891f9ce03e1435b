#pragma once
// What work cut off by a killed program leaves, removed at the next start:
// the temporary copies of databases (a copy under another key, an encryption
// in place, a consistent copy, an undo copy) with their journals, the part
// files of restores from the online archive, and the hidden folders backups
// are filled in. Only names the program makes are touched, and only while no
// running work holds them (base/worklock.h): another program sharing the
// folders keeps the files of the work it runs.

#include <QString>

namespace workLeftovers {

// True for a name of one of the temporary files above.
bool isTemporaryFileName(const QString& name);
// True for the name of a backup's work folder.
bool isBackupWorkName(const QString& name);

struct Folders {
    QString dataFolder;
    QString appDataFolder; // its undo copies' folders are looked in
    QString backupRoot;    // empty when no backup folder is set
};

// Removes the leftovers nothing holds; a failure is written to the error log.
void remove(const Folders& folders);
// The same for the work folders in one backup root, as each backup begins.
void removeBackupWork(const QString& root);

} // namespace workLeftovers
