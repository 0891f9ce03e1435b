#pragma once
// A database file about to have another put in its place (a restore, a
// drop over it, a revert, a copy renamed over it). SQLite finds a journal
// by the file's name: a dead writer's journal left beside the old file would
// be played into the new one and destroy it. So the old file is settled
// first, by a connection of its own (its hot journal rolled back), and that
// connection keeps its write lock until the new file is in place, so that
// no other writer begins a journal beside it meanwhile.

#include <QByteArray>
#include <QString>

#include <memory>

struct sqlite3;

namespace db {

class ReplacedFile {
public:
    // Settles the file at `path` (under `key`, or plain where it is a plain
    // database). Nothing stands there, or a file that is no database with
    // no journal beside it: nothing to settle.
    ReplacedFile(const QString& path, const QByteArray& key);
    ~ReplacedFile();
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    // Empty when the new file may be put in place; else why not: the busy
    // words while another program writes the file, or why its unfinished
    // change could not be rolled back. The file and its journal are then
    // left as they are.
    QString error() const { return error_; }

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };
    std::unique_ptr<sqlite3, Closer> hold_;
    QString error_;
};

} // namespace db
