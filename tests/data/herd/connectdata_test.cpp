// Connecting, closing, creating, compacting and decrypting database files,
// and the version texts.

#include "base/backgroundrun.h"
#include "data/lineage/herdcaches.h"
#include "base/programsettings.h"
#include "base/messages.h"
#include "data/herd/connectdata.h"
#include "data/db/database.h"
#include "data/lineage/animalsdictionary.h"
#include "data/db/databaseevents.h"
#include "data/herd/herd.h"
#include "data/lineage/pedigreegraph.h"
#include "data/search/pickersearch.h"
#include "data/db/schema.h"
#include "data/db/user.h"
#include "data/db/errorlog.h"
#include "data/db/wholecopy.h"
#include "support/filedescriptors.h"
#include "support/oldschema.h"
#include "support/basevarguard.h"
#include "support/deadwriter.h"
#include "support/scriptedmessages.h"
#include "support/scriptedprogress.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace {

QStringList tableNames(db::Connection& connection)
{
    QStringList names;
    db::Statement s = connection.prepare(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    while (s.step() == db::Statement::Step::Row) names << s.text(0);
    return names;
}

QStringList columnNames(db::Connection& connection, const QString& table)
{
    QStringList names;
    db::Statement s = connection.prepare(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
    while (s.step() == db::Statement::Step::Row) names << s.text(1);
    return names;
}

QString firstText(db::Connection& connection, const QString& sql)
{
    db::Statement s = connection.prepare(sql);
    return s.step() == db::Statement::Step::Row ? s.text(0) : QString();
}

bool readableUnder(const QString& path, const QByteArray& key)
{
    db::Connection c;
    return c.open(path, key, false);
}

QString python() { return QStandardPaths::findExecutable(QStringLiteral("python3")); }

// Runs statements in SQLCipher's own command-line shell on the file; gives
// what it printed, errors included.
QString runSqlcipherShell(const QString& path, const QByteArray& statements)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStandardPaths::findExecutable(QStringLiteral("sqlcipher")), {path});
    process.write(statements);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAll()).trimmed();
}

// Runs a script in the system's Python, whose sqlite3 module knows nothing of
// encryption: the third-party program of these tests. Gives its error output.
QString runPython(const QString& script, const QStringList& arguments, bool* ok = nullptr)
{
    QProcess process;
    process.start(python(), QStringList{QStringLiteral("-c"), script} + arguments);
    const bool finished = process.waitForFinished(30000);
    if (ok) *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardError());
}

// Every folder entry but the error log, which the failing steps may write.
QStringList folderFiles(const QString& folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    files.removeAll(QStringLiteral("log.txt"));
    return files;
}

// A data folder and an application-data folder of the test's own, with the
// default key and message boxes that only record. The herd a test connects is
// held here, as the main window holds its own.
class ConnectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        dataFolder_ = root_.filePath(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(dataFolder_));
        ASSERT_TRUE(QDir().mkpath(root_.filePath(QStringLiteral("app"))));
        baseVar().VelmoranFolder = dataFolder_;  // the error log's folder
        baseVar().appDataFolder = root_.filePath(QStringLiteral("app"));
        key_ = programSettings::databaseKey();
        ASSERT_EQ(key_, QByteArray("mulbertona"));
    }
    void TearDown() override
    {
        if (connection_) connection_->close();
    }

    QString dataFile(const QString& name) const { return QDir(dataFolder_).filePath(name); }

    // The herd of the file at `path`, as connecting hands it over; none when refused.
    std::shared_ptr<Herd> connectHerd(const QString& path) const
    {
        return dataConnect::connectData(path, HerdFolders::under(dataFolder_));
    }
    std::shared_ptr<Herd> connectHerd(const QString& path, dataConnect::ConnectFailure& failure) const
    {
        return dataConnect::connectData(path, HerdFolders::under(dataFolder_), failure);
    }

    // Connects the file and holds its herd; false, with the held one kept, when refused.
    bool hold(const QString& path)
    {
        std::shared_ptr<Herd> herd = connectHerd(path);
        if (!herd) return false;
        held_ = std::move(herd);
        connection_ = held_->sharedConnection();
        return true;
    }
    // Closes the held herd's file with its closing steps.
    void closeHeld()
    {
        const bool open = connection_ && connection_->isOpen();
        dataConnect::CloseData(connection_.get());
        if (open) openPath_.clear();
    }

    // Compacts the held herd and holds the reconnected one, as the window does.
    void vacuum(bool showMessage)
    {
        std::shared_ptr<Herd> herd =
            dataConnect::vacuumDb(*connection_, openPath_, HerdFolders::under(dataFolder_), showMessage);
        if (!herd) return;
        held_ = std::move(herd);
        connection_ = held_->sharedConnection();
    }

    // A file encrypted with `key` holding the given statements.
    void makeFile(const QString& path, const QByteArray& key, const QStringList& statements)
    {
        db::Connection c;
        ASSERT_TRUE(c.open(path, key, true)) << c.lastError().toStdString();
        // SQLite writes nothing before the first change; an empty file is no database.
        ASSERT_TRUE(c.exec(QStringLiteral("PRAGMA user_version = 0")));
        for (const QString& sql : statements) ASSERT_TRUE(c.exec(sql)) << sql.toStdString();
    }

    // The stand-in of the main window's open routine: close, remember, connect.
    QMetaObject::Connection openLikeTheMainWindow(std::vector<bool>* results = nullptr)
    {
        return QObject::connect(&DatabaseEvents::instance(), &DatabaseEvents::openFile,
                                [this, results](const QString& file, bool fullPath) {
                                    closeHeld();
                                    openPath_ = fullPath ? file : dataFile(file);
                                    const bool ok = hold(openPath_);
                                    if (results) results->push_back(ok);
                                });
    }

    BaseVarGuard baseVars_;
    ScriptedMessages messages_;
    QTemporaryDir root_;
    QString dataFolder_;
    QByteArray key_;
    QString openPath_;                         // the held herd's file; empty when none is open
    std::shared_ptr<db::Connection> connection_;  // the held herd's connection
    std::shared_ptr<Herd> held_;
};

// Disconnects a lambda from the shared notifier when the test ends.
struct ScopedConnection {
    QMetaObject::Connection connection;
    ~ScopedConnection() { QObject::disconnect(connection); }
};

struct ScopedTextAsker {
    explicit ScopedTextAsker(messages::TextAsker asker) : previous(messages::setTextAsker(std::move(asker))) {}
    ~ScopedTextAsker() { messages::setTextAsker(std::move(previous)); }
    messages::TextAsker previous;
};

TEST(VersionText, DottedAndPlainForms)
{
    struct Case {
        int major, minor, patch;
        App::Stage stage;
        const char* dotted;
        const char* plain;
    };
    const std::vector<Case> cases{
        {8, 9, 2, App::Stage::Beta, "8.09.02 (beta)", "80902"},
        {8, 12, 0, App::Stage::Final, "8.12.00", "81200"},
        {10, 0, 10, App::Stage::Development, "10.00.10 (development)", "100010"},
        {1, 2, 3, App::Stage::Alpha, "1.02.03 (alpha)", "10203"},
        {9, 7, 100, App::Stage::Final, "9.07.100", "907100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dotted);
        EXPECT_EQ(dataConnect::formatVersion(c.major, c.minor, c.patch, c.stage, true), QString::fromLatin1(c.dotted));
        EXPECT_EQ(dataConnect::formatVersion(c.major, c.minor, c.patch, c.stage, false), QString::fromLatin1(c.plain));
    }
    EXPECT_EQ(dataConnect::stageText(App::Stage::Final), QString());
    EXPECT_EQ(dataConnect::getVersion(false),
              dataConnect::formatVersion(App::majorVersion, App::minorVersion, App::patchVersion, App::stage(), false));
    EXPECT_EQ(dataConnect::getStageVersion(), dataConnect::stageText(App::stage()));
}

TEST(StoredVersion, SettingsRowVersionAndCompleteness)
{
    TestDatabase database;
    EXPECT_TRUE(dataConnect::SettingsEntered(database.connection()));
    database.clearSettings();
    EXPECT_EQ(dataConnect::getStoredVersion(database.connection()), 0);
    EXPECT_FALSE(dataConnect::SettingsEntered(database.connection()));

    struct Case {
        const char* name;
        QVariantList row;  // Version, Country, Male, Female, Father, Mother, lifeYears
        qint64 version;
        bool entered;
    };
    const std::vector<Case> cases{
        {"complete", {"80902", "Ireland", "dog", "bitch", "Sire", "Dam", 12}, 80902, true},
        {"life expectancy 0", {"81200", "Ireland", "dog", "bitch", "Sire", "Dam", 0}, 81200, false},
        {"no life expectancy", {"81200", "Ireland", "dog", "bitch", "Sire", "Dam", QVariant()}, 81200, false},
        {"no dam word", {"1", "Ireland", "dog", "bitch", "Sire", "", 12}, 1, false},
        {"no country", {"1", "", "dog", "bitch", "Sire", "Dam", 12}, 1, false},
        {"version not a number", {"new", "Ireland", "dog", "bitch", "Sire", "Dam", 12}, 0, true},
        {"version with a fraction", {"80902.7", "Ireland", "dog", "bitch", "Sire", "Dam", 12}, 80902, true},
        {"only the version", {"100010", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}, 100010,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database.exec(QStringLiteral("DELETE FROM settings"));
        database.exec(QStringLiteral("INSERT INTO settings (id, Version, Country, Male, Female, Father, Mother, "
                                     "lifeYears) VALUES (1, ?, ?, ?, ?, ?, ?, ?)"),
                      c.row);
        EXPECT_EQ(dataConnect::getStoredVersion(database.connection()), c.version);
        EXPECT_EQ(dataConnect::SettingsEntered(database.connection()), c.entered);
    }

    db::Connection closed;
    EXPECT_EQ(dataConnect::getStoredVersion(closed), 0);
    EXPECT_FALSE(dataConnect::SettingsEntered(closed));
}

// The page cache by the file's size, bounded by the machine's memory.
TEST(PageCache, ChosenFromTheFilesSizeWithinASixteenthOfTheMemory)
{
    constexpr qint64 KiB = 1024, MiB = 1024 * KiB, GiB = 1024 * MiB;
    struct Case {
        const char* file;
        qint64 pages, pageSize, memory, cacheSize;
    };
    // A negative size counts KiB: today's least cache, 32 MiB of 1 KiB pages.
    const Case cases[] = {
        {"a new file", 0, KiB, 16 * GiB, -32768},
        {"a herd of 50,000 (45 MB)", 44356, KiB, 16 * GiB, -32768},
        {"a herd whose eighth just fills the least cache", 262144, KiB, 16 * GiB, -32768},
        {"a studbook of 500,000 (467 MB)", 456294, KiB, 16 * GiB, 57037},
        {"a registry of 2,000,000 (1.88 GB)", 1835938, KiB, 16 * GiB, 229493},
        {"the registry on a machine of 2 GiB", 1835938, KiB, 2 * GiB, 131072},
        {"the registry on a machine of 512 MiB", 1835938, KiB, 512 * MiB, -32768},
        {"the registry where the memory is not known", 1835938, KiB, 0, -32768},
        {"a small file of 4 KiB pages", 1000, 4 * KiB, 16 * GiB, 20000},
        {"a large file of 4 KiB pages", 2000000, 4 * KiB, 16 * GiB, 250000},
        {"a large file of 4 KiB pages on a machine of 8 GiB", 2000000, 4 * KiB, 8 * GiB, 131072},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dataConnect::cacheSizeFor(c.pages, c.pageSize, c.memory), c.cacheSize) << c.file;
}

TEST_F(ConnectTest, PlainFileOfAnotherProgramIsEncryptedKeptAndUpgraded)
{
    if (python().isEmpty()) GTEST_SKIP() << "python3 is not installed";
    const QString path = dataFile(QStringLiteral("Herd.qbx"));
    const QString script = QStringLiteral(
        "import sqlite3, sys\n"
        "c = sqlite3.connect(sys.argv[1])\n"
        "c.execute(sys.argv[2])\n"
        "c.execute(sys.argv[3])\n"
        "c.executemany('INSERT INTO tree (name, sex, dob) VALUES (?, ?, ?)',"
        " [('Animal %d' % i, 'male' if i % 2 else 'female', '2020-01-%02d' % (i % 28 + 1)) for i in range(500)])\n"
        "c.execute(\"INSERT INTO settings (id, Animal, Country, Male, Female) VALUES (1, 'Dog', 'Ireland', 'dog', "
        "'bitch')\")\n"
        "c.commit()\n");
    bool written = false;
    const QString errors = runPython(script, {path, oldCreateStatement("tree"), oldCreateStatement("settings")}, &written);
    ASSERT_TRUE(written) << errors.toStdString();
    ASSERT_TRUE(readableUnder(path, QByteArray()));

    const std::shared_ptr<Herd> herd = connectHerd(path);
    ASSERT_NE(herd, nullptr);
    EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(herd->connection().isOpen());
    db::Connection& c = herd->connection();

    // Every row kept, the schema complete.
    EXPECT_EQ(firstText(c, QStringLiteral("SELECT count(*) FROM tree")), QStringLiteral("500"));
    EXPECT_EQ(firstText(c, QStringLiteral("SELECT name || '/' || sex || '/' || dob FROM tree WHERE id = 8")),
              QStringLiteral("Animal 7/male/2020-01-08"));
    EXPECT_EQ(tableNames(c).size(), 22);
    const QStringList settingsColumns = columnNames(c, QStringLiteral("settings"));
    EXPECT_EQ(settingsColumns.size(), 63);
    EXPECT_TRUE(settingsColumns.contains(QStringLiteral("showCalendar")));
    EXPECT_EQ(columnNames(c, QStringLiteral("tree")).size(), 60);
    EXPECT_EQ(firstText(c, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    // A page cache of 20000 pages, and no less than 32 MiB (a negative size counts KiB).
    const qint64 pageSize = firstText(c, QStringLiteral("PRAGMA page_size")).toLongLong();
    EXPECT_EQ(firstText(c, QStringLiteral("PRAGMA cache_size")),
              pageSize * 20000 >= 32 * 1024 * 1024 ? QStringLiteral("20000") : QStringLiteral("-32768"));

    // The settings of the file.
    EXPECT_EQ(herd->user().animalType, QStringLiteral("Dog"));
    EXPECT_EQ(herd->user().male, QStringLiteral("dog"));

    // Encrypted with the key: a reader without it sees no database.
    EXPECT_FALSE(readableUnder(path, QByteArray()));
    const QString readerError = runPython(
        QStringLiteral("import sqlite3, sys\nsqlite3.connect(sys.argv[1]).execute('SELECT * FROM sqlite_master')"),
        {path});
    EXPECT_TRUE(readerError.contains(QLatin1String("file is not a database"))) << readerError.toStdString();
    EXPECT_EQ(folderFiles(dataFolder_), QStringList{QStringLiteral("Herd.qbx")});

    // The next connect opens at the first attempt and changes nothing.
    const QByteArray before = testfiles::readFile(path);
    const std::shared_ptr<Herd> again = connectHerd(path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(testfiles::readFile(path), before);
    EXPECT_NE(again->sharedUser(), herd->sharedUser());
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(ConnectTest, ConnectingHandsOverTheHerdAndLeavesTheProgramsStateAlone)
{
    const QString path = dataFile(QStringLiteral("Herd.qbx"));
    makeFile(path, key_,
             {oldCreateStatement("tree"), oldCreateStatement("settings"),
              QStringLiteral("INSERT INTO settings (id, Animal, Country, Male, Female) "
                             "VALUES (1, 'Cat', 'Ireland', 'tom', 'queen')")});
    const std::shared_ptr<Herd> herd = connectHerd(path);
    ASSERT_NE(herd, nullptr);
    EXPECT_TRUE(herd->connection().isOpen());
    EXPECT_EQ(herd->path(), QDir::toNativeSeparators(path));
    EXPECT_EQ(herd->user().animalType, QStringLiteral("Cat"));
    EXPECT_EQ(herd->user().male, QStringLiteral("tom"));
    EXPECT_EQ(herd->folders().pictures, HerdFolders::under(dataFolder_).pictures);
    EXPECT_EQ(herd->folders().backups, HerdFolders::under(dataFolder_).backups);
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(ConnectTest, APlainFileLeftInTheMiddleOfAWriteIsRolledBackAndEncrypted)
{
    if (python().isEmpty()) GTEST_SKIP() << "python3 is not installed";
    const QString path = dataFile(QStringLiteral("Interrupted.qbx"));
    // The other program dies with half of a transaction in the file and its journal beside it.
    const QString script = QStringLiteral(
        "import sqlite3, sys, os\n"
        "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
        "c.execute(sys.argv[2])\n"
        "c.execute('BEGIN')\n"
        "c.executemany('INSERT INTO tree (name) VALUES (?)', [('Animal %d' % i,) for i in range(1000)])\n"
        "c.execute('COMMIT')\n"
        "c.execute('PRAGMA cache_size = 5')\n"
        "c.execute('BEGIN')\n"
        "c.execute(\"UPDATE tree SET name = 'changed ' || name\")\n"
        "c.execute('INSERT INTO tree (name) SELECT name FROM tree')\n"
        "os._exit(0)\n");
    bool written = false;
    const QString errors = runPython(script, {path, oldCreateStatement("tree")}, &written);
    ASSERT_TRUE(written) << errors.toStdString();
    ASSERT_TRUE(QFileInfo::exists(path + QStringLiteral("-journal")));

    const std::shared_ptr<Herd> herd = connectHerd(path);
    ASSERT_NE(herd, nullptr);
    EXPECT_EQ(firstText(herd->connection(), QStringLiteral("SELECT count(*) || '/' || sum(name LIKE 'changed%') FROM tree")),
              QStringLiteral("1000/0"));
    EXPECT_EQ(firstText(herd->connection(), QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EXPECT_FALSE(readableUnder(path, QByteArray()));
    EXPECT_EQ(folderFiles(dataFolder_), QStringList{QStringLiteral("Interrupted.qbx")});
}

// An encrypted herd whose last write was cut off by a kill of another
// program (its journal hot beside it) opens on every road that opens or
// reads a herd file: the journal played back by the program's own
// connection that may write, the roll-back logged, the file as it was last
// committed; nothing refuses it for its journal.
TEST_F(ConnectTest, AHerdWhoseLastWriteWasCutOffOpensOnEveryRoadInItsLastCommittedState)
{
    struct Road {
        const char* name;
        std::function<bool(const QString&)> open;
    };
    const std::vector<Road> roads{
        {"the check before an opening", [](const QString& p) { return dataConnect::checkFile(p) == dataConnect::ConnectFailure::None; }},
        {"the opening itself", [this](const QString& p) { return connectHerd(p) != nullptr; }},
        {"a reader of another file (an import's source, the combined calendar)",
         [this](const QString& p) {
             db::Connection reader;
             return reader.openReadOnly(p, key_) && firstText(reader, QStringLiteral("SELECT count(*) FROM tree")) == QStringLiteral("3000");
         }},
        {"a whole state held for a copy (a backup's source, the archive's upload)",
         [this](const QString& p) { return db::HeldState(p, key_, QStringLiteral("Copying")).error().isEmpty(); }},
    };
    int number = 0;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        const QString path = dataFile(QStringLiteral("CutOff%1.qbx").arg(++number));
        QStringList rows{oldCreateStatement("tree"), oldCreateStatement("settings"), QStringLiteral("BEGIN")};
        for (int i = 0; i < 3000; ++i)
            rows << QStringLiteral("INSERT INTO tree (name, notes) VALUES ('Animal %1', '%2')").arg(i).arg(QString(100, 'n'));
        rows << QStringLiteral("COMMIT");
        makeFile(path, key_, rows);
        ASSERT_TRUE(deadWriter::leaveHotJournal(path, key_, QStringLiteral("UPDATE tree SET name = 'changed ' || name, notes = hex(randomblob(200))")));
        Error::clearLog();

        EXPECT_TRUE(road.open(path));
        EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
        db::Connection after;
        ASSERT_TRUE(after.openReadOnly(path, key_)) << after.lastError().toStdString();
        EXPECT_EQ(firstText(after, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        EXPECT_EQ(firstText(after, QStringLiteral("SELECT count(*) || '/' || sum(name LIKE 'changed%') || '/' || "
                                                  "sum(notes = '%1') FROM tree").arg(QString(100, 'n'))),
                  QStringLiteral("3000/0/3000"));
        const QString log = QString::fromUtf8(testfiles::readFile(dataFile(QStringLiteral("log.txt"))));
        EXPECT_TRUE(log.contains(QStringLiteral("has been rolled back: ") + QDir::toNativeSeparators(path)))
            << log.toStdString();
        held_.reset();
        connection_.reset();
    }
    EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join(QLatin1Char('\n')).toStdString();
}

// Where the file's folder cannot be written, the journal cannot be played
// back: the file is refused with words that say so and where, and it and
// its journal stay as they are.
TEST_F(ConnectTest, AHerdWithAnUnfinishedChangeInAFolderThatCannotBeWrittenIsRefusedSayingWhy)
{
    if (geteuid() == 0) {
        // Permissions do not bind root: the same test runs as a user they bind.
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty()) GTEST_SKIP() << "permissions do not bind root, and setpriv is not installed";
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                              QCoreApplication::applicationFilePath(),
                              QStringLiteral("--gtest_filter=ConnectTest.AHerdWithAnUnfinishedChangeInAFolderThatCannotBeWrittenIsRefusedSayingWhy")});
        ASSERT_TRUE(child.waitForFinished(300000));
        const QString said = QString::fromUtf8(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("[  PASSED  ] 1 test"))) << said.toStdString();
        return;
    }
    const QString folder = root_.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("Herd.qbx"));
    QStringList rows{oldCreateStatement("tree"), oldCreateStatement("settings"), QStringLiteral("BEGIN")};
    for (int i = 0; i < 3000; ++i) rows << QStringLiteral("INSERT INTO tree (name) VALUES ('Animal %1')").arg(i);
    rows << QStringLiteral("COMMIT");
    makeFile(path, key_, rows);
    ASSERT_TRUE(deadWriter::leaveHotJournal(path, key_, QStringLiteral("UPDATE tree SET name = hex(randomblob(100))")));
    const QByteArray bytes = testfiles::readFile(path);
    const QByteArray journal = testfiles::readFile(path + QStringLiteral("-journal"));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    EXPECT_EQ(dataConnect::checkFile(path), dataConnect::ConnectFailure::UnfinishedChange);
    dataConnect::ConnectFailure failure = dataConnect::ConnectFailure::None;
    EXPECT_EQ(connectHerd(path, failure), nullptr);
    EXPECT_EQ(failure, dataConnect::ConnectFailure::UnfinishedChange);
    const QString words = dataConnect::connectFailureText(failure, path);
    EXPECT_TRUE(words.contains(QStringLiteral("unfinished change"))) << words.toStdString();
    EXPECT_TRUE(words.contains(QDir::toNativeSeparators(folder))) << words.toStdString();
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    EXPECT_EQ(testfiles::readFile(path), bytes);
    EXPECT_EQ(testfiles::readFile(path + QStringLiteral("-journal")), journal);
}

TEST_F(ConnectTest, FilesThatAreNoDatabaseUnderTheKeyAreRefusedAndLeftAlone)
{
    // A whole encrypted database to cut short.
    const QString whole = root_.filePath(QStringLiteral("whole.qbx"));
    QStringList rows{oldCreateStatement("tree")};
    for (int i = 0; i < 300; ++i)
        rows << QStringLiteral("INSERT INTO tree (name, notes) VALUES ('Animal %1', '%2')").arg(i).arg(QString(200, 'x'));
    makeFile(whole, key_, rows);
    const QByteArray wholeBytes = testfiles::readFile(whole);
    const QString plainWhole = root_.filePath(QStringLiteral("plain.qbx"));
    makeFile(plainWhole, QByteArray(), rows);
    const QByteArray plainBytes = testfiles::readFile(plainWhole);
    ASSERT_GT(wholeBytes.size(), 8192);

    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
    };
    const std::vector<Case> cases{
        {"encrypted with another key",
         [&](const QString& p) { makeFile(p, "another key", {oldCreateStatement("tree")}); }},
        {"a text file", [](const QString& p) { testfiles::writeFile(p, "Name,Sex\nRex,male\n"); }},
        {"an empty file", [](const QString& p) { testfiles::writeFile(p, QByteArray()); }},
        {"cut to half", [&](const QString& p) { testfiles::writeFile(p, wholeBytes.left(wholeBytes.size() / 2)); }},
        {"last page cut short", [&](const QString& p) { testfiles::writeFile(p, wholeBytes.chopped(100)); }},
        {"plain, last page cut short", [&](const QString& p) { testfiles::writeFile(p, plainBytes.chopped(100)); }},
        {"plain, cut to half", [&](const QString& p) { testfiles::writeFile(p, plainBytes.left(plainBytes.size() / 2)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dataFile(QStringLiteral("Refused.qbx"));
        QFile::remove(path);
        c.make(path);
        const QByteArray before = testfiles::readFile(path);
        EXPECT_EQ(connectHerd(path), nullptr);
        EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(testfiles::readFile(path), before);
        EXPECT_EQ(folderFiles(dataFolder_), QStringList{QStringLiteral("Refused.qbx")});
    }

    // A missing file is not made.
    const QString missing = dataFile(QStringLiteral("Missing.qbx"));
    EXPECT_EQ(connectHerd(missing), nullptr);
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(ConnectTest, APlainDatabaseOfAnotherProgramIsRefusedAndLeftAsItWas)
{
    struct Case {
        const char* name;
        QStringList statements;
    };
    const std::vector<Case> cases{
        {"no tables", {}},
        {"tables of its own",
         {QStringLiteral("CREATE TABLE contacts (id integer PRIMARY KEY, name text)"),
          QStringLiteral("INSERT INTO contacts (name) VALUES ('Ann')")}},
        {"an index named tree", {QStringLiteral("CREATE TABLE herd (name text)"),
                                 QStringLiteral("CREATE INDEX tree ON herd (name)")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dataFile(QStringLiteral("Other.sqlite"));
        QFile::remove(path);
        makeFile(path, QByteArray(), c.statements);
        const QByteArray before = testfiles::readFile(path);
        ScriptedMessages shown;

        EXPECT_EQ(connectHerd(path), nullptr);
        EXPECT_EQ(shown.texts(),
                  QStringList{QStringLiteral("This file is not a Velmoran database.\n") + QDir::toNativeSeparators(path)});
        EXPECT_EQ(testfiles::readFile(path), before);
        EXPECT_EQ(folderFiles(dataFolder_), QStringList{QStringLiteral("Other.sqlite")});
    }
}

// The schema step adds only the columns of its upgrade list: a table of ours
// lacking any other column (a bare "tree" of another program) is no herd
// file of any version, and would fail wherever it is read. Such a file is
// refused before anything is written to it, plain or encrypted; the tables of
// older herd files, which lack only columns the step adds, still open.
TEST_F(ConnectTest, AFileWhoseTablesLackColumnsTheSchemaStepCannotAddIsRefusedAsItWas)
{
    QString noId = oldCreateStatement("tree");
    noId.replace(QStringLiteral("id integer NOT NULL PRIMARY KEY, "), QString());
    QString otherSpelling = oldCreateStatement("tree");
    otherSpelling.replace(QStringLiteral(" dob DATE"), QStringLiteral(" DOB DATE"));
    otherSpelling.replace(QStringLiteral(" breed Varchar"), QStringLiteral(" BREED Varchar"));
    otherSpelling.chop(1);
    otherSpelling += QStringLiteral(", legacyNote Varchar)");
    const QString bareTree = QStringLiteral("CREATE TABLE tree (id integer PRIMARY KEY, name Varchar)");
    const QString oldTree = oldCreateStatement("tree");
    struct Case {
        const char* name;
        bool encrypted;
        QStringList statements;
        const char* missing; // in the log line; null: the file opens
    };
    const std::vector<Case> cases{
        {"plain, a bare tree", false, {bareTree}, "tree.colour, tree.breed, tree.sex, tree.dob"},
        {"plain, a tree without its id", false, {noId}, "lacks tree.id"},
        {"plain, an older tree beside a bare settings", false,
         {oldTree, QStringLiteral("CREATE TABLE settings (id integer PRIMARY KEY, Breeder Varchar)")}, "settings.Email"},
        {"plain, a bare print", false, {oldTree, QStringLiteral("CREATE TABLE print (id integer PRIMARY KEY, Name varChar)")},
         "print.FontSize"},
        {"encrypted, a bare tree", true, {bareTree}, "tree.breed"},
        {"encrypted, a bare journal", true,
         {oldTree, QStringLiteral("CREATE TABLE journal (id integer PRIMARY KEY, note Varchar)")},
         "lacks journal.nameId, journal.journalDate"},
        {"plain, the oldest tree", false, {oldTree}, nullptr},
        {"plain, a tree of other spellings and a column of its own", false, {otherSpelling}, nullptr},
        {"encrypted, no tables yet", true, {}, nullptr},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dataFile(QStringLiteral("Herd%1.qbx").arg(++number));
        QStringList statements = c.statements;
        if (!statements.isEmpty()) statements << QStringLiteral("INSERT INTO tree (name) VALUES ('Rex')");
        makeFile(path, c.encrypted ? key_ : QByteArray(), statements);
        const QByteArray before = testfiles::readFile(path);
        const QString logPath = QDir(dataFolder_).filePath(QStringLiteral("log.txt"));
        QFile::remove(logPath);
        ScriptedMessages shown;

        const std::shared_ptr<Herd> herd = connectHerd(path);
        const bool opened = herd != nullptr;

        const QString log = QString::fromUtf8(testfiles::readFile(logPath));
        if (c.missing) {
            EXPECT_FALSE(opened);
            EXPECT_EQ(shown.texts(), QStringList{QStringLiteral("This file is not a Velmoran database.\n") +
                                                 QDir::toNativeSeparators(path)});
            EXPECT_EQ(testfiles::readFile(path), before) << "the file stays as it was";
            EXPECT_EQ(readableUnder(path, QByteArray()), !c.encrypted);
            EXPECT_TRUE(log.contains(QLatin1String(c.missing))) << log.toStdString();
        } else {
            ASSERT_TRUE(opened) << log.toStdString();
            EXPECT_TRUE(shown.texts().isEmpty()) << shown.texts().join(QLatin1Char('|')).toStdString();
            EXPECT_FALSE(readableUnder(path, QByteArray())) << "encrypted";
            // Every table whole: what the program reads of an animal is there.
            EXPECT_EQ(firstText(herd->connection(), QStringLiteral("SELECT count(*) || '/' || count(dob) || count(breed) || "
                                                                   "count(microchip) FROM tree")),
                      statements.isEmpty() ? QStringLiteral("0/000") : QStringLiteral("1/000"));
            EXPECT_EQ(tableNames(herd->connection()).size(), 22);
            herd->connection().close();
        }
        QStringList expectedFiles;
        for (int n = 1; n <= number; ++n) expectedFiles << QStringLiteral("Herd%1.qbx").arg(n);
        QStringList files = folderFiles(dataFolder_);
        files.sort();
        expectedFiles.sort();
        EXPECT_EQ(files, expectedFiles) << "no journal or copy is left beside it";
    }
}

TEST_F(ConnectTest, EachRefusedFileIsNamedForWhatIsWrongWithItAndLeftAsItWas)
{
    using dataConnect::ConnectFailure;
    QStringList rows{oldCreateStatement("tree")};
    for (int i = 0; i < 100; ++i)
        rows << QStringLiteral("INSERT INTO tree (name, notes) VALUES ('Animal %1', '%2')").arg(i).arg(QString(300, 'x'));
    const QString whole = root_.filePath(QStringLiteral("whole.qbx"));
    makeFile(whole, key_, rows);
    const QByteArray wholeBytes = testfiles::readFile(whole);
    const QString plainWhole = root_.filePath(QStringLiteral("plain.qbx"));
    makeFile(plainWhole, QByteArray(), rows);
    const QByteArray plainBytes = testfiles::readFile(plainWhole);
    constexpr int pageSize = 1024;
    ASSERT_EQ(wholeBytes.size() % pageSize, 0);
    ASSERT_GT(wholeBytes.size(), 8 * pageSize);

    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        ConnectFailure failure;
        const char* text;
    };
    const std::vector<Case> cases{
        {"an empty file", [](const QString& p) { testfiles::writeFile(p, QByteArray()); }, ConnectFailure::Empty,
         "The file is empty."},
        {"a text file", [](const QString& p) { testfiles::writeFile(p, "Name,Sex\nRex,male\n"); },
         ConnectFailure::Damaged, "The file is damaged or not a database."},
        {"cut short in its last page", [&](const QString& p) { testfiles::writeFile(p, wholeBytes.chopped(100)); },
         ConnectFailure::Damaged, "The file is damaged or not a database."},
        {"cut after its third page", [&](const QString& p) { testfiles::writeFile(p, wholeBytes.left(3 * pageSize)); },
         ConnectFailure::Damaged, "The file is damaged or not a database."},
        {"plain, cut short", [&](const QString& p) { testfiles::writeFile(p, plainBytes.chopped(100)); },
         ConnectFailure::Damaged, "The file is damaged or not a database."},
        {"plain, cut after its third page",
         [&](const QString& p) { testfiles::writeFile(p, plainBytes.left(3 * pageSize)); }, ConnectFailure::Damaged,
         "The file is damaged or not a database."},
        {"encrypted with another key", [&](const QString& p) { makeFile(p, "another key", rows); },
         ConnectFailure::OtherKey, "The file is encrypted and the key does not open it."},
        // Nothing tells such bytes from a database under another key.
        {"whole pages of other bytes", [](const QString& p) { testfiles::writeFile(p, QByteArray(4 * pageSize, 'q')); },
         ConnectFailure::OtherKey, "The file is encrypted and the key does not open it."},
        {"a plain database of another program",
         [&](const QString& p) {
             makeFile(p, QByteArray(), {QStringLiteral("CREATE TABLE contacts (id integer PRIMARY KEY, name text)")});
         },
         ConnectFailure::NotOurs, "The file is not a herd file of this program."},
        {"an encrypted database without the animals' table",
         [&](const QString& p) {
             makeFile(p, key_, {QStringLiteral("CREATE TABLE contacts (id integer PRIMARY KEY, name text)")});
         },
         ConnectFailure::NotOurs, "The file is not a herd file of this program."},
        {"a folder", [](const QString& p) { QDir().mkpath(p); }, ConnectFailure::Unreadable,
         "The file cannot be read."},
        {"no file at all", [](const QString&) {}, ConnectFailure::Missing, "The file does not exist."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dataFile(QStringLiteral("Refused.qbx"));
        QFile::remove(path);
        QDir(path).removeRecursively();
        c.make(path);
        const QByteArray before = testfiles::readFile(path);
        ScriptedMessages shown;

        ConnectFailure failure = ConnectFailure::None;
        EXPECT_EQ(connectHerd(path, failure), nullptr);
        EXPECT_EQ(failure, c.failure);
        EXPECT_EQ(dataConnect::connectFailureText(failure), QString::fromLatin1(c.text));
        EXPECT_TRUE(shown.texts().isEmpty()) << shown.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(testfiles::readFile(path), before);
        EXPECT_EQ(QFileInfo::exists(path), c.failure != ConnectFailure::Missing);
    }

    // A whole file of ours connects, and so does a new one without tables.
    for (const QString& good : {whole, root_.filePath(QStringLiteral("new.qbx"))}) {
        if (!QFileInfo::exists(good)) makeFile(good, key_, {});
        ConnectFailure failure = ConnectFailure::Failed;
        EXPECT_NE(connectHerd(good, failure), nullptr) << good.toStdString();
        EXPECT_EQ(failure, ConnectFailure::None);
        EXPECT_TRUE(dataConnect::connectFailureText(failure).isEmpty());
    }
}

TEST_F(ConnectTest, AFailingSchemaStepFailsTheConnectWithItsMessageAndLogLine)
{
    const QString path = dataFile(QStringLiteral("Odd.qbx"));
    // An index that bears a table's name: creating that table fails.
    makeFile(path, key_, {oldCreateStatement("tree"), QStringLiteral("CREATE INDEX breeding ON tree (name)")});
    db::Connection reader;
    ASSERT_TRUE(reader.open(path, key_));
    const QStringList tablesBefore = tableNames(reader);
    reader.close();

    EXPECT_EQ(connectHerd(path), nullptr);
    ASSERT_EQ(messages_.texts().size(), 1);
    EXPECT_TRUE(messages_.texts().first().contains(QLatin1String("breeding"))) << messages_.texts().first().toStdString();
    const QString log = QString::fromUtf8(testfiles::readFile(QDir(dataFolder_).filePath(QStringLiteral("log.txt"))));
    EXPECT_TRUE(log.contains(QLatin1String("dataConnect.makeFields"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QString::fromLatin1(key_)));

    // The half-made upgrade was rolled back.
    ASSERT_TRUE(reader.open(path, key_));
    EXPECT_EQ(tableNames(reader), tablesBefore);
}

TEST_F(ConnectTest, AnEmptyPathAsksTheMainWindowForAFile)
{
    // Nobody answers: nothing is connected and nothing is said.
    EXPECT_EQ(connectHerd(QString()), nullptr);
    EXPECT_TRUE(messages_.texts().isEmpty());

    // The main window opens a chosen file and holds its herd itself.
    const QString path = dataFile(QStringLiteral("Chosen.qbx"));
    makeFile(path, key_, {});
    int asked = 0;
    ScopedConnection answer{QObject::connect(&DatabaseEvents::instance(), &DatabaseEvents::openFile,
                                             [&](const QString& file, bool) {
                                                 ++asked;
                                                 EXPECT_TRUE(file.isEmpty());
                                                 openPath_ = path;
                                                 EXPECT_TRUE(hold(path));
                                             })};
    EXPECT_EQ(connectHerd(QString()), nullptr);
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(connection_ && connection_->isOpen());
    EXPECT_EQ(tableNames(*connection_).size(), 22);
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(ConnectTest, ANewFileIsMadeEncryptedInTheDataFolderAndOpened)
{
    std::vector<bool> opened;
    ScopedConnection open{openLikeTheMainWindow(&opened)};
    int listed = 0;
    ScopedConnection list{QObject::connect(&DatabaseEvents::instance(), &DatabaseEvents::listDatabases,
                                           [&] { ++listed; })};

    dataConnect::makeNewDataFile(QStringLiteral("Dogs"), dataFolder_, connection_);
    EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join(QLatin1Char('|')).toStdString();
    const QString path = dataFile(QStringLiteral("Dogs.qbx"));
    EXPECT_EQ(folderFiles(dataFolder_), QStringList{QStringLiteral("Dogs.qbx")});
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(opened, std::vector<bool>{true});
    EXPECT_EQ(openPath_, path);

    ASSERT_TRUE(connection_ && connection_->isOpen());
    EXPECT_EQ(tableNames(*connection_).size(), 22);
    connection_->close();

    db::Connection check;
    ASSERT_TRUE(check.open(path, key_));
    EXPECT_EQ(firstText(check, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EXPECT_EQ(tableNames(check).size(), 22);
    EXPECT_EQ(columnNames(check, QStringLiteral("print")).size(), 75);
    EXPECT_EQ(columnNames(check, QStringLiteral("settings")).value(62).toStdString(), "showCalendar");
    check.close();
    EXPECT_FALSE(readableUnder(path, QByteArray()));
    EXPECT_FALSE(readableUnder(path, "another key"));

    // SQLCipher's own shell reads it with the key, and not without.
    if (!QStandardPaths::findExecutable(QStringLiteral("sqlcipher")).isEmpty()) {
        EXPECT_EQ(runSqlcipherShell(path, "PRAGMA key = 'mulbertona';\nPRAGMA integrity_check;\n"
                                          "SELECT count(*) FROM sqlite_master WHERE type = 'table';\n"),
                  QStringLiteral("ok\n22"));
        const QString withoutKey = runSqlcipherShell(path, "SELECT count(*) FROM sqlite_master;\n");
        EXPECT_TRUE(withoutKey.contains(QLatin1String("not a database"))) << withoutKey.toStdString();
    }

    // A second connect changes nothing.
    const QByteArray before = testfiles::readFile(path);
    ASSERT_TRUE(hold(path));
    EXPECT_EQ(testfiles::readFile(path), before);
}

TEST_F(ConnectTest, ANewFileIsEncryptedBeforeItHasTables)
{
    const auto previous = connection_ = std::make_shared<db::Connection>();
    dataConnect::makeNewDataFile(QStringLiteral("Goats"), dataFolder_, connection_);
    const QString path = dataFile(QStringLiteral("Goats.qbx"));
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_GT(QFileInfo(path).size(), 0);
    EXPECT_FALSE(readableUnder(path, QByteArray()));
    ASSERT_TRUE(connection_ && connection_->isOpen());
    EXPECT_NE(connection_, previous);
    EXPECT_TRUE(tableNames(*connection_).isEmpty());
    EXPECT_EQ(folderFiles(dataFolder_), QStringList{QStringLiteral("Goats.qbx")});
}

TEST_F(ConnectTest, NamesThatCannotBecomeADataFileCreateNothing)
{
    makeFile(dataFile(QStringLiteral("Dogs.qbx")), key_, {});
    const QString diacritics =
        QStringLiteral("Sorry, our server provider doesn't allow filenames with diacritic characters.\n"
                       "Please choose a name without dots and lines above characters.");
    const QString notAFileName = QStringLiteral(
        "Sorry, this name cannot be used as a file name.\n"
        "Please choose a name without slashes, without a dot at the start and without control characters.");
    struct Case {
        QString name;
        QString message;
    };
    const std::vector<Case> cases{
        {QStringLiteral("Hündin"), diacritics},
        {QStringLiteral("Dogs"), QStringLiteral("File already exists")},
        {QStringLiteral("../Outside"), notAFileName},
        {QStringLiteral("sub/Inside"), notAFileName},
        {QStringLiteral("back\\slash"), notAFileName},
        {QStringLiteral(".hidden"), notAFileName},
        {QStringLiteral(".."), notAFileName},
        {QStringLiteral("tab\there"), notAFileName},
        {QStringLiteral("line\nend"), notAFileName},
    };
    const QStringList rootBefore = QDir(root_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const auto connection = connection_ = std::make_shared<db::Connection>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ScriptedMessages shown;
        dataConnect::makeNewDataFile(c.name, dataFolder_, connection_);
        EXPECT_EQ(shown.texts(), QStringList{c.message});
        EXPECT_EQ(folderFiles(dataFolder_), QStringList{QStringLiteral("Dogs.qbx")});
        EXPECT_EQ(QDir(root_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), rootBefore);
        EXPECT_EQ(connection_, connection);
    }
    EXPECT_TRUE(dataConnect::isPlainFileName(QStringLiteral("My Dogs 2024 (old)")));
}

TEST_F(ConnectTest, AnEmptyNameMakesNothingAndAsksNothing)
{
    QStringList prompts;
    ScopedTextAsker box([&](const QString& prompt, const QString&) {
        prompts << prompt;
        return QStringLiteral("Cats");
    });

    dataConnect::makeNewDataFile(QString(), dataFolder_, connection_);  // the window's question cancelled
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_TRUE(folderFiles(dataFolder_).isEmpty());
    EXPECT_FALSE(connection_);

    dataConnect::makeNewDataFile(QStringLiteral("Cats"), dataFolder_, connection_);
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_EQ(folderFiles(dataFolder_), QStringList{QStringLiteral("Cats.qbx")});
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(ConnectTest, AFileThatCannotBeCreatedIsReportedWithTheDatabaseError)
{
    const auto previous = connection_ = std::make_shared<db::Connection>();
    dataConnect::makeNewDataFile(QString(300, QLatin1Char('n')), dataFolder_, connection_);  // longer than a file name may be
    ASSERT_EQ(messages_.texts().size(), 1);
    EXPECT_TRUE(messages_.texts().first().startsWith(QLatin1String("Database Error: 14\n\n")))
        << messages_.texts().first().toStdString();
    EXPECT_TRUE(folderFiles(dataFolder_).isEmpty());
    ASSERT_TRUE(connection_);
    EXPECT_NE(connection_, previous);
    EXPECT_FALSE(connection_->isOpen());
}

TEST_F(ConnectTest, ClosingRunsItsStepsInOrder)
{
    const QString path = dataFile(QStringLiteral("Close.qbx"));
    makeFile(path, key_, {});
    ASSERT_TRUE(hold(path));
    openPath_ = path;
    for (int i = 0; i < 45; ++i) {
        ASSERT_TRUE(connection_->exec(QStringLiteral("INSERT INTO recent (nameId, dateAdded) VALUES (?, ?)"),
                                        {QString::number(i), QStringLiteral("2024-01-01 10:%1:00").arg(i, 2, 10, QLatin1Char('0'))}));
    }
    QStringList steps;
    ScopedConnection save{QObject::connect(&DatabaseEvents::instance(), &DatabaseEvents::saveColumnWidths, [&] {
        steps << (connection_ && connection_->isOpen() ? QStringLiteral("save while open")
                                                           : QStringLiteral("save while closed"));
    })};
    ScopedConnection reset{QObject::connect(&DatabaseEvents::instance(), &DatabaseEvents::resetColumnWidths, [&] {
        steps << (connection_->isOpen() ? QStringLiteral("reset while open") : QStringLiteral("reset while closed"));
    })};

    const auto connection = connection_;
    closeHeld();
    EXPECT_EQ(steps, (QStringList{QStringLiteral("save while open"), QStringLiteral("reset while closed")}));
    EXPECT_TRUE(openPath_.isEmpty());
    EXPECT_EQ(connection_, connection);
    EXPECT_FALSE(connection->isOpen());

    db::Connection check;
    ASSERT_TRUE(check.open(path, key_));
    EXPECT_EQ(firstText(check, QStringLiteral("SELECT count(*) FROM recent")), QStringLiteral("40"));
    EXPECT_EQ(firstText(check, QStringLiteral("SELECT min(CAST(nameId AS integer)) FROM recent")), QStringLiteral("5"));

    // Nothing open: nothing happens.
    steps.clear();
    closeHeld();
    EXPECT_TRUE(steps.isEmpty());

    // No connection object: nothing happens either.
    openPath_ = path;
    connection_.reset();
    closeHeld();
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_EQ(openPath_, path);
}


// Work that holds its own connection to `path` open until its token is
// raised, as a long read does; gives whether it saw the token.
background::Run<bool> holdOpenUntilStopped(const QString& path, const QByteArray& key, std::atomic<bool>& opened)
{
    background::Options options;
    options.reads = path;
    return background::run<bool>(
        nullptr,
        [path, key, &opened](const std::atomic<bool>& stop, const background::Report&) {
            db::Connection reader;
            if (!reader.open(path, key)) return false;
            opened.store(true);
            while (!stop.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return true;
        },
        {}, {}, std::move(options));
}

// Closing lets go of the file for good: every worker reading it on a
// connection of its own is stopped and has closed it before the close
// returns (the file may be removed or replaced next); a worker on another
// file reads on.
TEST_F(ConnectTest, ClosingStopsTheWorkersReadingTheFileAndWaitsForThem)
{
    const QString path = dataFile(QStringLiteral("Herd.qbx"));
    const QString other = dataFile(QStringLiteral("Other.qbx"));
    makeFile(path, key_, {});
    makeFile(other, key_, {});
    ASSERT_TRUE(hold(path));
    openPath_ = path;
    struct stat file {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &file), 0);

    std::atomic<bool> herdOpened{false};
    std::atomic<bool> otherOpened{false};
    const background::Run<bool> onHerd = holdOpenUntilStopped(path, key_, herdOpened);
    const background::Run<bool> onOther = holdOpenUntilStopped(other, key_, otherOpened);
    // The close also meets a worker still opening the file; here it has it open.
    while (!herdOpened.load() || !otherOpened.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The program's own readers of the herd, started as the opening starts them.
    HerdCaches::of(*connection_).pedigree().preload();
    std::shared_ptr<const AnimalsDictionary> animals;
    loadAnimalsDictionary loader;
    loader.LoadAnimalsFromDb(path, key_, animals);
    PickerSearch picker;
    picker.readAhead(*connection_, key_);

    closeHeld();
    EXPECT_TRUE(onHerd.isFinished());
    EXPECT_EQ(descriptorsOf(file), 0) << "a worker still holds the closed file";
    EXPECT_FALSE(onOther.isFinished());

    onOther.stop();
    const std::optional<background::Outcome<bool>> herdEnd = onHerd.take();
    const std::optional<background::Outcome<bool>> otherEnd = onOther.take();
    ASSERT_TRUE(herdEnd && herdEnd->evenIfStopped());
    EXPECT_TRUE(*herdEnd->evenIfStopped());
    ASSERT_TRUE(otherEnd && otherEnd->evenIfStopped());
    EXPECT_TRUE(*otherEnd->evenIfStopped());
}

TEST_F(ConnectTest, CompactingReconnectsAndShrinksTheFile)
{
    const QString path = dataFile(QStringLiteral("Big.qbx"));
    makeFile(path, key_, {});
    openPath_ = path;
    ASSERT_TRUE(hold(path));
    db::Connection& c = *connection_;
    {
        db::Transaction t(c);
        for (int i = 0; i < 400; ++i)
            ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO tree (name, notes) VALUES (?, ?)"),
                               {QStringLiteral("A%1").arg(i), QString(500, QLatin1Char('n'))}));
        ASSERT_TRUE(t.commit());
    }
    ASSERT_TRUE(c.exec(QStringLiteral("DELETE FROM tree WHERE id > 10")));
    const qint64 before = QFileInfo(path).size();
    const auto user = held_->sharedUser();

    vacuum(false);
    EXPECT_TRUE(messages_.texts().isEmpty());
    EXPECT_LT(QFileInfo(path).size(), before / 2);
    // The settings are read afresh.
    EXPECT_NE(held_->sharedUser(), user);
    EXPECT_EQ(firstText(*connection_, QStringLiteral("SELECT count(*) FROM tree")), QStringLiteral("10"));
    EXPECT_FALSE(readableUnder(path, QByteArray()));

    vacuum(true);
    EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("Database compressed")});

    // A file that no longer connects: the connect has its say, nothing more.
    testfiles::writeFile(path, "no database");
    vacuum(true);
    EXPECT_EQ(messages_.texts().size(), 1);
}

// Looks at the files while the message is open, as the developer would: the
// plain copy the message names, and the working file without a key.
class PeekWhileShown final : public messages::Handler {
public:
    PeekWhileShown(QString path, QStringList* seen) : path_(std::move(path)), seen_(seen) {}
    void show(const QString& text, const QString&, messages::Icon) override
    {
        const QString copy = text.section(QLatin1Char('\n'), 1);
        *seen_ << text.section(QLatin1Char('\n'), 0, 0) << treeCount(copy) << treeCount(path_);
        copy_ = copy;
    }
    messages::Answer askYesNo(const QString&, const QString&, messages::Icon) override { return messages::Answer::No; }
    QString copy() const { return copy_; }

private:
    static QString treeCount(const QString& path)
    {
        db::Connection plain;
        return plain.open(path, QByteArray()) ? firstText(plain, QStringLiteral("SELECT count(*) FROM tree"))
                                               : QStringLiteral("not readable without a key");
    }
    QString path_;
    QStringList* seen_;
    QString copy_;
};

TEST_F(ConnectTest, DecryptingShowsAPlainCopyWhileTheMessageIsOpen)
{
    const QString path = dataFile(QStringLiteral("Peek.qbx"));
    makeFile(path, key_, {});
    ASSERT_TRUE(hold(path));
    ASSERT_TRUE(connection_->exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Rex'), ('Bess')")));
    const QByteArray before = testfiles::readFile(path);

    QStringList seen;
    auto peek = std::make_unique<PeekWhileShown>(path, &seen);
    PeekWhileShown* peeker = peek.get();
    auto previous = messages::setHandler(std::move(peek));
    const bool decrypted = dataConnect::decryptDatabase(*connection_);
    const QString copy = peeker->copy();
    messages::setHandler(std::move(previous));

    EXPECT_TRUE(decrypted);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Database decrypted temporarily. View contents while this message is open."),
                                 QStringLiteral("2"), QStringLiteral("not readable without a key")}));
    EXPECT_FALSE(copy.startsWith(dataFolder_)) << copy.toStdString();
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(copy).absolutePath()));
    // The working file was only read, and the herd's connection never left it.
    EXPECT_EQ(testfiles::readFile(path), before);
    ASSERT_TRUE(connection_->isOpen());
    ASSERT_TRUE(connection_->exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Tess')")));
    db::Connection check;
    ASSERT_TRUE(check.open(path, key_));
    EXPECT_EQ(firstText(check, QStringLiteral("SELECT count(*) FROM tree")), QStringLiteral("3"));
    EXPECT_EQ(folderFiles(dataFolder_), QStringList{QStringLiteral("Peek.qbx")});

    db::Connection closed;
    EXPECT_FALSE(dataConnect::decryptDatabase(closed));
}

TEST_F(ConnectTest, ACopyThatCannotBeMadeIsReportedAndTheFileIsLeftAlone)
{
    const QString path = dataFile(QStringLiteral("Peek.qbx"));
    makeFile(path, key_, {});
    ASSERT_TRUE(hold(path));
    const QByteArray before = testfiles::readFile(path);
    // The temporary folder's place is a file: no folder can be made there.
    const QString notAFolder = root_.filePath(QStringLiteral("tmp-file"));
    testfiles::writeFile(notAFolder, "x");
    const QByteArray savedTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(notAFolder));
    const bool decrypted = dataConnect::decryptDatabase(*connection_);
    qputenv("TMPDIR", savedTemp);

    EXPECT_FALSE(decrypted);
    ASSERT_EQ(messages_.texts().size(), 1);
    EXPECT_TRUE(messages_.texts().first().startsWith(QLatin1String("The database could not be decrypted.\n")))
        << messages_.texts().first().toStdString();
    EXPECT_EQ(testfiles::readFile(path), before);
    EXPECT_TRUE(connection_->isOpen());
    EXPECT_EQ(testfiles::readFile(notAFolder), "x");
}

TEST_F(ConnectTest, ParentAndShowNamesAreWrittenIntoOldFiles)
{
    const QString path = dataFile(QStringLiteral("Old.qbx"));
    makeFile(path, key_, {});
    ASSERT_TRUE(hold(path));
    openPath_ = path;
    db::Connection& c = *connection_;
    ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (1, 'Sire'), (2, 'O`Dam')")));
    ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO tree (id, name, fatherId, motherId, ps, pd) VALUES "
                                      "(3, 'Pup', '1', '2', '', ''), (4, 'Stray', '', '99', 'kept', 'kept too')")));
    ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO shows (nameId, name) VALUES ('3', ''), ('', 'unchanged')")));

    ScriptedProgress progress;
    dataConnect::convertDatabaseIds(c, User());
    EXPECT_EQ(firstText(c, QStringLiteral("SELECT ps || '/' || pd FROM tree WHERE id = 3")), QStringLiteral("Sire/O`Dam"));
    EXPECT_EQ(firstText(c, QStringLiteral("SELECT ps || '/' || pd FROM tree WHERE id = 4")),
              QStringLiteral("kept/kept too"));
    EXPECT_EQ(firstText(c, QStringLiteral("SELECT group_concat(name, '/') FROM (SELECT name FROM shows ORDER BY id)")),
              QStringLiteral("Pup/unchanged"));
    EXPECT_FALSE(progress.messages().isEmpty());
    EXPECT_FALSE(progress.window().shown);  // closed at the end
}

} // namespace

// The index of the stored coefficients: made by the schema step of a new file
// and by the first opening of a file of an earlier version (which has every
// other index), then kept as it is: a later opening changes no part of the
// file's schema.
TEST_F(ConnectTest, TheIndexOfTheCoefficientsIsMadeOnceByANewFileAndByTheUpgradeOfAnOldOne)
{
    const QString expected = QStringLiteral("CREATE INDEX tree_coi ON tree (id, coi, dob, motherId, fatherId)");
    const QString statement = QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = 'tree_coi'");
    struct Case {
        const char* what;
        QStringList setup;  // after the schema step of a new file
    };
    const std::vector<Case> cases{
        {"a new file", {}},
        {"a file of an earlier version",
         {"DROP INDEX tree_coi", "INSERT INTO tree (id, name, dob, coi, fatherId, motherId) VALUES "
                                 "(1, 'Sire', '2019-01-01', '0', NULL, NULL), (2, 'Dam', '2019-02-01', NULL, '', ''), "
                                 "(3, 'Pup', '2020-01-01', '0.25', '1', '2')"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dataFile(QString::fromLatin1(c.what).replace(QLatin1Char(' '), QLatin1Char('-')) + ".qbx");
        {
            db::Connection file;
            ASSERT_TRUE(file.open(path, key_, true));
            ASSERT_TRUE(dataConnect::makeFields(file));
            for (const QString& sql : c.setup) ASSERT_TRUE(file.exec(sql)) << sql.toStdString();
            if (!c.setup.isEmpty()) {
                ASSERT_EQ(firstText(file, statement), QString());
            }
        }
        ASSERT_TRUE(hold(path));
        EXPECT_EQ(firstText(*connection_, statement), expected);
        EXPECT_EQ(firstText(*connection_, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        const QString version = firstText(*connection_, QStringLiteral("PRAGMA schema_version"));
        connection_->close();

        ASSERT_TRUE(hold(path));
        EXPECT_EQ(firstText(*connection_, QStringLiteral("PRAGMA schema_version")), version);
        EXPECT_EQ(firstText(*connection_, statement), expected);
        connection_->close();
    }
    EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join(QLatin1Char('|')).toStdString();
}
