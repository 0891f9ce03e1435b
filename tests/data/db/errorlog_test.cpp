#include "data/db/errorlog.h"

#include "support/basevarguard.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ErrorLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        baseVar().VelmoranFolder = dir.path();
    }
    QByteArray log()
    {
        QFile file(dir.filePath(QStringLiteral("log.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    BaseVarGuard guard;
    QTemporaryDir dir;
};

TEST_F(ErrorLogTest, EntriesAreAppendedLineByLine)
{
    EXPECT_TRUE(Error::writeErrorLog(QStringLiteral("IMPORT"), QStringLiteral("Table Print failed to import")));
    Error::writeErrorLog(QString(), QStringLiteral("report"));
    Error::writeErrorLog(QString(), QString());
    Error::writeErrorLog(QStringLiteral("frmAddDiet"), QStringLiteral("first\nsecond \u00e9"));
    EXPECT_EQ(log(), QByteArray("IMPORT: Table Print failed to import\nreport\n\nfrmAddDiet: first\nsecond \xC3\xA9\n"));
}

TEST_F(ErrorLogTest, ClearLogStartsWithTheTwoHeaderLines)
{
    Error::writeErrorLog(QStringLiteral("IMPORT"), QStringLiteral("old"));
    Error::clearLog();
    const QList<QByteArray> lines = log().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines.at(1).startsWith("Program start - "));
    EXPECT_TRUE(lines.at(2).isEmpty());
}

TEST_F(ErrorLogTest, NoDataFolderWritesNothing)
{
    baseVar().VelmoranFolder.clear();
    EXPECT_FALSE(Error::writeErrorLog(QStringLiteral("IMPORT"), QStringLiteral("lost")));
    Error::clearLog();
    EXPECT_TRUE(Error::logFilePath().isEmpty());
}

} // namespace
