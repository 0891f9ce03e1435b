#pragma once
// Long work whose caller goes on only once it has ended (a backup before a
// repair, the copy of a file the next step opens): `runWaited` runs it
// through the one runner on a worker while the GUI thread waits inside the
// wait window (base/guiwait.h), its event loop turning, the work's step and
// count shown and Stop offered. A Stop raises the run's token and the wait
// goes on until the work has seen it and ended, so that nothing the work
// made is still being written once the caller goes on.
//
// Without a waiter installed (tools, tests of the lower layers) the wait
// happens in place, as every guiWait wait does; the work still runs on the
// worker.

#include "base/backgroundrun.h"
#include "base/guiwait.h"

#include <QString>

#include <utility>

namespace background {

// Shows a report of waited work in the wait window. GUI thread.
void showWaitedProgress(const Progress& progress);

enum class Stoppable { Yes, No };

// Runs `work` on a worker and returns its outcome once it has ended,
// `message` shown until the work's first report. The outcome is marked
// stopped when the user pressed Stop, also when the work had ended already.
// Work that must run to its end (a file being put in place) offers no Stop.
// GUI thread.
template <typename Result>
Outcome<Result> runWaited(const QString& message, Work<Result> work, Stoppable stoppable = Stoppable::Yes)
{
    const StopToken stop = newStopToken();
    Options options;
    options.stop = stop;
    const Run<Result> started = run<Result>(nullptr, std::move(work), &showWaitedProgress, {}, std::move(options));
    const guiWait::Until ended = [started](int milliseconds) { return started.waitForWork(milliseconds); };
    if (stoppable == Stoppable::No) {
        guiWait::wait(message, ended);
    } else if (!guiWait::waitOrStop(message, ended)) {
        started.stop();
        guiWait::wait(message, ended);
    }
    std::optional<Outcome<Result>> taken = started.take();
    if (!taken) return Outcome<Result>::failedWith(QStringLiteral("The work was not handed back"));
    if (stop->load()) taken->markStopped();
    return std::move(*taken);
}

} // namespace background
