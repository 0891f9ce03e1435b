// A process killed in the middle of changing a file's key, upgrading its
// schema or saving never leaves a file that does not open, nor a save half
// made. The test runs its own
// executable again as a child that does the work in a loop, kills it with
// SIGKILL at a random moment of the work and opens the file afterwards.

#include "base/programsettings.h"
#include "base/basevar.h"
#include "base/guiwait.h"
#include "data/herd/connectdata.h"
#include "data/db/database.h"
#include "data/herd/encryption.h"
#include "data/herd/herd.h"
#include "data/db/schema.h"
#include "support/oldschema.h"
#include "support/basevarguard.h"
#include "support/scriptedmessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include "support/childtest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const char* const modeVariable = "OSTREVANE_CRASH_CHILD";
const char* const fileVariable = "OSTREVANE_CRASH_FILE";
constexpr int killsPerKind = 10;
constexpr int animals = 1500;

QString firstText(db::Connection& connection, const QString& sql)
{
    db::Statement s = connection.prepare(sql);
    return s.step() == db::Statement::Step::Row ? s.text(0) : connection.lastError();
}

QString animalsDigest(db::Connection& connection)
{
    return firstText(connection, QStringLiteral("SELECT count(*) || '/' || sum(length(name)) FROM tree"));
}

QString expectedDigest()
{
    qint64 length = 0;
    for (int i = 0; i < animals; ++i) length += QStringLiteral("Animal %1").arg(i).size();
    return QStringLiteral("%1/%2").arg(animals).arg(length);
}

int tableCount(db::Connection& connection)
{
    return firstText(connection, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")).toInt();
}

// A file of an old version: a few tables, many animals.
void makeOldFile(const QString& path, const QByteArray& key)
{
    db::Connection c;
    ASSERT_TRUE(c.open(path, key, true));
    ASSERT_TRUE(c.exec(oldCreateStatement("tree")));
    ASSERT_TRUE(c.exec(oldCreateStatement("settings")));
    db::Transaction t(c);
    for (int i = 0; i < animals; ++i) {
        ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO tree (name, sex, notes) VALUES (?, 'female', ?)"),
                           {QStringLiteral("Animal %1").arg(i), QString(200, QLatin1Char('n'))}));
    }
    ASSERT_TRUE(t.commit());
}

void announce(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// The child's work, repeated until it is killed. "go" is printed as each
// round of the work starts.
void encryptionRounds(const QString& path, const QByteArray& key)
{
    for (;;) {
        db::Connection probe;
        const bool encrypted = probe.open(path, key);
        probe.close();
        announce("go");
        QString error;
        const bool done = encrypted ? encryption::decryptFile(path, key, &error) : encryption::encryptFile(path, key, &error);
        if (!done) {
            std::printf("failed: %s\n", qPrintable(error));
            std::fflush(stdout);
            return;
        }
    }
}

void upgradeRounds(const QString& path, const QByteArray& key)
{
    db::Connection connection;
    if (!connection.open(path, key)) return;
    announce("go");
    QString error;
    if (!dataConnect::makeFields(connection, &error)) {
        std::printf("failed: %s\n", qPrintable(error));
        std::fflush(stdout);
        return;
    }
    announce("done");
}

// Waits as the wait window does, for as long as it takes, so that the
// program's commits are made aside.
class WaitingAsTheWindowDoes final : public guiWait::Waiter {
public:
    void wait(const QString&, const guiWait::Until& until) override { (void)until(-1); }
};

// Saves of every animal's notes, each as one transaction and then as one
// statement of its own, round after round.
void saveRounds(const QString& path, const QByteArray& key)
{
    const std::unique_ptr<guiWait::Waiter> previous = guiWait::setWaiter(std::make_unique<WaitingAsTheWindowDoes>());
    db::Connection connection;
    if (!connection.open(path, key)) return;
    for (int round = 0;; ++round) {
        announce("go");
        db::Transaction transaction(connection);
        bool saved = transaction.isActive();
        for (int animal = 1; saved && animal <= animals; animal += 100) {
            saved = connection.exec(QStringLiteral("UPDATE tree SET notes = ? WHERE id BETWEEN ? AND ?"),
                                    {QStringLiteral("round %1").arg(round), animal, animal + 99});
        }
        saved = saved && transaction.commit()
                && connection.exec(QStringLiteral("UPDATE tree SET notes = ?"), {QStringLiteral("statement %1").arg(round)});
        if (!saved) {
            std::printf("failed: %s\n", qPrintable(connection.lastError()));
            std::fflush(stdout);
            return;
        }
    }
}

TEST(CrashSafetyChild, WorksUntilKilled)
{
    const QByteArray mode = qgetenv(modeVariable);
    if (mode.isEmpty()) GTEST_SKIP() << "only runs as the child of the crash-safety tests";
    ScriptedMessages messages;  // never a window in the child
    std::printf("home %s\n", qgetenv("HOME").constData());
    const QString path = QFile::decodeName(qgetenv(fileVariable));
    const QByteArray key = programSettings::databaseKey();
    if (mode == "encrypt") encryptionRounds(path, key);
    if (mode == "upgrade") upgradeRounds(path, key);
    if (mode == "save") saveRounds(path, key);
}

class CrashSafetyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("Herd.qbx"));
        baseVar().appDataFolder.clear();  // the child uses the default key as well
        baseVar().VelmoranFolder = dir_.path();
        key_ = programSettings::databaseKey();
        seed_ = QRandomGenerator::global()->generate();
        random_.seed(seed_);
    }

    // Starts the child, waits until its work begins, lets it work for a
    // random part of `workTime` and kills it.
    void killDuringWork(const char* mode, qint64 workMicroseconds)
    {
        ChildTest child;
        ASSERT_TRUE(child.start(QStringLiteral("CrashSafetyChild.WorksUntilKilled"),
                                {{QString::fromLatin1(modeVariable), QString::fromLatin1(mode)},
                                 {QString::fromLatin1(fileVariable), path_}}))
            << child.output().constData() << child.errors().constData();
        child.killAfter(random_.bounded(workMicroseconds + 1));
        EXPECT_FALSE(child.output().contains("failed:")) << child.output().constData();
    }

    // How long `work` takes here (in microseconds) on a copy of `file`; 0
    // when the copy does not open or the work fails.
    qint64 timedOnACopy(const QString& file, const std::function<bool(db::Connection&)>& work)
    {
        const QString copy = dir_.filePath(QStringLiteral("Copy.qbx"));
        if (!QFile::copy(file, copy)) return 0;
        qint64 taken = 0;
        {
            db::Connection c;
            QElapsedTimer timer;
            if (c.open(copy, key_)) {
                timer.start();
                if (work(c)) taken = std::max<qint64>(1, timer.nsecsElapsed() / 1000);
            }
        }
        QFile::remove(copy);
        return taken;
    }

    void removeLeftTemporaries()
    {
        const QStringList left =
            QDir(dir_.path()).entryList({QStringLiteral("Herd.qbx.*.tmp*")}, QDir::Files | QDir::Hidden);
        for (const QString& name : left) QFile::remove(dir_.filePath(name));
    }

    BaseVarGuard guard_;
    QTemporaryDir dir_;
    QString path_;
    QByteArray key_;
    quint32 seed_ = 0;
    QRandomGenerator random_;
};

TEST_F(CrashSafetyTest, AKilledKeyChangeLeavesTheOldOrTheNewFile)
{
    SCOPED_TRACE(QStringLiteral("seed %1").arg(seed_).toStdString());
    makeOldFile(path_, QByteArray());
    const QString digest = expectedDigest();

    // How long one round takes here, on a copy.
    const QString copy = dir_.filePath(QStringLiteral("Copy.qbx"));
    ASSERT_TRUE(QFile::copy(path_, copy));
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(encryption::encryptFile(copy, key_));
    const qint64 roundTime = timer.nsecsElapsed() / 1000;
    QFile::remove(copy);

    for (int kill = 0; kill < killsPerKind; ++kill) {
        SCOPED_TRACE(kill);
        killDuringWork("encrypt", roundTime);
        if (HasFailure()) return;

        EXPECT_FALSE(QFileInfo::exists(path_ + QStringLiteral("-journal")));
        db::Connection c;
        const bool encrypted = c.open(path_, key_);
        ASSERT_TRUE(encrypted || c.open(path_, QByteArray())) << "the file no longer opens";
        EXPECT_EQ(animalsDigest(c), digest);
        EXPECT_EQ(firstText(c, QStringLiteral("PRAGMA quick_check")), QStringLiteral("ok"));
        c.close();
        removeLeftTemporaries();
    }
}

TEST_F(CrashSafetyTest, AKilledSaveLeavesEveryAnimalAsOneSaveLeftIt)
{
    SCOPED_TRACE(QStringLiteral("seed %1").arg(seed_).toStdString());
    makeOldFile(path_, key_);
    const QString digest = expectedDigest();
    // A round of saves is about three such writes.
    const qint64 roundTime =
        3 * timedOnACopy(path_, [](db::Connection& c) { return c.exec(QStringLiteral("UPDATE tree SET notes = 'timed'")); });
    ASSERT_GT(roundTime, 0);

    for (int kill = 0; kill < killsPerKind; ++kill) {
        SCOPED_TRACE(kill);
        killDuringWork("save", roundTime);
        if (HasFailure()) return;

        db::Connection c;
        ASSERT_TRUE(c.open(path_, key_)) << "the file no longer opens";
        EXPECT_EQ(animalsDigest(c), digest);
        EXPECT_EQ(firstText(c, QStringLiteral("SELECT count(DISTINCT ifnull(notes, '')) FROM tree")), QStringLiteral("1"))
            << "a save was half made";
        EXPECT_EQ(firstText(c, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }
}

TEST_F(CrashSafetyTest, AKilledUpgradeLeavesTheOldOrTheFullSchema)
{
    SCOPED_TRACE(QStringLiteral("seed %1").arg(seed_).toStdString());
    const QString oldFile = dir_.filePath(QStringLiteral("Old.qbx"));
    makeOldFile(oldFile, key_);
    const QString digest = expectedDigest();

    const qint64 roundTime = timedOnACopy(oldFile, [](db::Connection& c) { return dataConnect::makeFields(c); });
    ASSERT_GT(roundTime, 0);

    for (int kill = 0; kill < killsPerKind; ++kill) {
        SCOPED_TRACE(kill);
        QFile::remove(path_);
        ASSERT_TRUE(QFile::copy(oldFile, path_));
        killDuringWork("upgrade", roundTime * 2);  // some kills fall after the commit
        if (HasFailure()) return;

        {
            db::Connection c;
            ASSERT_TRUE(c.open(path_, key_)) << "the file no longer opens";
            const int tables = tableCount(c);
            EXPECT_TRUE(tables == 2 || tables == 22) << tables;
            EXPECT_EQ(animalsDigest(c), digest);
            EXPECT_EQ(firstText(c, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        }
        // And the program's own connect finishes the upgrade.
        ScriptedMessages messages;
        HerdFolders folders;
        folders.data = dir_.path();
        const std::shared_ptr<Herd> herd = dataConnect::connectData(path_, folders);
        ASSERT_TRUE(herd);
        EXPECT_EQ(tableCount(herd->connection()), 22);
        EXPECT_TRUE(messages.texts().isEmpty());
        herd->connection().close();
    }
}

} // namespace
