#include "widgets/runinbackground.h"

#include "data/herd/connectdata.h"
#include "data/search/searchlist.h"
#include "widgets/frmwait.h"

#include "support/filedescriptors.h"
#include "support/statementlog.h"
#include "support/testdatabase.h"
#include "support/workgate.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

using background::Outcome;
using background::Report;

constexpr int waitMs = 20000;

class RunInBackground : public ::testing::Test {
protected:
    void SetUp() override
    {
        herd.exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (1, 'Oak'), (2, 'Ash')"));
    }
    void TearDown() override
    {
        gate.open.store(true);
        frmWait::closeIfOpen();
        // Every run of the test has ended before its herd goes.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !herd.connection().writerElsewhere(); }, waitMs));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    background::OnFile reading() const { return {herd.shared(), TestDatabase::key, false}; }
    background::OnFile writing() const { return {herd.shared(), TestDatabase::key, true}; }
    QString nameOf(qint64 id)
    {
        db::Statement statement = herd.connection().prepare(QStringLiteral("SELECT name FROM tree WHERE id = ?"));
        statement.bind(1, id);
        return statement.step() == db::Statement::Step::Row ? statement.text(0) : QString();
    }
    bool waitForGate() { return QTest::qWaitFor([this] { return gate.reached.load(); }, waitMs); }

    TestDatabase herd;
    WorkGate gate;
    QWidget owner;
};

TEST_F(RunInBackground, AReadingRunGetsAReadOnlyConnectionOfItsOwnAndHandsBackOnTheGuiThread)
{
    struct Seen {
        bool ownConnection = false;
        bool samePath = false;
        bool wrote = true;
        int animals = 0;
    };
    sqlite3* herdHandle = herd.connection().handle();
    std::optional<Outcome<Seen>> got;
    QThread* doneThread = nullptr;
    background::runInBackground<Seen>(
        &owner, reading(),
        [&, herdHandle](db::Connection& connection, const std::atomic<bool>& stop, const Report&) {
            gate.pass(stop);
            Seen seen;
            seen.ownConnection = connection.handle() != herdHandle;
            seen.samePath = QFileInfo(connection.path()) == QFileInfo(herd.path());
            seen.wrote = connection.exec(QStringLiteral("UPDATE tree SET name = 'Elm'"));
            db::Statement count = connection.prepare(QStringLiteral("SELECT count(*) FROM tree"));
            if (count.step() == db::Statement::Step::Row) seen.animals = static_cast<int>(count.integer(0));
            return seen;
        },
        {QStringLiteral("Reading the herd")},
        [&](Outcome<Seen> outcome) {
            doneThread = QThread::currentThread();
            EXPECT_FALSE(frmWait::isOpen()) << "the wait window closes before the hand-back";
            got = std::move(outcome);
        });
    ASSERT_TRUE(waitForGate());
    ASSERT_TRUE(frmWait::isOpen());
    EXPECT_EQ(frmWait::instance()->lblMessage->text(), QStringLiteral("Reading the herd"));
    EXPECT_FALSE(frmWait::instance()->isModal()) << "a read leaves the windows to the user";
    EXPECT_FALSE(herd.connection().writerElsewhere());
    gate.open.store(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, waitMs));
    EXPECT_EQ(doneThread, QCoreApplication::instance()->thread());
    ASSERT_FALSE(got->failed()) << got->failure().toStdString();
    EXPECT_TRUE(got->result()->ownConnection);
    EXPECT_TRUE(got->result()->samePath);
    EXPECT_FALSE(got->result()->wrote) << "the reading connection writes nothing";
    EXPECT_EQ(got->result()->animals, 2);
    EXPECT_EQ(nameOf(1), QStringLiteral("Oak"));
}

// Reading runs one after another read on the one connection the herd keeps
// for them, which sees each write made between them and holds the file only
// while the herd's file stays open: once it is let go of, no descriptor of
// the file is left, and the next opening's runs read through a connection
// of their own.
TEST_F(RunInBackground, ReadingRunsShareAKeptConnectionThatSeesEveryWriteAndGoesWithTheFile)
{
    struct Seen {
        quint64 opening = 0;
        qint64 animals = -1;
    };
    const auto readOnce = [this] {
        std::optional<Outcome<Seen>> got;
        background::runInBackground<Seen>(
            &owner, reading(),
            [](db::Connection& connection, const std::atomic<bool>&, const Report&) {
                Seen seen;
                seen.opening = connection.opening();
                db::Statement count = connection.prepare(QStringLiteral("SELECT count(*) FROM tree"));
                if (count.step() == db::Statement::Step::Row) seen.animals = count.integer(0);
                return seen;
            },
            {QStringLiteral("Reading the herd")}, [&got](Outcome<Seen> outcome) { got = std::move(outcome); });
        EXPECT_TRUE(QTest::qWaitFor([&got] { return got.has_value(); }, waitMs));
        return got && got->result() ? *got->result() : Seen{};
    };
    const Seen first = readOnce();
    EXPECT_EQ(first.animals, 2);
    herd.exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (3, 'Elm')"));
    const Seen second = readOnce();
    EXPECT_EQ(second.opening, first.opening) << "the connection of the first read is kept for the next";
    EXPECT_EQ(second.animals, 3);
    EXPECT_EQ(descriptorsOf(herd.path()), 2) << "the herd's own and the one kept";

    dataConnect::CloseData(&herd.connection());
    EXPECT_EQ(descriptorsOf(herd.path()), 0);
    ASSERT_TRUE(herd.connection().open(herd.path(), TestDatabase::key));
    const Seen reopened = readOnce();
    EXPECT_NE(reopened.opening, first.opening);
    EXPECT_EQ(reopened.animals, 3);
}

TEST_F(RunInBackground, AWritingRunIsModalAndHoldsTheOnlyWriterUntilItsWorkHasEnded)
{
    std::optional<Outcome<bool>> got;
    std::optional<Outcome<bool>> second;
    background::runInBackground<bool>(
        &owner, writing(),
        [&](db::Connection& connection, const std::atomic<bool>& stop, const Report& report) {
            report({QStringLiteral("Writing"), 2, 1});
            const bool wrote = connection.exec(QStringLiteral("UPDATE tree SET name = 'Elm' WHERE id = 1"));
            gate.pass(stop);
            return wrote;
        },
        {QStringLiteral("Updating")}, [&](Outcome<bool> outcome) { got = std::move(outcome); });
    ASSERT_TRUE(waitForGate());
    ASSERT_TRUE(frmWait::isOpen());
    EXPECT_EQ(frmWait::instance()->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(herd.herd().writerRunning());
    EXPECT_FALSE(herd.connection().begin()) << "the herd's connection holds no transaction meanwhile";

    background::runInBackground<bool>(
        &owner, writing(), [](db::Connection&, const std::atomic<bool>&, const Report&) { return true; },
        {QStringLiteral("Another")}, [&](Outcome<bool> outcome) { second = std::move(outcome); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.has_value(); }, waitMs));
    EXPECT_TRUE(second->failed()) << "one writer at a time";

    gate.open.store(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, waitMs));
    ASSERT_FALSE(got->failed()) << got->failure().toStdString();
    EXPECT_TRUE(*got->result());
    EXPECT_FALSE(herd.connection().writerElsewhere());
    EXPECT_FALSE(frmWait::isOpen());
    EXPECT_EQ(nameOf(1), QStringLiteral("Elm"));
}

TEST_F(RunInBackground, StopInTheWaitWindowStopsTheWorkAndItsOutcomeComesMarkedStopped)
{
    std::optional<Outcome<bool>> got;
    background::runInBackground<bool>(
        &owner, reading(),
        [&](db::Connection&, const std::atomic<bool>& stop, const Report&) { return gate.pass(stop); },
        {QStringLiteral("Reading")}, [&](Outcome<bool> outcome) { got = std::move(outcome); });
    ASSERT_TRUE(waitForGate());
    ASSERT_TRUE(frmWait::isOpen());
    QTest::mouseClick(frmWait::instance()->btnStop, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, waitMs));
    ASSERT_FALSE(got->failed());
    EXPECT_FALSE(*got->evenIfStopped()) << "the work saw the stop";
    EXPECT_TRUE(got->stopped());
}

// Ways a run fails: each comes back as a failure with its reason.
struct Failure {
    const char* name;
    bool writing;
    bool wrongKey;
    bool throws;
    const char* reason;  // the start of the failure's text
};

const Failure failures[] = {
    {"WorkThrows", false, false, true, "the work gave up"},
    {"WritingWorkThrows", true, false, true, "the work gave up"},
    {"FileDoesNotOpenForReading", false, true, false, "The database could not be opened"},
    {"FileDoesNotOpenForWriting", true, true, false, "The database could not be opened"},
};

void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

class RunFailure : public RunInBackground, public ::testing::WithParamInterface<Failure> {};

TEST_P(RunFailure, ComesBackAsAFailureWithItsReason)
{
    const Failure& c = GetParam();
    background::OnFile file = c.writing ? writing() : reading();
    if (c.wrongKey) file.key = "not-the-key";
    std::optional<Outcome<bool>> got;
    background::runInBackground<bool>(
        &owner, file,
        [throws = c.throws](db::Connection&, const std::atomic<bool>&, const Report&) -> bool {
            if (throws) throw std::runtime_error("the work gave up");
            return true;
        },
        {QStringLiteral("Working")}, [&](Outcome<bool> outcome) { got = std::move(outcome); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, waitMs));
    EXPECT_TRUE(got->failed());
    EXPECT_TRUE(got->failure().startsWith(QLatin1String(c.reason))) << got->failure().toStdString();
    EXPECT_FALSE(herd.connection().writerElsewhere());
    EXPECT_FALSE(frmWait::isOpen());
}

INSTANTIATE_TEST_SUITE_P(Failures, RunFailure, ::testing::ValuesIn(failures),
                         [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

// How a run's end comes before its work ends.
struct Closing {
    const char* name;
    std::function<void(QPointer<QWidget>& window, TestDatabase& herd)> close;
};

const Closing closings[] = {
    {"OwningWindowCloses",
     [](QPointer<QWidget>& window, TestDatabase&) {
         window->close();  // deletes itself
         ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, waitMs));
     }},
    {"HerdCloses",
     [](QPointer<QWidget>&, TestDatabase& herd) {
         dataConnect::CloseData(&herd.connection());
         ASSERT_FALSE(herd.connection().isOpen());
     }},
};

void PrintTo(const Closing& closing, std::ostream* out) { *out << closing.name; }

class RunClosing : public RunInBackground, public ::testing::WithParamInterface<Closing> {};

TEST_P(RunClosing, EndsTheRunWithoutAHandBackOrAMessage)
{
    for (const bool write : {false, true}) {
        SCOPED_TRACE(write ? "writing" : "reading");
        WorkGate runGate;
        QPointer<QWidget> window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        bool doneCalled = false;
        std::atomic<bool> sawStop{false};
        const background::Run<bool> run = background::runInBackground<bool>(
            window.data(), write ? writing() : reading(),
            [&](db::Connection&, const std::atomic<bool>& stop, const Report&) {
                runGate.pass(stop);
                sawStop.store(stop.load());
                return true;
            },
            {QStringLiteral("Working")}, [&](Outcome<bool>) { doneCalled = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return runGate.reached.load(); }, waitMs));
        ASSERT_TRUE(frmWait::isOpen());
        GetParam().close(window, herd);
        EXPECT_TRUE(run.stopToken()->load());
        EXPECT_FALSE(frmWait::isOpen()) << "the wait window closes";
        ASSERT_TRUE(QTest::qWaitFor([&] { return run.isFinished(); }, waitMs));
        EXPECT_TRUE(sawStop.load());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !herd.connection().writerElsewhere(); }, waitMs))
            << "the writer is let go of once the work has ended";
        QTest::qWait(0);
        EXPECT_FALSE(doneCalled);
        if (window) window->close();
        if (!herd.connection().isOpen()) {
            ASSERT_TRUE(herd.connection().open(herd.path(), TestDatabase::key));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Closings, RunClosing, ::testing::ValuesIn(closings),
                         [](const ::testing::TestParamInfo<Closing>& info) { return std::string(info.param.name); });

TEST_F(RunInBackground, AListPaintedDuringAWritingRunReadsNothingAndShowsTheWriteAfterIt)
{
    lists::SearchListModel model;
    model.setIds(herd.shared(), {1, 2});
    QTableView view;
    view.setModel(&model);
    view.resize(300, 200);

    std::optional<Outcome<bool>> got;
    background::runInBackground<bool>(
        &owner, writing(),
        [&](db::Connection& connection, const std::atomic<bool>& stop, const Report&) {
            const bool wrote = connection.exec(QStringLiteral("UPDATE tree SET name = 'Elm' WHERE id = 1"));
            gate.pass(stop);
            return wrote;
        },
        {QStringLiteral("Updating")}, [&](Outcome<bool> outcome) { got = std::move(outcome); });
    ASSERT_TRUE(waitForGate());
    {
        const StatementLog statements(herd.connection());
        view.show();
        (void)view.grab();  // paints every row
        EXPECT_EQ(statements.count(), 0) << "the herd's connection read while the write ran";
        EXPECT_EQ(model.pagesRead(), 0);
    }
    gate.open.store(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, waitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.pagesRead() == 1; }, waitMs)) << "the list repaints after the write";
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("Elm"));
}

} // namespace
