// Reports made on a worker thread never reach the wait window, which lives
// on the GUI thread: they go to the worker's own Forward, or nowhere.
#include "base/progress.h"

#include "support/scriptedprogress.h"

#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace {

using Forwarded = std::vector<std::tuple<QString, int, int>>;

// Every kind of report, as a long pass makes them.
void reportAll()
{
    progress::showMessage(QStringLiteral("Relinking"));
    progress::setProgress(10, 4);
    progress::showProgressMessage(QStringLiteral("Relinking 5"), 10, 5, {});
    progress::showProgressMessage(QStringLiteral("done"), 10, 10, {}); // the count's end
    progress::attachStop(newStopToken());
    progress::setIcon({});
    progress::close();
}

void onWorker(const std::function<void()>& work)
{
    std::unique_ptr<QThread> worker(QThread::create(work));
    worker->start();
    ASSERT_TRUE(worker->wait(10000));
}

TEST(ProgressOnAWorker, ReachesNoWindowAndGoesToTheWorkersForwardOnly)
{
    ScriptedProgress window;
    Forwarded forwarded;
    onWorker([&forwarded] {
        reportAll(); // no Forward yet: nowhere
        const progress::Forward forward([&forwarded](const QString& message, int maximum, int value) {
            forwarded.emplace_back(message, maximum, value);
        });
        reportAll();
    });
    EXPECT_EQ(window.reports(), 0) << "the wait window heard nothing of the worker";
    EXPECT_EQ(forwarded, (Forwarded{{QStringLiteral("Relinking"), 0, 0},
                                    {QString(), 10, 4},
                                    {QStringLiteral("Relinking 5"), 10, 5}}))
        << "messages and counts, but not the count's end, Stop, the icon or the closing";
}

TEST(ProgressOnAWorker, AForwardOnTheGuiThreadLeavesItsReportsToTheWindow)
{
    ScriptedProgress window;
    Forwarded forwarded;
    {
        const progress::Forward forward([&forwarded](const QString& message, int maximum, int value) {
            forwarded.emplace_back(message, maximum, value);
        });
        progress::showMessage(QStringLiteral("Reading"));
    }
    EXPECT_TRUE(forwarded.empty());
    EXPECT_EQ(window.messages(), QStringList{QStringLiteral("Reading")});
}

} // namespace
