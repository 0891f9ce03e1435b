// Every road that changes the open file, with a window of each kind open on
// the file before: after the change no window on screen holds a herd other
// than the main window's, and the kind's own opener gives a window of the
// file now open. A window holding the user's unsaved typing asks first, and
// a No keeps the file open as it was.
#include "windows/mainwindow/mainwindowfixture.h"

#include "app/application.h"
#include "app/singleinstance.h"
#include "data/db/databaseevents.h"
#include "data/db/undodata.h"
#include "windows/cages/frmcage.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/herdwindows/herdwindows.h"
#include "windows/journal/frmjournal.h"
#include "support/animalrow.h"
#include "support/secondlaunch.h"
#include "support/animalinfile.h"
#include "support/scriptedchooser.h"
#include "support/scriptedinput.h"
#include "support/scriptedmessages.h"
#include "support/waitfor.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUuid>

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

const QString discardQuestion =
    QStringLiteral("The changes to this record have not been saved.\nDo you want to discard them?");

// A window of one kind, opened on the main window's herd, found again, and
// typed into as the user types.
struct Kind {
    const char* name;
    std::function<QWidget*(frmTree&)> open;
    std::function<void(QWidget*)> type;
};

frmCage* cages() { return frmCage::windowIfOpen(); }

const std::vector<Kind>& kinds()
{
    static const std::vector<Kind> all{
        {"a record window",
         [](frmTree& window) { return window.recordWindows().reused(QLatin1String(frmJournal::windowName)); },
         [](QWidget* shown) {
             auto* journal = qobject_cast<frmJournal*>(shown);
             ASSERT_NE(journal, nullptr);
             QTest::keyClicks(journal->findChild<QPlainTextEdit*>(), QStringLiteral("typed, not saved"));
         }},
        {"a tool window",
         [](frmTree& window) -> QWidget* {
             frmCage::showCages(window.openHerd());
             return cages();
         },
         {}},
        {"the animal window",
         [](frmTree& window) -> QWidget* {
             return frmAddRecord::openForEdit(window.openHerd(), publicVar.A ? publicVar.A->id : QString());
         },
         [](QWidget* shown) {
             auto* record = qobject_cast<frmAddRecord*>(shown);
             ASSERT_NE(record, nullptr);
             QTest::keyClicks(record->txtName, QStringLiteral(" typed"));
         }},
    };
    return all;
}

class WindowsFollowTheOpenFile : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        herd = makeDatabase(QStringLiteral("Herd.qbx"));
        rexId = addAnimalToFile(herd, QStringLiteral("Rex"));
        flock = makeDatabase(QStringLiteral("Flock.qbx"));
    }
    void TearDown() override
    {
        for (QWidget* shown : herdwindows::windowsHoldingAHerd()) {
            if (auto* holder = dynamic_cast<herdwindows::HoldsHerd*>(shown)) {
                ScriptedMessages quiet;
                quiet.answer(messages::Answer::Yes);
                (void)holder->mayLetGoOfTyping();
            }
            shown->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowFixture::TearDown();
    }

    void openHerdWithRex()
    {
        window->OpenFile(herd, true);
        ASSERT_TRUE(window->openHerd());
        window->SetCurrentAnimal(rexId);
        ASSERT_TRUE(publicVar.A);
    }

    // The herds the windows on screen hold, besides the main window.
    static std::vector<std::shared_ptr<Herd>> heldByWindows()
    {
        std::vector<std::shared_ptr<Herd>> held;
        for (QWidget* shown : herdwindows::windowsHoldingAHerd()) held.push_back(herdwindows::herdOf(shown));
        return held;
    }

    // Compress, waited for until the compacted file is held again.
    void compress()
    {
        const std::shared_ptr<Herd> before = window->openHerd();
        window->mnuDatabaseCompress->trigger();
        ASSERT_TRUE(testwait::until(
            [&] {
                const std::shared_ptr<Herd> open = window->openHerd();
                return open && open != before;
            },
            "the compacted herd"));
    }

    // The next case on new files in a new main window.
    void startOver()
    {
        TearDown();
        for (const char* name : {"Herd.qbx", "Flock.qbx", "Goats.qbx"})
            QFile::remove(QDir(publicVar.VelmoranFolder).filePath(QString::fromLatin1(name)));
        SetUp();
    }

    QString herd;
    QString flock;
    QString rexId;
};

class WindowsFollowRoads;

struct Road {
    const char* name;
    // Its messages as the road shows them with no window asking.
    QStringList messages;
    // Whether a file is open after it.
    bool fileAfter;
    std::function<void(WindowsFollowRoads&)> run;
};

// One road with one kind of window open: each pair is a test of its own, as
// each makes its files, opens them and changes the file anew (a whole
// opening, key derivation included, several times over).
class WindowsFollowRoads : public WindowsFollowTheOpenFile,
                           public ::testing::WithParamInterface<std::tuple<std::size_t, std::size_t>> {
public:
    static const std::vector<Road>& roads()
    {
        static const std::vector<Road> all{
            {"the menu's Open", {}, true,
             [](WindowsFollowRoads& test) {
                 ScriptedChooser chooser([&](const QString&, const QString&, const QString&) { return test.flock; });
                 test.window->mnuOpen->trigger();
             }},
            {"the menu's New",
             {QStringLiteral("Some important information is needed for the program to operate correctly.\n"
                             "Your Settings form will now open. Make sure all entries marked in red are correct, "
                             "then save.")},
             true,
             [](WindowsFollowRoads& test) {
                 ScriptedInput name(QStringLiteral("Goats"));
                 test.window->mnuNew->trigger();
             }},
            {"a close (the toolbar's Open)", {}, false,
             [](WindowsFollowRoads& test) {
                 mainwindowtest::press(test.window, QStringLiteral("btnOpen"));
             }},
            {"Revert", {}, true,
             [](WindowsFollowRoads& test) {
                 undoData::waitForFinished();
                 test.herdSettings().autoSave = QStringLiteral("True");
                 test.window->mnuDatabaseRevert->trigger();
             }},
            {"Compress", {QStringLiteral("Database compressed")}, true,
             [](WindowsFollowRoads& test) { test.compress(); }},
            {"a file handed over by a second launch", {}, true,
             [](WindowsFollowRoads& test) { launchAgainWith(test.flock); }},
            {"the open page's open", {}, true,
             [](WindowsFollowRoads& test) {
                 Q_EMIT DatabaseEvents::instance().showOpenPage();
                 Q_EMIT DatabaseEvents::instance().listDatabases();
                 for (size_t k = 1; k < test.window->openPage().link.size(); ++k) {
                     Label* row = test.window->openPage().link[k];
                     if (row->text() != QStringLiteral("Flock.qbx")) continue;
                     QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(3, 3));
                     QCoreApplication::sendPostedEvents();
                     return;
                 }
                 FAIL() << "Flock.qbx is not listed";
             }},
        };
        return all;
    }
};

TEST_P(WindowsFollowRoads, NoWindowKeepsAHerdTheMainWindowNoLongerHolds)
{
    const Road& road = roads().at(std::get<0>(GetParam()));
    const Kind& kind = kinds().at(std::get<1>(GetParam()));
    SCOPED_TRACE(std::string(road.name) + " with " + kind.name + " open");
    openHerdWithRex();
    const std::shared_ptr<Herd> before = window->openHerd();
    QPointer<QWidget> opened = kind.open(*window);
    ASSERT_TRUE(opened);
    ASSERT_EQ(herdwindows::herdOf(opened), before);

    {
        ScriptedMessages messages;
        road.run(*this);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(messages.texts(), road.messages);
    }

    const std::shared_ptr<Herd> now = window->openHerd();
    ASSERT_EQ(static_cast<bool>(now), road.fileAfter);
    EXPECT_NE(now, before);
    for (const std::shared_ptr<Herd>& held : heldByWindows()) EXPECT_EQ(held, now);
    EXPECT_TRUE(!opened || !opened->isVisible()) << "the window of the file before is still open";
    if (now) {
        // The kind's opener gives a window of the file open now.
        QWidget* again = nullptr;
        {
            ScriptedMessages quiet;
            again = kind.open(*window);
            EXPECT_TRUE(quiet.texts().isEmpty()) << quiet.texts().join(QLatin1Char('|')).toStdString();
        }
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(herdwindows::herdOf(again), now);
    }
}

// "a file handed over by a second launch" with "the animal window" open:
// AFileHandedOverByASecondLaunchWithTheAnimalWindow.
std::string roadAndKindName(const ::testing::TestParamInfo<std::tuple<std::size_t, std::size_t>>& info)
{
    const std::string words = std::string(WindowsFollowRoads::roads().at(std::get<0>(info.param)).name) + " with "
                              + kinds().at(std::get<1>(info.param)).name;
    std::string name;
    bool upper = true;
    for (const char c : words) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, WindowsFollowRoads,
                         ::testing::Combine(::testing::Range<std::size_t>(0, WindowsFollowRoads::roads().size()),
                                            ::testing::Range<std::size_t>(0, kinds().size())),
                         roadAndKindName);

// A window holding the user's typing asks before the file changes: No
// keeps the window and the file as they were, Yes lets both go.
// A window that runs work on the herd, as the calculator runs Update All:
// asked to close, it stops its work, hides, and closes once the work is back.
class WindowEndingItsWork : public QWidget, public herdwindows::HoldsHerd {
public:
    explicit WindowEndingItsWork(std::shared_ptr<Herd> herd) : herd_(std::move(herd))
    {
        setAttribute(Qt::WA_DeleteOnClose);
    }
    std::shared_ptr<Herd> heldHerd() const override { return herd_; }
    bool workBack = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (workBack) return QWidget::closeEvent(event);
        EXPECT_TRUE(herd_->connection().isOpen()) << "the file closed under the work still running";
        hide();
        event->ignore();
        QTimer::singleShot(50, this, [this] {
            EXPECT_TRUE(herd_->connection().isOpen()) << "the file closed under the work still running";
            workBack = true;
            close();
        });
    }

private:
    std::shared_ptr<Herd> herd_;
};

TEST_F(WindowsFollowTheOpenFile, AFileHandedOverWhileAWindowEndsItsWorkOpensOnceTheWindowHasGone)
{
    openHerdWithRex();
    QPointer<WindowEndingItsWork> working = new WindowEndingItsWork(window->openHerd());
    working->show();
    launchAgainWith(flock);
    EXPECT_TRUE(testwait::until([&] { return window->openHerd() && window->openHerd()->path() == flock; },
                                "the handed-over file to open"));
    EXPECT_TRUE(working.isNull());
    EXPECT_TRUE(heldByWindows().empty());
}

TEST_F(WindowsFollowTheOpenFile, AWindowWithUnsavedTypingAsksFirst)
{
    for (const Kind& kind : kinds()) {
        if (!kind.type) continue;
        for (const messages::Answer answer : {messages::Answer::No, messages::Answer::Yes}) {
            SCOPED_TRACE(std::string(kind.name) + (answer == messages::Answer::Yes ? ", Yes" : ", No"));
            openHerdWithRex();
            const std::shared_ptr<Herd> before = window->openHerd();
            QPointer<QWidget> opened = kind.open(*window);
            ASSERT_TRUE(opened);
            kind.type(opened);
            {
                ScriptedMessages messages;
                messages.answer(answer);
                ScriptedChooser chooser([&](const QString&, const QString&, const QString&) { return flock; });
                window->mnuOpen->trigger();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_EQ(messages.texts(), QStringList{discardQuestion});
            }
            if (answer == messages::Answer::No) {
                EXPECT_EQ(window->openHerd(), before);
                ASSERT_TRUE(opened);
                EXPECT_TRUE(opened->isVisible());
                EXPECT_EQ(herdwindows::herdOf(opened), before);
                EXPECT_FALSE(window->isOpenPageShown());
            } else {
                ASSERT_TRUE(window->openHerd());
                EXPECT_EQ(window->openHerd()->path(), flock);
                EXPECT_TRUE(!opened || !opened->isVisible());
                EXPECT_TRUE(heldByWindows().empty());
            }
            startOver();
        }
    }
}

} // namespace
