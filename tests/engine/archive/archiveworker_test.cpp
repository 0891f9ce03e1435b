// The archive's jobs, one at a time on a thread of their own.
#include "engine/archive/archiveworker.h"

#include "support/waitfor.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A job that the end of another starts (an approval that goes on to the
// transfers) queues behind those waiting, and the worker stays busy until
// the last has ended.
TEST(ArchiveWorker, AJobStartedAsOneEndsKeepsTheWorkerBusyUntilEveryJobEnded)
{
    archive::Worker worker;
    std::atomic<int> running{0};
    std::atomic<int> together{0};
    const auto work = [&](archive::JobContext&) {
        if (++running > 1) ++together;
        --running;
    };
    QStringList ended;
    std::vector<bool> busyAfter;
    worker.start(work, [&] {
        ended << QStringLiteral("first");
        worker.start(work, [&] {
            ended << QStringLiteral("third");
            busyAfter.push_back(worker.busy());
        });
    });
    worker.start(work, [&] {
        ended << QStringLiteral("second");
        busyAfter.push_back(worker.busy());
    });
    ASSERT_TRUE(testwait::until([&] { return ended.size() == 3; }, "three jobs"));
    EXPECT_EQ(ended, (QStringList{"first", "second", "third"}));
    EXPECT_EQ(busyAfter, (std::vector<bool>{true, false}));
    EXPECT_EQ(together, 0);
    EXPECT_FALSE(worker.busy());
}

} // namespace
