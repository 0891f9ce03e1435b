#pragma once
// Turns the event loop a given number of times (each turn runs what was due,
// zero timers too): what a timer left going after its owner would do, it does
// within them.

#include "support/waitfor.h"

#include <QObject>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace testwait {

[[nodiscard]] inline ::testing::AssertionResult turns(int count)
{
    int turned = 0;
    const QObject turning; // no turn outlives the wait
    std::function<void()> turn = [&] {
        if (++turned < count) QTimer::singleShot(0, &turning, turn);
    };
    QTimer::singleShot(0, &turning, turn);
    return until([&] { return turned == count; }, "the turns of the event loop");
}

} // namespace testwait
