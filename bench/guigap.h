#pragma once
// The longest time the GUI thread went without turning its event loop while
// an action ran, as the user feels it: a precise timer on the GUI thread
// notes every turn, and the event loop turns until the action has ended. An
// action that runs to its end before it returns counts as one gap of its
// whole length. Reported by the benchmarks as the counter "longest_gap_ms".

#include <functional>

namespace benchmark {
class State;
}

namespace guigap {

// Between two beats of the meter: short against the 100 ms the window may wait.
inline constexpr int beatMs = 2;

struct Measured {
    double longestGapMs = 0;
    double longestGapEndMs = 0; // when that gap ended, from the start
    double totalMs = 0;         // from the start to the end of the action
    bool ended = false;         // false: the action did not end within the bound
};

// Calls `start` (which begins the action as the window does), then turns the
// event loop until `ended` holds (checked at every beat), for at most
// `boundMs`.
Measured whileRunning(const std::function<void()>& start, const std::function<bool()>& ended,
                      int boundMs = 30 * 60 * 1000);

// The longest gap of the benchmark's runs goes into its "longest_gap_ms",
// with where it ended in that run ("gap_end_ms", of "run_ms").
void report(benchmark::State& state, const Measured& run);

} // namespace guigap
