#pragma once
// Keeps a long pass from redrawing the wait window more often than the eye
// can follow: a report goes through at most ten times a second, the first
// always. The clock can be replaced, so that tests see every report a pass
// offers without waiting.

#include <QElapsedTimer>

#include <functional>

namespace progress {

class Pace {
public:
    // Milliseconds since some fixed start.
    using Clock = std::function<qint64()>;
    explicit Pace(Clock clock = {});
    Pace(const Pace&) = delete;
    Pace& operator=(const Pace&) = delete;

    // Whether a report offered now goes through.
    bool due();

    static constexpr qint64 intervalMs = 100;

private:
    Clock clock_;
    QElapsedTimer timer_;
    qint64 last_ = 0;
    bool started_ = false;
};

} // namespace progress
