#pragma once
// Runs the engine's run over all records as the calculator starts it,
// through the runner (widgets/runinbackground.h): the writing half on a
// worker with the worker's own writing connection to the herd's file, while
// the herd's connection holds no transaction and reads nothing (the runner's
// writer state). The wait window, modal, shows the run's progress with its
// bar and the calculator icon; its Stop raises the run's stop token, which
// ends the run after the record being written. Progress reaches the window
// queued from the worker. The caller keeps the controls that could start
// another run disabled meanwhile (the engine refuses one anyway).

#include "engine/pedigree/inbreedingengine.h"
#include "widgets/runinbackground.h"

#include <QByteArray>

#include <functional>
#include <memory>

class QObject;

namespace db {
class Connection;
}

namespace coiWaitWindow {

// Starts the run on the file of `herd`, opened under `key`. `ended` gets
// the result on the GUI thread once the engine has ended the run: after
// the wait window has closed, or when the herd's file closes during the
// run (then with what the worker did, and no message). A run that cannot
// begin ends at once, not started. The engine outlives the run: its owner
// calls waitForWork() on the returned run before the engine goes.
using Ended = std::function<void(CoiRunResult result)>;
background::Run<CoiRunResult> run(inbreedingold& engine, const std::shared_ptr<db::Connection>& herd,
                                  const QByteArray& key, bool onlyNew, QObject* owner, Ended ended);

} // namespace coiWaitWindow
