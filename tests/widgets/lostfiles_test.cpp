/*
 * Starts a search for lost files in a home folder of the test's choosing and checks the windows
 * and messages that come of it. Each test sets HOME, calls mysystem::shellFindFile, and lets
 * lostFileTree::waitForResult wait for the outcome. The search is held through a QPointer, since
 * it deletes itself after its result was shown.
 */
#include "widgets/lostfiles.h"

#include "base/lostfiletree.h"
#include "widgets/frmlargemessage.h"
#include "widgets/frmwait.h"
#include "support/scriptedmessages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

namespace {

using lostFileTree::Tree;
using lostFileTree::waitForResult;

// Sets HOME for one test and puts it back.
class HomeGuard {
public:
    // The old value is read in the initializer list, before the body overwrites it. The path is
    // encoded as the platform encodes file names.
    explicit HomeGuard(const QString& home) : previous_(qgetenv("HOME")) { qputenv("HOME", QFile::encodeName(home)); }
    ~HomeGuard() { qputenv("HOME", previous_); }
    // A copy would put HOME back a second time, perhaps in the middle of another test.
    HomeGuard(const HomeGuard&) = delete;
    HomeGuard& operator=(const HomeGuard&) = delete;

private:
    QByteArray previous_;
};

// Searches a home of the test's choosing; the windows close after each test.
class ShellFindFile : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (frmLargeMessage::isOpen()) frmLargeMessage::instance()->close();
        frmWait::closeIfOpen();
        // Deferred deletions wait for an event loop, and none need run between tests. Carrying
        // them out here keeps closed windows from reaching the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QPointer<LostFileSearch> searchHome(const QString& home)
    {
        // HOME has to be set before the search starts. The guard is a member, so it stays in force
        // after this function returns, while the search is still running.
        home_.emplace(home);
        return mysystem::shellFindFile(QStringLiteral("*.qbx"));
    }

    ScriptedMessages msgs;

private:
    std::optional<HomeGuard> home_;
};

TEST_F(ShellFindFile, ShowsTheInstructionsAndOneLinePerFile)
{
    Tree tree;
    const QPointer<LostFileSearch> search = searchHome(tree.root);
    ASSERT_TRUE(search);
    EXPECT_TRUE(frmWait::isOpen());
    ASSERT_TRUE(waitForResult(search).has_value());

    ASSERT_TRUE(frmLargeMessage::isOpen());
    EXPECT_TRUE(frmLargeMessage::instance()->isVisible());
    const QStringList lines = frmLargeMessage::instance()->txtDisplay->toPlainText().split(QLatin1Char('\n'));
    // The final line feed makes split give an empty last part, hence 9. The count is asserted
    // because the checks below index into the list.
    ASSERT_EQ(lines.size(), 4 + 4 + 1);  // instructions, files, and the end of the last line
    EXPECT_EQ(lines[0], QStringLiteral("All files listed under their location."));
    EXPECT_EQ(lines[1], QStringLiteral("Take note of the last modified date/time, size and location of the most recent file"));
    EXPECT_EQ(lines[2], QStringLiteral("Open the location in Explorer/Finder and drag the file to your main "));
    EXPECT_EQ(lines[3], QStringLiteral("program window to add it to your database location."));
    const QStringList expected = tree.expected();
    // The tab ends the path, so a longer name with the same beginning does not match.
    for (int i = 0; i < expected.size(); ++i) EXPECT_TRUE(lines[4 + i].startsWith(expected[i] + '\t')) << i;
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral("\t5 bytes")));
    EXPECT_EQ(lines.last(), QString());
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(ShellFindFile, UnsearchableHomeShowsTheErrorCode)
{
    QTemporaryDir dir;
    // The folder "gone" is never created, so the search fails with ENOENT.
    const QPointer<LostFileSearch> search = searchHome(dir.filePath("gone"));
    ASSERT_TRUE(search);
    ASSERT_TRUE(waitForResult(search).has_value());
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Error code: ") + QString::number(ENOENT)});
    EXPECT_FALSE(frmLargeMessage::isOpen());
}

TEST_F(ShellFindFile, StopButtonEndsTheSearch)
{
    Tree tree;
    const QPointer<LostFileSearch> search = searchHome(tree.root);
    ASSERT_TRUE(search);
    // Clicked before the test waits on the search, so the stop comes before its result is handled.
    frmWait::instance()->btnStop->click();
    const auto result = waitForResult(search);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->stopped);
    // The result is a copy of its own and outlives the search, whose deletion is carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(search.isNull());  // the search gives itself up once shown
}

} // namespace
