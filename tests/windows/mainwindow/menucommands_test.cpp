// The menu bar's commands on the real main window: keys pressed on it, the
// guards, Add Similar, Undo, the folders, Splashtop mode, About, Check For
// Updates and the windows the menus share with the toolbar.
#include "windows/mainwindow/mainwindowfixture.h"
#include "support/openfile.h"

#include "data/animals/animal.h"
#include "data/db/errorlog.h"
#include "data/db/undodata.h"
#include "data/db/user.h"
#include "windows/calculator/frmcalculator.h"
#include "windows/cages/frmcage.h"
#include "windows/contacts/frmcontacts.h"
#include "windows/frmlanguage.h"
#include "windows/reminders/frmreminders.h"
#include "windows/settings/frmsettings.h"
#include "windows/splash.h"
#include "widgets/frmwait.h"
#include "support/compactionseen.h"
#include "support/scriptedmessages.h"
#include "support/scriptedprogress.h"
#include "support/screenshots.h"
#include "support/testfiles.h"
#include "support/urlcatcher.h"
#include "support/waitfor.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Refusal texts shared by many rows of the guard table. They are compared whole with what a
// command shows, so a changed word or full stop in the program's message fails each row that uses
// it.
const QString noDatabase = QStringLiteral("Please open a database first");
const QString noName = QStringLiteral("Please choose a name from the Search list first");

// Holds the steps the tests share: bring the window forward, press a key, open a database with one
// known animal, and read a number back with SQL. The parameterised suites derive from it too, so a
// change here reaches them all.
class MenuCommands : public MainWindowFixture {
protected:
    // Shortcuts are matched in the active window, so a test that presses a key calls this first.
    // ASSERT_TRUE returns from this helper alone: when the window never becomes active the failure
    // is recorded, but the calling test goes on to its next line.
    void activate()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // The key goes to the widget the test names, wherever the focus happens to be.
    static void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(target, key, modifiers);
    }
    QWidget* searchList() const { return window->searchPane().lstSearch; }
    // Leaves the database open with one animal chosen, and returns that animal's id. The tests
    // that later expect one row, two after an addition or none after a revert count from this
    // single animal.
    qint64 openWithAnimal(const QString& name = QStringLiteral("Bramble"))
    {
        openDatabase();
        const qint64 id = addAnimal(name);
        // Written before the animal is made current, so that whatever SetCurrentAnimal reads of
        // the row already has these details. The Add Similar test looks for the colour Sable in
        // the new record.
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET colour = 'Sable', breed = 'Collie', sex = 'male' WHERE id = ?"),
                                          {id}));
        window->SetCurrentAnimal(QString::number(id));
        return id;
    }
    // Gives the first column of the first row, or -1 when no row comes back. COUNT(*) is never
    // negative, so a query that failed cannot pass for a count of 0. It uses EXPECT because ASSERT
    // cannot stand in a function that returns a value.
    static qint64 count(const QString& sql, const QVariantList& values = {})
    {
        db::Statement statement = herdConnection().prepare(sql);
        EXPECT_TRUE(statement.bindAll(values));
        return statement.step() == db::Statement::Step::Row ? statement.integer(0) : -1;
    }
};

// ---------------------------------------------------------------- guards

struct GuardCase {
    const char* item;
    // When true, the test opens a database but chooses no animal, so the command gets past its
    // first guard and must stop at the one about the missing name or record.
    bool database;   // a database is open
    QString message; // the only message shown
};

// The fixture it derives from is not a parameterised one, so the parameter comes in through
// WithParamInterface; GetParam() then gives the row being run.
class MenuGuards : public MenuCommands, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(MenuGuards, ShowTheirMessageAndDoNothingElse)
{
    if (GetParam().database) {
        openDatabase(); // no animal chosen
        // The rows with an open database mean nothing if an animal is already current, so this is
        // checked before the command runs. A null animal and one without a name both count as none
        // chosen.
        ASSERT_TRUE(publicVar.A == nullptr || publicVar.A->name.isEmpty());
    }
    // Taken before the command runs, for the loop at the end: a top-level widget passes if it is
    // in this list or is not visible. A new window on the screen fails and is named in the output.
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    ScriptedMessages messages;
    // findChild searches at every depth, so an item inside a submenu is found by its object name
    // as well as one directly in a menu.
    QAction* item = window->menuBar()->findChild<QAction*>(QLatin1String(GetParam().item));
    ASSERT_NE(item, nullptr);
    item->trigger();
    // Compares the whole list, so no message, a second message and a different wording all fail.
    // For mnuSearch without a database the list must be exactly the one text asking for a
    // database.
    EXPECT_EQ(messages.texts(), QStringList{GetParam().message});
    EXPECT_FALSE(messages.shown().front().question);
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_TRUE(before.contains(top) || !top->isVisible()) << top->objectName().toStdString();
}

// mnuReports, mnuPedigree, mnuDelete and mnuSimilar stand here twice, once for each state, because
// their message changes once a database is open. A new guarded command needs a row for each state
// in which it refuses.
INSTANTIATE_TEST_SUITE_P(
    EveryGuardedCommand, MenuGuards,
    ::testing::Values(
        GuardCase{"mnuSearch", false, noDatabase}, GuardCase{"mnuAdd", false, noDatabase},
        GuardCase{"mnuSimilar", false, noDatabase}, GuardCase{"mnuEdit", false, noDatabase},
        GuardCase{"mnuDelete", false, noDatabase}, GuardCase{"mnuDatabaseRevert", false, noDatabase},
        GuardCase{"mnuUser", false, noDatabase}, GuardCase{"mnuBackupLocal", false, noDatabase},
        GuardCase{"mnuBackupOnline", false, noDatabase}, GuardCase{"mnuExport", false, noDatabase},
        GuardCase{"mnuSwapPictures", false, noDatabase}, GuardCase{"mnuDatabaseCompress", false, noDatabase},
        GuardCase{"mnuImportHTML", false, noDatabase}, GuardCase{"mnuContacts", false, noDatabase},
        GuardCase{"mnuCage", false, noDatabase}, GuardCase{"mnuCalendar", false, noDatabase},
        GuardCase{"mnuReports", false, noDatabase}, GuardCase{"mnuReminders", false, noDatabase},
        GuardCase{"mnuPedigree", false, noDatabase}, GuardCase{"mnuWindowResetColumnWidths", false, noDatabase},
        GuardCase{"mnuImport", false,
                  QStringLiteral("Open or create a database to import new records into before running the Import "
                                 "function.")},
        GuardCase{"mnuReports", true, noName}, GuardCase{"mnuPedigree", true, noName},
        GuardCase{"mnuDelete", true, noName},
        GuardCase{"mnuSimilar", true, QStringLiteral("Please select a record to copy details from and try again.")}),
    [](const ::testing::TestParamInfo<GuardCase>& info) {
        // GoogleTest wants unique names made of letters, digits and underscores. The suffix keeps
        // the two rows of one item apart: mnuReports becomes mnuReports_Closed and
        // mnuReports_Open.
        return std::string(info.param.item) + (info.param.database ? "_Open" : "_Closed");
    });

// The check is a function, not a value, because the table is built before any test runs and the
// window can only be looked for after the command.
struct FreeCase {
    const char* item;
    std::function<bool()> opened;
};

// No test of this suite opens a database, so a command that comes to need one fails here by
// showing a message or by not opening its window.
class FreeCommands : public MenuCommands, public ::testing::WithParamInterface<FreeCase> {};

TEST_P(FreeCommands, RunWithoutADatabase)
{
    ScriptedMessages messages;
    window->menuBar()->findChild<QAction*>(QLatin1String(GetParam().item))->trigger();
    // Asked straight after the trigger, with no wait between, so the window has to be open by the
    // time the command returns.
    EXPECT_TRUE(GetParam().opened());
    EXPECT_TRUE(messages.shown().empty());
}

// The calculator's check tests the pointer before it asks for visibility, so a calculator that was
// never made gives false and not a call through null.
INSTANTIATE_TEST_SUITE_P(
    WithoutADatabase, FreeCommands,
    ::testing::Values(FreeCase{"mnuLanguage", [] { return frmLanguage::isOpen(); }},
                      FreeCase{"mnuToolsInbreedingCalculator",
                               [] { return frmCalculator::existing() && frmCalculator::existing()->isVisible(); }},
                      FreeCase{"mnuAbout", [] { return frmSplash::openInstance() != nullptr; }}),
    [](const ::testing::TestParamInfo<FreeCase>& info) { return std::string(info.param.item); });

TEST_F(MenuCommands, HelpCommandsHandTheirPagesToTheBrowserWithoutADatabase)
{
    UrlCatcher browser;
    ScriptedMessages messages;
    for (const char* item : {"mnuContentsOnline", "mnuNetBackgrounds", "mnuGettingStarted"}) {
        // Counted afresh for each item, since the catcher gathers the addresses of all three. The
        // second item, for example, must take the list from one to two; opening none or two fails
        // under that item's name.
        const qsizetype before = browser.urls.size();
        window->menuBar()->findChild<QAction*>(QLatin1String(item))->trigger();
        EXPECT_EQ(browser.urls.size(), before + 1) << item;
    }
    EXPECT_TRUE(messages.shown().empty());
}

// ---------------------------------------------------------------- keys

// Compress reconnects the file and compacts it on a worker's connection,
// then holds the reconnected herd: the file is smaller and whole, and the
// program reads it on.
TEST_F(MenuCommands, CompressCompactsTheFileAndHoldsItAgain)
{
    openDatabase();
    {
        // One transaction around the 300 inserts saves a commit for each row. The block ends the
        // transaction object's life before the delete that follows.
        db::Transaction transaction(herdConnection());
        for (int animal = 0; animal < 300; ++animal)
            ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name, notes) VALUES (?, ?)"),
                                              {QStringLiteral("Gone %1").arg(animal), QString(2000, QLatin1Char('x'))}));
        ASSERT_TRUE(transaction.commit());
    }
    // The 300 rows held 600,000 characters of notes. The test relies on their room staying in the
    // file after the delete, which gives the compaction something to take out.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM tree WHERE name LIKE 'Gone %'")));
    const qint64 kept = addAnimal(QStringLiteral("Bramble"));
    // Measured after the delete and just before the command, so a smaller size at the end is owed
    // to the compaction and not to the removal of the rows.
    const qint64 before = QFileInfo(openFilePath()).size();
    // Holding the old connection keeps its object alive, so a new one cannot be given the same
    // address. Without this the pointer comparison below could take a new connection for the old
    // one.
    const std::shared_ptr<db::Connection> old = window->openHerd()->sharedConnection();
    ScriptedMessages messages;
    window->mnuDatabaseCompress->trigger();
    ASSERT_TRUE(testwait::until(
        [&] {
            // No herd may be held while the file is being reconnected, so null is read as not yet
            // and the wait goes on.
            const std::shared_ptr<Herd> herd = window->openHerd();
            return herd && herd->sharedConnection() != old;
        },
        "the reconnected herd"));
    EXPECT_EQ(messages.texts(), QStringList{"Database compressed"});
    EXPECT_LT(QFileInfo(openFilePath()).size(), before);
    // herdConnection() is asked again here, after the wait, so the row is read through the
    // connection made after the compaction.
    db::Statement check = herdConnection().prepare(QStringLiteral("SELECT name FROM tree WHERE id = ?"));
    ASSERT_TRUE(check.bind(1, kept));
    ASSERT_EQ(check.step(), db::Statement::Step::Row);
    EXPECT_EQ(check.text(0), QStringLiteral("Bramble"));
}

// The compaction shows how far it has come: its bar from nothing to the
// whole file, with the megabytes written, while Stop stands greyed with a
// line saying why.
TEST_F(MenuCommands, CompressShowsItsBarAndThatItCannotBeStopped)
{
    openDatabase();
    {
        db::Transaction transaction(herdConnection());
        // These rows are not deleted, so there is real content to write and the bar has steps to
        // show between its two ends.
        for (int animal = 0; animal < 300; ++animal)
            ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name, notes) VALUES (?, ?)"),
                                              {QStringLiteral("Kept %1").arg(animal), QString(2000, QLatin1Char('x'))}));
        ASSERT_TRUE(transaction.commit());
    }
    ScriptedMessages messages;
    ScriptedProgress progress;
    // Built on the progress recorder, which must therefore be declared first; locals are destroyed
    // in reverse order, so the recorder also outlives it. Both stand before the trigger so that
    // the first value, 0, is caught.
    const CompactionSeen compaction(progress);
    window->mnuDatabaseCompress->trigger();
    ASSERT_TRUE(testwait::until([&] { return messages.texts().size() == 1; }, "the compaction's end"));
    EXPECT_EQ(messages.texts(), QStringList{"Database compressed"});
    // Stops the test before front() and back() are used on an empty list, and asks for two values
    // because one alone would not show any movement.
    ASSERT_GE(compaction.values().size(), 2u);
    EXPECT_EQ(compaction.values().front(), 0);
    EXPECT_EQ(compaction.values().back(), compaction.maximum());
    // The bar may stand still but not go back: 0, 3, 3, 10 passes and 0, 5, 3 does not.
    EXPECT_TRUE(std::is_sorted(compaction.values().begin(), compaction.values().end()));
    ASSERT_FALSE(compaction.lines().isEmpty());
    // The opening line, with nothing written yet, must come exactly once. The total after the
    // slash is left out of the match because it depends on the size of the file.
    EXPECT_EQ(compaction.lines().filter(QStringLiteral("Compressing the database\n0.0 / ")).size(), 1)
        << compaction.lines().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(compaction.cannotStop(), QStringLiteral("This cannot be stopped once begun."));
}

// The program's own wait window part-way through compacting a large file,
// for a person to look at (only where pictures are taken): its bar
// part-filled, Stop greyed and the reason beside it.
TEST_F(MenuCommands, ScreenshotOfTheCompactionPartWay)
{
    // Skips before the database is filled, so an ordinary run does not spend its time writing
    // 20,000 large rows.
    if (qEnvironmentVariable("OSTREVANE_SHOTS").isEmpty()) GTEST_SKIP() << "pictures are not taken";
    openDatabase();
    {
        db::Transaction transaction(herdConnection());
        // 20,000 notes of 6,000 characters make 120 million in all, so that the compaction lasts
        // long enough to be caught between its start and its end.
        for (int animal = 0; animal < 20000; ++animal)
            ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name, notes) VALUES (?, ?)"),
                                              {QStringLiteral("Kept %1").arg(animal), QString(6000, QLatin1Char('x'))}));
        ASSERT_TRUE(transaction.commit());
    }
    ScriptedMessages messages;
    window->mnuDatabaseCompress->trigger();
    const auto partWay = [] {
        if (!frmWait::isOpen()) return false;
        const QProgressBar* bar = frmWait::instance()->ProgressBar1;
        // True strictly between a tenth and the whole: with a maximum of 100, the values 11 to 99
        // pass, while 10 and 100 do not. The picture then shows a bar that is plainly part-filled.
        return bar->isVisible() && bar->value() > bar->maximum() / 10 && bar->value() < bar->maximum();
    };
    // An if and not an ASSERT, because leaving here would end the test while the compaction is
    // still running. Whether or not the picture is taken, the test goes on to wait for the closing
    // message.
    if (testwait::until(partWay, "the bar part-filled")) {
        EXPECT_FALSE(frmWait::instance()->btnStop->isEnabled());
        screenshots::saveScreen(QStringLiteral("compaction-part-way"));
    }
    ASSERT_TRUE(testwait::until([&] { return messages.texts().size() == 1; }, "the compaction's end", 120000));
    EXPECT_EQ(messages.texts(), QStringList{"Database compressed"});
}

TEST_F(MenuCommands, F3BringsTheSearchPaneOut)
{
    openWithAnimal();
    activate();
    // Parks the pane off the left edge, so that the position 1 expected afterwards can only come
    // from the key and not from where the pane already stood.
    window->searchPane().fmeSearch->move(-200, window->searchPane().fmeSearch->y());
    press(searchList(), Qt::Key_F3);
    EXPECT_EQ(window->searchPane().fmeSearch->x(), 1);
    EXPECT_TRUE(window->searchPane().fmeSearch->isVisible());
}

TEST_F(MenuCommands, CtrlROpensAnEmptyRecordWindowForANewAnimal)
{
    openWithAnimal();
    activate();
    // Set to true first, so that finding it false afterwards proves the command cleared it. In the
    // same way an animal is current, so an empty name shows that nothing was copied from it.
    publicVar.editmode = true;
    press(searchList(), Qt::Key_R, Qt::ControlModifier);
    frmAddRecord* record = frmAddRecord::sharedIfOpen();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->mode(), records::RecordMode::Add);
    EXPECT_FALSE(publicVar.editmode);
    EXPECT_TRUE(record->control<QLineEdit>(QStringLiteral("txtName"))->text().isEmpty());
}

TEST_F(MenuCommands, AltAAddsAnAnimalWithTheCurrentOnesDetailsAndAnEmptyName)
{
    const qint64 id = openWithAnimal();
    activate();
    // Add Similar gives a record in Add mode: the details come from the current animal, the name
    // does not. The checks on the window come before the save, and those on the table after it.
    press(searchList(), Qt::Key_A, Qt::AltModifier);
    frmAddRecord* record = frmAddRecord::sharedIfOpen();
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(publicVar.editmode);
    EXPECT_EQ(record->mode(), records::RecordMode::Add);
    QLineEdit* name = record->control<QLineEdit>(QStringLiteral("txtName"));
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_EQ(record->control<QComboBox>(QStringLiteral("cboColour"))->currentText(), QStringLiteral("Sable"));

    name->setText(QStringLiteral("Bramble II"));
    ScriptedMessages messages;
    ASSERT_TRUE(record->promptSave(true)) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tree")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tree WHERE name = 'Bramble II' AND colour = 'Sable'")), 1);
    // With the two counts above, this proves that saving inserted a row and did not overwrite the
    // animal copied from: the first animal still has its id and its name.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tree WHERE id = ? AND name = 'Bramble'"), {id}), 1);
}

TEST_F(MenuCommands, AltEEditsTheCurrentAnimal)
{
    const qint64 id = openWithAnimal();
    activate();
    press(searchList(), Qt::Key_E, Qt::AltModifier);
    frmAddRecord* record = frmAddRecord::sharedIfOpen();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->mode(), records::RecordMode::Edit);
    EXPECT_EQ(record->control<QLineEdit>(QStringLiteral("txtName"))->text(), QStringLiteral("Bramble"));
    // The name alone would not prove which row is being edited. The record window holds its id as
    // text, so the number is turned into text for the comparison.
    EXPECT_EQ(record->id(), QString::number(id));
}

TEST_F(MenuCommands, AltDDeletesTheCurrentAnimalAfterAsking)
{
    openWithAnimal();
    activate();
    ScriptedMessages messages;
    // The answer is set before the key is pressed, because the question is asked and answered
    // while press() is still running. The row count can be read straight afterwards for the same
    // reason.
    messages.answer(messages::Answer::No);
    press(searchList(), Qt::Key_D, Qt::AltModifier);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown().front().question);
    EXPECT_TRUE(messages.shown().front().text.contains(QStringLiteral("Bramble")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tree")), 1);

    // The same key with the other answer, on the animal that No left in place; now the only row
    // goes.
    messages.answer(messages::Answer::Yes);
    press(searchList(), Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tree")), 0);
}

TEST_F(MenuCommands, CtrlQClosesTheMainWindow)
{
    // No database is opened, so this covers closing an empty main window.
    activate();
    press(searchList(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

// ---------------------------------------------------------------- Undo

TEST_F(MenuCommands, CtrlZInTheSearchListRevertsAtOnceWithIncrementalUndoOn)
{
    openWithAnimal();
    herdSettings().autoSave = QStringLiteral("TRUE");
    activate();
    window->searchPane().lstSearch->setFocus();
    ScriptedMessages messages;
    press(searchList(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(messages.shown().empty());
    ASSERT_NE(window->openHerd(), nullptr);
    // The animal was added after the database was opened, so the copy does not have it: 0 rows
    // means the copy is back, and 1 would mean that nothing was reverted.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tree")), 0) << "back to the copy taken when it opened";
}

TEST_F(MenuCommands, UndoWithIncrementalUndoOffAsksFirstAndNoKeepsEverything)
{
    // Built before the file is opened, and used twice: to find the undo copy that belongs to it,
    // and to check after No that the same file is still the open one.
    const QString path = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Herd.qbx"));
    openWithAnimal();
    herdSettings().autoSave = QStringLiteral("False");
    activate();
    // The copy Undo restores was made when the file opened, long before the
    // file's last change.
    undoData::waitForFinished();
    // A day and three hours back, so both parts of the time in the question differ from now: at
    // 10:00 on the 5th this is 07:00 on the 4th. A question that gave the present time would fail.
    // The copy is finished by now, so no later write can replace the time set on it.
    const QDateTime copied = QDateTime::currentDateTime().addDays(-1).addSecs(-3 * 3600);
    {
        QFile copy(undoData::copyPathFor(path, publicVar.appDataFolder));
        // setFileTime needs an open file, and ReadWrite opens it without cutting its contents,
        // which the Yes at the end of the test restores. The block closes the file before the
        // command looks at it.
        ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
        ASSERT_TRUE(copy.setFileTime(copied, QFileDevice::FileModificationTime));
    }
    ScriptedMessages messages;
    messages.answer(messages::Answer::No);
    press(searchList(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(messages.shown().size(), 1u);
    const ScriptedMessages::Shown& question = messages.shown().front();
    EXPECT_TRUE(question.question);
    EXPECT_EQ(question.title, QStringLiteral("Incremental Undo is turned off"));
    EXPECT_EQ(question.icon, messages::Icon::Question);
    // The expected date and time go through the default locale's short format, so the comparison
    // does not depend on the regional settings of the machine.
    const QLocale locale;
    EXPECT_EQ(question.text,
              QStringLiteral("To undo your last action you must turn on Enable Incremental Undo in your Settings.\n"
                             "The best I can do is restore the database to the beginning of today's session.\n"
                             "You will lose everything you have done since ")
                  + locale.toString(copied.date(), QLocale::ShortFormat) + QStringLiteral(" at ")
                  + locale.toString(copied.time(), QLocale::ShortFormat) + QStringLiteral("\nIs that Ok?"));
    EXPECT_EQ(openFilePath(), path);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tree")), 1);

    // Goes through the menu item this time, where the first round used the key. Yes brings back
    // the copy, which was made before the animal was added, hence 0 rows.
    messages.answer(messages::Answer::Yes);
    window->mnuDatabaseRevert->trigger();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tree")), 0);
}

// With no copy to go back to, Undo says so and changes nothing, whatever
// the undo setting.
TEST_F(MenuCommands, UndoWithoutACopySaysSoAndKeepsEverything)
{
    for (const char* autoSave : {"False", "True"}) {
        SCOPED_TRACE(autoSave);
        openWithAnimal();
        herdSettings().autoSave = QString::fromLatin1(autoSave);
        activate();
        undoData::waitForFinished();
        // The wait above matters here: a copy still being made could not be relied on to be gone.
        // The ASSERT also proves that there was a copy to remove, so the message cannot come from
        // a wrong path.
        ASSERT_TRUE(QFile::remove(undoData::copyPathFor(openFilePath(), publicVar.appDataFolder)));
        // Counted in each round and not taken to be 1, since the database is opened and an animal
        // added again for the second setting.
        const qint64 animals = count(QStringLiteral("SELECT COUNT(*) FROM tree"));
        ScriptedMessages messages;
        window->mnuDatabaseRevert->trigger();
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("There is no undo copy of this database to go back to.")});
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tree")), animals);
        EXPECT_FALSE(window->isOpenPageShown());
    }
}

TEST_F(MenuCommands, CtrlZInATextFieldUndoesTheTypingAndLeavesTheDatabase)
{
    openWithAnimal();
    herdSettings().autoSave = QStringLiteral("TRUE");
    activate();
    QLineEdit* find = window->searchPane().txtFind;
    find->setFocus();
    ScriptedMessages messages;
    QTest::keyClicks(find, QStringLiteral("Br"));
    // Makes sure the typing arrived; otherwise the check after Ctrl+Z would pass on a field that
    // had never held the text.
    ASSERT_EQ(find->text(), QStringLiteral("Br"));
    press(find, Qt::Key_Z, Qt::ControlModifier);
    // Only asks that the text changed, leaving open how much of the typing one undo step takes
    // back.
    EXPECT_NE(find->text(), QStringLiteral("Br"));
    // The undo setting is the same as in the search list's test, where this key brings the count
    // to 0. A count of 1 shows that the focused field took the key and the revert did not run.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tree")), 1);
}

// ---------------------------------------------------------------- folders

TEST_F(MenuCommands, FolderCommandsHandTheirFolderToTheDesktopAndCreateNone)
{
    publicVar.imageFolder = folder.filePath(QStringLiteral("data/Pictures"));
    // No herd is open: the data folder's, where a herd opened from it keeps its documents.
    const QString documentFolder = folder.filePath(QStringLiteral("data/Docfiles"));
    publicVar.htmlFolder = folder.filePath(QStringLiteral("data/HTML"));
    // Each row copies its folder's path as the table is built, so the assignments to publicVar
    // must stay above it.
    const struct {
        const char* item;
        QString folder;
    } cases[] = {
        {"mnuFolderDatabase", publicVar.VelmoranFolder}, {"mnufolderPictures", publicVar.imageFolder},
        {"mnufolderDocuments", documentFolder}, {"mnuFolderBackups", publicVar.backupFolder},
        {"mnuFolderHTML", publicVar.htmlFolder},          {"mnuFolderApplicationData", publicVar.appDataFolder},
    };
    UrlCatcher desktop;
    ScriptedMessages messages;
    for (const auto& c : cases) {
        // Emptied for each item, so that the size of 1 and the address below belong to this
        // command alone.
        desktop.urls.clear();
        window->menuBar()->findChild<QAction*>(QLatin1String(c.item))->trigger();
        ASSERT_EQ(desktop.urls.size(), 1) << c.item;
        EXPECT_EQ(desktop.urls.front(), QUrl::fromLocalFile(c.folder)) << c.item;
    }
    // Checked after all six commands have run. The database folder and the application data folder
    // are not among those that must be missing.
    for (const QString& made : {publicVar.imageFolder, documentFolder, publicVar.htmlFolder,
                                publicVar.backupFolder})
        EXPECT_FALSE(QFileInfo::exists(made)) << made.toStdString();
    EXPECT_TRUE(messages.shown().empty());
}

// ---------------------------------------------------------------- Window and Help

TEST_F(MenuCommands, SplashtopTwiceEndsAtTheUsualTextSizeAndPaneWidth)
{
    openWithAnimal();
    // The first trigger turns the mode on and the second turns it off. The text goes from 11 to 14
    // and back, and the slider must agree with the stored size.
    window->mnuSplashtop->trigger();
    EXPECT_TRUE(publicVar.splashtopMode);
    EXPECT_EQ(publicVar.gIntFontSize, 14);
    EXPECT_EQ(window->pos(), QPoint(0, 110));
    window->mnuSplashtop->trigger();
    EXPECT_FALSE(publicVar.splashtopMode);
    EXPECT_EQ(publicVar.gIntFontSize, 11);
    EXPECT_EQ(window->sldFontSize->value(), 11);
    // The splitter must stand at the pane's right edge again; a pane and a splitter restored to
    // different widths would fail here.
    EXPECT_EQ(window->imSplitSearch->x(), window->searchPane().fmeSearch->width());
    // Leaving the mode does not move the window back: it stays where entering the mode put it.
    EXPECT_EQ(window->pos(), QPoint(0, 110));
}

TEST_F(MenuCommands, AboutShowsTheSplashShortenedWithItsTimerOff)
{
    window->mnuAbout->trigger();
    frmSplash* splash = frmSplash::openInstance();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->height(), 366);
    // About shares its window with the start-up splash, so the timer, the progress bar and the
    // loading line must all be out of use here.
    EXPECT_FALSE(splash->Timer1->isActive());
    EXPECT_FALSE(splash->progressSplash->isVisible());
    EXPECT_FALSE(splash->lblLoadInfo->isVisible());
    splash->close();
}

TEST_F(MenuCommands, CheckForUpdatesBacksUpShowsTheNoticeAndCloses)
{
    openWithAnimal();
    // The folder commands' test shows that the fixture does not make this folder, so it is made
    // here before the backup needs it.
    QDir().mkpath(publicVar.backupFolder);
    // Stands in for the browser while the command runs, so a page it opens does not leave the
    // test. What it caught is not checked.
    UrlCatcher browser;
    ScriptedMessages messages;
    window->mnuUpdate->trigger();
    const QStringList shown = messages.texts();
    // At least the backup's message and one more. The ASSERT also guards at(0), which must not be
    // used on an empty list.
    ASSERT_GE(shown.size(), 2);
    EXPECT_TRUE(shown.at(0).startsWith(QStringLiteral("Your pictures folder and database files have been backed up to:")))
        << shown.at(0).toStdString();
    for (const ScriptedMessages::Shown& s : messages.shown()) EXPECT_FALSE(s.question) << s.text.toStdString();
    EXPECT_FALSE(QDir(publicVar.backupFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_FALSE(window->isVisible());
}

// ---------------------------------------------------------------- error check

TEST_F(MenuCommands, CheckErrorsAddsItsReportToTheLogAndKeepsWhatWasLogged)
{
    openWithAnimal();
    // Starts from an empty log, so that what is read next holds the one failure written here and
    // nothing from earlier tests.
    Error::clearLog();
    ASSERT_TRUE(Error::writeErrorLog(QStringLiteral("frmTree.OpenFile"), QStringLiteral("an earlier failure")));
    // The log as it stood before the command. It is compared byte for byte later, so nothing else
    // may write to the log in between.
    const QByteArray before = testfiles::readFile(Error::logFilePath());
    ASSERT_TRUE(before.contains("Program start - "));
    UrlCatcher browser;
    ScriptedMessages messages;
    window->menuBar()->findChild<QAction*>(QStringLiteral("mnuDatabaseErrors"))->trigger();
    // The check may still be running when trigger() returns. Opening the log is taken as the sign
    // that the report is written, so the file is read again only after this.
    ASSERT_TRUE(testwait::until([&] { return !browser.urls.isEmpty(); }, "the error log to be opened"));
    EXPECT_EQ(browser.urls, QList<QUrl>{QUrl::fromLocalFile(Error::logFilePath())});
    const QByteArray after = testfiles::readFile(Error::logFilePath());
    EXPECT_TRUE(after.startsWith(before)) << after.toStdString();
    // Looks only at what was added: if the log held 80 bytes before, this is the text from byte 80
    // on. The report must start right there, with nothing between it and the earlier entry.
    EXPECT_TRUE(after.mid(before.size()).startsWith("0 errors found\n")) << after.toStdString();
    EXPECT_TRUE(messages.shown().empty());
}

// ---------------------------------------------------------------- one window each

TEST_F(MenuCommands, AToolbarButtonAndItsMenuItemOpenTheSameWindow)
{
    openWithAnimal();
    ScriptedMessages messages;
    struct Pair {
        const char* button;
        const char* item;
        // Called twice for each pair, after the button and after the menu item, so it has to look
        // the window up each time.
        std::function<QWidget*()> shown;
    };
    const Pair pairs[] = {
        {"btnSettings", "mnuUser", [] { return static_cast<QWidget*>(frmSettings::existing()); }},
        {"btnCalculator", "mnuToolsInbreedingCalculator", [] { return static_cast<QWidget*>(frmCalculator::existing()); }},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.item);
        mainwindowtest::item(window, QLatin1String(p.button))->trigger();
        QWidget* fromToolbar = p.shown();
        ASSERT_NE(fromToolbar, nullptr);
        window->menuBar()->findChild<QAction*>(QLatin1String(p.item))->trigger();
        // Compares addresses: the menu item must bring up the window the button made, not put a
        // second one in its place.
        EXPECT_EQ(p.shown(), fromToolbar);
        EXPECT_TRUE(fromToolbar->isVisible());
    }
}

// ---------------------------------------------------------------- pictures

TEST_F(MenuCommands, FileDatabaseAndHelpMenusOpened)
{
    openWithAnimal();
    window->searchPane().refreshSearch();
    for (const char* menu : {"mnuFile", "mnuDatabase", "mnuHelp"}) {
        QMenu* shown = window->menuBar()->findChild<QMenu*>(QLatin1String(menu));
        ASSERT_NE(shown, nullptr);
        // Opens the menu as a click on the bar would, but returns at once, so the picture can be
        // taken while it is open.
        window->menuBar()->setActiveAction(shown->menuAction());
        if (QString(menu) == QLatin1String("mnuDatabase")) {
            QMenu* backup = shown->findChild<QMenu*>(QStringLiteral("mnuBackup"));
            shown->setActiveAction(backup->menuAction());
            // popup() takes screen coordinates and does not wait for a choice, as exec() would.
            // The submenu is placed at the top right corner of its own row, where it would open
            // for a user.
            backup->popup(shown->mapToGlobal(shown->actionGeometry(backup->menuAction()).topRight()));
        }
        screenshots::saveScreen(QStringLiteral("menubar-") + QLatin1String(menu));
        // Closes the menu so that it does not stand in the next picture.
        shown->hide();
    }
}

} // namespace
