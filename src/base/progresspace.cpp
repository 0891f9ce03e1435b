/*
 * Lets a report through when enough time has passed since the last accepted one.
 */
#include "base/progresspace.h"

namespace progress {

Pace::Pace(Clock clock) : clock_(std::move(clock))
{
    if (!clock_) {
        timer_.start();
        clock_ = [this] { return timer_.elapsed(); };
    }
}

bool Pace::due()
{
    const qint64 now = clock_();
    // After a report at 250, one at 349 is refused and one at 350 passes.
    if (started_ && now - last_ < intervalMs) return false;
    started_ = true;
    last_ = now;
    return true;
}

} // namespace progress
