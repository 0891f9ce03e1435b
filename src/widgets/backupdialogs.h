#pragma once
// The backups the user starts: the questions and the folder dialog around
// the backups of data/herd/backup.h.

#include "data/herd/backup.h"

#include <QString>

namespace backupDialogs {

// What a backup copies now: the program's folders and the open herd, if any.
backupOptions::BackupSources programSources();

// Backs up into `folder`, offering automatic backup there and showing the
// completion message.
void backupNow(const QString& folder);

// The backup-location folder dialog ("Backup Location", starting in the
// local backup folder); the chosen folder, or the empty text when cancelled.
QString chooseBackupLocation();

// Asks for a folder and backs up there (not quietly).
void backupLocal();

// Asks whether to back up before changes to the database, and does so: to
// the settings' backup path quietly, or where the user chooses when none is
// set.
void askBackup();

} // namespace backupDialogs
