// The multi-record edit's save and the auto-save copy: one copy for the
// whole save, holding the herd as it stood before it, so that Undo restores
// every animal the save changed.

#include "data/records/multieditsave.h"

#include "animalrecordfixture.h"

#include "data/db/database.h"
#include "data/db/undodata.h"

#include "support/scriptedmessages.h"

namespace {

class MultiEditSaveCopy : public WithAutoSave<AnimalRecordTest> {
protected:
    // The program's copy, counted.
    multiEdit::AutoSaveCopy counted()
    {
        const multiEdit::AutoSaveCopy program = multiEdit::AutoSaveCopy::program(db.connection(), settings);
        return {[this, program] {
                    ++starts;
                    return program.start();
                },
                [this, program](db::Connection& connection) {
                    ++writtens;
                    program.written(connection);
                }};
    }
    QString breeds(const QString& file)
    {
        return valueInCopy(file, QStringLiteral("SELECT group_concat(breed, ',') FROM (SELECT breed FROM tree ORDER BY id)"));
    }
    int starts = 0;
    int writtens = 0;
};

TEST_F(MultiEditSaveCopy, OneCopyHoldsTheHerdAsItStoodBeforeTheSave)
{
    QStringList ids;
    for (const char* name : {"Bella", "Rose", "Tess"}) ids << insertRow({{"name", name}, {"breed", "Rex"}});
    multiEdit::Entries entries;
    entries.breed = QStringLiteral("Lop");
    entries.sold = true;
    entries.soldPrice = QStringLiteral("150");

    ScriptedMessages said;
    ASSERT_TRUE(multiEdit::saveSelected(db.connection(), settings, animalFiles(), entries, ids, counted()));
    EXPECT_TRUE(said.texts().isEmpty());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(writtens, 1);
    // Undo puts this copy in place: all three as they were, no sale rows.
    EXPECT_EQ(breeds(copy), QStringLiteral("Rex,Rex,Rex"));
    EXPECT_EQ(valueInCopy(copy, QStringLiteral("SELECT count(*) FROM soldstock")), QStringLiteral("0"));
    // The copy for the next action holds the save whole.
    EXPECT_EQ(breeds(prepared), QStringLiteral("Lop,Lop,Lop"));

    entries.breed = QStringLiteral("Dutch");
    ASSERT_TRUE(multiEdit::saveSelected(db.connection(), settings, animalFiles(), entries, ids, counted()));
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(breeds(copy), QStringLiteral("Lop,Lop,Lop"));
}

// A save that ends before writing anything prepares no copy for the next action.
TEST_F(MultiEditSaveCopy, ARefusedBirthDateTakesNoCopy)
{
    const QString id = insertRow({{"name", "Bella"}, {"breed", "Rex"}});
    multiEdit::Entries entries;
    entries.dob = QStringLiteral("abc");
    entries.breed = QStringLiteral("Lop");

    ScriptedMessages said;
    EXPECT_FALSE(multiEdit::saveSelected(db.connection(), settings, animalFiles(), entries, {id, id}, counted()));
    EXPECT_EQ(said.texts().size(), 1);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(writtens, 0);
    EXPECT_EQ(column(id, QStringLiteral("breed")), QStringLiteral("Rex"));
}

} // namespace
