/*
 * Checks how an animal's ancestors are laid out in a flat array and how a single parent is looked
 * up. The array is a binary tree: the subject stands at 0 and the parents of position p at 2p+1
 * and 2p+2, so S is 1, D is 2 and the sire of D is 5. The tests build a pedigree by name, call the
 * static Family_Tree functions on its graph and compare the ids, which shown() turns back into
 * names. The length of the array is checked as well, because it ends soon after the last known
 * ancestor.
 */
#include "engine/pedigree/familytree.h"

#include "engine/pedigree/pedigreefixture.h"

#include <gtest/gtest.h>

namespace {

// Names of the animals at each position, "-" for an empty one.
QString shown(const PedigreeFixture& pedigree, const QStringList& array)
{
    QHash<QString, QString> names;
    for (const char* name : {"S", "D", "SS", "SD", "DS", "DD", "SSS", "SSD", "X", "Y", "Z", "Sub"})
        names.insert(pedigree.id(name), QString::fromUtf8(name));
    QStringList parts;
    // The empty test comes before the look-up, so an empty position prints as a dash whatever the
    // hash holds. An id the hash does not know prints as itself, so a leftover entry shows up in
    // the failure text.
    for (const QString& id : array) parts.append(id.isEmpty() ? QStringLiteral("-") : names.value(id, id));
    return parts.join(QLatin1Char(' '));
}

// Sire S (by SS out of SD, SS by SSS out of SSD) and dam D (by DS out of DD).
PedigreeFixture threeGenerations()
{
    return PedigreeFixture{{"SSS"}, {"SSD"}, {"SS", "SSS", "SSD"}, {"SD"}, {"DS"}, {"DD"},
                           {"S", "SS", "SD"}, {"D", "DS", "DD"}, {"Sub", "S", "D"}};
}

TEST(FamilyTree, FillsTheAncestorArray)
{
    const PedigreeFixture pedigree = threeGenerations();
    struct Case {
        const char* name;
        QString subject;
        QString father;
        QString mother;
        // Highest position to examine, not a count: 6 covers two generations of ancestors and 30
        // covers four.
        qint64 last;
        bool noDuplicates;
        bool damOnTop;
        const char* expected;
    };
    const QString sub = pedigree.id("Sub");
    const QString s = pedigree.id("S");
    const QString d = pedigree.id("D");
    // With the dam on top each pair is swapped, so SS moves from 3 to 6 and its parents land at 13
    // and 14, behind six empty places at 7 to 12. Positions 0 to 2 are written even when nothing
    // is known, which makes three entries the shortest result here.
    const std::vector<Case> cases{
        {"sire on top", sub, "", "", 30, false, false, "Sub S D SS SD DS DD SSS SSD"},
        {"dam on top at every depth", sub, "", "", 30, false, true, "Sub D S DD DS SD SS - - - - - - SSD SSS"},
        {"planned mating", "", s, d, 6, false, false, "- S D SS SD DS DD"},
        {"planned mating, dam on top", "", s, d, 6, false, true, "- D S DD DS SD SS"},
        {"the given parents are ignored for a subject", sub, d, s, 6, false, false, "Sub S D SS SD DS DD"},
        {"a last index below 3", sub, "", "", 2, false, false, "Sub S D"},
        {"a founder", pedigree.id("SSS"), "", "", 30, false, false, "SSS - -"},
        {"nothing known", "", "", "", 30, false, false, "- - -"},
        {"an odd last index fills the pair", sub, "", "", 7, false, false, "Sub S D SS SD DS DD SSS SSD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Five leftovers are more than the three entries of the shortest results, so an array that
        // was not emptied first would still show some of them at its end.
        QStringList array{"stale", "stale", "stale", "stale", "stale"};
        Family_Tree::FillFamilyArray(*pedigree.graph(), c.subject, array, c.last, c.father, c.mother, c.noDuplicates, c.damOnTop);
        EXPECT_EQ(shown(pedigree, array), QString::fromUtf8(c.expected));
    }
}

TEST(FamilyTree, LastIndexFifteenFillsTheFirstPairOfTheFourthGeneration)
{
    PedigreeFixture pedigree{{"X"}, {"Y"}};
    // A line of sires: S at position 1, G1 at 3, G2 at 7, and its parents at 15 and 16.
    pedigree.add({{"G2", "X", "Y"}, {"G1", "G2", ""}, {"S", "G1", ""}, {"Sub", "S", ""}});
    QStringList array;
    // 15 is the first of its pair, so 16 is filled too, one position beyond the index asked for.
    Family_Tree::FillFamilyArray(*pedigree.graph(), pedigree.id("Sub"), array, 15, "", "", false, false);
    ASSERT_EQ(array.size(), 17);
    EXPECT_EQ(array[15], pedigree.id("X"));
    EXPECT_EQ(array[16], pedigree.id("Y"));
    // Only the upper parent of the last position examined: the pair partner is the empty end.
    Family_Tree::FillFamilyArray(*pedigree.graph(), pedigree.id("Sub"), array, 30, "", "", false, false);
    EXPECT_EQ(array.size(), 17);
    // With its mother gone the pair of G2 still takes two places: X at 15 and an empty entry at
    // 16, so the size stays 17.
    pedigree.setParent("G2", "motherId", "");
    Family_Tree::FillFamilyArray(*pedigree.graph(), pedigree.id("Sub"), array, 30, "", "", false, false);
    ASSERT_EQ(array.size(), 17);
    EXPECT_EQ(array[15], pedigree.id("X"));
    EXPECT_EQ(array[16], QString());
}

TEST(FamilyTree, WithoutDuplicatesAnAncestorStandsOnce)
{
    // X sires both parents; the parents of X are Y and Z.
    PedigreeFixture pedigree{{"Y"}, {"Z"}, {"X", "Y", "Z"}, {"SD"}, {"DD"}, {"S", "X", "SD"}, {"D", "X", "DD"},
                             {"Sub", "S", "D"}};
    QStringList array;
    // X is met first at 3 as the sire of S, so its second place at 5 as the sire of D stays empty.
    // Nothing is entered above that empty place either: Y and Z stand at 7 and 8 but not at 11 and
    // 12, and the array ends at 8.
    Family_Tree::FillFamilyArray(*pedigree.graph(), pedigree.id("Sub"), array, 14, "", "", true, false);
    EXPECT_EQ(shown(pedigree, array), QStringLiteral("Sub S D X SD - DD Y Z"));

    // Both parents the same animal: only the upper one stays.
    PedigreeFixture selfed{{"X"}, {"Sub", "X", "X"}};
    Family_Tree::FillFamilyArray(*selfed.graph(), selfed.id("Sub"), array, 6, "", "", true, false);
    EXPECT_EQ(shown(selfed, array), QStringLiteral("Sub X X"));  // positions 1 and 2 are always written
    PedigreeFixture deeper{{"X"}, {"S", "X", "X"}, {"Sub", "S", ""}};
    // X takes position 3 and is refused at 4. A refused duplicate at the end holds no place, so
    // the array has four entries, whereas the unknown mother of G2 above does leave an empty one.
    Family_Tree::FillFamilyArray(*deeper.graph(), deeper.id("Sub"), array, 6, "", "", true, false);
    EXPECT_EQ(shown(deeper, array), QStringLiteral("Sub S - X"));
}

TEST(FamilyTree, FindsParentsByTheWordFather)
{
    const PedigreeFixture pedigree = threeGenerations();
    const QString sub = pedigree.id("Sub");
    for (const char* word : {"Father", "father", "FATHER", "fAtHeR"})
        EXPECT_EQ(Family_Tree::FindParent(*pedigree.graph(), sub, word), pedigree.id("S")) << word;
    // A word other than father asks for the dam, even an empty one or a near miss such as Fathers.
    // A misspelt word therefore gives an id and no error.
    for (const char* word : {"Mother", "mother", "", "Dam", "Fathers"})
        EXPECT_EQ(Family_Tree::FindParentId(*pedigree.graph(), sub, word), pedigree.id("D")) << word;
    // An id that names no animal and a null id both give an empty string.
    EXPECT_EQ(Family_Tree::FindParent(*pedigree.graph(), "4242", "Father"), QString());
    EXPECT_EQ(Family_Tree::FindParent(*pedigree.graph(), QString(), "Father"), QString());
}

TEST(FamilyTree, DuplicateTestIgnoresCase)
{
    // Whole entries are compared, so 1 does not match 12. An empty text is a duplicate only if the
    // array already holds an empty entry.
    EXPECT_TRUE(Family_Tree::checkArrayDuplicate({"Abc", "12"}, "aBC"));
    EXPECT_FALSE(Family_Tree::checkArrayDuplicate({"Abc", "12"}, "1"));
    EXPECT_TRUE(Family_Tree::checkArrayDuplicate({"Abc", ""}, ""));
    EXPECT_FALSE(Family_Tree::checkArrayDuplicate({"Abc", "12"}, ""));
    EXPECT_FALSE(Family_Tree::checkArrayDuplicate({}, "x"));
}

TEST(FamilyTree, AnAnimalEnteredAsItsOwnSireEnds)
{
    PedigreeFixture pedigree{{"X"}, {"Sub", "X", "X"}};
    // Followed blindly, X as its own sire would repeat at 3, 7, 15 and so on up to the last index.
    pedigree.setParent("X", "fatherId", "X");
    QStringList array;
    Family_Tree::FillFamilyArray(*pedigree.graph(), pedigree.id("Sub"), array, 2046, "", "", false, false);
    // The link that closes the loop counts as unknown.
    EXPECT_EQ(shown(pedigree, array), QStringLiteral("Sub X X"));
    EXPECT_EQ(Family_Tree::FindParent(*pedigree.graph(), pedigree.id("X"), "Father"), QString());
}

} // namespace
