#include "base/workerthreads.h"

#include "base/backgroundrun.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QObject>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

using background::Outcome;
using background::Report;

// Qt splits large image conversions and fills over its own pool, and the
// GUI thread waits for the parts. The program's runs, more of them waiting
// at once than that pool has threads, all start, and a conversion on the
// GUI thread meanwhile ends while every one of them still waits.
TEST(WorkerThreads, RunsWaitingAtOnceAllStartAndLeaveQtsPoolToThePainting)
{
    const int waiting = std::max(QThreadPool::globalInstance()->maxThreadCount(), QThread::idealThreadCount()) + 1;
    QObject context;
    std::atomic<bool> released{false};
    std::atomic<int> started{0};
    std::atomic<int> workEnded{0};
    int ended = 0;
    int sawRelease = 0;
    std::vector<background::Run<bool>> runs;
    for (int index = 0; index < waiting; ++index)
        runs.push_back(background::run<bool>(
            &context,
            [&](const std::atomic<bool>&, const Report&) {
                ++started;
                const QDeadlineTimer bound(30000);
                while (!released.load() && !bound.hasExpired()) QThread::msleep(1);
                ++workEnded;
                return released.load();
            },
            {},
            [&](Outcome<bool> outcome) {
                ++ended;
                if (outcome.result() && *outcome.result()) ++sawRelease;
            }));
    const bool allStarted = QTest::qWaitFor([&] { return started.load() == waiting; }, 20000);
    EXPECT_TRUE(allStarted) << started.load() << " of " << waiting << " runs started while the others waited";

    QImage picture(1600, 1200, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::darkGreen);
    const QImage converted = picture.convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(workEnded.load(), 0) << "the conversion waited for the runs";
    EXPECT_EQ(converted.pixelColor(800, 600), QColor(Qt::darkGreen));

    released.store(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended == waiting; }, 40000));
    EXPECT_EQ(sawRelease, waiting);
    EXPECT_TRUE(workerThreads::waitForDone(20000));
}

} // namespace
