// Reminders as stored: the one reading of the done flag in both views, the
// writers' words, and each press of a command as one transaction.
#include "data/lists/reminders.h"

#include "data/db/database.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Reminders : public ::testing::Test {
protected:
    QString add(const QString& due, const QString& text, const QVariant& done)
    {
        EXPECT_TRUE(database.exec(QStringLiteral("INSERT INTO reminders (duedate, reminder, done) VALUES (?, ?, ?)"),
                                  {due, text, done}));
        return QString::number(database.connection().lastInsertId());
    }
    QStringList texts(reminders::View view)
    {
        QStringList found;
        for (const reminders::Reminder& reminder : reminders::list(database.connection(), view)) found << reminder.text;
        return found;
    }
    QString storedDone(const QString& id)
    {
        db::Statement row = database.connection().prepare(QStringLiteral("SELECT done FROM reminders WHERE id = ?"));
        if (!row.bind(1, id) || row.step() != db::Statement::Step::Row) return QStringLiteral("<none>");
        return row.isNull(0) ? QStringLiteral("<null>") : row.text(0);
    }
    int count()
    {
        db::Statement row = database.connection().prepare(QStringLiteral("SELECT count(*) FROM reminders"));
        return row.step() == db::Statement::Step::Row ? row.text(0).toInt() : -1;
    }

    BaseVarGuard guard;
    TestDatabase database;
};

TEST_F(Reminders, EveryDoneWordReadsTheSameInBothViews)
{
    const struct {
        QVariant stored;
        bool done;
    } cases[] = {
        {QStringLiteral("yes"), true}, {QStringLiteral("Y"), true},   {QStringLiteral("y"), true},
        {QStringLiteral(" Yes "), true}, {QStringLiteral("n"), false}, {QStringLiteral("no"), false},
        {QString(""), false},          {QVariant(), false},
    };
    QStringList all;
    QStringList notDone;
    int day = 1;
    for (const auto& c : cases) {
        const QString text = QStringLiteral("flag %1").arg(c.stored.isNull() ? QStringLiteral("NULL") : c.stored.toString());
        add(QStringLiteral("2024-05-%1").arg(day++, 2, 10, QLatin1Char('0')), text, c.stored);
        all << text;
        if (!c.done) notDone << text;
    }
    EXPECT_EQ(texts(reminders::View::All), all);
    EXPECT_EQ(texts(reminders::View::NotDone), notDone);
}

// One box, one word: the Add and the Update of the same reminder store it alike.
TEST_F(Reminders, InsertAndUpdateBothWriteNoForNotDone)
{
    db::Connection& connection = database.connection();
    const reminders::Outcome inserted =
        reminders::insertReminder(connection, User(), {QStringLiteral("2024-06-01"), QStringLiteral("it's 50%"), false});
    ASSERT_TRUE(inserted.written()) << inserted.error.toStdString();
    const QString id = QString::number(inserted.id);
    EXPECT_EQ(storedDone(id), QStringLiteral("no"));
    const std::optional<reminders::Reminder> read = reminders::read(connection, id);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->text, QStringLiteral("it's 50%"));
    EXPECT_EQ(read->dueDate, QStringLiteral("2024-06-01"));

    EXPECT_TRUE(reminders::updateReminder(connection, User(), id, {QStringLiteral("2024-06-02"), QStringLiteral("x"), false})
                    .written());
    EXPECT_EQ(storedDone(id), QStringLiteral("no"));
    EXPECT_TRUE(
        reminders::updateReminder(connection, User(), id, {QStringLiteral("2024-06-02"), QStringLiteral("x"), true}).written());
    EXPECT_EQ(storedDone(id), QStringLiteral("yes"));
    EXPECT_EQ(reminders::updateReminder(connection, User(), QStringLiteral("99"), {}).result, rowWrite::Result::NoSuchRow);
    EXPECT_TRUE(reminders::deleteReminder(connection, User(), id).written());
    EXPECT_EQ(reminders::deleteReminder(connection, User(), id).result, rowWrite::Result::NoSuchRow);
}

TEST_F(Reminders, AMarkCountsTheRowsReallyChangedAndAFailureChangesNothing)
{
    const QString first = add(QStringLiteral("2024-01-01"), QStringLiteral("a"), QStringLiteral("n"));
    const QString second = add(QStringLiteral("2024-01-02"), QStringLiteral("b"), QStringLiteral("no"));
    const recordMarks::Result marked =
        reminders::markReminders(database.connection(), User(), {first, second, QStringLiteral("77")}, QStringLiteral("yes"));
    EXPECT_TRUE(marked.committed);
    EXPECT_EQ(marked.changed, 2);

    ASSERT_TRUE(database.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON reminders WHEN NEW.id = ") + second
                              + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused by the trigger'); END")));
    const recordMarks::Result refused =
        reminders::markReminders(database.connection(), User(), {first, second}, QStringLiteral("n"));
    EXPECT_FALSE(refused.committed);
    EXPECT_TRUE(refused.error.contains(QStringLiteral("refused by the trigger"))) << refused.error.toStdString();
    EXPECT_EQ(storedDone(first), QStringLiteral("yes"));
    EXPECT_EQ(storedDone(second), QStringLiteral("yes"));
}

TEST_F(Reminders, CleanUpRemovesEveryReminderThatReadsAsDone)
{
    for (const char* done : {"yes", "y", "Yes", " Y ", "n", "no", ""}) add(QStringLiteral("2024-01-01"), QString::fromLatin1(done), QString::fromLatin1(done));
    add(QStringLiteral("2024-01-01"), QStringLiteral("null"), QVariant());
    const reminders::CleanUp cleaned = reminders::removeDone(database.connection(), User());
    EXPECT_TRUE(cleaned.ok);
    EXPECT_EQ(cleaned.removed, 4);
    EXPECT_EQ(texts(reminders::View::All), (QStringList{"n", "no", "", "null"}));
}

TEST_F(Reminders, DeletingManyIsAllOrNothing)
{
    const QString first = add(QStringLiteral("2024-01-01"), QStringLiteral("a"), QStringLiteral("n"));
    const QString second = add(QStringLiteral("2024-01-02"), QStringLiteral("b"), QStringLiteral("n"));
    ASSERT_TRUE(database.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON reminders WHEN OLD.id = ") + second
                              + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'kept'); END")));
    const rowDeletion::Outcome refused = reminders::deleteReminders(database.connection(), User(), {first, second});
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(count(), 2);
    const rowDeletion::Outcome gone = reminders::deleteReminders(database.connection(), User(), {first, QStringLiteral("50")});
    EXPECT_TRUE(gone.ok);
    EXPECT_EQ(gone.deleted, 1);
    EXPECT_EQ(count(), 1);
}

} // namespace
