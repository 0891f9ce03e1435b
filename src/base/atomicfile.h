#pragma once
// Writing, copying and renaming files so that a failure never costs the user
// the file that was there: new content goes to a temporary file in the
// target's own folder and replaces the target in one rename, which the file
// system carries out whole or not at all. A failed call leaves the old target
// byte for byte and no temporary file behind.
//
// Every call returns what happened; the error text names the file and the
// system's reason, fit to show the user.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>

namespace atomicFile {

struct [[nodiscard]] WriteResult {
    bool ok = false;
    QString error;  // empty when ok

    explicit operator bool() const { return ok; }

    static WriteResult success() { return {true, {}}; }
    static WriteResult failure(const QString& error) { return {false, error}; }
};

// Replaces (or creates) the file with the content. The file's folder must
// exist: it is not created, since a missing folder usually means a wrong path.
[[nodiscard]] WriteResult writeFile(const QString& path, const QByteArray& content);

// Who may read a file the program writes: a database holds a breeder's
// records and contacts, so a copy of one is its owner's alone.
enum class Access { AsSource, OwnerOnly };

// Copies a regular file in chunks (a copy of any size needs little memory).
// An existing destination is replaced only when overwrite is true. The copy
// carries the source's permissions (or, with OwnerOnly, read and write for
// its owner alone) and, when keepModificationTime is true, its modification
// time (to the millisecond). A destination that is the source itself, by any
// path or hard link, is refused and left untouched.
[[nodiscard]] WriteResult copyFile(const QString& source, const QString& destination, bool overwrite,
                                   bool keepModificationTime, Access access = Access::AsSource);

// Reads up to `length` bytes of a file at `offset` into `into`: the count
// read, 0 at its end, -1 on a failure (`error` says why).
using ReadAt = std::function<qint64(qint64 offset, char* into, qint64 length, QString& error)>;

// copyFile with the source's bytes read through `read` instead of a file
// opened here: for a file the program holds open elsewhere and must not open
// again (a database its SQLite connection holds: closing a second descriptor
// of it drops every lock SQLite holds on the file). The source's path gives
// the permissions, the time and the names in the error. `stop`, when given
// and raised, ends the copy between chunks: a failure ("stopped"), nothing
// left behind. `descriptor`, when given, is a descriptor open on the same
// bytes (borrowed, never closed here): the kernel copies from it where the
// file systems allow, `read` serving only where they do not.
[[nodiscard]] WriteResult copyFileReadThrough(const QString& source, const ReadAt& read, const QString& destination,
                                              bool overwrite, bool keepModificationTime, Access access = Access::AsSource,
                                              const std::atomic<bool>* stop = nullptr, int descriptor = -1);

// Gives source the path target in one rename, replacing a file at target.
// Both must be on one file system; a failure leaves both as they were. When
// both names are already links to one file, the rename completes by removing
// the source's name, as the system's rename alone would leave both.
[[nodiscard]] WriteResult renameFile(const QString& source, const QString& target);

} // namespace atomicFile
