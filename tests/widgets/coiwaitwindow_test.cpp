#include "widgets/coiwaitwindow.h"

#include "engine/pedigree/coifamilies.h"
#include "engine/pedigree/inbreedingengine.h"
#include "widgets/frmwait.h"
#include "widgets/publicvar.h"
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

// Update All's wait window shows before its first count and keeps its size
// and Stop its place through the counts (at a large text size, where the
// count's two lines would not fit beside Stop): a click aimed at Stop as the
// window shows still finds it. The worker waits at its first report until
// the window has been seen on screen.
TEST_F(CoiWaitWindow, TheWaitWindowKeepsItsSizeAndStopsPlaceFromItsFirstShow)
{
    addSevenFullSiblings(pedigree);
    publicVar.gIntFontSize = 16;
    struct Seen {
        QRect window;
        QRect stop;
        QString message;
    };
    QList<Seen> seen;
    QSemaphore shown;
    QSemaphore countShown;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!frmWait::isOpen() || !frmWait::instance()->isVisible()) return;
        frmWait* wait = frmWait::instance();
        const Seen now{wait->geometry(), QRect(wait->btnStop->mapToGlobal(QPoint(0, 0)), wait->btnStop->size()),
                       wait->lblMessage->text()};
        if (seen.isEmpty() || seen.last().message != now.message || seen.last().window != now.window
            || seen.last().stop != now.stop)
            seen.append(now);
        if (shown.available() == 0) shown.release();
        if (now.message.startsWith(QStringLiteral("Calculated COI for ")) && countShown.available() == 0)
            countShown.release();
    });
    watch.start(0);
    bool held = false;
    bool countSeen = false;
    int reports = 0;
    QObject::connect(
        &engine, &inbreedingold::progress, &engine,
        [&] {
            // Before the first count, and until it has been seen on screen.
            ++reports;
            if (reports == 1) held = shown.tryAcquire(1, testwait::defaultTimeoutMs);
            if (reports == 2) countSeen = countShown.tryAcquire(1, testwait::defaultTimeoutMs);
        },
        Qt::DirectConnection);
    const CoiRunResult result = runToItsEnd();
    EXPECT_EQ(result.end, CoiRunResult::End::Completed);
    ASSERT_TRUE(held) << "the window was seen before the first count";
    ASSERT_TRUE(countSeen) << "the first count was seen";
    ASSERT_GE(seen.size(), 2);
    EXPECT_FALSE(seen.first().message.startsWith(QStringLiteral("Calculated COI"))) << "seen before its first count";
    bool counted = false;
    for (const Seen& later : seen) {
        counted = counted || later.message.startsWith(QStringLiteral("Calculated COI for "));
        EXPECT_EQ(later.window, seen.first().window) << later.message.toStdString();
        EXPECT_EQ(later.stop, seen.first().stop) << later.message.toStdString();
    }
    EXPECT_TRUE(counted) << "a count was seen";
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
