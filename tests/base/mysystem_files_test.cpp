/*
 * Runs the file, folder and name helpers against real files and fixed tables of text. Tests that
 * need the disk build a small tree in a QTemporaryDir with writeFile and call one helper. Most
 * then compare the folder listing and file contents through entries and readFile, so a leftover
 * file fails a test just as a lost one does. Copy tests create a ScriptedMessages before the call,
 * because it supplies the answers to questions and records what was shown. Tests of text helpers
 * walk a table and name the current row with SCOPED_TRACE.
 */
#include "base/mysystem_files.h"

#include "support/scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/testfiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <ostream>
#include <vector>

#include <unistd.h>

namespace {

using testfiles::writeFile;

// Returns the marker "<missing>" when the file cannot be opened, so a failed comparison tells an
// absent file from an empty one.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll();
}

// Hidden entries are listed so that a temporary file starting with a dot is noticed, and
// QDir::System brings in links whose target is gone. Sorting by name gives a fixed order, with
// "Herd(1).qbx" before "Herd.qbx" because "(" sorts before ".". A folder that does not exist gives
// an empty list, the same as an empty folder.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// This text and the question below are compared whole, so a change of wording in the program has
// to be made here too.
const QString sameFolderText = QStringLiteral("The destination folder is the same as the source folder");
const QString overwriteQuestion =
    QStringLiteral("The file already exists in this folder. Do you want to overwrite it?");

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
public:
    EnvGuard() = default;
    // A copied guard would put the same old values back a second time, possibly over a value set
    // in between.
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;
    // Notes the old state before writing the new value, since afterwards it could no longer be
    // read. Only the pointer to the name is kept, so the name must outlive the guard, as string
    // literals do.
    void set(const char* name, const QString& value)
    {
        saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        qputenv(name, QFile::encodeName(value));
    }
    // Works backwards so that a variable set twice ends with its first value. If HOME was "/h" and
    // was set to "/a" and then "/b", the records hold "/h" and "/a"; undoing the newest first
    // writes "/a" and then "/h". Going forwards would leave "/a".
    ~EnvGuard()
    {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->wasSet) qputenv(it->name, it->value);
            else qunsetenv(it->name);
        }
    }

private:
    struct Saved {
        const char* name;
        // Tells a variable that was not set from one that was set but empty. Without it an unset
        // variable would come back as an empty one.
        bool wasSet;
        QByteArray value;
    };
    std::vector<Saved> saved_;
};

// ---------------------------------------------------------------- FileCopy

TEST(MysystemFileCopy, SamePathIsRefusedIgnoringLetterCase)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("Herd.qbx"), "herd");
    ScriptedMessages msgs;
    mysystem::FileCopy(dir.filePath("Herd.qbx"), dir.filePath("herd.QBX"));
    EXPECT_EQ(msgs.texts(), QStringList{sameFolderText});
    EXPECT_EQ(entries(dir.path()), QStringList{"Herd.qbx"});
}

// A No for a .qbx file does not end the copy but sends it to a numbered name. "Herd.qbx" and
// "Herd(1).qbx" are taken, so the new contents must land in "Herd(2).qbx" and both older files
// must stay as they were.
TEST(MysystemFileCopy, AnsweredNoGivesTheFirstFreeNumberedName)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("data/Herd.qbx"), "new");
    writeFile(dir.filePath("backup/Herd.qbx"), "old");
    writeFile(dir.filePath("backup/Herd(1).qbx"), "old1");
    ScriptedMessages msgs;
    // The answer has to be queued before the call, because FileCopy asks its question while it
    // runs.
    msgs.answer(messages::Answer::No);
    mysystem::FileCopy(dir.filePath("data/Herd.qbx"), dir.filePath("backup/Herd.qbx"));

    // Stops the test here if the count is wrong, as the lines below index the first message.
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.shown()[0].text, overwriteQuestion);
    EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("Overwrite File"));
    EXPECT_EQ(msgs.shown()[0].icon, messages::Icon::Question);
    EXPECT_TRUE(msgs.shown()[0].question);
    EXPECT_EQ(entries(dir.filePath("backup")), (QStringList{"Herd(1).qbx", "Herd(2).qbx", "Herd.qbx"}));
    EXPECT_EQ(readFile(dir.filePath("backup/Herd(2).qbx")), "new");
    EXPECT_EQ(readFile(dir.filePath("backup/Herd.qbx")), "old");
    EXPECT_EQ(readFile(dir.filePath("backup/Herd(1).qbx")), "old1");
}

// The number is added to the source name, not the destination name: "Herd.qbx" copied onto
// "Kennel.qbx" gives "Herd(1).qbx". The extension is found ignoring case and removed once, from
// the left. "Herd.QBX.qbx" loses ".QBX", leaving "Herd.qbx", and then gets "(1).qbx", which makes
// "Herd.qbx(1).qbx". The new ending is in small letters, so "Stud.QBX" gives "Stud(1).qbx".
TEST(MysystemFileCopy, NumberedNameFollowsTheSourceAndDropsOnlyItsFirstExtension)
{
    struct Case {
        const char* source;
        const char* destination;
        const char* expectedCopy;
    };
    const Case cases[] = {
        {"Herd.qbx", "Kennel.qbx", "Herd(1).qbx"},
        {"Herd.QBX.qbx", "Herd.QBX.qbx", "Herd.qbx(1).qbx"},
        {"Stud.QBX", "Stud.QBX", "Stud(1).qbx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // A new folder for each row keeps the numbering at (1); copies left by an earlier row
        // could otherwise use up a number.
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("src/") + c.source), "new");
        writeFile(dir.filePath(QStringLiteral("dst/") + c.destination), "old");
        ScriptedMessages msgs;
        mysystem::FileCopy(dir.filePath(QStringLiteral("src/") + c.source),
                           dir.filePath(QStringLiteral("dst/") + c.destination));  // the script answers No
        EXPECT_EQ(msgs.texts(), QStringList{overwriteQuestion});
        EXPECT_EQ(readFile(dir.filePath(QStringLiteral("dst/") + c.expectedCopy)), "new");
        EXPECT_EQ(readFile(dir.filePath(QStringLiteral("dst/") + c.destination)), "old");
    }
}

TEST(MysystemFileCopy, AnsweredYesReplacesTheFileWithoutLeftovers)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("data/Herd.qbx"), "new contents");
    writeFile(dir.filePath("backup/Herd.qbx"), "old");
    // Owner-only rights usually differ from what a newly written file gets, so the comparison of
    // permissions at the end shows that they were carried over from the source.
    QFile(dir.filePath("data/Herd.qbx")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ScriptedMessages msgs;
    msgs.answer(messages::Answer::Yes);
    mysystem::FileCopy(dir.filePath("data/Herd.qbx"), dir.filePath("backup/Herd.qbx"));
    EXPECT_EQ(msgs.texts(), QStringList{overwriteQuestion});
    // A single entry shows that neither a temporary file nor a numbered copy stayed behind after
    // the replacement.
    EXPECT_EQ(entries(dir.filePath("backup")), QStringList{"Herd.qbx"});
    EXPECT_EQ(readFile(dir.filePath("backup/Herd.qbx")), "new contents");
    EXPECT_EQ(QFileInfo(dir.filePath("backup/Herd.qbx")).permissions(),
              QFileInfo(dir.filePath("data/Herd.qbx")).permissions());
}

// With true as the third argument the existing file is replaced at once. An empty message list
// proves that neither a question nor a notice came up.
TEST(MysystemFileCopy, OverwriteReplacesWithoutAsking)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a/notes.txt"), "new");
    writeFile(dir.filePath("b/notes.txt"), "old");
    ScriptedMessages msgs;
    mysystem::FileCopy(dir.filePath("a/notes.txt"), dir.filePath("b/notes.txt"), true);
    EXPECT_TRUE(msgs.texts().isEmpty());
    EXPECT_EQ(readFile(dir.filePath("b/notes.txt")), "new");
}

// Unlike a .qbx file, a .txt file gets no numbered copy after a No. The listing proves that
// nothing was added, and the single message that the refusal is not reported as a failure.
TEST(MysystemFileCopy, OtherFileAnsweredNoCopiesNothingAndSaysNothingMore)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("docs/notes.txt"), "new");
    writeFile(dir.filePath("backup/notes.txt"), "old");
    ScriptedMessages msgs;
    msgs.answer(messages::Answer::No);
    mysystem::FileCopy(dir.filePath("docs/notes.txt"), dir.filePath("backup/notes.txt"));
    EXPECT_EQ(msgs.texts(), QStringList{overwriteQuestion});
    EXPECT_EQ(entries(dir.filePath("backup")), QStringList{"notes.txt"});
    EXPECT_EQ(readFile(dir.filePath("backup/notes.txt")), "old");
}

// Source and destination share one folder here and differ only in file name, so the refusal of
// equal paths has to compare the whole path and not just the folder.
TEST(MysystemFileCopy, CopiesToANewNameWithoutQuestions)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("data/Herd.qbx"), QByteArray(200000, 'x'));  // more than one buffer
    ScriptedMessages msgs;
    mysystem::FileCopy(dir.filePath("data/Herd.qbx"), dir.filePath("data/Copy.qbx"));
    EXPECT_TRUE(msgs.texts().isEmpty());
    EXPECT_EQ(readFile(dir.filePath("data/Copy.qbx")), QByteArray(200000, 'x'));
}

// The destination exists, so the overwrite question comes before the source turns out to be
// unusable. The expected order is therefore the question, then a notice. The old file may not be
// given up until the new contents are ready, or a Yes followed by a failed read would lose it.
TEST(MysystemFileCopy, FailureIsShownAndLeavesTheOldFileInPlace)
{
    struct Case {
        const char* label;
        QString source;  // relative to the test folder
    };
    const Case cases[] = {
        {"missing source", QStringLiteral("data/Gone.qbx")},
        {"source is a folder", QStringLiteral("data/Folder.qbx")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir dir;
        // Made for both rows, but only the second one names it. The .qbx ending makes the folder
        // look like a data file, so the name alone does not give it away.
        QDir().mkpath(dir.filePath("data/Folder.qbx"));
        writeFile(dir.filePath("backup/Herd.qbx"), "old");
        ScriptedMessages msgs;
        msgs.answer(messages::Answer::Yes);
        mysystem::FileCopy(dir.filePath(c.source), dir.filePath("backup/Herd.qbx"));
        // Both messages must be there before the second is indexed below.
        ASSERT_EQ(msgs.texts().size(), 2);
        EXPECT_EQ(msgs.texts()[0], overwriteQuestion);
        // Only checks that some text is given, so the wording of the failure notice can change
        // without touching this test.
        EXPECT_FALSE(msgs.texts()[1].isEmpty());
        EXPECT_FALSE(msgs.shown()[1].question);
        EXPECT_EQ(readFile(dir.filePath("backup/Herd.qbx")), "old");
        EXPECT_EQ(entries(dir.filePath("backup")), QStringList{"Herd.qbx"});
    }
}

// With nothing at the destination there is no overwrite question, so the one message must be the
// failure notice. The last check makes sure that the copy does not create the missing folder by
// itself.
TEST(MysystemFileCopy, MissingDestinationFolderIsShown)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("Herd.qbx"), "herd");
    ScriptedMessages msgs;
    mysystem::FileCopy(dir.filePath("Herd.qbx"), dir.filePath("nowhere/Herd.qbx"));
    ASSERT_EQ(msgs.texts().size(), 1);
    EXPECT_FALSE(msgs.shown()[0].question);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("nowhere")));
}

// ---------------------------------------------------------------- files::rename

TEST(FilesRename, ReplacesTheTargetInOneStep)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("Herd.qbx"), "herd");
    writeFile(dir.filePath("Kennel.qbx"), "kennel");
    EXPECT_TRUE(files::rename(dir.filePath("Herd.qbx"), dir.filePath("Kennel.qbx")));
    EXPECT_EQ(entries(dir.path()), QStringList{"Kennel.qbx"});
    EXPECT_EQ(readFile(dir.filePath("Kennel.qbx")), "herd");
}

// Each row must return false and leave all three entries with their contents. The row with "Full"
// shows that a file does not replace a folder that still holds something.
TEST(FilesRename, FailureLeavesTheTargetInPlace)
{
    struct Case {
        const char* label;
        const char* source;
        const char* target;
    };
    const Case cases[] = {
        {"missing source", "Gone.qbx", "Kennel.qbx"},
        {"target is a folder with contents", "Herd.qbx", "Full"},
        {"empty source", "", "Kennel.qbx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir dir;
        writeFile(dir.filePath("Herd.qbx"), "herd");
        writeFile(dir.filePath("Kennel.qbx"), "kennel");
        writeFile(dir.filePath("Full/inside.txt"), "inside");
        // An empty name joined to the test folder would give the folder itself, so the empty
        // source is passed as a null string instead.
        const QString source = *c.source ? dir.filePath(c.source) : QString();
        EXPECT_FALSE(files::rename(source, dir.filePath(c.target)));
        EXPECT_EQ(entries(dir.path()), (QStringList{"Full", "Herd.qbx", "Kennel.qbx"}));
        EXPECT_EQ(readFile(dir.filePath("Kennel.qbx")), "kennel");
        EXPECT_EQ(readFile(dir.filePath("Full/inside.txt")), "inside");
    }
}

// Only the file name of the target is used for the new name, while the folder stays that of the
// source. "a/Herd.qbx" renamed to "b/Kennel.qbx" therefore ends up as "a/Kennel.qbx", and the old
// "b/Kennel.qbx" disappears.
TEST(FilesRename, StaysInTheSourceFolder)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a/Herd.qbx"), "herd");
    writeFile(dir.filePath("b/Kennel.qbx"), "kennel");
    EXPECT_TRUE(files::rename(dir.filePath("a/Herd.qbx"), dir.filePath("b/Kennel.qbx")));
    EXPECT_EQ(entries(dir.filePath("a")), QStringList{"Kennel.qbx"});
    EXPECT_EQ(readFile(dir.filePath("a/Kennel.qbx")), "herd");
    EXPECT_TRUE(entries(dir.filePath("b")).isEmpty());  // the target is given up once replaced
}

// Source and target are one path here, so a rename that gives up the old target as a separate step
// would delete the only copy. The call must report success and keep the contents.
TEST(FilesRename, OntoItselfKeepsTheFile)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("Herd.qbx"), "herd");
    EXPECT_TRUE(files::rename(dir.filePath("Herd.qbx"), dir.filePath("Herd.qbx")));
    EXPECT_EQ(readFile(dir.filePath("Herd.qbx")), "herd");
}

// Two hard links name the same file. POSIX rename does nothing and reports success in that case,
// which would leave both names, so the source name has to be removed in some further way for the
// listing to hold just "Kennel.qbx".
TEST(FilesRename, TwoNamesOfOneFileEndWithOne)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("Herd.qbx"), "herd");
    // Asserted because without the second link the test would only repeat an ordinary rename.
    ASSERT_EQ(::link(QFile::encodeName(dir.filePath("Herd.qbx")).constData(),
                     QFile::encodeName(dir.filePath("Kennel.qbx")).constData()),
              0);
    EXPECT_TRUE(files::rename(dir.filePath("Herd.qbx"), dir.filePath("Kennel.qbx")));
    EXPECT_EQ(entries(dir.path()), QStringList{"Kennel.qbx"});
}

// ---------------------------------------------------------------- removeEntireFolder

TEST(MysystemRemoveEntireFolder, MissingOrNoFolderGivesZero)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("keep.txt"), "k");
    EXPECT_EQ(mysystem::removeEntireFolder(dir.filePath("gone"), false), 0);
    // QDir takes an empty path as the current folder, so an empty name must be turned away before
    // it could reach a removal built on QDir.
    EXPECT_EQ(mysystem::removeEntireFolder(QString(), true), 0);
    EXPECT_EQ(entries(dir.path()), QStringList{"keep.txt"});
}

// The tree holds what a simple walk tends to miss: a hidden file, nested folders, an empty folder
// and a link without a target. Any one left behind would keep the root from being removed.
TEST(MysystemRemoveEntireFolder, RemovesTheWholeTree)
{
    QTemporaryDir dir;
    const QString root = dir.filePath("root");
    writeFile(root + "/a.txt", "a");
    writeFile(root + "/.hidden", "h");
    writeFile(root + "/sub/deeper/b.txt", "b");
    QDir().mkpath(root + "/empty");
    // An existence check follows the link and reports this entry as absent, so the removal must
    // find it as a directory entry. Skipping it would leave the root non-empty.
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), root + "/dangling"));
    EXPECT_EQ(mysystem::removeEntireFolder(root, false), 0);
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

// The folder "other" lies outside the tree and is reached by one link inside the root and by one
// that is itself passed as the root. In both cases the link goes and the file behind it stays.
TEST(MysystemRemoveEntireFolder, LinksAreRemovedNotFollowed)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("other/precious.txt"), "p");
    writeFile(dir.filePath("root/a.txt"), "a");
    ASSERT_TRUE(QFile::link(dir.filePath("other"), dir.filePath("root/link")));
    ASSERT_TRUE(QFile::link(dir.filePath("other"), dir.filePath("toplink")));

    EXPECT_EQ(mysystem::removeEntireFolder(dir.filePath("root"), false), 0);
    EXPECT_EQ(mysystem::removeEntireFolder(dir.filePath("toplink"), false), 0);
    EXPECT_EQ(entries(dir.path()), QStringList{"other"});
    EXPECT_EQ(readFile(dir.filePath("other/precious.txt")), "p");
}

// The path exists but is not a folder, which is reported as ENOTDIR even with keepGoing set, and
// the file must not be deleted.
TEST(MysystemRemoveEntireFolder, AFileIsNoFolderToEmpty)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a.txt"), "a");
    EXPECT_EQ(mysystem::removeEntireFolder(dir.filePath("a.txt"), true), ENOTDIR);
    EXPECT_EQ(readFile(dir.filePath("a.txt")), "a");
}

// The flag picks the kind of removal: true removes an empty folder, false a file. The number from
// the system is returned unchanged, except that an entry already gone gives 0.
TEST(MysystemRemoveEntireFolder, PassesOnThePlatformsErrorNumber)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("full/inside.txt"), "i");
    // The order of these calls matters. The first needs the folder to have contents and the second
    // needs the file to exist, so the call that really deletes the file comes last.
    EXPECT_EQ(mysystem::detail::removeEntry(dir.filePath("full"), true), ENOTEMPTY);
    EXPECT_EQ(mysystem::detail::removeEntry(dir.filePath("full/inside.txt"), true), ENOTDIR);
    EXPECT_EQ(mysystem::detail::removeEntry(dir.filePath("gone"), false), 0);
    EXPECT_EQ(mysystem::detail::removeEntry(dir.filePath("full/inside.txt"), false), 0);
    EXPECT_EQ(entries(dir.filePath("full")), QStringList());
}

TEST(MysystemRemoveEntireFolder, AFailedRemovalStopsOrIsNotedAccordingToKeepGoing)
{
    // Removal refused for one entry; the test runs as any user, so the failure
    // is put in rather than made with permissions.
    struct Case {
        const char* label;
        // Compared as text with the path handed to the remover, so it must be spelled the way the
        // walk joins names: the root, a slash, then this. An empty string refuses nothing.
        const char* refused;  // path below the root whose removal fails
        bool keepGoing;
        QStringList remaining;  // paths below the test folder afterwards
    };
    // The rows fix the order of removal as well. With "b.txt" refused and stopping, "a.txt" is
    // already gone while "c.txt", "s1" and "s2" remain. When going on, only the refused entry and
    // the folders above it are left, since a folder with contents cannot be removed.
    const Case cases[] = {
        {"second file, stop", "b.txt", false,
         {"root", "root/b.txt", "root/c.txt", "root/s1", "root/s1/x.txt", "root/s2", "root/s2/y.txt"}},
        {"second file, keep going", "b.txt", true, {"root", "root/b.txt"}},
        {"inside first sub-folder, stop", "s1/x.txt", false, {"root", "root/s1", "root/s1/x.txt", "root/s2", "root/s2/y.txt"}},
        {"inside first sub-folder, keep going", "s1/x.txt", true, {"root", "root/s1", "root/s1/x.txt"}},
        {"nothing refused", "", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir dir;
        const QString root = dir.filePath("root");
        for (const char* name : {"a.txt", "b.txt", "c.txt", "s1/x.txt", "s2/y.txt"}) writeFile(root + "/" + name, name);
        const QString refused = *c.refused ? root + "/" + c.refused : QString();
        // Fails for the one chosen path and hands the others to the real removeEntry, so the rest
        // of the tree is truly deleted and the listing below means something.
        const auto remover = [&refused](const QString& path, bool isFolder) {
            return path == refused ? EACCES : mysystem::detail::removeEntry(path, isFolder);
        };

        // The folders above a refused entry cannot go either, but the result must still be EACCES,
        // the first failure, and not the ENOTEMPTY that follows from it.
        EXPECT_EQ(mysystem::detail::removeEntireFolder(root, c.keepGoing, remover), refused.isEmpty() ? 0 : EACCES);
        QStringList remaining;
        // The paths are checked in this fixed order, parents before their contents, so the lists
        // in the table have to follow the same order.
        for (const QString& path : {QStringLiteral("root"), QStringLiteral("root/a.txt"), QStringLiteral("root/b.txt"),
                                    QStringLiteral("root/c.txt"), QStringLiteral("root/s1"), QStringLiteral("root/s1/x.txt"),
                                    QStringLiteral("root/s2"), QStringLiteral("root/s2/y.txt")}) {
            if (QFileInfo::exists(dir.filePath(path))) remaining << path;
        }
        EXPECT_EQ(remaining, c.remaining);
    }
}

// ---------------------------------------------------------------- getFolderSize

TEST(MysystemGetFolderSize, AddsUpFilesBelowAFolder)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("single.bin"), QByteArray(123, 'x'));
    QDir().mkpath(dir.filePath("empty"));
    writeFile(dir.filePath("tree/a.bin"), QByteArray(100, 'a'));
    writeFile(dir.filePath("tree/sub/b.bin"), QByteArray(50, 'b'));
    writeFile(dir.filePath("big/c.bin"), QByteArray(1000, 'c'));
    writeFile(dir.filePath("linked/d.bin"), QByteArray(10, 'd'));
    // Both links lead to the 1000 bytes in "big". If either were followed, "linked" would come out
    // far above the 10 bytes of its own file.
    ASSERT_TRUE(QFile::link(dir.filePath("big"), dir.filePath("linked/to-folder")));
    ASSERT_TRUE(QFile::link(dir.filePath("big/c.bin"), dir.filePath("linked/to-file")));

    struct Case {
        QString item;
        std::uint64_t size;
    };
    const Case cases[] = {
        {QString(), 0},
        {dir.filePath("gone"), 0},
        {dir.filePath("single.bin"), 123},
        {dir.filePath("empty"), 0},
        {dir.filePath("tree"), 150},
        {dir.filePath("linked"), 10},  // links inside are not followed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        EXPECT_EQ(mysystem::getFolderSize(c.item), c.size);
    }
}

// ---------------------------------------------------------------- getBackupFolder

TEST(MysystemGetBackupFolder, FindsServiceFoldersInHomeThenDocuments)
{
    struct Case {
        const char* label;
        QString homeName;
        QStringList folders;  // made below the test folder
        QString name;
        QString expected;  // below the test folder; empty for none
    };
    const Case cases[] = {
        {"home first", "home", {"home/Dropbox", "home/Documents/Dropbox"}, "Dropbox", "home/Dropbox"},
        {"then documents", "home", {"home/Documents/Dropbox"}, "dropbox", "home/Documents/Dropbox"},
        {"letter case of the folder", "home", {"home/dropbox"}, "DROPBOX", "home/dropbox"},
        {"blank in the name", "home", {"home/Google Drive"}, "google drive", "home/Google Drive"},
        {"home holds the name", "OneDrive-home", {"OneDrive-home"}, "oneDrive", "OneDrive-home"},
        {"none", "home", {"home/Documents"}, "iCloudDrive", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir dir;
        for (const QString& folder : c.folders) QDir().mkpath(dir.filePath(folder));
        // Declared after the temporary folder, so the old environment is back before that folder
        // is deleted, and each row starts from the real values.
        EnvGuard env;
        env.set("HOME", dir.filePath(c.homeName));
        // On Linux QStandardPaths reads the place of the documents folder from a settings file
        // below this path. Pointing it into the test home keeps the settings of whoever runs the
        // test out of the result.
        env.set("XDG_CONFIG_HOME", dir.filePath(c.homeName + "/.config"));
        env.set("XDG_DOCUMENTS_DIR", dir.filePath(c.homeName + "/Documents"));
        // The empty case is handled apart because joining an empty name would give the test folder
        // itself.
        EXPECT_EQ(mysystem::getBackupFolder(c.name), c.expected.isEmpty() ? QString() : dir.filePath(c.expected));
    }
}

// Text that is not a service name comes back unchanged and is not checked on disk, so the path
// here need not exist.
TEST(MysystemGetBackupFolder, OtherTextIsAPath)
{
    EXPECT_EQ(mysystem::getBackupFolder(QStringLiteral("/mnt/share")), QStringLiteral("/mnt/share"));
    EXPECT_EQ(mysystem::getBackupFolder(QString()), QString());
}

// ---------------------------------------------------------------- names and texts

TEST(MysystemFileNames, GetFileName)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("C:\\pets\\Bella.jpg "), QStringLiteral("Bella.jpg")},
        {QStringLiteral("/home/pets/Bella.jpg"), QStringLiteral("/home/pets/Bella.jpg")},
        {QStringLiteral("  plain.txt\t"), QStringLiteral("plain.txt")},
        {QStringLiteral("ends\\"), QString()},
        {QString(), QString()},
    };
    for (const auto& [path, name] : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(mysystem::GetFileName(path), name);
    }
}

// Outer blanks go first, then one leading underscore, so "  _Bella's photo " becomes "Bella`s
// photo" and "__x" keeps one underscore. Separators are written as their decimal character code,
// 47 for "/". The test for an empty name, "." or ".." has to come after the stripping: "_.." only
// turns into ".." once its underscore is gone.
TEST(MysystemFileNames, FormatFileName)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("  _Bella's photo "), QStringLiteral("Bella`s photo")},
        {QStringLiteral("__x"), QStringLiteral("_x")},
        {QStringLiteral(" a/b\\c:d "), QStringLiteral("a-chr47-b-chr92-c-chr58-d")},
        {QStringLiteral("../etc"), QStringLiteral("..-chr47-etc")},
        {QStringLiteral("..."), QStringLiteral("...")},
        // Names that would stand for the folder or its parent.
        {QString(), QStringLiteral("_")},
        {QStringLiteral("   "), QStringLiteral("_")},
        {QStringLiteral("_"), QStringLiteral("_")},
        {QStringLiteral("."), QStringLiteral("_")},
        {QStringLiteral(" .. "), QStringLiteral("_")},
        {QStringLiteral("_.."), QStringLiteral("_")},
        {QStringLiteral("_."), QStringLiteral("_")},
        {QStringLiteral("..") + QChar(0), QStringLiteral("_")},
        // No control character or line break, wherever it stands.
        {QStringLiteral("\nBel\r\nla\t\x01"), QStringLiteral("Bella")},
        {QStringLiteral("Oak_\u2028Rex"), QStringLiteral("Oak_Rex")},
        {QStringLiteral("\n\t"), QStringLiteral("_")},
    };
    QTemporaryDir dir;
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    for (const auto& [text, name] : cases) {
        SCOPED_TRACE(text.toStdString());
        const QString result = mysystem::formatFileName(text);
        EXPECT_EQ(result, name);
        EXPECT_FALSE(result.contains(QLatin1Char('/')));
        // The parent of the finished path must still be the test folder, so a name that carried a
        // separator through would be caught here.
        EXPECT_EQ(QFileInfo(QDir(folder).filePath(result)).absolutePath(), folder);
    }
}

// Blanks become underscores and nothing is trimmed, so " Sire/Dam " gives "_Sire-chr47-Dam_".
// Empty text stays empty, where formatFileName gives "_". Text that already holds a code, such as
// "a-chr47-b", passes unchanged and is not coded again.
TEST(MysystemFileNames, FormatWebName)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Bella's Best"), QStringLiteral("Bella-chr60-s_Best")},
        {QString(), QString()},
        {QStringLiteral("a<b"), QStringLiteral("a-chr60-b")},
        {QStringLiteral("a`b"), QStringLiteral("a-chr60-b")},
        {QStringLiteral(" Sire/Dam "), QStringLiteral("_Sire-chr47-Dam_")},
        // Plain names, and the characters next to them that are no escape.
        {QStringLiteral("Ch Blue Star"), QStringLiteral("Ch_Blue_Star")},
        {QStringLiteral("Dr. No-1_b"), QStringLiteral("Dr._No-1_b")},
        {QStringLiteral("Lake #2"), QStringLiteral("Lake_#2")},
        {QStringLiteral("Zo\u00eb Belle"), QStringLiteral("Zo\u00eb_Belle")},
        {QStringLiteral("a-chr47-b"), QStringLiteral("a-chr47-b")},
        {QStringLiteral("Ann~Lee"), QStringLiteral("Ann-chr126-Lee")},
    };
    for (const auto& [text, name] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(mysystem::formatWebName(text), name);
    }
}

// Names as the user reads them: an ordinary name gives what the stored-form
// rules give, so files already written keep their names; anything else is
// kept as it reads except the separators "/" and "\" (coded) and NUL
// (dropped).
TEST(MysystemFileNames, ShownFileAndWebNames)
{
    // The two columns differ in trimming. " _Bella " loses its blanks and underscore as a file
    // name, but as a web name each blank turns into an underscore beside the one already there,
    // giving "__Bella_". Likewise ".." is replaced only in the file name.
    const struct {
        QString text;
        QString file;
        QString web;
    } cases[] = {
        {QStringLiteral("Oak O'Hara"), QStringLiteral("Oak O'Hara"), QStringLiteral("Oak_O'Hara")},
        {QStringLiteral("Ash/Elm"), QStringLiteral("Ash-chr47-Elm"), QStringLiteral("Ash-chr47-Elm")},
        {QStringLiteral("Kit<Kat>"), QStringLiteral("Kit<Kat>"), QStringLiteral("Kit<Kat>")},
        {QStringLiteral("Tom \"Big\" O'Neil"), QStringLiteral("Tom \"Big\" O'Neil"), QStringLiteral("Tom_\"Big\"_O'Neil")},
        {QStringLiteral("a\\b:c?*|&"), QStringLiteral("a-chr92-b:c?*|&"), QStringLiteral("a-chr92-b:c?*|&")},
        {QStringLiteral(" _Bella "), QStringLiteral("Bella"), QStringLiteral("__Bella_")},
        {QString(QChar(0)) + QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")},
        {QStringLiteral(".."), QStringLiteral("_"), QStringLiteral("..")},
        {QString(), QStringLiteral("_"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(mysystem::shownFileName(c.text), c.file);
        EXPECT_EQ(mysystem::shownWebName(c.text), c.web);
    }
    // These names are checked against the format functions and not against fixed text, so a change
    // to the rules for ordinary names has to be made in both pairs.
    for (const QString& ordinary : {QStringLiteral("Ch Blue Star"), QStringLiteral(" _Dr. No-1_b "),
                                   QStringLiteral("Lake #2"), QStringLiteral("Zo\u00eb Belle")}) {
        SCOPED_TRACE(ordinary.toStdString());
        EXPECT_EQ(mysystem::shownFileName(ordinary), mysystem::formatFileName(ordinary));
        EXPECT_EQ(mysystem::shownWebName(ordinary), mysystem::formatWebName(ordinary));
    }
}

// Trimming comes before the straight quotes are removed, which is why blanks inside the quotes
// survive: "\" a \"" gives " a ". Line breaks vanish without leaving a blank, so two lines run
// together as "lineone". Curly quotes are kept.
TEST(MysystemTexts, Clean)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("\"Top\" Dog"), QStringLiteral("Top Dog")},
        {QStringLiteral("\" a \""), QStringLiteral(" a ")},
        {QStringLiteral("  line\r\none\n  "), QStringLiteral("lineone")},
        {QStringLiteral("\u201Ccurly\u201D"), QStringLiteral("\u201Ccurly\u201D")},
        {QString(), QString()},
    };
    for (const auto& [text, cleaned] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(mysystem::clean(text), cleaned);
    }
}

TEST(MysystemTexts, HasDiacritics)
{
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("Jos\u00e9"), true},  {QStringLiteral("\u00c7A"), true},
        {QStringLiteral("S\u00f8ren"), false}, {QStringLiteral("Bella"), false},
        {QString(), false},                    {QStringLiteral("\u0178"), true},
        {QStringLiteral("\u00e6\u00df\u0153\u0142\u0161\u00d7\u00f7\u00d0\u00de"), false},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(mysystem::HasDiacritics(text), expected);
    }

    // The whole set, and nothing else in the Latin-1 letters.
    const QString set = QStringLiteral(
        "\u00e0\u00e1\u00e2\u00e3\u00e4\u00e5\u00e8\u00e9\u00ea\u00eb\u00ec\u00ed\u00ee\u00ef\u00f2\u00f3\u00f4\u00f5"
        "\u00f6\u00f9\u00fa\u00fb\u00fc\u00fd\u00ff\u00f1\u00e7"
        "\u00c0\u00c1\u00c2\u00c3\u00c4\u00c5\u00c8\u00c9\u00ca\u00cb\u00cc\u00cd\u00ce\u00cf\u00d2\u00d3\u00d4\u00d5"
        "\u00d6\u00d9\u00da\u00db\u00dc\u00dd\u0178\u00d1\u00c7");
    // Guards the list itself: 27 small letters and the same 27 as capitals. A letter lost or
    // doubled while editing would otherwise weaken the loop below.
    ASSERT_EQ(set.size(), 54);
    for (char16_t c = 0x20; c <= 0x17F; ++c) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_EQ(mysystem::HasDiacritics(QString(QChar(c))), set.contains(QChar(c)));
    }
}

} // namespace
