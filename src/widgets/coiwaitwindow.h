#pragma once
// Runs the engine's run over all records as the calculator starts it: the
// writing half on a worker with the worker's own writing connection to the
// herd's file, while the herd's connection holds no transaction and reads
// nothing. The wait window shows the run's progress with its bar and the
// calculator icon; its Stop raises the run's stop token, which ends the run
// after the record being written. Progress reaches the window queued from
// the worker. The caller keeps the controls that could start another run
// disabled meanwhile (the engine refuses one anyway).

#include "engine/pedigree/inbreedingengine.h"

#include <functional>

class QObject;

namespace db {
class Connection;
}

namespace coiWaitWindow {

// Connects the engine's run signals to the wait window for the engine's
// lifetime. Call once per engine.
void attach(inbreedingold* engine);

// Starts the run; `ended` gets its result on the GUI thread once the engine
// has ended it (a run that could not begin ends at once, not started). The
// engine and `herd` outlive the run; `owner` receives the hand-back.
using Ended = std::function<void(const CoiRunResult& result)>;
void run(inbreedingold& engine, db::Connection& herd, bool onlyNew, QObject* owner, Ended ended);

} // namespace coiWaitWindow
