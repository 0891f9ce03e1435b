/*
 * Tests the copying of a data file into an application folder, first through copyWhenNewer, which
 * hands its result to the caller, then through start, which takes its paths and switches from
 * publicVar and leaves the copying to run on. The fixture gives each test a fresh source file and
 * a target folder that does not exist yet. The first test sets modification times by hand, so that
 * its results do not hang on how fast it runs. After start, waitForFinished has to come before any
 * look at the copy.
 */
#include "data/undodata.h"

#include "app/publicvar.h"
#include "data/user.h"

#include "support/publicvarguard.h"
#include "support/testfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Append opens the file for writing without emptying it, so only the time changes. A failed ASSERT
// leaves just this helper; the calling test runs on.
void setModified(const QString& path, const QDateTime& when)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

class UndoDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dataDir.isValid());
        ASSERT_TRUE(appDir.isValid());
        source = dataDir.filePath(QStringLiteral("Herd.qbx"));
        folder = appDir.filePath(QStringLiteral("nested/app"));  // made when missing
        copy = QDir(folder).filePath(QStringLiteral("Herd.qbx"));
        testfiles::writeFile(source, QByteArray("first contents"));
    }

    PublicVarGuard guard;
    QTemporaryDir dataDir;
    QTemporaryDir appDir;
    QString source;
    QString folder;
    QString copy;
};

TEST_F(UndoDataTest, CopiesAndReplacesTheCopyOnlyWhenTheFileIsNewer)
{
    using undoData::CopyResult;
    const QDateTime now = QDateTime::currentDateTime();
    ASSERT_EQ(undoData::copyWhenNewer(source, folder), CopyResult::Copied);
    EXPECT_EQ(testfiles::readFile(copy), QByteArray("first contents"));

    // The file is older than the copy: the copy stays.
    testfiles::writeFile(source, QByteArray("second contents"));
    // 3600 seconds back against 60: the file is 3540 seconds older than its copy. The contents
    // differ, so time alone decides.
    setModified(source, now.addSecs(-3600));
    setModified(copy, now.addSecs(-60));
    EXPECT_EQ(undoData::copyWhenNewer(source, folder), CopyResult::NotNewer);
    EXPECT_EQ(testfiles::readFile(copy), QByteArray("first contents"));

    // A write under way (its journal beside the file) is waited for, then given up.
    setModified(source, now.addSecs(-10));
    // The file is now 50 seconds newer than the copy (10 against 60 back), so the journal alone
    // holds the copying up.
    testfiles::writeFile(source + QStringLiteral("-journal"), QByteArray("journal"));
    EXPECT_EQ(undoData::copyWhenNewer(source, folder, 1), CopyResult::Busy);
    EXPECT_EQ(testfiles::readFile(copy), QByteArray("first contents"));
    ASSERT_TRUE(QFile::remove(source + QStringLiteral("-journal")));

    // Only the journal has gone since Busy, so giving up must have left the file still due for
    // copying.
    EXPECT_EQ(undoData::copyWhenNewer(source, folder), CopyResult::Copied);
    EXPECT_EQ(testfiles::readFile(copy), QByteArray("second contents"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Herd.qbx")});  // no temporary left

    EXPECT_EQ(undoData::copyWhenNewer(dataDir.filePath(QStringLiteral("missing.qbx")), folder), CopyResult::Failed);
    EXPECT_EQ(undoData::copyWhenNewer(QString(), folder), CopyResult::Failed);
}

TEST_F(UndoDataTest, StartsOnlyWhenAutoSaveIsOnOrForced)
{
    struct Case {
        const char* what;
        std::optional<QString> autoSave;  // nothing: no settings record
        bool overwrite;
        bool withPath;
        bool started;
    };
    // The case with empty auto-save holds a QString() inside the optional, so settings exist with
    // an empty value; only std::nullopt leaves publicVar.U null.
    const std::vector<Case> cases{
        {"auto-save true", QStringLiteral("true"), false, true, true},
        {"auto-save TRUE", QStringLiteral("TRUE"), false, true, true},
        {"auto-save off", QStringLiteral("False"), false, true, false},
        {"auto-save empty", QString(), false, true, false},
        {"forced", QStringLiteral("False"), true, true, true},
        {"forced without settings", std::nullopt, true, true, true},
        {"no settings", std::nullopt, false, true, false},
        {"no open file", QStringLiteral("True"), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy left by the case before would pass for one made now.
        QFile::remove(copy);
        publicVar.U.reset();
        if (c.autoSave) {
            publicVar.U = std::make_shared<User>();
            publicVar.U->autoSave = *c.autoSave;
        }
        publicVar.overwriteAutosave = c.overwrite;
        publicVar.DataPath = c.withPath ? source : QString();
        publicVar.appDataFolder = folder;
        EXPECT_EQ(undoData::start(), c.started);
        // The copying must have ended before the copy is looked for and before the next case
        // changes publicVar.
        undoData::waitForFinished();
        EXPECT_EQ(QFile::exists(copy), c.started);
    }
}

TEST_F(UndoDataTest, TheCallerNeverWaitsAndRequestsDuringACopyAreServed)
{
    publicVar.U = std::make_shared<User>();
    publicVar.U->autoSave = QStringLiteral("True");
    publicVar.DataPath = source;
    publicVar.appDataFolder = folder;

    // A write is under way: the start returns at once, the copy waits for it.
    const QString journal = source + QStringLiteral("-journal");
    testfiles::writeFile(journal, QByteArray("journal"));
    // This same thread removes the journal further down, so a start that waited for it would hold
    // up its own release.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(undoData::start());
    // Written while the journal still stands: a copy taken too early would hold the first
    // contents.
    testfiles::writeFile(source, QByteArray("written meanwhile"));
    ASSERT_TRUE(QFile::remove(journal));
    undoData::waitForFinished();
    EXPECT_EQ(testfiles::readFile(copy), QByteArray("written meanwhile"));
}

}  // namespace
