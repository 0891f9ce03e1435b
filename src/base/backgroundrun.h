#pragma once
// The one runner of long work: `background::run` runs `work(stop, report)`
// on a worker of the thread pool and hands its outcome back on the GUI
// thread (the application object's) to a context object. Windows run work
// through `runInBackground` (widgets/runinbackground.h), which adds the wait
// window with Stop and the worker's own connection to the open file.
//
// The threading rule, here where the code is:
// - The herd's own connection lives on the GUI thread; no worker touches it,
//   and no worker touches a widget or shows a message. The one exception is
//   its commit, whose syncs wait on the disk: it is stepped on a thread of
//   its own while the GUI thread waits for it inside the wait window, and
//   whatever reaches for the connection meanwhile waits for that step
//   (data/db/database.h). The program's own writes the user does not wait
//   for go to a worker's own connection (data/db/afterreaders.h). A worker
//   reads on a connection of its own to the same file (same key) and builds
//   its result aside; the GUI thread takes it over in one step when it is
//   handed back.
// - Workers run on the program's own threads (base/workerthreads.h), never
//   on Qt's global pool, which Qt's painting waits for.
// - One writer at a time. A long write runs on the worker's own writing
//   connection while the run holds the herd's writer state
//   (db::WriterHold): meanwhile the herd's connection holds no transaction
//   and reads nothing (the lazily read lists show what they hold and read
//   the rest once the write has ended), and the window shows the wait,
//   modal.
// - Progress reaches the GUI thread through queued calls, at most ten a
//   second. Stop is the run's token, owned by the run and not by a window.
// - The hand-back never reaches a dead object: once the context is
//   destroyed the token is raised and the hand-back dropped. An exception
//   thrown by the work is handed back as a failure, never swallowed.
// - Nothing lets the event loop run from inside (no processEvents): the
//   GUI thread keeps turning while the worker works. The one exception is a
//   wait of the GUI thread for a worker (base/guiwait.h: a copy under way,
//   a preload, readers ending, a transfer stopping), which turns the event
//   loop inside the wait window: timers, repaints and progress run there
//   (the user's input is kept for after the wait), but hand-backs (which
//   may write or close the file) wait until the wait has unwound, the
//   wait's own hand-back aside.

#include "base/progress.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace background {

// How far the work got: a line for the wait window and a count.
struct Progress {
    QString message;  // empty: the line shown stays
    int maximum = 0;  // 0: no bar
    int value = 0;
    // A new step begins: the report goes through whatever the pace, so that
    // the window never goes on naming a step that has ended.
    bool step = false;
};

// What the work calls to tell how far it got, from any thread and as often
// as it likes: the first report, each new step and otherwise at most ten a
// second reach the GUI thread.
using Report = std::function<void(const Progress& progress)>;

// For tests: runs on the worker after each report that went on its way to
// the GUI thread, so that a test can hold the work at a step it waits for
// (and press Stop there). Returns the one set before.
using ReportPause = std::function<void(const Progress& progress)>;
ReportPause setReportPause(ReportPause pause);
// The same pause for work that tells its progress its own way (the online
// archive's transfers): called on the worker after such a report went on.
void pauseAfterReport(const Progress& progress);
// For tests: runs on the worker once the work has returned, before its end
// is told and its outcome handed back, with the line of the work's last
// report (empty: none), so that a test can press Stop as the result of the
// step it names comes back. Returns the one set before.
using EndPause = std::function<void(const QString& lastStep)>;
EndPause setEndPause(EndPause pause);

template <typename Result>
using Work = std::function<Result(const std::atomic<bool>& stop, const Report& report)>;

// The end of a run as the GUI thread gets it. A Stop counts until the
// outcome is handed back: one pressed as the work was ending (its token no
// longer looked at) stops what the caller would do next as surely as one
// pressed earlier. So the result comes in two ways, and the caller says
// which it reads:
// - result(): the result to go on from (show it, ask, write, start the
//   next step); none when the work failed or was stopped.
// - evenIfStopped(): for work whose result itself tells what it did (a write
//   that committed or not, what was kept when it stopped), which the caller
//   tells either way; none only when the work failed.
template <typename Result>
class Outcome {
public:
    // A failure: the work threw `why`.
    static Outcome failedWith(QString why)
    {
        Outcome outcome;
        outcome.failure_ = std::move(why);
        return outcome;
    }
    static Outcome endedWith(Result result)
    {
        Outcome outcome;
        outcome.result_.emplace(std::move(result));
        return outcome;
    }

    Result* result() { return stopped_ ? nullptr : evenIfStopped(); }
    const Result* result() const { return stopped_ ? nullptr : evenIfStopped(); }
    Result* evenIfStopped() { return result_ ? &*result_ : nullptr; }
    const Result* evenIfStopped() const { return result_ ? &*result_ : nullptr; }

    bool failed() const { return !result_.has_value(); }
    // Why it failed (what the work threw).
    const QString& failure() const { return failure_; }
    // The token was raised before the outcome was handed back.
    bool stopped() const { return stopped_; }
    void markStopped() { stopped_ = true; }

private:
    Outcome() = default;

    std::optional<Result> result_;
    QString failure_;
    bool stopped_ = false;
};

template <typename Result>
using Done = std::function<void(Outcome<Result> outcome)>;
// Gets the reports on the GUI thread, while the run is still handed back.
using ShowProgress = std::function<void(const Progress& progress)>;

struct Options {
    // The run's token; a new, lowered one when none is given.
    StopToken stop;
    // Kept until the work has ended (also when its hand-back was dropped:
    // the worker may still be writing), then let go of on the GUI thread.
    std::shared_ptr<void> hold;
    // Called on the GUI thread when cancel() drops the hand-back.
    std::function<void()> dropped;
    // The file the work reads through a connection of its own, if any:
    // endReadersOf(file) then stops the work and waits for it.
    QString reads;
    // Handed back also while a wait of the GUI thread is under way: only
    // for the wait's own run, whose hand-back ends it.
    bool handBackInWait = false;
};

// Raises the token of every run reading `file` (Options::reads) and waits
// until each one's work has ended, its connection to the file closed. For
// the owner of a file letting go of it: a reader left on a file that is then
// removed or replaced would hold the old file open and could take the new
// file's rollback journal for its own. The wait lasts as long as the work
// takes to see its token (a reader checks it before opening and at every
// row: at most one opening of the file), inside the wait window past a
// moment. GUI thread.
void endReadersOf(const QString& file);

// For a write on the file from the GUI thread, which would otherwise wait
// inside SQLite for these runs' read locks: whether runs reading `file` are
// still at work, and a wait of up to `milliseconds` (-1: no limit) for all
// of them to end, saying whether they have. Any thread.
bool readersAtWork(const QString& file);
bool waitForReadersOf(const QString& file, int milliseconds);

namespace detail {

// What the GUI thread and the worker of one run share.
class State {
public:
    State(QObject* context, ShowProgress progress, Options options);
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    const StopToken& stop() const { return stop_; }
    // Worker side.
    void report(const std::shared_ptr<State>& self, const Progress& progress);
    // The line of the last report the work made (paced out or not).
    QString lastStep() const;
    // GUI side.
    void setDeliver(std::function<void(bool stopped)> deliver) { deliver_ = std::move(deliver); }
    void watchContext(const std::shared_ptr<State>& self);
    void cancel();
    bool isRunning() const { return open_; }
    bool isFinished() const { return workEnded_.load(); }
    void waitForWork();
    // The same for at most `milliseconds` (-1: no limit); whether it ended.
    bool waitForWork(int milliseconds);
    const QStringList& reads() const { return reads_; }
    bool handBackInWait() const { return handBackInWait_; }
    // Waits for the work to end; true when the outcome is the caller's
    // (it was neither handed back nor dropped yet), and then nothing is
    // handed back.
    bool takeOver();
    // The end, on the GUI thread.
    void workEnded();
    void handBack();

private:
    void end();

    StopToken stop_;
    QPointer<QObject> context_;
    bool hadContext_ = false;
    ShowProgress progress_;
    std::shared_ptr<void> hold_;
    std::function<void(bool stopped)> deliver_;
    std::function<void()> dropped_;
    QStringList reads_;  // the names of the file the work reads
    bool handBackInWait_ = false;
    QMetaObject::Connection watch_;
    bool open_ = true;  // GUI thread: the hand-back is still due
    std::atomic<bool> workEnded_{false};
    struct Shared;
    std::unique_ptr<Shared> shared_;  // locked: pace, waiting for the end
};

// Runs `body` on a worker; `fail` gets what it threw.
void start(const std::shared_ptr<State>& state, std::function<void(const Report& report)> body,
           std::function<void(QString failure)> fail);

} // namespace detail

template <typename Result>
class Run;

// Starts `work` on a worker. Its reports go to `progress` and its outcome to
// `done`, both on the GUI thread and only while `context` lives and the run
// was not dropped; a destroyed context raises the token. Without a context
// nothing is handed back: the starter takes the outcome (Run::take). Call
// on the GUI thread.
template <typename Result>
Run<Result> run(QObject* context, Work<Result> work, ShowProgress progress, Done<Result> done, Options options = {});

// A run under way, for its starter: to stop it, drop it or wait for it.
// Copies share the run; letting go of every copy changes nothing.
template <typename Result>
class Run {
public:
    Run() = default;

    // Raises the token: the work ends early, and its outcome is still
    // handed back, marked stopped (also when the work had ended already).
    void stop() const
    {
        if (state_) state_->stop()->store(true);
    }
    // Raises the token and drops the hand-back: `done` is not called.
    void cancel() const
    {
        if (state_) state_->cancel();
    }
    // Started, and neither handed back, taken nor dropped yet.
    bool isRunning() const { return state_ && state_->isRunning(); }
    // The work has ended (its hand-back may still be on its way).
    bool isFinished() const { return state_ && state_->isFinished(); }
    // Waits for the work to end and gives its outcome here instead of to
    // `done`; none when it was handed back or dropped already. GUI thread.
    std::optional<Outcome<Result>> take() const
    {
        if (!state_ || !state_->takeOver() || !*slot_) return std::nullopt;
        std::optional<Outcome<Result>> outcome(std::move(**slot_));
        slot_->reset();
        if (state_->stop()->load()) outcome->markStopped();
        return outcome;
    }
    // Waits for the work to end, whatever becomes of its hand-back (for an
    // owner that must not outlive a worker reading its file). GUI thread.
    void waitForWork() const
    {
        if (state_) state_->waitForWork();
    }
    // The same for at most `milliseconds` (-1: no limit), from any thread;
    // whether the work has ended.
    bool waitForWork(int milliseconds) const { return !state_ || state_->waitForWork(milliseconds); }
    StopToken stopToken() const { return state_ ? state_->stop() : StopToken(); }

private:
    template <typename R>
    friend Run<R> run(QObject*, Work<R>, ShowProgress, Done<R>, Options);

    std::shared_ptr<detail::State> state_;
    std::shared_ptr<std::optional<Outcome<Result>>> slot_;
};

template <typename Result>
Run<Result> run(QObject* context, Work<Result> work, ShowProgress progress, Done<Result> done, Options options)
{
    Run<Result> started;
    started.state_ = std::make_shared<detail::State>(context, std::move(progress), std::move(options));
    started.slot_ = std::make_shared<std::optional<Outcome<Result>>>();
    const auto slot = started.slot_;
    started.state_->setDeliver([slot, done = std::move(done)](bool stopped) {
        if (!*slot) return;
        Outcome<Result> outcome = std::move(**slot);
        slot->reset();
        if (stopped) outcome.markStopped();
        if (done) done(std::move(outcome));
    });
    started.state_->watchContext(started.state_);
    const StopToken stop = started.state_->stop();
    detail::start(
        started.state_,
        [slot, stop, work = std::move(work)](const Report& report) {
            *slot = Outcome<Result>::endedWith(work(*stop, report));
        },
        [slot](QString failure) { *slot = Outcome<Result>::failedWith(std::move(failure)); });
    return started;
}

// Lets go of `value` on a worker: freeing a large value the GUI thread no
// longer needs (a list of half a million rows: a hundred milliseconds of
// freeing and unmapping) takes none of its event loop's time. The value must
// share nothing with the GUI thread but what it counts atomically (Qt's
// implicitly shared types do). Call on the GUI thread.
template <typename Value>
void letGoOfAside(Value value)
{
    auto held = std::make_shared<Value>(std::move(value));
    // The work's captures are let go of on the worker as it ends.
    (void)run<bool>(
        nullptr,
        [held = std::move(held)](const std::atomic<bool>&, const Report&) mutable {
            held.reset();
            return true;
        },
        {}, {});
}

} // namespace background
