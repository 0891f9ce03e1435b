#include "base/programsettings.h"

#include "support/basevarguard.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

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

TEST(ProgramSettings, SupportFormTakesOnlySecureAddresses)
{
    BaseVarGuard guard;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    baseVar().appDataFolder = dir.path();
    const QUrl defaultForm(QStringLiteral("https://www.ostrevane.invalid/email.php"));
    EXPECT_EQ(programSettings::supportFormUrl(), defaultForm);

    struct Case {
        const char* stored;  // written straight into the settings file
        QUrl read;
    };
    const std::vector<Case> cases{
        {"https://help.example.org/form.php", QUrl(QStringLiteral("https://help.example.org/form.php"))},
        {"HTTPS://help.example.org/f", QUrl(QStringLiteral("https://help.example.org/f"))},
        {"http://help.example.org/form.php", defaultForm},  // the message would travel in clear
        {"ftp://help.example.org/form.php", defaultForm},
        {"https:///no-host", defaultForm},
        {"", defaultForm},
    };
    const QString file = dir.filePath(QStringLiteral("ostrevane.ini"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("network/supportForm"), QString::fromLatin1(c.stored));
        EXPECT_EQ(programSettings::supportFormUrl(), c.read);
    }

    // The setter refuses what the reader would refuse.
    programSettings::setSupportFormUrl(QUrl(QStringLiteral("https://help.example.org/x")));
    EXPECT_EQ(programSettings::supportFormUrl(), QUrl(QStringLiteral("https://help.example.org/x")));
    programSettings::setSupportFormUrl(QUrl(QStringLiteral("http://help.example.org/x")));
    EXPECT_EQ(programSettings::supportFormUrl(), defaultForm);
    EXPECT_FALSE(QSettings(file, QSettings::IniFormat).contains(QStringLiteral("network/supportForm")));
}

TEST(ProgramSettings, SupportRecipientIsANameWithTheSupportAddress)
{
    BaseVarGuard guard;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    baseVar().appDataFolder = dir.path();
    const QString defaultRecipient =
        QStringLiteral("Ostrevane Support <") + programSettings::supportEmail() + QLatin1Char('>');
    EXPECT_EQ(programSettings::supportRecipient(), defaultRecipient);

    struct Case {
        const char* set;
        const char* read;  // empty: the default
    };
    const std::vector<Case> cases{
        {"Herd Help <help@example.org>", "Herd Help <help@example.org>"},
        {"A <a@b>", "A <a@b>"},
        {"help@example.org", ""},             // no display name
        {"<help@example.org>", ""},
        {"Herd Help <help.example.org>", ""}, // no address
        {"Herd Help <help@example.org", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        programSettings::setSupportRecipient(QString::fromLatin1(c.set));
        const QString expected = *c.read ? QString::fromLatin1(c.read) : defaultRecipient;
        EXPECT_EQ(programSettings::supportRecipient(), expected);
        QSettings(dir.filePath(QStringLiteral("ostrevane.ini")), QSettings::IniFormat)
            .setValue(QStringLiteral("network/supportRecipient"), QString::fromLatin1(c.set));
        EXPECT_EQ(programSettings::supportRecipient(), expected) << "read from the file";
    }
}

} // namespace
