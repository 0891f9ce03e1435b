#include "data/db/commitaside.h"

#include "base/guiwait.h"
#include "base/language.h"
#include "data/db/lockwait.h"

#include <QElapsedTimer>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <system_error>
#include <unordered_map>

namespace db {
namespace {

// How often a COMMIT kept out by another program's read is made again.
constexpr int tryAgainEveryMs = 10;

// What the GUI thread and the COMMIT's thread tell each other.
struct Wait {
    std::atomic<bool> busyMet{false};  // another program's read kept it out
    std::atomic<bool> stopped{false};  // the user stopped the wait: roll back
};

// The wait of each COMMIT stepping aside, by its CommitAside. GUI thread.
std::unordered_map<const CommitAside*, std::shared_ptr<Wait>>& waitsAside()
{
    static std::unordered_map<const CommitAside*, std::shared_ptr<Wait>> waits;
    return waits;
}

// On the thread the COMMIT steps on: its outcome in SQLite's words, read
// before anything else can use the connection, and a failed one rolled back
// there and then (a COMMIT that meets a lock, a full disk or an I/O error
// leaves the transaction open). A COMMIT kept out by another program's read
// stays open and is made again (SQLite allows it) until it goes in or the
// user stops the wait: `busyMet` tells the GUI thread to offer Stop.
CommitAside::Outcome stepCommit(sqlite3* handle, sqlite3_stmt* commit, const std::shared_ptr<Wait>& wait)
{
    CommitAside::Outcome outcome;
    {
        // Waited out here, in slices, rather than in SQLite's busy wait.
        const lockWait::NoBusyWait looked;
        outcome.code = sqlite3_step(commit);
        while ((outcome.code & 0xff) == SQLITE_BUSY && !wait->stopped.load()) {
            wait->busyMet = true;
            sqlite3_sleep(tryAgainEveryMs);
            sqlite3_reset(commit);
            outcome.code = sqlite3_step(commit);
        }
    }
    if (outcome.code == SQLITE_DONE) return outcome;
    outcome.message = (outcome.code & 0xff) == SQLITE_BUSY ? lockWait::stoppedWords()
                                                           : QString::fromUtf8(sqlite3_errmsg(handle));
    // A ROLLBACK that fails too leaves the transaction to the caller's own.
    if (!sqlite3_get_autocommit(handle)) (void)sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    return outcome;
}

// Whether the COMMIT is in, waiting up to `milliseconds` (-1: until it is).
bool commitIn(const std::shared_future<CommitAside::Outcome>& stepping, int milliseconds)
{
    const std::shared_future<CommitAside::Outcome> mine = stepping;  // each thread its own copy
    if (milliseconds < 0) {
        mine.wait();
        return true;
    }
    return mine.wait_for(std::chrono::milliseconds(milliseconds)) == std::future_status::ready;
}

// The same, ending too once another program's read has kept the COMMIT out.
bool commitInOrKeptOut(const std::shared_future<CommitAside::Outcome>& stepping, const Wait& wait,
                       int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    while (!wait.busyMet.load()) {
        const qint64 left = milliseconds < 0 ? tryAgainEveryMs : milliseconds - waited.elapsed();
        // Looked at even when no time is left: a look of 0 ms sees a commit that is in.
        if (commitIn(stepping, int(std::clamp<qint64>(left, 0, tryAgainEveryMs)))) return true;
        if (left <= 0) return false;
    }
    return true;
}

QString writingWords() { return language::gl(QStringLiteral("Writing to the database")); }

} // namespace

CommitAside::Outcome CommitAside::step(sqlite3* handle, sqlite3_stmt* commit)
{
    if (underWay()) finish();  // never nested: what runs inside the wait commits nothing
    const auto wait = std::make_shared<Wait>();
    waitsAside()[this] = wait;
    // Stopped before it began (the action's Stop given already): one try.
    if (guiWait::actionStopped()) wait->stopped = true;
    try {
        stepping_ = std::async(std::launch::async, [handle, commit, wait] { return stepCommit(handle, commit, wait); })
                        .share();
    } catch (const std::system_error& error) {
        // No thread to spare: the commit is made here, as it always could be,
        // once.
        std::fprintf(stderr, "commit made in place: %s\n", error.what());
        wait->stopped = true;
        waitsAside().erase(this);
        return stepCommit(handle, commit, wait);
    }
    const std::shared_future<Outcome> stepping = stepping_;
    const auto in = [stepping](int milliseconds) { return commitIn(stepping, milliseconds); };
    guiWait::wait(writingWords(),
                  [stepping, wait](int milliseconds) { return commitInOrKeptOut(stepping, *wait, milliseconds); });
    // Another program's read keeps the COMMIT out: it waits as every other
    // wait for the file does, and Stop rolls it back.
    if (!in(0) && !guiWait::waitOrStop(lockWait::waitingWords(), in)) {
        wait->stopped = true;
        guiWait::wait(writingWords(), in);
    }
    waitsAside().erase(this);
    stepping_ = {};
    return stepping.get();
}

void CommitAside::finish() const
{
    if (!stepping_.valid()) return;
    // Reached inside the commit's wait while another program's read keeps
    // the COMMIT out: this waits as that wait does, Stop offered (it rolls
    // the commit back), rather than freeze until the other program lets go.
    if (guiWait::onGuiThread()) {
        if (const auto found = waitsAside().find(this); found != waitsAside().end()) {
            const std::shared_ptr<Wait> wait = found->second;
            const std::shared_future<Outcome> stepping = stepping_;
            (void)commitInOrKeptOut(stepping, *wait, -1);
            if (!commitIn(stepping, 0)
                && !guiWait::waitOrStop(lockWait::waitingWords(),
                                        [stepping](int milliseconds) { return commitIn(stepping, milliseconds); }))
                wait->stopped = true;
        }
    }
    stepping_.wait();
}

} // namespace db
