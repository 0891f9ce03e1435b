#pragma once
// Copies of a database file taken on a worker while the program goes on with
// the file (the undo copy of an opening). While one is under way every write
// to that file waits for it: a statement that would change the file through
// any connection of this program, and whoever rewrites or replaces the file
// by other means (asking here first). The copy thus holds the file exactly as
// it was when it began.

#include "base/atomicfile.h"

#include <QString>

#include <functional>

struct sqlite3_file;

namespace db {
class Connection;
}

namespace fileCopies {

// Marks the file as being copied by the calling thread, from construction to
// destruction; that thread's own statements never wait for it. A write that
// waits for it says `waitText` (untranslated) meanwhile.
class [[nodiscard]] CopyUnderWay {
public:
    explicit CopyUnderWay(const QString& path,
                          const QString& waitText = QStringLiteral("Saving the copy of the database for Undo"));
    ~CopyUnderWay();
    CopyUnderWay(const CopyUnderWay&) = delete;
    CopyUnderWay& operator=(const CopyUnderWay&) = delete;

private:
    QString file_;
};

// Returns once no copy of the file at `path`, begun on another thread, is
// under way (at once when none is), or once `milliseconds` have passed
// (-1: no limit); true when none is under way.
bool waitUntilCopied(const QString& path, int milliseconds = -1);

// What a write waiting for a copy of the file at `path` says: the text of
// the copy begun first on another thread; empty when none is under way.
QString waitText(const QString& path);

// Whether any copy is under way: a look without a lock, for the statements'
// quick path.
bool anyUnderWay();

// How many threads are waiting in waitUntilCopied now: for tests that hold a
// copy and look at what waits for it.
int waitingWriters();

}  // namespace fileCopies

namespace db {

// A file held open for reading: what it holds stays readable through it when
// the file is replaced under its name. A database one of the program's own
// connections holds is read through that connection's own handle of it: a
// descriptor of this program's opened and closed on the same file would
// drop every lock SQLite holds on it (POSIX locks belong to the process and
// the file, and any close lets go of them all), and another program could
// then write under the program's read.
class OpenedFile {
public:
    // The file at `path` opened here: for a file no connection of this
    // program holds (one that is no database).
    explicit OpenedFile(const QString& path);
    // The file of `connection`, read through SQLite's handle while the
    // connection stays open (the caller keeps it so).
    explicit OpenedFile(Connection& connection);
    ~OpenedFile();
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;
    bool isOpen() const { return descriptor_ >= 0 || file_ != nullptr; }
    // Reads as atomicFile::ReadAt does.
    qint64 readAt(qint64 offset, char* into, qint64 length, QString& error) const;
    atomicFile::ReadAt reader() const;
    // A descriptor on the same bytes for the kernel to copy from, -1 where
    // there is none; never to be closed by the caller. For a connection's
    // file it is one SQLite holds: while any connection of the program holds
    // a lock on a file (the copy's read snapshot), SQLite closes none of its
    // descriptors of that file, so it stays open for the copy.
    int descriptor() const { return file_ ? borrowed_ : descriptor_; }

private:
    int descriptor_ = -1;
    int borrowed_ = -1;
    sqlite3_file* file_ = nullptr;
};

// The byte-for-byte copy of copyFileOf (database.h) from a file opened
// before, into `target` the same way; the caller keeps the file from being
// written meanwhile (a read snapshot, and a CopyUnderWay).
[[nodiscard]] bool copyOpenedFile(const OpenedFile& from, const QString& target, QString* error = nullptr,
                                  const std::function<void(const QString&)>& beforePlacing = {});
// The bytes of `from` written over the file at `path` (made or emptied
// first), for a copy that stays under a work file's name.
[[nodiscard]] bool fillFromOpenedFile(const OpenedFile& from, const QString& path, QString* error = nullptr);

}  // namespace db
