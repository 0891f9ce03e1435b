// What killed work leaves is removed at the next start: every temporary
// copy, part file and backup work folder that a note of the program's own
// names and no running job holds, each removal logged, and nothing else: the
// user's files and folders named like them stay as they were, whatever their
// name. The tests run their own executable again as a child that leaves work
// of every kind and is killed with SIGKILL, or that makes each long copy in
// turn and is killed at random moments, and then tidy as a start does.

#include "data/herd/workleftovers.h"

#include "base/programsettings.h"
#include "base/worklock.h"
#include "base/workrecord.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/undodata.h"
#include "data/db/user.h"
#include "data/herd/backup.h"
#include "data/herd/encryption.h"
#include "data/herd/pendingsplit.h"

#include "support/basevarguard.h"
#include "support/childtest.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"
#include "support/waitfor.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

namespace {

const char* const folderVariable = "OSTREVANE_LEFTOVERS_FOLDER";
constexpr int kills = 6;
constexpr int animals = 1500;
const QDate backupDay(2024, 3, 5);
const QByteArray otherKey = QByteArrayLiteral("An0ther-Key-for-a-copy");

// The test's folder holds "data" (the data folder), "app" (the application
// data folder, its undo copies in "autosave/<hash>" and the work notes in
// "work") and "Backups" (the backup root).
struct Layout {
    explicit Layout(const QString& base) : dir(base) {}
    QString data(const QString& name = {}) const { return dir.filePath(QStringLiteral("data/") + name); }
    QString app() const { return dir.filePath(QStringLiteral("app")); }
    QString notes() const { return workRecord::notesFolder(app()); }
    QString undo(const QString& name = {}) const { return dir.filePath(QStringLiteral("app/autosave/00ff00ff00ff00ff/") + name); }
    QString backups(const QString& name = {}) const { return dir.filePath(QStringLiteral("Backups/") + name); }
    backupOptions::BackupSources sources(db::Connection* open) const
    {
        return {data(), app(), data(QStringLiteral("Pictures")), data(QStringLiteral("Docfiles")), backups(), open, nullptr};
    }
    // As the program runs: its notes in "app", its log in "data".
    void install() const
    {
        baseVar().appDataFolder = app();
        baseVar().VelmoranFolder = data();
    }
    QDir dir;
};

int rowCount(const QString& path, const QByteArray& key)
{
    db::Connection c;
    if (!c.open(path, key)) return -1;
    db::Statement s = c.prepare(QStringLiteral("SELECT count(*) FROM tree"));
    return s.step() == db::Statement::Step::Row ? s.text(0).toInt() : -1;
}

// Every entry of the folder, hidden ones included; folders end in "/".
QStringList entries(const QString& folder)
{
    QStringList names;
    const QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        names << entry.fileName() + (entry.isDir() ? QStringLiteral("/") : QString());
    return names;
}

// Every file and folder under the test's folder, by path.
QSet<QString> everything(const QString& base)
{
    QSet<QString> paths;
    QDirIterator it(base, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) paths.insert(it.next());
    return paths;
}

QString removalLine(const QString& path)
{
    return QStringLiteral("workLeftovers: Removed what an interrupted job left: ") + QDir::toNativeSeparators(path);
}

// The entries without the notes of the program's jobs.
QSet<QString> withoutNotes(QSet<QString> paths, const Layout& at)
{
    paths.removeIf([&](const QString& path) { return path.startsWith(at.notes()); });
    return paths;
}

// Each entry the tidying removed is named in the log as removed.
void expectEachRemovalLogged(const QSet<QString>& removed, const QString& log)
{
    const QStringList lines = QString::fromUtf8(testfiles::readFile(log)).split(QLatin1Char('\n'));
    for (const QString& path : removed) EXPECT_TRUE(lines.contains(removalLine(path))) << "not in the log: " << path.toStdString();
}

// The user's own files and folders, named as the work of the program is or
// as a user might name a copy: each holds its own name.
QStringList usersFiles(const Layout& at)
{
    return {at.data(QStringLiteral("herd.qbx.backup.tmp")),
            at.data(QStringLiteral("My Herd.qbx.before.tmp")),
            at.data(QStringLiteral("herd.QBX.copy01.TMP")),
            at.data(QStringLiteral("herd.qbx.part-20250101")),
            at.data(QStringLiteral("OtherKey.qbx.ptuGUJ.tmp")),
            at.data(QStringLiteral("OtherKey.qbx.ptuGUJ.tmp-journal")),
            at.data(QStringLiteral("Herd.wbv.a1B2c3.tmp-wal")),
            at.data(QStringLiteral("2024-03-15_Herd.qbx.part-0a1b2c3d")),
            at.data(QStringLiteral(".Herd.qbx.0123456789ab.part")),
            at.data(QStringLiteral(".Herd.qbx.0123456789ab.part.AbC123.tmp-journal")),
            at.undo(QStringLiteral("Herd.qbx.next.Zz9yX8.tmp")),
            at.backups(QStringLiteral(".2025-06-30(0)-mycopy/old herd.qbx")),
            at.backups(QStringLiteral(".2026-12-29(0)-WwOgfO/Herd.qbx")),
            at.backups(QStringLiteral("Herd.qbx.a1B2c3.tmp"))};
}

// Leaves work of every kind as a kill would: says "work <path>" for each
// path a start must remove and "kept <path>" for what stays, then waits to be
// killed.
TEST(WorkLeftoversChild, LeavesWorkOfEveryKind)
{
    const QString base = QFile::decodeName(qgetenv(folderVariable));
    if (base.isEmpty()) GTEST_SKIP() << "only runs as the child of the leftovers tests";
    ScriptedMessages messages;
    const Layout at(base);
    at.install();
    std::printf("home %s\n", qgetenv("HOME").constData());
    const auto say = [](const char* what, const QString& path) { std::printf("%s %s\n", what, qPrintable(path)); };
    // A copy of a database beside its target, with the journal SQLite began.
    workRecord::WorkFile copy(at.data(QStringLiteral("Herd.qbx")), workRecord::Kind::Database);
    testfiles::writeFile(copy.path() + QStringLiteral("-journal"), "journal");
    // An undo copy being prepared.
    workRecord::WorkFile undo(at.undo(QStringLiteral("Herd.qbx.next")), workRecord::Kind::File);
    // A backup's folder being filled.
    workRecord::WorkFolder backup(at.backups(QStringLiteral(".2024-03-05(0)-")));
    testfiles::writeFile(QDir(backup.path()).filePath(QStringLiteral("Herd.qbx")), "copy");
    // A restore's download, as the archive window names it.
    const QString download = at.data(QStringLiteral("2024-03-15_Herd.qbx.part-0a1b2c3e"));
    workRecord::Note downloading(download, workRecord::Kind::File);
    testfiles::writeFile(download, "download");
    ASSERT_TRUE(downloading.made());
    // A split's new file before its split note was written, and one after.
    const QString part = pendingSplit::partPathFor(at.data(QStringLiteral("Evens.qbx")));
    workRecord::Note splitting(part, workRecord::Kind::Database, pendingSplit::notePath(at.data(QStringLiteral("Herd.qbx"))));
    testfiles::writeFile(part, "part");
    ASSERT_TRUE(splitting.made());
    testfiles::writeFile(part + QStringLiteral("-journal"), "journal");
    const QString noted = pendingSplit::partPathFor(at.data(QStringLiteral("Odds.qbx")));
    workRecord::Note settling(noted, workRecord::Kind::Database, pendingSplit::notePath(at.data(QStringLiteral("Other.qbx"))));
    testfiles::writeFile(noted, "part");
    ASSERT_TRUE(settling.made());
    // A copy whose name was taken by a folder of someone else's after the kill.
    workRecord::WorkFile replaced(at.data(QStringLiteral("Other.qbx")), workRecord::Kind::File);
    for (const auto* file : {&copy, &undo, &replaced}) ASSERT_TRUE(file->isValid()) << file->error().toStdString();
    ASSERT_TRUE(backup.isValid());
    for (const workRecord::Note* note : {&downloading, &splitting, &settling}) ASSERT_TRUE(note->isNoted());
    for (const QString& path : {copy.path(), copy.path() + QStringLiteral("-journal"), undo.path(), backup.path(),
                                QDir(backup.path()).filePath(QStringLiteral("Herd.qbx")), download, part,
                                part + QStringLiteral("-journal")})
        say("work", path);
    say("kept", noted);
    say("replaced", replaced.path());
    std::printf("go\n");
    std::fflush(stdout);
    for (;;) QThread::sleep(1);
}

// What the child said of its work, by the word before each path.
QHash<QString, QStringList> saidPaths(const QByteArray& output)
{
    QHash<QString, QStringList> said;
    for (const QByteArray& line : output.split('\n')) {
        const qsizetype space = line.indexOf(' ');
        if (space > 0) said[QString::fromUtf8(line.left(space))] << QString::fromUtf8(line.mid(space + 1));
    }
    return said;
}

// A start's tidying in a folder of the test's own, laid out as the program's.
class WorkLeftovers : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        at.install();
    }
    BaseVarGuard guard;
    QTemporaryDir dir;
    const Layout at{dir.path()};
};

TEST_F(WorkLeftovers, AStartRemovesOnlyWhatTheNotesOfKilledJobsNameAndLogsEachRemoval)
{
    for (const QString& folder : {at.data(), at.undo(), at.backups()}) ASSERT_TRUE(QDir().mkpath(folder));
    Error::clearLog();
    const QStringList users = usersFiles(at);
    for (const QString& path : users) testfiles::writeFile(path, path.toUtf8());

    ChildTest child;
    ASSERT_TRUE(child.start(QStringLiteral("WorkLeftoversChild.LeavesWorkOfEveryKind"), {{QString::fromLatin1(folderVariable), dir.path()}}))
        << child.output().constData() << child.errors().constData();
    child.killAfter(0);
    const QHash<QString, QStringList> said = saidPaths(child.output());
    const QStringList work = said.value(QStringLiteral("work"));
    const QStringList kept = said.value(QStringLiteral("kept"));
    ASSERT_EQ(work.size(), 8) << child.output().constData();
    ASSERT_EQ(kept.size(), 1);
    ASSERT_EQ(said.value(QStringLiteral("replaced")).size(), 1);
    const QString replaced = said.value(QStringLiteral("replaced")).front();
    // The killed split's note still stands beside its herd: its opening settles the part.
    testfiles::writeFile(pendingSplit::notePath(at.data(QStringLiteral("Other.qbx"))), "{}");
    ASSERT_TRUE(QFile::remove(replaced));
    testfiles::writeFile(QDir(replaced).filePath(QStringLiteral("mine.txt")), "mine");
    for (const QString& path : work + kept) ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    // A job that runs, here or in another instance of the program.
    workRecord::WorkFile running(at.data(QStringLiteral("Running.qbx")), workRecord::Kind::Database);
    ASSERT_TRUE(running.isValid());

    // Another user's program sharing the folders has notes of its own: it
    // removes nothing of this one's.
    workLeftovers::remove(dir.filePath(QStringLiteral("other user's app")));
    for (const QString& path : work + kept) EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();

    const QSet<QString> before = everything(dir.path());
    workLeftovers::remove(at.app());
    const QSet<QString> after = everything(dir.path());

    for (const QString& path : work) EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& path : users) EXPECT_EQ(testfiles::readFile(path), path.toUtf8()) << path.toStdString();
    for (const QString& path : kept + QStringList{running.path()}) EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_EQ(testfiles::readFile(QDir(replaced).filePath(QStringLiteral("mine.txt"))), "mine");
    // Nothing else went but the notes of what went; each removal is in the log.
    const QSet<QString> removed = withoutNotes(before - after, at);
    EXPECT_EQ(removed, QSet<QString>(work.cbegin(), work.cend()));
    expectEachRemovalLogged(removed, at.data(QStringLiteral("log.txt")));
    EXPECT_EQ(QDir(at.notes()).entryList(QDir::Files).size(), 2) << "the kept part's note and the running job's";
    const QString log = QString::fromUtf8(testfiles::readFile(at.data(QStringLiteral("log.txt"))));
    EXPECT_TRUE(log.contains(QStringLiteral("workLeftovers: Left in place, not of the program's making: ")
                             + QDir::toNativeSeparators(replaced)))
        << log.toStdString();
}

// A note written by hand (or left by another program) as a job writes one.
void handMadeNote(const Layout& at, const QString& path, const char* kind, const QJsonObject& more = {})
{
    QJsonObject content{{QStringLiteral("path"), path}, {QStringLiteral("kind"), QString::fromLatin1(kind)},
                        {QStringLiteral("keptWhile"), QString()}};
    for (auto it = more.begin(); it != more.end(); ++it) content.insert(it.key(), it.value());
    static int made = 0;
    testfiles::writeFile(QDir(at.notes()).filePath(QStringLiteral("%1.note").arg(0xabc000 + ++made, 0, 16)),
                         QJsonDocument(content).toJson());
}

QString notOursLine(const QString& path)
{
    return QStringLiteral("workLeftovers: Left in place, not of the program's making: ") + QDir::toNativeSeparators(path);
}

// Notes that name what no job of the program made: each entry stays as it
// is and the log says it is not the program's, while the work a real job
// noted goes.
TEST_F(WorkLeftovers, ANoteNamingWhatNoJobMadeLeavesItInPlaceAndSaysSo)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    for (const QString& folder : {at.data(), at.backups(), at.notes()}) ASSERT_TRUE(QDir().mkpath(folder));
    Error::clearLog();
    struct Row {
        const char* name;
        QString path;     // what the note names, the user's own
        const char* kind;
        bool folder;      // the user's entry there is a folder with a file in it
        bool noteTheJobsIdentity;  // the note names the entry the job made, replaced by the user's since
    };
    const std::vector<Row> rows{
        {"the herd file", at.data(QStringLiteral("Herd.qbx")), "database", false, false},
        {"a path outside", QDir(outside.path()).filePath(QStringLiteral("Notes.txt.a1B2c3.tmp")), "file", false, false},
        {"a user's file at a noted path after the kill", at.data(QStringLiteral("Herd.qbx.Zz9yX8.tmp")), "file", false, true},
        {"a foreign name form", at.data(QStringLiteral("My notes.txt")), "file", false, false},
        {"a folder filled by the user", at.backups(QStringLiteral(".2024-03-05(0)-AbC123")), "folder", true, false},
    };
    const auto usersFile = [](const Row& row) { return row.folder ? QDir(row.path).filePath(QStringLiteral("mine.txt")) : row.path; };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QJsonObject more;
        if (row.noteTheJobsIdentity) {
            testfiles::writeFile(row.path, QByteArray());
            more.insert(QStringLiteral("identity"), workRecord::identityJson(*workRecord::identityOf(row.path)));
            // The user's file takes the name while the job's still stands: another file.
            testfiles::writeFile(row.path + QStringLiteral(".mine"), "mine");
            ASSERT_TRUE(QFile::remove(row.path) && QFile::rename(row.path + QStringLiteral(".mine"), row.path));
        }
        testfiles::writeFile(usersFile(row), "mine");
        handMadeNote(at, row.path, row.kind, more);
    }
    // A real job's work, cut off: noted, made, and its note let go.
    const QString work = at.data(QStringLiteral("Herd.qbx.q1W2e3.tmp"));
    {
        workRecord::Note note(work, workRecord::Kind::File);
        ASSERT_TRUE(note.isNoted());
        testfiles::writeFile(work, "copy under way");
        ASSERT_TRUE(note.made());
        note.leave();
    }

    workLeftovers::remove(at.app());

    const QStringList log = QString::fromUtf8(testfiles::readFile(at.data(QStringLiteral("log.txt")))).split(QLatin1Char('\n'));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(testfiles::readFile(usersFile(row)), "mine");
        EXPECT_TRUE(log.contains(notOursLine(row.path))) << log.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(log.contains(removalLine(row.path)));
    }
    EXPECT_FALSE(QFileInfo::exists(work));
    EXPECT_TRUE(log.contains(removalLine(work)));
    EXPECT_EQ(entries(at.notes()), QStringList()) << "every note is done with";
}

// Work a real job noted and made, lying where no job of its kind writes: in
// a folder reached by a link, a backup's folder outside a backup root, a
// journal beside a noted database that is gone. Each stays, and the log says
// so; the work a job left where it writes goes.
TEST_F(WorkLeftovers, WorkOutsideTheFoldersItsJobWritesStaysAndIsLogged)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString real = QDir(outside.path()).filePath(QStringLiteral("real"));
    for (const QString& folder : {at.data(), at.backups(), real}) ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::link(real, at.data(QStringLiteral("linked"))));
    Error::clearLog();
    // Noted, made and let go, as a kill leaves a job's work.
    const auto leftBehind = [](const QString& path, workRecord::Kind kind, bool folder) {
        workRecord::Note note(path, kind);
        ASSERT_TRUE(note.isNoted());
        if (folder)
            ASSERT_TRUE(QDir().mkdir(path));
        else
            testfiles::writeFile(path, "copy under way");
        ASSERT_TRUE(note.made());
        note.leave();
    };
    const QString throughLink = at.data(QStringLiteral("linked/Herd.qbx.a1B2c3.tmp"));
    leftBehind(throughLink, workRecord::Kind::File, false);
    const QString outsideRoot = at.data(QStringLiteral(".2024-03-05(0)-AbC123"));
    leftBehind(outsideRoot, workRecord::Kind::Folder, true);
    const QString gone = at.data(QStringLiteral("Herd.qbx.q1W2e3.tmp"));
    leftBehind(gone, workRecord::Kind::Database, false);
    ASSERT_TRUE(QFile::remove(gone));
    const QString journal = gone + QStringLiteral("-journal");
    testfiles::writeFile(journal, "mine");
    const QString work = at.backups(QStringLiteral(".2024-03-05(1)-ZzYy99"));
    leftBehind(work, workRecord::Kind::Folder, true);

    workLeftovers::remove(at.app());

    const QStringList log = QString::fromUtf8(testfiles::readFile(at.data(QStringLiteral("log.txt")))).split(QLatin1Char('\n'));
    EXPECT_EQ(testfiles::readFile(QDir(real).filePath(QStringLiteral("Herd.qbx.a1B2c3.tmp"))), "copy under way");
    EXPECT_TRUE(QFileInfo(outsideRoot).isDir());
    EXPECT_EQ(testfiles::readFile(journal), "mine");
    for (const QString& path : {throughLink, outsideRoot, journal})
        EXPECT_TRUE(log.contains(notOursLine(path))) << path.toStdString() << "\n" << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(work));
    EXPECT_TRUE(log.contains(removalLine(work)));
    EXPECT_EQ(entries(at.notes()), QStringList()) << "every note is done with";
}

// Makes each long copy in turn until killed.
TEST(WorkLeftoversChild, CopiesUntilKilled)
{
    const QString base = QFile::decodeName(qgetenv(folderVariable));
    if (base.isEmpty()) GTEST_SKIP() << "only runs as the child of the leftovers kill test";
    ScriptedMessages messages;
    const Layout at(base);
    at.install();
    std::printf("home %s\n", qgetenv("HOME").constData());
    db::Connection herd;
    ASSERT_TRUE(herd.open(at.data(QStringLiteral("Herd.qbx")), programSettings::databaseKey()));
    std::printf("go\n");
    std::fflush(stdout);
    const QByteArray keys[] = {programSettings::databaseKey(), otherKey};
    for (qint64 round = 0;; ++round) {
        (void)encryption::writeCopy(at.data(QStringLiteral("Herd.qbx")), keys[0], at.data(QStringLiteral("OtherKey.qbx")), otherKey);
        (void)encryption::rekeyFile(at.data(QStringLiteral("Keyed.qbx")), keys[round % 2], keys[(round + 1) % 2]);
        (void)db::copyFileOf(herd, at.undo(QStringLiteral("Herd.qbx")));
        (void)db::backupTo(herd, at.data(QStringLiteral("Consistent.qbx")), keys[0]);
        (void)backupOptions::detail::makeBackup(at.backups(), at.sources(&herd), backupDay);
    }
}

// True once a running job's note names work that stands on the disk (polled
// closely: some copies last a few milliseconds); false after a minute.
bool waitForNotedWork(const Layout& at)
{
    QElapsedTimer waited;
    waited.start();
    const QDir notes(at.notes());
    while (waited.elapsed() < 60000) {
        for (const QString& name : notes.entryList({QStringLiteral("*.note")}, QDir::Files | QDir::Hidden)) {
            QFile note(notes.filePath(name));
            if (!note.open(QIODevice::ReadOnly)) continue; // the job ended meanwhile
            const QString path = QJsonDocument::fromJson(note.readAll()).object().value(QStringLiteral("path")).toString();
            if (!path.isEmpty() && QFileInfo::exists(path)) return true;
        }
        QThread::usleep(200);
    }
    return false;
}

class WorkLeftoversKillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const QString& folder : {at.data(), at.undo(), at.backups(), at.app()}) ASSERT_TRUE(QDir().mkpath(folder));
        makeHerd(at.data(QStringLiteral("Herd.qbx")), programSettings::databaseKey());
        makeHerd(at.data(QStringLiteral("Keyed.qbx")), programSettings::databaseKey());
        testfiles::writeFile(at.data(QStringLiteral("Pictures/p.jpg")), QByteArray(300000, 'p'));
        testfiles::writeFile(at.app() + QStringLiteral("/language.csv"), "a,b\n");
        at.install();
        Error::clearLog();
        for (const QString& path : userFiles) testfiles::writeFile(path, path.toUtf8());
        herdBytes = testfiles::readFile(at.data(QStringLiteral("Herd.qbx")));
        seed = QRandomGenerator::global()->generate();
        random.seed(seed);
    }

    static void makeHerd(const QString& path, const QByteArray& key)
    {
        db::Connection c;
        ASSERT_TRUE(c.open(path, key, true));
        ASSERT_TRUE(c.exec(QStringLiteral("CREATE TABLE tree (id integer PRIMARY KEY, name varchar, notes varchar)")));
        db::Transaction t(c);
        for (int i = 0; i < animals; ++i)
            ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO tree (name, notes) VALUES (?, ?)"),
                               {QStringLiteral("Animal %1").arg(i), QString(200, QLatin1Char('n'))}));
        ASSERT_TRUE(t.commit());
    }

    // What stands after the tidying: the user's files as they were, the
    // copies whole where they stand, no other entry, no note.
    void checkFolders()
    {
        static const QSet<QString> dataEntries{QStringLiteral("Herd.qbx"), QStringLiteral("Keyed.qbx"),
                                               QStringLiteral("OtherKey.qbx"), QStringLiteral("Consistent.qbx"),
                                               QStringLiteral("Pictures/"), QStringLiteral("log.txt")};
        for (const QString& name : entries(at.data()))
            EXPECT_TRUE(dataEntries.contains(name) || userFiles.contains(at.data(name)))
                << "left in the data folder: " << name.toStdString();
        for (const QString& path : userFiles) EXPECT_EQ(testfiles::readFile(path), path.toUtf8()) << path.toStdString();
        EXPECT_TRUE(testfiles::readFile(at.data(QStringLiteral("Herd.qbx"))) == herdBytes);
        const int keyed = rowCount(at.data(QStringLiteral("Keyed.qbx")), programSettings::databaseKey());
        EXPECT_EQ(keyed == -1 ? rowCount(at.data(QStringLiteral("Keyed.qbx")), otherKey) : keyed, animals);
        if (QFileInfo::exists(at.data(QStringLiteral("OtherKey.qbx")))) {
            EXPECT_EQ(rowCount(at.data(QStringLiteral("OtherKey.qbx")), otherKey), animals);
        }
        if (QFileInfo::exists(at.data(QStringLiteral("Consistent.qbx")))) {
            EXPECT_EQ(rowCount(at.data(QStringLiteral("Consistent.qbx")), programSettings::databaseKey()), animals);
        }
        for (const QString& name : entries(at.undo()))
            EXPECT_TRUE(name == QLatin1String("Herd.qbx") || userFiles.contains(at.undo(name))) << "left with the undo copy: " << name.toStdString();
        static const QRegularExpression dated(QStringLiteral("^2024-03-05\\(\\d+\\)/$"));
        for (const QString& name : entries(at.backups()))
            EXPECT_TRUE(dated.match(name).hasMatch() || name == QLatin1String("Pictures/") || name == QLatin1String("DocFiles/")
                        || userFiles.contains(at.backups(name.chopped(1)) + QStringLiteral("/Herd.qbx"))
                        || userFiles.contains(at.backups(name.chopped(1)) + QStringLiteral("/old herd.qbx"))
                        || userFiles.contains(at.backups(name)))
                << "left in the backup root: " << name.toStdString();
        EXPECT_EQ(entries(at.notes()), QStringList()) << "notes of jobs that ended";
        for (const QString& name : entries(at.backups(QStringLiteral("Pictures"))))
            EXPECT_EQ(name, QStringLiteral("p.jpg")) << "left with the pictures' copies";
    }

    BaseVarGuard guard;
    QTemporaryDir dir;
    Layout at{dir.path()};
    const QStringList userFiles = usersFiles(at);
    QByteArray herdBytes;
    quint32 seed = 0;
    QRandomGenerator random;
};

TEST_F(WorkLeftoversKillTest, AStartAfterAKilledCopyLeavesNoneOfItsFilesAndTheUsersAsTheyWere)
{
    SCOPED_TRACE(QStringLiteral("seed %1").arg(seed).toStdString());
    qsizetype removals = 0;
    // How long one round of copies takes here.
    qint64 roundTime = 0;
    {
        ChildTest timing;
        QElapsedTimer timer;
        ASSERT_TRUE(timing.start(QStringLiteral("WorkLeftoversChild.CopiesUntilKilled"),
                                 {{QString::fromLatin1(folderVariable), dir.path()}}))
            << timing.output().constData() << timing.errors().constData();
        timer.start();
        ASSERT_TRUE(testwait::until([this] { return !entries(at.backups()).isEmpty(); }, "a backup begun"));
        roundTime = timer.nsecsElapsed() / 1000;
        timing.killAfter(0);
    }
    workLeftovers::remove(at.app());
    // On a busy machine a kill may come before the child begins: further
    // rounds, a bounded number, until one of them cut off a copy.
    for (int kill = 0; kill < kills || (removals == 0 && kill < 4 * kills); ++kill) {
        SCOPED_TRACE(kill);
        ChildTest child;
        ASSERT_TRUE(child.start(QStringLiteral("WorkLeftoversChild.CopiesUntilKilled"),
                                {{QString::fromLatin1(folderVariable), dir.path()}}))
            << child.output().constData() << child.errors().constData();
        // Every other kill comes while a job's work stands, whatever the
        // machine's speed; the rest at a random moment, between jobs as well.
        if (kill % 2 == 1) {
            ASSERT_TRUE(waitForNotedWork(at)) << "no job's work stood within a minute";
        }
        child.killAfter(kill % 2 == 1 ? 0 : random.bounded(roundTime * 3 / 2 + 1));
        const QSet<QString> before = everything(dir.path());
        workLeftovers::remove(at.app());
        checkFolders();
        const QSet<QString> removed = withoutNotes(before - everything(dir.path()), at);
        expectEachRemovalLogged(removed, at.data(QStringLiteral("log.txt")));
        removals += removed.size();
        if (HasFailure()) return;
    }
    // The kills while work stood left something to remove.
    EXPECT_GT(removals, 0) << "no kill cut off a copy";
}

} // namespace

namespace {

const char* const endVariable = "OSTREVANE_LEFTOVERS_END";

} // namespace

// A run that saved and had the next action's undo copy prepared beside its
// own, then was killed ("kill") or ended ("end"): says "next <path>" of that
// copy and "go".
TEST(WorkLeftoversChild, PreparesTheNextUndoCopy)
{
    const QString base = QFile::decodeName(qgetenv(folderVariable));
    if (base.isEmpty()) GTEST_SKIP() << "only runs as the child of the leftovers tests";
    ScriptedMessages messages;
    const Layout at(base);
    at.install();
    std::printf("home %s\n", qgetenv("HOME").constData());
    ASSERT_TRUE(QDir().mkpath(at.data()));
    const QString herd = at.data(QStringLiteral("Herd.qbx"));
    {
        db::Connection connection;
        ASSERT_TRUE(connection.open(herd, programSettings::databaseKey(), true));
        ASSERT_TRUE(connection.exec(QStringLiteral("CREATE TABLE tree (id INTEGER PRIMARY KEY, name TEXT)")));
        ASSERT_TRUE(connection.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Rex')")));
        User user;
        user.autoSave = QStringLiteral("True");
        undoData::written(connection, user);
        undoData::waitForFinished();
    }
    std::printf("next %s\n", qPrintable(undoData::preparedPathFor(herd, at.app())));
    std::printf("go\n");
    std::fflush(stdout);
    if (qgetenv(endVariable) == "end") return;
    for (;;) QThread::sleep(1);
}

// The copy prepared for an action that never came is of no use to a later
// run: the next start removes it, logged, whether the run that made it was
// killed or ended.
TEST_F(WorkLeftovers, TheUndoCopyPreparedByAnEarlierRunIsRemovedAtTheNextStart)
{
    for (const char* end : {"kill", "end"}) {
        SCOPED_TRACE(end);
        ChildTest child;
        ASSERT_TRUE(child.start(QStringLiteral("WorkLeftoversChild.PreparesTheNextUndoCopy"),
                                {{QString::fromLatin1(folderVariable), dir.path()}, {QString::fromLatin1(endVariable), QString::fromLatin1(end)}}))
            << child.output().constData() << child.errors().constData();
        if (qstrcmp(end, "kill") == 0) child.killAfter(0);
        else ASSERT_TRUE(child.waitForFinished(60000));
        const QStringList next = saidPaths(child.output()).value(QStringLiteral("next"));
        ASSERT_EQ(next.size(), 1) << child.output().constData();
        ASSERT_TRUE(QFileInfo::exists(next.front())) << next.front().toStdString();
        Error::clearLog();
        workLeftovers::remove(at.app());
        EXPECT_FALSE(QFileInfo::exists(next.front()));
        const QString log = QString::fromUtf8(testfiles::readFile(at.data(QStringLiteral("log.txt"))));
        EXPECT_TRUE(log.contains(QStringLiteral("Removed what an interrupted job left: ") + QDir::toNativeSeparators(next.front())))
            << log.toStdString();
        EXPECT_TRUE(QFileInfo::exists(at.data(QStringLiteral("Herd.qbx"))));
        ASSERT_TRUE(QFile::remove(at.data(QStringLiteral("Herd.qbx"))));
    }
}
