// The GUI thread's waits for other threads' work: held longer than a moment,
// each one shows the wait window with its line while the event loop keeps
// turning, and ends with the work.
#include "base/guiwait.h"
#include "data/lineage/herdcaches.h"

#include "base/backgroundrun.h"
#include "base/programsettings.h"
#include "data/db/afterreaders.h"
#include "data/db/database.h"
#include "data/db/undodata.h"
#include "data/herd/connectdata.h"
#include "data/lineage/pedigreegraph.h"
#include "engine/archive/archiveworker.h"
#include "widgets/frmwait.h"

#include "support/basevarguard.h"
#include "support/publicvarguard.h"
#include "support/workgate.h"
#include "support/casenames.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QTimer>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

namespace {

// Ticks counted before the held work is let go: far longer than a moment.
constexpr int ticksHeld = 20;

class GuiWaitTest;

struct HeldWait {
    const char* name;
    QString line;  // the wait window's
    // Starts the work, held at the gate; then does what waits for it on the
    // GUI thread and says whether that ended as it should.
    std::function<void(GuiWaitTest& test)> start;
    std::function<bool(GuiWaitTest& test)> wait;
};

void PrintTo(const HeldWait& held, std::ostream* os) { *os << held.name; }

// What else runs inside the held wait, from a timer of its event loop.
struct Disturbance {
    const char* name;
    std::function<void(GuiWaitTest& test)> during;
    // Once the wait has returned, whether what it asked for is done (it
    // waits for that), and only after the wait.
    std::function<void(GuiWaitTest& test)> expectAfter;
    // What it needs on screen before the wait begins.
    std::function<void(GuiWaitTest& test)> before = [](GuiWaitTest&) {};
};

void PrintTo(const Disturbance& disturbance, std::ostream* os) { *os << disturbance.name; }

class GuiWaitTest : public ::testing::TestWithParam<std::tuple<HeldWait, Disturbance>> {
public:
    void SetUp() override
    {
        ASSERT_TRUE(dataDir.isValid());
        ASSERT_TRUE(appDir.isValid());
        baseVar().appDataFolder = appDir.path();
        path = dataDir.filePath(QStringLiteral("Herd.qbx"));
        herd = std::make_shared<db::Connection>();
        ASSERT_TRUE(herd->open(path, programSettings::databaseKey(), true));
        ASSERT_TRUE(herd->exec(QStringLiteral(
            "CREATE TABLE tree (id INTEGER PRIMARY KEY, name TEXT, fatherId TEXT, motherId TEXT)")));
        ASSERT_TRUE(herd->exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (1, 'Sire'), (2, 'Dam')")));
        ASSERT_TRUE(herd->exec(QStringLiteral("INSERT INTO tree VALUES (3, 'Pup', '1', '2')")));
    }
    void TearDown() override
    {
        gate.open = true;
        if (otherProgram.joinable()) otherProgram.join();
        undoData::waitForFinished();
        (void)undoData::setOpeningCopyPause({});
        (void)PedigreeService::setReadPause({});
        (void)PedigreeService::setReadAsideFrom(readAsideBefore);
        herd->close();
        frmWait::closeIfOpen();
        rows.reset();
        QCursor::setPos(cursorBefore);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Makes the worker's work wait at the gate whatever its token says; a
    // gate nobody opens (the GUI thread standing still) opens itself after
    // a few seconds, so the test fails instead of hanging.
    std::function<void()> heldAtGate()
    {
        return [this] {
            gate.reached = true;
            const QDeadlineTimer bound(3000);
            while (!gate.open.load() && !bound.hasExpired()) QThread::msleep(1);
        };
    }

    // A list of rows in a window of its own, away from where the wait window
    // shows, that notes each row the pointer enters, as it comes.
    void showRows()
    {
        rows = std::make_unique<QListWidget>();
        rows->addItems({QStringLiteral("Acorn Belle"), QStringLiteral("Bramble"), QStringLiteral("Clover"),
                        QStringLiteral("Dandelion")});
        rows->setMouseTracking(true);
        QObject::connect(rows.get(), &QListWidget::entered,
                         [this](const QModelIndex& index) { rowsEntered.push_back(index.row()); });
        rows->setGeometry(20, 40, 240, 200);
        rows->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rows.get()));
    }
    QPoint rowCentre(int row) const
    {
        return rows->viewport()->mapToGlobal(rows->visualItemRect(rows->item(row)).center());
    }

    BaseVarGuard baseGuard;
    PublicVarGuard publicGuard;
    QTemporaryDir dataDir;
    QTemporaryDir appDir;
    QString path;
    std::shared_ptr<db::Connection> herd;
    bool waitReturned = false;
    // The disturbance's hand-back: whether it came, inside the wait, wrote.
    bool handedBack = false;
    bool handedBackInWait = false;
    bool handBackWrote = false;
    QObject handBackContext;
    WorkGate gate;
    archive::Worker archiveWorker;
    int readAsideBefore = PedigreeService::setReadAsideFrom(100000);
    std::unique_ptr<QListWidget> rows;
    std::vector<int> rowsEntered;
    // Another program holding the file, on a thread of its own.
    std::thread otherProgram;
    QPoint cursorBefore = QCursor::pos();
};

TEST_P(GuiWaitTest, TheEventLoopTurnsInsideTheWaitWindowUntilTheWorkEnds)
{
    const HeldWait& held = std::get<0>(GetParam());
    const Disturbance& disturbance = std::get<1>(GetParam());
    disturbance.before(*this);
    if (HasFatalFailure()) return;
    held.start(*this);
    ASSERT_TRUE(QTest::qWaitFor([this] { return gate.reached.load(); }, 10000)) << "the work never reached the gate";

    int ticks = 0;
    bool windowShown = false;
    QString lineShown;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // The line of the wait held at the gate: once it opens, a wait that
        // follows (the commit of the write let through) may show its own.
        if (!gate.open.load() && frmWait::isOpen() && frmWait::instance()->isVisible()) {
            windowShown = true;
            lineShown = frmWait::instance()->lblMessage->text();
        }
        // Ticks come only from the wait's own event loop.
        if (++ticks == 1) disturbance.during(*this);
        if (ticks == ticksHeld) gate.open = true;
    });
    ticker.start(5);
    EXPECT_TRUE(held.wait(*this));
    waitReturned = true;
    ticker.stop();
    disturbance.expectAfter(*this);

    EXPECT_GE(ticks, ticksHeld) << "the event loop stood still while the GUI thread waited";
    EXPECT_TRUE(windowShown);
    EXPECT_EQ(lineShown, held.line);
    EXPECT_FALSE(frmWait::isOpen() && frmWait::instance()->isVisible()) << "the wait window stayed";
}

const HeldWait heldWaits[] = {
    {"the first write after an opening, its undo copy under way", QStringLiteral("Saving the copy of the database for Undo"),
     [](GuiWaitTest& t) {
         (void)undoData::setOpeningCopyPause(t.heldAtGate());
         ASSERT_EQ(undoData::startAtOpening(t.path).state, undoData::Started::Copied);
     },
     [](GuiWaitTest& t) {
         return t.herd->exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (4, 'Cora')")) && t.gate.open.load();
     }},
    {"a write while a reader of the file holds it", QStringLiteral("Reading the database"),
     [](GuiWaitTest& t) {
         // One of the program's readers beside the opening (a list filled
         // aside): its own connection, a row read and its statement still
         // open, so that the file stays held until the gate opens.
         background::Options reading;
         reading.reads = t.path;
         (void)background::run<bool>(
             nullptr,
             [&t](const std::atomic<bool>&, const background::Report&) {
                 db::Connection reader;
                 if (!reader.openReadOnly(t.path, programSettings::databaseKey())) return false;
                 db::Statement rows = reader.prepare(QStringLiteral("SELECT name FROM tree"));
                 const bool read = rows.step() == db::Statement::Step::Row;
                 t.heldAtGate()();
                 return read;
             },
             {}, {}, std::move(reading));
     },
     [](GuiWaitTest& t) {
         return t.herd->exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (4, 'Cora')")) && t.gate.open.load();
     }},
    {"the first pedigree question, the opening's read under way", QStringLiteral("Reading the pedigree"),
     [](GuiWaitTest& t) {
         (void)PedigreeService::setReadPause(t.heldAtGate());
         HerdCaches::of(*t.herd).pedigree().preload();
     },
     [](GuiWaitTest& t) {
         const auto graph = HerdCaches::of(*t.herd).pedigree().current();
         return graph->size() == 3 && graph->fatherId(QStringLiteral("3")) == QStringLiteral("1");
     }},
    {"a large pedigree read again after a write", QStringLiteral("Reading the pedigree"),
     [](GuiWaitTest& t) {
         (void)PedigreeService::setReadAsideFrom(3);
         ASSERT_EQ(HerdCaches::of(*t.herd).pedigree().current()->size(), 3);
         ASSERT_TRUE(t.herd->exec(QStringLiteral("INSERT INTO tree VALUES (4, 'Second pup', '1', '2')")));
         // Held once the next question loads it again.
         (void)PedigreeService::setReadPause(t.heldAtGate());
         t.gate.reached = true;
     },
     [](GuiWaitTest& t) {
         const quint64 loadsBefore = HerdCaches::of(*t.herd).pedigree().loadCount();
         const auto graph = HerdCaches::of(*t.herd).pedigree().current();
         return graph->size() == 4 && HerdCaches::of(*t.herd).pedigree().loadCount() == loadsBefore + 1;
     }},
    {"the archive's transfer stopping", QStringLiteral("Stopping the transfer with the online archive"),
     [](GuiWaitTest& t) {
         t.archiveWorker.start([&t](archive::JobContext&) { t.heldAtGate()(); }, [] {});
     },
     [](GuiWaitTest& t) {
         t.archiveWorker.stopAndWait();
         return t.gate.open.load();
     }},
};

const Disturbance disturbances[] = {
    {"nothing else", [](GuiWaitTest&) {}, [](GuiWaitTest&) {}},
    {"the file closed, as a file handed over closes it",
     [](GuiWaitTest& t) { dataConnect::CloseData(t.herd.get()); },
     [](GuiWaitTest& t) {
         EXPECT_TRUE(t.herd->isOpen()) << "closed under the code that waited";
         EXPECT_TRUE(QTest::qWaitFor([&t] { return !t.herd->isOpen(); }, 5000)) << "never closed";
     }},
    {"the herd's connection closed directly",
     [](GuiWaitTest& t) { t.herd->close(); },
     [](GuiWaitTest& t) {
         EXPECT_TRUE(t.herd->isOpen()) << "closed under the code that waited";
         EXPECT_TRUE(QTest::qWaitFor([&t] { return !t.herd->isOpen(); }, 5000)) << "never closed";
     }},
    {"a write of the program's own, put off until the readers are done",
     [](GuiWaitTest& t) {
         // Made on a worker's connection; what it tells comes back on the
         // GUI thread, and no such write starts while a wait stands.
         db::afterReaders::write(t.herd, QStringLiteral("tree"), [&t](db::Connection& connection) -> db::afterReaders::Told {
             const bool wrote = connection.exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (8, 'Later')"));
             return [&t, wrote] {
                 t.handedBack = true;
                 t.handedBackInWait = !t.waitReturned;
                 t.handBackWrote = wrote;
             };
         });
     },
     [](GuiWaitTest& t) {
         EXPECT_TRUE(QTest::qWaitFor([&t] { return t.handedBack; }, 5000)) << "never written";
         EXPECT_FALSE(t.handedBackInWait) << "written under the code that waited";
         EXPECT_TRUE(t.handBackWrote);
     }},
    {"a run's hand-back that writes",
     [](GuiWaitTest& t) {
         (void)background::run<bool>(
             &t.handBackContext, [](const std::atomic<bool>&, const background::Report&) { return true; }, {},
             [&t](background::Outcome<bool>) {
                 t.handedBack = true;
                 t.handedBackInWait = !t.waitReturned;
                 t.handBackWrote = t.herd->exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (9, 'Handed')"));
             });
     },
     [](GuiWaitTest& t) {
         EXPECT_TRUE(QTest::qWaitFor([&t] { return t.handedBack; }, 5000)) << "never handed back";
         EXPECT_FALSE(t.handedBackInWait);
         EXPECT_TRUE(t.handBackWrote);
     }},
    // The desktop queues what the user does (the pointer's moves as keys
    // and clicks): what is done under the wait is neither handled inside it
    // nor lost, but reaches the window it was done in once the wait is over,
    // in the order it was done.
    {"the pointer moved over rows of a list meanwhile",
     [](GuiWaitTest& t) {
         const QRect waitWindow = frmWait::instance()->frameGeometry();
         for (const int row : {2, 0, 1}) {
             ASSERT_FALSE(waitWindow.contains(t.rowCentre(row))) << "the wait window covers the list";
             QCursor::setPos(t.rowCentre(row));
         }
     },
     [](GuiWaitTest& t) {
         EXPECT_TRUE(t.rowsEntered.empty()) << "handled inside the wait";
         EXPECT_TRUE(QTest::qWaitFor([&t] { return t.rowsEntered.size() >= 3; }, 5000)) << "lost";
         EXPECT_EQ(t.rowsEntered, (std::vector<int>{2, 0, 1}));
     },
     [](GuiWaitTest& t) { t.showRows(); }},
    // The other windows are not blocked by the wait window: a close the
    // desktop asks of one of them (its title bar's X) comes once the wait is
    // over, as a close inside a wait must not end what the waiting code uses.
    {"a window's close asked by the desktop meanwhile",
     [](GuiWaitTest& t) {
         QCloseEvent fromTheDesktop;
         QSpontaneKeyEvent::setSpontaneous(&fromTheDesktop);
         QCoreApplication::instance()->notify(t.rows->windowHandle(), &fromTheDesktop);
     },
     [](GuiWaitTest& t) {
         EXPECT_TRUE(t.rows->isVisible()) << "closed inside the wait";
         EXPECT_TRUE(QTest::qWaitFor([&t] { return !t.rows->isVisible(); }, 5000)) << "the close was lost";
     },
     [](GuiWaitTest& t) { t.showRows(); }},
};

INSTANTIATE_TEST_SUITE_P(Waits, GuiWaitTest, ::testing::Combine(::testing::ValuesIn(heldWaits),
                                                                ::testing::ValuesIn(disturbances)),
                         caseNames::Printed{});

// Another program holds the file (a write of its own under way) until the
// gate opens: a read of the herd's connection waits it out. That wait offers
// Stop, so it is modal: the other windows take no input meanwhile, and only
// the disturbances that are not the user's own input apply.
const HeldWait lockWaits[] = {
    {"a read while another program writes the file",
     QStringLiteral("The database is in use by another program. Waiting until it lets go of the file ..."),
     [](GuiWaitTest& t) {
         std::atomic<bool> holding{false};
         t.otherProgram = std::thread([&t, &holding] {
             db::Connection other;
             const bool took = other.open(t.path, programSettings::databaseKey())
                               && other.exec(QStringLiteral("BEGIN EXCLUSIVE"))
                               && other.exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (5, 'Elsewhere')"));
             holding = true;
             if (!took) return;
             t.heldAtGate()();
             (void)other.exec(QStringLiteral("COMMIT"));
         });
         while (!holding.load()) QThread::msleep(1);
     },
     [](GuiWaitTest& t) {
         db::Statement read = t.herd->prepare(QStringLiteral("SELECT name FROM tree WHERE id = 5"));
         return read.step() == db::Statement::Step::Row && read.text(0) == QStringLiteral("Elsewhere")
                && t.gate.open.load();
     }},
};

INSTANTIATE_TEST_SUITE_P(LockWaits, GuiWaitTest,
                         ::testing::Combine(::testing::ValuesIn(lockWaits),
                                            ::testing::ValuesIn(disturbances, disturbances + 5)),
                         caseNames::Printed{});

int cacheUsed(const db::Connection& connection)
{
    int used = 0;
    int highest = 0;
    return sqlite3_db_status(connection.handle(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0) == SQLITE_OK ? used : -1;
}

// The herd's page cache, which a worker's write makes stale, is let go of
// in slices on the GUI thread's turns: not on the turns inside a wait, under
// the code that waits, but once it is over.
TEST_F(GuiWaitTest, TheWriterHoldsCacheStepsWaitOutAWait)
{
    ASSERT_TRUE(herd->exec(QStringLiteral("PRAGMA cache_size = 20000")));
    ASSERT_TRUE(herd->exec(QStringLiteral("CREATE TABLE notes (id INTEGER PRIMARY KEY, text BLOB)")));
    ASSERT_TRUE(herd->exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                          "INSERT INTO notes (text) SELECT randomblob(1000) FROM n")));
    ASSERT_TRUE(herd->exec(QStringLiteral("SELECT sum(length(text)) FROM notes")));
    const int cached = cacheUsed(*herd);
    ASSERT_GT(cached, 2'000'000) << "the rows are in the cache";

    archiveWorker.start([this](archive::JobContext&) { heldAtGate()(); }, [] {});
    ASSERT_TRUE(QTest::qWaitFor([this] { return gate.reached.load(); }, 10000));
    // Taken where no event loop turns before the wait.
    std::shared_ptr<db::WriterHold> hold = db::WriterHold::take(herd);
    ASSERT_TRUE(hold);
    int ticks = 0;
    int leastInWait = cached;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        leastInWait = std::min(leastInWait, cacheUsed(*herd));
        if (++ticks == ticksHeld) gate.open = true;
    });
    ticker.start(5);
    archiveWorker.stopAndWait();
    ticker.stop();

    EXPECT_GE(ticks, ticksHeld) << "the event loop stood still while the GUI thread waited";
    EXPECT_EQ(leastInWait, cached) << "let go of under the code that waited";
    EXPECT_TRUE(QTest::qWaitFor([&] { return cacheUsed(*herd) < 200'000; }, 20000))
        << "still in the cache: " << cacheUsed(*herd) << " bytes";
}

// Below a moment no window shows: a wait that ends at once is not seen.
TEST(GuiWait, AWaitThatEndsAtOnceShowsNoWindow)
{
    int asked = 0;
    guiWait::wait(QStringLiteral("never seen"), [&asked](int) {
        ++asked;
        return true;
    });
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(frmWait::isOpen());
}

} // namespace
