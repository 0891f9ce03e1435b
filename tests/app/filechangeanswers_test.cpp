// Every road that changes the open file, with the animal window holding the
// user's typing and Contacts, Cages and the calculator open: the road asks
// every window before anything shows or closes. After a No every window
// stands as it was, the main window shows the herd as before and the file is
// as it was; after a Yes no window of the old herd is left.
#include "windows/mainwindow/mainwindowfixture.h"

#include "windows/archive/openfilecloser.h"
#include "data/db/undodata.h"
#include "widgets/controls/tabpanel.h"
#include "windows/cages/frmcage.h"
#include "windows/calculator/frmcalculator.h"
#include "windows/contacts/frmcontacts.h"
#include "windows/herdwindows/herdwindows.h"
#include "support/animalinfile.h"
#include "support/scriptedchooser.h"
#include "support/scriptedinput.h"
#include "support/scriptedmessages.h"
#include "support/secondlaunch.h"
#include "support/testfiles.h"
#include "support/waitfor.h"

#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace {

// What the main window shows of the herd.
struct MainView {
    QString title;
    bool openPage = false;
    bool searchShown = false;
    QStringList searchRows;
    // The value of each section tab panel in the order of sectionTabs(), then that of the search
    // pane's own tabs as the last entry.
    std::vector<int> tabs;
    QStringList recordButtons;
    // Compares all members, so a new one takes part at once, but it must also be filled in
    // mainView() and printed below to be of use.
    friend bool operator==(const MainView&, const MainView&) = default;
};

// GoogleTest uses this to print both views when they differ; it finds the operator because it
// stands in the same namespace as the type.
std::ostream& operator<<(std::ostream& os, const MainView& view)
{
    os << view.title.toStdString() << (view.openPage ? ", open page" : ", database view")
       << (view.searchShown ? ", search shown [" : ", search hidden [") << view.searchRows.join(QLatin1Char('|')).toStdString()
       << "] tabs";
    for (const int tab : view.tabs) os << ' ' << tab;
    return os << " buttons " << view.recordButtons.join(QLatin1Char(' ')).toStdString();
}

class FileChangeAnswers;

struct Road {
    const char* name;
    // Its questions answered Yes before the windows are asked.
    int askedBefore;
    // What it shows once the windows let go (a question there answered No).
    QStringList afterYes;
    // Must return only when the road has settled, whichever answer was given, because the test
    // checks the windows and the file right after it. Roads that finish in later turns of the
    // event loop therefore wait inside.
    std::function<void(FileChangeAnswers&)> run;
};

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

class FileChangeAnswers : public MainWindowFixture,
                          public ::testing::WithParamInterface<std::tuple<Road, messages::Answer>> {
protected:
    // Rex is written into the file before the window opens it. The waits at the end let the search
    // list fill and the undo copy finish, so neither changes the state after the test has taken
    // its snapshots.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        herd = makeDatabase(QStringLiteral("Herd.qbx"));
        rexId = addAnimalToFile(herd, QStringLiteral("Rex"));
        flock = makeDatabase(QStringLiteral("Flock.qbx"));
        window->OpenFile(herd, true);
        ASSERT_TRUE(window->openHerd());
        // The Undo road counts on this: its own question comes first only with incremental undo
        // off.
        herdSettings().autoSave = QStringLiteral("False");
        window->SetCurrentAnimal(rexId);
        ASSERT_TRUE(testwait::until([this] { return searchRows().size() == 1; }, "Rex in the search list"));
        undoData::waitForFinished();
    }
    void TearDown() override
    {
        {
            // After a No the animal window still holds typed text. This object is alive while the
            // windows are closed, so that the typing is let go instead of being asked about.
            discardingClose::LetTypingGo letGo;
            for (QWidget* shown : herdwindows::windowsHoldingAHerd()) shown->close();
        }
        // Windows that delete themselves later are destroyed here, before the base fixture takes
        // down what they may still refer to.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowFixture::TearDown();
    }

    // Each row becomes its first two columns joined by a slash. Without a model the loop does not
    // run and the list is empty.
    QStringList searchRows() const
    {
        const QAbstractItemModel* model = window->searchPane().lstSearch->model();
        QStringList rows;
        for (int row = 0; model && row < model->rowCount(); ++row)
            rows << model->index(row, 0).data().toString() + QLatin1Char('/') + model->index(row, 1).data().toString();
        return rows;
    }
    MainView mainView() const
    {
        // Filled by position, so the values must follow the order of the members; the empty braces
        // stand for the tabs, which are added below.
        MainView view{window->windowTitle(), window->isOpenPageShown(),
                      window->searchPane().fmeSearch->isVisible(), searchRows(), {}, placedButtons()};
        for (const TabPanel* tabs : window->sectionTabs()) view.tabs.push_back(tabs->value());
        view.tabs.push_back(window->searchPane().tabSearch->value());
        return view;
    }

    // The animal window with the user's typing, and three tool windows.
    void openWindows()
    {
        // An ASSERT that fails in here ends only this method, which is why the test asks
        // HasFatalFailure() right after the call.
        const std::shared_ptr<Herd> open = window->openHerd();
        record = frmAddRecord::openForEdit(open, rexId);
        ASSERT_TRUE(record);
        QTest::keyClicks(record->txtName, QStringLiteral(" typed"));
        frmContacts::showAddressBook(open);
        frmCage::showCages(open);
        tools = {frmContacts::sharedIfOpen(), frmCage::windowIfOpen(), frmCalculator::showShared(open)};
        for (const QPointer<QWidget>& tool : tools) ASSERT_TRUE(tool && tool->isVisible());
    }

    // The copies are QPointers too, so they turn null when a window is destroyed, and the test can
    // tell a destroyed window from a hidden one.
    std::vector<QPointer<QWidget>> everyWindow() const
    {
        std::vector<QPointer<QWidget>> all = tools;
        all.emplace_back(record.data());
        return all;
    }

public:
    // Public because the instantiation at the end of the file calls it from outside the class.
    static const std::vector<Road>& roads();

    QString herd;
    QString flock;
    QString rexId;
    QPointer<frmAddRecord> record;
    std::vector<QPointer<QWidget>> tools;
    // Points at a local of the test and is set only while a road runs. ASecondLaunch reads it to
    // see when the windows have been asked.
    ScriptedMessages* shownMessages = nullptr;
};

// Until the road's question to the windows has been asked and answered.
bool discardAsked(const ScriptedMessages& messages)
{
    for (const ScriptedMessages::Shown& shown : messages.shown())
        if (shown.text == discardingClose::question()) return true;
    return false;
}

const std::vector<Road>& FileChangeAnswers::roads()
{
    static const std::vector<Road> all{
        {"TheMenusOpen", 0, {},
         [](FileChangeAnswers& t) {
             // Has to outlive the trigger, since the file is chosen during that call.
             ScriptedChooser chooser([&](const QString&, const QString&, const QString&) { return t.flock; });
             t.window->mnuOpen->trigger();
         }},
        // Its settings window asks for what the new file lacks.
        {"TheMenusNew", 0,
         {QStringLiteral("Some important information is needed for the program to operate correctly.\n"
                         "Your Settings form will now open. Make sure all entries marked in red are correct, "
                         "then save.")},
         [](FileChangeAnswers& t) {
             ScriptedInput name(QStringLiteral("Goats"));
             t.window->mnuNew->trigger();
         }},
        {"TheToolbarsHome", 0, {},
         [](FileChangeAnswers& t) { mainwindowtest::press(t.window, QStringLiteral("btnOpen")); }},
        // Yes to "Is that Ok?" with incremental undo off.
        {"Undo", 1, {},
         [](FileChangeAnswers& t) { t.window->mnuDatabaseRevert->trigger(); }},
        {"Compress", 0, {QStringLiteral("Database compressed")},
         [](FileChangeAnswers& t) {
             // Holding the old herd keeps its address from being reused, so the comparison below
             // cannot mistake a new herd for it.
             const std::shared_ptr<Herd> before = t.window->openHerd();
             t.window->mnuDatabaseCompress->trigger();
             // The same herd still open means the answer was No, and there is nothing to wait for.
             // Otherwise openHerd() may be null for a while, until the compacted file is open
             // again.
             if (t.window->openHerd() == before) return;
             ASSERT_TRUE(testwait::until([&] { return static_cast<bool>(t.window->openHerd()); },
                                         "the compacted herd"));
         }},
        // Delete asks next, answered No: the file stays.
        {"TheOpenPagesDelete", 0,
         {QStringLiteral("Are you sure you want to permanently delete \nHerd.qbx?")},
         [](FileChangeAnswers& t) { t.window->openPage().DeleteDatabase(t.herd); }},
        {"TheArchivesRestoreOverTheOpenFile", 0, {},
         [](FileChangeAnswers& t) { (void)static_cast<OpenFileCloser&>(*t.window).closeOpenFile(); }},
        {"ASecondLaunch", 0, {},
         [](FileChangeAnswers& t) {
             const SecondLaunch launch(t.flock);
             // The second launch reaches the window through the event loop and not by a direct
             // call, so the question has to be waited for.
             ASSERT_TRUE(testwait::until([&t] { return discardAsked(*t.shownMessages); }, "the windows to be asked"));
             // What the answer leads to comes in the turns after.
             QCoreApplication::sendPostedEvents();
             // Herd.qbx still open and the animal window still there is the outcome of a No. In
             // any other state the road waits until Flock.qbx is the open file.
             if (t.window->openHerd() && t.window->openHerd()->path() == t.herd && t.record) return;
             ASSERT_TRUE(testwait::until([&t] { return openFilePath() == t.flock; }, "the handed-over file"));
         }},
    };
    return all;
}

TEST_P(FileChangeAnswers, ANoKeepsEveryWindowAndTheHerdAYesLeavesNoWindowOfIt)
{
    const auto& [road, answer] = GetParam();
    openWindows();
    if (HasFatalFailure()) return;
    const std::shared_ptr<Herd> before = window->openHerd();
    const MainView viewBefore = mainView();
    const QString typed = record->txtName->text();
    // Nothing of the opening is still on its way into the file.
    QCoreApplication::sendPostedEvents();
    const QByteArray fileBefore = testfiles::readFile(herd);

    {
        ScriptedMessages scripted;
        shownMessages = &scripted;
        // Answers are used in order: for Undo with a No the queue is Yes, No, the Yes for the
        // road's own question and the No for the windows.
        for (int k = 0; k < road.askedBefore; ++k) scripted.answer(messages::Answer::Yes);
        scripted.answer(answer);
        road.run(*this);
        // Closed windows are really destroyed here, while the script is still in place for
        // anything they might say.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Cleared before scripted goes out of scope, so the pointer never outlives its object.
        shownMessages = nullptr;
        const QStringList texts = scripted.texts();
        // Guards the index in the next line: with askedBefore 1 there must be at least two texts.
        ASSERT_GT(texts.size(), road.askedBefore);
        EXPECT_EQ(texts[road.askedBefore], discardingClose::question()) << "the windows were not asked first";
        // After a No nothing more may be said. For TheMenusNew with a Yes, the text at 0 is the
        // question to the windows and the rest must be the notice about the settings.
        EXPECT_EQ(texts.mid(road.askedBefore + 1), answer == messages::Answer::No ? QStringList() : road.afterYes);
    }

    if (answer == messages::Answer::No) {
        for (const QPointer<QWidget>& kept : everyWindow()) {
            ASSERT_TRUE(kept) << "a window closed at the No";
            EXPECT_TRUE(kept->isVisible()) << kept->objectName().toStdString();
            // Compares the herd object itself, so a window that was closed and reopened on the
            // same file with a new herd would fail.
            EXPECT_EQ(herdwindows::herdOf(kept), before) << kept->objectName().toStdString();
        }
        EXPECT_EQ(record->txtName->text(), typed);
        EXPECT_EQ(window->openHerd(), before);
        EXPECT_TRUE(before->connection().isOpen());
        EXPECT_EQ(mainView(), viewBefore);
        EXPECT_EQ(testfiles::readFile(herd), fileBefore) << "the file changed";
        return;
    }
    // Either destroyed or merely hidden counts as gone.
    for (const QPointer<QWidget>& gone : everyWindow())
        EXPECT_TRUE(!gone || !gone->isVisible()) << "still open: " << gone->objectName().toStdString();
    EXPECT_NE(window->openHerd(), before);
    // The test still holds a reference to the old herd, so its connection must have been closed
    // outright and not just by the last owner letting go.
    EXPECT_FALSE(before->connection().isOpen());
    // Windows may be open after a Yes, such as the settings window of a new file, but each must
    // belong to the herd that is open now.
    for (QWidget* shown : herdwindows::windowsHoldingAHerd())
        EXPECT_EQ(herdwindows::herdOf(shown), window->openHerd()) << shown->objectName().toStdString();
}

std::string caseName(const ::testing::TestParamInfo<FileChangeAnswers::ParamType>& info)
{
    // GoogleTest takes only letters, digits and underscores in these names and wants each one
    // unique, which gives for example "Undo_Yes". A new road's name must keep to that.
    return std::string(std::get<0>(info.param).name)
           + (std::get<1>(info.param) == messages::Answer::Yes ? "_Yes" : "_No");
}

// Pairs each of the eight roads with both answers, which makes sixteen tests.
INSTANTIATE_TEST_SUITE_P(EveryRoad, FileChangeAnswers,
                         ::testing::Combine(::testing::ValuesIn(FileChangeAnswers::roads()),
                                            ::testing::Values(messages::Answer::No, messages::Answer::Yes)),
                         caseName);

} // namespace
