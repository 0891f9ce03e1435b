#include "data/db/undodata.h"

#include "base/programsettings.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/recordmarks.h"
#include "data/repair/repairaction.h"
#include "data/db/rowdeletion.h"
#include "data/db/rowrecord.h"
#include "data/db/rowwrite.h"
#include "data/db/user.h"

#include "support/basevarguard.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

void setModified(const QString& path, const QDateTime& when)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

void makeHerd(const QString& path, const QByteArray& key, const QStringList& names)
{
    QDir().mkpath(QFileInfo(path).path());
    db::Connection c;
    ASSERT_TRUE(c.open(path, key, true)) << c.lastError().toStdString();
    ASSERT_TRUE(c.exec(QStringLiteral("CREATE TABLE tree (id integer PRIMARY KEY, name varchar)")));
    for (const QString& name : names) ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"), {name}));
}

// The names in the file, in order; "unreadable" when it does not open.
QString namesIn(const QString& path, const QByteArray& key)
{
    db::Connection c;
    if (!c.open(path, key)) return QStringLiteral("unreadable");
    db::Statement s = c.prepare(QStringLiteral("SELECT group_concat(name, ',') FROM (SELECT name FROM tree ORDER BY id)"));
    return s.step() == db::Statement::Step::Row ? s.text(0) : QStringLiteral("unreadable");
}

class UndoDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dataDir.isValid());
        ASSERT_TRUE(appDir.isValid());
        baseVar().appDataFolder = appDir.path();  // where the program keeps its copies
        key = programSettings::databaseKey();
        source = dataDir.filePath(QStringLiteral("Herd.qbx"));
        copy = undoData::copyPathFor(source, appDir.path());
        makeHerd(source, key, {QStringLiteral("Bella")});
    }
    void TearDown() override
    {
        undoData::waitForFinished();
        if (connection) connection->close();
    }

    // The program's connection on the file, with incremental undo on.
    void openWithAutoSave()
    {
        connection = std::make_shared<db::Connection>();
        ASSERT_TRUE(connection->open(source, key));
        user.autoSave = QStringLiteral("true");
    }
    // The copy before an action on the file, as its settings ask.
    undoData::StartResult start() const { return undoData::start(source, undoData::autoSaveOn(user)); }
    void insert(const QString& name)
    {
        ASSERT_TRUE(connection->exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"), {name}))
            << connection->lastError().toStdString();
    }

    BaseVarGuard guard;
    QTemporaryDir dataDir;
    QTemporaryDir appDir;
    QByteArray key;
    QString source;
    QString copy;
    std::shared_ptr<db::Connection> connection;
    User user;
};

TEST_F(UndoDataTest, TheCopyLiesInAFolderOfItsOwnPathAndKeepsTheFileName)
{
    EXPECT_EQ(QFileInfo(copy).fileName(), QStringLiteral("Herd.qbx"));
    EXPECT_TRUE(copy.startsWith(appDir.filePath(QStringLiteral("autosave/"))));
    EXPECT_NE(undoData::copyFolderFor(source, appDir.path()),
              undoData::copyFolderFor(appDir.filePath(QStringLiteral("Herd.qbx")), appDir.path()));
    // Written alike, the same file has the same copy.
    EXPECT_EQ(undoData::copyPathFor(dataDir.path() + QStringLiteral("/./Herd.qbx"), appDir.path()), copy);
}

TEST_F(UndoDataTest, ReplacesTheCopyOnlyWhenTheFileIsNewer)
{
    using undoData::CopyResult;
    const QDateTime now = QDateTime::currentDateTime();
    ASSERT_EQ(undoData::copyWhenNewer(source, appDir.path(), key), CopyResult::Copied);
    EXPECT_EQ(namesIn(copy, key), QStringLiteral("Bella"));
    const QString origin = QDir(QFileInfo(copy).path()).filePath(QString::fromLatin1(undoData::originFileName));
    QFile originFile(origin);
    ASSERT_TRUE(originFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(originFile.readAll()).trimmed(), source);

    {
        db::Connection c;
        ASSERT_TRUE(c.open(source, key));
        ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Max')")));
    }
    struct Case {
        const char* what;
        qint64 fileAge;  // seconds before now
        qint64 copyAge;
        CopyResult result;
        QString copyHolds;
    };
    const std::vector<Case> cases{
        {"file older than the copy", 3600, 60, CopyResult::NotNewer, QStringLiteral("Bella")},
        {"file as new as the copy", 60, 60, CopyResult::NotNewer, QStringLiteral("Bella")},
        {"file newer than the copy", 10, 60, CopyResult::Copied, QStringLiteral("Bella,Max")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setModified(source, now.addSecs(-c.fileAge));
        setModified(copy, now.addSecs(-c.copyAge));
        EXPECT_EQ(undoData::copyWhenNewer(source, appDir.path(), key), c.result);
        EXPECT_EQ(namesIn(copy, key), c.copyHolds);
    }
    // Nothing but the copy and its record is left in its folder.
    EXPECT_EQ(QDir(QFileInfo(copy).path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    EXPECT_EQ(undoData::copyWhenNewer(dataDir.filePath(QStringLiteral("missing.qbx")), appDir.path(), key),
              CopyResult::Failed);
    EXPECT_EQ(undoData::copyWhenNewer(QString(), appDir.path(), key), CopyResult::Failed);
}

TEST_F(UndoDataTest, DatabasesOfTheSameNameInOtherFoldersHaveCopiesOfTheirOwn)
{
    QTemporaryDir otherDir;
    ASSERT_TRUE(otherDir.isValid());
    const QString other = otherDir.filePath(QStringLiteral("Herd.qbx"));
    makeHerd(other, key, {QStringLiteral("Rex")});
    ASSERT_EQ(undoData::copyWhenNewer(source, appDir.path(), key), undoData::CopyResult::Copied);
    ASSERT_EQ(undoData::copyWhenNewer(other, appDir.path(), key), undoData::CopyResult::Copied);
    const QString otherCopy = undoData::copyPathFor(other, appDir.path());
    EXPECT_NE(otherCopy, copy);
    EXPECT_EQ(namesIn(copy, key), QStringLiteral("Bella"));
    EXPECT_EQ(namesIn(otherCopy, key), QStringLiteral("Rex"));
}

TEST_F(UndoDataTest, StartsOnlyWhenAutoSaveIsOnOrForced)
{
    struct Case {
        const char* what;
        std::optional<QString> autoSave;  // nothing: no settings record
        bool overwrite;
        bool withPath;
        bool started;
    };
    const std::vector<Case> cases{
        {"auto-save true", QStringLiteral("true"), false, true, true},
        {"auto-save TRUE", QStringLiteral("TRUE"), false, true, true},
        {"auto-save off", QStringLiteral("False"), false, true, false},
        {"auto-save empty", QString(), false, true, false},
        {"forced", QStringLiteral("False"), true, true, true},
        {"forced without settings", std::nullopt, true, true, true},
        {"no settings", std::nullopt, false, true, false},
        {"no open file", QStringLiteral("True"), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(copy);
        User settings;
        if (c.autoSave) settings.autoSave = *c.autoSave;
        const bool wanted = c.overwrite || (c.autoSave && undoData::autoSaveOn(settings));
        EXPECT_EQ(undoData::start(c.withPath ? source : QString(), wanted).state,
                  c.started ? undoData::Started::Copied : undoData::Started::NotNeeded);
        undoData::waitForFinished();
        EXPECT_EQ(QFile::exists(copy), c.started);
        if (c.started) {
            EXPECT_EQ(namesIn(copy, key), QStringLiteral("Bella"));
        }
    }
}

TEST_F(UndoDataTest, EachWritingActionTakesItsUndoCopyWhenTheSettingsItIsHandedSaySo)
{
    openWithAutoSave();
    using Action = std::function<bool(db::Connection&, const User&)>;
    struct Case {
        const char* what;
        Action act;
    };
    int run = 0;  // each run writes a value of its own
    const auto inserted = [&](db::Connection& c) {
        return c.exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"), {QStringLiteral("Max %1").arg(++run)});
    };
    const auto firstId = [](db::Connection& c) {
        db::Statement first = c.prepare(QStringLiteral("SELECT min(id) FROM tree"));
        return first.step() == db::Statement::Step::Row ? first.text(0) : QString();
    };
    const std::vector<Case> cases{
        {"one action", [&](db::Connection& c, const User& u) {
             return rowWrite::asOneAction(c, u, [&]() -> std::optional<rowWrite::Outcome> {
                 if (!inserted(c)) return std::nullopt;
                 return rowWrite::written();
             }).written();
         }},
        {"rows of one action", [](db::Connection& c, const User& u) {
             return rowWrite::insertRows(c, u, QStringLiteral("INSERT INTO tree (name) VALUES (?)"), 2,
                                         [](int row) { return QVariantList{QStringLiteral("Pup %1").arg(row)}; })
                 .saved;
         }},
        {"edited row", [&](db::Connection& c, const User& u) {
             return rowWrite::editRow(c, u, QStringLiteral("tree"), QStringLiteral("1"),
                                      {{QStringLiteral("name"), QStringLiteral("Bea %1").arg(++run)}}, QStringLiteral("no name"))
                 .written;
         }},
        {"marked rows", [&](db::Connection& c, const User& u) {
             return recordMarks::markRows(c, u, QStringLiteral("tree"), QStringLiteral("name"), QStringLiteral("Cy %1").arg(++run),
                                          {QStringLiteral("1")})
                 .committed;
         }},
        {"repair", [&](db::Connection& c, const User& u) {
             return !repair::asOneRepair(c, u, [&]() -> std::optional<int> {
                         if (!inserted(c)) return std::nullopt;
                         return 1;
                     }).failed();
         }},
        {"deleted rows", [&](db::Connection& c, const User& u) {
             return rowDeletion::deleteByIds(c, u, QStringLiteral("tree"), {firstId(c)}).deleted == 1;
         }},
    };
    User on;
    on.autoSave = QStringLiteral("True");
    User off;
    off.autoSave = QStringLiteral("False");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The settings handed over decide.
            undoData::waitForFinished();
            QFile::remove(copy);
            ASSERT_TRUE(c.act(*connection, off));
            undoData::waitForFinished();
            EXPECT_FALSE(QFile::exists(copy));
        }
        {
            const QString before = namesIn(source, key);
            ASSERT_TRUE(c.act(*connection, on));
            undoData::waitForFinished();
            EXPECT_EQ(namesIn(copy, key), before);
            EXPECT_NE(namesIn(source, key), before);
        }
    }
}

TEST_F(UndoDataTest, TwoSavesInARowLeaveTheFileAsItStoodBeforeTheSecond)
{
    openWithAutoSave();
    ASSERT_EQ(start().state, undoData::Started::Copied);
    insert(QStringLiteral("Max"));  // its commit waits for the copy's snapshot
    undoData::waitForFinished();
    EXPECT_EQ(namesIn(copy, key), QStringLiteral("Bella"));

    ASSERT_EQ(start().state, undoData::Started::Copied);
    insert(QStringLiteral("Luna"));
    undoData::waitForFinished();
    EXPECT_EQ(namesIn(copy, key), QStringLiteral("Bella,Max"));
    EXPECT_EQ(namesIn(source, key), QStringLiteral("Bella,Max,Luna"));
}

TEST_F(UndoDataTest, OneTransactionTakesTheCopyOnceBeforeItsFirstWrite)
{
    openWithAutoSave();
    std::optional<QDateTime> copiedAt;
    {
        db::Transaction action(*connection);
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(start().state, undoData::Started::Copied);
            insert(QStringLiteral("Pup %1").arg(i));
            undoData::waitForFinished();
            const QFileInfo info(copy);
            ASSERT_TRUE(info.exists());
            if (!copiedAt) copiedAt = info.fileTime(QFileDevice::FileModificationTime);
            EXPECT_EQ(info.fileTime(QFileDevice::FileModificationTime), *copiedAt);  // not taken again
        }
        ASSERT_TRUE(action.commit());
    }
    EXPECT_EQ(namesIn(copy, key), QStringLiteral("Bella"));

    // The next action takes a copy of its own, holding the whole first one.
    ASSERT_EQ(start().state, undoData::Started::Copied);
    insert(QStringLiteral("Later"));
    undoData::waitForFinished();
    EXPECT_TRUE(namesIn(copy, key).endsWith(QStringLiteral("Pup 19")));
}

TEST_F(UndoDataTest, ACopyThatCannotBeMadeIsReportedAsFailedWithItsReason)
{
    openWithAutoSave();
    // A plain file where the folder of the copies should be.
    QFile blocker(appDir.filePath(QStringLiteral("autosave")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const undoData::StartResult result = start();
    EXPECT_EQ(result.state, undoData::Started::Failed);
    EXPECT_TRUE(result.reason.contains(appDir.filePath(QStringLiteral("autosave")))) << result.reason.toStdString();
    EXPECT_FALSE(QFileInfo::exists(copy));
    const userAnswers::YesNoQuestion question = undoData::failedCopyQuestion(result.reason);
    EXPECT_EQ(question.text, QStringLiteral("The undo copy of the database could not be made: ") + result.reason
                                 + QStringLiteral(".\nGo on without undo?"));
    EXPECT_EQ(question.title, QStringLiteral("Undo"));

    // Forced, as at an opening, it is the same truth.
    EXPECT_EQ(undoData::start(source, true).state, undoData::Started::Failed);
}

TEST_F(UndoDataTest, AfterACopyThatFailedUndoFindsNoOlderCopy)
{
    openWithAutoSave();
    ASSERT_EQ(start().state, undoData::Started::Copied);
    undoData::waitForFinished();
    insert(QStringLiteral("Max"));  // no prepared copy: the next start copies itself
    ASSERT_EQ(namesIn(copy, key), QStringLiteral("Bella"));
    // The record of the copy's database cannot be written: the copy is not to be trusted.
    const QString origin = QDir(QFileInfo(copy).path()).filePath(QString::fromLatin1(undoData::originFileName));
    ASSERT_TRUE(QFile::remove(origin));
    ASSERT_TRUE(QDir().mkpath(QDir(origin).filePath(QStringLiteral("inside"))));

    EXPECT_EQ(start().state, undoData::Started::Failed);
    EXPECT_FALSE(QFileInfo::exists(copy));
}

TEST_F(UndoDataTest, WithIncrementalUndoOffSavingMakesNoCopy)
{
    openWithAutoSave();
    ASSERT_EQ(undoData::start(source, true).state, undoData::Started::Copied);  // as the opener does
    undoData::waitForFinished();
    user.autoSave = QStringLiteral("False");
    EXPECT_EQ(start().state, undoData::Started::NotNeeded);
    insert(QStringLiteral("Max"));
    EXPECT_EQ(start().state, undoData::Started::NotNeeded);
    insert(QStringLiteral("Luna"));
    undoData::waitForFinished();
    EXPECT_EQ(namesIn(copy, key), QStringLiteral("Bella"));
}

}  // namespace

// The prepared copy: readied in the background after each saved action, taken
// as the undo copy by the next action without copying anything then.
class PreparedCopyTest : public UndoDataTest {
protected:
    void SetUp() override
    {
        UndoDataTest::SetUp();
        prepared = undoData::preparedPathFor(source, appDir.path());
    }
    void save(const QString& name)
    {
        RowRecord record;
        record.setValue(QStringLiteral("name"), name);
        ASSERT_TRUE(dataConnect::saveToFile(*connection, user, record, QStringLiteral("tree"), false));
    }
    static ino_t inode(const QString& path)
    {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
    }

    QString prepared;
};

TEST_F(PreparedCopyTest, EachSaveTakesTheCopyPreparedAfterThePreviousOne)
{
    openWithAutoSave();
    save(QStringLiteral("Max"));
    undoData::waitForFinished();
    EXPECT_EQ(namesIn(copy, key), QStringLiteral("Bella"));  // undo goes back before the last save
    EXPECT_EQ(namesIn(prepared, key), QStringLiteral("Bella,Max"));

    for (const QString& name : {QStringLiteral("Luna"), QStringLiteral("Rex")}) {
        SCOPED_TRACE(name.toStdString());
        const QString before = namesIn(prepared, key);
        const ino_t preparedFile = inode(prepared);
        save(name);
        // The very file prepared in the background is now the undo copy.
        EXPECT_EQ(inode(copy), preparedFile);
        EXPECT_EQ(namesIn(copy, key), before);
        undoData::waitForFinished();
        EXPECT_EQ(namesIn(prepared, key), before + QLatin1Char(',') + name);
        // The replaced copy is gone, removed after the save: the copy, the prepared one and the origin are left.
        EXPECT_EQ(QDir(QFileInfo(copy).path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }
}

TEST_F(PreparedCopyTest, InsideATransactionTheCopyIsPreparedAfterTheCommitOnly)
{
    openWithAutoSave();
    save(QStringLiteral("Max"));
    undoData::waitForFinished();
    {
        db::Transaction action(*connection);
        save(QStringLiteral("A"));
        save(QStringLiteral("B"));
        undoData::waitForFinished();
        EXPECT_FALSE(QFileInfo::exists(prepared));  // taken by the first save, nothing new yet
        ASSERT_TRUE(action.commit());
    }
    undoData::waitForFinished();
    EXPECT_EQ(namesIn(copy, key), QStringLiteral("Bella,Max"));
    EXPECT_EQ(namesIn(prepared, key), QStringLiteral("Bella,Max,A,B"));

    // A rolled-back action prepares nothing.
    save(QStringLiteral("C"));
    undoData::waitForFinished();
    QFile::remove(prepared);
    {
        db::Transaction action(*connection);
        save(QStringLiteral("D"));
    }
    undoData::waitForFinished();
    EXPECT_FALSE(QFileInfo::exists(prepared));
}

TEST_F(PreparedCopyTest, ACopyPreparedBeforeAnotherWriteIsNotTaken)
{
    openWithAutoSave();
    save(QStringLiteral("Max"));
    undoData::waitForFinished();
    insert(QStringLiteral("Direct"));  // a write that prepares no copy
    save(QStringLiteral("Luna"));
    EXPECT_EQ(namesIn(copy, key), QStringLiteral("Bella,Max,Direct"));
    undoData::waitForFinished();
    EXPECT_EQ(namesIn(prepared, key), QStringLiteral("Bella,Max,Direct,Luna"));
}

TEST_F(PreparedCopyTest, WithAutoSaveOffNothingIsPrepared)
{
    openWithAutoSave();
    user.autoSave = QStringLiteral("False");
    save(QStringLiteral("Max"));
    undoData::waitForFinished();
    EXPECT_FALSE(QFileInfo::exists(prepared));
    EXPECT_FALSE(QFileInfo::exists(copy));
}
