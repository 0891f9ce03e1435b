#pragma once
// Waiting on the GUI thread for work that another thread ends (a copy of the
// file under way, the pedigree read beside the opening). A wait that lasts
// more than a moment must not stop the event loop: with a waiter installed
// (the program installs the wait window's at start) it goes on on a worker
// while the wait window shows and the GUI thread keeps turning its event loop
// inside it; what the user types or clicks meanwhile is kept for after the
// wait. Without one (tools, tests of the lower layers), and on any other
// thread, the wait happens right where it is asked for.
//
// What runs inside such a wait (timers, repaints, progress, the
// single-instance socket) must not end what the waiting code still uses:
// work that would close the file, open another or write (a file handed
// over, a close, a run's hand-back) goes through afterWaits and runs once
// the outermost wait has unwound.

#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace guiWait {

// Waits up to `milliseconds` (-1: for as long as it takes) and says whether
// the awaited work has ended. Called from any thread.
using Until = std::function<bool(int milliseconds)>;

class Waiter {
public:
    virtual ~Waiter() = default;
    // Returns once `until(-1)` has returned, `message` shown meanwhile.
    virtual void wait(const QString& message, const Until& until) = 0;
    // The same with a Stop the user can press: false when it was pressed
    // before the awaited work ended. A waiter that offers no Stop waits.
    virtual bool waitOrStop(const QString& message, const Until& until)
    {
        wait(message, until);
        return true;
    }
};

// How long the GUI thread waits in place before the wait window shows.
constexpr int momentMs = 40;

// Returns once the work `until` waits for has ended.
void wait(const QString& message, const Until& until);
// The same for work the user may give up waiting for (another program's hold
// of the file): false when the user stopped the wait before the work ended.
// A Stop ends the whole action that waited: until it is back in the event
// loop it ran from, every further such wait it asks for gives up at once
// (true only where the work has ended already), with no wait window.
bool waitOrStop(const QString& message, const Until& until);
// Whether the action running on the GUI thread is one whose wait the user
// stopped (so it is to end, nothing of it stored).
bool actionStopped();
// Whether the user is yet to hear why the action running ends: false only
// once the action the user stopped has been told (the first to ask tells,
// and every further list or step it gives up says nothing more); true
// anywhere else.
bool stopToBeTold();

// Replaces the waiter; returns the previous one (null: waits in place).
std::unique_ptr<Waiter> setWaiter(std::unique_ptr<Waiter> waiter);

// Whether the caller runs on the application's GUI thread.
bool onGuiThread();
// Whether a wait asked for here would happen inside the wait window: on the
// GUI thread with a waiter installed.
bool waitsInWindow();

// Code that must not let the event loop turn (a paint: a repaint run inside
// it would paint the same window again over the painter in use) stands
// inside one of these. While one stands on the GUI thread, a wait asked
// there happens in place, and a wait for another program's hold of a file
// is not waited at all: the statement fails at once and the refusal is
// counted, so the caller keeps nothing of that read and asks again later.
class NoTurnHere {
public:
    NoTurnHere();
    ~NoTurnHere();
    NoTurnHere(const NoTurnHere&) = delete;
    NoTurnHere& operator=(const NoTurnHere&) = delete;

    // Whether a wait was refused since this one began.
    bool refused() const;

private:
    long long refusalsBefore_ = 0;
};
// Whether a NoTurnHere stands on the GUI thread (false on any other thread).
bool turnsRefused();
// Counts a wait given up under a NoTurnHere; how many were since the start.
void noteRefusal();
long long refusals();

// Whether a wait inside the wait window is on the GUI thread's stack.
bool underWay();
// How many such waits are on the GUI thread's stack (0 on any other thread):
// what runs at a deeper count runs inside a wait of code further out.
int depth();
// Runs `work` now when no wait is under way; otherwise on the GUI thread's
// event loop once the outermost wait has unwound (back in the event loop it
// was asked from, or one further out), in the order asked, and not at all
// when `context`, if one is given, is gone by then. GUI thread.
void afterWaits(QObject* context, std::function<void()> work);

} // namespace guiWait
