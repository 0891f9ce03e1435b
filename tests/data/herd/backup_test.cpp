/*
 * Exercises the backup and clean-up functions against real folders and SQL databases in a
 * temporary directory. The first fixture builds a data folder, and its tests run a backup for a
 * fixed day, then check the dated folders, the shared picture and document copies, the messages
 * and the saved settings. The second fixture extends the first by filling the local backup folder
 * with items of chosen ages, and its tests look at what survives a clean-up. Both lean on scripted
 * messages, which record what would be shown and supply answers, and on modification times, which
 * decide both whether a picture is copied and whether a backup is too old.
 */
#include "data/herd/backup.h"

#include "base/programsettings.h"
#include "base/languagedictionary.h"
#include "base/basevar.h"
#include "data/db/database.h"
#include "data/db/user.h"

#include "support/answersthroughmessages.h"
#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"
#include "support/writerhalfway.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <set>

namespace {

using backupOptions::detail::BackupResult;

// A fixed day keeps the dated folder names predictable, such as 2024-03-05(0), whatever day the
// tests run.
const QDate backupDay(2024, 3, 5);

// Sets the modification time of a file, folder or link itself (never its target).
void setAge(const QString& path, const QDateTime& when)
{
    // Milliseconds are split into whole seconds and nanoseconds: 1500 ms becomes 1 s and 500000000
    // ns. UTIME_OMIT leaves the access time as it is.
    const qint64 ms = when.toMSecsSinceEpoch();
    const struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(ms / 1000), (ms % 1000) * 1000000}};
    // A failed ASSERT returns from this helper only. It marks the test as failed, but the caller
    // carries on with its next line.
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
        << path.toStdString();
}

QDateTime daysAgo(int days) { return QDateTime::currentDateTime().addDays(-days); }

// Names directly inside the folder, without descending. Hidden and system entries are included so
// that a stray leftover shows up in an exact comparison, and the set makes the listing order
// irrelevant.
std::set<QString> entries(const QString& folder)
{
    const QStringList list =
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    return {list.begin(), list.end()};
}

// Gives -1 when the file cannot be opened with the key or the query yields no row, so a damaged
// copy is told apart from an empty table, which gives 0.
int rowCount(const QString& path, const QByteArray& key)
{
    db::Connection c;
    if (!c.open(path, key)) return -1;
    db::Statement s = c.prepare(QStringLiteral("SELECT count(*) FROM tree"));
    return s.step() == db::Statement::Step::Row ? s.text(0).toInt() : -1;
}

// A data folder with an open database, a second database, a file of the older
// edition, pictures, documents and a language file, the backup's sources.
class BackupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        data = dir.filePath(QStringLiteral("Velmoran"));
        QDir().mkpath(data);
        baseVar().VelmoranFolder = data;  // the error log lies here
        appData = dir.filePath(QStringLiteral("app"));
        pictures = QDir(data).filePath(QStringLiteral("Pictures"));
        documents = QDir(data).filePath(QStringLiteral("Docfiles"));
        // This path contains the word "Backups", so a backup sent here uses the folder itself as
        // its root and adds no "Velmoran Backups" level.
        backups = QDir(data).filePath(QStringLiteral("Backups"));
        QDir().mkpath(backups);
        key = programSettings::databaseKey();

        herd = QDir(data).filePath(QStringLiteral("Herd.qbx"));
        // The connection stays open for the whole test, so each backup has to copy Herd.qbx while
        // it is in use.
        connection = std::make_shared<db::Connection>();
        ASSERT_TRUE(connection->open(herd, key, true));
        ASSERT_TRUE(connection->exec(QStringLiteral("CREATE TABLE tree (id integer PRIMARY KEY, name varchar)")));
        ASSERT_TRUE(connection->exec(QStringLiteral(
            "CREATE TABLE settings (id integer PRIMARY KEY, autoBackup varchar, backupPath varchar)")));
        // Only the id is filled in. The other two columns start as NULL, which the test of a
        // failed save relies on to see that nothing was written.
        ASSERT_TRUE(connection->exec(QStringLiteral("INSERT INTO settings (id) VALUES (1)")));
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(connection->exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"), {QStringLiteral("A%1").arg(i)}));
        user = std::make_shared<User>();

        {
            // The inner block ends this connection before a test starts, leaving Other.QBX as a
            // database that nobody has open. Its upper-case ending also checks that the file type
            // is recognised regardless of case.
            db::Connection other;
            ASSERT_TRUE(other.open(QDir(data).filePath(QStringLiteral("Other.QBX")), key, true));
            ASSERT_TRUE(other.exec(QStringLiteral("CREATE TABLE tree (id integer PRIMARY KEY, name varchar)")));
            ASSERT_TRUE(other.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('x')")));
        }
        testfiles::writeFile(QDir(data).filePath(QStringLiteral("Old.wbv")), "older edition");
        // A control: the exact comparison of folder contents fails if a file of another type gets
        // into a backup.
        testfiles::writeFile(QDir(data).filePath(QStringLiteral("notes.txt")), "not backed up");
        testfiles::writeFile(QDir(appData).filePath(QStringLiteral("language.csv")), "Backup,Sicherung\n");
        testfiles::writeFile(QDir(pictures).filePath(QStringLiteral("a.jpg")), "picture a");
        testfiles::writeFile(QDir(pictures).filePath(QStringLiteral("b.jpg")), "picture b");
        // One document lies loose and one in a sub-folder, because the backup treats the two
        // differently.
        testfiles::writeFile(QDir(documents).filePath(QStringLiteral("loose.pdf")), "loose");
        testfiles::writeFile(QDir(documents).filePath(QStringLiteral("Bella/vet.pdf")), "vet");
        // Backdating the herd by three days makes the later time comparison meaningful: a copy
        // stamped with the time of copying would differ clearly.
        setAge(herd, daysAgo(3));
    }

    // What the backup copies: the folders set up above and the open herd.
    backupOptions::BackupSources sources() const
    {
        // The connection and user are passed as raw pointers and stay owned by the fixture, so the
        // result must not outlive it.
        return {data, appData, pictures, documents, backups, connection.get(), user.get()};
    }

    // Runs one backup for the fixed day. Quiet is the default, so a test that expects the question
    // or the completion message must pass false.
    BackupResult backup(const QString& folder, bool quiet = true)
    {
        return backupOptions::detail::backupNow(folder, sources(), quiet, backupDay, confirmThroughMessages);
    }

    // Members are destroyed in reverse order, so this guard goes last, after the connection and
    // the temporary folder.
    BaseVarGuard guard;
    ScriptedMessages messages;
    // Declared before the connection, so the database is released before the folder that holds it
    // is removed.
    QTemporaryDir dir;
    QString data;
    QString appData;
    QString pictures;
    QString documents;
    QString backups;
    QString herd;
    QByteArray key;
    std::shared_ptr<db::Connection> connection;
    std::shared_ptr<User> user;
};

// Checks the numbering of backups made on the same day and the full contents of a dated folder.
TEST_F(BackupTest, TwoBackupsOnOneDayGetCountersZeroAndOne)
{
    const QString chosen = dir.filePath(QStringLiteral("Chosen"));
    QDir().mkpath(chosen);
    const QString root = QDir(chosen).filePath(QStringLiteral("Velmoran Backups"));

    const BackupResult first = backup(chosen);
    const BackupResult second = backup(chosen);
    EXPECT_EQ(first.datedFolder, QDir(root).filePath(QStringLiteral("2024-03-05(0)")));
    EXPECT_EQ(second.datedFolder, QDir(root).filePath(QStringLiteral("2024-03-05(1)")));
    EXPECT_TRUE(first.failures.isEmpty()) << first.failures.join('\n').toStdString();

    // Both databases, the older edition's file and the language file from the app folder belong
    // here, while notes.txt must be absent.
    const std::set<QString> expected = {QStringLiteral("Herd.qbx"), QStringLiteral("Other.QBX"),
                                        QStringLiteral("Old.wbv"), QStringLiteral("language.csv")};
    for (const QString& dated : {first.datedFolder, second.datedFolder}) {
        SCOPED_TRACE(dated.toStdString());
        EXPECT_EQ(entries(dated), expected);
        // Five rows prove that the copy of the open herd is a readable database under the same
        // key, not merely a file of the right name.
        EXPECT_EQ(rowCount(QDir(dated).filePath(QStringLiteral("Herd.qbx")), key), 5);
        EXPECT_EQ(rowCount(QDir(dated).filePath(QStringLiteral("Other.QBX")), key), 1);
        EXPECT_EQ(testfiles::readFile(QDir(dated).filePath(QStringLiteral("Old.wbv"))), "older edition");
        // Copies keep the modification time of what they copy.
        EXPECT_EQ(QFileInfo(QDir(dated).filePath(QStringLiteral("Herd.qbx"))).lastModified(),
                  QFileInfo(herd).lastModified());
    }
    // Pictures and documents lie beside the dated folders and are shared by all backups under this
    // root, rather than being repeated in each one.
    EXPECT_EQ(entries(root), (std::set<QString>{QStringLiteral("2024-03-05(0)"), QStringLiteral("2024-03-05(1)"),
                                                QStringLiteral("Pictures"), QStringLiteral("DocFiles")}));

    // A deleted counter is used again.
    ASSERT_TRUE(QDir(first.datedFolder).removeRecursively());
    // Folder (1) still exists at this point, so getting (0) back shows that the lowest free
    // counter is taken, not the highest plus one.
    EXPECT_EQ(backup(chosen).datedFolder, first.datedFolder);
    EXPECT_TRUE(messages.texts().isEmpty());  // quiet
}

// The root is the chosen folder itself if "backups" occurs anywhere in its path, in any case;
// otherwise a "Velmoran Backups" folder is added below it.
TEST_F(BackupTest, TheRootIsTheChosenFolderWhenItsPathHoldsBackups)
{
    struct Case {
        QString chosen;  // below the test folder
        QString root;
    };
    // "My backups/deeper" matches through its parent and "WEEKLYBACKUPS" matches despite its case,
    // but "Backup" lacks the final s and so gets the extra level.
    const std::vector<Case> cases = {
        {QStringLiteral("Plain"), QStringLiteral("Plain/Velmoran Backups")},
        {QStringLiteral("My backups/deeper"), QStringLiteral("My backups/deeper")},
        {QStringLiteral("x/Velmoran Backups"), QStringLiteral("x/Velmoran Backups")},
        {QStringLiteral("WEEKLYBACKUPS"), QStringLiteral("WEEKLYBACKUPS")},
        {QStringLiteral("Backup"), QStringLiteral("Backup/Velmoran Backups")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        const QString chosen = dir.filePath(c.chosen);
        // The chosen folder must exist beforehand, since a missing one yields no backup at all.
        QDir().mkpath(chosen);
        EXPECT_EQ(backupOptions::backupRoot(chosen), dir.filePath(c.root));
        const BackupResult result = backup(chosen);
        EXPECT_EQ(result.datedFolder, QDir(dir.filePath(c.root)).filePath(QStringLiteral("2024-03-05(0)")));
        // Guards against nesting: a root must not receive another "Velmoran Backups" inside it.
        EXPECT_FALSE(QFileInfo::exists(QDir(dir.filePath(c.root)).filePath(QStringLiteral("Velmoran Backups"))));
    }
}

TEST_F(BackupTest, AMissingFolderMakesNoBackupAndShowsNothing)
{
    // An empty root in the result is how a caller learns that no backup was made.
    EXPECT_TRUE(backup(QString()).root.isEmpty());
    EXPECT_TRUE(backup(dir.filePath(QStringLiteral("nowhere"))).root.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));
    EXPECT_TRUE(messages.texts().isEmpty());

    // A file in the way of the root.
    const QString chosen = dir.filePath(QStringLiteral("Chosen"));
    testfiles::writeFile(QDir(chosen).filePath(QStringLiteral("Velmoran Backups")), "in the way");
    // This call is quiet too, yet the message appears: failing to create the root is reported in
    // either mode, unlike a chosen folder that is empty or missing.
    EXPECT_TRUE(backup(chosen).root.isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Backup failed - unable to create backup location:\n")
                                            + QDir(chosen).filePath(QStringLiteral("Velmoran Backups"))
                                            + QStringLiteral("\nPlease choose another location in Settings.")});
}

// A picture is copied only if its size or modification time differs from the existing copy, and
// copies are never removed when their source goes.
TEST_F(BackupTest, UnchangedPicturesAreNotCopiedAgain)
{
    const QString chosen = backups;
    EXPECT_TRUE(backup(chosen).failures.isEmpty());
    const QString copies = QDir(chosen).filePath(QStringLiteral("Pictures"));
    const QString copyA = QDir(copies).filePath(QStringLiteral("a.jpg"));
    const QString copyB = QDir(copies).filePath(QStringLiteral("b.jpg"));
    ASSERT_EQ(testfiles::readFile(copyA), "picture a");
    // The copy has to carry the source's time, because the next backup compares the two to decide
    // whether to skip the file.
    EXPECT_EQ(QFileInfo(copyA).lastModified(), QFileInfo(QDir(pictures).filePath("a.jpg")).lastModified());

    // Mark the copies: same size and time means "unchanged", so a marked copy
    // that survives the next backup was not copied again.
    const QDateTime timeA = QFileInfo(copyA).lastModified();
    // The marked text has the same nine bytes as "picture a", and the next line restores the time,
    // so nothing but the content differs and the copy must be left alone.
    testfiles::writeFile(copyA, "PICTURE A");
    setAge(copyA, timeA);
    testfiles::writeFile(copyB, "PICTURE B");  // its time now differs from the source's
    // A changed source picture, and one deleted from the data folder.
    testfiles::writeFile(QDir(pictures).filePath(QStringLiteral("c.jpg")), "picture c");
    EXPECT_TRUE(backup(chosen).failures.isEmpty());
    // The capitals survive in a.jpg because it was skipped. In b.jpg the size matched but the time
    // did not, so the source's text is back.
    EXPECT_EQ(testfiles::readFile(copyA), "PICTURE A");
    EXPECT_EQ(testfiles::readFile(copyB), "picture b");
    EXPECT_EQ(testfiles::readFile(QDir(copies).filePath(QStringLiteral("c.jpg"))), "picture c");

    ASSERT_TRUE(QFile::remove(QDir(pictures).filePath(QStringLiteral("c.jpg"))));
    EXPECT_TRUE(backup(chosen).failures.isEmpty());
    // Deleting a picture from the data folder must not take its backup away.
    EXPECT_TRUE(QFileInfo::exists(QDir(copies).filePath(QStringLiteral("c.jpg"))));
}

// The loose.pdf directly in the documents folder is left out, while Bella/vet.pdf is copied along
// with its sub-folder.
TEST_F(BackupTest, DocumentsAreBackedUpFromTheirSubFoldersOnly)
{
    const BackupResult result = backup(backups);
    const QString docs = QDir(result.root).filePath(QStringLiteral("DocFiles"));
    EXPECT_EQ(entries(docs), std::set<QString>{QStringLiteral("Bella")});
    EXPECT_EQ(testfiles::readFile(QDir(docs).filePath(QStringLiteral("Bella/vet.pdf"))), "vet");
}

TEST_F(BackupTest, FailedCopiesAreNamedInTheMessageOrTheLog)
{
    // A folder standing where a picture's copy must go makes that copy fail.
    const QString root = backups;
    // The blocking folder is not empty, so a plain remove cannot clear the way for the file.
    QDir().mkpath(QDir(root).filePath(QStringLiteral("Pictures/a.jpg/inside")));

    struct Case {
        bool quiet;
    };
    // The same failure is run loud and then quiet. The log is read only in the quiet round, where
    // it is the sole place the failure is reported.
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.quiet);
        // A fresh recorder for each round makes the message counts start from zero.
        ScriptedMessages local;
        user->backupPath = root;  // no automatic-backup question
        const BackupResult result = backup(root, c.quiet);
        // Only a.jpg is listed: one failed copy does not stop the rest of the backup.
        ASSERT_EQ(result.failures.size(), 1);
        EXPECT_TRUE(result.failures.first().contains(QStringLiteral("a.jpg")));
        if (c.quiet) {
            EXPECT_TRUE(local.texts().isEmpty());
            EXPECT_TRUE(testfiles::readFile(QDir(data).filePath(QStringLiteral("log.txt"))).contains("a.jpg"));
        } else {
            ASSERT_EQ(local.texts().size(), 1);
            const QString text = local.texts().first();
            EXPECT_TRUE(text.contains(QDir::toNativeSeparators(result.datedFolder)));
            EXPECT_TRUE(text.contains(QStringLiteral("could not be backed up")));
            EXPECT_TRUE(text.contains(QStringLiteral("a.jpg")));
        }
    }
}

TEST_F(BackupTest, ADatabaseHalfWayThroughAnotherConnectionsWriteIsNamedAsNotBackedUpNeverCopiedTorn)
{
    const QString other = QDir(data).filePath(QStringLiteral("Other.QBX"));
    // Keeps a write unfinished on a second connection while the backup runs, so Other.QBX has no
    // settled state to copy.
    WriterHalfWay writer(other, key);
    const QString chosen = dir.filePath(QStringLiteral("Chosen"));
    QDir().mkpath(chosen);

    const BackupResult result = backup(chosen);
    // The write is ended before the checks, because the last one opens the same database again and
    // counts its rows.
    writer.end();

    // No file at all may be left behind, since a partial copy could later be mistaken for a good
    // backup.
    EXPECT_FALSE(QFileInfo::exists(QDir(result.datedFolder).filePath(QStringLiteral("Other.QBX"))));
    ASSERT_EQ(result.failures.size(), 1) << result.failures.join('\n').toStdString();
    // A failure entry is the source path with native separators, then " - ", then the reason.
    EXPECT_TRUE(result.failures.first().startsWith(QDir::toNativeSeparators(other) + QStringLiteral(" - ")))
        << result.failures.first().toStdString();
    // Named as a file in use, not as one that cannot be read.
    EXPECT_TRUE(result.failures.first().contains(QStringLiteral("in use by another program")))
        << result.failures.first().toStdString();
    // The others are backed up as ever.
    EXPECT_EQ(rowCount(QDir(result.datedFolder).filePath(QStringLiteral("Herd.qbx")), key), 5);
    EXPECT_EQ(testfiles::readFile(QDir(result.datedFolder).filePath(QStringLiteral("Old.wbv"))), "older edition");
    EXPECT_EQ(rowCount(other, key), 1);
}

// Follows three loud backups to one place. Declining and then accepting show a question and a
// completion message each, and the third shows the completion message alone, so the recorded count
// runs 2, 4, 5.
TEST_F(BackupTest, ALoudBackupOffersAutomaticBackupUntilTheRootIsTheSetting)
{
    const QString chosen = dir.filePath(QStringLiteral("Chosen"));
    QDir().mkpath(chosen);
    const QString root = QDir(chosen).filePath(QStringLiteral("Velmoran Backups"));

    // No: the completion message only, and the question comes again next time.
    BackupResult result = backup(chosen, false);
    // No answer has been scripted yet, and the empty backupPath below shows that this counts as
    // declining.
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_TRUE(messages.shown()[0].question);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("Do you want to automatically backup to this location everytime you close the program?"));
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Backup"));
    EXPECT_FALSE(messages.shown()[1].question);
    EXPECT_TRUE(messages.shown()[1].text.endsWith(QLatin1Char('\n') + result.datedFolder));
    EXPECT_FALSE(messages.shown()[1].text.contains(QStringLiteral("could not")));
    EXPECT_TRUE(user->backupPath.isEmpty());

    // Scripted before the call, as the question is asked while the backup is running.
    messages.answer(messages::Answer::Yes);
    EXPECT_TRUE(backup(chosen, false).failures.isEmpty());
    ASSERT_EQ(messages.shown().size(), 4u);
    EXPECT_TRUE(messages.shown()[2].question);
    // What gets stored is the root, not the folder the user chose. The next backup compares its
    // own root with this value to decide whether to ask.
    EXPECT_EQ(user->backupPath, root);
    EXPECT_EQ(user->autoBackup, QStringLiteral("true"));
    // Read back from the database as well, because the user object and the settings row must
    // agree.
    db::Statement s = connection->prepare(QStringLiteral("SELECT autoBackup, backupPath FROM settings WHERE id = 1"));
    ASSERT_EQ(s.step(), db::Statement::Step::Row);
    EXPECT_EQ(s.text(0), QStringLiteral("true"));
    EXPECT_EQ(s.text(1), root);

    // The setting now names this root: no question.
    EXPECT_TRUE(backup(chosen, false).failures.isEmpty());
    ASSERT_EQ(messages.shown().size(), 5u);
    EXPECT_FALSE(messages.shown()[4].question);
}

TEST_F(BackupTest, ABackupLocationThatCannotBeSavedIsReportedAndNotTakenOn)
{
    // The trigger refuses only updates of backupPath, so the write to autoBackup succeeds first
    // and the failure comes in the middle of the save.
    ASSERT_TRUE(connection->exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF backupPath ON settings "
                                                  "BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END")));
    EXPECT_FALSE(backupOptions::saveNewBackupPath(dir.filePath(QStringLiteral("Elsewhere")), connection.get(), user.get()));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("The backup location could not be saved.\nrefused by trigger")});
    // The user object may change only once the save has succeeded; otherwise the program would act
    // on a location that is lost at the next start.
    EXPECT_TRUE(user->backupPath.isEmpty());
    EXPECT_TRUE(user->autoBackup.isEmpty());
    // A transaction left open here would draw later, unrelated writes into it.
    EXPECT_FALSE(connection->inTransaction());
    // The first of the two writes went with the second.
    db::Statement s = connection->prepare(QStringLiteral("SELECT autoBackup IS NULL FROM settings WHERE id = 1"));
    ASSERT_EQ(s.step(), db::Statement::Step::Row);
    EXPECT_EQ(s.text(0), QStringLiteral("1"));
}

TEST_F(BackupTest, TheLocationDialogAndTheQuestionBeforeChangesAreWordedForTheWindow)
{
    const backupOptions::LocationDialog dialog = backupOptions::backupLocationDialog(backups);
    EXPECT_EQ(dialog.title, QStringLiteral("Backup Location"));
    EXPECT_EQ(dialog.prompt, QStringLiteral("Please select a backup location"));
    EXPECT_EQ(dialog.startFolder, backups);
    const userAnswers::YesNoQuestion question = backupOptions::backupFirstQuestion();
    EXPECT_EQ(question.text, QStringLiteral("Do you want to backup before making changes to your database ?"));
    EXPECT_EQ(question.title, QStringLiteral("Backup"));
}

// A configured path that no longer exists is reported once, and the backup is still made in the
// local folder.
TEST_F(BackupTest, BackupSettingsFallsBackToTheLocalFolder)
{
    user->backupPath = dir.filePath(QStringLiteral("gone"));
    backupOptions::backupSettings(sources());
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().first(), QStringLiteral("Backup failed - path doesn't exist on this computer:\n")
                                            + user->backupPath
                                            + QStringLiteral("\nCheck Settings > Options > Backup Path."));
    EXPECT_EQ(entries(backups).count(QStringLiteral("Pictures")), 1u);
}

// With no path set nothing failed: the backup goes to the local folder and says where.
TEST_F(BackupTest, BackupSettingsWithNoPathSetSaysWhereItBackedUp)
{
    user->backupPath.clear();
    backupOptions::backupSettings(sources());
    // Today's date is needed here because backupSettings takes no day, unlike the fixture's own
    // helper with its fixed one.
    const QString dated =
        QDir(backups).filePath(backupOptions::datedFolderName(QDate::currentDate(), 0));
    ASSERT_TRUE(QFileInfo(QDir(dated).filePath(QStringLiteral("Herd.qbx"))).isFile());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Your pictures folder and database files have been backed up to:\n")
                                            + QDir::toNativeSeparators(dated)});
}

// The local backup folder with items of many ages.
class CleanupTest : public BackupTest {
protected:
    void SetUp() override
    {
        BackupTest::SetUp();
        const QString folder = backups;
        // Every link made below points at this folder. Its file must survive each clean-up, which
        // shows that links are not followed.
        outside = dir.filePath(QStringLiteral("outside"));
        testfiles::writeFile(QDir(outside).filePath(QStringLiteral("keep.txt")), "not ours");
        for (const auto& [name, age] : ages) {
            const QString path = QDir(folder).filePath(name);
            if (name.endsWith(QLatin1String(".txt"))) {
                testfiles::writeFile(path, "x");
            } else if (name == QLatin1String("link")) {
                ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(path).constData()), 0);
            } else {
                testfiles::writeFile(QDir(path).filePath(QStringLiteral("Herd.qbx")), "copy");
                // A link inside a backup must be removed, not followed.
                ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(),
                                    QFile::encodeName(QDir(path).filePath(QStringLiteral("out"))).constData()), 0);
            }
            // The age is set last, since creating entries inside a folder renews that folder's
            // modification time. For the link, the age goes to the link itself.
            setAge(path, daysAgo(age));
        }
    }

    // Cleans up and returns what is left. Nothing is restored in between, so a second call in the
    // same test works on what the first one kept.
    std::set<QString> keptWith(const QString& setting)
    {
        user->deleteBackups = setting;
        backupOptions::cleanupBackups(backups, user->deleteBackups);
        return entries(backups);
    }

    // Names and ages in days. The newest backup by its name is old.
    const std::vector<std::pair<QString, int>> ages = {
        {QStringLiteral("2020-01-01(0)"), 91}, {QStringLiteral("2020-01-02(0)"), 89},
        {QStringLiteral("2020-01-03(0)"), 31}, {QStringLiteral("2020-01-04(0)"), 29},
        {QStringLiteral("2020-01-05(0)"), 15}, {QStringLiteral("2020-01-06(0)"), 13},
        {QStringLiteral("2020-01-07(2)"), 200}, {QStringLiteral("2020-01-07(10)"), 200},
        {QStringLiteral("Pictures"), 200},     {QStringLiteral("DocFiles"), 200},
        {QStringLiteral("stray.txt"), 20},     {QStringLiteral("link"), 100},
    };
    QString outside;
};

TEST_F(CleanupTest, KeepsByTheAgeLimitAndAlwaysTheNewestBackup)
{
    struct Case {
        QString setting;
        int limit;  // 0: nothing is deleted
    };
    // Settings are matched regardless of case, and an empty or unknown one such as "6 weeks"
    // deletes nothing. All cases share one folder, so the limits must go from none through 90 and
    // 30 down to 14 days; a longer limit after a shorter one would expect items already gone.
    const std::vector<Case> cases = {
        {QStringLiteral(""), 0},         {QStringLiteral("6 weeks"), 0}, {QStringLiteral("3 months"), 90},
        {QStringLiteral("1 MONTH"), 30}, {QStringLiteral("2 weeks"), 14},
    };
    // 2020-01-07(10) stays at 200 days because it is the newest by name, while (2) from the same
    // day goes. The counter must be compared as a number: as text, "(10)" would sort before "(2)".
    const std::set<QString> alwaysKept = {QStringLiteral("2020-01-07(10)"), QStringLiteral("Pictures"),
                                          QStringLiteral("DocFiles")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting.toStdString());
        std::set<QString> expected;
        for (const auto& [name, age] : ages) {
            // The ages lie one day either side of each limit. With 30 days, for example, the item
            // aged 29 stays and the one aged 31 goes.
            if (c.limit == 0 || age < c.limit || alwaysKept.count(name)) expected.insert(name);
        }
        EXPECT_EQ(keptWith(c.setting), expected);
        EXPECT_EQ(testfiles::readFile(QDir(outside).filePath(QStringLiteral("keep.txt"))), "not ours");
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The setting is compared with both the translated and the English wording, so "2 wochen" and "2
// weeks" each mean 14 days: the backup aged 15 days goes and the one aged 13 stays.
TEST_F(CleanupTest, TheLimitIsReadInTheUsersLanguage)
{
    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("2 weeks"), QStringLiteral("2 Wochen"));
    baseVar().dictLanguage = dictionary;
    // A setting stored before the language file came keeps its English words.
    for (const QString& setting : {QStringLiteral("2 wochen"), QStringLiteral("2 weeks")}) {
        SCOPED_TRACE(setting.toStdString());
        const std::set<QString> kept = keptWith(setting);
        EXPECT_EQ(kept.count(QStringLiteral("2020-01-05(0)")), 0u);
        EXPECT_EQ(kept.count(QStringLiteral("2020-01-06(0)")), 1u);
    }
}

// Marks a file undeletable (even by root); false where the system does not allow it.
bool setImmutable(const QString& path, bool on)
{
    // Gives false if chattr is not installed, runs longer than ten seconds or reports an error,
    // for instance for lack of rights or on a file system without the flag.
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"), path});
    return chattr.waitForFinished(10000) && chattr.exitStatus() == QProcess::NormalExit && chattr.exitCode() == 0;
}

TEST_F(CleanupTest, AnItemThatCannotBeDeletedIsNamedAndTheRestIsStillHandled)
{
    const QString stuckFile = QDir(backups).filePath(QStringLiteral("stray.txt"));
    const QString stuckInside = QDir(backups).filePath(QStringLiteral("2020-01-01(0)/Herd.qbx"));
    // Clears the flag on every way out of the test, including a skip or a failed ASSERT. As a
    // local it is destroyed before the fixture, whose temporary folder could not be removed
    // otherwise.
    struct Release {
        QStringList paths;
        ~Release()
        {
            for (const QString& path : paths) setImmutable(path, false);
        }
    } release;
    for (const QString& path : {stuckFile, stuckInside}) {
        if (!setImmutable(path, true)) GTEST_SKIP() << "files cannot be made undeletable here";
        // Noted only once the flag is set, so a skip on the second path still releases the first.
        release.paths << path;
    }

    const std::set<QString> kept = keptWith(QStringLiteral("2 weeks"));
    // Only the stray file produces a message, made of its name and the system's text for EPERM,
    // the error for deleting an immutable file.
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Error processing file: stray.txt - ") + QString::fromLocal8Bit(std::strerror(EPERM))});
    EXPECT_EQ(kept.count(QStringLiteral("stray.txt")), 1u);
    // A folder that cannot be deleted wholly stays, without a message.
    EXPECT_EQ(kept.count(QStringLiteral("2020-01-01(0)")), 1u);
    // These two are past the 14-day limit and are gone, so the stuck items did not end the
    // clean-up early.
    EXPECT_EQ(kept.count(QStringLiteral("2020-01-02(0)")), 0u);
    EXPECT_EQ(kept.count(QStringLiteral("2020-01-05(0)")), 0u);
}

// Returns true only for a real folder that was removed; a missing path, a plain file and a link to
// a folder all give false and are left alone.
TEST_F(CleanupTest, DeleteFolderRecursiveTakesOnlyRealFoldersAndNeverFollowsLinks)
{
    EXPECT_FALSE(backupOptions::DeleteFolderRecursive(dir.filePath(QStringLiteral("nowhere"))));
    EXPECT_FALSE(backupOptions::DeleteFolderRecursive(QDir(backups).filePath(QStringLiteral("stray.txt"))));
    EXPECT_FALSE(backupOptions::DeleteFolderRecursive(QDir(backups).filePath(QStringLiteral("link"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(outside).filePath(QStringLiteral("keep.txt"))));
    // This folder contains a link to the outside folder. The link is removed with it, and the file
    // behind the link must still exist afterwards.
    EXPECT_TRUE(backupOptions::DeleteFolderRecursive(QDir(backups).filePath(QStringLiteral("2020-01-01(0)"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(backups).filePath(QStringLiteral("2020-01-01(0)"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(outside).filePath(QStringLiteral("keep.txt"))));
}

} // namespace
