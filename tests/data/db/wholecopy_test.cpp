/*
 * Checks that a copy of a database file is a snapshot that lives exactly as long as the object
 * that made it. Before each test the fixture builds a keyed database of three rows in a temporary
 * directory and points the log there too. The tests then take a copy and compare it with its
 * source, by row count where the file opens under the key and by bytes where it is no database.
 * Leftover work files in that directory show whether a copy, finished or refused, cleaned up after
 * itself.
 */
#include "data/db/wholecopy.h"

#include "base/basevar.h"
#include "base/programsettings.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"

#include "support/basevarguard.h"
#include "support/testfiles.h"
#include "support/writerhalfway.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString waitText = QStringLiteral("Copying the database for the test");

// The rows of `tree` in the file at `path`; -1 when it does not open under the key.
int animals(const QString& path)
{
    db::Connection connection;
    if (!connection.openReadOnly(path, programSettings::databaseKey())) return -1;
    db::Statement count = connection.prepare(QStringLiteral("SELECT count(*) FROM tree"));
    // An empty table gives 0, while a count that yields no row gives -1, so a failed query cannot
    // pass for an empty herd.
    return count.step() == db::Statement::Step::Row ? count.text(0).toInt() : -1;
}

class WholeCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        baseVar().VelmoranFolder = dir.path(); // the log lies here
        herd = dir.filePath(QStringLiteral("Herd.qbx"));
        db::Connection connection;
        ASSERT_TRUE(connection.open(herd, programSettings::databaseKey(), true));
        ASSERT_TRUE(connection.exec(QStringLiteral("CREATE TABLE tree (id integer PRIMARY KEY, name varchar)")));
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(connection.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('a')")));
    }
    // Without QDir::Hidden, a work file with a leading dot would be missed on Unix and a leftover
    // would go unnoticed.
    QStringList workFiles() const { return QDir(dir.path()).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden); }
    QString log() const { return QString::fromUtf8(testfiles::readFile(Error::logFilePath())); }

    BaseVarGuard guard;
    QTemporaryDir dir;
    QString herd;
};

TEST_F(WholeCopyTest, TheCopyIsTheFileAsItWasTakenAndGoesLoggedWithTheObject)
{
    // Declared outside the block because the path is still needed once the copy's destructor has
    // run.
    QString copied;
    {
        const db::WholeCopy copy(herd, programSettings::databaseKey(), waitText, Error::logTarget());
        ASSERT_TRUE(copy.isValid()) << copy.error().toStdString();
        copied = copy.path();
        EXPECT_TRUE(copied.startsWith(herd + QLatin1Char('.'))) << copied.toStdString();
        EXPECT_EQ(workFiles().size(), 1);
        // The file written after the copy was taken: the copy stays as it was.
        db::Connection writer;
        ASSERT_TRUE(writer.open(herd, programSettings::databaseKey()));
        ASSERT_TRUE(writer.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('b')")));
        // Three rows were there when the copy was taken; the fourth, inserted since, may show only
        // in the source.
        EXPECT_EQ(animals(copied), 3);
        EXPECT_EQ(animals(herd), 4);
    }
    EXPECT_FALSE(QFileInfo::exists(copied));
    EXPECT_EQ(workFiles(), QStringList());
    // Compares the whole log, so any further line, such as an error, fails the test too.
    EXPECT_EQ(log(), QStringLiteral("WholeCopy: Removed the copy made for sending: ") + copied + QLatin1Char('\n'));
}

TEST_F(WholeCopyTest, AFileThatIsNoDatabaseIsCopiedAsItsBytesStand)
{
    const QString other = dir.filePath(QStringLiteral("Notes.qbx"));
    testfiles::writeFile(other, "not a database at all, but long enough to be read as a header by SQLite......");
    const db::WholeCopy copy(other, programSettings::databaseKey(), waitText, Error::logTarget());
    ASSERT_TRUE(copy.isValid()) << copy.error().toStdString();
    EXPECT_EQ(testfiles::readFile(copy.path()), testfiles::readFile(other));
}

TEST_F(WholeCopyTest, ADatabaseHalfWayThroughAnotherConnectionsWriteIsNotCopied)
{
    WriterHalfWay writer(herd, programSettings::databaseKey());
    {
        const db::WholeCopy copy(herd, programSettings::databaseKey(), waitText, Error::logTarget());
        EXPECT_FALSE(copy.isValid());
        EXPECT_EQ(copy.error(), herd + QStringLiteral(": The database file is busy"));
        EXPECT_TRUE(copy.path().isEmpty());
    }
    // The write is ended before the rows are counted; 3 then shows that neither it nor the refused
    // copy changed them.
    writer.end();
    EXPECT_EQ(workFiles(), QStringList());
    EXPECT_EQ(animals(herd), 3);
}

} // namespace
