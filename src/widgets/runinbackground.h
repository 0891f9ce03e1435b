#pragma once
// Long work started from a window: `runInBackground` runs it through the one
// runner (base/backgroundrun.h, which states the threading rule) with the
// wait window, its progress and Stop, and ends it when the window or the
// file closes.
//
// - The work gets a connection of its own to the open herd's file under the
//   same key: read-only, one of those the herd keeps between reads
//   (data/db/sidereaders.h), or opened on the worker for a long write. It
//   never gets the herd's own connection.
// - A writing run holds the herd's writer state (db::WriterHold) from its
//   start until its work has ended, so one writer runs at a time: the herd's
//   connection holds no transaction and reads nothing meanwhile (the lazily
//   read lists show what they hold, and read the rest once it has ended),
//   and the wait window is modal. A writing run that cannot take the state
//   (another writer runs, a transaction is open) fails at once.
// - The outcome comes to `done` on the GUI thread, after the wait window has
//   closed. A file that could not be opened, or an exception of the work,
//   comes as a failure.
// - The run ends without a hand-back and without a message (its token
//   raised, the wait window closed) when `owner` is destroyed (a window
//   closing with WA_DeleteOnClose) or the herd's file closes.
// - A run on the herd's file that shows the wait window is work of the open
//   file (a split, a compaction, an import): it lasts until its outcome has
//   been told, that is until `done` has returned (a next step started from
//   there is work of the file by then), or the run was dropped. A file
//   handed over meanwhile waits for it (afterFileWork). Its outcome, ready
//   while the user reads a message box, is handed back once that is
//   answered (messages::afterBoxes).

#include "base/backgroundrun.h"
#include "base/messages.h"
#include "data/db/database.h"

#include <QByteArray>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace db {
class SideReaders;
}

namespace background {

// The open file as a run reaches it.
struct OnFile {
    std::shared_ptr<db::Connection> herd;  // the herd's own connection: its file, its opening
    QByteArray key;                        // the file's key
    bool writing = false;                  // a long write
};

// The wait window of a run.
struct WaitWindow {
    QString message;        // shown at the start
    QPixmap icon{};         // beside it; none: the window's own
    bool stoppable = true;  // offers Stop; else Stop shows greyed, the window saying it cannot stop
    bool modal = false;     // every writing run is modal
    int maximum = 0;        // a bar from 0 to this at the start; 0: none until reported
    // false: no wait window at all, for a read whose window stays usable
    // and shows its own waiting (a list filling aside); never for a write.
    bool shown = true;
    // The longest message the run's counts show: the window has room for it
    // from its first show, so that Stop stays where the user saw it.
    QString longest{};
};

template <typename Result>
using FileWork = std::function<Result(db::Connection& connection, const std::atomic<bool>& stop, const Report& report)>;

// Whether work of the open file is under way (see above). GUI thread.
bool fileWorkUnderWay();
// Runs `road` once no work of the open file is under way: on the GUI
// thread's event loop after the last one has told its outcome, in the order
// asked, and not at all when `context`, if one is given, is gone by then;
// now when none is under way. GUI thread.
void afterFileWork(QObject* context, std::function<void()> road);
// Counts work that runs on a worker of its own (the online archive's
// restore, which replaces a file of the data folder) as work of the open
// file for as long as the returned hold lives; let go of on the GUI thread.
std::shared_ptr<void> holdFileWork();
// The same for a road that changes the open file (a file handed over).
void changeFileAfterWork(std::function<void()> road);
// Whether a change of the open file waits for the work under way: work that
// tells its outcome in a window of the file (the calculator's Update All)
// tells it in a message then, which the user answers before the file goes.
bool fileChangeWaiting();

namespace detail {

// Counts a run as work of the open file for as long as it is held.
std::shared_ptr<void> markFileWork();

// The wait window and the ends of one run, on the GUI thread: a child of
// the run's owner, so it goes with it, and the run's context.
class WaitRun : public QObject {
public:
    WaitRun(QObject* owner, WaitWindow window, std::shared_ptr<db::Connection> herd);
    // Closes the wait window when the run is dropped with its owner.
    ~WaitRun() override;

    // Shows the window (unless `quiet`: a run refused at once); a close of
    // the herd's file calls `cancel`.
    void begin(const StopToken& stop, std::function<void()> cancel, bool quiet);
    void show(const Progress& progress);
    // Closes the window; true when the herd's file the run began on is still
    // open (the outcome may then be handed on).
    bool finish();

private:
    void closeWindow();

    WaitWindow window_;
    std::shared_ptr<void> herdOpening_;  // a db::SameOpening
    bool onHerd_ = false;
    StopToken stop_;
    bool open_ = false;
};

// The worker's own connection to `path`, read-only unless `writing`;
// throws when the file does not open. Behind another program's lock it
// waits, the wait window saying so, until the lock goes or Stop is
// pressed (then it throws with the words of a file in use).
// A file at `path` that is not the herd's (`herdFile`, of the opening
// `opening`) is refused and told once.
std::unique_ptr<db::Connection> openOnWorker(const QString& path, const QByteArray& key, bool writing,
                                             const std::atomic<bool>& stop, const Report& report,
                                             const db::FileIdentity& herdFile = {}, quint64 opening = 0);
// The herd's readers kept between reads, for a reading run under the key
// the herd's file was opened with; none for any other run. GUI thread.
std::shared_ptr<db::SideReaders> readersFor(const OnFile& file);
// Runs `read` on a connection taken from `readers`, given back after it;
// throws when none can be had. Waits behind another program's lock as above.
void readOnReader(db::SideReaders& readers, const std::function<void(db::Connection&)>& read,
                  const std::atomic<bool>& stop, const Report& report);
// The herd's writer state for a writing run, or none (with `why`).
std::shared_ptr<db::WriterHold> holdWriter(const std::shared_ptr<db::Connection>& herd, QString& why);
QString pathOf(const std::shared_ptr<db::Connection>& herd);

template <typename Result>
Run<Result> start(QObject* owner, Work<Result> work, WaitWindow window, const std::shared_ptr<db::Connection>& herd,
                  std::shared_ptr<void> hold, Done<Result> done, bool quiet = false)
{
    auto* wait = new WaitRun(owner, window, herd);  // owned by `owner`; deletes itself at the end
    const QPointer<WaitRun> waitRef(wait);
    // Let go of with the hand-back, once `done` has returned, or as the run
    // is dropped.
    const bool ofTheFile = herd && window.shown;
    const std::shared_ptr<void> fileWork = ofTheFile ? markFileWork() : nullptr;
    Options options;
    options.hold = std::move(hold);
    // Work on the herd's file ends before the file is let go of.
    options.reads = herd ? pathOf(herd) : QString();
    options.dropped = [waitRef, fileWork] {
        if (waitRef) waitRef->finish();
    };
    Run<Result> started = run<Result>(
        wait, std::move(work),
        [waitRef](const Progress& progress) {
            if (waitRef) waitRef->show(progress);
        },
        [waitRef, fileWork, ofTheFile, done = std::move(done)](Outcome<Result> outcome) {
            if (!waitRef) return;
            const QPointer<QObject> context = waitRef->parent();
            const bool herdOpen = waitRef->finish();
            if (!herdOpen || !done) return;
            // Work of the open file that ends while the user reads a box (a
            // refusal to close the file, say) tells its outcome once that is
            // answered: its next question never comes over the box. Until
            // then it is still work of the file, which stays open.
            if (ofTheFile && messages::boxOpen()) {
                auto kept = std::make_shared<Outcome<Result>>(std::move(outcome));
                messages::afterBoxes(context, [fileWork, done, kept] { done(std::move(*kept)); });
                return;
            }
            done(std::move(outcome));
        },
        std::move(options));
    wait->begin(started.stopToken(), [started] { started.cancel(); }, quiet);
    return started;
}

} // namespace detail

// Runs `work` on a worker with the wait window; its outcome goes to `done`.
template <typename Result>
Run<Result> runInBackground(QObject* owner, Work<Result> work, WaitWindow window, Done<Result> done)
{
    return detail::start<Result>(owner, std::move(work), std::move(window), nullptr, nullptr, std::move(done));
}

// The same for work that reads the herd's file through connections it opens
// itself: it ends, like the others, when that file closes.
template <typename Result>
Run<Result> runInBackground(QObject* owner, const std::shared_ptr<db::Connection>& herd, Work<Result> work,
                            WaitWindow window, Done<Result> done)
{
    return detail::start<Result>(owner, std::move(work), std::move(window), herd, nullptr, std::move(done));
}

// Runs `work` on a worker's own connection to the herd's file.
template <typename Result>
Run<Result> runInBackground(QObject* owner, const OnFile& file, FileWork<Result> work, WaitWindow window,
                            Done<Result> done)
{
    QString refused;
    std::shared_ptr<db::WriterHold> hold;
    if (file.writing) {
        window.modal = true;
        window.shown = true;
        hold = detail::holdWriter(file.herd, refused);
    }
    const QString path = detail::pathOf(file.herd);
    if (path.isEmpty()) refused = QStringLiteral("No database is open.");
    // A read takes a connection the herd keeps between reads: no key
    // derivation, no empty page cache.
    std::shared_ptr<db::SideReaders> readers = refused.isEmpty() ? detail::readersFor(file) : nullptr;
    const db::FileIdentity herdFile = file.herd && file.herd->isOpen() ? file.herd->identity() : db::FileIdentity{};
    const quint64 opening = file.herd ? file.herd->opening() : 0;
    Work<Result> onFile = [refused, path, key = file.key, writing = file.writing, readers = std::move(readers),
                           herdFile, opening, work = std::move(work)](const std::atomic<bool>& stop, const Report& report) -> Result {
        if (!refused.isEmpty()) throw std::runtime_error(refused.toStdString());
        if (readers) {
            std::optional<Result> result;
            detail::readOnReader(
                *readers, [&](db::Connection& reader) { result.emplace(work(reader, stop, report)); }, stop, report);
            return std::move(*result);
        }
        const std::unique_ptr<db::Connection> connection = detail::openOnWorker(path, key, writing, stop, report, herdFile, opening);
        return work(*connection, stop, report);
    };
    const bool quiet = !refused.isEmpty();
    return detail::start<Result>(owner, std::move(onFile), std::move(window), file.herd, std::move(hold),
                                 std::move(done), quiet);
}

} // namespace background
