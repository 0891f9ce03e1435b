// Journal entries stored as one action each: the note in its stored form, a
// general entry's empty animal, the older name column kept, a row gone; and
// read back for the window's Edit with their animal.
#include "data/records/journalentries.h"

#include "data/db/database.h"
#include "support/basevarguard.h"
#include "support/insertrow.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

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

TEST_F(JournalEntries, AStoredEntryIsReadWithItsAnimalByIdOrByItsOlderName)
{
    using Columns = std::vector<std::pair<const char*, QVariant>>;
    const auto add = [&](const char* table, const Columns& columns) {
        return insertRow(database.connection(), QString::fromLatin1(table), columns);
    };
    const QString bella = add("tree", {{"prefix", "Oak"}, {"name", "Bella"}});
    const QString oneil = add("tree", {{"name", "O`Neil -chr38- Co"}, {"suffix", "Jr"}});
    add("tree", {{"name", "Bella"}}); // a namesake after the first
    struct Case {
        const char* what;
        Columns stored;
        journalEntries::Entry entry;
        QString animalName;
    };
    const std::vector<Case> cases = {
        {"linked by id, texts escaped",
         {{"nameId", bella}, {"journalDate", "2024-03-05"}, {"journalTime", "9.15 am"}, {"note", "Bella`s 50-chr37-"}},
         {bella, "2024-03-05", "9.15 am", "Bella's 50%"}, "Oak Bella"},
        {"linked by id, the name column ignored", {{"nameId", oneil}, {"name", "Bella"}}, {oneil, "", "", ""},
         "O'Neil & Co Jr"},
        {"linked by an id nobody has", {{"nameId", "999"}}, {"999", "", "", ""}, ""},
        {"linked by name: the first animal of that name", {{"name", "Bella"}, {"journalDate", "2024-3-5"}},
         {bella, "2024-3-5", "", ""}, "Bella"},
        {"linked by an escaped name", {{"nameId", ""}, {"name", "O`Neil -chr38- Co"}}, {oneil, "", "", ""},
         "O'Neil & Co"},
        {"named after an animal no longer kept", {{"name", "Ghost"}, {"journalDate", "someday"}},
         {"", "someday", "", ""}, "Ghost"},
        {"a general entry, every column NULL", {{"nameId", QVariant()}}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString id = add("journal", c.stored);
        const std::optional<journalEntries::StoredEntry> read = journalEntries::read(database.connection(), id);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->id, id);
        EXPECT_EQ(read->entry.nameId, c.entry.nameId);
        EXPECT_EQ(read->entry.date, c.entry.date);
        EXPECT_EQ(read->entry.time, c.entry.time);
        EXPECT_EQ(read->entry.note, c.entry.note);
        EXPECT_EQ(read->animalName, c.animalName);
    }
    EXPECT_FALSE(journalEntries::read(database.connection(), QStringLiteral("999")).has_value()) << "no such row";
}

} // namespace
