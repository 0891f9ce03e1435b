#pragma once
// Which file stands at a herd's path: another program may rename a file over
// it (as sync tools do), remove it, or copy another file into it while it is
// open. A connection keeps reading the file it opened (the one renamed away
// or removed lives on until it closes) and a reader opened later would read
// the new one: the two would show rows of two files as one. The device and
// inode tell a file put in the path's place or removed, the first bytes (an
// encrypted file's salt) one copied into the same file.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

struct sqlite3;

namespace db {

struct FileIdentity {
    bool present = false;  // a file stood at the path
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray head;  // its first bytes

    // The file at `path` now (its device and inode, no first bytes); none
    // present when there is none.
    static FileIdentity of(const QString& path);
    // The first bytes of the file `handle` has open (its main database),
    // read through SQLite's own handle; empty where it holds fewer.
    static QByteArray headThrough(sqlite3* handle);
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

namespace fileIdentity {

enum class Change { None, Replaced, Removed };

// Whether `now` is the file `opened` (true where nothing stood at the path
// as it opened): the same device and inode, and the same first bytes where
// both hold them.
bool sameFile(const FileIdentity& opened, const FileIdentity& now);

// What became of the file `opened` at `path` since: nothing where it could
// not be told (no file stood there as it opened). With `through`, a
// connection of that file, its first bytes are compared too.
Change changeSince(const FileIdentity& opened, const QString& path, sqlite3* through = nullptr);

// The error of what the program refuses to read or write there, and the
// words it tells the user once.
QString refusedWords(Change change);
QString toldWords(Change change, const QString& path);

// Tells the user once per opening of the file (`opening`, the connection's
// number): queued to the GUI thread, where DatabaseEvents::fileReplaced
// carries it. Any thread.
void tellOnce(quint64 opening, const QString& path, Change change);

} // namespace fileIdentity
} // namespace db
