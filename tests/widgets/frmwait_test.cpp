/*
 * Checks the wait window, a single shared instance that frmWait::instance() creates hidden and
 * with default contents. Messages and counts reach it directly, through
 * showProgress::showProgressMessage, which leaves showing it to the caller, or through the
 * progress functions, which show it with the first message. Runs hold stop tokens: Stop raises the
 * attached ones and closes the window, and a worker polls its token to learn that it should end.
 * Much of the rest measures the layout, so that text, Stop and the bar never overlap and Stop does
 * not move under the pointer.
 */
#include "widgets/frmwait.h"

#include "base/pictures.h"
#include "base/progress.h"
#include "widgets/publicvar.h"
#include "widgets/windowplacement.h"
#include "support/publicvarguard.h"
#include "support/screenshots.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

class WaitWindowTest : public ::testing::Test {
protected:
    // Close first, then flush: closing is what posts the delete that the flush delivers.
    void TearDown() override { frmWait::closeIfOpen(); flushDeletes(); }
    // Also called inside the loops below, so that one round's window is gone before the next round
    // creates its own.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    PublicVarGuard guard;
};

TEST_F(WaitWindowTest, NewWindowIsHiddenWithTheDesignValues)
{
    // Shows that nothing was left open by an earlier test, so that the values below are those of a
    // new window.
    ASSERT_FALSE(frmWait::isOpen());
    frmWait* wait = frmWait::instance();
    EXPECT_TRUE(frmWait::isOpen());
    EXPECT_EQ(frmWait::instance(), wait);
    EXPECT_FALSE(wait->isVisible());
    EXPECT_EQ(wait->windowModality(), Qt::NonModal);
    EXPECT_TRUE(wait->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(wait->windowTitle(), QStringLiteral("Please Wait"));
    EXPECT_EQ(wait->size(), QSize(316, 111));
    EXPECT_EQ(wait->minimumSize(), wait->maximumSize());  // not resizable
    EXPECT_EQ(wait->lblMessage->text(), QStringLiteral("#"));
    EXPECT_EQ(wait->lblMessage->geometry(), QRect(20, 14, 244, 62));
    EXPECT_EQ(wait->cvsIcon->geometry(), QRect(276, 14, 32, 32));
    EXPECT_EQ(wait->cvsIcon->pixmap().cacheKey(), pictures::clock().cacheKey());
    // The window itself is hidden, so isVisible() would be false for any child. isVisibleTo()
    // tells whether the child would show once the window does.
    EXPECT_FALSE(wait->ProgressBar1->isVisibleTo(wait));
    EXPECT_EQ(wait->ProgressBar1->maximum(), 100);
    EXPECT_EQ(wait->ProgressBar1->value(), 0);
    EXPECT_EQ(wait->Timer1->interval(), 2000);
    EXPECT_FALSE(wait->Timer1->isActive());
    EXPECT_TRUE(wait->btnStop->isVisibleTo(wait));
    EXPECT_EQ(wait->btnStop->text(), QStringLiteral("Stop"));
    EXPECT_FALSE(wait->btnStop->isDefault());
    // With both off, pressing Enter in the window does not trigger Stop by accident.
    EXPECT_FALSE(wait->btnStop->autoDefault());
    EXPECT_FALSE(wait->stopCommand);
}

// Every line of the message reads whole, at the usual and at a large text
// size, set before the window shows or while it is on screen: all of them
// inside the label, none beside or under Stop, Stop's caption whole, and the
// bar below Stop inside the window.
TEST_F(WaitWindowTest, EveryLineOfTheMessageStaysClearOfStop)
{
    // One short line, four lines split by line breaks, and a text long enough to need wrapping.
    const QString messages[] = {
        QStringLiteral("Exporting records"),
        QStringLiteral("Update All\nCoefficients of inbreeding\n320461 inbreeding percentages found\n1200 animals left"),
        QStringLiteral("Adding prefixes to picture file names.\nThis process will only need to be run once for this "
                       "database -  please wait."),
    };
    for (const int size : {11, 16}) {
        for (const QString& message : messages) {
            for (const bool onScreen : {false, true}) {
                SCOPED_TRACE(QStringLiteral("%1 pt, %2, %3").arg(size).arg(message).arg(onScreen).toStdString());
                // Set before instance(), as the window is made anew in each round and has to pick
                // up this size.
                publicVar.gIntFontSize = size;
                frmWait* wait = frmWait::instance();
                // The two orders matter: a text set before the show can be fitted by the first
                // layout, while one set on screen has to make a visible window lay itself out
                // again.
                if (onScreen) wait->show();
                wait->lblMessage->setText(message);  // as callers outside the window do
                if (!onScreen) wait->show();
                // A layout request is only posted, so it is delivered here; otherwise the geometry
                // read below could still be the old one.
                QCoreApplication::sendPostedEvents(wait, QEvent::LayoutRequest);
                const QRect label = wait->lblMessage->geometry();
                // The space the wrapped text really needs at the label's width, taken from the
                // label's top. The label's own rectangle would not show that lines are cut off.
                const QRect text(label.topLeft(), QSize(label.width(), wait->lblMessage->heightForWidth(label.width())));
                const QRect stop = wait->btnStop->geometry();
                EXPECT_LE(text.bottom(), label.bottom()) << "every line inside the label";
                EXPECT_FALSE(text.intersects(stop)) << "no line beside or under Stop";
                // Measured in the button's own font, so the check on the caption follows the text
                // size.
                const QFontMetrics metrics(wait->btnStop->font());
                EXPECT_GE(stop.width(), metrics.horizontalAdvance(wait->btnStop->text()));
                EXPECT_GE(stop.height(), metrics.height());
                EXPECT_LT(stop.bottom(), wait->ProgressBar1->geometry().top());
                // QRect::bottom() is the last row inside the rectangle, so below height() means
                // the bar fits fully in the window.
                EXPECT_LT(wait->ProgressBar1->geometry().bottom(), wait->height());
                EXPECT_EQ(wait->width(), 316);
                // Three line breaks mark the four-line message, so one combination out of the
                // twelve saves a picture.
                if (size == 16 && onScreen && message.count(QLatin1Char('\n')) == 3)
                    screenshots::saveScreen(QStringLiteral("wait-four-lines-16"));
                // The next round needs a new window; a reused one would keep this round's size and
                // text.
                wait->close();
                flushDeletes();
            }
        }
    }
}

// A wait that cannot be stopped shows Stop greyed and says why, every line
// of the message and of the reason clear of Stop and of the bar; a run that
// can be stopped, reported next, offers Stop again.
TEST_F(WaitWindowTest, AWaitThatCannotStopGreysStopAndSaysWhy)
{
    const QString why = QStringLiteral("This cannot be stopped once begun.");
    for (const int size : {11, 16}) {
        for (const QString& message : {QStringLiteral("Compressing the database\n12.0 / 95.5 MB"),
                                       QStringLiteral("Copying picture files to the database")}) {
            SCOPED_TRACE(QStringLiteral("%1 pt, %2").arg(size).arg(message).toStdString());
            publicVar.gIntFontSize = size;
            progress::showMessage(message);
            // The maximum comes first: 250 of 1000. It also brings the bar into the layout that is
            // measured below.
            progress::setProgress(1000, 250);
            // Called after the message and the count, on the window they opened; instance() below
            // returns that same window.
            progress::cannotStop(why);
            frmWait* wait = frmWait::instance();
            wait->show();
            QCoreApplication::sendPostedEvents(wait, QEvent::LayoutRequest);
            EXPECT_TRUE(wait->btnStop->isVisibleTo(wait));
            EXPECT_FALSE(wait->btnStop->isEnabled());
            ASSERT_TRUE(wait->lblCannotStop->isVisibleTo(wait));
            EXPECT_EQ(wait->lblCannotStop->text(), why);
            const QRect label = wait->lblMessage->geometry();
            const QRect text(label.topLeft(), QSize(label.width(), wait->lblMessage->heightForWidth(label.width())));
            const QRect note = wait->lblCannotStop->geometry();
            const QRect stop = wait->btnStop->geometry();
            const QRect bar = wait->ProgressBar1->geometry();
            // The label must be at least as high as the wrapped reason needs at its width.
            EXPECT_GE(note.height(), wait->lblCannotStop->heightForWidth(note.width())) << "the reason whole";
            EXPECT_FALSE(text.intersects(note));
            EXPECT_FALSE(text.intersects(stop));
            EXPECT_FALSE(note.intersects(stop));
            // Whichever of the reason and Stop reaches lower must still end above the bar.
            EXPECT_LT(std::max(note.bottom(), stop.bottom()), bar.top());
            EXPECT_LT(bar.bottom(), wait->height());
            if (size == 11 && message.contains(QLatin1Char('\n'))) screenshots::saveScreen(QStringLiteral("wait-cannot-stop"));

            const StopToken token = newStopToken();
            // Attaching a token is how a run says it can be stopped. That alone enables Stop again
            // and hides the reason, with no new message needed.
            progress::attachStop(token);
            EXPECT_TRUE(wait->btnStop->isEnabled());
            EXPECT_FALSE(wait->lblCannotStop->isVisibleTo(wait));
            progress::close();
            flushDeletes();
        }
    }
}

TEST_F(WaitWindowTest, StopRaisesTheRunsTokensThenClosesTheWindow)
{
    // A QPointer, because the test later checks that the window object itself has been destroyed.
    const QPointer<frmWait> wait = frmWait::instance();
    wait->show();
    // The window hands out this token for the run, while the worker's is made outside and
    // attached. Stop has to raise both kinds.
    const StopToken run = wait->startRun();
    const StopToken worker = newStopToken();
    wait->attachStop(worker);
    wait->attachStop(worker);  // attaching twice is harmless
    const StopToken other = newStopToken();  // a run that did not attach
    // Stays empty if the signal never comes, which keeps that apart from a signal sent while
    // stopCommand was still false.
    std::optional<bool> commandWhenSignalled;
    QObject::connect(wait, &frmWait::stopRequested, [&] { commandWhenSignalled = wait->stopCommand; });
    ASSERT_FALSE(run->load());

    QTest::mouseClick(wait->btnStop, Qt::LeftButton);

    // stopCommand is already set when stopRequested is sent, so whoever handles the signal can
    // rely on it.
    EXPECT_EQ(commandWhenSignalled, std::optional<bool>(true));
    EXPECT_FALSE(frmWait::isOpen());
    flushDeletes();
    EXPECT_TRUE(wait.isNull());
    // The request outlives the window.
    EXPECT_TRUE(run->load());
    EXPECT_TRUE(worker->load());
    // Stop reaches attached tokens only, so a run unknown to the window goes on.
    EXPECT_FALSE(other->load());

    // The next wait sequence starts without a stop request.
    frmWait* next = frmWait::instance();
    EXPECT_FALSE(next->stopCommand);
    // A new run gets a lowered token; the raised one from the stopped run is not handed out again.
    EXPECT_FALSE(next->startRun()->load());
}

TEST_F(WaitWindowTest, StopEndsAWorkerThatPollsItsToken)
{
    frmWait* wait = frmWait::instance();
    wait->show();
    const StopToken stop = wait->startRun();
    std::atomic<int> rounds{0};
    // The token is captured by copy, so the worker keeps its own hold on it after the window
    // closes. rounds is captured by reference, which holds because the test waits for the worker
    // before leaving.
    QFuture<int> work = QtConcurrent::run([stop, &rounds] {
        while (!stop->load()) rounds.fetch_add(1);
        return rounds.load();
    });
    QTest::mouseClick(wait->btnStop, Qt::LeftButton);
    // The real check: if Stop did not raise the token, the worker would loop on and this call
    // would not return.
    work.waitForFinished();
    // Zero is allowed, since Stop may be clicked before the worker gets to its first round.
    EXPECT_GE(work.result(), 0);
    EXPECT_TRUE(stop->load());
}

// Simulates the end of the timer's period by invoking its timeout signal by name, because QTimer
// does not let outside code emit that signal directly. What is tested is the connection from the
// timer to closing the window, not the two-second period.
TEST_F(WaitWindowTest, TimerClosesTheSelfClosingNotice)
{
    frmWait* wait = frmWait::instance();
    wait->show();
    wait->lblMessage->setText(QStringLiteral("Settings saved"));
    wait->Timer1->setSingleShot(true);
    wait->Timer1->start();
    EXPECT_TRUE(wait->Timer1->isActive());
    // The period's end, without waiting for it.
    QMetaObject::invokeMethod(wait->Timer1, "timeout");
    EXPECT_FALSE(frmWait::isOpen());
}

TEST_F(WaitWindowTest, ProgressMessageUpdatesOrClosesTheWindow)
{
    struct Case {
        const char* name;
        int maximum;
        int value;
        bool updated;
        int shownValue;
    };
    // The window closes when the value equals the maximum or when the maximum is 0. Going past the
    // maximum does not close it: 12 of 10 keeps it open with the bar at 10. QProgressBar ignores a
    // value outside its range, so the bar would not reach 10 unless the value was limited first.
    const std::vector<Case> cases{
        {"counting", 10, 3, true, 3},
        {"first item", 10, 0, true, 0},
        {"value above the maximum", 10, 12, true, 10},
        {"value at the maximum closes", 10, 10, false, 0},
        {"no maximum closes", 0, 5, false, 0},
        {"no maximum and no value closes", 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmWait* wait = frmWait::instance();
        wait->show();
        showProgress::showProgressMessage(QStringLiteral("Processed 3 records"), c.maximum, c.value, pictures::bug());
        // wait is used below only when the window is still open; after a close its object is due
        // for deletion.
        ASSERT_EQ(frmWait::isOpen(), c.updated);
        if (c.updated) {
            EXPECT_EQ(wait->lblMessage->text(), QStringLiteral("Processed 3 records"));
            EXPECT_EQ(wait->ProgressBar1->maximum(), c.maximum);
            EXPECT_EQ(wait->ProgressBar1->value(), c.shownValue);
            EXPECT_TRUE(wait->ProgressBar1->isVisible());
            EXPECT_EQ(wait->cvsIcon->pixmap().cacheKey(), pictures::bug().cacheKey());
        }
        frmWait::closeIfOpen();
        flushDeletes();
    }
}

// Here the window does not exist beforehand: the call creates it but leaves it hidden, so a caller
// has to show it. An empty pixmap removes the clock icon of a new window instead of leaving it in
// place.
TEST_F(WaitWindowTest, ProgressMessageNeverShowsTheWindowAndClearsAMissingIcon)
{
    ASSERT_FALSE(frmWait::isOpen());
    showProgress::showProgressMessage(QStringLiteral("Calculated COI for 5 of 20 records."), 20, 5, QPixmap());
    ASSERT_TRUE(frmWait::isOpen());
    frmWait* wait = frmWait::instance();
    EXPECT_FALSE(wait->isVisible());
    EXPECT_EQ(wait->ProgressBar1->value(), 5);
    EXPECT_TRUE(wait->cvsIcon->pixmap().isNull());
}

TEST_F(WaitWindowTest, AGivenThreadShowsStopAndIsStoppedByIt)
{
    frmWait* wait = frmWait::instance();
    // Hidden by hand, so that the calls below can show which of them touches the button's
    // visibility.
    wait->btnStop->hide();
    showProgress::showProgressMessage(QStringLiteral("no thread"), 10, 1, QPixmap());
    EXPECT_FALSE(wait->btnStop->isVisibleTo(wait));  // keeps its visibility

    const StopToken thread = newStopToken();
    // The token as fifth argument does two things: it makes Stop visible and attaches the token,
    // so that a click on Stop raises it.
    showProgress::showProgressMessage(QStringLiteral("with thread"), 10, 2, QPixmap(), thread);
    EXPECT_TRUE(wait->btnStop->isVisibleTo(wait));
    EXPECT_FALSE(thread->load());
    wait->show();
    QTest::mouseClick(wait->btnStop, Qt::LeftButton);
    EXPECT_TRUE(thread->load());

    // Calls after the stop work on a fresh hidden window and leave the token up.
    showProgress::showProgressMessage(QStringLiteral("with thread"), 10, 3, QPixmap(), thread);
    // Reporting again with a raised token must not lower it, or a worker that has not polled yet
    // would miss the stop.
    EXPECT_TRUE(thread->load());
    EXPECT_FALSE(frmWait::instance()->isVisible());
}

TEST_F(WaitWindowTest, ClosedWindowIsReleasedAndTheNextStartsFromTheDesign)
{
    // Changes the text, bar, icon and timer, so that the checks below would notice any of them
    // carried over into the next window.
    frmWait* wait = frmWait::instance();
    wait->lblMessage->setText(QStringLiteral("Backing up databases"));
    wait->ProgressBar1->setVisible(true);
    wait->setIcon(pictures::backup_32());
    wait->Timer1->start();
    wait->close();
    EXPECT_FALSE(frmWait::isOpen());
    frmWait* fresh = frmWait::instance();
    // The deletes are not flushed before the new window is made, so the old object, whose delete
    // is still pending, cannot lend its address to the new one and upset this comparison.
    EXPECT_NE(fresh, wait);
    EXPECT_EQ(fresh->lblMessage->text(), QStringLiteral("#"));
    EXPECT_FALSE(fresh->ProgressBar1->isVisibleTo(fresh));
    EXPECT_EQ(fresh->cvsIcon->pixmap().cacheKey(), pictures::clock().cacheKey());
    EXPECT_FALSE(fresh->Timer1->isActive());
}

// Where the window stands on screen and where Stop stands in it: what a
// click aimed at Stop needs to keep.
struct Placed {
    QRect window;
    // In screen coordinates, so a move of the window and a move of the button inside it both show
    // up.
    QRect stop;
    // EXPECT_EQ needs this to compare two places, and it covers position and size of both
    // rectangles.
    bool operator==(const Placed&) const = default;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of Placed. Without it
// a failed comparison would print raw bytes instead of the two rectangles.
void PrintTo(const Placed& placed, std::ostream* out)
{
    const auto rect = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    *out << "window " << rect(placed.window) << ", Stop " << rect(placed.stop);
}

// Reads where things stand after delivering pending layout requests, here with a null receiver so
// that child widgets' requests are included. Measuring without that could miss a shift that is
// still waiting to happen. Needs an open window, since instance() would otherwise create a hidden
// one.
Placed placedNow()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    frmWait* wait = frmWait::instance();
    return {wait->geometry(), QRect(wait->btnStop->mapToGlobal(QPoint(0, 0)), wait->btnStop->size())};
}

// A long job's wait window, shown through the program's reporter as the
// runner shows it, keeps its size and Stop its place from its first show
// through its counts: a count's line added under the message, a count that
// is the whole message (the run reserving its longest), a count on the bar
// alone, and a shorter message after a longer one; at the usual and a large
// text size.
TEST_F(WaitWindowTest, AJobsWaitWindowKeepsItsSizeAndStopsPlaceFromItsFirstShowThroughItsCounts)
{
    const QString longest = QStringLiteral("Calculated COI for 99999999 of 99999999 records.\n"
                                           "99999999 inbreeding percentages found");
    // An empty reserved text means no room is reserved, and an empty counts list means no message
    // follows the first. bar tells whether the job also reports a count to the bar.
    const struct {
        const char* job;
        QString reserved;
        QString first; // shown at the start
        QStringList counts;
        bool bar;
    } jobs[] = {
        {"a count's line under the message", {}, QStringLiteral("Copying pictures"),
         {QStringLiteral("Copying pictures\n5 of 5000"), QStringLiteral("Copying pictures\n4995 of 5000")}, true},
        {"the count the whole message, its longest reserved", longest, QString(),
         {QStringLiteral("Calculated COI for 5 of 500000 records.\n1 inbreeding percentages found"),
          QStringLiteral("Calculated COI for 499995 of 500000 records.\n320461 inbreeding percentages found")},
         true},
        {"no count but the bar", {}, QStringLiteral("Compacting the database"), {}, true},
        {"no count at all, a shorter message after", {}, QStringLiteral("Reading the herd\nand its pictures"),
         {QStringLiteral("Reading")}, false},
    };
    for (const int size : {11, 16}) {
        for (const auto& job : jobs) {
            SCOPED_TRACE(QStringLiteral("%1 pt, %2").arg(size).arg(QLatin1String(job.job)).toStdString());
            publicVar.gIntFontSize = size;
            // Has to come before the first message, because that message shows the window and the
            // size seen then must hold to the end. In the second job the first message is empty,
            // so nothing else tells how much room the later two-line counts need.
            if (!job.reserved.isEmpty()) progress::reserveRoom(job.reserved);
            progress::showMessage(job.first);
            progress::attachStop(newStopToken());
            ASSERT_TRUE(frmWait::isOpen());
            ASSERT_TRUE(frmWait::instance()->isVisible());
            // The reference for this job, taken before any count or bar appears; later places are
            // compared with it.
            const Placed first = placedNow();
            int count = 0;
            for (const QString& message : job.counts) {
                progress::showMessage(message);
                // The bar gets 1 and then 2 of 5000, independent of the numbers in the message.
                // What matters is that its first appearance moves nothing.
                if (job.bar) progress::setProgress(5000, ++count);
                EXPECT_EQ(placedNow(), first) << message.toStdString();
                EXPECT_EQ(frmWait::instance()->lblMessage->text(), message);
            }
            // For the job without count messages, the bar first appears here, after the reference
            // was taken.
            if (job.counts.isEmpty() && job.bar) {
                progress::setProgress(100, 50);
                EXPECT_EQ(placedNow(), first);
            }
            // Every line of what shows reads clear of Stop.
            frmWait* wait = frmWait::instance();
            const QRect label = wait->lblMessage->geometry();
            EXPECT_LE(wait->lblMessage->heightForWidth(label.width()), label.height());
            // Top plus height is the first row below the text, so being less than Stop's top
            // leaves at least one free row between them.
            EXPECT_LT(label.top() + wait->lblMessage->heightForWidth(label.width()), wait->btnStop->geometry().top());
            // The next job must open its own window, or the room kept for this one would hide a
            // missing reservation there.
            progress::close();
            flushDeletes();
        }
    }
}

TEST_F(WaitWindowTest, PlainShowCentresOverTheMainWindow)
{
    QWidget main;
    main.setObjectName(QStringLiteral("frmTree"));
    main.setGeometry(100, 60, 1000, 600);
    main.show();
    frmWait* wait = frmWait::instance();
    wait->show();
    // pos() includes a window frame while placement gives a corner for the window itself; the two
    // agree because this window has no frame.
    EXPECT_EQ(wait->pos(), mysystem::placementOver(main.geometry(), wait->size(), false));
    // main is local and would be destroyed before TearDown runs, so the wait window is closed and
    // deleted here while main still exists.
    frmWait::closeIfOpen();
    flushDeletes();
}

} // namespace
