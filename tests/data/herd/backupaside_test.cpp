// A backup copies its files on a worker while the GUI thread goes on turning
// its event loop inside the wait window, and a Stop pressed there leaves no
// dated folder behind and nothing of the user's removed.

#include "data/herd/backup.h"

#include "base/backgroundrun.h"
#include "base/basevar.h"
#include "base/programsettings.h"
#include "data/db/database.h"
#include "data/db/user.h"

#include "support/answersthroughmessages.h"
#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/scriptedwaiter.h"
#include "support/testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <mutex>

namespace {

const QDate backupDay(2024, 3, 5);

int rowCount(const QString& path)
{
    db::Connection c;
    if (!c.openReadOnly(path, programSettings::databaseKey())) return -1;
    db::Statement s = c.prepare(QStringLiteral("SELECT count(*) FROM tree"));
    return s.step() == db::Statement::Step::Row ? s.text(0).toInt() : -1;
}

// Every file under `folder`, by its path inside, with its bytes.
std::map<QString, QByteArray> filesUnder(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).fileName() == QStringLiteral("log.txt")) continue;  // the error log
        files[QDir(folder).relativeFilePath(path)] = testfiles::readFile(path);
    }
    return files;
}

// Sets a pause on the worker's reports for the test's length.
class PauseSet {
public:
    explicit PauseSet(background::ReportPause pause) : previous_(background::setReportPause(std::move(pause))) {}
    ~PauseSet() { (void)background::setReportPause(std::move(previous_)); }
    PauseSet(const PauseSet&) = delete;
    PauseSet& operator=(const PauseSet&) = delete;

private:
    background::ReportPause previous_;
};

// Blocks the calling worker until `step` has run on the GUI thread; false
// when the GUI thread did not run it within a minute (it was held).
bool runOnGuiThread(const std::function<void()>& step)
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ran = done->get_future();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [step, done] {
            step();
            done->set_value();
        },
        Qt::QueuedConnection);
    return ran.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
}

class BackupAsideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        data = dir.filePath(QStringLiteral("Velmoran"));
        QDir().mkpath(data);
        baseVar().VelmoranFolder = data;  // the error log lies here
        appData = dir.filePath(QStringLiteral("app"));
        pictures = QDir(data).filePath(QStringLiteral("Pictures"));
        documents = QDir(data).filePath(QStringLiteral("Docfiles"));
        backups = QDir(data).filePath(QStringLiteral("Backups"));
        QDir().mkpath(backups);
        const QByteArray key = programSettings::databaseKey();
        connection = std::make_shared<db::Connection>();
        ASSERT_TRUE(connection->open(QDir(data).filePath(QStringLiteral("Herd.qbx")), key, true));
        ASSERT_TRUE(connection->exec(QStringLiteral("CREATE TABLE tree (id integer PRIMARY KEY, name varchar)")));
        ASSERT_TRUE(connection->exec(
            QStringLiteral("CREATE TABLE settings (id integer PRIMARY KEY, autoBackup varchar, backupPath varchar)")));
        ASSERT_TRUE(connection->exec(QStringLiteral("INSERT INTO settings (id) VALUES (1)")));
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(connection->exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"), {QStringLiteral("A%1").arg(i)}));
        {
            db::Connection other;
            ASSERT_TRUE(other.open(QDir(data).filePath(QStringLiteral("Other.qbx")), key, true));
            ASSERT_TRUE(other.exec(QStringLiteral("CREATE TABLE tree (id integer PRIMARY KEY, name varchar)")));
            ASSERT_TRUE(other.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('x')")));
        }
        testfiles::writeFile(QDir(appData).filePath(QStringLiteral("language.csv")), "Backup,Sicherung\n");
        testfiles::writeFile(QDir(pictures).filePath(QStringLiteral("a.jpg")), "picture a");
        testfiles::writeFile(QDir(pictures).filePath(QStringLiteral("b.jpg")), "picture b");
        testfiles::writeFile(QDir(documents).filePath(QStringLiteral("Bella/vet.pdf")), "vet");
        testfiles::writeFile(QDir(documents).filePath(QStringLiteral("Cara/bill.pdf")), "bill");
        user = std::make_shared<User>();
        chosen = dir.filePath(QStringLiteral("Chosen"));
        QDir().mkpath(chosen);
    }

    backupOptions::BackupSources sources() const
    {
        return {data, appData, pictures, documents, backups, connection.get(), user.get()};
    }

    QString root() const { return QDir(chosen).filePath(QStringLiteral("Velmoran Backups")); }

    BaseVarGuard guard;
    ScriptedMessages messages;
    ScriptedWaiterInstalled waiter;
    QTemporaryDir dir;
    QString data, appData, pictures, documents, backups, chosen;
    std::shared_ptr<db::Connection> connection;
    std::shared_ptr<User> user;
};

TEST_F(BackupAsideTest, TheFilesAreCopiedOnAWorkerWhileTheGuiThreadTurns)
{
    QThread* const gui = QThread::currentThread();
    std::mutex lock;
    int reports = 0;
    bool onGui = false;
    bool guiTurned = true;
    const PauseSet pause([&](const background::Progress&) {
        const std::lock_guard<std::mutex> held(lock);
        ++reports;
        if (QThread::currentThread() == gui) onGui = true;
        // The GUI thread runs an event of its own while the copy waits here.
        if (reports == 1 && !runOnGuiThread([] {})) guiTurned = false;
    });

    const backupOptions::detail::BackupResult result =
        backupOptions::detail::backupNow(chosen, sources(), true, backupDay, confirmThroughMessages);

    EXPECT_GT(reports, 0) << "no step of the copy was reported from a worker";
    EXPECT_FALSE(onGui);
    EXPECT_TRUE(guiTurned);
    EXPECT_TRUE(waiter->stoppableWaits.contains(QStringLiteral("Backing up databases")))
        << waiter->stoppableWaits.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(result.datedFolder, QDir(root()).filePath(QStringLiteral("2024-03-05(0)")));
    EXPECT_EQ(rowCount(QDir(result.datedFolder).filePath(QStringLiteral("Herd.qbx"))), 5);
    EXPECT_EQ(rowCount(QDir(result.datedFolder).filePath(QStringLiteral("Other.qbx"))), 1);
    EXPECT_EQ(testfiles::readFile(QDir(result.datedFolder).filePath(QStringLiteral("language.csv"))),
              "Backup,Sicherung\n");
    EXPECT_EQ(testfiles::readFile(QDir(root()).filePath(QStringLiteral("Pictures/b.jpg"))), "picture b");
    EXPECT_EQ(testfiles::readFile(QDir(root()).filePath(QStringLiteral("DocFiles/Cara/bill.pdf"))), "bill");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    // The herd's own connection goes on as before.
    EXPECT_TRUE(connection->exec(QStringLiteral("INSERT INTO tree (name) VALUES ('after')")));
}

// Stop pressed in the wait window as the step named comes, the worker held
// there until the run's token is raised.
class BackupStopTest : public BackupAsideTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BackupStopTest, AStopLeavesNoDatedFolderAndRemovesNothingOfTheUsers)
{
    const QString stopAt = QString::fromUtf8(GetParam());
    const std::map<QString, QByteArray> before = filesUnder(data);
    const std::map<QString, QByteArray> appBefore = filesUnder(appData);
    connection->close();  // every file of the data folder as it stands on disk

    auto stopRaised = std::make_shared<std::promise<void>>();
    std::shared_future<void> raised = stopRaised->get_future().share();
    // The run's token is raised before the wait for its work to see it begins.
    auto told = std::make_shared<std::once_flag>();
    waiter->atPlainWait = [stopRaised, told] { std::call_once(*told, [&] { stopRaised->set_value(); }); };
    std::atomic<bool> pressed{false};
    ScriptedWaiter* const scripted = &*waiter;
    const PauseSet pause([&](const background::Progress& progress) {
        if (progress.message != stopAt || pressed.exchange(true)) return;
        (void)runOnGuiThread([scripted] { scripted->pressStop = true; });
        (void)raised.wait_for(std::chrono::minutes(1));
    });

    const backupOptions::detail::BackupResult result =
        backupOptions::detail::backupNow(chosen, sources(), true, backupDay, confirmThroughMessages);
    waiter->atPlainWait = nullptr;

    EXPECT_TRUE(pressed.load()) << "the step was never reported from a worker";
    EXPECT_TRUE(result.datedFolder.isEmpty()) << result.datedFolder.toStdString();
    const QStringList left =
        QDir(root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    EXPECT_FALSE(left.contains(QStringLiteral("2024-03-05(0)"))) << left.join(QLatin1Char('|')).toStdString();
    for (const QString& name : left)
        EXPECT_TRUE(name == QStringLiteral("Pictures") || name == QStringLiteral("DocFiles")) << name.toStdString();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("The backup was stopped: no backup was made.")});
    EXPECT_EQ(filesUnder(data), before);
    EXPECT_EQ(filesUnder(appData), appBefore);
}

INSTANTIATE_TEST_SUITE_P(Steps, BackupStopTest,
                         ::testing::Values("Backing up databases", "Backing up documents"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return info.index == 0 ? std::string("WhileTheDatabasesAreCopied")
                                                    : std::string("WhileTheDocumentsAreCopied");
                         });

} // namespace
