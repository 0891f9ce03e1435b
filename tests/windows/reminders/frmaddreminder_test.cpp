// The reminder window: what each opener makes of its mode, the stored done
// words, the check's messages, whom it refreshes, and the typed commands.
#include "windows/reminders/remindersfixture.h"
#include "support/openfile.h"

#include "support/scriptedinput.h"
#include "support/waitfor.h"
#include "widgets/frmwait.h"
#include "support/screenshots.h"
#include "support/undocopies.h"

#include <QFileInfo>
#include <QPointer>

#include <optional>

namespace {

using messages::Answer;

class ReminderWindow : public RemindersFixture {
protected:
    frmAddReminder* addFromList(frmReminders* list)
    {
        press(list, "btnAdd");
        frmAddReminder* opened = reminder();
        EXPECT_NE(opened, nullptr);
        return opened;
    }
    void fill(frmAddReminder* edit, const QString& date, const QString& text)
    {
        type(edit->txtDate, date);
        type(edit->txtReminder, text);
    }
};

TEST_F(ReminderWindow, EachOpenerSetsTheModeItsSaveUses)
{
    const QString id = add(QStringLiteral("2024-01-01"), QStringLiteral("edit me"), QStringLiteral("n"));
    frmReminders* list = frmReminders::shared(window->openHerd());
    const struct {
        const char* what;
        bool editFirst;
        bool fromCalendar;
        const char* title; // an edit's title never stays on an add
    } cases[] = {{"Add on a closed window", false, false, "Add New Reminder"},
                 {"Add on a window editing", true, false, "Add New Reminder"},
                 {"the calendar on a window editing", true, true, "Add Reminder"}};
    for (const auto& c : cases) {
        if (c.editFirst) doubleClick(list, QStringLiteral("edit me"));
        frmAddReminder* opened = c.fromCalendar ? frmAddReminder::openFromCalendar(window->editWindows())
                                                : addFromList(list);
        ASSERT_NE(opened, nullptr) << c.what;
        EXPECT_EQ(opened->mode(), editwindows::Mode::Add) << c.what;
        EXPECT_EQ(opened->cmdSave->text(), QStringLiteral("Save")) << c.what;
        EXPECT_EQ(opened->windowTitle(), QString::fromLatin1(c.title)) << c.what;
        EXPECT_FALSE(opened->cmdDelete->isVisibleTo(opened)) << c.what;
        EXPECT_TRUE(opened->txtReminder->text().isEmpty() || c.fromCalendar) << c.what;
        EXPECT_EQ(opened->updateCalendar, c.fromCalendar) << c.what;
        opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (c.fromCalendar) list = frmReminders::shared(window->openHerd());
    }
    EXPECT_EQ(stored(), QStringList{"edit me=n"});
    (void)id;
}

TEST_F(ReminderWindow, AnInsertAndAnUpdateBothStoreNoAndTheListFollows)
{
    frmReminders* list = frmReminders::shared(window->openHerd());
    frmAddReminder* edit = addFromList(list);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->windowTitle(), QStringLiteral("Add New Reminder"));
    fill(edit, QStringLiteral("05/06/2024"), QStringLiteral("it's 50%"));
    screenshots::saveScreen(QStringLiteral("reminder-window"));
    messages.answer(Answer::No);
    QTest::mouseClick(edit->cmdSave, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(reminder(), nullptr);
    EXPECT_EQ(stored(), QStringList{"it`s 50-chr37-=no"}) << "as an update stores it";
    EXPECT_EQ(listed(list), QStringList{"it's 50%=no"});

    doubleClick(list, QStringLiteral("it's 50%"));
    edit = reminder();
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit->cmdSave, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(reminder(), nullptr) << "a stored update closes";
    EXPECT_EQ(stored(), QStringList{"it`s 50-chr37-=no"});
    EXPECT_EQ(listed(list), QStringList{"it's 50%=no"});

    doubleClick(list, QStringLiteral("it's 50%"));
    edit = reminder();
    ASSERT_NE(edit, nullptr);
    messages.answer(Answer::Yes);
    QTest::mouseClick(edit->cmdDelete, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(listed(list).isEmpty());
    EXPECT_EQ(messages.texts(), (QStringList{"Do you want to add another reminder?",
                                             "Are you sure you want to permanently delete this record?"}));
}

TEST_F(ReminderWindow, AddAnotherEmptiesTheWindowAndTheListShowsTheNewReminder)
{
    frmReminders* list = frmReminders::shared(window->openHerd());
    frmAddReminder* edit = addFromList(list);
    ASSERT_NE(edit, nullptr);
    fill(edit, QStringLiteral("2024-06-05"), QStringLiteral("first"));
    edit->chkDone->setChecked(true);
    messages.answer(Answer::Yes);
    QTest::mouseClick(edit->cmdSave, Qt::LeftButton);
    ASSERT_EQ(reminder(), edit);
    EXPECT_TRUE(edit->txtDate->text().isEmpty());
    EXPECT_TRUE(edit->txtReminder->text().isEmpty());
    EXPECT_FALSE(edit->chkDone->isChecked());
    EXPECT_EQ(stored(), QStringList{"first=yes"});
    list->optReminderDone[0]->click();
    EXPECT_EQ(listed(list), QStringList{"first=yes"});
}

TEST_F(ReminderWindow, TheCheckSaysEveryProblemInOneBox)
{
    const QString dateWords = QStringLiteral(
        "Please enter the reminder date in the same date format as your Operating System Settings.\n"
        "Use yyyy-mm-dd if your local date format causes errors.");
    const struct {
        const char* what;
        const char* date;
        const char* text;
        QString said;
    } cases[] = {
        {"nothing", "", "", dateWords + "\nYou must enter some reminder text."},
        {"no text", "05/06/2024", "", "\nYou must enter some reminder text."},
        {"no date", "someday", "Vet", dateWords},
    };
    frmAddReminder* edit = addFromList(frmReminders::shared(window->openHerd()));
    ASSERT_NE(edit, nullptr);
    for (const auto& c : cases) {
        fill(edit, QString::fromUtf8(c.date), QString::fromUtf8(c.text));
        const qsizetype before = messages.shown().size();
        QTest::mouseClick(edit->cmdSave, Qt::LeftButton);
        EXPECT_EQ(messages.texts().mid(before), QStringList{c.said}) << c.what;
        EXPECT_EQ(reminder(), edit) << c.what;
    }
    fill(edit, QStringLiteral("05/06/2024"), QStringLiteral("   "));
    QTest::mouseClick(edit->cmdSave, Qt::LeftButton); // blanks are text; No to another
    EXPECT_EQ(stored(), QStringList{"   =no"});
}

TEST_F(ReminderWindow, OpenedFromTheCalendarItsCloseShowsTheCalendarAndLeavesTheListClosed)
{
    frmCalendar* calendar = frmCalendar::instance(window->openHerd());
    calendar->show();
    calendar->lstCalendar->clearRows();
    frmAddReminder* edit = frmAddReminder::openFromCalendar(window->editWindows());
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(calendar->isVisible());
    fill(edit, QStringLiteral("05/06/2024"), QStringLiteral("from the calendar"));
    messages.answer(Answer::No);
    QTest::mouseClick(edit->cmdSave, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(reminder(), nullptr);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_GT(calendar->lstCalendar->rowCount(), 0) << "the calendar was loaded again";
    EXPECT_EQ(frmReminders::sharedIfOpen(), nullptr);
    EXPECT_EQ(stored(), QStringList{"from the calendar=no"});
}

TEST_F(ReminderWindow, TypedCommandsRunTheirActionsAndBlanksMakeThemAReminder)
{
    frmAddReminder* edit = addFromList(frmReminders::shared(window->openHerd()));
    ASSERT_NE(edit, nullptr);
    QStringList ran;
    edit->outputs.decryptDatabase = [&ran] { ran << QStringLiteral("decrypt"); };
    edit->outputs.enterSQL = [&ran] { ran << QStringLiteral("query box"); };
    const struct {
        const char* text;
        const char* date;
        QStringList ranAfter;
        QStringList storedAfter;
    } cases[] = {
        {"ZAP UNLOCKS", "", {"decrypt"}, {}},
        {"zap query box", "", {"decrypt", "query box"}, {}},
        {"Zap Query Box", "05/06/2024", {"decrypt", "query box", "query box"}, {}},
        {" zap unlocks", "05/06/2024", {"decrypt", "query box", "query box"}, {" zap unlocks=no"}},
    };
    for (const auto& c : cases) {
        fill(edit, QString::fromUtf8(c.date), QString::fromUtf8(c.text));
        messages.answer(Answer::Yes); // another, if it is saved
        QTest::mouseClick(edit->cmdSave, Qt::LeftButton);
        EXPECT_EQ(ran, c.ranAfter) << c.text;
        EXPECT_EQ(stored(), c.storedAfter) << c.text;
        ASSERT_EQ(reminder(), edit) << c.text;
    }
}

// Looks at the plain copy while its message is open.
class PeekWhileShown final : public messages::Handler {
public:
    void show(const QString& text, const QString&, messages::Icon) override
    {
        said << text.section(QLatin1Char('\n'), 0, 0);
        copy = text.section(QLatin1Char('\n'), 1);
        db::Connection plain;
        readablePlain = plain.open(copy, QByteArray()) && plain.exec(QStringLiteral("SELECT count(*) FROM reminders"));
    }
    messages::Answer askYesNo(const QString&, const QString&, messages::Icon) override { return messages::Answer::No; }
    QStringList said;
    QString copy;
    bool readablePlain = false;
};

TEST_F(ReminderWindow, ZapUnlocksMakesADecryptedCopyAndTheWorkingFileKeepsItsKey)
{
    frmAddReminder* edit = addFromList(frmReminders::shared(window->openHerd()));
    ASSERT_NE(edit, nullptr);
    fill(edit, QString(), QStringLiteral("ZAP UNLOCKS"));
    auto peek = std::make_unique<PeekWhileShown>();
    PeekWhileShown* peeker = peek.get();
    auto previous = messages::setHandler(std::move(peek));
    QTest::mouseClick(edit->cmdSave, Qt::LeftButton);
    // The copy is written on a worker; its message follows.
    EXPECT_TRUE(testwait::until([peeker] { return !peeker->said.isEmpty(); }, "the decrypted copy's message"));
    const QStringList said = peeker->said;
    const QString copy = peeker->copy;
    const bool readable = peeker->readablePlain;
    messages::setHandler(std::move(previous));
    EXPECT_EQ(said, QStringList{"Database decrypted temporarily. View contents while this message is open."});
    EXPECT_TRUE(readable) << copy.toStdString();
    EXPECT_FALSE(QFileInfo::exists(copy));
    db::Connection withoutKey;
    EXPECT_FALSE(withoutKey.open(openFilePath(), QByteArray())
                 && withoutKey.exec(QStringLiteral("SELECT count(*) FROM reminders")));
    db::Connection withKey;
    EXPECT_TRUE(withKey.open(openFilePath(), programSettings::databaseKey())
                && withKey.exec(QStringLiteral("SELECT count(*) FROM reminders")));
    EXPECT_EQ(edit->txtReminder->text(), QStringLiteral("ZAP UNLOCKS"));
    EXPECT_TRUE(stored().isEmpty());
}

// The statement typed after "zap query box" is written on a worker's own
// connection under the wait window, as the repair window writes it: the
// window answers meanwhile, and the outcome is told once it has ended.
TEST_F(ReminderWindow, ZapQueryBoxWritesOnAWorkerAndTellsTheEndOnceDone)
{
    add(QStringLiteral("2024-01-01"), QStringLiteral("kept"), QStringLiteral("n"));
    frmAddReminder* edit = addFromList(frmReminders::shared(window->openHerd()));
    ASSERT_NE(edit, nullptr);
    fill(edit, QString(), QStringLiteral("zap query box"));
    const ScriptedInput input(std::deque<QString>{QStringLiteral("UPDATE reminders SET done = 'y'")});
    messages.answer(Answer::Yes);  // Run this statement?
    QTest::mouseClick(edit->cmdSave, Qt::LeftButton);
    EXPECT_TRUE(herdConnection().writerElsewhere()) << "the statement was run on the GUI thread";
    EXPECT_TRUE(frmWait::isOpen() && frmWait::instance()->isVisible());
    ASSERT_TRUE(testwait::until([this] { return !herdConnection().writerElsewhere(); }, "the statement's end"));
    EXPECT_EQ(stored(), QStringList{"kept=y"});
    EXPECT_EQ(messages.texts().size(), 2) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(reminder(), edit);
}

// Save and Delete of a record window when the undo copy cannot be made: the
// question comes first, and No writes nothing.
TEST_F(ReminderWindow, AFailedUndoCopyIsAskedAboutBeforeASaveOrADelete)
{
    const struct {
        const char* what;
        bool deleting;
        bool undo;
        bool copyFails;
        std::optional<Answer> undoAnswer;  // nothing: no undo question
        QStringList storedAfter;
    } cases[] = {
        {"save, copy fails, No", false, true, true, Answer::No, {"kept=n"}},
        {"save, copy fails, Yes", false, true, true, Answer::Yes, {"kept=n", "new=no"}},
        {"save, undo off", false, false, true, std::nullopt, {"kept=n", "new=no"}},
        {"save, copy made", false, true, false, std::nullopt, {"kept=n", "new=no"}},
        {"delete, copy fails, No", true, true, true, Answer::No, {"kept=n"}},
        {"delete, copy fails, Yes", true, true, true, Answer::Yes, {}},
        {"delete, copy made", true, true, false, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM reminders")));
        add(QStringLiteral("2024-01-01"), QStringLiteral("kept"), QStringLiteral("n"));
        QDir(QDir(publicVar.appDataFolder).filePath(QStringLiteral("autosave"))).removeRecursively();
        QFile::remove(QDir(publicVar.appDataFolder).filePath(QStringLiteral("autosave")));
        undoCopies::setIncrementalUndo(*window->openHerd(), c.undo);
        if (c.copyFails) undoCopies::blockTheCopyFolder();
        ScriptedMessages shown;
        if (c.undoAnswer) shown.answer(*c.undoAnswer);
        frmReminders* list = frmReminders::shared(window->openHerd());
        frmAddReminder* edit = nullptr;
        if (c.deleting) {
            doubleClick(list, QStringLiteral("kept"));
            edit = reminder();
            ASSERT_NE(edit, nullptr);
            shown.answer(Answer::Yes);  // sure to delete
            QTest::mouseClick(edit->cmdDelete, Qt::LeftButton);
        } else {
            edit = addFromList(list);
            ASSERT_NE(edit, nullptr);
            fill(edit, QStringLiteral("05/06/2024"), QStringLiteral("new"));
            shown.answer(Answer::No);  // no other reminder
            QTest::mouseClick(edit->cmdSave, Qt::LeftButton);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(stored(), c.storedAfter);
        const bool stopped = c.undoAnswer == Answer::No;
        EXPECT_EQ(reminder() != nullptr, stopped) << "a stopped action keeps the window and what it holds";
        if (stopped) {
            EXPECT_EQ(reminder()->txtReminder->text(), c.deleting ? QStringLiteral("kept") : QStringLiteral("new"));
        }
        const auto& all = shown.shown();
        const bool asked = !all.empty() && all.front().text.startsWith(QStringLiteral("The undo copy of the database could not be made: "));
        EXPECT_EQ(asked, c.undoAnswer.has_value());
        EXPECT_EQ(all.size(), stopped ? 1u : (c.undoAnswer ? 2u : 1u));
        // The next case's list reads its reminders afresh; a stopped save's
        // typing goes with its window.
        if (QPointer<frmAddReminder> open = reminder()) discardingClose::close(open);
        if (frmReminders* open = frmReminders::sharedIfOpen()) open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
