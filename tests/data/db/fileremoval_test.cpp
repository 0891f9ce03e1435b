#include "data/db/fileremoval.h"

#include "data/db/errorlog.h"
#include "base/basevar.h"

#include "support/basevarguard.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FileRemovalTest, AFileThatStaysIsLoggedAndOneThatGoesOrWasNeverThereIsNot)
{
    BaseVarGuard guard;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    baseVar().VelmoranFolder = dir.path();
    const QString kept = dir.filePath(QStringLiteral("kept.qbx"));
    const QString gone = dir.filePath(QStringLiteral("gone.qbx"));
    const QString dangling = dir.filePath(QStringLiteral("dangling"));
    testfiles::writeFile(QDir(kept).filePath(QStringLiteral("inside")), "x");  // a folder: no file removal takes it
    testfiles::writeFile(gone, "x");
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), dangling));

    struct Case {
        QString path;
        bool removed;
    };
    const std::vector<Case> cases{
        {gone, true}, {dir.filePath(QStringLiteral("never.qbx")), true}, {dangling, true}, {kept, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(fileRemoval::removeOrLog(QStringLiteral("undo"), c.path), c.removed);
        EXPECT_EQ(QFileInfo(c.path).exists() || QFileInfo(c.path).isSymLink(), !c.removed);
    }
    const QString log = QString::fromUtf8(testfiles::readFile(Error::logFilePath()));
    EXPECT_TRUE(log.startsWith(QStringLiteral("undo: The file could not be removed: ") + kept + QStringLiteral(" (")))
        << log.toStdString();
    EXPECT_EQ(log.count(QLatin1Char('\n')), 1) << log.toStdString();
}

} // namespace
