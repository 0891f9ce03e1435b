#pragma once
// The backups the user starts: the questions and the folder dialog around
// the backups of data/herd/backup.h.

#include "data/herd/backup.h"

#include <QString>

class Herd;

namespace backupDialogs {

// What a backup copies now: the program's folders and `herd`, the open herd
// (none while no file is open).
backupOptions::BackupSources programSources(Herd* herd);

// Backs up into `folder`, offering automatic backup there (in the settings
// of `herd`) and showing the completion message.
void backupNow(const QString& folder, Herd* herd);

// The backup-location folder dialog ("Backup Location", starting in the
// local backup folder); the chosen folder, or the empty text when cancelled.
QString chooseBackupLocation();

// Asks for a folder and backs up there (not quietly).
void backupLocal(Herd* herd);

// Asks whether to back up before changes to the database, and does so: to
// the backup path of the settings of `herd` quietly, or where the user
// chooses when none is set.
void askBackup(Herd* herd);

} // namespace backupDialogs
