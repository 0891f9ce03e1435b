/*
 * Routes each progress call by the calling thread: on the GUI thread to the installed reporter, on
 * another thread to the Forward living there. Only messages and counts are forwarded; icon, Stop,
 * modality and closing are dropped on a worker. The reporter is shared without a lock, so
 * setReporter() belongs on the GUI thread.
 */
#include "base/progress.h"

#include <QCoreApplication>
#include <QThread>

StopToken newStopToken() { return std::make_shared<std::atomic<bool>>(false); }

namespace progress {
namespace {

std::unique_ptr<Reporter>& installed()
{
    static std::unique_ptr<Reporter> reporter;
    return reporter;
}

// The Forward of the calling thread, if any.
thread_local const Forward::Call* forwarded = nullptr;

bool onGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    // Without an application object every thread counts as the GUI thread.
    return !application || application->thread() == QThread::currentThread();
}

// The wait window belongs to the GUI thread; a worker's reports go to its Forward.
template <typename Call>
void report(Call&& call)
{
    if (!onGuiThread()) return;
    if (const auto& reporter = installed()) call(*reporter);
}

void forward(const QString& message, int maximum, int value)
{
    // The second test skips an empty std::function, which would throw when called.
    if (!onGuiThread() && forwarded && *forwarded) (*forwarded)(message, maximum, value);
}

} // namespace

void showMessage(const QString& message)
{
    forward(message, 0, 0);
    report([&](Reporter& r) { r.showMessage(message); });
}
void setIcon(const QPixmap& icon) { report([&](Reporter& r) { r.setIcon(icon); }); }
void setProgress(int maximum, int value)
{
    forward(QString(), maximum, value);
    report([&](Reporter& r) { r.setProgress(maximum, value); });
}
void attachStop(const StopToken& token) { report([&](Reporter& r) { r.attachStop(token); }); }
void close() { report([](Reporter& r) { r.close(); }); }
void setModal(bool modal) { report([modal](Reporter& r) { r.setModal(modal); }); }
void offerNoStop() { report([](Reporter& r) { r.offerNoStop(); }); }
void cannotStop(const QString& why) { report([&why](Reporter& r) { r.cannotStop(why); }); }
void reserveRoom(const QString& longest) { report([&longest](Reporter& r) { r.reserveRoom(longest); }); }

void showProgressMessage(const QString& message, int maximum, int value, const QPixmap& icon,
                         const StopToken& token)
{
    // The count's end would close the window: the run closes its own.
    if (maximum != 0 && value != maximum) forward(message, maximum, value);
    // The reporter gets the final count too, since closing the window is its task.
    report([&](Reporter& r) { r.showProgressMessage(message, maximum, value, icon, token); });
}

std::unique_ptr<Reporter> setReporter(std::unique_ptr<Reporter> reporter)
{
    // After the swap the parameter holds the previous reporter, which passes to the caller.
    std::swap(installed(), reporter);
    return reporter;
}

// Forwards nest: the newest one receives the reports, and its end restores the one before. They
// must therefore end in reverse order, on the thread that made them.
Forward::Forward(Call call) : call_(std::move(call)), previous_(forwarded) { forwarded = &call_; }

Forward::~Forward() { forwarded = previous_; }

} // namespace progress
