// The list column widths kept in a herd file: stored, read back, replaced,
// forgotten, and a write the database refuses reported with its reason.
#include "data/lists/columnwidths.h"

#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ColumnWidths : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        baseVar().VelmoranFolder = folder.path(); // the error log lies here
        Error::clearLog();
    }

    db::Connection& connection() { return database.connection(); }

    // The rows of the table: id and widths, in id order.
    std::vector<std::pair<qint64, QString>> rows()
    {
        std::vector<std::pair<qint64, QString>> read;
        db::Statement select = connection().prepare(QStringLiteral("SELECT id, columnWidths FROM preferences ORDER BY id"));
        while (select.step() == db::Statement::Step::Row) read.emplace_back(select.integer(0), select.text(1));
        return read;
    }

    // A refusal of every change of the given kind, with its own reason.
    void refuse(const char* change)
    {
        ASSERT_TRUE(database.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON preferences "
                                                 "BEGIN SELECT RAISE(ABORT, 'widths refused'); END")
                                      .arg(QLatin1String(change))));
    }

    BaseVarGuard guard;
    QTemporaryDir folder;
    TestDatabase database;
};

TEST_F(ColumnWidths, NothingStoredReadsAsNothing)
{
    EXPECT_EQ(lists::columnWidths::stored(connection()), QString());
}

// The first store makes row 1, a later one rewrites it; either reads back.
TEST_F(ColumnWidths, StoredWidthsReadBackAndALaterStoreReplacesThem)
{
    const struct {
        const char* widths;
        std::vector<std::pair<qint64, QString>> rows;
    } steps[] = {
        {"120,0,85,", {{1, QStringLiteral("120,0,85,")}}},
        {"60,60,", {{1, QStringLiteral("60,60,")}}},
        {"", {{1, QString()}}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.widths);
        QString error;
        ASSERT_TRUE(lists::columnWidths::store(connection(), QString::fromLatin1(step.widths), error)) << error.toStdString();
        EXPECT_EQ(lists::columnWidths::stored(connection()), QString::fromLatin1(step.widths));
        EXPECT_EQ(rows(), step.rows);
    }
}

TEST_F(ColumnWidths, ForgottenWidthsReadAsNothingAndTheNextStoreMakesRowOneAgain)
{
    QString error;
    ASSERT_TRUE(lists::columnWidths::store(connection(), QStringLiteral("10,20,"), error));
    ASSERT_TRUE(lists::columnWidths::forget(connection(), error)) << error.toStdString();
    EXPECT_EQ(lists::columnWidths::stored(connection()), QString());
    EXPECT_TRUE(rows().empty());
    ASSERT_TRUE(lists::columnWidths::store(connection(), QStringLiteral("30,"), error));
    EXPECT_EQ(lists::columnWidths::stored(connection()), QStringLiteral("30,"));
    EXPECT_EQ(rows(), (std::vector<std::pair<qint64, QString>>{{1, QStringLiteral("30,")}}));
}

// Whether the write is the first (an insert) or a later one (an update), a
// refusal comes back with the database's reason and the stored widths stay.
TEST_F(ColumnWidths, ARefusedWriteIsReportedWithItsReasonAndChangesNothing)
{
    const struct {
        const char* refused;
        const char* before;  // stored first; nullptr: nothing
    } cases[] = {
        {"INSERT", nullptr},
        {"UPDATE", "75,75,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        QString error;
        ASSERT_TRUE(lists::columnWidths::forget(connection(), error));
        if (c.before) {
            ASSERT_TRUE(lists::columnWidths::store(connection(), QString::fromLatin1(c.before), error));
        }
        refuse(c.refused);
        error.clear();
        EXPECT_FALSE(lists::columnWidths::store(connection(), QStringLiteral("1,2,3,"), error));
        EXPECT_TRUE(error.contains(QLatin1String("widths refused"))) << error.toStdString();
        EXPECT_EQ(lists::columnWidths::stored(connection()), c.before ? QString::fromLatin1(c.before) : QString());
        ASSERT_TRUE(database.exec(QStringLiteral("DROP TRIGGER refuse_%1").arg(QLatin1String(c.refused))));
    }
}

TEST_F(ColumnWidths, ARefusedForgetIsReportedAndTheWidthsStay)
{
    QString error;
    ASSERT_TRUE(lists::columnWidths::store(connection(), QStringLiteral("40,"), error));
    refuse("DELETE");
    EXPECT_FALSE(lists::columnWidths::forget(connection(), error));
    EXPECT_TRUE(error.contains(QLatin1String("widths refused"))) << error.toStdString();
    EXPECT_EQ(lists::columnWidths::stored(connection()), QStringLiteral("40,"));
}

// A file whose table cannot be read stores nothing and says why; the
// refused read itself is in the error log.
TEST_F(ColumnWidths, ATableThatCannotBeReadIsAFailureNotAnEmptyTable)
{
    ASSERT_TRUE(database.exec(QStringLiteral("DROP TABLE preferences")));
    QString error;
    EXPECT_EQ(lists::columnWidths::stored(connection()), QString());
    EXPECT_FALSE(lists::columnWidths::store(connection(), QStringLiteral("1,"), error));
    EXPECT_TRUE(error.contains(QLatin1String("preferences"))) << error.toStdString();
    const QString log = QString::fromUtf8(testfiles::readFile(Error::logFilePath()));
    EXPECT_TRUE(log.contains(QLatin1String("columnWidths.stored"))) << log.toStdString();
}

} // namespace
