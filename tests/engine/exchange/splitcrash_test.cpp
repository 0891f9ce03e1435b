// A split killed at any moment leaves, once the herd is next opened, every
// animal in exactly one of the two files, no link in the herd to an animal
// that went, and no part file in the data folder. The test runs its own
// executable again as a child that splits a fresh copy of a small herd once,
// kills it with SIGKILL, and then starts over as the program does: the
// noted leftovers of killed work are cleared and the herd is connected.

#include "engine/exchange/databaseexport.h"

#include "base/basevar.h"
#include "base/programsettings.h"
#include "data/herd/connectdata.h"
#include "data/db/database.h"
#include "data/herd/herd.h"
#include "data/herd/pendingsplit.h"
#include "data/herd/workleftovers.h"
#include "data/db/schema.h"
#include "data/db/user.h"
#include "support/childtest.h"
#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/waitfor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

const char* const folderVariable = "OSTREVANE_SPLIT_CRASH_FOLDER";
constexpr int animals = 300;
constexpr int randomKills = 24;

QString dataFolder(const QString& base) { return QDir(base).filePath(QStringLiteral("data")); }
QString herdPath(const QString& base) { return QDir(dataFolder(base)).filePath(QStringLiteral("Herd.qbx")); }
QString targetPath(const QString& base) { return QDir(dataFolder(base)).filePath(QStringLiteral("Evens.qbx")); }
QString animalName(int id) { return QStringLiteral("Animal %1").arg(id); }

// The even ids go, with their weights; the shows stay behind.
exchange::DatabaseExport makeSplit(db::Connection& herd, const QString& base)
{
    QStringList evens;
    for (int id = 2; id <= animals; id += 2) evens << QString::number(id);
    exchange::TableChoices choices;
    choices.set(exchange::TableGroup::Weights, true);
    return exchange::DatabaseExport(herd, User(), {targetPath(base), evens}, choices, true, programSettings::databaseKey());
}

void announce(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

TEST(SplitCrashChild, SplitsOnce)
{
    const QString base = QFile::decodeName(qgetenv(folderVariable));
    if (base.isEmpty()) GTEST_SKIP() << "only runs as the child of the split crash tests";
    ScriptedMessages messages; // never a window in the child
    std::printf("home %s\n", qgetenv("HOME").constData());
    baseVar().VelmoranFolder = dataFolder(base);
    baseVar().appDataFolder = QDir(base).filePath(QStringLiteral("app"));
    db::Connection herd;
    ASSERT_TRUE(herd.open(herdPath(base), programSettings::databaseKey()));
    exchange::DatabaseExport split = makeSplit(herd, base);
    announce("go");
    if (!split.start() || !split.finish()) std::printf("failed: %s\n", qPrintable(split.error()));
    announce("done");
}

// Each animal's sire is the next animal and its dam the one before, so that
// every animal that stays has parents that go; each has a weight and a show.
void makeHerd(const QString& path)
{
    db::Connection c;
    ASSERT_TRUE(c.open(path, programSettings::databaseKey(), true));
    QString error;
    ASSERT_TRUE(dataConnect::makeFields(c, &error)) << error.toStdString();
    db::Transaction t(c);
    for (int id = 1; id <= animals; ++id) {
        const QString sire = id < animals ? QString::number(id + 1) : QString();
        const QString dam = id > 1 ? QString::number(id - 1) : QString();
        ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO tree (id, name, fatherId, ps, motherId, pd) VALUES (?, ?, ?, ?, ?, ?)"),
                           {id, animalName(id), sire, sire.isEmpty() ? QString() : animalName(id + 1), dam,
                            dam.isEmpty() ? QString() : animalName(id - 1)}));
        ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO weights (nameId, weight) VALUES (?, '4')"), {QString::number(id)}));
        ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO shows (nameId, show) VALUES (?, 'Spring')"), {QString::number(id)}));
    }
    ASSERT_TRUE(t.commit());
}

QStringList column(db::Connection& connection, const QString& sql)
{
    QStringList values;
    db::Statement statement = connection.prepare(sql);
    EXPECT_TRUE(statement.isValid()) << connection.lastError().toStdString();
    while (statement.step() == db::Statement::Step::Row) values << statement.text(0);
    return values;
}

class SplitCrashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        base = dir.path();
        baseVar().appDataFolder = QDir(base).filePath(QStringLiteral("app"));
        baseVar().VelmoranFolder = dataFolder(base);
        ASSERT_TRUE(QDir().mkpath(baseVar().VelmoranFolder));
        ASSERT_TRUE(QDir().mkpath(baseVar().appDataFolder));
        pristine = QDir(base).filePath(QStringLiteral("pristine.qbx"));
        makeHerd(pristine);
        seed = QRandomGenerator::global()->generate();
        random.seed(seed);
    }

    void freshCopy()
    {
        QDir data(dataFolder(base));
        for (const QString& name : data.entryList(QDir::Files | QDir::Hidden | QDir::System)) ASSERT_TRUE(data.remove(name));
        ASSERT_TRUE(QFile::copy(pristine, herdPath(base)));
    }

    void startChild(ChildTest& child)
    {
        ASSERT_TRUE(child.start(QStringLiteral("SplitCrashChild.SplitsOnce"), {{QString::fromLatin1(folderVariable), base}}))
            << child.output().constData() << child.errors().constData();
    }

    // What the program does when it starts again with the herd; the texts it showed.
    QStringList reopen()
    {
        ScriptedMessages messages;
        workLeftovers::remove(baseVar().appDataFolder);
        opened = dataConnect::connectData(herdPath(base), HerdFolders::under(dataFolder(base)));
        EXPECT_TRUE(opened);
        return messages.texts();
    }

    // Every animal in one file, the moved ones all together; no link to an
    // animal that went; nothing left of the run in the data folder.
    void checkSettled(const QStringList& shown)
    {
        ASSERT_TRUE(opened && opened->connection().isOpen());
        db::Connection& herd = opened->connection();
        const QStringList stayed = column(herd, QStringLiteral("SELECT name FROM tree"));
        QStringList moved;
        if (QFileInfo::exists(targetPath(base))) {
            db::Connection target;
            ASSERT_TRUE(target.open(targetPath(base), programSettings::databaseKey()));
            moved = column(target, QStringLiteral("SELECT name FROM tree"));
        }
        QSet<QString> evens, everyone;
        for (int id = 1; id <= animals; ++id) (id % 2 == 0 ? evens : everyone).insert(animalName(id));
        everyone.unite(evens);
        const QSet<QString> here(stayed.cbegin(), stayed.cend());
        const QSet<QString> there(moved.cbegin(), moved.cend());
        EXPECT_EQ(stayed.size() + moved.size(), animals);
        EXPECT_EQ(here + there, everyone);
        EXPECT_TRUE(moved.isEmpty() || there == evens) << moved.size() << " animals in the new file";
        const QStringList allowed{pendingSplit::completedText(targetPath(base)), pendingSplit::droppedText(targetPath(base))};
        EXPECT_LE(shown.size(), 1);
        for (const QString& text : shown) EXPECT_TRUE(allowed.contains(text)) << text.toStdString();

        for (const char* sql : {"SELECT count(*) FROM tree WHERE fatherId <> '' AND CAST(fatherId AS INTEGER) NOT IN (SELECT id FROM tree)",
                                "SELECT count(*) FROM tree WHERE motherId <> '' AND CAST(motherId AS INTEGER) NOT IN (SELECT id FROM tree)",
                                "SELECT count(*) FROM shows WHERE nameId <> '' AND CAST(nameId AS INTEGER) NOT IN (SELECT id FROM tree)",
                                "SELECT count(*) FROM weights WHERE nameId <> '' AND CAST(nameId AS INTEGER) NOT IN (SELECT id FROM tree)"})
            EXPECT_EQ(column(herd, QString::fromLatin1(sql)), QStringList{QStringLiteral("0")}) << sql;
        EXPECT_EQ(column(herd, QStringLiteral("SELECT count(*) FROM shows")), QStringList{QString::number(animals)})
            << "every show stays";

        QStringList left = QDir(dataFolder(base)).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        left.removeAll(QStringLiteral("log.txt")); // the error log, which tells what was settled
        // A journal the herd's killed writer began, empty and no longer hot: SQLite's to reuse.
        left.removeAll(QStringLiteral("Herd.qbx-journal"));
        QStringList expected{QStringLiteral("Herd.qbx")};
        if (!moved.isEmpty()) expected << QStringLiteral("Evens.qbx");
        expected.sort();
        EXPECT_EQ(left, expected);
        herd.close();
    }

    BaseVarGuard guard;
    QTemporaryDir dir;
    // The herd as the last opening connected it.
    std::shared_ptr<Herd> opened;
    QString base;
    QString pristine;
    quint32 seed = 0;
    QRandomGenerator random;
};

TEST_F(SplitCrashTest, ASplitKilledAtAnyMomentFinishesOrIsUndoneAtTheNextOpening)
{
    SCOPED_TRACE(QStringLiteral("seed %1").arg(seed).toStdString());
    // How long one split takes here, on a copy.
    qint64 roundTime = 0;
    {
        freshCopy();
        db::Connection herd;
        ASSERT_TRUE(herd.open(herdPath(base), programSettings::databaseKey()));
        exchange::DatabaseExport split = makeSplit(herd, base);
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(split.start() && split.finish()) << split.error().toStdString();
        roundTime = timer.nsecsElapsed() / 1000;
    }
    for (int kill = 0; kill < randomKills; ++kill) {
        SCOPED_TRACE(kill);
        freshCopy();
        {
            ChildTest child;
            startChild(child);
            if (HasFailure()) return;
            // Every other kill falls about the end, where the split places its file.
            const qint64 from = kill % 2 ? roundTime * 3 / 4 : 0;
            child.killAfter(from + random.bounded(roundTime * 5 / 4 - from + 1));
            EXPECT_FALSE(child.output().contains("failed:")) << child.output().constData();
        }
        checkSettled(reopen());
        if (HasFailure()) return;
    }
}

// A reader's lock on the herd holds the child at its commit, after the new
// file took its name, until it is killed there: the animals stand in both
// files until the next opening finishes the split.
TEST_F(SplitCrashTest, ASplitKilledOnceItsNewFileStandsIsCompletedAtTheNextOpening)
{
    freshCopy();
    {
        db::Connection reader;
        ASSERT_TRUE(reader.open(herdPath(base), programSettings::databaseKey()));
        ASSERT_TRUE(reader.exec(QStringLiteral("BEGIN")));
        ASSERT_TRUE(reader.exec(QStringLiteral("SELECT count(*) FROM tree")));
        ChildTest child;
        startChild(child);
        if (HasFailure()) return;
        const auto placed = [&] {
            const QStringList parts =
                QDir(dataFolder(base)).entryList({QStringLiteral(".Evens.qbx.*.part")}, QDir::Files | QDir::Hidden);
            return parts.isEmpty() && QFileInfo::exists(targetPath(base));
        };
        ASSERT_TRUE(testwait::until(placed, "the new file in place"));
        child.killAfter(0);
        EXPECT_FALSE(child.output().contains("done")) << child.output().constData();
        ASSERT_TRUE(reader.exec(QStringLiteral("ROLLBACK")));
    }
    const QStringList shown = reopen();
    EXPECT_EQ(shown, QStringList{pendingSplit::completedText(targetPath(base))});
    ASSERT_TRUE(QFileInfo::exists(targetPath(base)));
    checkSettled(shown);
}

} // namespace
