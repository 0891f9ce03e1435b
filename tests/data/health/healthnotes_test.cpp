// An animal's health notes: the form's check, and the notes read back and
// written as one action.
#include "data/health/healthnotes.h"

#include "data/db/database.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(HealthNotesProblems, OnlyAFormWithoutAnAnimalIsRefused)
{
    const struct {
        const char* animal;
        const char* notes;
        QStringList problems;
    } cases[] = {
        {"", "Hip", {QStringLiteral("Please choose a name from the list.")}},
        {"", "", {QStringLiteral("Please choose a name from the list.")}},
        {"4", "", {}},
        {"4", "Hip", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(healthNotes::problems({QString::fromLatin1(c.animal), QString::fromLatin1(c.notes)}), c.problems)
            << c.animal << "|" << c.notes;
}

class HealthNotesRows : public ::testing::Test {
protected:
    QString animal(const char* name, const char* health)
    {
        db.exec(QStringLiteral("INSERT INTO tree (name, health) VALUES (?, ?)"),
                {QString::fromLatin1(name), QString::fromLatin1(health)});
        return QString::number(db.connection().lastInsertId());
    }
    QString storedHealth(const QString& id)
    {
        db::Statement query = db.connection().prepare(QStringLiteral("SELECT health, health IS NULL FROM tree WHERE id = ?"));
        EXPECT_TRUE(query.bindAll({id}));
        if (query.step() != db::Statement::Step::Row) return QStringLiteral("<no row>");
        return query.integer(1) ? QStringLiteral("<null>") : query.text(0);
    }

    BaseVarGuard guard;
    TestDatabase db;
};

TEST_F(HealthNotesRows, NotesAreReadAsWrittenAndStoredInTheStoredFormForTheirAnimalAlone)
{
    const QString bella = animal("Bella", "Bella`s hip");
    const QString rex = animal("Rex", "Rex`s ear");
    EXPECT_EQ(healthNotes::readNotes(db.connection(), bella), QStringLiteral("Bella's hip"));
    EXPECT_FALSE(healthNotes::readNotes(db.connection(), QStringLiteral("999")));

    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"Bella's hip, healed", "Bella`s hip, healed"}, {"", ""}, {"a/b", "a-chr47-b"}};
    for (const auto& c : cases) {
        const rowWrite::Outcome outcome = healthNotes::writeNotes(db.connection(), User(), {bella, QString::fromLatin1(c.typed)});
        EXPECT_TRUE(outcome.written()) << outcome.error.toStdString();
        EXPECT_EQ(storedHealth(bella), QString::fromLatin1(c.stored)) << "empty notes are a text, not NULL";
        EXPECT_EQ(healthNotes::readNotes(db.connection(), bella), QString::fromLatin1(c.typed));
        EXPECT_EQ(storedHealth(rex), QStringLiteral("Rex`s ear"));
    }
}

TEST_F(HealthNotesRows, AnAnimalGoneOrARefusedWriteChangesNothingAndSaysWhy)
{
    const QString bella = animal("Bella", "Bella`s hip");
    const rowWrite::Outcome gone = healthNotes::writeNotes(db.connection(), User(), {QStringLiteral("999"), QStringLiteral("x")});
    EXPECT_EQ(gone.result, rowWrite::Result::NoSuchRow);

    db.exec(QStringLiteral("CREATE TRIGGER keep BEFORE UPDATE ON tree BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    const rowWrite::Outcome refused = healthNotes::writeNotes(db.connection(), User(), {bella, QStringLiteral("new")});
    EXPECT_EQ(refused.result, rowWrite::Result::Failed);
    EXPECT_EQ(refused.error, QStringLiteral("kept"));
    EXPECT_EQ(storedHealth(bella), QStringLiteral("Bella`s hip"));
    EXPECT_FALSE(db.connection().inTransaction());
}

} // namespace
