#include "base/programsettings.h"

#include "support/basevarguard.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ProgramSettings, DatabaseKeyDefaultsAndIsKeptPrivately)
{
    BaseVarGuard guard;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    baseVar().appDataFolder.clear();
    EXPECT_EQ(programSettings::databaseKey(), QByteArray("mulbertona"));

    baseVar().appDataFolder = dir.path();
    EXPECT_EQ(programSettings::databaseKey(), QByteArray("mulbertona"));
    programSettings::setDatabaseKey("another key");
    EXPECT_EQ(programSettings::databaseKey(), QByteArray("another key"));
    const QString file = dir.filePath(QStringLiteral("ostrevane.ini"));
    EXPECT_EQ(QFile::permissions(file) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

    programSettings::setDatabaseKey(QByteArray());
    EXPECT_EQ(programSettings::databaseKey(), QByteArray("mulbertona"));
}

TEST(ProgramSettings, BackgroundsPageIsASettingWithAReservedDefault)
{
    BaseVarGuard guard;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    baseVar().appDataFolder = dir.path();
    const QUrl defaultPage(QStringLiteral("https://www.ostrevane.invalid/backgrounds"));
    EXPECT_EQ(programSettings::backgroundsPageUrl(), defaultPage);

    const QUrl page(QStringLiteral("https://example.org/more-backgrounds"));
    programSettings::setBackgroundsPageUrl(page);
    EXPECT_EQ(programSettings::backgroundsPageUrl(), page);

    // A broken value in the file falls back to the default.
    QSettings(dir.filePath(QStringLiteral("ostrevane.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("network/backgroundsPage"), QStringLiteral("javascript:alert(1)"));
    EXPECT_EQ(programSettings::backgroundsPageUrl(), defaultPage);
}

} // namespace
