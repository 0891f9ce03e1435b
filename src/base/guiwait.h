#pragma once
// Waiting on the GUI thread for work that another thread ends (a copy of the
// file under way, the pedigree read beside the opening). A wait that lasts
// more than a moment must not stop the event loop: with a waiter installed
// (the program installs the wait window's at start) it goes on on a worker
// while the wait window shows, modal, and the GUI thread keeps turning its
// event loop inside it. Without one (tools, tests of the lower layers), and
// on any other thread, the wait happens right where it is asked for.

#include <QString>

#include <functional>
#include <memory>

namespace guiWait {

// Waits up to `milliseconds` (-1: for as long as it takes) and says whether
// the awaited work has ended. Called from any thread.
using Until = std::function<bool(int milliseconds)>;

class Waiter {
public:
    virtual ~Waiter() = default;
    // Returns once `until(-1)` has returned, `message` shown meanwhile.
    virtual void wait(const QString& message, const Until& until) = 0;
};

// How long the GUI thread waits in place before the wait window shows.
constexpr int momentMs = 40;

// Returns once the work `until` waits for has ended.
void wait(const QString& message, const Until& until);

// Replaces the waiter; returns the previous one (null: waits in place).
std::unique_ptr<Waiter> setWaiter(std::unique_ptr<Waiter> waiter);

// Whether the caller runs on the application's GUI thread.
bool onGuiThread();
// Whether a wait asked for here would happen inside the wait window: on the
// GUI thread with a waiter installed.
bool waitsInWindow();

} // namespace guiWait
