// A file handed over by a second launch while work of the open file runs
// beside the wait window (a split, a compaction): the hand-over waits for the
// work to end and tell its outcome, then the handed-over file opens. The
// worker is held at the step under test until the hand-over has come in.
#include "windows/mainwindow/mainwindowfixture.h"

#include "app/application.h"
#include "app/singleinstance.h"
#include "base/guiwait.h"
#include "base/programsettings.h"
#include "data/db/database.h"
#include "support/animalinfile.h"
#include "support/heldstep.h"
#include "support/insertrow.h"
#include "support/openfile.h"
#include "support/scriptedinput.h"
#include "support/scriptedmessages.h"
#include "support/scriptedprogress.h"
#include "support/waitfor.h"
#include "windows/calculator/frmcalculator.h"
#include "windows/frmexport.h"
#include "windows/import/frmtablechoices.h"

#include <QDir>
#include <QAction>
#include <QMenuBar>
#include <QToolBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<QStringList>;

// A second launch handing `file` over, as a double-click in the file manager
// does; `received` once the running program has taken it in.
class HandOver {
public:
    explicit HandOver(const QString& file) : running_(name_), second_(name_)
    {
        EXPECT_TRUE(running_.listen());
        QObject::connect(&running_, &SingleInstance::fileReceived, &running_, &application::takeOverLaunch);
        // After the hand-over's own handler: whatever it does at once is done.
        QObject::connect(&running_, &SingleInstance::fileReceived, &running_, [this] { received_ = true; });
        EXPECT_TRUE(second_.sendToRunning(file));
    }
    bool received() const { return received_; }

private:
    const QString name_ = QStringLiteral("ostrevane-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    SingleInstance running_;
    SingleInstance second_;
    bool received_ = false;
};

Rows query(const QString& path, const QString& sql)
{
    db::Connection connection;
    EXPECT_TRUE(connection.open(path, programSettings::databaseKey())) << path.toStdString();
    Rows rows;
    db::Statement statement = connection.prepare(sql);
    EXPECT_TRUE(statement.isValid()) << sql.toStdString() << ": " << connection.lastError().toStdString();
    while (statement.step() == db::Statement::Step::Row) {
        QStringList values;
        for (int column = 0; column < statement.columnCount(); ++column) values << statement.text(column);
        rows.push_back(values);
    }
    return rows;
}

class HandOverDuringWork : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        herd = makeDatabase(QStringLiteral("Herd.qbx"));
        flock = makeDatabase(QStringLiteral("Flock.qbx"));
        (void)addAnimalToFile(flock, QStringLiteral("Dolly"));
        window->OpenFile(herd, true);
        ASSERT_EQ(openFilePath(), herd);
    }
    void TearDown() override
    {
        if (frmTableChoices* chooser = frmTableChoices::openWindow()) chooser->close();
        if (frmExport* exporter = frmExport::openWindow()) exporter->close();
        MainWindowFixture::TearDown();
    }

    // Holds the worker at `step` and hands `flock` over once it is held;
    // lets the worker go once the hand-over has come in, then waits for the
    // handed-over file to open.
    void handOverAt(const QString& step, const std::function<void()>& start)
    {
        HeldAtStep held(step);
        // A hand-over that closed the file at once would wait inside the wait
        // window for the held worker: let go then, so the test fails instead
        // of hanging.
        QTimer unstuck;
        QObject::connect(&unstuck, &QTimer::timeout, [&] {
            if (guiWait::underWay()) held.letGo();
        });
        unstuck.start(1);
        start();
        ASSERT_TRUE(testwait::until([&] { return held.reached(); }, "the work to reach its step"));
        const HandOver launch(flock);
        ASSERT_TRUE(testwait::until([&] { return launch.received(); }, "the hand-over to come in"));
        // (A compaction holds its herd only once it is done.)
        EXPECT_NE(openFilePath(), flock) << "the handed-over file opened under the running work";
        held.letGo();
        ASSERT_TRUE(testwait::until([&] { return openFilePath() == flock; }, "the handed-over file to open"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString animal(const QString& name, const QString& father = {})
    {
        return insertRow(herdConnection(), QStringLiteral("tree"),
                         std::vector<std::pair<const char*, QString>>{{"name", name}, {"fatherId", father}});
    }

    QString herd;
    QString flock;
    ScriptedMessages messages;
    ScriptedProgress progress;
};

const QString backup = QStringLiteral(
    "Selected records will be permanently removed from your database. Do you want to make a backup before continuing?");

// At each of its steps (the count before it asks, the copy, the removal from
// the herd) the split goes on to its end and its closing message; then the
// handed-over file opens. The new file holds the animal that moved, the herd
// the one that stayed.
TEST_F(HandOverDuringWork, ASplitEndsAndTellsItsOutcomeThenTheHandedOverFileOpens)
{
    const char* const steps[] = {"Counting the records of the animals to move", "Exporting records",
                                 "Removing the exported records from this database"};
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        const QString target = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("herd2.qbx"));
        const QString rex = animal(QStringLiteral("Rex"));
        const QString rexy = animal(QStringLiteral("Rexy"), rex);
        window->SetCurrentAnimal(rexy);
        ScriptedInput name(QStringLiteral("herd2"));
        messages.answer(messages::Answer::No);  // no backup
        const qsizetype shown = messages.texts().size();
        handOverAt(QLatin1String(step), [&] {
            window->menuBar()->findChild<QAction*>(QStringLiteral("mnuExport"))->trigger();
            QPointer<frmExport> exporter = window->findChild<frmExport*>();
            ASSERT_NE(exporter, nullptr);
            exporter->chooseRecords(frmExport::CurrentRecord);
            ASSERT_TRUE(testwait::until([&] { return !exporter->filling(); }, "the list"));
            QTest::mouseClick(exporter->cmdExportSplit, Qt::LeftButton);
            frmTableChoices* chooser = frmTableChoices::openWindow();
            ASSERT_NE(chooser, nullptr);
            QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
        });
        if (HasFatalFailure()) return;
        EXPECT_EQ(messages.texts().mid(shown),
                  (QStringList{backup, QStringLiteral("Operation Completed\n") + QDir::toNativeSeparators(target)}));
        EXPECT_EQ(query(target, QStringLiteral("SELECT name, ps FROM tree")), (Rows{{"Rexy", "Rex"}}));
        EXPECT_EQ(query(herd, QStringLiteral("SELECT name FROM tree")), (Rows{{"Rex"}}));

        // The next step begins on the herd again, as it was.
        ASSERT_TRUE(QFile::remove(target));
        window->OpenFile(herd, true);
        ASSERT_EQ(openFilePath(), herd);
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM tree")));
    }
}

// The compaction ends whole and says so; then the handed-over file opens.
TEST_F(HandOverDuringWork, ACompactionEndsAndTellsItsOutcomeThenTheHandedOverFileOpens)
{
    (void)animal(QStringLiteral("Rex"));
    handOverAt(QStringLiteral("Compressing the database"), [&] { window->mnuDatabaseCompress->trigger(); });
    if (HasFatalFailure()) return;
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Database compressed")});
    EXPECT_EQ(query(herd, QStringLiteral("PRAGMA integrity_check")), (Rows{{"ok"}}));
    EXPECT_EQ(query(herd, QStringLiteral("SELECT name FROM tree")), (Rows{{"Rex"}}));
    EXPECT_EQ(query(flock, QStringLiteral("SELECT name FROM tree")), (Rows{{"Dolly"}}));
}

// Update All runs in the calculator, which shows its outcome in its own
// window; the handed-over file closes that window. The outcome is said in a
// message while the herd still stands, and once it is answered the
// handed-over file opens.
TEST_F(HandOverDuringWork, UpdateAllTellsItsOutcomeBeforeTheHandedOverFileOpens)
{
    const QString founder = animal(QStringLiteral("Founder"));
    const QString sire = animal(QStringLiteral("Sire"), founder);
    const QString dam = insertRow(herdConnection(), QStringLiteral("tree"),
                                  std::vector<std::pair<const char*, QString>>{{"name", QStringLiteral("Dam")},
                                                                                {"fatherId", founder}});
    (void)insertRow(herdConnection(), QStringLiteral("tree"),
                    std::vector<std::pair<const char*, QString>>{
                        {"name", QStringLiteral("Kit")}, {"fatherId", sire}, {"motherId", dam}});
    // The run tells its count every fifth animal.
    for (const char* name : {"Ash", "Birch"}) (void)animal(QLatin1String(name));
    QStringList openWhenShown;
    messages.onShown = [&](const ScriptedMessages::Shown&) { openWhenShown << openFilePath(); };
    handOverAt(QStringLiteral("Calculated COI for"), [&] {
        window->menuBar()->findChild<QAction*>(QStringLiteral("mnuToolsInbreedingCalculator"))->trigger();
        frmCalculator* calculator = frmCalculator::existing();
        ASSERT_NE(calculator, nullptr);
        QAction* updateAll = nullptr;
        for (QAction* action : calculator->Toolbar11->actions())
            if (action->objectName() == QLatin1String("Update All")) updateAll = action;
        ASSERT_NE(updateAll, nullptr);
        QTest::mouseClick(calculator->Toolbar11->widgetForAction(updateAll), Qt::LeftButton);
    });
    if (HasFatalFailure()) return;
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Found inbreeding in 1 records\nAverage inbreeding coefficient: 02.083%")});
    EXPECT_EQ(openWhenShown, QStringList{herd}) << "told while the herd stood, before the other file opened";
    EXPECT_EQ(frmCalculator::existing(), nullptr) << "the calculator went with its herd";
    EXPECT_EQ(query(herd, QStringLiteral("SELECT name FROM tree WHERE CAST(coi AS REAL) > 0")), (Rows{{"Kit"}}));
}

} // namespace
