// What killed work leaves is removed at the next start: every temporary
// copy, part file and backup work folder of the program's making that no
// running work holds, and nothing else. The kill test runs its own executable
// again as a child that makes each long copy in turn, kills it with SIGKILL
// at random moments and then tidies as a start does.

#include "data/herd/workleftovers.h"

#include "base/programsettings.h"
#include "base/worklock.h"
#include "data/db/database.h"
#include "data/herd/backup.h"
#include "data/herd/encryption.h"

#include "support/basevarguard.h"
#include "support/childtest.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"
#include "support/waitfor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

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
// data folder, its undo copies in "autosave/<hash>") and "Backups" (the
// backup root).
struct Layout {
    explicit Layout(const QString& base) : dir(base) {}
    QString data(const QString& name = {}) const { return dir.filePath(QStringLiteral("data/") + name); }
    QString app() const { return dir.filePath(QStringLiteral("app")); }
    QString undo(const QString& name = {}) const { return dir.filePath(QStringLiteral("app/autosave/00ff00ff00ff00ff/") + name); }
    QString backups(const QString& name = {}) const { return dir.filePath(QStringLiteral("Backups/") + name); }
    workLeftovers::Folders folders() const { return {data(), app(), backups()}; }
    backupOptions::BackupSources sources(db::Connection* open) const
    {
        return {data(), app(), data(QStringLiteral("Pictures")), data(QStringLiteral("Docfiles")), backups(), open, nullptr};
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

TEST(WorkLeftovers, OnlyTheProgramsOwnLeftoversThatNothingHoldsAreRemoved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Layout at(dir.path());
    const struct {
        QString path;
        bool folder;
        bool removed;
    } cases[] = {
        // A copy under another key, an encryption in place, a consistent copy.
        {at.data(QStringLiteral("OtherKey.qbx.ptuGUJ.tmp")), false, true},
        {at.data(QStringLiteral("OtherKey.qbx.ptuGUJ.tmp-journal")), false, true},
        {at.data(QStringLiteral("Herd.QBX.a1B2c3.tmp")), false, true},
        {at.data(QStringLiteral("Herd.wbv.a1B2c3.tmp-wal")), false, true},
        {at.undo(QStringLiteral("Herd.qbx.Zz9yX8.tmp")), false, true},
        {at.undo(QStringLiteral("Herd.qbx.next.Zz9yX8.tmp")), false, true},
        // A restore from the archive.
        {at.data(QStringLiteral("2024-03-15_Herd.qbx.part-0a1b2c3d")), false, true},
        {at.data(QStringLiteral("2024-03-15_Herd(2).qbx.part-0a1b2c3d")), false, true},
        // A backup's work folder, with what it was filled with.
        {at.backups(QStringLiteral(".2026-12-29(0)-WwOgfO/Herd.qbx")), false, true},
        // The user's, however like.
        {at.data(QStringLiteral("Herd.qbx")), false, false},
        {at.data(QStringLiteral("Herd.qbx.tmp")), false, false},
        {at.data(QStringLiteral("Herd.qbx.abc.tmp")), false, false},
        {at.data(QStringLiteral("Notes.txt.a1B2c3.tmp")), false, false},
        {at.data(QStringLiteral("Herd.qbx.a1B2c3.tmp.txt")), false, false},
        {at.data(QStringLiteral("Herd.qbx.part-0a1b2c")), false, false},
        {at.data(QStringLiteral("Herd.txt.part-0a1b2c3d")), false, false},
        {at.undo(QStringLiteral("Herd.qbx")), false, false},
        {at.backups(QStringLiteral("2026-12-29(0)/Herd.qbx")), false, false},
        {at.backups(QStringLiteral("2026-12-29(0)-WwOgfO/Herd.qbx")), false, false},
        {at.backups(QStringLiteral(".2026-12-29(1)-WwOgfO/Herd.qbx")), false, false},
        {at.backups(QStringLiteral(".hidden/Herd.qbx")), false, false},
        {at.backups(QStringLiteral("Herd.qbx.a1B2c3.tmp")), false, false},
    };
    for (const auto& c : cases) testfiles::writeFile(c.path, "x");
    // Work that runs in another program: held.
    const QString running = at.data(QStringLiteral("Running.qbx.Qq1Ww2.tmp"));
    const QString runningJournal = running + QStringLiteral("-journal");
    const QString runningBackup = at.backups(QStringLiteral(".2026-12-29(0)-Aa1Bb2"));
    testfiles::writeFile(running, "x");
    testfiles::writeFile(runningJournal, "x");
    testfiles::writeFile(runningBackup + QStringLiteral("/Herd.qbx"), "x");
    std::optional<workLock::Hold> holds[] = {workLock::Hold(running), workLock::Hold(runningBackup)};
    for (const auto& hold : holds) ASSERT_TRUE(hold->holds());

    workLeftovers::remove(at.folders());
    for (const auto& c : cases) EXPECT_EQ(QFileInfo::exists(c.path), !c.removed) << c.path.toStdString();
    EXPECT_FALSE(QFileInfo::exists(at.backups(QStringLiteral(".2026-12-29(0)-WwOgfO"))));
    for (const QString& path : {running, runningJournal, runningBackup}) EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();

    // Once that work ended without tidying (killed), its files go too.
    for (auto& hold : holds) hold.reset();
    workLeftovers::remove(at.folders());
    for (const QString& path : {running, runningJournal, runningBackup}) EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
}

// Makes each long copy in turn until killed.
TEST(WorkLeftoversChild, CopiesUntilKilled)
{
    const QString base = QFile::decodeName(qgetenv(folderVariable));
    if (base.isEmpty()) GTEST_SKIP() << "only runs as the child of the leftovers kill test";
    ScriptedMessages messages;
    const Layout at(base);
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
        for (const QString& name : userFiles) testfiles::writeFile(at.data(name), name.toUtf8());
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
    // copies whole where they stand, no other entry.
    void checkFolders()
    {
        static const QSet<QString> dataEntries{QStringLiteral("Herd.qbx"), QStringLiteral("Keyed.qbx"),
                                               QStringLiteral("OtherKey.qbx"), QStringLiteral("Consistent.qbx"),
                                               QStringLiteral("Pictures/"), QStringLiteral("log.txt")};
        for (const QString& name : entries(at.data()))
            EXPECT_TRUE(dataEntries.contains(name) || userFiles.contains(name)) << "left in the data folder: " << name.toStdString();
        for (const QString& name : userFiles) EXPECT_EQ(testfiles::readFile(at.data(name)), name.toUtf8());
        EXPECT_TRUE(testfiles::readFile(at.data(QStringLiteral("Herd.qbx"))) == herdBytes);
        const int keyed = rowCount(at.data(QStringLiteral("Keyed.qbx")), programSettings::databaseKey());
        EXPECT_EQ(keyed == -1 ? rowCount(at.data(QStringLiteral("Keyed.qbx")), otherKey) : keyed, animals);
        if (QFileInfo::exists(at.data(QStringLiteral("OtherKey.qbx")))) {
            EXPECT_EQ(rowCount(at.data(QStringLiteral("OtherKey.qbx")), otherKey), animals);
        }
        if (QFileInfo::exists(at.data(QStringLiteral("Consistent.qbx")))) {
            EXPECT_EQ(rowCount(at.data(QStringLiteral("Consistent.qbx")), programSettings::databaseKey()), animals);
        }
        for (const QString& name : entries(at.undo())) EXPECT_EQ(name, QStringLiteral("Herd.qbx")) << "left with the undo copy";
        static const QRegularExpression dated(QStringLiteral("^2024-03-05\\(\\d+\\)/$"));
        for (const QString& name : entries(at.backups()))
            EXPECT_TRUE(dated.match(name).hasMatch() || name == QLatin1String("Pictures/") || name == QLatin1String("DocFiles/"))
                << "left in the backup root: " << name.toStdString();
        for (const QString& name : entries(at.backups(QStringLiteral("Pictures"))))
            EXPECT_EQ(name, QStringLiteral("p.jpg")) << "left with the pictures' copies";
    }

    const QStringList userFiles{QStringLiteral("Herd.qbx.tmp"), QStringLiteral("Notes.txt.a1B2c3.tmp"),
                                QStringLiteral("Herd.qbx.part-0a1b2c"), QStringLiteral(".Herd.qbx.a1B2c3.tmpx")};
    BaseVarGuard guard;
    QTemporaryDir dir;
    Layout at{dir.path()};
    QByteArray herdBytes;
    quint32 seed = 0;
    QRandomGenerator random;
};

TEST_F(WorkLeftoversKillTest, AStartAfterAKilledCopyLeavesNoneOfItsFilesAndTheUsersAsTheyWere)
{
    SCOPED_TRACE(QStringLiteral("seed %1").arg(seed).toStdString());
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
    workLeftovers::remove(at.folders());
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(kill);
        ChildTest child;
        ASSERT_TRUE(child.start(QStringLiteral("WorkLeftoversChild.CopiesUntilKilled"),
                                {{QString::fromLatin1(folderVariable), dir.path()}}))
            << child.output().constData() << child.errors().constData();
        child.killAfter(random.bounded(roundTime * 3 / 2 + 1));
        workLeftovers::remove(at.folders());
        checkFolders();
        if (HasFailure()) return;
    }
}

} // namespace
