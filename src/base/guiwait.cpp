#include "base/guiwait.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <deque>
#include <utility>

namespace guiWait {
namespace {

std::unique_ptr<Waiter>& installed()
{
    static std::unique_ptr<Waiter> waiter;
    return waiter;
}

// Work put off while a wait was under way.
struct Deferred {
    QPointer<QObject> context;
    bool hadContext = false;
    std::function<void()> work;
};

// The GUI thread's own: how many waits are on its stack, the event loop's
// level outside the outermost one, and the work put off meanwhile.
struct Waits {
    int depth = 0;
    int noTurn = 0;           // NoTurnHere scopes standing
    long long refusals = 0;   // waits given up under one
    int outerLoopLevel = 0;
    std::deque<Deferred> deferred;
    // The event loop level of the action whose wait the user stopped (-1:
    // none): until that action is back in its event loop, none of its
    // further statements waits again.
    int stoppedLevel = -1;
    // Whether that action has told the user why it ended.
    bool stopTold = false;
};

Waits& waits()
{
    static Waits state;
    return state;
}

// How soon work put off is tried again while an event loop opened after the
// wait (a message box the waiting code showed next) still runs.
constexpr int retryMs = 20;

void runDeferred();

void scheduleDeferred(int delay)
{
    if (waits().deferred.empty()) return;
    if (QCoreApplication* application = QCoreApplication::instance())
        QTimer::singleShot(delay, application, &runDeferred);
}

void runDeferred()
{
    Waits& state = waits();
    // Still inside the code that waited, in an event loop it opened after.
    if (state.depth == 0 && QThread::currentThread()->loopLevel() > state.outerLoopLevel) {
        scheduleDeferred(retryMs);
        return;
    }
    while (state.depth == 0 && !state.deferred.empty()) {
        Deferred next = std::move(state.deferred.front());
        state.deferred.pop_front();
        if (next.hadContext && !next.context) continue;
        next.work();
    }
}

// One wait on the GUI thread's stack, while it lasts.
class Depth {
public:
    Depth()
    {
        Waits& state = waits();
        if (state.depth++ == 0) state.outerLoopLevel = QThread::currentThread()->loopLevel();
    }
    ~Depth()
    {
        if (--waits().depth == 0) scheduleDeferred(0);
    }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
};

int loopLevel() { return QThread::currentThread()->loopLevel(); }

// Once the stopped action has returned to the event loop it ran from (or
// one further out), what runs next is another action.
void endStoppedActionLater(int delay = 0)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return;
    QTimer::singleShot(delay, application, [] {
        Waits& state = waits();
        if (state.stoppedLevel < 0) return;
        if (state.depth > 0 || loopLevel() > state.stoppedLevel) return endStoppedActionLater(retryMs);
        state.stoppedLevel = -1;
        state.stopTold = false;
    });
}

} // namespace

bool underWay() { return depth() > 0; }

int depth() { return onGuiThread() ? waits().depth : 0; }

void afterWaits(QObject* context, std::function<void()> work)
{
    if (!underWay()) {
        work();
        return;
    }
    waits().deferred.push_back({context, context != nullptr, std::move(work)});
}

bool onGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

bool waitsInWindow() { return onGuiThread() && installed(); }

NoTurnHere::NoTurnHere() : refusalsBefore_(refusals())
{
    if (onGuiThread()) ++waits().noTurn;
}

NoTurnHere::~NoTurnHere()
{
    if (onGuiThread()) --waits().noTurn;
}

bool NoTurnHere::refused() const { return refusals() > refusalsBefore_; }

bool turnsRefused() { return onGuiThread() && waits().noTurn > 0; }

void noteRefusal()
{
    if (onGuiThread()) ++waits().refusals;
}

long long refusals() { return onGuiThread() ? waits().refusals : 0; }

void wait(const QString& message, const Until& until)
{
    const bool inWindow = waitsInWindow() && !turnsRefused();
    if (until(inWindow ? momentMs : -1) || !inWindow) return;
    const Depth onStack;
    installed()->wait(message, until);
}

bool actionStopped() { return onGuiThread() && waits().stoppedLevel >= 0 && loopLevel() == waits().stoppedLevel; }

bool stopToBeTold()
{
    if (!actionStopped()) return true;
    return !std::exchange(waits().stopTold, true);
}

bool waitOrStop(const QString& message, const Until& until)
{
    const bool inWindow = waitsInWindow() && !turnsRefused();
    // One Stop ends the whole action: what it asks after that goes on only
    // where nothing is to be waited for.
    if (inWindow && actionStopped()) return until(0);
    if (until(inWindow ? momentMs : -1) || !inWindow) return true;
    const int level = loopLevel();
    bool ended = false;
    {
        const Depth onStack;
        ended = installed()->waitOrStop(message, until);
    }
    if (!ended) {
        const bool scheduled = waits().stoppedLevel >= 0;
        waits().stoppedLevel = level;
        if (!scheduled) endStoppedActionLater();
    }
    return ended;
}

std::unique_ptr<Waiter> setWaiter(std::unique_ptr<Waiter> waiter)
{
    // A Stop given to the waiter before is no Stop of what waits in this one.
    waits().stoppedLevel = -1;
    waits().stopTold = false;
    return std::exchange(installed(), std::move(waiter));
}

} // namespace guiWait
