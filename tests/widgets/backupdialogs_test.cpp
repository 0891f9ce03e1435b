#include "widgets/backupdialogs.h"

#include "data/herd/backup.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"

#include "support/publicvarguard.h"
#include "support/scriptedchooser.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

using messages::Answer;

// A data folder with one picture and an empty local backup folder, and an
// open herd whose settings take the backup path.
class BackupDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString data = dir.filePath(QStringLiteral("Velmoran"));
        publicVar.VelmoranFolder = data;
        publicVar.appDataFolder = dir.filePath(QStringLiteral("app"));
        publicVar.imageFolder = QDir(data).filePath(QStringLiteral("Pictures"));
        publicVar.backupFolder = QDir(data).filePath(QStringLiteral("Backups"));
        ASSERT_TRUE(QDir().mkpath(publicVar.backupFolder));
        testfiles::writeFile(QDir(publicVar.imageFolder).filePath(QStringLiteral("a.jpg")), "picture a");
    }

    Herd* herd() { return database.openHerd().get(); }

    QString todaysBackup() const
    {
        return QDir(publicVar.backupFolder).filePath(backupOptions::datedFolderName(QDate::currentDate(), 0));
    }

    PublicVarGuard guard;
    ScriptedMessages messages;
    QTemporaryDir dir;
    TestDatabase database;
};

TEST_F(BackupDialogsTest, BackupLocalBacksUpWhereTheChooserSays)
{
    QString startedIn;
    QString answer;
    const ScriptedChooser chooser([&](const QString&, const QString&, const QString& start) {
        startedIn = start;
        return answer;
    });
    backupDialogs::backupLocal(herd());  // cancelled
    EXPECT_EQ(startedIn, publicVar.backupFolder);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(todaysBackup()));

    answer = publicVar.backupFolder;
    messages.answer(Answer::No);
    backupDialogs::backupLocal(herd());
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].text, backupOptions::automaticBackupQuestion().text);
    EXPECT_TRUE(messages.shown()[0].question);
    EXPECT_FALSE(messages.shown()[1].question);
    EXPECT_TRUE(QFileInfo::exists(todaysBackup()));
}

TEST_F(BackupDialogsTest, TheBackupBeforeChangesIsMadeOnlyOnYes)
{
    struct Case {
        const char* what;
        Answer answer;
        QString backupPath;
        bool folderChosen;  // the chooser is asked
        bool backedUp;
    };
    const std::vector<Case> cases{
        {"no", Answer::No, QString(), false, false},
        {"yes, no backup path: the user chooses (and cancels)", Answer::Yes, QString(), true, false},
        {"yes, to the backup path, quietly", Answer::Yes, QStringLiteral("local"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(publicVar.backupFolder).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(publicVar.backupFolder));
        database.openHerd()->user().backupPath = c.backupPath.isEmpty() ? QString() : publicVar.backupFolder;
        bool chosen = false;
        const ScriptedChooser chooser([&](const QString&, const QString&, const QString&) {
            chosen = true;
            return QString();
        });
        ScriptedMessages shown;
        shown.answer(c.answer);
        backupDialogs::askBackup(herd());
        ASSERT_EQ(shown.shown().size(), 1u);
        EXPECT_EQ(shown.shown()[0].text, QStringLiteral("Do you want to backup before making changes to your database ?"));
        EXPECT_EQ(shown.shown()[0].title, QStringLiteral("Backup"));
        EXPECT_EQ(chosen, c.folderChosen);
        EXPECT_EQ(QFileInfo::exists(todaysBackup()), c.backedUp);
    }
}

} // namespace
