// Undo puts the auto-save copy in place of the file and reopens it; a
// process killed during an undo leaves a file that opens with all its rows.

#include "data/herd/revert.h"

#include "base/programsettings.h"
#include "base/basevar.h"
#include "data/herd/connectdata.h"
#include "data/db/database.h"
#include "data/herd/herd.h"
#include "data/db/dataconnect.h"
#include "data/db/rowrecord.h"
#include "data/db/schema.h"
#include "data/db/user.h"
#include "data/db/undodata.h"
#include "data/herd/workleftovers.h"

#include "support/basevarguard.h"
#include "support/scriptedmessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include "support/childtest.h"
#include "support/testfiles.h"
#include "data/db/errorlog.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The kill tests start this test program again as a child and pass it what it needs in these
// variables. Without the first or the last of them the child tests skip themselves, so an ordinary
// run never enters them.
const char* const childVariable = "OSTREVANE_UNDO_CHILD";
const char* const fileVariable = "OSTREVANE_UNDO_FILE";
const char* const appDataVariable = "OSTREVANE_UNDO_APPDATA";
const char* const holdVariable = "OSTREVANE_UNDO_HOLD";
constexpr int kills = 10;
// Each row carries 200 characters of notes, so the file holds at least 300,000 characters and
// replacing it is more than a single small write.
constexpr int herdSize = 1500;

// Makes a herd whose animals are "<prefix> 0", "<prefix> 1" and so on; the connection closes on
// return. A caller that uses a path again removes the old file first. The ASSERTs leave only this
// helper, so a failure here doesn't stop the calling test.
void makeHerd(const QString& path, const QByteArray& key, const QString& prefix, int count)
{
    QDir().mkpath(QFileInfo(path).path());
    db::Connection c;
    ASSERT_TRUE(c.open(path, key, true)) << c.lastError().toStdString();
    QString error;
    ASSERT_TRUE(dataConnect::makeFields(c, &error)) << error.toStdString();
    // One transaction for all rows: without it SQLite would commit, and sync the file, for each of
    // up to 1500 inserts.
    db::Transaction t(c);
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO tree (name, notes) VALUES (?, ?)"),
                           {QStringLiteral("%1 %2").arg(prefix).arg(i), QString(200, QLatin1Char('n'))}));
    ASSERT_TRUE(t.commit());
}

// "<rows>/<first name>/<names not starting like the first>" or "unreadable".
QString herdDigest(const QString& path, const QByteArray& key)
{
    // Three untouched animals give "3/Before 0/0". After "First" and "Second" are added it is
    // "5/Before 0/2", as "Fir" and "Sec" differ from "Bef". Prefixes used in one test must
    // therefore differ within their first three letters, or a mixture of two herds would go
    // unnoticed.
    db::Connection c;
    if (!c.open(path, key)) return QStringLiteral("unreadable");
    db::Statement s = c.prepare(QStringLiteral(
        "SELECT count(*), (SELECT name FROM tree ORDER BY id LIMIT 1), "
        "(SELECT count(*) FROM tree WHERE substr(name, 1, 3) <> (SELECT substr(name, 1, 3) FROM tree ORDER BY id "
        "LIMIT 1)) FROM tree"));
    // A count gives one row even for an empty table, so no row here means that the file could not
    // be read.
    if (s.step() != db::Statement::Step::Row) return QStringLiteral("unreadable");
    return s.text(0) + QLatin1Char('/') + s.text(1) + QLatin1Char('/') + s.text(2);
}

// The middle part of the digest. An unreadable file gives an empty name, because "unreadable" has
// no slash to split at.
QString firstName(const QString& path, const QByteArray& key) { return herdDigest(path, key).section(QLatin1Char('/'), 1, 1); }

// The herd the main window holds: the path of its file and the herd that
// connecting gave, in the data folder given.
class WindowHerd {
public:
    explicit WindowHerd(const QString& dataFolder) { folders_.data = dataFolder; }

    // As the main window's open routine: the path, the forced copy, the
    // connection; true when the herd is open on the file.
    bool open(const QString& file)
    {
        dataPath = file;
        (void)undoData::start(file, true);  // a failure is in the log
        // When the file is refused the path is cleared, but herd still points to the herd opened
        // before. That pointer therefore says nothing about whether a file is open; isOpen() asks
        // the connection.
        std::shared_ptr<Herd> opened = connect(file);
        if (!opened) dataPath.clear();
        undoData::waitForFinished();
        return opened != nullptr;
    }
    // The same, the copy made, as the tests' own open.
    void openCopied(const QString& file)
    {
        dataPath = file;
        // Stricter than open(): the undo tests need the copy, so a start that made none ends the
        // helper here instead of showing up later as an undo that does nothing.
        ASSERT_EQ(undoData::start(file, true).state, undoData::Started::Copied);
        ASSERT_TRUE(connect(file));
        undoData::waitForFinished();
    }
    // As the main window's close, with its closing steps.
    void close()
    {
        // The herd is null when nothing was ever opened, as in tests that work on the files alone.
        // It is not reset on closing, so herd may afterwards point to a closed connection.
        dataConnect::CloseData(herd ? &herd->connection() : nullptr);
        dataPath.clear();
    }
    bool isOpen() const { return herd && herd->connection().isOpen(); }

    // The herd last opened (closed or not); none before the first open.
    std::shared_ptr<Herd> herd;
    // The open file's path; empty while none is open.
    QString dataPath;

private:
    // A refused file leaves the herd held before.
    std::shared_ptr<Herd> connect(const QString& file)
    {
        std::shared_ptr<Herd> opened = dataConnect::connectData(file, folders_);
        if (opened) herd = opened;
        return opened;
    }

    HerdFolders folders_;
};

// The main window's steps around an undo, on the herd it holds.
backupOptions::RevertSteps windowSteps(WindowHerd& window)
{
    // The steps keep a reference to the window, so the window must outlive them.
    // displayOpenPageInfo and keptAside stay unset, which revertDatabase accepts; tests that want
    // to watch or hold those moments set them.
    backupOptions::RevertSteps steps;
    steps.closeFile = [&window] {
        window.close();
        return true;
    };
    steps.openFile = [&window](const QString& file) { return window.open(file); };
    return steps;
}

// Gives each test a herd of three animals, "Before 0" to "Before 2", in one temporary folder and
// the program's data, with the undo copies, in another. The herd is not open at first: a test
// calls open(), which also makes the copy that an undo brings back, then changes the file and
// reverts it.
class RevertTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dataDir.isValid());
        ASSERT_TRUE(appDir.isValid());
        baseVar().appDataFolder = appDir.path();
        baseVar().VelmoranFolder = dataDir.path();
        key = programSettings::databaseKey();
        path = dataDir.filePath(QStringLiteral("Herd.qbx"));
        makeHerd(path, key, QStringLiteral("Before"), 3);
    }
    void TearDown() override
    {
        // Waits for the copy work and closes the herd while both temporary folders still exist;
        // they are removed only when the members are destroyed.
        undoData::waitForFinished();
        window.close();
    }

    // As the main window's open routine: the path, the forced copy, the connection.
    void open(const QString& file) { window.openCopied(file); }

    // A save after the open, with incremental undo off: the copy stays the opening's.
    void save(const QString& name)
    {
        // Goes straight to the connection and not through saveToFile, so nothing renews the copy
        // on the way. Row 1 is "Before 0", the name that firstName() reads.
        ASSERT_TRUE(window.herd->connection().exec(QStringLiteral("UPDATE tree SET name = ? WHERE id = 1"), {name}));
    }

    BaseVarGuard guard;
    ScriptedMessages messages;
    QTemporaryDir dataDir;
    QTemporaryDir appDir;
    QByteArray key;
    QString path;
    // Declared after dataDir because it is built from that folder's path, and destroyed before it.
    WindowHerd window{dataDir.path()};
};

TEST_F(RevertTest, UndoAfterASaveRestoresTheDatabaseAsItWasAndReopensIt)
{
    open(path);
    save(QStringLiteral("Changed"));
    ASSERT_EQ(firstName(path, key), QStringLiteral("Changed"));

    QStringList steps;
    backupOptions::RevertSteps revertSteps = windowSteps(window);
    // The page is shown after closeFile and before openFile. A page drawn while the herd was still
    // open could go on using a connection whose file is about to be replaced.
    revertSteps.displayOpenPageInfo = [&](bool openPage) {
        steps << (openPage ? QStringLiteral("open page") : QStringLiteral("database view"));
        EXPECT_FALSE(window.isOpen()) << "shown before every window had let go of the herd";
    };
    revertSteps.openFile = [&](const QString& file) {
        steps << QStringLiteral("open ") + QFileInfo(file).fileName();
        EXPECT_FALSE(window.isOpen()) << "closed before the copy comes in";
        // Reopens through the fixture's open(), which makes a forced copy again. After an undo the
        // copy therefore matches the restored file, and the check that it exists holds.
        open(file);
        return window.isOpen();
    };
    backupOptions::revertDatabase(path, appDir.path(), revertSteps);

    EXPECT_EQ(steps, (QStringList{QStringLiteral("open page"), QStringLiteral("open Herd.qbx")}));
    ASSERT_TRUE(window.isOpen());
    EXPECT_EQ(window.dataPath, path);
    EXPECT_EQ(herdDigest(path, key), QStringLiteral("3/Before 0/0"));
    EXPECT_TRUE(QFileInfo::exists(undoData::copyPathFor(path, appDir.path()))) << "the copy stays";
    EXPECT_FALSE(QFileInfo::exists(backupOptions::keptFileName(path))) << "removed once the reopen succeeded";
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(RevertTest, WithAutoSaveOnUndoRestoresTheStateBeforeTheLastSave)
{
    open(path);
    // With autoSave on, saveToFile renews the copy before it writes. Before "Second" is stored the
    // copy holds the three first animals and "First", so the undo gives 4 rows with 1 odd name and
    // loses "Second" alone.
    window.herd->user().autoSave = QStringLiteral("True");
    for (const char* name : {"First", "Second"}) {
        RowRecord record;
        record.setValue(QStringLiteral("name"), QString::fromLatin1(name));
        ASSERT_TRUE(dataConnect::saveToFile(window.herd->connection(), window.herd->user(), record, QStringLiteral("tree"), false));
    }
    ASSERT_EQ(herdDigest(path, key), QStringLiteral("5/Before 0/2"));

    backupOptions::revertDatabase(path, appDir.path(), windowSteps(window));
    EXPECT_EQ(herdDigest(path, key), QStringLiteral("4/Before 0/1"));
}

// A window that keeps the user's typing keeps the file open: nothing is
// shown, replaced or opened again.
TEST_F(RevertTest, AHerdThatStaysOpenIsNotReverted)
{
    open(path);
    save(QStringLiteral("Changed"));
    QStringList steps;
    backupOptions::RevertSteps revertSteps = windowSteps(window);
    revertSteps.displayOpenPageInfo = [&](bool page) { steps << QStringLiteral("page %1").arg(page); };
    revertSteps.closeFile = [&] {
        steps << QStringLiteral("close refused");
        // A false from closeFile must end the undo at once. The list of steps then holds this
        // entry only: no page, no reopening, and the changed name still in the file.
        return false;
    };
    revertSteps.openFile = [&](const QString& file) {
        steps << QStringLiteral("open ") + file;
        return window.open(file);
    };
    backupOptions::revertDatabase(path, appDir.path(), revertSteps);
    EXPECT_EQ(steps, QStringList{QStringLiteral("close refused")});
    ASSERT_TRUE(window.isOpen());
    EXPECT_EQ(firstName(path, key), QStringLiteral("Changed"));
}

TEST_F(RevertTest, TheHerdIsClosedBeforeTheCopyComesInAndOpenedAfter)
{
    open(path);
    save(QStringLiteral("Changed"));
    QStringList steps;
    backupOptions::RevertSteps revertSteps = windowSteps(window);
    revertSteps.closeFile = [&] {
        // Each step reads the file at the moment it is called. "Changed" at closing shows that the
        // copy had not come in yet, and "Before 0" at opening shows that it had.
        steps << QStringLiteral("close ") + firstName(path, key);
        window.close();
        return true;
    };
    revertSteps.openFile = [&](const QString& file) {
        steps << QStringLiteral("open ") + firstName(file, key);
        return window.open(file);
    };
    backupOptions::revertDatabase(path, appDir.path(), revertSteps);
    EXPECT_EQ(steps, (QStringList{QStringLiteral("close Changed"), QStringLiteral("open Before 0")}));
    ASSERT_TRUE(window.isOpen());
    EXPECT_EQ(window.herd->connection().path(), path);
    EXPECT_EQ(firstName(path, key), QStringLiteral("Before 0"));
}

TEST_F(RevertTest, ADatabaseOfTheSameNameInAnotherFolderIsNeverTouched)
{
    // Both files are called Herd.qbx, so only the folder tells them apart. If the copy were found
    // by file name alone, undoing the other herd would overwrite it with this one's animals.
    QTemporaryDir otherDir;
    ASSERT_TRUE(otherDir.isValid());
    const QString other = otherDir.filePath(QStringLiteral("Herd.qbx"));
    makeHerd(other, key, QStringLiteral("Other"), 5);

    open(path);
    save(QStringLiteral("Changed"));
    // The whole content is compared, since a digest would miss a rewrite that leaves the same
    // rows. If the file can't be read here the result is empty and the comparison at the end
    // fails.
    const QByteArray otherBytes = [&] {
        QFile f(other);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    // The other file has no copy of its own: nothing is shown, nothing changes.
    int shown = 0;
    backupOptions::RevertSteps countSteps = windowSteps(window);
    countSteps.displayOpenPageInfo = [&](bool) { ++shown; };
    // Asks for an undo of a file that is not the open one and has no copy. The check for a copy
    // has to come before closing, or the open herd would be shut for nothing.
    backupOptions::revertDatabase(other, appDir.path(), countSteps);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(window.dataPath, path) << "the open database stays open";
    EXPECT_EQ(firstName(path, key), QStringLiteral("Changed"));

    backupOptions::revertDatabase(path, appDir.path(), countSteps);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(firstName(path, key), QStringLiteral("Before 0"));
    QFile otherFile(other);
    ASSERT_TRUE(otherFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(otherFile.readAll(), otherBytes);
    EXPECT_EQ(herdDigest(other, key), QStringLiteral("5/Other 0/0"));
}

TEST_F(RevertTest, WhenTheRevertedFileDoesNotOpenTheReplacedFileComesBack)
{
    open(path);
    save(QStringLiteral("Changed"));
    int opens = 0;
    backupOptions::RevertSteps failingFirst = windowSteps(window);
    failingFirst.openFile = [&](const QString& file) {
        // The first call plays a restored file that won't open. revertDatabase must then put the
        // replaced file back and call openFile a second time, which is let through.
        if (++opens == 1) return false;  // the open reports its own failure; nothing is open
        return window.open(file);
    };
    backupOptions::revertDatabase(path, appDir.path(), failingFirst);
    EXPECT_EQ(opens, 2);
    // The change made before the undo is back, and the file kept aside is gone because it stands
    // in its own place again.
    EXPECT_EQ(firstName(path, key), QStringLiteral("Changed"));
    EXPECT_FALSE(QFileInfo::exists(backupOptions::keptFileName(path)));
    EXPECT_TRUE(window.isOpen());
}

TEST_F(RevertTest, TheFileStepKeepsTheReplacedFileAndLeavesNoTemporaries)
{
    // Tests the file step by itself: no window has the herd open here, and the copy is a herd of
    // four made by hand.
    const QString copy = dataDir.filePath(QStringLiteral("copy/Herd.qbx"));
    makeHerd(copy, key, QStringLiteral("Copy"), 4);
    struct Case {
        const char* what;
        QString copyPath;
        bool replaced;
        QString fileHolds;
    };
    // The order matters. The missing copy comes first, while the file is still the original and
    // nothing is kept aside; after the second case the path holds "Copy" and the kept file exists,
    // so the first case's expectations would no longer hold.
    const std::vector<Case> cases{
        {"missing copy", dataDir.filePath(QStringLiteral("copy/none.qbx")), false, QStringLiteral("3/Before 0/0")},
        {"copy", copy, true, QStringLiteral("4/Copy 0/0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(backupOptions::replaceWithCopy(path, c.copyPath, key), c.replaced);
        EXPECT_EQ(herdDigest(path, key), c.fileHolds);
        EXPECT_EQ(QFileInfo::exists(backupOptions::keptFileName(path)), c.replaced);
        if (c.replaced) {
            // The kept file has to be a whole herd that opens with the same key, because it is
            // what a failed reopen goes back to.
            EXPECT_EQ(herdDigest(backupOptions::keptFileName(path), key), QStringLiteral("3/Before 0/0"));
        }
        // Hidden files are listed too, as a temporary whose name starts with a dot would otherwise
        // escape the check.
        EXPECT_TRUE(QDir(dataDir.path()).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden).isEmpty());
    }
}

// --- a process killed during an undo

void announce(const char* line)
{
    std::printf("%s\n", line);
    // Output to a pipe is held in a buffer, and a killed process never writes that buffer out.
    // Without the flush the line might not reach the parent. It also sends the "home" line printed
    // before it.
    std::fflush(stdout);
}

TEST(RevertKillChild, RevertsUntilKilled)
{
    if (qEnvironmentVariableIsEmpty(childVariable)) GTEST_SKIP() << "only runs as the child of the undo kill test";
    ScriptedMessages messages;  // never a window in the child
    std::printf("home %s\n", qgetenv("HOME").constData());
    const QString file = QFile::decodeName(qgetenv(fileVariable));
    baseVar().appDataFolder = QFile::decodeName(qgetenv(appDataVariable));
    baseVar().VelmoranFolder = QFileInfo(file).path();
    WindowHerd window(baseVar().VelmoranFolder);
    // Announced once the setup is done and right before the undo, so that the parent's delay falls
    // within the undo and not in the start of the program.
    announce("go");
    // No herd was opened in this process, so closeFile has a null herd to close; the undo then
    // works on the files and opens the result.
    backupOptions::revertDatabase(file, baseVar().appDataFolder, windowSteps(window));
    undoData::waitForFinished();
    window.close();
    announce("done");
}

// Holds the undo at one step until it is killed: "kept" once the herd's file
// is kept aside (before the copy takes its place), "reopen" as the reverted
// file is opened (after).
TEST(RevertKillChild, HoldsTheUndoUntilKilled)
{
    if (qEnvironmentVariableIsEmpty(holdVariable)) GTEST_SKIP() << "only runs as the child of the undo hold test";
    ScriptedMessages messages;  // never a window in the child
    std::printf("home %s\n", qgetenv("HOME").constData());
    const QString file = QFile::decodeName(qgetenv(fileVariable));
    baseVar().appDataFolder = QFile::decodeName(qgetenv(appDataVariable));
    baseVar().VelmoranFolder = QFileInfo(file).path();
    WindowHerd window(baseVar().VelmoranFolder);
    backupOptions::RevertSteps steps = windowSteps(window);
    // Never returns: the child stays in this step of the undo until the parent kills it, which
    // makes the moment of the kill exact and not a matter of timing.
    const auto hold = [] {
        announce("go");
        for (;;) QThread::sleep(1);
    };
    if (qgetenv(holdVariable) == "kept") steps.keptAside = hold;
    else
        steps.openFile = [hold](const QString&) {
            hold();
            // Not reached, but needed because the step has to return a bool.
            return false;
        };
    backupOptions::revertDatabase(file, baseVar().appDataFolder, steps);
}

// What a killed undo kept of the herd's file: the next start removes it,
// logged, while the herd still holds it; once the copy had taken the herd's
// place it is the only copy of the herd before the undo, kept and named.
TEST_F(RevertTest, AStartAfterAKilledUndoRemovesTheKeptFileOrNamesIt)
{
    struct Case {
        const char* hold;
        const char* herd;   // the herd's digest after the kill
        bool keptStays;
    };
    // Killed at "kept", the herd's path still holds the old rows and the kept file is a spare.
    // Killed at "reopen", the path holds the copy's rows, so the old ones live in the kept file
    // alone and removing it would lose them.
    const Case cases[] = {{"kept", "3/Before 0/0", false}, {"reopen", "3/Copy 0/0", true}};
    const QString kept = backupOptions::keptFileName(path);
    const QString copy = undoData::copyPathFor(path, appDir.path());
    const QString log = dataDir.filePath(QStringLiteral("log.txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hold);
        // Clears what the case before left, so that makeHerd starts with new files and does not
        // add animals to old ones.
        QFile::remove(path);
        QFile::remove(copy);
        makeHerd(path, key, QStringLiteral("Before"), 3);
        makeHerd(copy, key, QStringLiteral("Copy"), 3);
        Error::clearLog();
        {
            // In a block of its own, so that the child is done with before the files are looked
            // at.
            ChildTest child;
            ASSERT_TRUE(child.start(QStringLiteral("RevertKillChild.HoldsTheUndoUntilKilled"),
                                    {{QString::fromLatin1(holdVariable), QString::fromLatin1(c.hold)},
                                     {QString::fromLatin1(fileVariable), path},
                                     {QString::fromLatin1(appDataVariable), appDir.path()}}))
                << child.output().constData() << child.errors().constData();
            // No delay is needed, since the child waits in its step for as long as it takes.
            child.killAfter(0);
        }
        ASSERT_TRUE(QFileInfo::exists(kept)) << "the kill left the herd's file kept aside";
        ASSERT_EQ(herdDigest(path, key), QString::fromLatin1(c.herd));

        ScriptedMessages start;
        // Plays the next start of the program. The herd itself must come out as the kill left it;
        // only the kept file may be dealt with.
        workLeftovers::remove(appDir.path());
        const QString logged = QString::fromUtf8(testfiles::readFile(log));
        EXPECT_EQ(herdDigest(path, key), QString::fromLatin1(c.herd)) << "the herd as the kill left it";
        EXPECT_EQ(QFileInfo::exists(kept), c.keptStays);
        if (c.keptStays) {
            EXPECT_EQ(herdDigest(kept, key), QStringLiteral("3/Before 0/0"));
            ASSERT_EQ(start.texts().size(), 1);
            EXPECT_TRUE(start.texts().front().contains(QDir::toNativeSeparators(kept))) << start.texts().front().toStdString();
            EXPECT_TRUE(logged.contains(QStringLiteral("Kept the herd as it was before an Undo that was cut off: ")
                                        + QDir::toNativeSeparators(kept)))
                << logged.toStdString();
        } else {
            EXPECT_TRUE(start.texts().isEmpty());
            EXPECT_TRUE(logged.contains(QStringLiteral("Removed what an interrupted job left: ")
                                        + QDir::toNativeSeparators(kept)))
                << logged.toStdString();
        }
        // Told once: the next start finds no note of it.
        ScriptedMessages later;
        workLeftovers::remove(appDir.path());
        EXPECT_TRUE(later.texts().isEmpty());
        // For the case that keeps the file, this takes it away so that it can't pass for a later
        // undo's.
        QFile::remove(kept);
    }
}

TEST_F(RevertTest, AKilledUndoLeavesTheOldOrTheRevertedFile)
{
    // The kill times are random, so the seed is put in the trace: a failure shows which seed to
    // set to get the same sequence of fractions again.
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(QStringLiteral("seed %1").arg(seed).toStdString());
    QRandomGenerator random(seed);

    // Both herds are built once and then copied for each round, which saves writing 3000 rows
    // before every kill.
    const QString oldHerd = appDir.filePath(QStringLiteral("templates/old.qbx"));
    const QString newHerd = appDir.filePath(QStringLiteral("templates/new.qbx"));
    makeHerd(oldHerd, key, QStringLiteral("Old"), herdSize);
    makeHerd(newHerd, key, QStringLiteral("New"), herdSize);
    const QString copy = undoData::copyPathFor(path, appDir.path());
    // After a kill the file must read "1500/Old 0/0" or "1500/New 0/0". A mixture, a short count
    // or "unreadable" is in neither and fails.
    const QStringList accepted{QStringLiteral("%1/Old 0/0").arg(herdSize), QStringLiteral("%1/New 0/0").arg(herdSize)};

    const auto reset = [&] {
        // Lists hidden files as well, so kept files, temporaries and journals of the killed round
        // all go. A journal left beside a freshly copied file could be applied to it by SQLite.
        const QStringList left = QDir(dataDir.path()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : left) QFile::remove(dataDir.filePath(name));
        QDir().mkpath(QFileInfo(copy).path());
        // QFile::copy does not overwrite, so the old copy has to go first or the call below would
        // return false.
        QFile::remove(copy);
        return QFile::copy(oldHerd, path) && QFile::copy(newHerd, copy);
    };

    // A negative delay means no kill: the child runs to its end. The ASSERTs in here leave the
    // lambda only, so the loop goes on after a failed start, with the failure recorded.
    const auto runChild = [&](qint64 killAfterMicroseconds, qint64* tookMicroseconds) {
        ChildTest child;
        ASSERT_TRUE(child.start(QStringLiteral("RevertKillChild.RevertsUntilKilled"),
                                {{QString::fromLatin1(childVariable), QStringLiteral("1")},
                                 {QString::fromLatin1(fileVariable), path},
                                 {QString::fromLatin1(appDataVariable), appDir.path()}}))
            << child.output().constData() << child.errors().constData();
        QElapsedTimer timer;
        timer.start();
        if (killAfterMicroseconds >= 0) child.killAfter(killAfterMicroseconds);
        ASSERT_TRUE(child.waitForFinished(60000));
        // Nanoseconds to microseconds, the unit that killAfter is given: 2,500,000 ns become 2500.
        if (tookMicroseconds) *tookMicroseconds = timer.nsecsElapsed() / 1000;
    };

    // One whole undo first: how long it takes here, and that it reverts.
    ASSERT_TRUE(reset());
    qint64 took = 0;
    runChild(-1, &took);
    // Shows that an undo left alone does bring in the new herd. Without it the rounds below would
    // also pass if the child never replaced anything, since the old herd is accepted there.
    ASSERT_EQ(herdDigest(path, key), accepted.at(1));

    for (int i = 0; i < kills; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(reset());
        // bounded() leaves out its upper limit, so took + 1 makes the range 0 to took, both
        // included, and keeps the limit above zero. If a whole undo took 40,000 microseconds, the
        // kill comes after 0 to 40,000, from its first step to about its end.
        runChild(static_cast<qint64>(random.bounded(static_cast<quint32>(took + 1))), nullptr);
        EXPECT_TRUE(accepted.contains(herdDigest(path, key))) << herdDigest(path, key).toStdString();
        // The undo may only read the copy. If it moved the copy instead, a kill could leave the
        // herd without anything to undo from.
        EXPECT_EQ(herdDigest(copy, key), accepted.at(1)) << "the copy stays whole";
    }
}

}  // namespace
