#pragma once
// A gate a worker's work waits at until the test opens it, so a test can act
// while a run is under way (stop it, close its window, close its file).

#include <QThread>

#include <atomic>

struct WorkGate {
    std::atomic<bool> open{false};
    std::atomic<bool> reached{false};

    // Waits for the gate; false when the run was stopped meanwhile.
    bool pass(const std::atomic<bool>& stop)
    {
        reached.store(true);
        while (!open.load()) {
            if (stop.load()) return false;
            QThread::msleep(1);
        }
        return true;
    }
};
