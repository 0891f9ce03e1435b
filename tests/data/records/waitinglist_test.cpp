// The waiting list read back: a stored entry for the window's Edit with the
// names beside its ids, the model animal of a new entry, and a delete.
#include "data/records/waitinglist.h"

#include "data/db/database.h"
#include "data/db/user.h"
#include "support/basevarguard.h"
#include "support/insertrow.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Columns = std::vector<std::pair<const char*, QVariant>>;

class WaitingList : public ::testing::Test {
protected:
    QString add(const char* table, const Columns& columns)
    {
        return insertRow(database.connection(), QString::fromLatin1(table), columns);
    }

    BaseVarGuard guard;
    TestDatabase database;
};

TEST_F(WaitingList, AStoredEntryIsReadWithItsBuyersAndParentsNames)
{
    const QString ann = add("contacts", {{"name", "Ann O`Brien"}});
    const QString rex = add("tree", {{"prefix", "Oak"}, {"name", "Rex`s Pride"}, {"suffix", QVariant()}});
    const QString bella = add("tree", {{"name", "Bella"}, {"suffix", "of -chr38- Rome"}});
    struct Case {
        const char* what;
        Columns stored;
        waitingList::StoredEntry expected;
    };
    const std::vector<Case> cases = {
        {"a whole entry, its texts escaped",
         {{"contactId", ann}, {"appliedDate", "2024-01-05"}, {"agreedPrice", "250"}, {"father", rex}, {"mother", bella},
          {"offSpringName", "Pip`s 50-chr37-"}, {"status", "Deposit paid"}, {"depositPaid", "50"}, {"due", "2024-06-01"},
          {"received", "2024-07-02"}, {"notes", "Wants a doe`s kit\nsoon"}},
         {.contactId = ann, .buyerName = "Ann O'Brien", .applied = "2024-01-05", .price = "250", .father = rex,
          .fatherName = "Oak Rex's Pride", .mother = bella, .motherName = "Bella of & Rome", .offspringName = "Pip's 50%",
          .status = "Deposit paid", .deposit = "50", .due = "2024-06-01", .received = "2024-07-02",
          .notes = "Wants a doe's kit\nsoon"}},
        {"every column NULL", {{"notes", QVariant()}}, {}},
        {"odd dates as stored", {{"appliedDate", "2024-1-5"}, {"due", "someday"}, {"received", "31/12/2024"}},
         {.applied = "2024-1-5", .due = "someday", .received = "31/12/2024"}},
        {"ids that name nobody", {{"contactId", "999"}, {"father", "998"}, {"mother", "0"}},
         {.contactId = "999", .father = "998", .mother = "0"}},
        {"a parent's id as another text of its number", {{"father", QStringLiteral("0") + rex}},
         {.father = QStringLiteral("0") + rex, .fatherName = "Oak Rex's Pride"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<waitingList::StoredEntry> read =
            waitingList::read(database.connection(), add("waiting", c.stored));
        ASSERT_TRUE(read.has_value());
        const waitingList::StoredEntry& e = c.expected;
        EXPECT_EQ(read->contactId, e.contactId);
        EXPECT_EQ(read->buyerName, e.buyerName);
        EXPECT_EQ(read->applied, e.applied);
        EXPECT_EQ(read->price, e.price);
        EXPECT_EQ(read->father, e.father);
        EXPECT_EQ(read->fatherName, e.fatherName);
        EXPECT_EQ(read->mother, e.mother);
        EXPECT_EQ(read->motherName, e.motherName);
        EXPECT_EQ(read->offspringName, e.offspringName);
        EXPECT_EQ(read->status, e.status);
        EXPECT_EQ(read->deposit, e.deposit);
        EXPECT_EQ(read->due, e.due);
        EXPECT_EQ(read->received, e.received);
        EXPECT_EQ(read->notes, e.notes);
    }
    EXPECT_FALSE(waitingList::read(database.connection(), QStringLiteral("999")).has_value()) << "no such row";
}

TEST_F(WaitingList, TheModelAnimalGivesItsTitleNameItsParentsAndItsBirthDate)
{
    const QString duke = add("tree", {{"prefix", "Ch."}, {"name", "Duke"}, {"suffix", "of Rome"}});
    const QString daisy = add("tree", {{"name", "Daisy`s"}});
    struct Case {
        const char* what;
        Columns stored;
        waitingList::ModelAnimal expected;
    };
    const std::vector<Case> cases = {
        {"parents and a birth date",
         {{"prefix", "Oak"}, {"name", "Max"}, {"fatherId", duke}, {"motherId", daisy}, {"dob", "2023-05-17"}},
         {.titleName = "Oak Max", .father = duke, .fatherName = "Ch. Duke of Rome", .mother = daisy,
          .motherName = "Daisy's", .born = QDateTime(QDate(2023, 5, 17), QTime(0, 0))}},
        {"parents' ids with blanks around them",
         {{"name", "Pip"}, {"fatherId", QStringLiteral(" ") + duke + QStringLiteral("\t")}, {"motherId", daisy + QStringLiteral(" ")}},
         {.titleName = "Pip", .father = duke, .fatherName = "Ch. Duke of Rome", .mother = daisy, .motherName = "Daisy's"}},
        {"no parents, names NULL, no date", {{"name", QVariant()}, {"dob", QVariant()}}, {}},
        {"parents nobody is and a birth date that is no date",
         {{"name", "Zed"}, {"fatherId", "998"}, {"motherId", "0"}, {"dob", "someday"}},
         {.titleName = "Zed", .father = "998", .mother = "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const waitingList::ModelAnimal read = waitingList::readModel(database.connection(), add("tree", c.stored));
        EXPECT_EQ(read.titleName, c.expected.titleName);
        EXPECT_EQ(read.father, c.expected.father);
        EXPECT_EQ(read.fatherName, c.expected.fatherName);
        EXPECT_EQ(read.mother, c.expected.mother);
        EXPECT_EQ(read.motherName, c.expected.motherName);
        EXPECT_EQ(read.born, c.expected.born);
    }
    const waitingList::ModelAnimal none = waitingList::readModel(database.connection(), QStringLiteral("999"));
    EXPECT_TRUE(none.titleName.isEmpty() && none.father.isEmpty() && none.mother.isEmpty() && !none.born);
}

TEST_F(WaitingList, AnEntryIsDeletedOnceAndThenIsGone)
{
    const QString id = add("waiting", {{"agreedPrice", "300"}});
    const QString other = add("waiting", {{"agreedPrice", "400"}});
    EXPECT_TRUE(waitingList::deleteEntry(database.connection(), User(), id).written());
    EXPECT_FALSE(waitingList::read(database.connection(), id).has_value());
    EXPECT_EQ(waitingList::deleteEntry(database.connection(), User(), id).result, waitingList::Result::NoSuchRow);
    EXPECT_TRUE(waitingList::read(database.connection(), other).has_value()) << "the other entry stays";
}

} // namespace
