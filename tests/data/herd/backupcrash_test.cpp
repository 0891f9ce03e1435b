// A process killed in the middle of a backup leaves the database whole and no
// half-written copy under a final name. The test runs its own executable again
// as a child that backs up in a loop, kills it with SIGKILL at a random moment
// and then checks the data folder and every finished copy.

#include "data/herd/backup.h"

#include "base/programsettings.h"
#include "data/db/database.h"

#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"
#include "support/waitfor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include "support/childtest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

const char* const folderVariable = "OSTREVANE_BACKUP_CRASH_FOLDER";
constexpr int kills = 10;
constexpr int animals = 1500;
constexpr int pictureCount = 12;
const QDate backupDay(2024, 3, 5);

// The test's folder holds "data" (the data folder), "app" and "Backups" (the backup root).
backupOptions::BackupSources sourcesIn(const QString& base, db::Connection* open)
{
    const QDir dir(base);
    return {dir.filePath(QStringLiteral("data")),         dir.filePath(QStringLiteral("app")),
            dir.filePath(QStringLiteral("data/Pictures")), dir.filePath(QStringLiteral("data/Docfiles")),
            dir.filePath(QStringLiteral("data/Backups")),  open, nullptr};
}

QString herdPath(const QString& base) { return QDir(base).filePath(QStringLiteral("data/Herd.qbx")); }

QByteArray pictureBytes(int i) { return QByteArray(200000, static_cast<char>('a' + i)); }

int rowCount(const QString& path)
{
    db::Connection c;
    if (!c.open(path, programSettings::databaseKey())) return -1;
    db::Statement s = c.prepare(QStringLiteral("SELECT count(*) FROM tree"));
    return s.step() == db::Statement::Step::Row ? s.text(0).toInt() : -1;
}

TEST(BackupCrashChild, BacksUpUntilKilled)
{
    const QString base = QFile::decodeName(qgetenv(folderVariable));
    if (base.isEmpty()) GTEST_SKIP() << "only runs as the child of the backup crash test";
    ScriptedMessages messages;
    std::printf("home %s\n", qgetenv("HOME").constData());
    db::Connection connection;
    ASSERT_TRUE(connection.open(herdPath(base), programSettings::databaseKey()));
    const backupOptions::BackupSources sources = sourcesIn(base, &connection);
    std::printf("go\n");
    std::fflush(stdout);
    const QString root = QDir(base).filePath(QStringLiteral("Backups"));
    for (qint64 round = 1;; ++round) {
        // New times make every picture count as changed, so each round copies them.
        for (const QFileInfo& picture : QDir(sources.pictures).entryInfoList(QDir::Files)) {
            QFile file(picture.absoluteFilePath());
            if (file.open(QIODevice::Append))
                file.setFileTime(QDateTime::currentDateTime().addSecs(round), QFileDevice::FileModificationTime);
        }
        (void)backupOptions::detail::makeBackup(root, sources, backupDay);  // killed while it runs
    }
}

class BackupCrashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folders = sourcesIn(dir.path(), nullptr);
        root = dir.filePath(QStringLiteral("Backups"));
        ASSERT_TRUE(QDir().mkpath(folders.dataFolder));
        db::Connection c;
        ASSERT_TRUE(c.open(herdPath(dir.path()), programSettings::databaseKey(), true));
        ASSERT_TRUE(c.exec(QStringLiteral("CREATE TABLE tree (id integer PRIMARY KEY, name varchar, notes varchar)")));
        db::Transaction t(c);
        for (int i = 0; i < animals; ++i) {
            ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO tree (name, notes) VALUES (?, ?)"),
                               {QStringLiteral("Animal %1").arg(i), QString(200, QLatin1Char('n'))}));
        }
        ASSERT_TRUE(t.commit());
        c.close();
        for (int i = 0; i < pictureCount; ++i)
            testfiles::writeFile(QDir(folders.pictures).filePath(QStringLiteral("p%1.jpg").arg(i)), pictureBytes(i));
        testfiles::writeFile(QDir(folders.appDataFolder).filePath(QStringLiteral("language.csv")), "a,b\n");
        seed = QRandomGenerator::global()->generate();
        random.seed(seed);
    }

    // `afterAFinishedCopy` first waits until some backup has finished: the
    // random moments alone may all fall before the first one ends on a busy
    // machine, leaving no finished copy to check.
    void killDuringBackups(qint64 workMicroseconds, bool afterAFinishedCopy)
    {
        ChildTest child;
        ASSERT_TRUE(child.start(QStringLiteral("BackupCrashChild.BacksUpUntilKilled"),
                                {{QString::fromLatin1(folderVariable), dir.path()}}))
            << child.output().constData() << child.errors().constData();
        if (afterAFinishedCopy) {
            ASSERT_TRUE(testwait::until([this] { return !finishedCopies().isEmpty(); }, "a finished backup"));
        }
        child.killAfter(random.bounded(workMicroseconds + 1));
    }

    QStringList finishedCopies() const
    {
        return QDir(root).entryList({QStringLiteral("2024-03-05(*)")}, QDir::Dirs);
    }

    // Every entry under a final name is complete; temporary names are left over.
    void checkFinishedCopies()
    {
        static const QRegularExpression datedName(QStringLiteral("^2024-03-05\\(\\d+\\)$"));
        const QStringList names = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& name : names) {
            if (name == QLatin1String("Pictures") || name == QLatin1String("DocFiles")) continue;
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(datedName.match(name).hasMatch());
            const QString dated = QDir(root).filePath(name);
            const QStringList files = QDir(dated).entryList(QDir::Files);
            EXPECT_EQ(files, (QStringList{QStringLiteral("Herd.qbx"), QStringLiteral("language.csv")}));
            // Each opening derives the key anew, the most of this test's time:
            // a copy read whole before and unchanged since is whole still.
            const QString herd = QDir(dated).filePath(QStringLiteral("Herd.qbx"));
            const QByteArray bytes = testfiles::readFile(herd);
            const auto known = wholeCopies.constFind(name);
            if (known != wholeCopies.cend() && *known == bytes) continue;
            EXPECT_EQ(rowCount(herd), animals);
            if (!HasFailure()) wholeCopies.insert(name, bytes);
        }
        const QString pictures = QDir(root).filePath(QStringLiteral("Pictures"));
        for (int i = 0; i < pictureCount; ++i) {
            const QString copy = QDir(pictures).filePath(QStringLiteral("p%1.jpg").arg(i));
            if (!QFileInfo::exists(copy)) continue;
            EXPECT_TRUE(testfiles::readFile(copy) == pictureBytes(i)) << "partial copy " << copy.toStdString();
        }
    }

    BaseVarGuard guard;
    QTemporaryDir dir;
    // The folders of the test's data folder; no herd is open while the child copies.
    backupOptions::BackupSources folders;
    QString root;
    QHash<QString, QByteArray> wholeCopies;  // by folder name, as read whole
    quint32 seed = 0;
    QRandomGenerator random;
};

TEST_F(BackupCrashTest, AKilledBackupLeavesTheDatabaseAndFinishedCopiesWhole)
{
    SCOPED_TRACE(QStringLiteral("seed %1").arg(seed).toStdString());
    // How long one backup takes here, into a scratch root.
    qint64 roundTime = 0;
    {
        db::Connection connection;
        ASSERT_TRUE(connection.open(herdPath(dir.path()), programSettings::databaseKey()));
        backupOptions::BackupSources scratch = folders;
        scratch.connection = &connection;
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(backupOptions::detail::makeBackup(dir.filePath(QStringLiteral("scratch")), scratch, backupDay).failures.isEmpty());
        roundTime = timer.nsecsElapsed() / 1000;
    }
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(kill);
        killDuringBackups(roundTime * 3, kill == kills - 1);
        if (HasFailure()) return;
        EXPECT_EQ(rowCount(herdPath(dir.path())), animals);
        checkFinishedCopies();
        if (HasFailure()) return;
    }
    EXPECT_GE(finishedCopies().size(), 1);
}

} // namespace
