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

class HeldAtStep {
public:
    explicit HeldAtStep(QString step) : step_(std::move(step))
    {
        previous_ = background::setReportPause([this](const background::Progress& progress) {
            if (!progress.message.startsWith(step_) || reached_.exchange(true)) return;
            while (!open_.load()) QThread::msleep(1);
        });
    }
    ~HeldAtStep()
    {
        letGo();
        background::setReportPause(std::move(previous_));
    }
    HeldAtStep(const HeldAtStep&) = delete;
    HeldAtStep& operator=(const HeldAtStep&) = delete;

    // The worker waits at the step.
    bool reached() const { return reached_.load(); }
    void letGo() { open_.store(true); }

private:
    QString step_;
    std::atomic<bool> reached_{false};
    std::atomic<bool> open_{false};
    background::ReportPause previous_;
};

// Holds the worker of the first run whose work returns after a report whose
// line begins with `step`, between its return and the hand-back of its
// outcome, until the test lets it go.
class HeldAtEnd {
public:
    explicit HeldAtEnd(QString step) : step_(std::move(step))
    {
        previous_ = background::setEndPause([this](const QString& lastStep) {
            if (!lastStep.startsWith(step_) || reached_.exchange(true)) return;
            while (!open_.load()) QThread::msleep(1);
        });
    }
    ~HeldAtEnd()
    {
        letGo();
        background::setEndPause(std::move(previous_));
    }
    HeldAtEnd(const HeldAtEnd&) = delete;
    HeldAtEnd& operator=(const HeldAtEnd&) = delete;

    bool reached() const { return reached_.load(); }
    void letGo() { open_.store(true); }

private:
    QString step_;
    std::atomic<bool> reached_{false};
    std::atomic<bool> open_{false};
    background::EndPause previous_;
};
