#include "base/guiwait.h"

#include <QCoreApplication>
#include <QThread>

#include <utility>

namespace guiWait {
namespace {

std::unique_ptr<Waiter>& installed()
{
    static std::unique_ptr<Waiter> waiter;
    return waiter;
}

} // namespace

bool onGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

bool waitsInWindow() { return onGuiThread() && installed(); }

void wait(const QString& message, const Until& until)
{
    const bool inWindow = waitsInWindow();
    if (until(inWindow ? momentMs : -1) || !inWindow) return;
    installed()->wait(message, until);
}

std::unique_ptr<Waiter> setWaiter(std::unique_ptr<Waiter> waiter) { return std::exchange(installed(), std::move(waiter)); }

} // namespace guiWait
