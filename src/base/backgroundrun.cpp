#include "base/backgroundrun.h"

#include "base/progresspace.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

#include <condition_variable>
#include <exception>
#include <mutex>
#include <utility>

namespace background::detail {
namespace {

// Runs `call` on the GUI thread, after what is already queued there. Without
// an application nothing can be handed back.
template <typename Call>
void onGuiThread(Call&& call)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::forward<Call>(call), Qt::QueuedConnection);
}

} // namespace

struct State::Shared {
    std::mutex mutex;
    std::condition_variable ended;
    bool workEnded = false;
    progress::Pace pace;
};

State::State(QObject* context, ShowProgress progress, Options options)
    : stop_(options.stop ? std::move(options.stop) : newStopToken()), context_(context),
      hadContext_(context != nullptr), progress_(std::move(progress)), hold_(std::move(options.hold)),
      dropped_(std::move(options.dropped)), shared_(std::make_unique<Shared>())
{
}

State::~State() = default;

void State::watchContext(const std::shared_ptr<State>& self)
{
    if (!context_) return;
    watch_ = QObject::connect(context_.data(), &QObject::destroyed, [weak = std::weak_ptr<State>(self)] {
        if (const std::shared_ptr<State> state = weak.lock()) state->cancel();
    });
}

void State::report(const std::shared_ptr<State>& self, const Progress& progress)
{
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        if (!shared_->pace.due()) return;
    }
    onGuiThread([self, progress] {
        if (self->open_ && self->progress_ && (!self->hadContext_ || self->context_)) self->progress_(progress);
    });
}

void State::end()
{
    open_ = false;
    QObject::disconnect(watch_);
    // Let go of here, on the GUI thread: they may hold what belongs to it.
    deliver_ = {};
    progress_ = {};
}

void State::cancel()
{
    stop_->store(true);
    if (!open_) return;
    end();
    if (std::function<void()> dropped = std::exchange(dropped_, nullptr)) dropped();
}

void State::waitForWork()
{
    std::unique_lock<std::mutex> lock(shared_->mutex);
    shared_->ended.wait(lock, [this] { return shared_->workEnded; });
}

bool State::takeOver()
{
    if (!open_) return false;
    waitForWork();
    dropped_ = {};
    end();
    hold_.reset();
    return true;
}

void State::workEnded()
{
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->workEnded = true;
    }
    workEnded_.store(true);
    shared_->ended.notify_all();
}

void State::handBack()
{
    hold_.reset();
    // Without a context the starter takes the outcome when it wants it.
    if (!open_ || !hadContext_) return;
    if (!context_) {
        dropped_ = {};
        end();
        return;
    }
    std::function<void(bool)> deliver = std::move(deliver_);
    dropped_ = {};
    end();
    if (deliver) deliver(stop_->load());
}

void start(const std::shared_ptr<State>& state, std::function<void(const Report& report)> body,
           std::function<void(QString failure)> fail)
{
    // The future is not kept: the state tells the run's end.
    (void)QtConcurrent::run([state, body = std::move(body), fail = std::move(fail)] {
        const Report report = [state](const Progress& progress) { state->report(state, progress); };
        try {
            body(report);
        } catch (const std::exception& error) {
            const QString what = QString::fromUtf8(error.what());
            fail(what.isEmpty() ? QStringLiteral("The work failed.") : what);
        } catch (...) {
            fail(QStringLiteral("The work failed."));
        }
        state->workEnded();
        onGuiThread([state] { state->handBack(); });
    });
}

} // namespace background::detail
