#include "base/workerthreads.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace workerThreads {
namespace {

// A ceiling far above what runs at once: the program's runs wait for each
// other (a wait for a commit, an undo copy for the one before it), and a
// run queued behind a waiting one would never start.
constexpr int threadCeiling = 256;

void waitAtTheEnd() { (void)waitForDone(); }

} // namespace

QThreadPool& pool()
{
    static QThreadPool threads;
    static const bool ready = [] {
        threads.setMaxThreadCount(threadCeiling);
        // The work hands back through the application: it ends before the
        // application goes, as the work of Qt's own pool does.
        if (QCoreApplication::instance()) qAddPostRoutine(&waitAtTheEnd);
        return true;
    }();
    (void)ready;
    return threads;
}

bool waitForDone(int timeoutMs) { return pool().waitForDone(timeoutMs); }

} // namespace workerThreads
