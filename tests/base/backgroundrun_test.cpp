/*
 * Runs small pieces of work through background::run and checks on which thread they run, what
 * comes back and when nothing may come back. A typical test starts the work, waits with
 * QTest::qWaitFor and then reads what the callbacks left in local variables; the waiting turns the
 * event loop, through which outcomes and progress reach the GUI thread. Where a test must act in
 * the middle of a run, a Gate holds the work until it is opened or the stop token is raised.
 * Callbacks capture locals by reference, so a test has to see the run's end before it returns.
 */
#include "base/backgroundrun.h"

#include "support/workgate.h"

#include <QCoreApplication>
#include <algorithm>
#include <QElapsedTimer>
#include <QObject>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

using background::Outcome;
using background::Progress;
using background::Report;

using Gate = WorkGate;

// Waits (turning the event loop) until the hold given to a run has been let
// go of: the run's end has then been handled on the GUI thread.
bool waitForEnd(const std::weak_ptr<void>& hold) { return QTest::qWaitFor([&] { return hold.expired(); }, 20000); }

TEST(BackgroundRun, WorksOnAWorkerAndHandsBackOnTheGuiThread)
{
    QObject context;
    // Atomic because the worker writes it; doneThread can be a plain pointer, since the callback
    // that sets it is expected on the thread that reads it.
    std::atomic<QThread*> workThread{nullptr};
    QThread* doneThread = nullptr;
    std::optional<Outcome<int>> got;
    background::run<int>(
        &context,
        [&](const std::atomic<bool>&, const Report&) {
            workThread.store(QThread::currentThread());
            return 42;
        },
        {},
        [&](Outcome<int> outcome) {
            doneThread = QThread::currentThread();
            got = std::move(outcome);
        });
    // The 20000 ms is an upper limit, not a delay: the wait ends as soon as the condition holds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 20000));
    EXPECT_NE(workThread.load(), QCoreApplication::instance()->thread());
    EXPECT_EQ(doneThread, QCoreApplication::instance()->thread());
    ASSERT_FALSE(got->failed());
    EXPECT_EQ(*got->result(), 42);
    EXPECT_FALSE(got->stopped());
}

TEST(BackgroundRun, StopEndsTheWorkAndItsOutcomeComesMarkedStopped)
{
    QObject context;
    Gate gate;
    std::optional<Outcome<int>> got;
    const background::Run<int> run = background::run<int>(
        &context, [&](const std::atomic<bool>& stop, const Report&) { return gate.pass(stop) ? 1 : 2; }, {},
        [&](Outcome<int> outcome) { got = std::move(outcome); });
    // Stopping before the work has reached the gate could catch a run that has not begun, and the
    // result 2 would then prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.reached.load(); }, 20000));
    EXPECT_TRUE(run.isRunning());
    run.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 20000));
    ASSERT_FALSE(got->failed());
    // The gate's pass gives false when the stop ends the wait, so the work returns 2;
    // evenIfStopped reads that result although the outcome is marked stopped.
    EXPECT_EQ(*got->evenIfStopped(), 2) << "the work saw the stop";
    EXPECT_TRUE(got->stopped());
    EXPECT_FALSE(run.isRunning());
}

TEST(BackgroundRun, AnExceptionOfTheWorkComesBackAsAFailure)
{
    QObject context;
    std::optional<Outcome<int>> got;
    // The explicit int return type is needed: a lambda that only throws would be deduced as
    // returning void.
    background::run<int>(
        &context, [](const std::atomic<bool>&, const Report&) -> int { throw std::runtime_error("disk gone"); }, {},
        [&](Outcome<int> outcome) { got = std::move(outcome); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 20000));
    EXPECT_TRUE(got->failed());
    EXPECT_EQ(got->failure(), QStringLiteral("disk gone"));
}

TEST(BackgroundRun, AContextDestroyedMidRunRaisesTheTokenAndGetsNothing)
{
    auto context = std::make_unique<QObject>();
    Gate gate;
    bool doneCalled = false;
    int reports = 0;
    std::atomic<bool> sawStop{false};
    auto hold = std::make_shared<int>(0);
    // Watches the hold without owning it. The shared pointer itself is moved into the options; a
    // copy kept here would stop the weak pointer from expiring, and waitForEnd would time out.
    const std::weak_ptr<void> held = hold;
    background::Options options;
    options.hold = std::move(hold);
    const background::Run<int> run = background::run<int>(
        context.get(),
        [&](const std::atomic<bool>& stop, const Report& report) {
            report({QStringLiteral("first"), 2, 1});
            gate.pass(stop);
            sawStop.store(stop.load());
            report({QStringLiteral("after"), 2, 2});
            return 1;
        },
        [&](const Progress&) { ++reports; }, [&](Outcome<int>) { doneCalled = true; }, std::move(options));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.reached.load(); }, 20000));
    // The work is still at the gate here, and nobody opens it: only the token raised by the
    // context's end lets the work go on to its second report.
    context.reset();
    EXPECT_TRUE(run.stopToken()->load());
    EXPECT_FALSE(run.isRunning());
    ASSERT_TRUE(waitForEnd(held)) << "the hold is let go of once the work has ended";
    EXPECT_TRUE(sawStop.load());
    EXPECT_FALSE(doneCalled);
    // The report "first" may arrive while the wait above turns the event loop, or still be queued
    // when the context goes, so 0 and 1 are both right. A count of 2 would mean "after" was
    // delivered.
    EXPECT_LE(reports, 1) << "nothing reaches the destroyed context after it went";
}

TEST(BackgroundRun, ACancelledRunHandsNothingBack)
{
    QObject context;
    Gate gate;
    bool doneCalled = false;
    auto hold = std::make_shared<int>(0);
    const std::weak_ptr<void> held = hold;
    background::Options options;
    options.hold = std::move(hold);
    const background::Run<int> run = background::run<int>(
        &context, [&](const std::atomic<bool>& stop, const Report&) { return gate.pass(stop) ? 1 : 2; }, {},
        [&](Outcome<int>) { doneCalled = true; }, std::move(options));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.reached.load(); }, 20000));
    run.cancel();
    // With the outcome callback never called, the release of the hold is what tells that the run
    // is over; checking doneCalled earlier would pass too soon.
    ASSERT_TRUE(waitForEnd(held));
    EXPECT_FALSE(doneCalled);
}

TEST(BackgroundRun, WithoutAContextTheStarterTakesTheOutcome)
{
    Gate gate;
    const background::Run<int> run = background::run<int>(
        nullptr, [&](const std::atomic<bool>& stop, const Report&) { return gate.pass(stop) ? 7 : 0; }, {}, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.reached.load(); }, 20000));
    EXPECT_FALSE(run.isFinished());
    // Must come before take(), which blocks this thread until the work returns; with the gate shut
    // neither would ever go on.
    gate.open.store(true);
    const std::optional<Outcome<int>> taken = run.take();  // waits for the work
    ASSERT_TRUE(taken.has_value());
    ASSERT_FALSE(taken->failed());
    EXPECT_EQ(*taken->result(), 7);
    EXPECT_TRUE(run.isFinished());
    EXPECT_FALSE(run.take().has_value()) << "taken once";
}

TEST(BackgroundRun, ProgressReachesTheGuiThreadPacedAndInOrder)
{
    QObject context;
    std::vector<int> values;
    std::vector<bool> onGui;
    qint64 workMs = 0;
    bool ended = false;
    constexpr int reportsMade = 20000;
    background::run<int>(
        &context,
        [&](const std::atomic<bool>&, const Report& report) {
            QElapsedTimer timer;
            timer.start();
            for (int value = 1; value <= reportsMade; ++value) report({QString(), reportsMade, value});
            // Written by the worker before it returns and read after the outcome has arrived, so
            // it needs no atomic. It sets the allowance below: 250 ms of work permits 2 + 250 /
            // 100 = 4 values.
            workMs = timer.elapsed();
            return 0;
        },
        [&](const Progress& progress) {
            values.push_back(progress.value);
            onGui.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
        },
        [&](Outcome<int>) { ended = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 20000));
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.front(), 1) << "the first report always goes through";
    // The first, then at most one per tenth of a second of the work.
    EXPECT_LE(static_cast<qint64>(values.size()), 2 + workMs / 100);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_TRUE(std::all_of(onGui.begin(), onGui.end(), [](bool gui) { return gui; }));
}

} // namespace

namespace {

// What a large value the GUI thread lets go of notes as it goes.
struct Noted {
    explicit Noted(std::atomic<QThread*>& freedOn) : freedOn_(freedOn) {}
    // Records the thread that destroys the object. Copying is deleted, so no second object can
    // overwrite the record.
    ~Noted() { freedOn_.store(QThread::currentThread()); }
    Noted(const Noted&) = delete;
    Noted& operator=(const Noted&) = delete;
    std::atomic<QThread*>& freedOn_;
};

// A list of half a million rows freed on the GUI thread holds its event
// loop for a hundred milliseconds: it is freed on a worker instead.
TEST(BackgroundRun, AValueLetGoOfAsideIsFreedOnAWorker)
{
    std::atomic<QThread*> freedOn{nullptr};
    auto value = std::make_shared<Noted>(freedOn);
    // Moving hands over the last reference; a copy left here would let the value be freed on this
    // thread when the test ends.
    background::letGoOfAside(std::move(value));
    ASSERT_TRUE(QTest::qWaitFor([&] { return freedOn.load() != nullptr; }, 20000));
    EXPECT_NE(freedOn.load(), QCoreApplication::instance()->thread());
}

} // namespace
