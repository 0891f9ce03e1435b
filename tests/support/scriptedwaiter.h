#pragma once
// The wait window as a test scripts it: a wait turns the event loop until the
// awaited work has ended, as the real one does, so that timers fire inside
// it; at its first turn it does the test's step (lets a held file go, opens
// a gate), and a wait that offers Stop is stopped when the test says so.
// It notes each wait's words. Installed for the test's length.

#include "base/guiwait.h"

#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

class ScriptedWaiter final : public guiWait::Waiter {
public:
    void wait(const QString& message, const guiWait::Until& until) override
    {
        plainWaits << message;
        if (atPlainWait) atPlainWait();
        (void)turnUntil(until);
    }
    bool waitOrStop(const QString& message, const guiWait::Until& until) override
    {
        stoppableWaits << message;
        if (std::function<void()> step = std::exchange(atFirstStoppableTurn, nullptr)) {
            // Deferred to the loop's first turn, as a step of another program would come.
            atFirstTurn = [step, before = std::exchange(atFirstTurn, nullptr)] {
                if (before) before();
                step();
            };
        }
        return turnUntil(until);
    }

    std::function<void()> atFirstTurn;
    // Called as each wait without Stop begins, on the GUI thread.
    std::function<void()> atPlainWait;
    // The same at the first turn of the first wait that offers Stop.
    std::function<void()> atFirstStoppableTurn;
    bool pressStop = false;
    QStringList plainWaits;
    QStringList stoppableWaits;

private:
    bool turnUntil(const guiWait::Until& until)
    {
        QEventLoop loop;
        bool ended = false;
        QTimer poll;
        poll.setInterval(1);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (std::function<void()> step = std::exchange(atFirstTurn, nullptr)) step();
            if (pressStop) return loop.quit();
            if (until(0)) {
                ended = true;
                loop.quit();
            }
        });
        poll.start();
        loop.exec();
        return ended;
    }
};

// Installs a ScriptedWaiter while it lives, and gives the one before back.
class ScriptedWaiterInstalled {
public:
    ScriptedWaiterInstalled()
    {
        auto owned = std::make_unique<ScriptedWaiter>();
        waiter_ = owned.get();
        previous_ = guiWait::setWaiter(std::move(owned));
    }
    ~ScriptedWaiterInstalled() { (void)guiWait::setWaiter(std::move(previous_)); }
    ScriptedWaiterInstalled(const ScriptedWaiterInstalled&) = delete;
    ScriptedWaiterInstalled& operator=(const ScriptedWaiterInstalled&) = delete;

    ScriptedWaiter& operator*() const { return *waiter_; }
    ScriptedWaiter* operator->() const { return waiter_; }

private:
    ScriptedWaiter* waiter_ = nullptr;
    std::unique_ptr<guiWait::Waiter> previous_;
};
