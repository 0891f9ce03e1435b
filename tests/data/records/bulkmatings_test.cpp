// What keeps a bulk mating from being stored, checked on its value.
#include "data/records/bulkmatings.h"

#include <gtest/gtest.h>

namespace {

TEST(BulkMatingProblems, AMatingNeedsAFatherAnAnimalOrANameInTheSettingsWord)
{
    struct Case {
        const char* what;
        bulkMatings::Mating mating;
        const char* fatherWord;
        QStringList expected;
    };
    // breed, fatherId, boar, mated, due, notes
    const Case cases[] = {
        {"an animal of the database", {"", "7", "", "", "", ""}, "Sire", {}},
        {"a male named outside the database", {"", "", "O`Malley", "", "", ""}, "Sire", {}},
        {"no father", {"Rex", "", "", "2024-01-10", "2024-03-13", "Pick"}, "Sire", {"Please choose a Sire"}},
        {"no father, another word", {"", "", "", "", "", ""}, "Buck", {"Please choose a Buck"}},
        {"no word yet", {"", "", "", "", "", ""}, "", {"Please choose a "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bulkMatings::problems(c.mating, QString::fromLatin1(c.fatherWord)), c.expected) << c.what;
}

} // namespace
