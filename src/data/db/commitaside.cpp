#include "data/db/commitaside.h"

#include "base/guiwait.h"
#include "base/language.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <system_error>

namespace db {
namespace {

// On the thread the COMMIT steps on: its outcome in SQLite's words, read
// before anything else can use the connection, and a failed one rolled back
// there and then (a COMMIT that meets a lock, a full disk or an I/O error
// leaves the transaction open).
CommitAside::Outcome stepCommit(sqlite3* handle, sqlite3_stmt* commit)
{
    CommitAside::Outcome outcome;
    outcome.code = sqlite3_step(commit);
    if (outcome.code == SQLITE_DONE) return outcome;
    outcome.message = QString::fromUtf8(sqlite3_errmsg(handle));
    // A ROLLBACK that fails too leaves the transaction to the caller's own.
    if (!sqlite3_get_autocommit(handle)) (void)sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    return outcome;
}

} // namespace

CommitAside::Outcome CommitAside::step(sqlite3* handle, sqlite3_stmt* commit)
{
    if (underWay()) finish();  // never nested: what runs inside the wait commits nothing
    try {
        stepping_ = std::async(std::launch::async, [handle, commit] { return stepCommit(handle, commit); }).share();
    } catch (const std::system_error& error) {
        // No thread to spare: the commit is made here, as it always could be.
        std::fprintf(stderr, "commit made in place: %s\n", error.what());
        return stepCommit(handle, commit);
    }
    const std::shared_future<Outcome> stepping = stepping_;
    guiWait::wait(language::gl(QStringLiteral("Writing to the database")), [stepping](int milliseconds) {
        const std::shared_future<Outcome> mine = stepping;  // each thread its own copy
        if (milliseconds < 0) {
            mine.wait();
            return true;
        }
        return mine.wait_for(std::chrono::milliseconds(milliseconds)) == std::future_status::ready;
    });
    stepping_ = {};
    return stepping.get();
}

void CommitAside::finish() const
{
    if (stepping_.valid()) stepping_.wait();
}

} // namespace db
