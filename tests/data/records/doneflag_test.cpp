#include "data/records/doneflag.h"

#include "data/db/database.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

struct DoneCase {
    QVariant stored;
    bool done;
};

// The program and the database must read every stored form alike, or a
// reminder shown as done in one list is hidden as not done in another.
TEST(DoneFlag, ProgramAndDatabaseReadEveryFormAlike)
{
    const DoneCase cases[] = {{QStringLiteral("yes"), true}, {QStringLiteral("Y"), true},
                              {QStringLiteral("y"), true},   {QStringLiteral(" YES "), true},
                              {QStringLiteral("n"), false},  {QStringLiteral("no"), false},
                              {QString(""), false},          {QVariant(), false},
                              {QStringLiteral("yess"), false}, {QStringLiteral("True"), false}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    db::Connection connection;
    ASSERT_TRUE(connection.open(dir.filePath(QStringLiteral("done.qbx")), QByteArrayLiteral("key"), true));
    ASSERT_TRUE(connection.exec(QStringLiteral("CREATE TABLE reminders (done TEXT)")));
    for (const DoneCase& c : cases) {
        EXPECT_EQ(doneFlag::isDone(c.stored), c.done) << c.stored.toString().toStdString();
        ASSERT_TRUE(connection.exec(QStringLiteral("DELETE FROM reminders")));
        ASSERT_TRUE(connection.exec(QStringLiteral("INSERT INTO reminders VALUES (?)"), {c.stored}));
        db::Statement done = connection.prepare(QStringLiteral("SELECT %1, %2 FROM reminders")
                                                    .arg(doneFlag::sqlIsDone(QStringLiteral("done")),
                                                         doneFlag::sqlIsNotDone(QStringLiteral("done"))));
        ASSERT_EQ(done.step(), db::Statement::Step::Row);
        EXPECT_EQ(done.integer(0) == 1, c.done) << c.stored.toString().toStdString();
        EXPECT_EQ(done.integer(1) == 1, !c.done) << c.stored.toString().toStdString();
    }
}

} // namespace
