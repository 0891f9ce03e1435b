// A copy of a database's bytes that this program holds open through SQLite
// must leave SQLite's locks standing: POSIX locks belong to the process and
// the file, so a descriptor of the file opened and closed beside SQLite's
// would let go of every one of them, and another program could write under
// the program's read.

#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/filecopies.h"
#include "data/db/wholecopy.h"

#include "base/basevar.h"

#include "support/basevarguard.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Another program asking the file for its exclusive lock without waiting:
// 0 when it got it, 3 when the file was locked.
int otherProgramTakesExclusive(const QString& path)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QProcess process;
    process.start(python, {QStringLiteral("-c"),
                           QStringLiteral("import sqlite3, sys\n"
                                          "c = sqlite3.connect(sys.argv[1], timeout=0, isolation_level=None)\n"
                                          "try:\n"
                                          "    c.execute('BEGIN EXCLUSIVE')\n"
                                          "except sqlite3.OperationalError as e:\n"
                                          "    sys.exit(3 if 'locked' in str(e) else 4)\n"
                                          "c.execute('ROLLBACK')\n"),
                           path});
    if (!process.waitForFinished(60000)) return -1;
    return process.exitCode();
}

struct CopyCase {
    const char* name;
    // Makes the copy of `path` into `target` while `reader` holds its read.
    std::function<bool(db::Connection& reader, const QString& path, const QString& target)> copy;
};

class CopyLocksTest : public ::testing::TestWithParam<CopyCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        baseVar().VelmoranFolder = dir.path(); // the log lies here
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty()) GTEST_SKIP() << "no python3";
        herd = dir.filePath(QStringLiteral("Herd.qbx"));
        // A plain file, which the other program opens without a key.
        db::Connection connection;
        ASSERT_TRUE(connection.open(herd, QByteArray(), true));
        ASSERT_TRUE(connection.exec(QStringLiteral("CREATE TABLE tree (id integer PRIMARY KEY, name varchar)")));
        ASSERT_TRUE(connection.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('a')")));
    }

    BaseVarGuard guard;
    QTemporaryDir dir;
    QString herd;
};

TEST_P(CopyLocksTest, AnotherProgramStaysLockedOutWhileTheProgramsReadStands)
{
    db::Connection reader;
    ASSERT_TRUE(reader.open(herd, QByteArray()));
    db::Statement read = reader.prepare(QStringLiteral("SELECT count(*) FROM tree"));
    ASSERT_EQ(read.step(), db::Statement::Step::Row);
    ASSERT_EQ(otherProgramTakesExclusive(herd), 3) << "the read holds the file before the copy";

    const QString target = dir.filePath(QStringLiteral("Copy.qbx"));
    ASSERT_TRUE(GetParam().copy(reader, herd, target));
    EXPECT_TRUE(QFileInfo(target).size() > 0);

    EXPECT_EQ(otherProgramTakesExclusive(herd), 3) << "the copy let go of the program's lock";
}

// The kernel copies a held database from the descriptor SQLite has open on
// it: quick as a copy of the file, and no descriptor of the program's own is
// opened and closed beside SQLite's.
TEST_P(CopyLocksTest, TheCopyIsByteForByteTheFile)
{
    db::Connection reader;
    ASSERT_TRUE(reader.open(herd, QByteArray()));
    const QString target = dir.filePath(QStringLiteral("Copy.qbx"));
    ASSERT_TRUE(GetParam().copy(reader, herd, target));
    QFile original(herd);
    QFile copy(target);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original.readAll());
}

TEST_F(CopyLocksTest, AConnectionsFileIsCopiedFromSQLitesOwnDescriptorWhichStaysOpen)
{
    db::Connection reader;
    ASSERT_TRUE(reader.open(herd, QByteArray()));
    db::Statement read = reader.prepare(QStringLiteral("SELECT count(*) FROM tree"));
    ASSERT_EQ(read.step(), db::Statement::Step::Row);
    int descriptor = -1;
    {
        const db::OpenedFile from(reader);
        descriptor = from.descriptor();
        ASSERT_GE(descriptor, 0) << "no descriptor for the kernel to copy from";
        struct stat opened {};
        struct stat file {};
        ASSERT_EQ(::fstat(descriptor, &opened), 0);
        ASSERT_EQ(::stat(QFile::encodeName(herd).constData(), &file), 0);
        EXPECT_EQ(opened.st_ino, file.st_ino);
        EXPECT_EQ(opened.st_dev, file.st_dev);
    }
    EXPECT_NE(::fcntl(descriptor, F_GETFD), -1) << "the borrowed descriptor was closed";
    EXPECT_EQ(otherProgramTakesExclusive(herd), 3) << "the program's lock was let go of";
}

const CopyCase copyCases[] = {
    {"TheUndoCopyOfTheConnectionsFile",
     [](db::Connection& reader, const QString&, const QString& target) {
         // The read left stepped: copyFileOf takes a snapshot of its own beside it.
         return db::copyFileOf(reader, target);
     }},
    {"TheWholeCopyForSending",
     [](db::Connection&, const QString& path, const QString& target) {
         const db::WholeCopy copy(path, QByteArray(), QStringLiteral("Copying"), Error::logTarget());
         return copy.isValid() && QFile::copy(copy.path(), target);
     }},
    {"TheCopyOfAWholeStateIntoAFileTheUserKeeps",
     [](db::Connection&, const QString& path, const QString& target) {
         const db::HeldState held(path, QByteArray(), QStringLiteral("Copying"));
         return static_cast<bool>(held.copyTo(target, false, false));
     }},
};

INSTANTIATE_TEST_SUITE_P(Copies, CopyLocksTest, ::testing::ValuesIn(copyCases),
                         [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

} // namespace
