#pragma once
// A rollback journal left beside a database by a writer that died in the
// middle of a transaction (a kill, a power cut): the file's own bytes then
// hold part of that transaction, and only the journal turns them back into
// the last committed state. SQLite plays such a "hot" journal back on the
// first read of a connection that may write the file; a read-only
// connection cannot, and fails. Every opening of a file settles it first
// with a connection of its own that may write, and so does every road that
// puts another file in its place (the journal would be played into the new
// file). Only the file's own journal is played back (data/db/journalowner.h):
// any other is kept as it stands and named, and nothing of it reaches the
// file. Nothing here removes a journal itself: SQLite does, as it rolls
// back; setAside renames one the user chose to keep aside.

#include "data/db/useranswers.h"

#include <QByteArray>
#include <QString>

namespace db::hotJournal {

enum class Outcome {
    None,        // no journal stands beside the file (or it is no hot one and stays: see InUse)
    RolledBack,  // the journal was played back: the file holds its last committed state
    InUse,       // another connection is writing the file: its journal is its own
    NeedsWrite,  // the file's own, but the file or its folder cannot be written
    Unreadable,  // taken for hot, and the journal cannot be read
    NotItsOwn,   // the journal of another file or of another state of it: kept, nothing played back
    NoKey,       // the file does not read under the key: the journal is kept, nothing can be told
    Damaged,     // played back, and the file fails its check after (`error` says what)
    Failed,      // hot, and the roll-back failed (`error` says why)
};

struct Result {
    Outcome outcome = Outcome::None;
    QString error;
};

// Whether an opening of the file stops at this outcome, the journal as it stands.
bool refusesOpening(Outcome outcome);

// The journal SQLite keeps beside the database at `path`.
QString journalOf(const QString& path);
// Whether a journal with content stands beside the file.
bool journalStands(const QString& path);

// Plays a hot journal beside the file at `path` back, under `key` (empty for
// a plain file), on a connection of its own that may write the file, when it
// is the file's own; logs a roll-back and checks the file after it. Cheap
// when no journal stands: nothing is opened.
Result settle(const QString& path, const QByteArray& key);

// What the user is told of a file whose unfinished change cannot be rolled
// back for want of write access, naming where (translated).
QString unfinishedChangeWords(const QString& path);
// ...of a file whose journal, taken for hot, cannot be read.
QString unreadableJournalWords(const QString& path);
// ...of a file beside which stands a journal not its own.
QString notItsOwnWords(const QString& path);
// ...of a file that fails its check after its journal was played back,
// `check` saying what the check found.
QString damagedWords(const QString& path, const QString& check);

// The name a journal not its own is kept under beside the file, when moved
// aside now: one that says so, and that no file stands under.
QString asideName(const QString& path);
// The question whether to open the file as it is with its journal moved
// aside as `aside`.
userAnswers::YesNoQuestion setAsideQuestion(const QString& path, const QString& aside);
// Moves the journal beside the file to `aside` (never over a file there) and
// logs it; the error in the user's words, empty once moved.
QString setAside(const QString& path, const QString& aside);

} // namespace db::hotJournal
