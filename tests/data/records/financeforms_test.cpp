// The finance forms' stored amounts and checks, on their edges: what one
// money reader reads whole passes and is stored as a plain number; what it
// would read only in part is refused with the form's own words.
#include "data/records/financerecords.h"
#include "data/records/produceentries.h"
#include "data/records/waitinglist.h"

#include <gtest/gtest.h>

namespace {

TEST(FinanceForms, AnAmountPassesExactlyWhenTheMoneyReaderReadsAllOfItFromZero)
{
    struct Case {
        const char* typed;
        bool passes;
        const char* stored; // the waiting list's plain number
    };
    const Case cases[] = {
        {"150", true, "150"},     {"12.5", true, "12.50"}, {"19.99", true, "19.99"}, {"-3", false, "-3"},
        {"-.50", false, "-0.50"}, {"0", true, "0"},
        {".50", true, "0.50"},    {"", true, "0"},         {"1,200", false, "1"},    {"12kg", false, "12"},
        {"12.5.1", false, "12.50"}, {"$5", false, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromLatin1(c.typed);
        EXPECT_EQ(waitingList::storedAmount(typed), QString::fromLatin1(c.stored));
        const waitingList::TypedEntry entry{.buyerName = "Ann", .applied = "2025-01-01", .price = typed,
                                            .status = "Unpaid", .fatherName = "Rex", .motherName = "Bella"};
        EXPECT_EQ(waitingList::problems(entry, "Sire", "Dam").isEmpty(), c.passes);
        const financeRecords::TypedRecord record{.animalName = "Bella", .date = "2025-01-01", .details = "Hay",
                                                 .category = "Feed", .amount = typed};
        // The finance record and the produce entry need an amount.
        const bool needed = c.passes && !typed.isEmpty();
        EXPECT_EQ(financeRecords::problems(record).isEmpty(), needed);
        const produceEntries::TypedEntry produce{.animalName = "Bella", .date = "2025-01-01", .amount = typed};
        EXPECT_EQ(produceEntries::problems(produce, "Goat").isEmpty(), needed);
    }
}

TEST(FinanceForms, OneDollarLeavesTheFinanceAmount)
{
    const std::pair<const char*, const char*> cases[] = {{"$12.50", "12.50"}, {"$$5", "$5"}, {"12$", "12"}, {"7", "7"}};
    for (const auto& [typed, left] : cases)
        EXPECT_EQ(financeRecords::withoutDollar(QString::fromLatin1(typed)), QString::fromLatin1(left)) << typed;
}

} // namespace
