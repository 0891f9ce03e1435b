// Actions of the main window whose wait for another program's hold of the
// file the user stopped: one Stop ends the action (nothing stored, no window
// opened, the page as it was or a line saying the file is in use, the words
// once), nothing asks again by itself, and once the file is let go of the
// same action works.
#include "windows/mainwindow/mainwindowfixture.h"

#include "base/programsettings.h"
#include "data/db/lockwait.h"
#include "support/casenames.h"
#include "support/scriptedmessages.h"
#include "widgets/frmwait.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <sqlite3.h>

#include <functional>

namespace {

enum AnimalTab { IndividualTab = 0, JournalTab = 1, TreeTab = 2, DescendantsTab = 3 };

class StoppedActions : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        openDatabase();
        ASSERT_TRUE(other.open(herdConnection().path(), programSettings::databaseKey()));
        // Each turn of the event loop looks whether the wait for the file stands.
        QObject::connect(&look, &QTimer::timeout, [this] {
            if (!frmWait::isOpen() || !frmWait::instance()->isVisible()
                || frmWait::instance()->lblMessage->text() != db::lockWait::waitingWords())
                return;
            ++waitsShown;
            if (stopEveryWait) QTest::mouseClick(frmWait::instance()->btnStop, Qt::LeftButton);
        });
        look.start(1);
    }
    void TearDown() override
    {
        look.stop();
        letGo();
        other.close();
        QCoreApplication::processEvents();
        MainWindowFixture::TearDown();
    }

    int otherExec(const char* sql) const { return sqlite3_exec(other.handle(), sql, nullptr, nullptr, nullptr); }
    // Another program takes the file and writes, not committed yet.
    void holdFile()
    {
        ASSERT_EQ(otherExec("BEGIN EXCLUSIVE"), SQLITE_OK);
        ASSERT_EQ(otherExec("UPDATE tree SET callname = 'Held'"), SQLITE_OK);
        held = true;
    }
    void letGo()
    {
        if (!std::exchange(held, false)) return;
        EXPECT_EQ(otherExec("COMMIT"), SQLITE_OK);
    }
    // Runs `action` behind the hold, Stop pressed at each wait for the file.
    void stopped(const std::function<void()>& action)
    {
        stopEveryWait = true;
        action();
        stopEveryWait = false;
    }

    db::Connection other;
    bool held = false;
    QTimer look;
    bool stopEveryWait = false;
    int waitsShown = 0;
};

// The record bar's Add on a tab whose window reads its lists as it opens.
struct AddRoad {
    const char* name;
    int tab;                 // of the Animal section
    const char* windowName;  // the window Add opens
};

void PrintTo(const AddRoad& road, std::ostream* os) { *os << road.name; }

class StoppedAdd : public StoppedActions, public ::testing::WithParamInterface<AddRoad> {
protected:
    // Whether a window of that name stands on screen.
    static bool windowShown(const char* name)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QWidget* shown : QApplication::topLevelWidgets())
            if (shown->objectName() == QLatin1String(name) && shown->isVisible()) return true;
        return false;
    }
    void add() { QTest::mouseClick(window->recordBar().btnGenericAdd, Qt::LeftButton); }
};

TEST_P(StoppedAdd, OneStopOpensNoWindowSaysTheFileIsInUseOnceAndAddWorksOnceItIsLetGo)
{
    const QString id = QString::number(addAnimal(QStringLiteral("Bella")));
    window->SetCurrentAnimal(id);
    window->animalSection().tabstripIndividual->setValue(GetParam().tab);
    window->refreshTab();
    holdFile();
    ASSERT_FALSE(HasFatalFailure());
    ScriptedMessages msgs;
    stopped([this] { add(); });

    EXPECT_EQ(waitsShown, 1) << "a Stop for each statement of the opening";
    EXPECT_EQ(msgs.texts(), QStringList{db::lockWait::stoppedWords()});
    EXPECT_FALSE(windowShown(GetParam().windowName)) << "a window opened after the Stop";

    letGo();
    QCoreApplication::processEvents();  // the stopped action is over
    add();
    EXPECT_TRUE(windowShown(GetParam().windowName));
    EXPECT_EQ(msgs.texts(), QStringList{db::lockWait::stoppedWords()});
}

const AddRoad addRoads[] = {
    {"an animal", IndividualTab, "frmAddRecord"},
    {"a journal entry", JournalTab, "frmJournal"},
};

INSTANTIATE_TEST_SUITE_P(Roads, StoppedAdd, ::testing::ValuesIn(addRoads), caseNames::Printed{});

} // namespace
