#include "base/lostfilesearch.h"

#include "widgets/frmlargemessage.h"
#include "widgets/frmwait.h"
#include "base/mysystem_files.h"
#include "widgets/lostfiles.h"
#include "support/scriptedmessages.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "support/testfiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <ostream>

namespace {

using testfiles::writeFile;

// Runs the event loop until the search reports, with a generous bound so a
// broken search fails the test instead of hanging it.
std::optional<LostFileSearch::Result> waitForResult(LostFileSearch* search)
{
    std::optional<LostFileSearch::Result> result;
    QEventLoop loop;
    QObject::connect(search, &LostFileSearch::finished, &loop, [&](const LostFileSearch::Result& r) {
        result = r;
        loop.quit();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

QStringList paths(const LostFileSearch::Result& result)
{
    QStringList list;
    for (const auto& file : result.files) list << file.path;
    return list;
}

// A tree with database files at several depths, files that only look like
// them, and a link to a folder outside that must not be followed.
struct Tree {
    QTemporaryDir dir;
    QString root = dir.filePath("root");
    Tree()
    {
        writeFile(root + "/a.qbx", "12345");
        writeFile(root + "/sub/B.QBX", "x");
        writeFile(root + "/sub/deep/c.Qbx", "x");
        writeFile(root + "/.hidden/d.qbx", "x");
        writeFile(root + "/sub/notes.txt", "x");
        writeFile(root + "/x.qbx.bak", "x");
        QDir().mkpath(root + "/folder.qbx");
        writeFile(dir.filePath("outside/e.qbx"), "x");
        QFile::link(dir.filePath("outside"), root + "/link");
        QFile::link(dir.filePath("outside/e.qbx"), root + "/linked.qbx");
    }
    QStringList expected() const
    {
        return {root + "/.hidden/d.qbx", root + "/a.qbx", root + "/sub/B.QBX", root + "/sub/deep/c.Qbx"};
    }
};

// Sets HOME for one test and puts it back.
class HomeGuard {
public:
    explicit HomeGuard(const QString& home) : previous_(qgetenv("HOME")) { qputenv("HOME", QFile::encodeName(home)); }
    ~HomeGuard() { qputenv("HOME", previous_); }
    HomeGuard(const HomeGuard&) = delete;
    HomeGuard& operator=(const HomeGuard&) = delete;

private:
    QByteArray previous_;
};

void closeWindows()
{
    if (frmLargeMessage::isOpen()) frmLargeMessage::instance()->close();
    frmWait::closeIfOpen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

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
    ASSERT_TRUE(search.start(dir.filePath("gone"), QStringLiteral("*.qbx")));
    const auto result = waitForResult(&search);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->errorCode, ENOENT);
    EXPECT_TRUE(result->files.isEmpty());
}

TEST(ShellFindFile, ShowsTheInstructionsAndOneLinePerFile)
{
    Tree tree;
    HomeGuard home(tree.root);
    ScriptedMessages msgs;
    const QPointer<LostFileSearch> search = mysystem::shellFindFile(QStringLiteral("*.qbx"));
    ASSERT_TRUE(search);
    EXPECT_TRUE(frmWait::isOpen());
    ASSERT_TRUE(waitForResult(search).has_value());

    ASSERT_TRUE(frmLargeMessage::isOpen());
    EXPECT_TRUE(frmLargeMessage::instance()->isVisible());
    const QStringList lines = frmLargeMessage::instance()->txtDisplay->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4 + 4 + 1);  // instructions, files, and the end of the last line
    EXPECT_EQ(lines[0], QStringLiteral("All files listed under their location."));
    EXPECT_EQ(lines[1], QStringLiteral("Take note of the last modified date/time, size and location of the most recent file"));
    EXPECT_EQ(lines[2], QStringLiteral("Open the location in Explorer/Finder and drag the file to your main "));
    EXPECT_EQ(lines[3], QStringLiteral("program window to add it to your database location."));
    const QStringList expected = tree.expected();
    for (int i = 0; i < expected.size(); ++i) EXPECT_TRUE(lines[4 + i].startsWith(expected[i] + '\t')) << i;
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral("\t5 bytes")));
    EXPECT_EQ(lines.last(), QString());
    EXPECT_TRUE(msgs.texts().isEmpty());
    closeWindows();
}

TEST(ShellFindFile, UnsearchableHomeShowsTheErrorCode)
{
    QTemporaryDir dir;
    HomeGuard home(dir.filePath("gone"));
    ScriptedMessages msgs;
    const QPointer<LostFileSearch> search = mysystem::shellFindFile(QStringLiteral("*.qbx"));
    ASSERT_TRUE(search);
    ASSERT_TRUE(waitForResult(search).has_value());
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Error code: ") + QString::number(ENOENT)});
    EXPECT_FALSE(frmLargeMessage::isOpen());
    closeWindows();
}

TEST(ShellFindFile, StopButtonEndsTheSearch)
{
    Tree tree;
    HomeGuard home(tree.root);
    ScriptedMessages msgs;
    const QPointer<LostFileSearch> search = mysystem::shellFindFile(QStringLiteral("*.qbx"));
    ASSERT_TRUE(search);
    frmWait::instance()->btnStop->click();
    const auto result = waitForResult(search);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->stopped);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(search.isNull());  // the search gives itself up once shown
    closeWindows();
}

} // namespace
