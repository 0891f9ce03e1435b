// The record window while another program holds the file, the program's own
// wait window up: one Stop ends the save or the opening (nothing stored, the
// typing kept, no window opened empty, the user told once that the file is
// in use); a save behind another program's uncommitted write lets that
// write's commit go in and follows it; a save behind another program's read
// waits with Stop until the read ends, and is stored.
#include "recordwindowfixture.h"

#include "data/db/lockwait.h"
#include "widgets/frmwait.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <functional>

namespace {

class RecordLockTest : public RecordWindowFixture {
protected:
    void SetUp() override
    {
        RecordWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO tree (name, sex, prefix, suffix, callname) "
                                           "VALUES ('Bella', 'female', '', '', 'Bee')")));
        id = QString::number(db.connection().lastInsertId());
        ASSERT_TRUE(other.open(db.path(), TestDatabase::key));
        // Looks at each turn of the event loop whether the wait for the file stands.
        QObject::connect(&look, &QTimer::timeout, [this] {
            if (!frmWait::isOpen() || !frmWait::instance()->isVisible()
                || frmWait::instance()->lblMessage->text() != db::lockWait::waitingWords())
                return;
            if (stopEveryWait) {
                ++stops;
                return QTest::mouseClick(frmWait::instance()->btnStop, Qt::LeftButton);
            }
            if (std::function<void()> step = std::exchange(atWait, nullptr)) step();
        });
        look.start(1);
    }
    void TearDown() override
    {
        look.stop();
        otherRead = db::Statement();
        if (!sqlite3_get_autocommit(other.handle())) {
            EXPECT_EQ(otherExec("ROLLBACK"), SQLITE_OK);
        }
        other.close();
        // Back in the event loop: a stopped action is over.
        QCoreApplication::processEvents();
        RecordWindowFixture::TearDown();
    }

    int otherExec(const char* sql) const { return sqlite3_exec(other.handle(), sql, nullptr, nullptr, nullptr); }
    void holdWriting(const char* begin)
    {
        ASSERT_EQ(otherExec(begin), SQLITE_OK);
        ASSERT_EQ(otherExec("INSERT INTO tree (name, prefix, suffix) VALUES ('Cedar', '', '')"), SQLITE_OK);
    }
    void holdReading()
    {
        ASSERT_EQ(otherExec("BEGIN"), SQLITE_OK);
        otherRead = other.prepare(QStringLiteral("SELECT count(*) FROM tree"));
        ASSERT_EQ(otherRead.step(), db::Statement::Step::Row);
    }
    // Whether the other program's row is in the file.
    bool otherRowStored()
    {
        db::Connection reader;
        if (!reader.open(db.path(), TestDatabase::key)) return false;
        db::Statement read = reader.prepare(QStringLiteral("SELECT count(*) FROM tree WHERE name = 'Cedar'"));
        return read.step() == db::Statement::Step::Row && read.integer(0) == 1;
    }
    QString stored(const char* column)
    {
        db::Connection reader;
        if (!reader.open(db.path(), TestDatabase::key)) return QStringLiteral("<unopened>");
        db::Statement read = reader.prepare(QStringLiteral("SELECT %1 FROM tree WHERE id = ?").arg(QLatin1String(column)));
        if (!read.bindAll({id}) || read.step() != db::Statement::Step::Row) return QStringLiteral("<unread>");
        return read.text(0);
    }
    // The window of Bella, her call name typed over.
    frmAddRecord* editTyped()
    {
        frmAddRecord* window = frmAddRecord::openForEdit(herd(), id);
        if (!window) return nullptr;
        window->show();
        window->control<QLineEdit>(QStringLiteral("txtCallName"))->setText(QStringLiteral("Belle"));
        return window;
    }
    void save(frmAddRecord* window) { QTest::mouseClick(window->control<QPushButton>(QStringLiteral("cmdSave")), Qt::LeftButton); }

    QString id;
    db::Connection other;
    db::Statement otherRead;
    QTimer look;
    bool stopEveryWait = false;
    int stops = 0;
    std::function<void()> atWait;
};

TEST_F(RecordLockTest, OneStopEndsTheSaveNothingStoredTheTypingKeptAndTheUserToldTheFileIsInUse)
{
    frmAddRecord* window = editTyped();
    ASSERT_NE(window, nullptr);
    holdWriting("BEGIN EXCLUSIVE");
    ASSERT_FALSE(HasFatalFailure());
    stopEveryWait = true;
    save(window);
    stopEveryWait = false;

    EXPECT_EQ(stops, 1) << "a Stop for each statement of the save";
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Error updating record - ") + db::lockWait::stoppedWords()});
    ASSERT_EQ(frmAddRecord::sharedIfOpen(), window);
    EXPECT_EQ(window->control<QLineEdit>(QStringLiteral("txtCallName"))->text(), QStringLiteral("Belle"));
    ASSERT_EQ(otherExec("COMMIT"), SQLITE_OK);
    EXPECT_EQ(stored("callname"), QStringLiteral("Bee")) << "a stopped save stored something";
    EXPECT_TRUE(otherRowStored());
}

TEST_F(RecordLockTest, OneStopEndsTheOpeningOfARecordWindowAndNoWindowOpensEmpty)
{
    holdWriting("BEGIN EXCLUSIVE");
    ASSERT_FALSE(HasFatalFailure());
    stopEveryWait = true;
    frmAddRecord* window = frmAddRecord::openForEdit(herd(), id);
    stopEveryWait = false;

    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(stops, 1) << "a Stop for each statement of the opening";
    EXPECT_EQ(msgs.texts(), QStringList{db::lockWait::stoppedWords()});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const frmAddRecord* left = frmAddRecord::sharedIfOpen();
    EXPECT_TRUE(!left || left->isHidden()) << "a window opened empty: " << left->windowTitle().toStdString();
}

// Behind another program's uncommitted write: its commit goes in while
// the save waits, and the save follows it; both are in the file.
TEST_F(RecordLockTest, ASaveBehindAnotherProgramsUncommittedWriteLetsItsCommitInAndFollowsIt)
{
    frmAddRecord* window = editTyped();
    ASSERT_NE(window, nullptr);
    holdWriting("BEGIN IMMEDIATE");
    ASSERT_FALSE(HasFatalFailure());
    int otherCommit = -1;
    atWait = [&] {
        otherCommit = otherExec("COMMIT");
        // A commit that failed: the other program gives up, its write lost.
        if (otherCommit != SQLITE_OK) (void)otherExec("ROLLBACK");
    };
    save(window);

    EXPECT_EQ(otherCommit, SQLITE_OK) << "the other program's commit failed: " << sqlite3_errmsg(other.handle());
    EXPECT_EQ(msgs.texts(), QStringList{});
    EXPECT_EQ(stored("callname"), QStringLiteral("Belle"));
    EXPECT_TRUE(otherRowStored());
}

// Behind another program's open read the save's commit waits with Stop, as
// the other waits do, and is stored once the read ends.
TEST_F(RecordLockTest, ASaveBehindAnotherProgramsReadWaitsUntilTheReadEndsAndIsStored)
{
    frmAddRecord* window = editTyped();
    ASSERT_NE(window, nullptr);
    holdReading();
    ASSERT_FALSE(HasFatalFailure());
    bool waited = false;
    atWait = [&] {
        waited = true;
        otherRead = db::Statement();
        EXPECT_EQ(otherExec("COMMIT"), SQLITE_OK);
    };
    save(window);

    EXPECT_TRUE(waited) << "no wait for the file stood";
    EXPECT_EQ(msgs.texts(), QStringList{});
    EXPECT_EQ(stored("callname"), QStringLiteral("Belle"));
}

} // namespace
