#pragma once
// Holds a run's worker at the first report whose line begins with a given
// text, after that report went on its way to the wait window, until the test
// lets it go: so a test sees what the window shows at that step and can press
// Stop there, whatever the speed of the machine. HeldAtEnd holds it instead
// once its work has returned, before the outcome is handed back.

#include "base/backgroundrun.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <utility>

// The hold both share: the worker waits the first time its line begins with
// the step, until the test lets it go.
class WorkerHold {
public:
    explicit WorkerHold(QString step) : step_(std::move(step)) {}
    WorkerHold(const WorkerHold&) = delete;
    WorkerHold& operator=(const WorkerHold&) = delete;

    // The worker waits at the step.
    bool reached() const { return reached_.load(); }
    void letGo() { open_.store(true); }

protected:
    ~WorkerHold() = default;
    // On the worker.
    void holdAt(const QString& line)
    {
        if (!line.startsWith(step_) || reached_.exchange(true)) return;
        while (!open_.load()) QThread::msleep(1);
    }

private:
    QString step_;
    std::atomic<bool> reached_{false};
    std::atomic<bool> open_{false};
};

class HeldAtStep : public WorkerHold {
public:
    explicit HeldAtStep(QString step) : WorkerHold(std::move(step))
    {
        previous_ = background::setReportPause([this](const background::Progress& progress) { holdAt(progress.message); });
    }
    ~HeldAtStep()
    {
        letGo();
        background::setReportPause(std::move(previous_));
    }

private:
    background::ReportPause previous_;
};

// Holds the worker of the first run whose work returns after a report whose
// line begins with `step`, between its return and the hand-back of its
// outcome, until the test lets it go.
class HeldAtEnd : public WorkerHold {
public:
    explicit HeldAtEnd(QString step) : WorkerHold(std::move(step))
    {
        previous_ = background::setEndPause([this](const QString& lastStep) { holdAt(lastStep); });
    }
    ~HeldAtEnd()
    {
        letGo();
        background::setEndPause(std::move(previous_));
    }

private:
    background::EndPause previous_;
};
