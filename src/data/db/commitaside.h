#pragma once
// The outermost COMMIT of a connection on the GUI thread, stepped on a thread
// of its own while the GUI thread waits inside the wait window: its syncs can
// hold the disk for seconds, and the busy wait for another program's read of
// the file up to five. The transaction lasts until the COMMIT's outcome is
// in: meanwhile the connection counts as in it (Connection::commitUnderWay),
// refuses every write asked inside the wait, and whatever else reaches for
// it (its handle, a statement's preparing, binding, stepping, reading, reset
// or finalising, a close) waits here first. A COMMIT that fails is rolled
// back on that same thread before the step counts as ended, so nothing asked
// inside the wait ever runs in the failed transaction, and its own error is
// kept with it: what ran inside the wait has since changed the connection's
// last message. GUI thread, but for the step itself.

#include <QString>

#include <future>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class CommitAside {
public:
    struct Outcome {
        int code = 0;
        QString message;  // SQLite's own words for a failed COMMIT
    };

    // Steps `commit` (the COMMIT of `handle`) aside while the GUI thread
    // waits inside the wait window, and gives its outcome once it is in.
    // Without a thread to spare it is stepped in place.
    Outcome step(sqlite3* handle, sqlite3_stmt* commit);

    // Whether a COMMIT is stepping aside (so the GUI thread is inside its wait).
    bool underWay() const { return stepping_.valid(); }
    // Returns once the COMMIT stepping aside is in (and, failed, rolled back).
    void finish() const;

private:
    std::shared_future<Outcome> stepping_;
};

} // namespace db
