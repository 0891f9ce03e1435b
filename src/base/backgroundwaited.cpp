#include "base/backgroundwaited.h"

#include "base/progress.h"

#include <atomic>

namespace background {

namespace {
std::atomic<int> stopAtReport{0};
}

void showWaitedProgress(const Progress& progress)
{
    if (!progress.message.isEmpty()) progress::showMessage(progress.message);
    if (progress.maximum > 0) progress::setProgress(progress.maximum, progress.value);
}

int setStopAtReport(int atReport)
{
    return stopAtReport.exchange(atReport);
}

namespace detail {
int takeStopAtReport()
{
    return stopAtReport.exchange(0);
}
} // namespace detail

} // namespace background
