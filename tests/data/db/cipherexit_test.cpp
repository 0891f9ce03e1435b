// The cipher library under the database stays set up while the process ends:
// a pooled worker thread that used a connection gives back its share of the
// library only as the thread itself ends, which can be after the exit
// handlers began. The test runs its own executable again as a child that
// opens a connection from an exit handler running after any clean-up the
// library registers when the child first uses it.

#include "base/programsettings.h"
#include "data/db/database.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const char* const fileVariable = "OSTREVANE_CIPHER_EXIT_FILE";
constexpr int notOpenedAtExit = 3;

QString& fileToOpenAtExit()
{
    static QString path;
    return path;
}

void openAtExit()
{
    db::Connection connection;
    const bool opened = connection.open(fileToOpenAtExit(), programSettings::databaseKey())
                        && connection.exec(QStringLiteral("SELECT count(*) FROM tree"));
    // Nothing after this handler runs: its answer is the child's exit code.
    std::_Exit(opened ? 0 : notOpenedAtExit);
}

TEST(CipherAtExitChild, OpensAConnectionAsTheProcessEnds)
{
    const QByteArray file = qgetenv(fileVariable);
    if (file.isEmpty()) GTEST_SKIP() << "only runs as the child of CipherAtExit";
    fileToOpenAtExit() = QFile::decodeName(file);
    // Registered before the child first uses the library: it runs after
    // whatever clean-up the library registers then.
    ASSERT_EQ(std::atexit(openAtExit), 0);
    db::Connection connection;
    ASSERT_TRUE(connection.open(fileToOpenAtExit(), programSettings::databaseKey()));
}

TEST(CipherAtExit, AConnectionStillOpensWhileTheProcessEnds)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Herd.qbx"));
    {
        db::Connection connection;
        ASSERT_TRUE(connection.open(path, programSettings::databaseKey(), true));
        ASSERT_TRUE(connection.exec(QStringLiteral("CREATE TABLE tree (id INTEGER PRIMARY KEY)")));
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(fileVariable), path);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=CipherAtExitChild.OpensAConnectionAsTheProcessEnds")});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString()
                                   << child.readAllStandardError().toStdString();
}

} // namespace
