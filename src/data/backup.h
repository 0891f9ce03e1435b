#pragma once
// Local backups of the data folder's databases and pictures.

namespace backupOptions {

// Asks for a folder and backs up there. Backups are not built yet: for now
// this does nothing, so the start-up question's Yes goes straight on.
void backupLocal();

} // namespace backupOptions
