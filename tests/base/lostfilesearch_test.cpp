/*
 * Checks the folder search both ways it can be run: through start() and the finished signal, which
 * waitForResult turns into a returned value, and through the static walk(), which is handed its
 * stop flag and deadline directly. Results are compared with Tree's expected() as ordered lists,
 * so a change in the order of found files fails here too.
 */
#include "base/lostfilesearch.h"

#include "base/lostfiletree.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using lostFileTree::paths;
using lostFileTree::Tree;
using lostFileTree::waitForResult;

TEST(LostFileSearch, FindsMatchingFilesInNestedFoldersIgnoringLetterCase)
{
    Tree tree;
    LostFileSearch search;
    ASSERT_TRUE(search.start(tree.root, QStringLiteral("*.qbx")));
    const auto result = waitForResult(&search);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->errorCode, 0);
    EXPECT_FALSE(result->stopped);
    EXPECT_EQ(paths(*result), tree.expected());
    ASSERT_FALSE(result->files.isEmpty());
    // files[1] is a.qbx, since .hidden/d.qbx comes first in expected(); its content "12345" gives
    // the size 5.
    EXPECT_EQ(result->files[1].size, 5);
    EXPECT_EQ(result->files[1].lastModified, QFileInfo(tree.root + "/a.qbx").lastModified());
    EXPECT_FALSE(search.isRunning());
}

TEST(LostFileSearch, WalkEndsWhenStoppedOrOutOfTime)
{
    Tree tree;
    const std::atomic<bool> raised{true};
    const auto stopped = LostFileSearch::walk(tree.root, QStringLiteral("*.qbx"), raised, QDeadlineTimer::Forever);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_FALSE(stopped.timedOut);
    EXPECT_TRUE(stopped.files.isEmpty());

    const std::atomic<bool> lowered{false};
    // A deadline of 0 has expired before the walk begins. Running out of time sets stopped as well
    // as timedOut, whereas the raised flag above sets stopped alone.
    const auto late = LostFileSearch::walk(tree.root, QStringLiteral("*.qbx"), lowered, QDeadlineTimer(0));
    EXPECT_TRUE(late.stopped);
    EXPECT_TRUE(late.timedOut);
    EXPECT_TRUE(late.files.isEmpty());
}

TEST(LostFileSearch, StopIsReportedAndTheObjectCanRunAgain)
{
    Tree tree;
    LostFileSearch search;
    ASSERT_TRUE(search.start(tree.root, QStringLiteral("*.qbx")));
    search.stop();
    const auto first = waitForResult(&search);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->stopped);

    // A new run has its own stop token.
    ASSERT_TRUE(search.start(tree.root, QStringLiteral("*.qbx")));
    const auto second = waitForResult(&search);
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(second->stopped);
    EXPECT_EQ(paths(*second), tree.expected());
}

TEST(LostFileSearch, MissingFolderGivesItsErrorNumber)
{
    QTemporaryDir dir;
    LostFileSearch search;
    // start() accepts a folder that does not exist; the failure comes later, inside the result.
    ASSERT_TRUE(search.start(dir.filePath("gone"), QStringLiteral("*.qbx")));
    const auto result = waitForResult(&search);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->errorCode, ENOENT);
    EXPECT_TRUE(result->files.isEmpty());
}

} // namespace
