/*
 * Checks the search for ancestors shared by a sire and a dam, and the inbreeding coefficient that
 * follows from it. One numbering serves throughout: subject 0, sire 1, dam 2, parents of p at 2p+1
 * and 2p+2, and a shared ancestor is a pair of positions, one from the sire's half and one from
 * the dam's. FindCommonAncestors yields raw records, removeCOIDuplicates reduces them to one per
 * path, and findCoefficient with listing on leaves rows, total and summary to be read from the
 * engine. Small pedigrees are checked against worked values, random ones by comparing two
 * searches.
 */
#include "engine/pedigree/inbreedingengine.h"
#include "data/lineage/herdcaches.h"

#include "data/animals/lookups.h"
#include "data/lineage/pedigreegraph.h"
#include "engine/pedigree/inbreedingtext.h"
#include "engine/pedigree/kinship.h"
#include "engine/pedigree/pedigreefixture.h"
#include "support/basevarguard.h"

#include <QRandomGenerator>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The generation of position p is the whole part of log2(p + 1), so generation g runs from 2^g - 1
// to 2^(g+1) - 2, which is 7 to 14 for g 3. The result stops at 11: position 5000 would otherwise
// give 12.
TEST(InbreedingEngine, PositionArithmetic)
{
    const std::vector<std::pair<qint64, qint64>> generations{
        {0, 0},   {1, 1},   {2, 1},    {3, 2},    {6, 2},     {7, 3},     {14, 3},    {15, 4},
        {30, 4},  {31, 5},  {62, 5},   {63, 6},   {126, 6},   {127, 7},   {254, 7},   {255, 8},
        {510, 8}, {511, 9}, {1022, 9}, {1023, 10}, {2046, 10}, {2047, 11}, {5000, 11}};
    for (const auto& [position, generation] : generations)
        EXPECT_EQ(inbreedingold::GetGeneration(position), generation) << position;

    // The offspring index is (p - 1) / 2 in whole numbers, so both parents of a pair lead to the
    // same animal: 5 and 6 give 2. The subject has no offspring in the tree and gives -1, which
    // must not be used as an index.
    const std::vector<std::pair<qint64, qint64>> offspring{{0, -1}, {1, 0},  {2, 0},       {3, 1},      {4, 1},
                                                            {5, 2},  {6, 2}, {2045, 1022}, {2046, 1022}};
    for (const auto& [position, child] : offspring)
        EXPECT_EQ(inbreedingold::getOffspringIndex(position), child) << position;

    // The last position of n generations is 2^(n+1) - 2, for example 62 for n 5. The count is held
    // between 4 and 10, so -3, 0 and 3 give 30 as 4 does, and 12 gives 2046 as 10 does.
    const std::vector<std::pair<qint64, qint64>> lasts{{-3, 30}, {0, 30},   {3, 30},   {4, 30},    {5, 62},  {6, 126},
                                                        {7, 254}, {8, 510}, {9, 1022}, {10, 2046}, {12, 2046}};
    for (const auto& [count, last] : lasts) EXPECT_EQ(inbreedingold::lastPosition(count), last) << count;
}

TEST(InbreedingEngine, RemoveFamilyClearsTheAncestorsOfAPosition)
{
    // A full sire's side of ten generations.
    SideCopy side(inbreedingold::sideRows);
    for (qint64 p = 0; p < inbreedingold::sideRows; ++p) {
        const qint64 g = inbreedingold::GetGeneration(p);
        // Generation g starts at 2^g - 1 and its first 2^(g-1) places belong to the sire: for g 2
        // these are 3 and 4 out of 3 to 6. Testing p <= 1 first matters, because at position 0 the
        // shift by g - 1 would be negative.
        const bool sireSide = p <= 1 || p < (qint64(1) << g) - 1 + (qint64(1) << (g - 1));
        if (sireSide) side[std::size_t(p)] = QStringLiteral("id%1").arg(p);
    }
    SideCopy cleared = side;
    // Only the ancestors of position 1 go. The position itself and its offspring at 0 must stay.
    inbreedingold::removeFamily(cleared, 1, 2046);
    EXPECT_EQ(cleared[1], QStringLiteral("id1"));
    EXPECT_EQ(cleared[0], QStringLiteral("id0"));
    int left = 0;
    for (qint64 p = 3; p < inbreedingold::sideRows; ++p) left += cleared[std::size_t(p)].isEmpty() ? 0 : 1;
    EXPECT_EQ(left, 0);

    // Empty parent rows stop the descent, even with ids further up.
    SideCopy gapped = side;
    // 7 and 8 are the parents of 3. With both empty, the ids at 15 to 18 and above are not
    // reached, so the call changes nothing.
    gapped[7].clear();
    gapped[8].clear();
    SideCopy copy = gapped;
    inbreedingold::removeFamily(copy, 3, 2046);
    EXPECT_EQ(copy, gapped);
    // Parent rows above the last position are left alone.
    copy = side;
    // The parents of 3 stand at 7 and 8, beyond the last position 6. removeFamily1 keeps the same
    // limit, here with last position 2.
    inbreedingold::removeFamily(copy, 3, 6);
    EXPECT_EQ(copy, side);
    inbreedingold::removeFamily1(copy, 3, 2);
    EXPECT_EQ(copy, side);
}

// Builds a record with just the fields the list helpers are tested on; generations and
// contributors keep their defaults.
CommonAncestor record(const char* id, const char* positions, const char* offspring = "")
{
    CommonAncestor r;
    r.nameId = QString::fromUtf8(id);
    r.positions = QString::fromUtf8(positions);
    r.offspringId = QString::fromUtf8(offspring);
    return r;
}

TEST(InbreedingEngine, RecordListHelpers)
{
    EXPECT_TRUE(inbreedingold::removeCOIDuplicates({CommonAncestor{}}).isEmpty());
    // Ancestor and positions together make the key, and the offspring is no part of it. The third
    // record has another path and stays; the fourth repeats 3/5 with another offspring and goes,
    // so the first one's s is kept. The empty record is dropped too.
    const CommonAncestorList kept = inbreedingold::removeCOIDuplicates(
        {CommonAncestor{}, record("3", "3/5", "s"), record("3", "3/6", "s"), record("3", "3/5", "d")});
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].positions, QStringLiteral("3/5"));
    EXPECT_EQ(kept[0].offspringId, QStringLiteral("s"));
    EXPECT_EQ(kept[1].positions, QStringLiteral("3/6"));

    EXPECT_EQ(inbreedingold::countUniqueInArray({}), 0);
    EXPECT_EQ(inbreedingold::countUniqueInArray({record("7", ""), record("7", ""), record("12", "")}), 2);
    // A record without an id is not counted, and ids that differ only in case count as one animal.
    EXPECT_EQ(inbreedingold::countUniqueInArray({CommonAncestor{}, record("Ab", ""), record("aB", "")}), 1);

    // The index maps an id to its positions in ascending order, up to and including the last row
    // given, here 10. Unknown and empty rows are left out, since otherwise two missing ancestors
    // would look like one shared animal.
    SideCopy side(inbreedingold::sideRows);
    side[7] = "x";
    side[9] = "x";
    side[8] = "Unknown";
    side[10] = "UNKNOWN";
    side[11] = "y";
    const auto index = inbreedingold::BuildIndex(side, 10);
    EXPECT_EQ(index.value("x"), (QList<qint64>{7, 9}));
    EXPECT_FALSE(index.contains("Unknown"));
    EXPECT_FALSE(index.contains("y"));  // beyond the last row
    EXPECT_FALSE(index.contains(""));
}

// Gives one line per record: ancestor, positions as sire's side/dam's side, the same pair
// reversed, the generations, and the offspring through which the ancestor was reached. An id that
// is not among the names prints as it is, so unexpected animals stay visible.
QStringList describe(const CommonAncestorList& records, const PedigreeFixture& pedigree,
                     const std::vector<const char*>& names)
{
    QHash<QString, QString> byId;
    for (const char* name : names) byId.insert(pedigree.id(name), QString::fromUtf8(name));
    QStringList lines;
    for (const CommonAncestor& r : records) {
        if (r.nameId.isEmpty()) {
            lines.append(QStringLiteral("(empty)"));
            continue;
        }
        // Each later arg fills the lowest marker still open, so the order of the calls matters:
        // gen2, the generation on the sire's side, has to come before gen1, the one on the dam's.
        lines.append(QStringLiteral("%1 %2 %3 g%4/%5 via %6")
                         .arg(byId.value(r.nameId, r.nameId), r.positions, r.contributors)
                         .arg(r.gen2)
                         .arg(r.gen1)
                         .arg(r.offspringId.isEmpty() ? QStringLiteral("-") : byId.value(r.offspringId, r.offspringId)));
    }
    return lines;
}

TEST(InbreedingEngine, CommonAncestorsOfAFullSiblingMating)
{
    PedigreeFixture pedigree{{"AA"}, {"AB"}, {"A", "AA", "AB"}, {"B"}, {"S", "A", "B"}, {"D", "A", "B"}};
    const std::vector<const char*> names{"AA", "AB", "A", "B", "S", "D"};
    inbreedingold engine;
    const auto graph = HerdCaches::of(pedigree.database.connection()).pedigree().current();
    // The list is handed over with an old record in it, which must be gone afterwards. The result
    // starts afresh with one empty record, even when nothing is found.
    CommonAncestorList found{record("stale", "1/2")};
    engine.FindCommonAncestors(*graph, "", pedigree.id("S"), pedigree.id("D"), found, 10, true);
    // A stands at 3 as the sire of S and at 5 as the sire of D, B at 4 and 6. A pair gives two
    // records, first one through the offspring on the sire's side, then in a second block one
    // through the offspring on the dam's. AA and AB are absent because both lines to them run
    // through A.
    EXPECT_EQ(describe(found, pedigree, names),
              (QStringList{"(empty)", "A 3/5 5/3 g2/2 via S", "B 4/6 6/4 g2/2 via S", "A 3/5 5/3 g2/2 via D",
                           "B 4/6 6/4 g2/2 via D"}));
    // Without the path test every shared animal is listed, A's parents too.
    engine.FindCommonAncestors(*graph, "", pedigree.id("S"), pedigree.id("D"), found, 10, false);
    EXPECT_EQ(describe(found, pedigree, names),
              (QStringList{"(empty)", "A 3/5 5/3 g2/2 via S", "B 4/6 6/4 g2/2 via S", "AA 7/11 11/7 g3/3 via A",
                           "AB 8/12 12/8 g3/3 via A", "A 3/5 5/3 g2/2 via D", "B 4/6 6/4 g2/2 via D",
                           "AA 7/11 11/7 g3/3 via A", "AB 8/12 12/8 g3/3 via A"}));
}

TEST(InbreedingEngine, CommonAncestorsOfASireWithHisDaughter)
{
    PedigreeFixture pedigree{{"S"}, {"M"}, {"Dau", "S", "M"}, {"Pup", "S", "Dau"}};
    const std::vector<const char*> names{"S", "M", "Dau", "Pup"};
    inbreedingold engine;
    const auto graph = HerdCaches::of(pedigree.database.connection()).pedigree().current();
    CommonAncestorList found;
    // S is the sire at 1 and the dam's sire at 5, so he is a common ancestor himself, in
    // generation 1 on one side and 2 on the other. His offspring on the sire's side is position 0:
    // the pup when it is the subject, but empty in the planned mating below, hence the dash there.
    engine.FindCommonAncestors(*graph, pedigree.id("Pup"), "", "", found, 5, true);
    EXPECT_EQ(describe(found, pedigree, names),
              (QStringList{"(empty)", "S 1/5 5/1 g1/2 via Pup", "S 1/5 5/1 g1/2 via Dau"}));
    engine.FindCommonAncestors(*graph, "", pedigree.id("S"), pedigree.id("Dau"), found, 5, true);
    EXPECT_EQ(describe(found, pedigree, names),
              (QStringList{"(empty)", "S 1/5 5/1 g1/2 via -", "S 1/5 5/1 g1/2 via Dau"}));
    engine.FindCommonAncestors(*graph, "", "", "", found, 5, true);
    EXPECT_EQ(found.size(), 1);
}

// Sires E and B are half brothers by A; X is out of E by B and Y out of B by E.
PedigreeFixture crossedHalfSiblings()
{
    return PedigreeFixture{{"A"}, {"e1"}, {"b1"}, {"E", "A", "e1"}, {"B", "A", "b1"}, {"X", "E", "B"},
                           {"Y", "B", "E"}, {"Pup", "X", "Y"}};
}

TEST(InbreedingEngine, EveryPathWhoseLinesMeetOnlyInTheAncestorIsListed)
{
    const PedigreeFixture pedigree = crossedHalfSiblings();
    inbreedingold engine;
    const auto graph = HerdCaches::of(*pedigree.database.shared()).pedigree().current();
    CommonAncestorList found;
    engine.FindCommonAncestors(*graph, pedigree.id("Pup"), "", "", found, 10, true);
    const QStringList paths = describe(inbreedingold::removeCOIDuplicates(found), pedigree,
                                       {"A", "e1", "b1", "E", "B", "X", "Y", "Pup"});
    // A through E on the sire's side and B on the dam's, and the other way
    // round; not through E (or B) on both.
    EXPECT_EQ(paths, (QStringList{"E 3/6 6/3 g2/2 via X", "B 4/5 5/4 g2/2 via X", "A 7/11 11/7 g3/3 via E",
                                  "A 9/13 13/9 g3/3 via B"}));
    // E and B each add (1/2)^(2+2-1) = 1/8 and the two listed paths to A add (1/2)^(3+3-1) = 1/32
    // each, together 0.3125. A also stands at 7/13 and 9/11, but those lines meet in E and in B
    // already; counting them would raise the sum to 0.375.
    const double listed = engine.findCoefficient(pedigree.connection(), pedigree.id("Pup"), "", "", 10, true);
    EXPECT_DOUBLE_EQ(listed, 0.3125);
    EXPECT_DOUBLE_EQ(engine.findCoefficient(pedigree.connection(), "", pedigree.id("X"), pedigree.id("Y"), 10, false), 0.3125);
}

// A mating with its worked results. The last field counts distinct animals, not rows: the crossed
// half siblings have four rows but three ancestors, because A is reached by two paths.
struct ListingCase {
    const char* name;
    std::vector<PedigreeFixture::Entry> animals;
    const char* sire;
    const char* dam;
    double coefficient;
    QStringList rows;  // ancestor, sire gen, dam gen, contribution, own coefficient
    qint64 ancestors;
};

// Turns the rows of the engine's latest listing into text, in their order. An ancestor that is not
// inbred has an empty coefficient text, printed here as a dash.
QStringList rowTexts(const inbreedingold& engine, const PedigreeFixture& pedigree, const QStringList& names)
{
    QHash<QString, QString> byId;
    for (const QString& name : names) byId.insert(pedigree.id(name), name);
    QStringList lines;
    for (const CoiPathRow& row : engine.pathRows()) {
        lines.append(QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(byId.value(row.id, row.id))
                         .arg(row.sireGeneration)
                         .arg(row.damGeneration)
                         .arg(row.contributionText, row.ancestorCoiText.isEmpty() ? "-" : row.ancestorCoiText));
    }
    return lines;
}

TEST(InbreedingEngine, TheListedPathsAddUpToTheExactCoefficient)
{
    BaseVarGuard guard;
    // A path adds (1/2)^(sire gen + dam gen - 1) x (1 + the ancestor's own coefficient). The sire
    // with his daughter gives (1/2)^2 = 25%. The inbred sire A comes from full siblings and has
    // 0.25 himself, so he adds (1/2)^3 x 1.25 = 15.625%; P and Q get no row because both lines
    // meet in A first. Percentages below ten are padded with a zero.
    const std::vector<ListingCase> cases{
        {"half siblings", {{"A"}, {"M1"}, {"M2"}, {"H1", "A", "M1"}, {"H2", "A", "M2"}}, "H1", "H2", 0.125,
         {"A 2 2 12.500% -"}, 1},
        {"full siblings", {{"A"}, {"B"}, {"F1", "A", "B"}, {"F2", "A", "B"}}, "F1", "F2", 0.25,
         {"A 2 2 12.500% -", "B 2 2 12.500% -"}, 2},
        {"sire with his own daughter", {{"S"}, {"M"}, {"Dau", "S", "M"}}, "S", "Dau", 0.25, {"S 1 2 25.000% -"}, 1},
        {"first cousins",
         {{"G"}, {"H"}, {"B1", "G", "H"}, {"B2", "G", "H"}, {"W1"}, {"W2"}, {"C1", "B1", "W1"}, {"C2", "B2", "W2"}},
         "C1", "C2", 0.0625, {"G 3 3 03.125% -", "H 3 3 03.125% -"}, 2},
        {"half siblings by an inbred sire",
         {{"P"}, {"Q"}, {"P1", "P", "Q"}, {"Q1", "P", "Q"}, {"A", "P1", "Q1"}, {"M1"}, {"M2"}, {"H1", "A", "M1"},
          {"H2", "A", "M2"}},
         "H1", "H2", 0.15625, {"A 2 2 15.625% 25.000%"}, 1},
        {"crossed half siblings",
         {{"A"}, {"e1"}, {"b1"}, {"E", "A", "e1"}, {"B", "A", "b1"}, {"X", "E", "B"}, {"Y", "B", "E"}}, "X", "Y",
         0.3125, {"E 2 2 12.500% -", "B 2 2 12.500% -", "A 3 3 03.125% -", "A 3 3 03.125% -"}, 3},
    };
    const QStringList names{"A", "B", "S", "G", "H", "E"};
    for (const ListingCase& c : cases) {
        SCOPED_TRACE(c.name);
        PedigreeFixture pedigree;
        pedigree.add(c.animals);
        pedigree.add({{"Pup", c.sire, c.dam}});
        inbreedingold engine;
        const double exact = engine.findCoefficient(pedigree.connection(), "", pedigree.id(c.sire), pedigree.id(c.dam), 10, false);
        EXPECT_DOUBLE_EQ(exact, c.coefficient);
        // With listing off the coefficient is only returned. The total of this new engine stays at
        // 0 until a listing sets it.
        EXPECT_EQ(engine.totalCoefficient, 0.0);

        // As a planned mating and as the recorded animal.
        for (const QString& subject : {QString(), pedigree.id("Pup")}) {
            const double listed = engine.findCoefficient(pedigree.connection(), subject, pedigree.id(c.sire), pedigree.id(c.dam), 10, true);
            EXPECT_DOUBLE_EQ(listed, exact);
            EXPECT_DOUBLE_EQ(engine.totalCoefficient, exact);
            double sum = 0;
            // The sum uses the numeric contributions, since the texts are rounded for display.
            for (const CoiPathRow& row : engine.pathRows()) sum += row.contribution;
            EXPECT_DOUBLE_EQ(sum, exact);
            EXPECT_EQ(rowTexts(engine, pedigree, names), c.rows);
            EXPECT_EQ(engine.commonAncestorsSummary(),
                      QStringLiteral("%1 common ancestors found in the first 10 generations").arg(c.ancestors));
        }
    }
}

TEST(InbreedingEngine, ListingDetails)
{
    BaseVarGuard guard;
    PedigreeFixture pedigree{{"A"}, {"M1"}, {"M2"}, {"H1", "A", "M1"}, {"H2", "A", "M2"}, {"U"}};
    inbreedingold engine;
    QSignalSpy limited(&engine, &inbreedingold::generationsLimited);

    // Twelve generations are more than the ten lastPosition allows, so the signal fires once, yet
    // the summary repeats the number asked for. The later search with 3, which is below the
    // minimum of lastPosition, adds no signal.
    engine.findCoefficient(pedigree.connection(), "", pedigree.id("H1"), pedigree.id("H2"), 12, true);
    EXPECT_EQ(engine.commonAncestorsSummary(), QStringLiteral("1 common ancestors found in the first 12 generations"));
    EXPECT_EQ(limited.count(), 1);
    ASSERT_EQ(engine.pathRows().size(), 1);
    EXPECT_EQ(engine.pathRows()[0].name, QStringLiteral("A"));
    // The two numbers in the exponent add up to 3, and (1/2)^3 is the 12.5% of half siblings.
    EXPECT_EQ(engine.pathRows()[0].calculation, QStringLiteral("[1/2 ^(2+1))x(1 + 0]"));

    engine.findCoefficient(pedigree.connection(), "", pedigree.id("H1"), pedigree.id("U"), 3, true);
    EXPECT_EQ(engine.commonAncestorsSummary(), QStringLiteral("0 common ancestors found in the first 3 generations"));
    EXPECT_TRUE(engine.pathRows().isEmpty());
    EXPECT_EQ(limited.count(), 1);

    // Listing off: only the given parents count.
    EXPECT_EQ(engine.findCoefficient(pedigree.connection(), pedigree.id("U"), pedigree.id("H1"), pedigree.id("H2"), 4, false), 0.125);
    // With one parent empty there is no pair to compare, so the result is 0.
    EXPECT_EQ(engine.findCoefficient(pedigree.connection(), "", "", pedigree.id("H2"), 4, false), 0.0);
}

TEST(InbreedingEngine, ThePathSumCoversOnlyTheSearchedGenerations)
{
    BaseVarGuard guard;
    // A common ancestor nine generations above the sire and ten above the dam.
    PedigreeFixture pedigree{{"A"}};
    // The loops work downwards from A. The sire's line has eight steps, s8 to s1, which puts A in
    // generation 9 when the sire counts as 1; the dam's line has nine steps and puts A in
    // generation 10. The single path therefore adds (1/2)^(9+10-1) = (1/2)^18.
    QString sireLine = "A";
    QString damLine = "A";
    std::vector<QByteArray> names;  // kept alive for the entries
    for (int g = 8; g >= 1; --g) {
        names.push_back(QStringLiteral("s%1").arg(g).toUtf8());
        names.push_back(QStringLiteral("sm%1").arg(g).toUtf8());
        // The last name pushed is the new dam and the one before it the next animal of the line.
        // Each step has a dam of its own, so A stays the only shared animal. The arrays made by
        // toUtf8 live until the end of this statement, which covers the call to add.
        pedigree.add({{names[names.size() - 1].constData()},
                      {names[names.size() - 2].constData(), sireLine.toUtf8().constData(),
                       names[names.size() - 1].constData()}});
        sireLine = QString::fromUtf8(names[names.size() - 2]);
    }
    for (int g = 9; g >= 1; --g) {
        names.push_back(QStringLiteral("d%1").arg(g).toUtf8());
        names.push_back(QStringLiteral("dm%1").arg(g).toUtf8());
        pedigree.add({{names[names.size() - 1].constData()},
                      {names[names.size() - 2].constData(), damLine.toUtf8().constData(),
                       names[names.size() - 1].constData()}});
        damLine = QString::fromUtf8(names[names.size() - 2]);
    }
    const QString sire = pedigree.id(sireLine);
    const QString dam = pedigree.id(damLine);
    inbreedingold engine;
    const double exact = engine.findCoefficient(pedigree.connection(), "", sire, dam, 10, false);
    EXPECT_DOUBLE_EQ(exact, std::pow(0.5, 18));
    EXPECT_DOUBLE_EQ(engine.findCoefficient(pedigree.connection(), "", sire, dam, 10, true), exact);
    ASSERT_EQ(engine.pathRows().size(), 1);
    // (1/2)^18 is about 0.0004%, below the smallest percentage the text shows, so a fixed wording
    // stands in for the number. The numeric result keeps its full value.
    EXPECT_EQ(engine.pathRows()[0].contributionText, QStringLiteral("00.0009% or less"));
    // Nine generations end at position 1022, while A on the dam's side stands in the tenth. No
    // path is found, and the listing returns 0 although the parents are related.
    EXPECT_EQ(engine.findCoefficient(pedigree.connection(), "", sire, dam, 9, true), 0.0);
}

TEST(InbreedingEngine, IndexedAndPairwiseSearchesAgree)
{
    // The fixed seed gives the same herds in each run, so a failure can be repeated from its round
    // number.
    QRandomGenerator random(99);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        PedigreeFixture pedigree;
        std::vector<QByteArray> names;
        for (int i = 0; i < 40; ++i) names.push_back(QStringLiteral("n%1").arg(i).toUtf8());
        for (int i = 0; i < 40; ++i) {
            // The first four animals are founders and later ones lack a parent about once in ten.
            // Otherwise the parent is one of the up to six animals just before: for i 4 the index
            // falls between 0 and 3, for i 20 between 14 and 19. Parents come before their
            // offspring, so no loop can arise, while the narrow range makes shared ancestors
            // frequent.
            const char* sire = i < 4 || random.bounded(10) == 0 ? "" : names[std::size_t(i - 1 - random.bounded(std::min(i, 6)))].constData();
            const char* dam = i < 4 || random.bounded(10) == 0 ? "" : names[std::size_t(i - 1 - random.bounded(std::min(i, 6)))].constData();
            pedigree.add({{names[std::size_t(i)].constData(), sire, dam}});
        }
        inbreedingold engine;
        const auto graph = HerdCaches::of(pedigree.database.connection()).pedigree().current();
        for (const bool prune : {true, false}) {
            // The last ten animals have the most generations behind them. Whole lists are
            // compared, so the two searches must agree in the order of the records as well as in
            // their content, with the path test and without it.
            for (int i = 30; i < 40; ++i) {
                CommonAncestorList indexed;
                CommonAncestorList pairwise;
                const QString id = pedigree.id(names[std::size_t(i)].constData());
                engine.FindCommonAncestors(*graph, id, "", "", indexed, 6, prune);
                engine.FindCommonAncestors1(*graph, id, "", "", pairwise, 6, prune);
                EXPECT_EQ(indexed, pairwise);
            }
        }
    }
}

// The listing names every path the pairwise search finds, in its order,
// with each ancestor's name and own coefficient as the one-animal look-ups
// give them: for recorded animals and planned matings, with parents that
// name no row, an inbred herd, a mate with itself, a mate the pedigree does
// not know and "Unknown".
TEST(InbreedingEngine, TheListingFollowsThePairwiseSearch)
{
    BaseVarGuard guard;
    QRandomGenerator random(7);
    // The herds give many paths, some through the ids without a row.
    qsizetype listed = 0;
    // Counts rows whose ancestor has no row of its own in the table. Such a parent keeps its text
    // as its id, so it can be told by its prefix.
    qsizetype throughGhosts = 0;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        PedigreeFixture pedigree;
        std::vector<QByteArray> names;
        for (int i = 0; i < 60; ++i) names.push_back(QStringLiteral("n%1").arg(i).toUtf8());
        // A few parents are ids without a row, shared by several animals.
        const char* ghosts[] = {"ghost1", "ghost2"};
        // Draws a parent for animal i: none for the first four and about once in twelve later,
        // then about once in fifteen a ghost, otherwise one of the up to eight animals just
        // before. The index stays between 0 and i - 1, so the herd has no loops.
        const auto parent = [&](int i) -> const char* {
            if (i < 4 || random.bounded(12) == 0) return "";
            if (random.bounded(15) == 0) return ghosts[random.bounded(2)];
            return names[std::size_t(i - 1 - random.bounded(std::min(i, 8)))].constData();
        };
        for (int i = 0; i < 60; ++i) {
            const char* sire = parent(i);
            const char* dam = parent(i);
            pedigree.add({{names[std::size_t(i)].constData(), sire, dam}});
        }
        struct Subject {
            QString id, sire, dam;
        };
        std::vector<Subject> subjects;
        for (int i = 50; i < 60; ++i) subjects.push_back({pedigree.id(names[std::size_t(i)].constData()), {}, {}});
        // Pairs neighbours for planned matings, 50 with 51 up to 58 with 59. The loop stops one
        // short because it reads i + 1.
        for (int i = 50; i < 59; ++i)
            subjects.push_back({{}, pedigree.id(names[std::size_t(i)].constData()),
                                pedigree.id(names[std::size_t(i + 1)].constData())});
        const QString last = pedigree.id(names.back().constData());
        subjects.push_back({{}, last, last});
        subjects.push_back({{}, QStringLiteral("4242"), QStringLiteral("4242")});
        subjects.push_back({{}, QStringLiteral("Unknown"), QStringLiteral("Unknown")});
        subjects.push_back({{}, last, QStringLiteral("4242")});

        // The one-animal look-ups, each asked once.
        QHash<QString, std::pair<QString, double>> lookedUp;
        // Gives the name and own coefficient of one animal, asking the single look-ups only on the
        // first request. These are the reference values that the rows of the listing must equal.
        // The pair is returned by value, so a later insert into the hash cannot disturb it.
        const auto alone = [&lookedUp, &pedigree](const QString& id) {
            auto known = lookedUp.constFind(id);
            if (known == lookedUp.constEnd())
                known = lookedUp.insert(id, {dataConnect::getName(pedigree.connection(), id, QStringLiteral("titleName")),
                                             inbreedingold::GetAncestorCOI(pedigree.connection(), id)});
            return *known;
        };
        inbreedingold engine;
        for (const Subject& subject : subjects) {
            for (const qint64 generations : {5, 10}) {
                SCOPED_TRACE((subject.id + QLatin1Char('|') + subject.sire + QLatin1Char('|') + subject.dam)
                                 .toStdString()
                             + " " + std::to_string(generations));
                CommonAncestorList pairwise;
                // The raw result starts with an empty record and holds a path twice, once for each
                // side. Removing duplicates leaves one record per path in the order found, which
                // is what the rows are compared with.
                engine.FindCommonAncestors1(*pedigree.graph(), subject.id, subject.sire, subject.dam, pairwise, generations,
                                            true);
                const CommonAncestorList paths = inbreedingold::removeCOIDuplicates(pairwise);
                engine.findCoefficient(pedigree.connection(), subject.id, subject.sire, subject.dam, generations, true);
                // The loop below reads both lists by the same index, so a difference in size has
                // to end the test here.
                ASSERT_EQ(engine.pathRows().size(), paths.size());
                listed += paths.size();
                for (qsizetype i = 0; i < paths.size(); ++i) {
                    const CoiPathRow& row = engine.pathRows().at(i);
                    if (row.id.startsWith(QLatin1String("ghost"))) ++throughGhosts;
                    EXPECT_EQ(row.id, paths.at(i).nameId);
                    EXPECT_EQ(row.sireGeneration, paths.at(i).gen2);
                    EXPECT_EQ(row.damGeneration, paths.at(i).gen1);
                    EXPECT_EQ(row.name, alone(row.id).first);
                    EXPECT_EQ(row.ancestorCoi, alone(row.id).second);
                }
                EXPECT_EQ(engine.commonAncestorsSummary(),
                          QStringLiteral("%1 common ancestors found in the first %2 generations")
                              .arg(inbreedingold::countUniqueInArray(paths))
                              .arg(generations));
            }
        }
    }
    // Without these two checks the comparisons could pass on herds that yield no paths at all, or
    // none through an id without a row.
    EXPECT_GT(listed, 100);
    EXPECT_GT(throughGhosts, 0);
}

TEST(InbreedingEngine, ListsCommonAncestorsForCertificates)
{
    PedigreeFixture pedigree{{"Bella"}, {"Arco"}, {"S", "Arco", "Bella"}, {"D", "Arco", "Bella"},
                             {"Pup", "S", "D"}, {"Lone", "S", ""}, {"U"}, {"Outcross", "S", "U"}};
    // Both parents are by Arco out of Bella. The listing counts the pup as generation 1, so the
    // grandparents stand in 3 on either side, unlike the engine's rows, which start at 1 with the
    // parents. Each line begins with a line break, and Arco comes first although Bella was added
    // first.
    EXPECT_EQ(inbreeding::listCommonAncestors(pedigree.database.connection(), pedigree.id("Pup")), QStringLiteral("\n3 / 3 - Arco\n3 / 3 - Bella"));
    // A missing dam, unrelated parents and an id without an animal all give an empty text, so
    // there is no heading or stray line break to strip.
    EXPECT_EQ(inbreeding::listCommonAncestors(pedigree.database.connection(), pedigree.id("Lone")), QString());
    EXPECT_EQ(inbreeding::listCommonAncestors(pedigree.database.connection(), pedigree.id("Outcross")), QString());
    EXPECT_EQ(inbreeding::listCommonAncestors(pedigree.database.connection(), "4242"), QString());

    // Sire with his daughter: the sire stands in generation 2 on the sire's
    // side and 3 on the dam's; a nameless ancestor ends its line in " -".
    PedigreeFixture inbred{{"Sire"}, {"M"}, {"Dau", "Sire", "M"}, {"Pup", "Sire", "Dau"}};
    EXPECT_EQ(inbreeding::listCommonAncestors(inbred.database.connection(), inbred.id("Pup")), QStringLiteral("\n3 / 2 - Sire"));
    // The name is emptied directly in the table after a first listing, so the second one must show
    // the name as it stands now. The line then ends at the dash, with no space after it.
    inbred.database.exec("UPDATE tree SET name = '' WHERE id = ?", {inbred.id("Sire")});
    EXPECT_EQ(inbreeding::listCommonAncestors(inbred.database.connection(), inbred.id("Pup")), QStringLiteral("\n3 / 2 -"));
}

TEST(InbreedingEngine, ALoopInTheRecordsEnds)
{
    PedigreeFixture pedigree{{"X"}, {"M"}, {"Pup", "X", "M"}};
    // Together with the next line this makes two kinds of loop: one over two animals, the pup to X
    // and back, and one of M with herself as dam. Followed without a stop, either would fill its
    // line up to the last position.
    pedigree.setParent("X", "fatherId", "Pup");  // the pup as its own grandsire
    pedigree.setParent("M", "motherId", "M");
    inbreedingold engine;
    const auto graph = HerdCaches::of(pedigree.database.connection()).pedigree().current();
    CommonAncestorList found;
    engine.FindCommonAncestors(*graph, pedigree.id("Pup"), "", "", found, 10, true);
    // The leading empty record alone satisfies this; what counts is that the search returns. The
    // last check makes sure the pup is not named among its own ancestors.
    EXPECT_GE(found.size(), 1);
    engine.findCoefficient(pedigree.connection(), pedigree.id("Pup"), "", "", 10, true);
    EXPECT_FALSE(inbreeding::listCommonAncestors(pedigree.database.connection(), pedigree.id("Pup")).contains("Pup"));
}

} // namespace
