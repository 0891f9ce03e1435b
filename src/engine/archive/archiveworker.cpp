#include "engine/archive/archiveworker.h"

#include "base/guiwait.h"
#include "base/language.h"
#include "data/db/errorlog.h"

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
    background::pauseAfterReport({text});
}

Worker::Worker(QObject* parent) : QObject(parent) {}

Worker::~Worker()
{
    // No wait window while the owner goes: a job stopped when its window
    // closed has ended by now, and any other sees its token within a step.
    stopAll();
    run_.waitForWork();
}

void Worker::start(Work work, Done done, std::shared_ptr<void> hold)
{
    const bool wasBusy = busy();
    waiting_.push_back({std::move(work), std::move(done), std::move(hold)});
    if (!running_) startNext();
    if (!wasBusy) Q_EMIT busyChanged(true);
}

void Worker::startNext()
{
    if (waiting_.empty()) return;
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    running_ = true;
    background::Options options;
    options.hold = std::move(job.hold);
    // The texts go to this worker, which outlives the work (its destructor
    // waits for it); the ending is dropped with the worker when it is gone.
    run_ = background::run<bool>(
        this,
        [this, work = std::move(job.work)](const std::atomic<bool>& stop, const background::Report&) {
            JobContext context(stop, [this](const QString& text) {
                QMetaObject::invokeMethod(this, [this, text] { Q_EMIT progress(text); }, Qt::QueuedConnection);
            });
            work(context);
            return true;
        },
        {}, [this, done = std::move(job.done)](background::Outcome<bool> outcome) {
            // A job tells its own failures through its ending; one that threw is logged.
            if (outcome.failed()) (void)Error::writeErrorLog(QStringLiteral("archive.Worker"), outcome.failure());
            ended(done);
        },
        std::move(options));
}

// One job's end: the next one starts.
void Worker::ended(const Done& done)
{
    running_ = false;
    if (done) done();
    // A job that the ending one started is running by now.
    if (running_) return;
    if (!waiting_.empty()) {
        startNext();
    } else {
        Q_EMIT busyChanged(false);
    }
}

void Worker::stopAll()
{
    waiting_.clear();
    run_.stop();
}

void Worker::stopAndWait()
{
    stopAll();
    // A transfer ends at its next block or time-out: on the GUI thread the
    // wait window shows meanwhile.
    const background::Run<bool> run = run_;
    guiWait::wait(language::gl(QStringLiteral("Stopping the transfer with the online archive")),
                  [run](int milliseconds) { return run.waitForWork(milliseconds); });
}

} // namespace archive
