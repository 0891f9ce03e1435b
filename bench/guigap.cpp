/*
 * Times the spaces between turns of the event loop while an action runs, and keeps the longest one
 * and the moment it ended. Beats at 2, 4 and 154 ms, for instance, give a gap of 150 ms ending at
 * 154 ms.
 */
#include "guigap.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace guigap {

Measured whileRunning(const std::function<void()>& start, const std::function<bool()>& ended, int boundMs)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    qint64 longestEnd = 0;
    const auto turned = [&] {
        const qint64 now = clock.nsecsElapsed();
        if (now - last > longest) {
            longest = now - last;
            longestEnd = now;
        }
        last = now;
    };
    QEventLoop loop;
    Measured measured;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(beatMs);
    QObject::connect(&beat, &QTimer::timeout, &loop, [&] {
        turned();
        if (ended()) {
            // Tested before the bound, so an action found finished on a late beat still counts as
            // ended.
            measured.ended = true;
            loop.quit();
        } else if (clock.elapsed() > boundMs) {
            loop.quit();
        }
    });
    beat.start();
    start();
    turned(); // an action that ran to its end in `start` is one gap
    if (ended())
        measured.ended = true;
    else
        loop.exec();
    turned();
    measured.longestGapMs = double(longest) / 1e6;
    measured.longestGapEndMs = double(longestEnd) / 1e6;
    measured.totalMs = double(last) / 1e6;
    return measured;
}

void report(benchmark::State& state, const Measured& run)
{
    // The three counters change together, so they describe one and the same run. On a tie the
    // earlier run stays.
    const auto found = state.counters.find("longest_gap_ms");
    if (found != state.counters.end() && double(found->second) >= run.longestGapMs) return;
    state.counters["longest_gap_ms"] = run.longestGapMs;
    state.counters["gap_end_ms"] = run.longestGapEndMs;
    state.counters["run_ms"] = run.totalMs;
}

} // namespace guigap
