#include "windows/mainwindow/frmtree.h"
#include "support/openfile.h"
#include "windows/mainwindow/openpage.h"

#include "widgets/publicvar.h"
#include "windows/splash.h"
#include "windows/frmlanguage.h"
#include "base/datesettings.h"
#include "base/programsettings.h"
#include "data/herd/connectdata.h"
#include "data/db/database.h"
#include "data/db/schema.h"
#include "data/db/user.h"
#include "support/completesettings.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"
#include "support/publicvarguard.h"
#include "support/waitfor.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

namespace {

class FrmTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        publicVar.appDataFolder = folder.filePath(QStringLiteral("appdata"));
        publicVar.VelmoranFolder = folder.filePath(QStringLiteral("data"));
        publicVar.checkForUpdates = false;
        QDir().mkpath(publicVar.appDataFolder);
        window = frmTree::instance();
        window->show();
    }
    void TearDown() override
    {
        if (frmTree::existing()) frmTree::existing()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A herd file with a complete settings record in the data folder, where
    // the window opens it without a question; empty when it was not made.
    static QString herdInDataFolder()
    {
        QDir().mkpath(publicVar.VelmoranFolder);
        const QString path = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Herd.qbx"));
        db::Connection c;
        const bool made = c.open(path, programSettings::databaseKey(), true) && dataConnect::makeFields(c) &&
                          testSettings::writeCompleteSettings(c).isEmpty();
        EXPECT_TRUE(made) << c.lastError().toStdString();
        return made ? path : QString();
    }

    PublicVarGuard guard;
    QTemporaryDir folder;
    frmTree* window = nullptr;
};

TEST_F(FrmTreeTest, MenuCommandsOpenTheLanguageEditorAndTheAboutBox)
{
    ASSERT_NE(window->mnuLanguage, nullptr);
    window->mnuLanguage->trigger();
    EXPECT_TRUE(frmLanguage::isOpen());

    window->mnuAbout->trigger();
    frmSplash* about = frmSplash::openInstance();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    about->close();
}

TEST_F(FrmTreeTest, ShowsTheUpdateCheckTextWhenItIsPublished)
{
    window->openPage().chkUpdates->setChecked(true);
    publicVar.strVersionInfo = QStringLiteral("A newer version is available <b>now</b>");
    ASSERT_TRUE(testwait::until([&] { return window->openPage().lblUpdate->text() == publicVar.strVersionInfo; }, "the published text"));
    EXPECT_EQ(window->openPage().lblUpdate->textFormat(), Qt::PlainText);
    EXPECT_FALSE(window->tmrUpdate->isActive());
}

TEST_F(FrmTreeTest, QuitGoesThroughTheWindowsClose)
{
    QPointer<frmTree> watched = window;
    window->mnuExit->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("appdata/config"))));
}

TEST_F(FrmTreeTest, ClosingMakesTheAutomaticBackupWhenTheSettingsAskForOne)
{
    const QString target = folder.filePath(QStringLiteral("usb"));
    QDir().mkpath(target);
    const QString path = herdInDataFolder();
    ASSERT_FALSE(path.isEmpty());
    window->OpenFile(path, true);
    ASSERT_TRUE(window->openHerd());
    User& settings = window->openHerd()->user();
    settings.autoBackup = QStringLiteral("True");
    settings.backupPath = target;

    window->close();
    const QStringList dated = QDir(target + QStringLiteral("/Velmoran Backups")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_TRUE(dated.contains(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("(0)")))
        << dated.join(QLatin1Char(',')).toStdString();
}

// The dates are shown by the settings of the file the window holds, as they
// stand when shown; with no file held there are none.
TEST_F(FrmTreeTest, TheDatesFollowTheSettingsOfTheFileItHolds)
{
    const QString path = herdInDataFolder();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_FALSE(dateSettings::current().has_value());
    window->OpenFile(path, true);
    ASSERT_TRUE(window->openHerd());
    User& settings = window->openHerd()->user();
    settings.country = QStringLiteral("Canada");
    settings.showMonths = QStringLiteral("True");
    settings.lifeYears = 12;
    const std::optional<dateSettings::Values> held = dateSettings::current();
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->country, QStringLiteral("Canada"));
    EXPECT_TRUE(held->showMonths);
    EXPECT_EQ(held->lifeYears, 12);

    dataConnect::CloseData(&window->openHerd()->connection());
    EXPECT_FALSE(window->openHerd());
    EXPECT_FALSE(dateSettings::current().has_value());
}

TEST_F(FrmTreeTest, OpenFileConnectsTheDatabaseOrSaysItCannot)
{
    // Inside the data folder: opened where it lies, without a question.
    const QString path = herdInDataFolder();
    ASSERT_FALSE(path.isEmpty());
    window->OpenFile(path, true);
    EXPECT_EQ(openFilePath(), path);
    const std::shared_ptr<Herd> herd = window->openHerd();
    ASSERT_TRUE(herd && herd->connection().isOpen());
    EXPECT_EQ(dataConnect::getStoredVersion(herd->connection()), dataConnect::getVersion(false).toLongLong());
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("Herd.qbx")));

    // A name clicked on the open page is reported when it does not connect.
    ScriptedMessages msgs;
    const QString text = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Notes.qbx"));
    testfiles::writeFile(text, "not a database");
    window->OpenFile(QStringLiteral("Notes.qbx"), false);
    EXPECT_TRUE(openFilePath().isEmpty());
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Cannot connect to database\n") + text
                                        + QStringLiteral("\nThe file is damaged or not a database.")});
    EXPECT_EQ(testfiles::readFile(text), QByteArray("not a database"));
}

} // namespace
