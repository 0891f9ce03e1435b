// A file handed over by a second launch while the GUI thread waits inside the
// wait window for the pedigree read beside the opening: the socket is read in
// the wait's event loop, and the file it hands over closes the open one. The
// open herd stays until the wait has unwound; then the handed-over file opens.
#include "support/openfile.h"
#include "windows/mainwindow/mainwindowfixture.h"

#include "app/application.h"
#include "app/singleinstance.h"
#include "data/lineage/pedigreegraph.h"
#include "data/lineage/pedigreeservice.h"
#include "support/animalrow.h"
#include "support/waitfor.h"
#include "support/workgate.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Ticks of the wait's event loop before the held read is let go.
constexpr int ticksHeld = 20;

class HandOverInWaitTest : public MainWindowFixture {
protected:
    void TearDown() override
    {
        gate.open = true;
        (void)PedigreeService::setReadPause(pauseBefore);
        MainWindowFixture::TearDown();
    }

    WorkGate gate;
    std::function<void()> pauseBefore = PedigreeService::setReadPause([this] {
        gate.reached = true;
        // Opens itself should the GUI thread stand still: the test fails
        // instead of hanging.
        const QDeadlineTimer bound(3000);
        while (!gate.open.load() && !bound.hasExpired()) QThread::msleep(1);
    });
};

TEST_F(HandOverInWaitTest, TheHandedOverFileOpensOnceTheFirstPedigreeQuestionHasItsGraph)
{
    const QString herdFile = makeDatabase(QStringLiteral("Herd.qbx"));
    {
        db::Connection connection;
        ASSERT_TRUE(connection.open(herdFile, programSettings::databaseKey()));
        ASSERT_FALSE(insertRexWithParents(connection).isEmpty());
    }
    const QString flock = makeDatabase(QStringLiteral("Flock.qbx"));
    window->OpenFile(herdFile, true);
    ASSERT_EQ(openFilePath(), herdFile);
    ASSERT_TRUE(testwait::until([this] { return gate.reached.load(); }, "the pedigree read to begin"));

    const QString name = QStringLiteral("ostrevane-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    SingleInstance running(name);
    ASSERT_TRUE(running.listen());
    QObject::connect(&running, &SingleInstance::fileReceived, &running, &application::takeOverLaunch);
    const SingleInstance second(name);

    int ticks = 0;
    bool sent = false;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // Ticks come only from the wait's own event loop.
        if (++ticks == 1) sent = second.sendToRunning(flock);
        if (ticks == ticksHeld) gate.open = true;
    });
    const std::shared_ptr<Herd> open = window->openHerd();
    ASSERT_TRUE(open);
    ticker.start(5);
    const std::shared_ptr<const PedigreeGraph> graph = open->pedigree().current();
    ticker.stop();

    EXPECT_TRUE(sent);
    EXPECT_GE(ticks, ticksHeld) << "the event loop stood still while the GUI thread waited";
    EXPECT_TRUE(open->connection().isOpen()) << "closed under the code that waited";
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->size(), 3);
    EXPECT_TRUE(testwait::until([&] { return openFilePath() == flock; }, "the handed-over file to open"));
    EXPECT_FALSE(open->connection().isOpen());
    closeFile();
}

} // namespace
