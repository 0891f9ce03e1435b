// Setting the data folder back to the default one, for this run and the next start.

#include "data/settings/configfile.h"
#include "data/herd/programfolders.h"

#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DataFolderResetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        documents_ = root_.filePath(QStringLiteral("Documents"));
        appData_ = root_.filePath(QStringLiteral("app"));
        ASSERT_TRUE(QDir().mkpath(documents_));
        ASSERT_TRUE(QDir().mkpath(appData_));
        chosen_ = root_.filePath(QStringLiteral("Chosen"));
        ASSERT_TRUE(QDir().mkpath(chosen_));
    }

    QString defaultFolder() const { return QDir(documents_).filePath(QStringLiteral("Velmoran")); }
    QString config() const { return configFile::path(appData_); }
    // The reset as the open page runs it; the folder it settles on.
    QString reset() const
    {
        const startup::DataFolder folder = startup::resetVelmoranFolder(documents_, appData_);
        EXPECT_TRUE(folder.made);
        EXPECT_EQ(folder.children.backups, QDir::toNativeSeparators(QDir(folder.folder).filePath(QStringLiteral("Backups"))));
        return folder.folder;
    }

    BaseVarGuard guard_;
    ScriptedMessages messages_;
    QTemporaryDir root_;
    QString documents_;
    QString appData_;
    QString chosen_;
};

TEST_F(DataFolderResetTest, TheConfigurationNamesTheDefaultFolderAndKeepsItsOtherLines)
{
    configFile::Values before;
    before.top = 10;
    before.left = 20;
    before.height = 600;
    before.width = 900;
    before.fontSize = 14;
    before.dataFolder = chosen_;
    before.checkForUpdates = true;
    before.calendarAtStart = true;
    ASSERT_TRUE(configFile::write(config(), before));

    EXPECT_EQ(reset(), defaultFolder());
    EXPECT_TRUE(QFileInfo(QDir(defaultFolder()).filePath(QStringLiteral("Backups"))).isDir());
    configFile::Values expected = before;
    expected.dataFolder = defaultFolder();
    EXPECT_EQ(testfiles::readFile(config()), configFile::format(expected));
    EXPECT_TRUE(messages_.texts().isEmpty());

    // The next start reads the default folder.
    const startup::StartValues next = startup::getConfigFile(documents_, appData_);
    EXPECT_TRUE(next.dataFolder.made);
    EXPECT_EQ(next.dataFolder.folder, defaultFolder());
}

TEST_F(DataFolderResetTest, WithoutAConfigurationNoneIsMade)
{
    EXPECT_EQ(reset(), defaultFolder());
    EXPECT_FALSE(QFileInfo::exists(config()));
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(DataFolderResetTest, AConfigurationThatCannotBeRewrittenIsReported)
{
    // A folder by the file's name: it can be neither read nor replaced.
    ASSERT_TRUE(QDir().mkpath(config()));
    EXPECT_EQ(reset(), defaultFolder());
    EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("The data folder could not be saved in the configuration "
                                                            "file.\n")
                                             + QDir::toNativeSeparators(config())});
}

} // namespace
