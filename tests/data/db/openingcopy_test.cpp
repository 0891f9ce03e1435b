// The undo copy an opening makes beside it: whatever would change the file
// while the copy runs waits for it, so the copy holds the file as it was.
#include "data/db/undodata.h"

#include "base/programsettings.h"
#include "data/db/database.h"
#include "data/db/filecopies.h"
#include "data/herd/encryption.h"

#include "support/basevarguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

namespace {

// A file that cannot be opened gives a marker text rather than empty bytes, so it is not mistaken
// for an empty file in the comparisons.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// An empty key makes a plain herd, which the encrypting case starts from. The one row, Bella, is
// what readNames looks for and transactionOfTwo renames. An ASSERT that fails here returns from
// this helper only, not from the test that called it.
void makeHerd(const QString& path, const QByteArray& key)
{
    db::Connection c;
    ASSERT_TRUE(c.open(path, key, true)) << c.lastError().toStdString();
    ASSERT_TRUE(c.exec(QStringLiteral("CREATE TABLE tree (id integer PRIMARY KEY, name varchar)")));
    ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Bella')")));
}

// Polls `condition` for up to ten seconds; a test that waits in vain fails
// instead of hanging.
bool within(const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        // The deadline is looked at only after the condition has failed, so the condition is tried
        // at least once.
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Like the other acts, it opens a connection of its own, because it runs on a second thread.
bool insertCora(const QString& path, const QByteArray& key)
{
    db::Connection c;
    return c.open(path, key) && c.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Cora')"));
}

// If either statement fails, the commit is skipped and the act reports failure.
bool transactionOfTwo(const QString& path, const QByteArray& key)
{
    db::Connection c;
    if (!c.open(path, key) || !c.begin()) return false;
    const bool written = c.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Cora')"))
                         && c.exec(QStringLiteral("UPDATE tree SET name = 'Bea' WHERE name = 'Bella'"));
    return written && c.commit();
}

bool encryptInPlace(const QString& path, const QByteArray& key) { return encryption::encryptFile(path, key); }

// With a single row group_concat adds no separator, so the text is exactly "Bella"; a second row
// would make this false.
bool readNames(const QString& path, const QByteArray& key)
{
    db::Connection c;
    if (!c.open(path, key)) return false;
    db::Statement s = c.prepare(QStringLiteral("SELECT group_concat(name) FROM tree"));
    return s.step() == db::Statement::Step::Row && s.text(0) == QStringLiteral("Bella");
}

// What another thread does to the file while the copy is held.
struct Beside {
    const char* name;
    bool plainFile;  // the herd is not encrypted yet
    bool (*act)(const QString& path, const QByteArray& key);
    bool changesTheFile;  // and must therefore wait for the copy
};

void PrintTo(const Beside& beside, std::ostream* os) { *os << beside.name; }

class OpeningCopyTest : public ::testing::TestWithParam<Beside> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dataDir.isValid());
        ASSERT_TRUE(appDir.isValid());
        // startAtOpening is given no folder, while `copy` is worked out from appDir, so both have
        // to mean the same place.
        baseVar().appDataFolder = appDir.path();
        key = programSettings::databaseKey();
        source = dataDir.filePath(QStringLiteral("Herd.qbx"));
        copy = undoData::copyPathFor(source, appDir.path());
    }
    void TearDown() override
    {
        // Waiting comes first: a copy still running could use the pause or the two folders, which
        // go away with the fixture.
        undoData::waitForFinished();
        (void)undoData::setOpeningCopyPause({});
    }

    BaseVarGuard guard;
    QTemporaryDir dataDir;
    QTemporaryDir appDir;
    QByteArray key;
    QString source;
    QString copy;
};

// The pause runs while the copy holds the file. It starts the act on a second thread, watches
// whether that thread waits or finishes, and reads the file's bytes before letting the copy go on.
TEST_P(OpeningCopyTest, WhatWouldChangeTheFileWaitsUntilTheCopyHoldsItAsItWas)
{
    const Beside& beside = GetParam();
    makeHerd(source, beside.plainFile ? QByteArray() : key);
    const QByteArray before = bytesOf(source);

    // Declared outside the pause so that the thread outlives it and can be joined once the copy is
    // over.
    std::thread other;
    std::atomic<bool> done{false};
    std::atomic<bool> succeeded{false};
    bool waited = false;
    bool finishedDuringCopy = false;
    QByteArray duringCopy;
    (void)undoData::setOpeningCopyPause([&] {
        other = std::thread([&] {
            // Stored before `done`, so whoever sees `done` set also sees the outcome.
            succeeded = beside.act(source, key);
            done = true;
        });
        // The poll also ends when the act finishes, to fail early. An act that went straight
        // through sets `done`, and the second test of it then makes `waited` false.
        if (beside.changesTheFile)
            waited = within([&] { return fileCopies::waitingWriters() == 1 || done.load(); }) && !done.load();
        else
            finishedDuringCopy = within([&] { return done.load(); });
        duringCopy = bytesOf(source);
    });
    const undoData::StartResult started = undoData::startAtOpening(source);
    undoData::waitForFinished();
    ASSERT_TRUE(other.joinable()) << "the copy never held the file";
    // Joining inside the pause would deadlock: the act waits for the copy, and the copy for the
    // pause.
    other.join();

    EXPECT_EQ(started.state, undoData::Started::Copied) << started.reason.toStdString();
    EXPECT_TRUE(succeeded.load());
    EXPECT_EQ(duringCopy, before);
    EXPECT_EQ(bytesOf(copy), before) << "the copy is the file as it was before the opening";
    if (beside.changesTheFile) {
        EXPECT_TRUE(waited) << "it waited for the copy";
        EXPECT_NE(bytesOf(source), before) << "and changed the file once the copy was in place";
    } else {
        EXPECT_TRUE(finishedDuringCopy) << "a reader goes on beside the copy";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OpeningCopyTest,
                         ::testing::Values(Beside{"a statement", false, insertCora, true},
                                           Beside{"a transaction", false, transactionOfTwo, true},
                                           Beside{"encrypting in place", true, encryptInPlace, true},
                                           Beside{"a reader", false, readNames, false}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "encrypting in place" becomes "encrypting_in_place".
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

// A suite for tests without a parameter: they share the set-up, but must not call GetParam().
class OpeningCopyFileTest : public OpeningCopyTest {};

TEST_F(OpeningCopyFileTest, AFileReplacedUnderItsNameWhileTheCopyRunsLeavesTheCopyAsTheFileWas)
{
    makeHerd(source, key);
    const QByteArray before = bytesOf(source);
    const QString other = dataDir.filePath(QStringLiteral("Other.qbx"));
    makeHerd(other, key);
    // The extra row makes the replacement differ from the source in content.
    ASSERT_TRUE(insertCora(other, key));
    (void)undoData::setOpeningCopyPause([&] {
        // The rename gives the name to another file, while the old one lives on for whoever has it
        // open. A copy that went back to the name halfway would pick up the wrong bytes.
        ASSERT_EQ(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(source).constData()), 0);
    });
    EXPECT_EQ(undoData::startAtOpening(source).state, undoData::Started::Copied);
    undoData::waitForFinished();
    EXPECT_EQ(bytesOf(copy), before);
    // Shows that the replacement really took place.
    EXPECT_NE(bytesOf(source), before);
}

TEST_F(OpeningCopyFileTest, AFileTheCopyCannotHoldFailsAndLeavesNoOlderCopy)
{
    makeHerd(source, key);
    // This first opening leaves the older copy that the failing one below must remove.
    ASSERT_EQ(undoData::startAtOpening(source).state, undoData::Started::Copied);
    undoData::waitForFinished();
    ASSERT_TRUE(QFileInfo::exists(copy));
    // Newer than the copy and no database under the key.
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(QByteArray(4096, 'x')), 4096);
        // Bytes still buffered would be written at closing and move the modification time set
        // next.
        ASSERT_TRUE(file.flush());
        // The file is rewritten moments after the copy was made; five seconds put it clearly
        // later, however coarse the file system's times are.
        ASSERT_TRUE(file.setFileTime(QFileInfo(copy).lastModified().addSecs(5), QFileDevice::FileModificationTime));
    }

    const undoData::StartResult started = undoData::startAtOpening(source);
    undoData::waitForFinished();
    EXPECT_EQ(started.state, undoData::Started::Failed);
    EXPECT_FALSE(started.reason.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(copy)) << "an older copy would undo more than the opening";
}

} // namespace
