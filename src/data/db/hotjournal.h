#pragma once
// A rollback journal left beside a database by a writer that died in the
// middle of a transaction (a kill, a power cut): the file's own bytes then
// hold part of that transaction, and only the journal turns them back into
// the last committed state. SQLite plays such a "hot" journal back on the
// first read of a connection that may write the file; a read-only
// connection cannot, and fails. Every opening of a file settles it first
// with a connection of its own that may write, and so does every road that
// puts another file in its place (the journal would be played into the new
// file). Nothing here removes or renames a journal itself: SQLite does, as
// it rolls back.

#include <QByteArray>
#include <QString>

namespace db::hotJournal {

enum class Outcome {
    None,        // no journal stands beside the file (or it is no hot one and stays: see InUse)
    RolledBack,  // the journal was played back: the file holds its last committed state
    InUse,       // another connection is writing the file: its journal is its own
    NeedsWrite,  // hot, but the file or its folder cannot be written
    Failed,      // hot, and the roll-back failed (`error` says why)
};

struct Result {
    Outcome outcome = Outcome::None;
    QString error;
};

// The journal SQLite keeps beside the database at `path`.
QString journalOf(const QString& path);
// Whether a journal with content stands beside the file.
bool journalStands(const QString& path);

// Plays a hot journal beside the file at `path` back, under `key` (empty for
// a plain file), on a connection of its own that may write the file; logs
// a roll-back. Cheap when no journal stands: nothing is opened.
Result settle(const QString& path, const QByteArray& key);

// What the user is told of a file whose unfinished change cannot be rolled
// back for want of write access, naming where (translated).
QString unfinishedChangeWords(const QString& path);

} // namespace db::hotJournal
