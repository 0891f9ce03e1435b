#include "engine/pedigree/herdkinship.h"

#include "base/mysystem_numbers.h"
#include "engine/pedigree/kinshiporacle.h"
#include "engine/pedigree/pedigreefixture.h"

#include <QHash>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

// The matings every pedigree test works on, as named animals.
struct Mating {
    const char* name;
    std::vector<PedigreeFixture::Entry> animals;
    const char* sire;
    const char* dam;
    double coefficient;
    const char* percentage;
};

const std::vector<Mating>& matings()
{
    static const std::vector<Mating> cases{
        {"sire with his own daughter",
         {{"S"}, {"M"}, {"Daughter", "S", "M"}},
         "S", "Daughter", 0.25, "25.000%"},
        {"half siblings",
         {{"A"}, {"M1"}, {"M2"}, {"H1", "A", "M1"}, {"H2", "A", "M2"}},
         "H1", "H2", 0.125, "12.500%"},
        {"full siblings",
         {{"A"}, {"B"}, {"F1", "A", "B"}, {"F2", "A", "B"}},
         "F1", "F2", 0.25, "25.000%"},
        {"first cousins",
         {{"G"}, {"H"}, {"B1", "G", "H"}, {"B2", "G", "H"}, {"W1"}, {"W2"}, {"C1", "B1", "W1"}, {"C2", "B2", "W2"}},
         "C1", "C2", 0.0625, "06.250%"},
        {"half siblings by an inbred sire",
         {{"P"}, {"Q"}, {"P1", "P", "Q"}, {"Q1", "P", "Q"}, {"A", "P1", "Q1"}, {"M1"}, {"M2"},
          {"H1", "A", "M1"}, {"H2", "A", "M2"}},
         "H1", "H2", 0.15625, "15.625%"},
        {"the offspring of two crosses of half siblings both ways",
         {{"A"}, {"e1"}, {"b1"}, {"E", "A", "e1"}, {"B", "A", "b1"}, {"X", "E", "B"}, {"Y", "B", "E"}},
         "X", "Y", 0.3125, "31.250%"},
        {"unrelated",
         {{"A"}, {"B"}, {"C"}, {"D"}, {"S", "A", "B"}, {"T", "C", "D"}},
         "S", "T", 0.0, ""},
    };
    return cases;
}

TEST(Kinship, ExactCoefficientsOfKnownMatings)
{
    for (const Mating& mating : matings()) {
        SCOPED_TRACE(mating.name);
        PedigreeFixture pedigree;
        pedigree.add(mating.animals);
        pedigree.add({{"Offspring", mating.sire, mating.dam}});
        const double value = kinship::Kinship(pedigree.connection(), pedigree.id(mating.sire), pedigree.id(mating.dam));
        EXPECT_NEAR(value, mating.coefficient, 1e-15);
        EXPECT_NEAR(kinship::Kinship(pedigree.connection(), pedigree.id(mating.dam), pedigree.id(mating.sire)), value, 1e-15);
        EXPECT_NEAR(kinship::Inbreeding(pedigree.connection(), pedigree.id("Offspring")), mating.coefficient, 1e-15);
        EXPECT_EQ(mysystem::formatCoiAsPercentage(value, QString()), QString::fromUtf8(mating.percentage));
    }
}

TEST(Kinship, SmallCases)
{
    PedigreeFixture pedigree{{"Founder"}, {"Other"}, {"Pup", "Founder", "Other"}, {"Lone", "Founder", ""},
                             {"Orphan", "900", "900"}};
    const QString founder = pedigree.id("Founder");
    EXPECT_EQ(kinship::Kinship(pedigree.connection(), founder, QString()), 0.0);
    EXPECT_EQ(kinship::Kinship(pedigree.connection(), QString(), founder), 0.0);
    EXPECT_EQ(kinship::Kinship(pedigree.connection(), founder, founder), 0.5);
    EXPECT_EQ(kinship::Kinship(pedigree.connection(), "12345", "12345"), 0.5);  // an id the file does not know: a founder of its own
    EXPECT_EQ(kinship::Kinship(pedigree.connection(), "12345", "54321"), 0.0);
    EXPECT_EQ(kinship::Kinship(pedigree.connection(), founder, pedigree.id("Other")), 0.0);
    EXPECT_EQ(kinship::Kinship(pedigree.connection(), founder, pedigree.id("Pup")), 0.25);  // parent and offspring
    EXPECT_EQ(kinship::Inbreeding(pedigree.connection(), pedigree.id("Lone")), 0.0);        // one parent unknown
    // Both parents name the same missing animal: one founder, mated to itself.
    EXPECT_EQ(kinship::Inbreeding(pedigree.connection(), pedigree.id("Orphan")), 0.5);

    EXPECT_EQ(kinship::PedDepth(pedigree.connection(), QString()), -1);
    EXPECT_EQ(kinship::PedDepth(pedigree.connection(), founder), 0);
    EXPECT_EQ(kinship::PedDepth(pedigree.connection(), pedigree.id("Lone")), 1);
    EXPECT_EQ(kinship::PedDepth(pedigree.connection(), pedigree.id("Orphan")), 1);
    qint64 gens = -5;
    EXPECT_EQ(kinship::InbreedingWithGens(pedigree.connection(), pedigree.id("Pup"), gens), 0.0);
    EXPECT_EQ(gens, 1);
    EXPECT_EQ(kinship::Father(*pedigree.graph(), pedigree.id("Pup")), founder);
    EXPECT_EQ(kinship::Mother(*pedigree.graph(), pedigree.id("Lone")), QString());
}

TEST(Kinship, AnEmptyTableGivesZero)
{
    TestDatabase database;
    EXPECT_EQ(kinship::Kinship(database.connection(), "1", "2"), 0.0);
    EXPECT_EQ(kinship::Kinship(database.connection(), QString(), QString()), 0.0);
    EXPECT_EQ(kinship::Inbreeding(database.connection(), "1"), 0.0);
    kinship::fillKinshipRecordset(database.connection());
    EXPECT_EQ(kinship::Kinship(database.connection(), "1", "2"), 0.0);
}

TEST(Kinship, FollowsAChangedSire)
{
    PedigreeFixture pedigree{{"A"}, {"B"}, {"S", "A", "B"}, {"D", "A", "B"}, {"Other"}, {"Pup", "S", "D"}};
    EXPECT_EQ(kinship::Inbreeding(pedigree.connection(), pedigree.id("Pup")), 0.25);
    pedigree.setParent("Pup", "fatherId", "Other");
    EXPECT_EQ(kinship::Inbreeding(pedigree.connection(), pedigree.id("Pup")), 0.0);
    pedigree.setParent("Pup", "fatherId", "A");  // sire mated to his own daughter
    EXPECT_EQ(kinship::Inbreeding(pedigree.connection(), pedigree.id("Pup")), 0.25);
}

// Each answer comes from the pedigree of the connection handed in, not from
// the file the program has open.
TEST(Kinship, AnswersForTheHandedHerd)
{
    PedigreeFixture pedigree{{"A"}, {"B"}, {"S", "A", "B"}, {"D", "A", "B"}, {"Pup", "S", "D"}};
    // The program's own file from here on: the same ids, no parents recorded.
    TestDatabase programs;
    for (const char* name : {"A", "B", "S", "D", "Pup"})
        programs.exec("INSERT INTO tree (id, name) VALUES (?, ?)", {pedigree.id(name).toInt(), name});
    db::Connection& herd = pedigree.connection();
    EXPECT_EQ(kinship::Inbreeding(herd, pedigree.id("Pup")), 0.25);
    EXPECT_EQ(kinship::Kinship(herd, pedigree.id("S"), pedigree.id("D")), 0.25);
    EXPECT_EQ(kinship::PedDepth(herd, pedigree.id("Pup")), 2);
    EXPECT_EQ(kinship::engine(herd)->graph().parentId(pedigree.id("Pup"), "Father"), pedigree.id("S"));
    // And the other file's answers from its own rows.
    EXPECT_EQ(kinship::Inbreeding(programs.connection(), pedigree.id("Pup")), 0.0);
    EXPECT_EQ(kinship::PedDepth(programs.connection(), pedigree.id("Pup")), 0);
    EXPECT_EQ(kinship::Inbreeding(herd, pedigree.id("Pup")), 0.25);
}

TEST(Kinship, AnAnimalEnteredAsItsOwnAncestorEnds)
{
    PedigreeFixture pedigree{{"A"}, {"B", "A", ""}};
    pedigree.setParent("A", "fatherId", "A");  // its own sire
    pedigree.add({{"C", "B", "A"}});
    pedigree.setParent("A", "motherId", "C");  // and its grandchild as its dam
    const double value = kinship::Inbreeding(pedigree.connection(), pedigree.id("C"));
    EXPECT_GE(value, 0.0);
    EXPECT_LE(value, 1.0);
    EXPECT_GE(kinship::PedDepth(pedigree.connection(), pedigree.id("A")), 0);
    EXPECT_GT(kinship::Kinship(pedigree.connection(), pedigree.id("A"), pedigree.id("A")), 0.0);
}

// A random pedigree in the rows' form: small herds bred closely, with unknown
// parents and parent ids without a row, listed in shuffled order.
std::vector<PedigreeGraph::Row> randomPedigree(QRandomGenerator& random, int animals)
{
    std::vector<PedigreeGraph::Row> rows;
    auto pick = [&](int born) -> QString {
        const double chance = random.generateDouble();
        if (chance < 0.08 || born == 0) return {};
        if (chance < 0.12) return QStringLiteral("missing%1").arg(random.bounded(3));
        // Mostly from the last few litters, so that lines meet often.
        const int window = std::min(born, 12);
        return QStringLiteral("a%1").arg(born - 1 - random.bounded(window));
    };
    for (int i = 0; i < animals; ++i) rows.push_back({QStringLiteral("a%1").arg(i), pick(i), pick(i)});
    for (int i = animals - 1; i > 0; --i) std::swap(rows[std::size_t(i)], rows[random.bounded(i + 1)]);
    return rows;
}

TEST(Kinship, AgreesWithTheRecursionOnRandomPedigrees)
{
    QRandomGenerator random(20240611);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const auto rows = randomPedigree(random, 60 + 20 * round);
        std::vector<KinshipOracle::Row> oracleRows;
        for (const auto& row : rows) oracleRows.push_back({row.id, row.fatherId, row.motherId});
        KinshipOracle oracle(oracleRows);
        const auto graph = PedigreeGraph::fromRows(rows);
        ASSERT_TRUE(graph->cutLinks().empty());

        // Single questions first, on a fresh engine each, then all at once.
        for (int i = 0; i < 30; ++i) {
            pedigree::ExactInbreeding fresh(graph);
            const auto& a = rows[random.bounded(int(rows.size()))];
            const auto& b = rows[random.bounded(int(rows.size()))];
            EXPECT_NEAR(fresh.kinship(graph->indexOf(a.id), graph->indexOf(b.id)), oracle.kinship(a.id, b.id), 1e-12);
        }
        pedigree::ExactInbreeding exact(graph);
        EXPECT_TRUE(exact.computeAll());
        for (const auto& row : rows) {
            const int node = graph->indexOf(row.id);
            EXPECT_NEAR(exact.inbreeding(node), oracle.inbreeding(row.id), 1e-12) << row.id.toStdString();
            EXPECT_EQ(exact.depth(node), oracle.depth(row.id)) << row.id.toStdString();
            // Exactly zero where no ancestor is shared, never a rounding residue.
            if (oracle.inbreeding(row.id) == 0.0) {
                EXPECT_EQ(exact.inbreeding(node), 0.0);
            }
        }
        for (int i = 0; i < 200; ++i) {
            const auto& a = rows[random.bounded(int(rows.size()))];
            const auto& b = rows[random.bounded(int(rows.size()))];
            EXPECT_NEAR(exact.kinship(graph->indexOf(a.id), graph->indexOf(b.id)), oracle.kinship(a.id, b.id), 1e-12);
        }
        // Shared out over threads, every value is the same to the last bit.
        pedigree::ExactInbreeding shared(graph);
        EXPECT_TRUE(shared.computeAll(nullptr, 4));
        for (int node = 0; node < graph->size(); ++node) EXPECT_EQ(shared.inbreeding(node), exact.inbreeding(node));
    }
}

TEST(Kinship, TheOpenDatabaseGivesTheRecursionsValues)
{
    QRandomGenerator random(7);
    const auto rows = randomPedigree(random, 150);
    TestDatabase database;
    for (const auto& row : rows) {
        database.exec("INSERT INTO tree (id, name, fatherId, motherId) VALUES (?, ?, ?, ?)",
                      {row.id.mid(1).toInt() + 1, row.id, row.fatherId, row.motherId});
    }
    // The rows' ids are numbers in the file: the parents name them so.
    database.exec("UPDATE tree SET fatherId = CAST(substr(fatherId, 2) AS INTEGER) + 1 WHERE fatherId LIKE 'a%'");
    database.exec("UPDATE tree SET motherId = CAST(substr(motherId, 2) AS INTEGER) + 1 WHERE motherId LIKE 'a%'");
    std::vector<KinshipOracle::Row> oracleRows;
    auto stored = [](const QString& id) {
        return id.startsWith('a') ? QString::number(id.mid(1).toInt() + 1) : id;
    };
    for (const auto& row : rows) oracleRows.push_back({stored(row.id), stored(row.fatherId), stored(row.motherId)});
    KinshipOracle oracle(oracleRows);
    for (const auto& row : oracleRows)
        EXPECT_NEAR(kinship::Inbreeding(database.connection(), row.id), oracle.inbreeding(row.id), 1e-12) << row.id.toStdString();
}

} // namespace

// A studbook in the rows' form, bred over overlapping generations as
// breeders do: a few popular sires used on many dams for years, matings of a
// sire with his daughter, of a son with his dam and of full and half
// siblings, animals with one parent or none recorded and parent ids that
// name no row, and the rows listed in shuffled order, so that most animals
// come before some of their parents.
std::vector<PedigreeGraph::Row> studbookPedigree(QRandomGenerator& random, int animals)
{
    struct Animal {
        int sire = -1;
        int dam = -1;
        bool male = false;
    };
    std::vector<Animal> herd;
    std::vector<PedigreeGraph::Row> rows;
    const auto id = [](int index) { return QStringLiteral("s%1").arg(index); };
    const int perGeneration = std::max(40, animals / 25);
    std::vector<int> popular;
    // An animal of the sex from the last three generations.
    const auto pickOf = [&](bool male, int generation) {
        for (int attempt = 0; attempt < 24; ++attempt) {
            const int back = 1 + int(random.bounded(3));
            const int from = std::max(0, (generation - back) * perGeneration);
            const int to = std::min(int(herd.size()), from + perGeneration);
            if (to <= from) continue;
            const int index = from + int(random.bounded(to - from));
            if (herd[std::size_t(index)].male == male) return index;
        }
        return -1;
    };
    // The recent sons of a sire or of a dam.
    const auto sonsOf = [&](int parent, bool ofSire, int notThis) {
        std::vector<int> sons;
        for (int i = std::max(0, int(herd.size()) - 3 * perGeneration); i < int(herd.size()); ++i) {
            const Animal& son = herd[std::size_t(i)];
            if (i != notThis && son.male && (ofSire ? son.sire : son.dam) == parent) sons.push_back(i);
        }
        return sons;
    };
    while (int(herd.size()) < animals) {
        const int generation = int(herd.size()) / perGeneration;
        if (generation > 0 && int(herd.size()) % perGeneration == 0) {
            popular.clear();
            for (int i = 0; i < 3; ++i) {
                const int sire = pickOf(true, generation);
                if (sire >= 0) popular.push_back(sire);
            }
        }
        int sire = -1;
        int dam = generation == 0 ? -1 : pickOf(false, generation);
        const double roll = random.generateDouble();
        if (dam >= 0) {
            const Animal& mother = herd[std::size_t(dam)];
            if (roll < 0.05 && mother.sire >= 0) {
                sire = mother.sire;  // her own sire
            } else if (roll < 0.10 && mother.sire >= 0) {
                const auto brothers = sonsOf(mother.sire, true, dam);  // a full or half brother
                if (!brothers.empty()) sire = brothers[std::size_t(random.bounded(int(brothers.size())))];
            } else if (roll < 0.12 && mother.dam >= 0) {
                const auto sons = sonsOf(mother.dam, false, dam);  // her dam by a son of hers
                if (!sons.empty()) {
                    dam = mother.dam;
                    sire = sons[std::size_t(random.bounded(int(sons.size())))];
                }
            } else if (roll < 0.55 && !popular.empty()) {
                sire = popular[std::size_t(random.bounded(int(popular.size())))];
            }
            if (sire < 0) sire = pickOf(true, generation);
        }
        const int litter = dam < 0 || sire < 0 ? 1 : 1 + int(random.bounded(4));
        for (int pup = 0; pup < litter && int(herd.size()) < animals; ++pup) {
            Animal animal;
            animal.male = random.generateDouble() < 0.5;
            animal.sire = sire;
            animal.dam = dam;
            QString father = sire >= 0 ? id(sire) : QString();
            QString mother = dam >= 0 ? id(dam) : QString();
            const double unknown = random.generateDouble();
            if (unknown < 0.02) {
                father.clear();  // one parent recorded
                animal.sire = -1;
            } else if (unknown < 0.03) {
                mother = QStringLiteral("elsewhere%1").arg(random.bounded(40));  // a dam not in this file
                animal.dam = -1;
            }
            rows.push_back({id(int(herd.size())), father, mother});
            herd.push_back(animal);
        }
    }
    for (int i = int(rows.size()) - 1; i > 0; --i) std::swap(rows[std::size_t(i)], rows[random.bounded(i + 1)]);
    return rows;
}

// The run over all records gives every animal of a studbook the value of the
// plain recursion, whichever thread count shares it out.
TEST(Kinship, EveryCoefficientOfASmallStudbookIsTheRecursions)
{
    QRandomGenerator random(95);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const auto rows = studbookPedigree(random, 500 + 250 * round);
        std::vector<KinshipOracle::Row> oracleRows;
        for (const auto& row : rows) oracleRows.push_back({row.id, row.fatherId, row.motherId});
        KinshipOracle oracle(oracleRows);
        const auto graph = PedigreeGraph::fromRows(rows);
        for (const int threads : {1, 3}) {
            pedigree::ExactInbreeding exact(graph);
            ASSERT_TRUE(exact.computeAll(nullptr, threads));
            int closelyBred = 0;
            for (const auto& row : rows) {
                const double expected = oracle.inbreeding(row.id);
                const double value = exact.inbreeding(graph->indexOf(row.id));
                EXPECT_NEAR(value, expected, 1e-12) << row.id.toStdString();
                if (expected == 0.0) {
                    EXPECT_EQ(value, 0.0) << row.id.toStdString();
                }
                closelyBred += expected >= 0.25 ? 1 : 0;
            }
            EXPECT_GT(closelyBred, 5);
        }
    }
}

// On a studbook of 20,000 the run over all records agrees with the
// coefficients asked animal by animal, each from its parents' kinship.
TEST(Kinship, EveryCoefficientOfALargeStudbookIsTheOneAskedAlone)
{
    QRandomGenerator random(2005);
    const auto rows = studbookPedigree(random, 20000);
    const auto graph = PedigreeGraph::fromRows(rows);
    ASSERT_EQ(graph->cutLinks().size(), 0u);
    int beforeAParent = 0;
    {
        QHash<QString, int> position;
        for (std::size_t i = 0; i < rows.size(); ++i) position.insert(rows[i].id, int(i));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (position.value(rows[i].fatherId, -1) > int(i) || position.value(rows[i].motherId, -1) > int(i))
                ++beforeAParent;
        }
    }
    EXPECT_GT(beforeAParent, 5000);

    pedigree::ExactInbreeding asked(graph);
    pedigree::ExactInbreeding all(graph);
    ASSERT_TRUE(all.computeAll());
    pedigree::ExactInbreeding shared(graph);
    ASSERT_TRUE(shared.computeAll(nullptr, 5));
    int differing = 0;
    int inbred = 0;
    int closelyBred = 0;
    for (const auto& row : rows) {
        const int node = graph->indexOf(row.id);
        const double expected = asked.inbreeding(node);
        if (std::abs(all.inbreeding(node) - expected) > 1e-12 || shared.inbreeding(node) != all.inbreeding(node)) {
            ++differing;
            ADD_FAILURE() << row.id.toStdString() << ": " << all.inbreeding(node) << " against " << expected;
        }
        inbred += expected > 0 ? 1 : 0;
        closelyBred += expected >= 0.25 ? 1 : 0;
        if (differing > 10) break;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(inbred, 10000);
    EXPECT_GT(closelyBred, 100);
}

// A sire of very many offspring goes through several walks, his side of the
// pedigree kept from one to the next while his mates' come and go; here he
// is of an early generation and his mates of each walk bring many more
// ancestors than his own, so the scratch grows on the way. Every offspring still gets the value asked alone, whichever
// thread count shares the run out.
TEST(Kinship, TheOffspringOfASireOfHundredsOfMatesAreTheOnesAskedAlone)
{
    QRandomGenerator random(4711);
    std::vector<PedigreeGraph::Row> rows;
    const auto id = [](int index) { return QStringLiteral("p%1").arg(index); };
    constexpr int founders = 60;
    constexpr int perGeneration = 80;
    constexpr int generations = 25;
    for (int i = 0; i < founders; ++i) rows.push_back({id(i), QString(), QString()});
    int previous = 0;
    for (int generation = 0; generation < generations; ++generation) {
        const int from = int(rows.size());
        const int span = from - previous;
        for (int i = 0; i < perGeneration; ++i) {
            const int sire = previous + int(random.bounded(span));
            const int dam = previous + int(random.bounded(span));
            rows.push_back({id(int(rows.size())), id(sire), id(dam == sire ? (sire == previous ? sire + 1 : sire - 1) : dam)});
        }
        previous = from;
    }
    const QString sire = QStringLiteral("sire");
    rows.push_back({sire, id(founders + 8 * perGeneration + 1), id(founders + 9 * perGeneration + 2)});
    const int firstMate = founders + 10 * perGeneration;
    const int mates = founders + generations * perGeneration - firstMate;
    for (int i = 0; i < 2 * mates; ++i) {
        const int dam = firstMate + int(random.bounded(mates));
        rows.push_back({QStringLiteral("o%1").arg(i), sire, id(dam)});
    }
    const auto graph = PedigreeGraph::fromRows(rows);
    ASSERT_GT(graph->children(graph->indexOf(sire)).size(), 2000u);

    pedigree::ExactInbreeding asked(graph);
    for (const int threads : {1, 3}) {
        SCOPED_TRACE(threads);
        pedigree::ExactInbreeding all(graph);
        ASSERT_TRUE(all.computeAll(nullptr, threads));
        int differing = 0;
        int inbred = 0;
        for (const int child : graph->children(graph->indexOf(sire))) {
            const double expected = asked.inbreeding(child);
            if (std::abs(all.inbreeding(child) - expected) > 1e-12) ++differing;
            inbred += expected > 0 ? 1 : 0;
        }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(inbred, 2000);
    }
}

// Each question gathers the pedigree it needs, as large as the ancestors it
// meets: on one engine, questions of thousands of ancestors and of a handful
// in turn (an animal with itself, with its own sire, with a founder, with no
// animal) give the recursion's values, and each the same to the last bit as
// on an engine of its own.
TEST(Kinship, QuestionsOfEverySizeInTurnOnOneEngineGiveTheRecursionsValues)
{
    QRandomGenerator random(110);
    const auto rows = studbookPedigree(random, 12000);
    std::vector<KinshipOracle::Row> oracleRows;
    for (const auto& row : rows) oracleRows.push_back({row.id, row.fatherId, row.motherId});
    KinshipOracle oracle(oracleRows);
    const auto graph = PedigreeGraph::fromRows(rows);
    const auto idOf = [&graph](int node) { return node < 0 ? QString() : graph->id(node); };
    const auto ancestorsOf = [&graph](std::vector<int> walk) {
        std::vector<char> met(std::size_t(graph->size()), 0);
        int count = 0;
        while (!walk.empty()) {
            const int next = walk.back();
            walk.pop_back();
            if (next < 0 || met[std::size_t(next)]) continue;
            met[std::size_t(next)] = 1;
            ++count;
            walk.push_back(graph->sire(next));
            walk.push_back(graph->dam(next));
        }
        return count;
    };
    // Parents come before their offspring: the last nodes are the latest born.
    const auto late = [&] { return graph->size() - 1 - int(random.bounded(300)); };
    // Two of them have more than the scratch holds at first.
    const int two = ancestorsOf({graph->size() - 1, graph->size() - 200});
    ASSERT_GT(two, 600) << two;

    pedigree::ExactInbreeding engine(graph);
    for (int round = 0; round < 30; ++round) {
        const int animal = late();
        const int founder = int(random.bounded(60));
        const int sire = graph->sire(animal);
        const std::pair<int, int> questions[] = {
            {animal, late()}, {founder, founder + 1}, {animal, animal}, {animal, sire},
            {sire, animal},   {late(), founder},      {-1, animal},     {late(), late()},
        };
        for (const auto& [a, b] : questions) {
            SCOPED_TRACE(idOf(a).toStdString() + " with " + idOf(b).toStdString());
            const double value = engine.kinship(a, b);
            EXPECT_NEAR(value, oracle.kinship(idOf(a), idOf(b)), 1e-12);
            EXPECT_EQ(value, pedigree::ExactInbreeding(graph).kinship(a, b));
        }
        const int asked = late();
        EXPECT_NEAR(engine.inbreeding(asked), oracle.inbreeding(idOf(asked)), 1e-12) << idOf(asked).toStdString();
    }
}

// A run over all records stopped from another thread at any point ends, keeps
// only right values, and a second run finishes with every value of a run
// never stopped. The stop comes at a different moment each round: before the
// start, while threads wait on earlier generations, or after the end.
TEST(Kinship, ARunStoppedPartwayEndsAndAnotherFinishesIt)
{
    QRandomGenerator random(1905);
    const auto rows = studbookPedigree(random, 12000);
    const auto graph = PedigreeGraph::fromRows(rows);
    pedigree::ExactInbreeding whole(graph);
    ASSERT_TRUE(whole.computeAll(nullptr, 1));
    int stoppedEarly = 0;
    for (const int delayMicroseconds : {0, 50, 200, 1000, 3000, 10000, 30000}) {
        SCOPED_TRACE(delayMicroseconds);
        pedigree::ExactInbreeding exact(graph);
        std::atomic<bool> stop{delayMicroseconds == 0};
        std::thread stopper([&stop, delayMicroseconds] {
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds));
            stop = true;
        });
        const bool complete = exact.computeAll(&stop, 4);
        stopper.join();
        stoppedEarly += complete ? 0 : 1;
        EXPECT_TRUE(exact.computeAll(nullptr, 3));
        for (int node = 0; node < graph->size(); ++node) {
            ASSERT_EQ(exact.inbreeding(node), whole.inbreeding(node)) << graph->id(node).toStdString();
        }
    }
    EXPECT_GT(stoppedEarly, 0);
}
