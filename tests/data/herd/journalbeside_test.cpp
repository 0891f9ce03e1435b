// What stands beside a herd as its rollback journal, on every road that
// opens or reads the herd: only the file's own journal of a cut-off change
// is played back; any other is kept as it stands and named; a journal that
// needs nothing, or cannot be read, is told as what it is; a writer that
// dies while the opening waits for it leaves a journal that is rolled back;
// and a file that fails its check after a roll-back is not taken as whole.

#include "base/programsettings.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/replacedfile.h"
#include "data/db/wholecopy.h"
#include "data/herd/connectdata.h"
#include "data/herd/herd.h"
#include "support/basevarguard.h"
#include "support/deadwriter.h"
#include "support/oldschema.h"
#include "support/scriptedmessages.h"
#include "support/scriptedwaiter.h"
#include "support/testfiles.h"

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

#include <functional>
#include <vector>

namespace {

// A cut-off change that rewrites every row in its place (page 1 untouched)
// and one that makes the rows grow (pages split: page 1 saved too).
const QString inPlaceChange = QStringLiteral("UPDATE tree SET notes = lower(notes)");
const QString growingChange = QStringLiteral("UPDATE tree SET name = 'changed ' || name, notes = hex(randomblob(200))");

QString firstText(db::Connection& connection, const QString& sql)
{
    db::Statement s = connection.prepare(sql);
    return s.step() == db::Statement::Step::Row ? s.text(0) : QString();
}

QString journalOf(const QString& path) { return path + QStringLiteral("-journal"); }

// The files of a folder but the error log.
QStringList folderFiles(const QString& folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    files.removeAll(QStringLiteral("log.txt"));
    return files;
}

// A road that opens or reads a herd file: true when it took the file.
struct Road {
    const char* name;
    std::function<bool(const QString& path, const QByteArray& key, const HerdFolders& folders)> take;
};

const std::vector<Road>& everyRoad()
{
    static const std::vector<Road> roads{
        {"the check before an opening",
         [](const QString& p, const QByteArray&, const HerdFolders&) {
             return dataConnect::checkFile(p) == dataConnect::ConnectFailure::None;
         }},
        {"the opening itself",
         [](const QString& p, const QByteArray&, const HerdFolders& folders) {
             return dataConnect::connectData(p, folders) != nullptr;
         }},
        {"a reader of another file (an import's source, the combined calendar)",
         [](const QString& p, const QByteArray& key, const HerdFolders&) {
             db::Connection reader;
             return reader.openReadOnly(p, key) && !firstText(reader, QStringLiteral("SELECT count(*) FROM tree")).isEmpty();
         }},
        {"a whole state held for a copy (a backup's source, the archive's upload)",
         [](const QString& p, const QByteArray& key, const HerdFolders&) {
             return db::HeldState(p, key, QStringLiteral("Copying")).error().isEmpty();
         }},
    };
    return roads;
}

class JournalBeside : public ::testing::Test {
public:
    // The cases below make their files through the fixture.
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        dataFolder_ = root_.filePath(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(dataFolder_));
        ASSERT_TRUE(QDir().mkpath(root_.filePath(QStringLiteral("app"))));
        baseVar().VelmoranFolder = dataFolder_;  // the error log's folder
        baseVar().appDataFolder = root_.filePath(QStringLiteral("app"));
        key_ = programSettings::databaseKey();
        Error::clearLog();
    }

    QString dataFile(const QString& name) const { return QDir(dataFolder_).filePath(name); }
    HerdFolders folders() const { return HerdFolders::under(dataFolder_); }
    QString log() const { return QString::fromUtf8(testfiles::readFile(dataFile(QStringLiteral("log.txt")))); }

    // A herd file of ours of `animals` animals named "<stem> <n>".
    void makeHerd(const QString& path, const QString& stem, int animals, int firstNumber = 0)
    {
        db::Connection c;
        ASSERT_TRUE(c.open(path, key_, true)) << c.lastError().toStdString();
        if (firstNumber == 0) {
            ASSERT_TRUE(c.exec(oldCreateStatement("tree")));
            ASSERT_TRUE(c.exec(oldCreateStatement("settings")));
        }
        db::Transaction transaction(c);
        for (int i = firstNumber; i < firstNumber + animals; ++i)
            ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO tree (name, notes) VALUES (?, hex(randomblob(100)))"),
                               {stem + QStringLiteral(" %1").arg(i)}));
        ASSERT_TRUE(transaction.commit());
    }

    // "<animals>/<rows whose notes are as first written>" of the herd.
    QString rowsOf(const QString& path)
    {
        db::Connection c;
        if (!c.openReadOnly(path, key_)) return c.lastError();
        return firstText(c, QStringLiteral("SELECT count(*) || '/' || sum(notes = upper(notes)) FROM tree"));
    }

    QTemporaryDir root_;
    QString dataFolder_;
    QByteArray key_;
    ScriptedMessages messages_;
    BaseVarGuard baseVarGuard_;
};

// ------------------------------------------------ journals not the file's own

struct NotItsOwn {
    const char* name;
    // Leaves the herd at the path given with a journal not its own beside it.
    std::function<void(JournalBeside& test, const QString& herd)> make;
};

// Another herd's journal (the sqlcipher shell killed in its write) copied
// beside the herd, and the journal of a later state of the herd beside an
// older copy of it put in place (as a restore by hand after a crash does),
// of a change that saved page 1 and of one that rewrote rows in place: none
// is ever played back, on any road; the file and the journal stay byte for
// byte, and nothing is asked or shown below the windows.
TEST_F(JournalBeside, AJournalNotTheFilesOwnIsNeverPlayedBackOrRemovedOnAnyRoad)
{
    const auto olderCopy = [](const QString& change) {
        return [change](JournalBeside& test, const QString& herd) {
            test.makeHerd(herd, QStringLiteral("Holly"), 2000);
            const QByteArray older = testfiles::readFile(herd);
            // Two commits after the copy was kept, then a write cut off.
            test.makeHerd(herd, QStringLiteral("Later"), 600, 2000);
            test.makeHerd(herd, QStringLiteral("Latest"), 600, 2600);
            ASSERT_TRUE(deadWriter::leaveHotJournal(herd, test.key_, change));
            testfiles::writeFile(herd, older);
        };
    };
    const std::vector<NotItsOwn> cases{
        {"another herd's journal copied beside it",
         [](JournalBeside& test, const QString& herd) {
             const QString other = QFileInfo(herd).dir().filePath(QStringLiteral("Other.qbx"));
             test.makeHerd(other, QStringLiteral("Alder"), 3000);
             ASSERT_TRUE(deadWriter::leaveHotJournal(other, test.key_, growingChange));
             test.makeHerd(herd, QStringLiteral("Birch"), 2000);
             testfiles::writeFile(journalOf(herd), testfiles::readFile(journalOf(other)));
         }},
        {"the journal of a copy of the herd committed to on its own (Duplicate) beside it",
         [](JournalBeside& test, const QString& herd) {
             const QString copy = QFileInfo(herd).dir().filePath(QStringLiteral("Copy.qbx"));
             test.makeHerd(herd, QStringLiteral("Hazel"), 2000);
             testfiles::writeFile(copy, testfiles::readFile(herd));
             test.makeHerd(herd, QStringLiteral("Here"), 300, 2000);
             test.makeHerd(copy, QStringLiteral("There"), 900, 2000);
             ASSERT_TRUE(deadWriter::leaveHotJournal(copy, test.key_, growingChange));
             testfiles::writeFile(journalOf(herd), testfiles::readFile(journalOf(copy)));
         }},
        {"an older copy put in place, the later state's journal saving page 1", olderCopy(growingChange)},
        {"an older copy put in place, the later state's journal of rows rewritten in place", olderCopy(inPlaceChange)},
    };
    int number = 0;
    for (const NotItsOwn& notItsOwn : cases) {
        for (const Road& road : everyRoad()) {
            SCOPED_TRACE(std::string(notItsOwn.name) + " / " + road.name);
            const QString folder = dataFile(QStringLiteral("case%1").arg(++number));
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString herd = QDir(folder).filePath(QStringLiteral("Herd.qbx"));
            notItsOwn.make(*this, herd);
            if (HasFatalFailure()) return;
            const QByteArray bytes = testfiles::readFile(herd);
            const QByteArray journal = testfiles::readFile(journalOf(herd));
            const QStringList files = folderFiles(folder);
            Error::clearLog();

            EXPECT_FALSE(road.take(herd, key_, folders()));
            EXPECT_EQ(testfiles::readFile(herd), bytes);
            EXPECT_EQ(testfiles::readFile(journalOf(herd)), journal);
            EXPECT_EQ(folderFiles(folder), files);
            EXPECT_FALSE(log().contains(QStringLiteral("rolled back"))) << log().toStdString();
        }
    }
    const QString herd = dataFile(QStringLiteral("case1/Herd.qbx"));
    EXPECT_EQ(dataConnect::checkFile(herd), dataConnect::ConnectFailure::JournalNotItsOwn);
    const QString words = dataConnect::connectFailureText(dataConnect::ConnectFailure::JournalNotItsOwn, herd);
    EXPECT_TRUE(words.contains(QDir::toNativeSeparators(journalOf(herd)))) << words.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("older copy"))) << words.toStdString();
    db::Connection reader;
    EXPECT_FALSE(reader.openReadOnly(herd, key_));
    EXPECT_EQ(reader.lastError(), words);
    EXPECT_EQ(db::ReplacedFile(herd, key_).error(), words);
    EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join(QLatin1Char('\n')).toStdString();
}

// The user's Yes to opening the file as it is moves the journal aside under
// a name that says so, beside the file, byte for byte, logged; the file then
// opens as it stands. Only then.
TEST_F(JournalBeside, AJournalNotItsOwnMovedAsideOnTheUsersWordLeavesTheFileToOpenAsItIs)
{
    const QString other = dataFile(QStringLiteral("Other.qbx"));
    const QString herd = dataFile(QStringLiteral("Herd.qbx"));
    makeHerd(other, QStringLiteral("Alder"), 3000);
    ASSERT_TRUE(deadWriter::leaveHotJournal(other, key_, growingChange));
    makeHerd(herd, QStringLiteral("Birch"), 2000);
    const QByteArray journal = testfiles::readFile(journalOf(other));
    testfiles::writeFile(journalOf(herd), journal);
    ASSERT_TRUE(QFile::remove(journalOf(other)));

    const std::optional<dataConnect::AsItIs> offer =
        dataConnect::asItIsOffer(dataConnect::ConnectFailure::JournalNotItsOwn, herd);
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->question.text.contains(QFileInfo(offer->aside).fileName())) << offer->question.text.toStdString();
    EXPECT_TRUE(QFileInfo(offer->aside).fileName().startsWith(QStringLiteral("Herd.qbx-journal.not-its-own-")));
    EXPECT_EQ(QFileInfo(offer->aside).absolutePath(), QFileInfo(herd).absolutePath());
    EXPECT_EQ(dataConnect::takeAsItIs(herd, *offer), QString());
    EXPECT_FALSE(QFileInfo::exists(journalOf(herd)));
    EXPECT_EQ(testfiles::readFile(offer->aside), journal);
    EXPECT_TRUE(log().contains(QStringLiteral("moved aside"))) << log().toStdString();
    EXPECT_EQ(dataConnect::checkFile(herd), dataConnect::ConnectFailure::None);
    EXPECT_EQ(deadWriter::herdContent(herd, key_), QStringLiteral("ok\n2000/Birch 0"));
    EXPECT_FALSE(dataConnect::asItIsOffer(dataConnect::ConnectFailure::Damaged, herd));
}

// ------------------------------------------------ a writer that dies meanwhile

// Another program writing the herd (its journal hot, the file locked) is
// waited for; killed during that wait, it leaves a journal that is its own:
// settled once the wait ends, rolled back and logged, and the road takes the
// herd in its last committed state. Also the roads that read only.
TEST_F(JournalBeside, AWriterThatDiesWhileTheOpeningWaitsLeavesAJournalThatIsRolledBack)
{
    int number = 0;
    for (const Road& road : everyRoad()) {
        SCOPED_TRACE(road.name);
        const QString herd = dataFile(QStringLiteral("Waited%1.qbx").arg(++number));
        makeHerd(herd, QStringLiteral("Animal"), 3000);
        deadWriter::LiveWriter writer;
        ASSERT_TRUE(writer.start(herd, key_, inPlaceChange));
        Error::clearLog();
        ScriptedWaiterInstalled waiting;
        waiting->atFirstStoppableTurn = [&writer] { writer.kill(); };

        EXPECT_TRUE(road.take(herd, key_, folders()));
        EXPECT_EQ(waiting->stoppableWaits.size(), 1);
        EXPECT_FALSE(QFileInfo::exists(journalOf(herd)));
        EXPECT_EQ(rowsOf(herd), QStringLiteral("3000/3000"));
        EXPECT_TRUE(log().contains(QStringLiteral("has been rolled back: ") + QDir::toNativeSeparators(herd)))
            << log().toStdString();
    }
    EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join(QLatin1Char('\n')).toStdString();
}

// ------------------------------------------------ journals told as they are

// The prepared folders, given to the test's run as another user.
const char* const preparedEnv = "OSTREVANE_JOURNAL_CASES";

// As a user without write access to the folder, a journal whose header is
// zero (journal_mode=PERSIST, or a writer killed before its header) beside a
// committed herd needs no roll-back: the herd opens and reads, the journal
// stays. A hot journal owned by another user (mode 600) in a folder the user
// can write is told as a journal that cannot be read, never as a folder
// without write access.
TEST_F(JournalBeside, AJournalThatNeedsNoRollBackOrCannotBeReadIsToldAsWhatItIs)
{
    const QString prepared = qEnvironmentVariable(preparedEnv);
    if (prepared.isEmpty()) {
        if (geteuid() != 0) GTEST_SKIP() << "another user's journal needs root to make";
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty()) GTEST_SKIP() << "setpriv is not installed";
        QTemporaryDir cases;
        ASSERT_TRUE(cases.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(cases.path()).constData(), 0755), 0);
        // Not written by the other user: the herd and its zero journal.
        const QString locked = cases.filePath(QStringLiteral("locked"));
        ASSERT_TRUE(QDir().mkpath(locked));
        const QString committed = QDir(locked).filePath(QStringLiteral("Herd.qbx"));
        makeHerd(committed, QStringLiteral("Animal"), 3000);
        testfiles::writeFile(journalOf(committed), QByteArray(4096, '\0'));
        // The other user's folder, with a hot journal of root's own.
        const QString open = cases.filePath(QStringLiteral("open"));
        ASSERT_TRUE(QDir().mkpath(open));
        const QString cutOff = QDir(open).filePath(QStringLiteral("Herd.qbx"));
        makeHerd(cutOff, QStringLiteral("Animal"), 3000);
        ASSERT_TRUE(deadWriter::leaveHotJournal(cutOff, key_, growingChange));
        for (const QString& path : {open, cutOff})
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(journalOf(cutOff)).constData(), 0600), 0);
        for (const QString& path : {locked, committed, journalOf(committed)})
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), QFileInfo(path).isDir() ? 0755 : 0644), 0);

        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(preparedEnv), cases.path());
        child.setProcessEnvironment(environment);
        child.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                              QCoreApplication::applicationFilePath(),
                              QStringLiteral("--gtest_filter=JournalBeside.AJournalThatNeedsNoRollBackOrCannotBeReadIsToldAsWhatItIs")});
        ASSERT_TRUE(child.waitForFinished(300000));
        const QString said = QString::fromUtf8(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("[  PASSED  ] 1 test"))) << said.toStdString();
        return;
    }
    ASSERT_NE(geteuid(), 0u);
    {
        SCOPED_TRACE("a journal whose header is zero, the folder not writable");
        const QString herd = QDir(prepared).filePath(QStringLiteral("locked/Herd.qbx"));
        ASSERT_NE(::access(QFile::encodeName(QFileInfo(herd).absolutePath()).constData(), W_OK), 0);
        const QByteArray journal = testfiles::readFile(journalOf(herd));
        EXPECT_EQ(dataConnect::checkFile(herd), dataConnect::ConnectFailure::None);
        db::Connection reader;
        ASSERT_TRUE(reader.openReadOnly(herd, key_)) << reader.lastError().toStdString();
        EXPECT_EQ(firstText(reader, QStringLiteral("SELECT count(*) FROM tree")), QStringLiteral("3000"));
        EXPECT_EQ(testfiles::readFile(journalOf(herd)), journal);
    }
    {
        SCOPED_TRACE("a hot journal of another user, mode 600, the folder writable");
        const QString herd = QDir(prepared).filePath(QStringLiteral("open/Herd.qbx"));
        ASSERT_EQ(::access(QFile::encodeName(QFileInfo(herd).absolutePath()).constData(), W_OK), 0);
        const QByteArray bytes = testfiles::readFile(herd);
        const dataConnect::ConnectFailure failure = dataConnect::checkFile(herd);
        EXPECT_EQ(failure, dataConnect::ConnectFailure::JournalUnreadable);
        const QString words = dataConnect::connectFailureText(failure, herd);
        EXPECT_TRUE(words.contains(QStringLiteral("journal cannot be read"))) << words.toStdString();
        EXPECT_TRUE(words.contains(QDir::toNativeSeparators(journalOf(herd)))) << words.toStdString();
        EXPECT_FALSE(words.contains(QStringLiteral("write access"))) << words.toStdString();
        EXPECT_EQ(testfiles::readFile(herd), bytes);
        EXPECT_TRUE(QFileInfo::exists(journalOf(herd)));
    }
}

// ------------------------------------------------ a journal cut short

// The herd's modified file beside the first part of its journal: what the
// journal holds is played back, the file then fails its check, and no road
// takes it as whole; the words name the file's newest backups in the
// Backups folder beside it, newest first, and Repair.
TEST_F(JournalBeside, AFileThatFailsItsCheckAfterItsRollBackIsNotTakenAsWhole)
{
    int number = 0;
    for (const Road& road : everyRoad()) {
        SCOPED_TRACE(road.name);
        const QString folder = dataFile(QStringLiteral("cut%1").arg(++number));
        const QString herd = QDir(folder).filePath(QStringLiteral("Herd.qbx"));
        ASSERT_TRUE(QDir().mkpath(folder));
        makeHerd(herd, QStringLiteral("Animal"), 3000);
        ASSERT_TRUE(deadWriter::leaveHotJournal(herd, key_, growingChange));
        QFile journal(journalOf(herd));
        ASSERT_TRUE(journal.resize(journal.size() * 45 / 100));
        Error::clearLog();

        EXPECT_FALSE(road.take(herd, key_, HerdFolders::under(folder)));
        EXPECT_FALSE(QFileInfo::exists(journalOf(herd)));
        EXPECT_TRUE(log().contains(QStringLiteral("fails its check after the roll-back"))) << log().toStdString();
    }
    const QString herd = dataFile(QStringLiteral("cut1/Herd.qbx"));
    for (const char* dated : {"2026-12-30(0)", "2026-12-31(1)", "2026-12-31(0)", "2026-11-02(0)"}) {
        const QString backup = dataFile(QStringLiteral("cut1/Backups/%1/Herd.qbx").arg(QLatin1String(dated)));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(backup).absolutePath()));
        testfiles::writeFile(backup, "a backup");
    }
    const QString words = dataConnect::connectFailureText(dataConnect::ConnectFailure::DamagedAfterRollBack, herd);
    const QString backups = QDir::toNativeSeparators(dataFile(QStringLiteral("cut1/Backups/")));
    EXPECT_TRUE(words.contains(backups + QStringLiteral("2026-12-31(1)/Herd.qbx\n") + backups
                               + QStringLiteral("2026-12-31(0)/Herd.qbx\n") + backups
                               + QStringLiteral("2026-12-30(0)/Herd.qbx\n")))
        << words.toStdString();
    EXPECT_FALSE(words.contains(QStringLiteral("2026-11-02"))) << words.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("Database > Repair"))) << words.toStdString();
    EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join(QLatin1Char('\n')).toStdString();
}

} // namespace
