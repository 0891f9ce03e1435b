#include "base/backgroundrun.h"

#include "base/guiwait.h"
#include "base/language.h"
#include "base/progresspace.h"
#include "base/workerthreads.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <chrono>
#include <mutex>
#include <utility>
#include <vector>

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

// The runs whose work reads a file through a connection of its own, while
// that work runs.
struct Readers {
    std::mutex mutex;
    std::vector<std::weak_ptr<State>> runs;
};

Readers& readers()
{
    static Readers instance;
    return instance;
}

// The names a file goes by: as given (absolute, cleaned) and, while it
// exists, without links.
QStringList namesOf(const QString& file)
{
    const QFileInfo info(file);
    QStringList names{QDir::cleanPath(info.absoluteFilePath())};
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty() && !names.contains(canonical)) names << canonical;
    return names;
}

void addReader(const std::shared_ptr<State>& state)
{
    const std::lock_guard<std::mutex> lock(readers().mutex);
    std::vector<std::weak_ptr<State>>& runs = readers().runs;
    runs.erase(std::remove_if(runs.begin(), runs.end(), [](const auto& run) { return run.expired(); }), runs.end());
    runs.push_back(state);
}

void removeReader(const State* state)
{
    const std::lock_guard<std::mutex> lock(readers().mutex);
    std::vector<std::weak_ptr<State>>& runs = readers().runs;
    runs.erase(std::remove_if(runs.begin(), runs.end(),
                              [state](const auto& run) {
                                  const std::shared_ptr<State> held = run.lock();
                                  return !held || held.get() == state;
                              }),
               runs.end());
}

struct Pause {
    std::mutex mutex;
    ReportPause pause;
    EndPause atEnd;
};

Pause& pauseHolder()
{
    static Pause holder;
    return holder;
}

ReportPause reportPause()
{
    Pause& holder = pauseHolder();
    const std::lock_guard<std::mutex> lock(holder.mutex);
    return holder.pause;
}

EndPause endPause()
{
    Pause& holder = pauseHolder();
    const std::lock_guard<std::mutex> lock(holder.mutex);
    return holder.atEnd;
}

} // namespace

struct State::Shared {
    std::mutex mutex;
    std::condition_variable ended;
    bool workEnded = false;
    progress::Pace pace;
    QString lastStep;
};

State::State(QObject* context, ShowProgress progress, Options options)
    : stop_(options.stop ? std::move(options.stop) : newStopToken()), context_(context),
      hadContext_(context != nullptr), progress_(std::move(progress)), hold_(std::move(options.hold)),
      dropped_(std::move(options.dropped)), reads_(options.reads.isEmpty() ? QStringList() : namesOf(options.reads)),
      handBackInWait_(options.handBackInWait), shared_(std::make_unique<Shared>())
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
        if (!progress.message.isEmpty()) shared_->lastStep = progress.message;
        // A new step still counts as a report of the pace's interval.
        if (!shared_->pace.due() && !progress.step) return;
    }
    onGuiThread([self, progress] {
        if (self->open_ && self->progress_ && (!self->hadContext_ || self->context_)) self->progress_(progress);
    });
    if (const ReportPause pause = reportPause()) pause(progress);
}

QString State::lastStep() const
{
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->lastStep;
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

bool State::waitForWork(int milliseconds)
{
    std::unique_lock<std::mutex> lock(shared_->mutex);
    const auto ended = [this] { return shared_->workEnded; };
    if (milliseconds < 0) {
        shared_->ended.wait(lock, ended);
        return true;
    }
    return shared_->ended.wait_for(lock, std::chrono::milliseconds(milliseconds), ended);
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
    if (!reads_.isEmpty()) removeReader(this);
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
    if (!state->reads().isEmpty()) addReader(state);
    // The future is not kept: the state tells the run's end.
    (void)QtConcurrent::run(&workerThreads::pool(), [state, body = std::move(body), fail = std::move(fail)]() mutable {
        const Report report = [state](const Progress& progress) { state->report(state, progress); };
        try {
            body(report);
        } catch (const std::exception& error) {
            const QString what = QString::fromUtf8(error.what());
            fail(what.isEmpty() ? QStringLiteral("The work failed.") : what);
        } catch (...) {
            fail(QStringLiteral("The work failed."));
        }
        // What the work holds (a connection of its own among it) goes before
        // its end is told: a waiter may let go of the file next.
        body = nullptr;
        if (const EndPause pause = endPause()) pause(state->lastStep());
        state->workEnded();
        onGuiThread([state] {
            // Inside a wait of the GUI thread what the hand-back does (a
            // write, a close) could end what the waiting code uses.
            if (state->handBackInWait()) state->handBack();
            else guiWait::afterWaits(nullptr, [state] { state->handBack(); });
        });
    });
}

} // namespace background::detail

namespace background {

ReportPause setReportPause(ReportPause pause)
{
    detail::Pause& holder = detail::pauseHolder();
    const std::lock_guard<std::mutex> lock(holder.mutex);
    return std::exchange(holder.pause, std::move(pause));
}

void pauseAfterReport(const Progress& progress)
{
    if (const ReportPause pause = detail::reportPause()) pause(progress);
}

EndPause setEndPause(EndPause pause)
{
    detail::Pause& holder = detail::pauseHolder();
    const std::lock_guard<std::mutex> lock(holder.mutex);
    return std::exchange(holder.atEnd, std::move(pause));
}

namespace {

// The runs reading `file` whose work has not ended.
std::vector<std::shared_ptr<detail::State>> readersOf(const QString& file)
{
    std::vector<std::shared_ptr<detail::State>> reading;
    if (file.isEmpty()) return reading;
    const std::lock_guard<std::mutex> lock(detail::readers().mutex);
    // Most writes find no reader at work: the file's names are not looked up.
    if (detail::readers().runs.empty()) return reading;
    const QStringList names = detail::namesOf(file);
    for (const auto& run : detail::readers().runs) {
        std::shared_ptr<detail::State> state = run.lock();
        if (!state || state->isFinished()) continue;
        const QStringList& reads = state->reads();
        if (std::any_of(reads.begin(), reads.end(), [&names](const QString& name) { return names.contains(name); }))
            reading.push_back(std::move(state));
    }
    return reading;
}

// Waits up to `milliseconds` (-1: no limit) for the work of every run in
// `runs` to end; whether it has.
bool eachEnded(const std::vector<std::shared_ptr<detail::State>>& runs, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                   : QDeadlineTimer(milliseconds));
    for (const auto& state : runs) {
        const qint64 left = deadline.remainingTime();
        if (!state->waitForWork(left < 0 ? -1 : int(left))) return false;
    }
    return true;
}

} // namespace

void endReadersOf(const QString& file)
{
    const std::vector<std::shared_ptr<detail::State>> reading = readersOf(file);
    for (const auto& state : reading) state->stop()->store(true);
    if (reading.empty()) return;
    guiWait::wait(language::gl(QStringLiteral("Reading the database")),
                  [reading](int milliseconds) { return eachEnded(reading, milliseconds); });
}

bool readersAtWork(const QString& file) { return !readersOf(file).empty(); }

bool waitForReadersOf(const QString& file, int milliseconds) { return eachEnded(readersOf(file), milliseconds); }

} // namespace background
