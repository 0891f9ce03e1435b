// Journal entries stored as one action each: the note in its stored form, a
// general entry's empty animal, the older name column kept, a row gone.
#include "data/journalentries.h"

#include "data/database.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

namespace {

class JournalEntries : public ::testing::Test {
protected:
    QString row(const QString& id)
    {
        db::Statement all = database.connection().prepare(
            QStringLiteral("SELECT nameId, ifnull(name, '<null>'), journalDate, journalTime, note FROM journal WHERE id = ?"));
        if (!all.bind(1, id) || all.step() != db::Statement::Step::Row) return QStringLiteral("<none>");
        QStringList cells;
        for (int column = 0; column < 5; ++column) cells << all.text(column);
        return cells.join(QLatin1Char('|'));
    }

    BaseVarGuard guard;
    TestDatabase database;
};

TEST_F(JournalEntries, EntriesAreStoredAsTheWindowGivesThem)
{
    const struct {
        const char* what;
        journalEntries::Entry entry;
        const char* stored;
    } cases[] = {
        {"an animal's note", {"4", "2024-03-01", "10:15", "Weighed"}, "4|<null>|2024-03-01|10:15|Weighed"},
        {"escaped note", {"4", "2024-03-01", "", "it's 50%"}, "4|<null>|2024-03-01||it`s 50-chr37-"},
        {"a general entry", {"", "2024-03-02", "9:00", "Cleaned"}, "|<null>|2024-03-02|9:00|Cleaned"},
    };
    for (const auto& c : cases) {
        const journalEntries::Outcome outcome = journalEntries::insertEntry(database.connection(), User(), c.entry);
        ASSERT_TRUE(outcome.written()) << c.what << ": " << outcome.error.toStdString();
        EXPECT_EQ(row(QString::number(outcome.id)), QString::fromUtf8(c.stored)) << c.what;
    }
}

TEST_F(JournalEntries, AnUpdateKeepsTheOlderNameAndARowGoneIsSaid)
{
    ASSERT_TRUE(database.exec(QStringLiteral("INSERT INTO journal (nameId, name, journalDate, note) VALUES ('', 'Old Bess', '2020-01-01', 'x')")));
    const QString id = QString::number(database.connection().lastInsertId());
    EXPECT_TRUE(journalEntries::updateEntry(database.connection(), User(), id, {"7", "2024-01-02", "8:00", "new"}).written());
    EXPECT_EQ(row(id), QStringLiteral("7|Old Bess|2024-01-02|8:00|new"));
    EXPECT_TRUE(journalEntries::deleteEntry(database.connection(), User(), id).written());
    EXPECT_EQ(row(id), QStringLiteral("<none>"));
    EXPECT_EQ(journalEntries::updateEntry(database.connection(), User(), id, {}).result, rowWrite::Result::NoSuchRow);
    EXPECT_EQ(journalEntries::deleteEntry(database.connection(), User(), id).result, rowWrite::Result::NoSuchRow);
}

} // namespace
