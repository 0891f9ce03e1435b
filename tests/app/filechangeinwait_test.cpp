// A change of the open file asked from a timer while the GUI thread waits
// inside the wait window (for the pedigree read beside the opening): nothing
// of the herd closes under the code that waits; the change is made whole once
// the wait is over, or refused with a reason, and the herd held afterwards is
// the one asked for. Also: a window shown again as another closes (the
// calendar behind a heat window opened from it) goes with its herd, and a
// file handed over to a program that is closing is left as it is.
#include "windows/mainwindow/mainwindowfixture.h"

#include "data/db/undodata.h"
#include "data/lineage/pedigreeservice.h"
#include "windows/archive/openfilecloser.h"
#include "windows/calendar/calendaradd.h"
#include "windows/cages/frmcage.h"
#include "windows/frmcalendar.h"
#include "windows/herdwindows/herdwindows.h"
#include "support/animalinfile.h"
#include "support/scriptedchooser.h"
#include "support/scriptedinput.h"
#include "support/scriptedmessages.h"
#include "support/secondlaunch.h"
#include "support/testfiles.h"
#include "support/waitfor.h"
#include "support/workgate.h"

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Ticks of the wait's event loop before the held read is let go.
constexpr int ticksHeld = 20;

const QString busy = QStringLiteral("The database is busy. Please try again once the work under way is done.");

class FileChangeInWaitRoads;

struct WaitRoad {
    const char* name;
    // Asked from the timer inside the wait.
    std::function<void(FileChangeInWaitRoads&)> ask;
    // The file held once the road is done; empty: refused, the one held before.
    std::function<QString(FileChangeInWaitRoads&)> heldAfter;
    // What the road shows, in order.
    QStringList texts;
};

void PrintTo(const WaitRoad& road, std::ostream* os) { *os << road.name; }

class FileChangeInWait : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        herd = makeDatabase(QStringLiteral("Herd.qbx"));
        (void)addAnimalToFile(herd, QStringLiteral("Rex"));
        flock = makeDatabase(QStringLiteral("Flock.qbx"));
    }
    void TearDown() override
    {
        gate.open = true;
        (void)PedigreeService::setReadPause(pauseBefore);
        for (QWidget* shown : herdwindows::windowsHoldingAHerd()) shown->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowFixture::TearDown();
    }

    // Opens the herd, its pedigree read held at the gate.
    void openHeld()
    {
        (void)PedigreeService::setReadPause([this] {
            gate.reached = true;
            // Opens itself should the GUI thread stand still: the test fails
            // instead of hanging.
            const QDeadlineTimer bound(3000);
            while (!gate.open.load() && !bound.hasExpired()) QThread::msleep(1);
        });
        window->OpenFile(herd, true);
        ASSERT_EQ(openFilePath(), herd);
        herdSettings().autoSave = QStringLiteral("False");
        undoData::waitForFinished();
        ASSERT_TRUE(testwait::until([this] { return gate.reached.load(); }, "the pedigree read to begin"));
    }

    // Runs `during` from the wait's event loop at its first tick; the herd's
    // first pedigree question waits for the held read meanwhile.
    void waitWith(const std::function<void()>& during)
    {
        const std::shared_ptr<Herd> open = window->openHerd();
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            if (++ticks == 1) during();
            if (ticks == ticksHeld) gate.open = true;
        });
        ticker.start(5);
        const std::shared_ptr<const PedigreeGraph> graph = open->pedigree().current();
        ticker.stop();
        EXPECT_GE(ticks, ticksHeld) << "the event loop stood still while the GUI thread waited";
        EXPECT_TRUE(graph);
        EXPECT_TRUE(open->connection().isOpen()) << "closed under the code that waited";
    }

public:
    QString herd;
    QString flock;
    WorkGate gate;
    std::function<void()> pauseBefore = PedigreeService::setReadPause({});
    // A second launch, while its hand-over is under way.
    std::optional<SecondLaunch> launch;
};

class FileChangeInWaitRoads : public FileChangeInWait, public ::testing::WithParamInterface<WaitRoad> {
public:
    static const std::vector<WaitRoad>& roads();
};

const std::vector<WaitRoad>& FileChangeInWaitRoads::roads()
{
    const auto same = [](FileChangeInWaitRoads&) { return QString(); };
    static const std::vector<WaitRoad> all{
        {"TheMenusOpen",
         [](FileChangeInWaitRoads& t) { t.window->mnuOpen->trigger(); },
         [](FileChangeInWaitRoads& t) { return t.flock; }, {}},
        {"TheMenusNew",
         [](FileChangeInWaitRoads& t) {
             ScriptedInput name(QStringLiteral("Goats"));
             t.window->mnuNew->trigger();
         },
         [](FileChangeInWaitRoads&) { return QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Goats.qbx")); },
         {QStringLiteral("Some important information is needed for the program to operate correctly.\n"
                         "Your Settings form will now open. Make sure all entries marked in red are correct, "
                         "then save.")}},
        {"TheToolbarsHome",
         [](FileChangeInWaitRoads& t) { mainwindowtest::press(t.window, QStringLiteral("btnOpen")); }, same, {busy}},
        // With incremental undo on: no question of its own.
        {"Undo",
         [](FileChangeInWaitRoads& t) {
             herdSettings().autoSave = QStringLiteral("True");
             t.window->mnuDatabaseRevert->trigger();
         },
         [](FileChangeInWaitRoads& t) { return t.herd; }, {}},
        {"Compress", [](FileChangeInWaitRoads& t) { t.window->mnuDatabaseCompress->trigger(); },
         [](FileChangeInWaitRoads& t) { return t.herd; }, {QStringLiteral("Database compressed")}},
        {"TheOpenPagesDelete", [](FileChangeInWaitRoads& t) { t.window->openPage().DeleteDatabase(t.herd); }, same,
         {busy}},
        {"TheArchivesRestoreOverTheOpenFile",
         [](FileChangeInWaitRoads& t) {
             EXPECT_FALSE(static_cast<OpenFileCloser&>(*t.window).closeOpenFile())
                 << "told closed while the file is still open";
         },
         same, {busy}},
        {"ASecondLaunch", [](FileChangeInWaitRoads& t) { t.launch.emplace(t.flock); },
         [](FileChangeInWaitRoads& t) { return t.flock; }, {}},
    };
    return all;
}

TEST_P(FileChangeInWaitRoads, TheChangeWaitsOrIsRefusedAndTheHerdHeldIsTheOneAskedFor)
{
    const WaitRoad& road = GetParam();
    openHeld();
    if (HasFatalFailure()) return;
    const std::shared_ptr<Herd> before = window->openHerd();
    frmCage::showCages(before);
    QPointer<QWidget> cages = frmCage::windowIfOpen();
    ASSERT_TRUE(cages);

    ScriptedMessages messages;
    ScriptedChooser chooser([this](const QString&, const QString&, const QString&) { return flock; });
    waitWith([&] { road.ask(*this); });
    if (HasFatalFailure()) return;
    EXPECT_EQ(window->openHerd(), before) << "changed under the code that waited";

    QString wanted = road.heldAfter(*this);
    if (wanted.isEmpty()) {
        // Refused: nothing waits to happen later.
        QTest::qWait(100);
        EXPECT_EQ(window->openHerd(), before);
        EXPECT_TRUE(before->connection().isOpen());
        EXPECT_TRUE(cages && cages->isVisible());
    } else {
        ASSERT_TRUE(testwait::until(
            [&] { return window->openHerd() && window->openHerd() != before && openFilePath() == wanted; },
            "the file asked for to be held"));
        EXPECT_FALSE(before->connection().isOpen());
        EXPECT_TRUE(!cages || !cages->isVisible());
        for (QWidget* shown : herdwindows::windowsHoldingAHerd())
            EXPECT_EQ(herdwindows::herdOf(shown), window->openHerd()) << shown->objectName().toStdString();
        // Nothing put off is left to close the file held now.
        QTest::qWait(100);
        EXPECT_TRUE(fileOpen());
    }
    EXPECT_EQ(messages.texts(), road.texts);
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, FileChangeInWaitRoads, ::testing::ValuesIn(FileChangeInWaitRoads::roads()),
                         [](const ::testing::TestParamInfo<WaitRoad>& info) { return std::string(info.param.name); });

// A heat window opened from the calendar hides the calendar and shows it
// again as it closes: that happens during the change of file, and the
// calendar goes with its herd too. (The close the archive asks for shows no
// section of the main window after, which would close other windows too.)
TEST_F(FileChangeInWait, TheCalendarShownAgainAsTheHeatWindowClosesGoesWithItsHerd)
{
    window->OpenFile(herd, true);
    const std::shared_ptr<Herd> before = window->openHerd();
    ASSERT_TRUE(before);
    frmCalendar::showForMenu(before);
    QPointer<frmCalendar> calendar = frmCalendar::existing();
    ASSERT_TRUE(calendar && calendar->isVisible());
    ASSERT_TRUE(calendarAdd::openHeat());
    ASSERT_FALSE(calendar->isVisible()) << "the heat window shows in the calendar's place";
    ASSERT_EQ(herdwindows::windowsHoldingAHerd().size(), 1U);

    EXPECT_TRUE(static_cast<OpenFileCloser&>(*window).closeOpenFile());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(window->openHerd());
    EXPECT_FALSE(before->connection().isOpen());
    EXPECT_TRUE(!calendar || !calendar->isVisible()) << "the calendar of the closed herd is on screen";
    EXPECT_TRUE(herdwindows::windowsHoldingAHerd().empty());
}

// The title bar's X inside a wait, then a second launch's hand-over: both
// come once the wait is over, the close first; the handed file is not opened
// in the closing window and stays as it was.
TEST_F(FileChangeInWait, AFileHandedOverToAClosingProgramIsLeftAsItIs)
{
    openHeld();
    if (HasFatalFailure()) return;
    const std::shared_ptr<Herd> before = window->openHerd();
    const QByteArray flockBefore = testfiles::readFile(flock);
    QPointer<frmTree> closing = window;
    waitWith([&] {
        QCloseEvent fromTheDesktop;
        QSpontaneKeyEvent::setSpontaneous(&fromTheDesktop);
        QCoreApplication::instance()->notify(window->windowHandle(), &fromTheDesktop);
        launch.emplace(flock);
    });
    ASSERT_TRUE(testwait::until([&] { return !closing || closing->isClosing(); }, "the window to close"));
    QTest::qWait(200);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(before->connection().isOpen()) << "the program closed without closing its file";
    EXPECT_TRUE(!closing || !closing->openHerd()) << "a file opened in the closing window";
    EXPECT_EQ(testfiles::readFile(flock), flockBefore);
    window = nullptr;
}

} // namespace
