// A change of the open file chosen while work of that file runs beside a
// wait window the user can reach past (a split's count): the change is
// refused with a reason, nothing of the file or its windows changes, and the
// work goes on to its end and its closing message. An animal picked
// meanwhile leaves the split's window open too. The count's worker is
// held at its first step while the change is asked.
#include "windows/mainwindow/mainwindowfixture.h"

#include "base/guiwait.h"
#include "base/programsettings.h"
#include "data/db/database.h"
#include "data/db/undodata.h"
#include "support/animalinfile.h"
#include "support/heldstep.h"
#include "support/insertrow.h"
#include "support/scriptedchooser.h"
#include "support/scriptedinput.h"
#include "support/scriptedmessages.h"
#include "support/waitfor.h"
#include "windows/archive/openfilecloser.h"
#include "widgets/controls/recordlist.h"
#include "widgets/publicvar.h"
#include "data/animals/animal.h"
#include "windows/frmexport.h"
#include "windows/mainwindow/searchpane.h"
#include "windows/import/frmtablechoices.h"

#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<QStringList>;

const QString busy = QStringLiteral("The database is busy. Please try again once the work under way is done.");
const QString backup = QStringLiteral(
    "Selected records will be permanently removed from your database. Do you want to make a backup before continuing?");

Rows query(const QString& path, const QString& sql)
{
    db::Connection connection;
    EXPECT_TRUE(connection.open(path, programSettings::databaseKey())) << path.toStdString();
    Rows rows;
    db::Statement statement = connection.prepare(sql);
    while (statement.step() == db::Statement::Step::Row) rows.push_back({statement.text(0)});
    return rows;
}

class FileChangeDuringWork;

struct Road {
    const char* name;
    // Chosen while the count's worker is held.
    std::function<void(FileChangeDuringWork&)> choose;
    // Refused with the reason; else it leaves the split alone untold.
    bool refused = true;
};

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

class FileChangeDuringWork : public MainWindowFixture, public ::testing::WithParamInterface<Road> {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        herd = makeDatabase(QStringLiteral("Herd.qbx"));
        flock = makeDatabase(QStringLiteral("Flock.qbx"));
        (void)addAnimalToFile(flock, QStringLiteral("Dolly"));
        window->OpenFile(herd, true);
        ASSERT_EQ(openFilePath(), herd);
        undoData::waitForFinished();
    }
    void TearDown() override
    {
        if (frmTableChoices* chooser = frmTableChoices::openWindow()) chooser->close();
        if (frmExport* exporter = frmExport::openWindow()) exporter->close();
        MainWindowFixture::TearDown();
    }

    QString animal(const QString& name, const QString& father = {})
    {
        return insertRow(herdConnection(), QStringLiteral("tree"),
                         std::vector<std::pair<const char*, QString>>{{"name", name}, {"fatherId", father}});
    }

    // The split of the current animal, as the export window starts it.
    void startSplit()
    {
        window->menuBar()->findChild<QAction*>(QStringLiteral("mnuExport"))->trigger();
        exporter = window->findChild<frmExport*>();
        ASSERT_NE(exporter, nullptr);
        exporter->chooseRecords(frmExport::CurrentRecord);
        ASSERT_TRUE(testwait::until([&] { return !exporter->filling(); }, "the list"));
        QTest::mouseClick(exporter->cmdExportSplit, Qt::LeftButton);
        frmTableChoices* chooser = frmTableChoices::openWindow();
        ASSERT_NE(chooser, nullptr);
        QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
    }

    // What a split during a change of file asks, answered, and its count
    // held at its first step. Were the change to go on, it would open the
    // other herd.
    struct Scripts {
        explicit Scripts(const QString& other)
            : files([other](const QString&, const QString&, const QString&) { return other; })
        {
            messages.answer(::messages::Answer::No);  // no backup
        }
        ScriptedMessages messages;
        ScriptedChooser files;
        ScriptedInput name{QStringLiteral("herd2")};
        HeldAtStep held{QStringLiteral("Counting the records of the animals to move")};
    };

    // Starts the split, and chooses the road once its count is held.
    void chooseDuringTheCount(const Road& road, HeldAtStep& held)
    {
        startSplit();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(testwait::until([&] { return held.reached(); }, "the count to reach its step"));
        ASSERT_FALSE(guiWait::underWay());
        // A change that closed the file at once would wait inside the wait
        // window for the held worker: let go then, so the test fails instead
        // of hanging.
        QTimer unstuck;
        QObject::connect(&unstuck, &QTimer::timeout, [&] {
            if (guiWait::underWay()) held.letGo();
        });
        unstuck.start(1);
        road.choose(*this);
    }

public:
    static const std::vector<Road>& roads();

    QString herd;
    QString flock;
    QPointer<frmExport> exporter;
};

const std::vector<Road>& FileChangeDuringWork::roads()
{
    static const std::vector<Road> all{
        {"TheMenusOpen", [](FileChangeDuringWork& t) { t.window->mnuOpen->trigger(); }},
        {"TheMenusNew",
         [](FileChangeDuringWork& t) {
             ScriptedInput name(QStringLiteral("Goats"));
             t.window->mnuNew->trigger();
         }},
        {"TheToolbarsHome", [](FileChangeDuringWork& t) { mainwindowtest::press(t.window, QStringLiteral("btnOpen")); }},
        {"Undo",
         [](FileChangeDuringWork& t) {
             herdSettings().autoSave = QStringLiteral("True");
             t.window->mnuDatabaseRevert->trigger();
         }},
        {"Compress", [](FileChangeDuringWork& t) { t.window->mnuDatabaseCompress->trigger(); }},
        {"TheArchivesRestoreOverTheOpenFile",
         [](FileChangeDuringWork& t) {
             EXPECT_FALSE(static_cast<OpenFileCloser&>(*t.window).closeOpenFile())
                 << "told closed while the file is still open";
         }},
        // Not a change of the file, but the same end for the split: the main
        // window closes the other windows as an animal is picked.
        {"AnAnimalPickedInTheSearchList",
         [](FileChangeDuringWork& t) {
             RecordList* list = t.window->searchPane().lstSearch;
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                               list->visualRect(list->model()->index(0, 0)).center());
             EXPECT_EQ(publicVar.A ? publicVar.A->name : QString(), QStringLiteral("Rex"));
         },
         false},
        {"TheWindowsClose",
         [](FileChangeDuringWork& t) {
             QCloseEvent fromTheDesktop;
             QSpontaneKeyEvent::setSpontaneous(&fromTheDesktop);
             QCoreApplication::instance()->notify(t.window->windowHandle(), &fromTheDesktop);
         }},
    };
    return all;
}

TEST_P(FileChangeDuringWork, TheChangeIsRefusedAndTheSplitGoesOnToItsEndAndItsMessage)
{
    const Road& road = GetParam();
    const QString target = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("herd2.qbx"));
    const QString rex = animal(QStringLiteral("Rex"));
    const QString rexy = animal(QStringLiteral("Rexy"), rex);
    window->searchPane().searchCharacter();
    ASSERT_TRUE(testwait::until([&] { return window->searchPane().lstSearch->rowCount() == 2; }, "the list"));
    window->SetCurrentAnimal(rexy);
    const std::shared_ptr<Herd> before = window->openHerd();

    Scripts scripts(flock);
    ScriptedMessages& messages = scripts.messages;
    HeldAtStep& held = scripts.held;
    chooseDuringTheCount(road, held);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(window->openHerd() == before) << "the file changed under the running count";
    EXPECT_TRUE(before->connection().isOpen());
    EXPECT_TRUE(exporter && exporter->isVisible()) << "the split's window went under its count";
    EXPECT_FALSE(window->isClosing());
    const QStringList refusal = road.refused ? QStringList{busy} : QStringList{};
    EXPECT_EQ(messages.texts(), refusal);

    held.letGo();
    const QStringList told =
        refusal + QStringList{backup, QStringLiteral("Operation Completed\n") + QDir::toNativeSeparators(target)};
    ASSERT_TRUE(testwait::until([&] { return messages.texts().size() == told.size(); }, "the split to end"))
        << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(messages.texts(), told);
    EXPECT_EQ(query(target, QStringLiteral("SELECT name FROM tree")), (Rows{{"Rexy"}}));
    EXPECT_EQ(query(herd, QStringLiteral("SELECT name FROM tree")), (Rows{{"Rex"}}));
    // Nothing was put off to change the file later.
    QTest::qWait(100);
    EXPECT_TRUE(window->openHerd() == before);
    EXPECT_EQ(query(flock, QStringLiteral("SELECT name FROM tree")), (Rows{{"Dolly"}}));
}

// The refusal is a box the user reads while the count may end: the split's
// next question waits until it is answered, never coming over it, and then
// the split goes on to its end.
TEST_P(FileChangeDuringWork, TheSplitsNextQuestionWaitsForTheRefusalToBeAnswered)
{
    const Road& road = GetParam();
    if (!road.refused) return;
    const QString target = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("herd2.qbx"));
    const QString rex = animal(QStringLiteral("Rex"));
    window->SetCurrentAnimal(animal(QStringLiteral("Rexy"), rex));
    const std::shared_ptr<Herd> before = window->openHerd();

    Scripts scripts(flock);
    ScriptedMessages& messages = scripts.messages;
    HeldAtStep& held = scripts.held;
    // While the refusal is read, the count ends and hands its outcome back.
    bool reading = false;
    QStringList askedWhileReading;
    messages.onShown = [&](const ScriptedMessages::Shown& shown) {
        if (reading) {
            askedWhileReading << shown.text;
            return;
        }
        if (shown.text != busy) return;
        reading = true;
        held.letGo();
        EXPECT_TRUE(testwait::until(
            [&] { return !askedWhileReading.isEmpty() || messages::roadsAfterBoxes() > 0; },
            "the count's outcome"));
        reading = false;
    };
    chooseDuringTheCount(road, held);
    if (HasFatalFailure()) return;
    EXPECT_EQ(askedWhileReading, QStringList{}) << "asked over the refusal";
    const QStringList told{busy, backup, QStringLiteral("Operation Completed\n") + QDir::toNativeSeparators(target)};
    ASSERT_TRUE(testwait::until([&] { return messages.texts().size() == told.size(); }, "the split to end"))
        << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(messages.texts(), told);
    EXPECT_TRUE(window->openHerd() == before);
    EXPECT_EQ(query(target, QStringLiteral("SELECT name FROM tree")), (Rows{{"Rexy"}}));
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, FileChangeDuringWork, ::testing::ValuesIn(FileChangeDuringWork::roads()),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

} // namespace
