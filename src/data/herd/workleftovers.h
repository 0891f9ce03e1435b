#pragma once
// What work cut off by a killed program leaves, removed at the next start:
// the temporary copies of databases (a copy under another key, an encryption
// in place, a consistent copy, an undo copy) with their journals, the part
// files of restores from the online archive and of splits, and the hidden
// folders backups are filled in; a picture swap cut off is finished or
// undone (data/pictures/pictureswap.h); the herd's file an Undo kept aside is
// removed while the herd still holds the same state, and kept and named to
// the user once the undo copy had taken the herd's place. Only what a note of the program's own
// (base/workrecord.h) shows it made is touched, and only while no running job
// holds the note: a file or folder is never removed for its name alone, and
// the files of another program sharing the folders stay its own. A note is
// not trusted whole either: what it names must have the name form its kind
// of work is given, lie in a folder of the kind its jobs write (reached
// without a link on the way; a backup's folder in a backup root, a picture
// swap's in the picture folder) and be the very entry the job made (the
// identity the note kept; before that was kept, an empty one; a journal only
// beside that very database); anything else is left in place and logged as
// not of the program's making.

#include <QString>

namespace workLeftovers {

// Removes what the notes in the program's folder `appDataFolder` name that no
// running job holds, and those notes. Each removal, and each failure, is
// written to the error log.
void remove(const QString& appDataFolder);

} // namespace workLeftovers
