// The repair window, opened from the main toolbar and driven through its
// operation box and Start.
#include "windows/repair/repairwindowfixture.h"

#include "data/db/database.h"
#include "data/animals/animal.h"
#include "data/db/user.h"
#include "data/db/errorlog.h"
#include "widgets/controls/recordlist.h"
#include "widgets/toolbar1.h"
#include "widgets/textfit.h"
#include "windows/mainwindow/maintoolbar.h"
#include "windows/mainwindow/mainwindowfixture.h"
#include "windows/mainwindow/searchpane.h"
#include "windows/records/recordevents.h"
#include "windows/reminders/frmaddreminder.h"

#include "support/screenshots.h"
#include "support/scriptedinput.h"
#include "support/scriptedmessages.h"
#include "support/waitfor.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <deque>
#include <optional>

namespace {

// Drives the repair window as a user would: opened from the toolbar, given an operation by typed
// text, then started. Message boxes and text prompts are answered from scripts, and the recorded
// texts are compared in order, which shows whether a warning, the backup question, a result or a
// refusal came and in what sequence. Database rows, files and the main window are then read to
// confirm what the operation did. The last tests cover closing the window and its look at two font
// sizes.
const QString backupQuestion = QStringLiteral("Do you want to backup before making changes to your database ?");
const QString choose = QStringLiteral("Please choose a repair option");
const QString nothingChanged = QStringLiteral("Nothing was changed");

class RepairWindow : public RepairWindowFixture {
protected:
    // Records texts over the whole test, so later checks skip the earlier ones with mid(). A
    // question without a scripted answer counts as declined: a warning then ends the operation,
    // while the backup question only skips the backup.
    ScriptedMessages msgs;
};

TEST_F(RepairWindow, OpensOnceWithItsListAndAnEmptyBox)
{
    openDatabase();
    frmFix* fix = openFromToolbar();
    ASSERT_NE(fix, nullptr);
    EXPECT_TRUE(fix->isVisible());
    EXPECT_EQ(fix->windowTitle(), QStringLiteral("Fix Data"));
    EXPECT_EQ(fix->lblDirections->text(), QStringLiteral("Choose a repair option"));
    EXPECT_EQ(fix->cmdFix->text(), QStringLiteral("Start"));
    EXPECT_EQ(fix->cboRepair->count(), 17);
    EXPECT_EQ(fix->cboRepair->itemText(0), QStringLiteral("Check Status"));
    EXPECT_EQ(fix->cboRepair->itemText(16), QStringLiteral("Separate Titles"));
    // The list is filled but nothing is preselected, so pressing Start straight away runs no
    // operation.
    EXPECT_TRUE(fix->cboRepair->currentText().isEmpty());
    EXPECT_EQ(fix->centralWidget()->size(), QSize(531, 87));
    EXPECT_EQ(openFromToolbar(), fix) << "one instance";
    EXPECT_FALSE(fix->isModal());
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(RepairWindow, TheTypedTextChoosesTheOperation)
{
    openDatabase();
    // Only 'true' differs from the form the check writes, so the count reported below is 1
    // although two rows are sold.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name, sold) VALUES ('a', 'true'), ('b', 'True')")));
    frmFix* fix = openFromToolbar();
    ASSERT_NE(fix, nullptr);

    start(fix, QString());
    EXPECT_EQ(msgs.texts(), QStringList{choose});

    start(fix, QStringLiteral("check status"));
    // The closing message repeats the name as it was typed, in lower case here, though the match
    // with the list ignores case.
    EXPECT_EQ(msgs.texts().mid(1), (QStringList{backupQuestion, QStringLiteral("Status checked"),
                                                 QStringLiteral("Operation - check status completed.\n1 records changed")}));
    EXPECT_EQ(one(QStringLiteral("SELECT group_concat(sold, '|') FROM tree")), QStringLiteral("True|True"));

    start(fix, QStringLiteral("foo"));
    // One reply to the empty box and three texts from the status check come before this one, hence
    // index 4.
    EXPECT_EQ(msgs.texts().mid(4), (QStringList{choose}));

    // A declined warning completes nothing and asks for no backup.
    start(fix, QStringLiteral("Clear registrations that are 0"));
    EXPECT_EQ(msgs.texts().mid(5),
              (QStringList{QStringLiteral("Are you sure you want to clear all registration numbers that appear as 0"),
                           nothingChanged}));
}

TEST_F(RepairWindow, ServiceCommandsRunOnlyUnderTheirOwnNamesListedOnesOnlyTranslated)
{
    useLanguageFile("\"Decrypt database\",\"Entschluesseln\"\n\"Check Status\",\"Status pruefen\"\n");
    openDatabase();
    frmFix* fix = openFromToolbar();
    ASSERT_NE(fix, nullptr);
    EXPECT_EQ(fix->cboRepair->itemText(0), QStringLiteral("Status pruefen"));

    // A service command is not known by its translation, even though the language file has one.
    start(fix, QStringLiteral("Entschluesseln"));
    EXPECT_EQ(msgs.texts(), (QStringList{choose}));
    // A listed command is the reverse: once translated, its English name no longer starts it.
    start(fix, QStringLiteral("Check Status"));
    EXPECT_EQ(msgs.texts().mid(1), (QStringList{choose}));
    start(fix, QStringLiteral("status pruefen"));
    // Takes two texts only; the closing message at index 4 is left out, which puts the next
    // operation's question at index 5 and its reply at 6.
    EXPECT_EQ(msgs.texts().mid(2, 2), (QStringList{backupQuestion, QStringLiteral("Status checked")}));
    // Asked first, declined: nothing is written.
    start(fix, QStringLiteral("decrypt database"));
    ASSERT_EQ(msgs.texts().size(), 7);
    EXPECT_TRUE(msgs.shown()[5].question);
    EXPECT_EQ(msgs.texts()[6], nothingChanged);
}

// A declined question or an empty answer ends with that alone, never with a
// completion; nothing is written.
TEST_F(RepairWindow, ADeclinedOrEmptyOperationSaysOnlyThatNothingWasChanged)
{
    openDatabase();
    const qint64 id = addAnimal(QStringLiteral("Ch Bella"));
    // Gives the clearing operation a record it would change, so that an unchanged tag afterwards
    // proves the refusal was kept.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET tag = '0'")));
    frmFix* fix = openFromToolbar();
    ASSERT_NE(fix, nullptr);
    const struct {
        const char* operation;
        // nullopt means that no text box is scripted. A null QString and an empty one are separate
        // cases, and both must end the same way.
        std::optional<QString> typed; // the answer to its text box, when it asks one
        int questions;                // asked and declined inside; no backup question then
    } cases[] = {
        {"Clear registrations that are 0", std::nullopt, 1},
        {"Decrypt database", std::nullopt, 1},
        {"Separate Titles", QString(), 0},
        {"Separate Titles", QStringLiteral(""), 0},
        {"Enter SQL Statement", QStringLiteral(""), 0},
        {"Enter SQL Statement", QStringLiteral("   "), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        SCOPED_TRACE(c.typed.value_or(QStringLiteral("<no box>")).toStdString());
        // Takes the messages of this case alone, so the count below starts from zero in each
        // round.
        ScriptedMessages local;
        std::optional<ScriptedInput> input;
        // Created only for operations that ask for text, and kept until the end of the round so
        // that it is in place when Start is pressed.
        if (c.typed) input.emplace(std::deque<QString>{*c.typed});
        start(fix, QString::fromLatin1(c.operation));
        // The declined questions plus the one closing text: 2 for "Decrypt database", 1 for
        // "Separate Titles".
        ASSERT_EQ(local.texts().size(), 1 + c.questions) << local.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(local.texts().contains(backupQuestion));
        EXPECT_EQ(local.texts().back(), nothingChanged);
        EXPECT_EQ(one(QStringLiteral("SELECT tag || '|' || name FROM tree WHERE id = %1").arg(id)),
                  QStringLiteral("0|Ch Bella"));
    }
}

TEST_F(RepairWindow, DecryptingWritesAPlainCopyThatIsGoneAfterTheMessage)
{
    const QString path = openDatabase();
    frmFix* fix = openFromToolbar();
    ASSERT_NE(fix, nullptr);
    msgs.answer(messages::Answer::Yes);  // decrypt; a readable copy changes no record
    start(fix, QStringLiteral("Decrypt database"));
    ASSERT_EQ(msgs.texts().size(), 3);
    const QString told = msgs.texts()[1];
    ASSERT_TRUE(told.startsWith(QLatin1String("Database decrypted temporarily."))) << told.toStdString();
    // Everything after the first line break of the message is the path of the readable copy.
    const QString copy = told.section(QLatin1Char('\n'), 1);
    EXPECT_FALSE(QFile::exists(copy)) << "removed once the message closed";
    EXPECT_NE(copy, path);
    QFile working(path);
    ASSERT_TRUE(working.open(QIODevice::ReadOnly));
    // A plain SQLite file begins with this text, so its absence shows that the working file itself
    // was not left decrypted.
    EXPECT_FALSE(working.read(16).startsWith("SQLite format 3"));
    EXPECT_EQ(msgs.texts()[2], QStringLiteral("Operation - Decrypt database completed."));
}

TEST_F(RepairWindow, WithoutADatabaseNothingRuns)
{
    frmFix* fix = openFromToolbar();
    ASSERT_NE(fix, nullptr);
    for (const QString& typed : {QStringLiteral("Check Status"), QStringLiteral("Enter SQL Statement"),
                                 QStringLiteral("Store parent names")}) {
        // The Yes should go unused. If a question came before the check for an open database, it
        // would be accepted and its text would upset the list of exactly three messages below.
        msgs.answer(messages::Answer::Yes);
        start(fix, typed);
    }
    EXPECT_EQ(msgs.texts(), QStringList(3, QStringLiteral("Please open a database first")));
}

TEST_F(RepairWindow, TheStatementEntryCountsRowsAndReportsErrors)
{
    openDatabase();
    for (const char* name : {"a", "b", "c"}) addAnimal(QString::fromLatin1(name));
    frmFix* fix = openFromToolbar();
    ASSERT_NE(fix, nullptr);
    {
        // Each statement has its own block, so the first scripted input is gone before the second
        // is set up.
        ScriptedInput input(QStringLiteral("UPDATE tree SET colour = 'Red'"));
        // Answers are used in the order they are queued: the question about the statement comes
        // first, then the one about the backup.
        msgs.answer(messages::Answer::Yes);  // the statement
        msgs.answer(messages::Answer::No);   // no backup
        start(fix, QStringLiteral("Enter SQL Statement"));
        EXPECT_EQ(msgs.texts().mid(2), (QStringList{QStringLiteral("3 rows changed"),
                                                     QStringLiteral("Operation - Enter SQL Statement completed.")}));
    }
    {
        ScriptedInput input(QStringLiteral("UPDATE tree SET nosuchcolumn = 1"));
        start(fix, QStringLiteral("Enter SQL Statement"));
        // Four texts came from the first statement, so only two are new: the error and the failure
        // message. Neither question was asked this time.
        ASSERT_EQ(msgs.texts().size(), 6) << "a statement that does not compile changes nothing: no backup question";
        EXPECT_TRUE(msgs.texts()[4].contains(QLatin1String("no such column"))) << msgs.texts()[4].toStdString();
        EXPECT_TRUE(msgs.texts()[5].startsWith(QLatin1String("Operation - Enter SQL Statement failed\n")));
    }
}

TEST_F(RepairWindow, TheReminderWindowsServiceCommandReachesTheSameEntry)
{
    openDatabase();
    addAnimal(QStringLiteral("a"));
    frmAddReminder* reminder = frmAddReminder::openForAdd(window->editWindows());
    ASSERT_NE(reminder, nullptr);
    ScriptedInput input(QStringLiteral("PRAGMA rekey = ''"));
    // Saving a reminder with this text opens the SQL prompt, and the statement typed there meets
    // the same refusal rules as in the repair window.
    reminder->txtReminder->setText(QStringLiteral("zap query box"));
    QTest::mouseClick(reminder->cmdSave, Qt::LeftButton);
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("This statement is not allowed here.")});
    EXPECT_EQ(input.prompts(), QStringList{QStringLiteral("Enter or paste SQL Statement")});
    reminder->close();
}

TEST_F(RepairWindow, DuplicatesShowInTheSearchList)
{
    openDatabase();
    const qint64 first = addAnimal(QStringLiteral("Bella"));
    const qint64 second = addAnimal(QStringLiteral("Bella"));
    // Differs from the other two only in case, and as all three get the same tag, its absence from
    // the result shows that names are compared with case.
    addAnimal(QStringLiteral("bella"));
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET tag = 'A1'")));
    frmFix* fix = openFromToolbar();
    ASSERT_NE(fix, nullptr);
    start(fix, QStringLiteral("List Duplicates"));
    EXPECT_EQ(window->searchPane().searchListIds(), (QStringList{QString::number(first), QString::number(second)}));
    // Listing changes no record, so no backup question stands before the closing message.
    EXPECT_EQ(msgs.texts(), (QStringList{QStringLiteral("Operation - List Duplicates completed.")}));
}

// The operation's own warning comes first; the backup question follows only
// when the operation is about to change records.
TEST_F(RepairWindow, TheBackupQuestionFollowsTheWarningAndOnlyForChanges)
{
    openDatabase();
    addAnimal(QStringLiteral("Bella"));
    addAnimal(QStringLiteral("Bella"));
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET tag = '0'")));
    frmFix* fix = openFromToolbar();
    ASSERT_NE(fix, nullptr);
    const struct {
        const char* operation;
        // Must match the operation's own questions in number and order, since one Yes is queued
        // for each.
        std::vector<QString> warnings; // answered Yes, before the backup question
        bool asksBackup;
    } cases[] = {
        {"Clear registrations that are 0",
         {QStringLiteral("Are you sure you want to clear all registration numbers that appear as 0")}, true},
        {"Store parent names",
         {QStringLiteral("The names of every animal's parents and of the animals of show results will be written "
                         "from their links. Do you want to continue?")},
         true},
        {"Convert All Names To Upper Case", {}, true},
        {"Check Status", {}, true},
        {"List Duplicates", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        ScriptedMessages local;
        for (size_t i = 0; i < c.warnings.size(); ++i) local.answer(messages::Answer::Yes);
        // Stays unused for "List Duplicates", which never asks.
        local.answer(messages::Answer::No); // no backup, when asked
        start(fix, QString::fromLatin1(c.operation));
        const QStringList texts = local.texts();
        // Requires at least one text beyond the warnings, so that the index used below exists.
        ASSERT_GT(texts.size(), static_cast<qsizetype>(c.warnings.size())) << texts.join(QLatin1Char('|')).toStdString();
        for (size_t i = 0; i < c.warnings.size(); ++i) EXPECT_EQ(texts[static_cast<qsizetype>(i)], c.warnings[i]);
        if (c.asksBackup) {
            EXPECT_EQ(texts[static_cast<qsizetype>(c.warnings.size())], backupQuestion);
            // The position check alone would miss a second backup question later in the run.
            EXPECT_EQ(texts.count(backupQuestion), 1);
        } else {
            EXPECT_FALSE(texts.contains(backupQuestion)) << texts.join(QLatin1Char('|')).toStdString();
        }
        // Only the start is compared, because counts or further lines may follow the operation's
        // name.
        EXPECT_TRUE(texts.back().startsWith(QStringLiteral("Operation - ") + QString::fromLatin1(c.operation)))
            << texts.back().toStdString();
    }
}

// After an operation that renames, the main window's list and its shown
// animal carry the new name without a reload.
TEST_F(RepairWindow, TheMainWindowShowsTheNewNamesAfterARename)
{
    openDatabase();
    const qint64 id = addAnimal(QStringLiteral("bella"));
    // Made current before the operation, so that publicVar.A already holds the old name when the
    // rename happens.
    window->SetCurrentAnimal(QString::number(id));
    window->showAllAnimals();
    // Reads the cells anew on each call, so the same helper shows the list before and after the
    // rename.
    const auto listed = [this] {
        const RecordList* list = window->searchPane().lstSearch;
        QStringList cells;
        for (int row = 0; row < list->rowCount(); ++row)
            for (int column = 0; column < list->model()->columnCount(); ++column) cells << list->cell(row, column);
        return cells;
    };
    // Without this, the later check that "bella" is gone would also pass on a list that never held
    // it.
    ASSERT_TRUE(listed().contains(QStringLiteral("bella"))) << listed().join(QLatin1Char('|')).toStdString();
    frmFix* fix = openFromToolbar();
    ASSERT_NE(fix, nullptr);
    msgs.answer(messages::Answer::No); // no backup
    start(fix, QStringLiteral("Convert All Names To Upper Case"));
    ASSERT_EQ(one(QStringLiteral("SELECT name FROM tree")), QStringLiteral("BELLA"));
    EXPECT_TRUE(listed().contains(QStringLiteral("BELLA"))) << listed().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(listed().contains(QStringLiteral("bella")));
    ASSERT_TRUE(publicVar.A);
    EXPECT_EQ(publicVar.A->name, QStringLiteral("BELLA"));
    // The closing message comes over the repair window, which ends active.
    EXPECT_TRUE(testwait::until([fix] { return QApplication::activeWindow() == fix; }, "the repair window active"));
}

// A folder left by its id, because the animal's folder by name exists, is
// named in the closing box and in the log; the folder with no twin is renamed.
TEST_F(RepairWindow, RenameDocumentFolderNamesTheFolderItLeavesUnrenamed)
{
    openDatabase();
    const QString bella = QString::number(addAnimal(QStringLiteral("Bella")));
    const QString rex = QString::number(addAnimal(QStringLiteral("Rex")));
    const QDir documents(window->openHerd()->folders().documents);
    // Bella has a folder under her id and another under her name, so the first cannot be renamed.
    // Rex has only the one under his id, which is free to become "Rex".
    for (const QString& folder : {bella, QStringLiteral("Bella"), rex}) ASSERT_TRUE(documents.mkpath(folder));
    frmFix* fix = openFromToolbar();
    ASSERT_NE(fix, nullptr);

    start(fix, QStringLiteral("Rename Document Folder"));

    // Built with native separators because the same text is looked for in both the closing box and
    // the log.
    const QString left = QDir::toNativeSeparators(documents.filePath(bella)) + QStringLiteral(" -> ") +
                         QDir::toNativeSeparators(documents.filePath(QStringLiteral("Bella")));
    // This is the only text, so the operation asks for no backup, and a folder that could not be
    // renamed does not stop it from completing.
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Operation - Rename Document Folder completed.\n"
                                                       "Not renamed, a folder of the new name exists:\n") + left});
    EXPECT_TRUE(documents.exists(bella)) << "left by its id";
    EXPECT_TRUE(documents.exists(QStringLiteral("Rex")));
    EXPECT_FALSE(documents.exists(rex));
    QFile log(Error::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(left));
}

TEST_F(RepairWindow, ClosingReloadsTheShownSection)
{
    openDatabase();
    frmFix* fix = openFromToolbar();
    ASSERT_NE(fix, nullptr);
    // Set up before the close, because a spy records only signals sent after it exists.
    QSignalSpy refreshed(&RecordEvents::instance(), &RecordEvents::refreshTabRequested);
    fix->close();
    // Deferred deletion waits for the event loop, so it is forced here; until then the window
    // object could still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmFix::existing(), nullptr);
    EXPECT_EQ(refreshed.size(), 1);
}

TEST_F(RepairWindow, PictureWithTheListOpen)
{
    for (const int size : {11, 16}) {
        SCOPED_TRACE(size);
        // Set before the window is opened, so that its controls are laid out at this size.
        publicVar.gIntFontSize = size;
        openDatabase();
        frmFix* fix = openFromToolbar();
        ASSERT_NE(fix, nullptr);
        for (QWidget* control : std::vector<QWidget*>{fix->lblDirections, fix->cmdFix})
            EXPECT_TRUE(textFit::textFits(control)) << control->objectName().toStdString();
        fix->cboRepair->showPopup();
        screenshots::saveScreen(QStringLiteral("repair-list-%1").arg(size));
        fix->cboRepair->hidePopup();
        fix->close();
        // The window exists once at a time. Without its deletion here, the round at 16 could be
        // handed the one built at 11.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

