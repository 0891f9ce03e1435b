#include "engine/archive/archiveworker.h"

#include <QMetaObject>

namespace archive {

JobContext::JobContext(const std::atomic<bool>& stop, std::function<void(const QString&)> post)
    : stop_(stop), post_(std::move(post))
{
}

void JobContext::report(const QString& text, bool last)
{
    if (!last && posted_ && sincePost_.elapsed() < 100) return;
    posted_ = true;
    sincePost_.start();
    post_(text);
}

Worker::Worker(QObject* parent) : QObject(parent)
{
    pool_.setMaxThreadCount(1);
}

Worker::~Worker()
{
    stopAndWait();
}

void Worker::start(Work work, Done done)
{
    const bool wasBusy = busy();
    waiting_.push_back({std::move(work), std::move(done)});
    if (!running_) startNext();
    if (!wasBusy) Q_EMIT busyChanged(true);
}

void Worker::startNext()
{
    if (waiting_.empty()) return;
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    running_ = true;
    stop_ = std::make_shared<std::atomic<bool>>(false);
    pool_.start([this, stop = stop_, job = std::move(job)]() mutable {
        JobContext context(*stop, [this](const QString& text) {
            QMetaObject::invokeMethod(this, [this, text] { Q_EMIT progress(text); }, Qt::QueuedConnection);
        });
        job.work(context);
        // Queued to the worker's own thread: dropped with the worker when it
        // is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, done = std::move(job.done)] {
                running_ = false;
                if (done) done();
                // A job that the ending one started is running by now.
                if (running_) return;
                if (!waiting_.empty()) {
                    startNext();
                } else {
                    Q_EMIT busyChanged(false);
                }
            },
            Qt::QueuedConnection);
    });
}

void Worker::stopAll()
{
    waiting_.clear();
    if (stop_) stop_->store(true);
}

void Worker::stopAndWait()
{
    stopAll();
    pool_.waitForDone();
}

} // namespace archive
