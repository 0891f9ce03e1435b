// A herd file the user may not write (the file and its folder another
// user's, as on a share): it opens for reading, its writes are refused in the
// program's words with the file unchanged, and the animals viewed are kept
// for the opening only.
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/readonlyfile.h"
#include "data/db/recordset.h"
#include "data/db/rowrecord.h"
#include "data/herd/connectdata.h"
#include "data/herd/recent.h"

#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"
#include "support/unprivileged.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kNoWriteAccess = QStringLiteral(
    "This database is read-only: you have no write access to the file or its folder. Nothing can be saved to it.");
const QDateTime kMorning(QDate(2024, 3, 31), QTime(9, 0, 0));

class ReadOnlyHerdTest : public ::testing::Test {
protected:
    // The file and its folder made read-only to their owner, and the file
    // opened again as the program opens a herd.
    void makeReadOnly()
    {
        for (const int id : {5, 7}) t.exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (?, ?)"), {id, QStringLiteral("Dog %1").arg(id)});
        t.exec(QStringLiteral("INSERT INTO recent (nameId, dateAdded) VALUES ('5', '2024-03-30 08:00:00')"));
        t.connection().close();
        ASSERT_EQ(::chmod(QFile::encodeName(t.path()).constData(), 0444), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(t.folder()).constData(), 0555), 0);
        restore.active = true;
        bytes = testfiles::readFile(t.path());
        ASSERT_FALSE(bytes.isEmpty());
        ASSERT_TRUE(t.connection().open(t.path(), TestDatabase::key)) << t.connection().lastError().toStdString();
    }

    QStringList recentIds()
    {
        QStringList ids;
        for (const recent::RecentAnimal& animal : recent::loadRecent(t.connection()).value_or(std::vector<recent::RecentAnimal>{}))
            ids << animal.id;
        return ids;
    }

    BaseVarGuard guard;
    ScriptedMessages messages;
    TestDatabase t;
    // Before the folder goes: its owner may remove it again.
    struct Restore {
        TestDatabase& t;
        bool active = false;
        ~Restore()
        {
            if (!active) return;
            (void)::chmod(QFile::encodeName(t.folder()).constData(), 0755);
            (void)::chmod(QFile::encodeName(t.path()).constData(), 0644);
        }
    } restore{t};
    QByteArray bytes;
};

TEST_F(ReadOnlyHerdTest, OpensForReadingAndRefusesEveryWriteInTheProgramsWords)
{
    RUN_AS_UNPRIVILEGED_USER();
    makeReadOnly();
    db::Connection& connection = t.connection();
    EXPECT_TRUE(connection.readOnly());
    EXPECT_EQ(connection.readOnlyWords(), kNoWriteAccess);
    EXPECT_EQ(dataConnect::GetRecordset(connection, QStringLiteral("SELECT id FROM tree"))->recordCount(), 2);

    // A transaction still begins (for reading); its write is refused in the program's words.
    ASSERT_TRUE(connection.begin());
    EXPECT_FALSE(connection.exec(QStringLiteral("UPDATE tree SET name = 'x'")));
    EXPECT_EQ(connection.lastError(), kNoWriteAccess);
    connection.rollback();
    EXPECT_FALSE(connection.exec(QStringLiteral("DELETE FROM tree")));
    EXPECT_EQ(connection.lastError(), kNoWriteAccess);

    // The program's own insert and update roads say it once, alone.
    RowRecord row;
    row.setValue(QStringLiteral("name"), QStringLiteral("New"));
    EXPECT_FALSE(dataConnect::saveToFile(connection, t.herd().user(), row, QStringLiteral("tree"), false));
    auto rs = dataConnect::GetRecordset(connection, QStringLiteral("SELECT * FROM tree WHERE id = 5"));
    ASSERT_TRUE(rs);
    rs->setValue(QStringLiteral("name"), QStringLiteral("Changed"));
    EXPECT_FALSE(dataConnect::UpdateEdits(connection, t.herd().user(), rs.get(), false));
    EXPECT_EQ(messages.texts(), (QStringList{kNoWriteAccess, kNoWriteAccess}));

    EXPECT_EQ(dataConnect::GetRecordset(connection, QStringLiteral("SELECT id FROM tree"))->recordCount(), 2);
    connection.close();
    EXPECT_EQ(testfiles::readFile(t.path()), bytes);
}

TEST_F(ReadOnlyHerdTest, AnimalsViewedAreKeptForTheOpeningAndNeverWritten)
{
    RUN_AS_UNPRIVILEGED_USER();
    makeReadOnly();
    recent::AddRecentOnceRead(t.shared(), QStringLiteral("7"), kMorning);
    recent::AddRecentOnceRead(t.shared(), QStringLiteral("5"), kMorning.addSecs(5));
    EXPECT_EQ(recentIds(), (QStringList{"5", "7"}));
    ASSERT_TRUE(recent::ClearRecent(t.connection()));
    EXPECT_TRUE(recentIds().isEmpty());
    recent::AddRecentOnceRead(t.shared(), QStringLiteral("7"), kMorning.addSecs(10));
    EXPECT_EQ(recentIds(), (QStringList{"7"}));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();

    // The file's own list is as it was, at the next opening too.
    dataConnect::CloseData(&t.connection());
    EXPECT_EQ(testfiles::readFile(t.path()), bytes);
    ASSERT_TRUE(t.connection().open(t.path(), TestDatabase::key));
    EXPECT_EQ(recentIds(), (QStringList{"5"}));
}

// A herd on a read-only mount: the test runs again in a mount namespace of
// its own where a read-only bind mount of its folder stands (root and
// unshare needed, else skipped), and opens the file there.
TEST(ReadOnlyDisk, AHerdOnAReadOnlyMountOpensForReadingAndSaysWhy)
{
    const QByteArray mounted = qgetenv("OSTREVANE_TEST_READONLY_MOUNT");
    if (mounted.isEmpty()) {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (geteuid() != 0 || unshare.isEmpty()) GTEST_SKIP() << "a read-only mount needs root and unshare";
        TestDatabase t;
        t.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Rex')"));
        t.connection().close();
        const QTemporaryDir mountPoint;
        ASSERT_TRUE(mountPoint.isValid());
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("OSTREVANE_TEST_READONLY_MOUNT"),
                           QDir(mountPoint.path()).filePath(QFileInfo(t.path()).fileName()));
        child.setProcessEnvironment(environment);
        child.start(unshare, {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                              QStringLiteral("mount --bind \"$1\" \"$2\" && mount -o remount,ro,bind \"$2\" && exec \"$3\" \"$4\""),
                              QStringLiteral("sh"), t.folder(), mountPoint.path(), QCoreApplication::applicationFilePath(),
                              QStringLiteral("--gtest_filter=ReadOnlyDisk.AHerdOnAReadOnlyMountOpensForReadingAndSaysWhy")});
        ASSERT_TRUE(child.waitForFinished(-1));
        const QString said = QString::fromUtf8(child.readAll());
        if (said.contains(QStringLiteral("mount: "))) GTEST_SKIP() << "no read-only mount here: " << said.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("[  PASSED  ] 1 test"))) << said.toStdString();
        return;
    }
    const QString path = QString::fromLocal8Bit(mounted);
    const QByteArray bytes = testfiles::readFile(path);
    ScriptedMessages messages;
    db::Connection connection;
    ASSERT_TRUE(connection.open(path, TestDatabase::key)) << connection.lastError().toStdString();
    EXPECT_TRUE(connection.readOnly());
    const QString words =
        QStringLiteral("This database is read-only: it is on a read-only disk. Nothing can be saved to it.");
    EXPECT_EQ(connection.readOnlyWords(), words);
    EXPECT_EQ(dataConnect::GetRecordset(connection, QStringLiteral("SELECT id FROM tree"))->recordCount(), 1);
    EXPECT_FALSE(connection.exec(QStringLiteral("UPDATE tree SET name = 'x'")));
    EXPECT_EQ(connection.lastError(), words);
    EXPECT_TRUE(db::readOnlyFile::refused(connection));
    EXPECT_EQ(messages.texts(), QStringList{words});
    connection.close();
    EXPECT_EQ(testfiles::readFile(path), bytes);
}

// What the reason says, and a herd that can be written is none.
TEST(ReadOnlyFileWords, SayWhyNothingCanBeSaved)
{
    EXPECT_EQ(db::readOnlyFile::words(db::readOnlyFile::Reason::NoWriteAccess), kNoWriteAccess);
    EXPECT_EQ(db::readOnlyFile::words(db::readOnlyFile::Reason::ReadOnlyDisk),
              QStringLiteral("This database is read-only: it is on a read-only disk. Nothing can be saved to it."));
    TestDatabase t;
    EXPECT_FALSE(t.connection().readOnly());
    EXPECT_EQ(db::readOnlyFile::of(t.path()), db::readOnlyFile::Reason::None);
    // A connection opened for reading on purpose is no read-only herd.
    db::Connection reader;
    ASSERT_TRUE(reader.openReadOnly(t.path(), TestDatabase::key));
    EXPECT_FALSE(reader.readOnly());
}

} // namespace
