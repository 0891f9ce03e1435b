#pragma once
// The program's own threads for work beside the GUI thread (the background
// runs, the undo copies, the parts of a kinship pass). Not Qt's global
// pool: Qt's painting splits large fills and image conversions over that
// pool and the GUI thread waits for the parts, so a file read, a copy or a
// wait running there would hold the window until one of them ended.

class QThreadPool;

namespace workerThreads {

// The pool the program's work runs on. It has threads enough that runs
// waiting for one another never queue behind each other; idle ones expire.
QThreadPool& pool();

// Waits until no work runs on the pool; false when `timeoutMs` passed
// first (-1: no bound). The program's end waits for it as Qt's own end
// waits for its pool.
bool waitForDone(int timeoutMs = -1);

} // namespace workerThreads
