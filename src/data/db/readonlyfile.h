#pragma once
// A herd file that cannot be written here: on a share, a CD or a read-only
// mount, another user's file, a folder the user cannot write (SQLite's
// journal lies beside the file). It is read in full; every write on it is
// refused, in the words below, which are said once per road that would
// write. Any thread for the look at the file; the telling on the GUI thread.

#include <QString>

namespace db {

class Connection;

namespace readOnlyFile {

enum class Reason {
    None,           // the file and its folder can be written
    NoWriteAccess,  // the user may not write the file or its folder
    ReadOnlyDisk,   // it lies on a disk or mount that takes no writes
};

// Why the file at `path` cannot be written here; None when it can. Looks at
// the disk first: a read-only mount refuses every user alike.
Reason of(const QString& path);

// Whether files can be made in `folder` here.
bool folderTakesWrites(const QString& folder);

// "This database is read-only: <why>. Nothing can be saved to it."
QString words(Reason reason);

// On a read-only herd: says so (through the program's one reporter) and
// returns true, so that the road that would write goes no further. False,
// saying nothing, for a herd that can be written (or none open).
[[nodiscard]] bool refused(const Connection& connection);

} // namespace readOnlyFile
} // namespace db
