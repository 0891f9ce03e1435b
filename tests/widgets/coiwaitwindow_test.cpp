#include "widgets/coiwaitwindow.h"

#include "engine/pedigree/coifamilies.h"
#include "engine/pedigree/inbreedingengine.h"
#include "widgets/frmwait.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/waitfor.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSemaphore>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

class CoiWaitWindow : public ::testing::Test {
protected:
    // Runs "Update All" and waits for its hand-back.
    CoiRunResult runToItsEnd()
    {
        std::optional<CoiRunResult> ended;
        QObject owner;
        coiWaitWindow::run(engine, pedigree.database.shared(), TestDatabase::key, false, &owner,
                           [&](const CoiRunResult& result) { ended = result; });
        EXPECT_TRUE(testwait::until([&] { return ended.has_value(); }, "the run's hand-back"));
        return ended.value_or(CoiRunResult{});
    }

    PublicVarGuard guard;
    PedigreeFixture pedigree = fullSiblingFamily();
    inbreedingold engine;
};

TEST_F(CoiWaitWindow, ShowsTheRunsProgressAndStopsItWhileTheWindowTurns)
{
    addSevenFullSiblings(pedigree);
    pedigree.database.exec("UPDATE tree SET coi = 'old'");
    // A timer of the GUI thread fires while the run goes: the worker waits
    // at its first report until it has.
    QSemaphore ticked;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (engine.isRunning() && ticked.available() == 0) ticked.release();
    });
    timer.start(0);
    QStringList shown;
    bool turned = false;
    int reports = 0;
    // At the second report the window is observed as the first left it and
    // Stop is pressed, on the GUI thread, while the worker waits.
    const auto pressStop = QObject::connect(
        &engine, &inbreedingold::progress, &engine,
        [&] {
            if (++reports != 2) return;
            turned = ticked.tryAcquire(1, testwait::defaultTimeoutMs);
            QMetaObject::invokeMethod(
                &engine,
                [&] {
                    ASSERT_TRUE(frmWait::isOpen());
                    frmWait* wait = frmWait::instance();
                    EXPECT_TRUE(wait->isVisible());
                    EXPECT_TRUE(wait->isModal());
                    shown.append(wait->lblMessage->text());
                    wait->btnStop->click();
                },
                Qt::BlockingQueuedConnection);
        },
        Qt::DirectConnection);
    const CoiRunResult result = runToItsEnd();
    EXPECT_TRUE(turned) << "the GUI thread's timer fired during the run";
    EXPECT_EQ(result.end, CoiRunResult::End::Interrupted);
    EXPECT_EQ(shown, QStringList{"Calculated COI for 5 of 12 records.\n1 inbreeding percentages found"});
    EXPECT_EQ(pedigree.storedCoi("P5"), QStringLiteral("0.25")) << "the tenth, written before the Stop";
    EXPECT_EQ(pedigree.storedCoi("P6"), QStringLiteral("old"));
    QApplication::processEvents();
    EXPECT_FALSE(frmWait::isOpen() && frmWait::instance()->isVisible());

    // Without Stop the run goes to its end and the window closes.
    QObject::disconnect(pressStop);
    const CoiRunResult again = runToItsEnd();
    EXPECT_EQ(again.end, CoiRunResult::End::Completed);
    EXPECT_EQ(pedigree.storedCoi("P6"), QStringLiteral("0.25"));
    QApplication::processEvents();
    EXPECT_FALSE(frmWait::isOpen() && frmWait::instance()->isVisible());
}

// A write the database refuses on the worker's connection keeps nothing of
// the run; the failure is shown on the GUI thread once the run has handed back.
TEST_F(CoiWaitWindow, AFailureOnTheWorkerIsShownOnTheGuiThread)
{
    pedigree.database.exec("UPDATE tree SET coi = 'old'");
    pedigree.database.exec("CREATE TRIGGER refuse BEFORE UPDATE OF coi ON tree WHEN NEW.name = 'Pup' "
                           "BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END");
    ScriptedMessages shown;
    const CoiRunResult result = runToItsEnd();
    EXPECT_EQ(result.end, CoiRunResult::End::Failed);
    ASSERT_EQ(shown.texts().size(), 1);
    EXPECT_EQ(shown.texts().first(), result.description);
    EXPECT_TRUE(result.description.contains(QLatin1String("refused by trigger")));
    for (const char* name : {"A", "S", "Pup"}) EXPECT_EQ(pedigree.storedCoi(name), QStringLiteral("old")) << name;
    EXPECT_FALSE(engine.isRunning());
}

} // namespace
