/*
 * Passes one report on to the wait window; an empty message or a maximum of 0 changes nothing
 * there.
 */
#include "base/backgroundwaited.h"

#include "base/progress.h"

namespace background {

void showWaitedProgress(const Progress& progress)
{
    if (!progress.message.isEmpty()) progress::showMessage(progress.message);
    if (progress.maximum > 0) progress::setProgress(progress.maximum, progress.value);
}

} // namespace background
