#pragma once
// Runs the online archive's jobs one at a time through the runner
// (base/backgroundrun.h): a job's work runs on a worker; its progress texts
// and its ending reach the GUI thread through queued calls, progress at most
// ten times a second plus the last. Each job has its own Stop token.
// Destroying the worker stops the job that runs and waits for it.

#include "base/backgroundrun.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

namespace archive {

// What a job's work gets: its Stop token and where its progress goes.
class JobContext {
public:
    JobContext(const std::atomic<bool>& stop, std::function<void(const QString&)> post);
    const std::atomic<bool>& stop() const { return stop_; }
    // Passes the text on unless one went less than 100 ms ago; `last`
    // always passes (and one held back before it is dropped). A text passed
    // on goes to the runner's test pause too (background::setReportPause).
    void report(const QString& text, bool last = false);

private:
    const std::atomic<bool>& stop_;
    std::function<void(const QString&)> post_;
    QElapsedTimer sincePost_;
    bool posted_ = false;
};

class Worker : public QObject {
    Q_OBJECT
public:
    using Work = std::function<void(JobContext&)>;
    using Done = std::function<void()>; // runs on the GUI thread

    explicit Worker(QObject* parent = nullptr);
    ~Worker() override;

    // Queues a job; it starts when those before it have ended. `hold` is
    // kept from now until the job's work has ended (or the job was dropped),
    // then let go of on the GUI thread before `done` runs.
    void start(Work work, Done done, std::shared_ptr<void> hold = {});
    bool busy() const { return running_ || !waiting_.empty(); }
    // Raises the running job's token and drops the waiting jobs.
    void stopAll();
    // Stops everything and waits until the running job has ended (on the
    // GUI thread inside the wait window, its events turning).
    void stopAndWait();

Q_SIGNALS:
    void progress(const QString& text);
    void busyChanged(bool busy);

private:
    struct Job {
        Work work;
        Done done;
        std::shared_ptr<void> hold;
    };
    void startNext();

    void ended(const Done& done);

    std::deque<Job> waiting_;
    background::Run<bool> run_;
    bool running_ = false;
};

} // namespace archive
