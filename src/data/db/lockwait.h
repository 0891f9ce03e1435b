#pragma once
// Another program's hold of a file, met on the GUI thread: a statement there
// does not sleep in SQLite's busy wait (a window that neither paints nor
// answers for up to five seconds, then a read that failed and looks like an
// empty one) but waits inside the wait window, its event loop turning and
// Stop offered, until the file can be taken, and is then stepped again.
// Every other thread keeps SQLite's busy wait of five seconds.

#include <QString>

#include <atomic>
#include <functional>

struct sqlite3;

namespace db::lockWait {

// What the statement needs of the file: a reader is kept out only by a
// writer about to write (or writing), a writer by any other writer.
enum class Need { Read, Write };

// The busy wait of every connection, in place of SQLite's busy timeout: on
// the GUI thread inside the wait window it gives up at once, for the wait
// below; elsewhere it waits as SQLite's busy timeout of `milliseconds` does.
constexpr int busyTimeoutMs = 5000;
void setBusyTimeout(sqlite3* handle, int milliseconds = busyTimeoutMs);

// While it lives, the busy wait of the thread that made it gives up at once:
// for a step whose caller waits out the lock itself, a Stop heard soon.
class NoBusyWait {
public:
    NoBusyWait();
    ~NoBusyWait();
    NoBusyWait(const NoBusyWait&) = delete;
    NoBusyWait& operator=(const NoBusyWait&) = delete;

private:
    bool before_;
};

// Whether a statement that met a lock waits here for it: on the GUI thread
// with the wait window installed.
bool waitsHere();

// Whether another connection's lock of the file at `path` keeps a statement
// that needs `need` out right now.
bool heldAgainst(const QString& path, Need need);

// After a statement (its first step) or a preparing that gave `code`: true
// when that was another connection's lock met here and the file can be
// taken now (the statement is to be stepped again), after a wait inside the
// wait window where the lock stood past a moment; false on any other code,
// when the user stopped the wait, and at once where the event loop must not
// turn (guiWait::NoTurnHere), the refusal counted there.
bool waitedOut(int code, const QString& path, Need need);

// Whether a statement's error code is another connection's hold of the file
// (waited out here and stopped, or past the busy wait elsewhere).
bool keptOut(int code);

// A worker's wait before it opens the file (or takes a reader of it) again:
// while another connection's lock keeps out what needs `need`, `waiting` is
// called once and the lock is looked at until it goes (true) or `stop` is
// raised (false). True at once when no lock stands. A worker's opening that
// met the lock after SQLite's busy wait fails with SQLITE_BUSY and
// stoppedWords(), never as a wrong key: the caller waits here and opens again.
bool waitOnWorker(const QString& path, Need need, const std::atomic<bool>& stop, const std::function<void()>& waiting);

// The words of the wait, and the error of a statement whose wait the user
// stopped.
QString waitingWords();
QString stoppedWords();
// Tells the user stoppedWords(): once for the action whose wait the user
// stopped, however many of its reads and steps give up after.
void tellStoppedOnce();

} // namespace db::lockWait
