#include "base/programsettings.h"

#include "support/basevarguard.h"

#include <QFile>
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

} // namespace
