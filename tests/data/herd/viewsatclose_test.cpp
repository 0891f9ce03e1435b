// The views put off are the file's: when the herd closes while another
// program reads the file (so that none of them could be made beside it),
// each is made before the file closes, the close waiting inside the wait
// window with Stop as any write does; a Stop leaves them out, and the error
// log says how many of which table.
#include "data/herd/recent.h"

#include "data/db/errorlog.h"
#include "data/db/lockwait.h"
#include "data/herd/connectdata.h"
#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/scriptedwaiter.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

const QDateTime morning(QDate(2026, 3, 2), QTime(9, 0, 0));

class ViewsAtClose : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(logFolder.isValid());
        baseVar().VelmoranFolder = logFolder.path();
        Error::clearLog();
        for (int animal = 0; animal < viewed; ++animal) {
            ASSERT_TRUE(t.connection().exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"),
                                            {QStringLiteral("Animal %1").arg(animal)}));
            ids << QString::number(t.connection().lastInsertId());
        }
        ASSERT_TRUE(other.open(t.path(), TestDatabase::key));
    }
    void TearDown() override { endReading(); }

    // Another program reads the file and keeps its read open: no commit of
    // ours goes in until it ends.
    void holdReading()
    {
        ASSERT_EQ(sqlite3_exec(other.handle(), "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
        otherRead = other.prepare(QStringLiteral("SELECT count(*) FROM tree"));
        ASSERT_EQ(otherRead.step(), db::Statement::Step::Row);
    }
    void endReading()
    {
        otherRead = db::Statement();
        if (other.isOpen() && !sqlite3_get_autocommit(other.handle()))
            (void)sqlite3_exec(other.handle(), "COMMIT", nullptr, nullptr, nullptr);
    }

    void viewEach()
    {
        for (int animal = 0; animal < viewed; ++animal)
            recent::AddRecentOnceRead(t.shared(), ids.at(animal), morning.addSecs(animal));
    }

    QStringList recentInFile()
    {
        db::Connection reader;
        if (!reader.open(t.path(), TestDatabase::key)) return {QStringLiteral("<unopened>")};
        QStringList rows;
        db::Statement read = reader.prepare(QStringLiteral("SELECT nameId FROM recent ORDER BY dateAdded"));
        while (read.step() == db::Statement::Step::Row) rows << read.text(0);
        return rows;
    }
    QString log() const { return QString::fromUtf8(testfiles::readFile(Error::logFilePath())); }

    static constexpr int viewed = 12;
    BaseVarGuard folders;
    QTemporaryDir logFolder;
    ScriptedMessages messages;
    TestDatabase t;
    db::Connection other;
    db::Statement otherRead;
    QStringList ids;
    ScriptedWaiterInstalled waiter;
};

TEST_F(ViewsAtClose, EveryViewPutOffIsStoredBeforeTheFileClosesOnceTheOtherProgramsReadEnds)
{
    holdReading();
    ASSERT_FALSE(HasFatalFailure());
    viewEach();
    waiter->atFirstStoppableTurn = [this] { endReading(); };

    dataConnect::CloseData(&t.connection());

    EXPECT_FALSE(t.connection().isOpen());
    EXPECT_EQ(recentInFile(), ids);
    EXPECT_EQ(waiter->stoppableWaits, QStringList{db::lockWait::waitingWords()});
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(ViewsAtClose, AStopInTheClosesWaitLeavesTheViewsOutAndTheLogSaysHowManyOfWhichTable)
{
    holdReading();
    ASSERT_FALSE(HasFatalFailure());
    viewEach();
    waiter->pressStop = true;

    dataConnect::CloseData(&t.connection());
    endReading();

    EXPECT_FALSE(t.connection().isOpen());
    EXPECT_TRUE(recentInFile().isEmpty()) << recentInFile().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(waiter->stoppableWaits, QStringList{db::lockWait::waitingWords()});
    EXPECT_TRUE(log().contains(QStringLiteral("12 writes to the table recent left out"))) << log().toStdString();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
}

} // namespace
