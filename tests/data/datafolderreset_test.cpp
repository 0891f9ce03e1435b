// Setting the data folder back to the default one, for this run and the next start.

#include "data/configfile.h"
#include "data/programfolders.h"
#include "data/publicvar.h"

#include "support/publicvarguard.h"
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
        publicVar.sysDocs = root_.filePath(QStringLiteral("Documents"));
        publicVar.appDataFolder = root_.filePath(QStringLiteral("app"));
        ASSERT_TRUE(QDir().mkpath(publicVar.sysDocs));
        ASSERT_TRUE(QDir().mkpath(publicVar.appDataFolder));
        chosen_ = root_.filePath(QStringLiteral("Chosen"));
        ASSERT_TRUE(QDir().mkpath(chosen_));
        publicVar.VelmoranFolder = chosen_;
    }

    QString defaultFolder() const { return QDir(publicVar.sysDocs).filePath(QStringLiteral("Velmoran")); }

    PublicVarGuard guard_;
    ScriptedMessages messages_;
    QTemporaryDir root_;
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
    ASSERT_TRUE(configFile::write(configFile::path(), before));

    EXPECT_TRUE(startup::resetVelmoranFolder());
    EXPECT_EQ(publicVar.VelmoranFolder, defaultFolder());
    EXPECT_TRUE(QFileInfo(QDir(defaultFolder()).filePath(QStringLiteral("Backups"))).isDir());
    configFile::Values expected = before;
    expected.dataFolder = defaultFolder();
    EXPECT_EQ(testfiles::readFile(configFile::path()), configFile::format(expected));
    EXPECT_TRUE(messages_.texts().isEmpty());

    // The next start reads the default folder.
    publicVar.VelmoranFolder = chosen_;
    EXPECT_TRUE(startup::getConfigFile());
    EXPECT_EQ(publicVar.VelmoranFolder, defaultFolder());
}

TEST_F(DataFolderResetTest, WithoutAConfigurationNoneIsMade)
{
    EXPECT_TRUE(startup::resetVelmoranFolder());
    EXPECT_EQ(publicVar.VelmoranFolder, defaultFolder());
    EXPECT_FALSE(QFileInfo::exists(configFile::path()));
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(DataFolderResetTest, AConfigurationThatCannotBeRewrittenIsReported)
{
    // A folder by the file's name: it can be neither read nor replaced.
    ASSERT_TRUE(QDir().mkpath(configFile::path()));
    EXPECT_TRUE(startup::resetVelmoranFolder());
    EXPECT_EQ(publicVar.VelmoranFolder, defaultFolder());
    EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("The data folder could not be saved in the configuration "
                                                            "file.\n")
                                             + QDir::toNativeSeparators(configFile::path())});
}

} // namespace
