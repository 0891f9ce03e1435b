// What keeps a bulk mating from being stored, checked on its value.
#include "data/records/bulkmatings.h"

#include <gtest/gtest.h>

namespace {

TEST(BulkMatingProblems, AMatingNeedsABreedAndAFatherAnAnimalOrANameInTheSettingsWord)
{
    struct Case {
        const char* what;
        bulkMatings::Mating mating;
        const char* fatherWord;
        QStringList expected;
    };
    // breed, fatherId, boar, mated, due, notes
    const Case cases[] = {
        {"an animal of the database", {"Rex", "7", "", "", "", ""}, "Sire", {}},
        {"a male named outside the database", {"Rex", "", "O`Malley", "", "", ""}, "Sire", {}},
        {"no father", {"Rex", "", "", "2024-01-10", "2024-03-13", "Pick"}, "Sire", {"Please choose a Sire"}},
        {"no breed", {"", "7", "", "2024-01-10", "2024-03-13", ""}, "Sire", {"Please choose a breed"}},
        {"a breed of blanks", {"  ", "7", "", "", "", ""}, "Sire", {"Please choose a breed"}},
        {"neither, another word", {"", "", "", "", "", ""}, "Buck", {"Please choose a breed", "Please choose a Buck"}},
        {"no word yet", {"Rex", "", "", "", "", ""}, "", {"Please choose a "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bulkMatings::problems(c.mating, QString::fromLatin1(c.fatherWord)), c.expected) << c.what;
}

} // namespace
