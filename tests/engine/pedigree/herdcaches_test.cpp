// What a herd keeps of its file (its pedigree graph, its COI engine, its
// animals dictionary) is its own: a second herd of the same file, as a worker
// opens one, keeps its own beside it, and a herd opened again at the same
// path after a close starts from nothing.

#include "data/db/database.h"
#include "data/db/user.h"
#include "data/db/schema.h"
#include "data/herd/herd.h"
#include "data/lineage/herdcaches.h"
#include "engine/pedigree/herdkinship.h"
#include "base/programsettings.h"
#include "support/waitfor.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>

namespace {

class HerdCachesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Herd.qbx"));
        db::Connection maker;
        ASSERT_TRUE(maker.open(path, programSettings::databaseKey(), true));
        ASSERT_TRUE(dataConnect::makeFields(maker));
        // A sire and a dam who are half siblings, and their pup.
        ASSERT_TRUE(maker.exec(QStringLiteral("INSERT INTO tree (id, name, fatherId, motherId) VALUES "
                                              "(1, 'Grandsire', '', ''), (2, 'Sire', '1', ''), "
                                              "(3, 'Dam', '1', ''), (4, 'Pup', '2', '3')")));
    }

    // A herd of the file on a connection of its own, as opening it or a
    // worker makes one; none when it does not open.
    std::optional<Herd> openHerd() const
    {
        auto connection = std::make_shared<db::Connection>();
        if (!connection->open(path, programSettings::databaseKey())) return std::nullopt;
        return Herd(connection, std::make_shared<User>(), HerdFolders::under(dir.path()));
    }

    static bool loadDictionary(const Herd& herd)
    {
        herd.animals().load();
        return testwait::until([&herd] { return !herd.animals().isRunning(); }, "the herd's dictionary");
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(HerdCachesTest, AWorkersHerdKeepsItsOwnGraphBesideTheProgramsOne)
{
    const std::optional<Herd> program = openHerd();
    ASSERT_TRUE(program);
    const std::shared_ptr<const PedigreeGraph> programGraph = program->pedigree().current();
    ASSERT_EQ(programGraph->size(), 4);

    quint64 workerSerial = 0;
    int workerSize = 0;
    quint64 workerLoads = 0;
    std::thread worker([&] {
        const std::optional<Herd> own = openHerd();
        if (!own) return;
        // Asked twice on the worker: its own herd loads once, in place.
        const std::shared_ptr<const PedigreeGraph> graph = own->pedigree().current();
        workerSerial = own->pedigree().current()->serial();
        workerSize = graph->size();
        workerLoads = own->pedigree().loadCount();
    });
    worker.join();

    EXPECT_EQ(workerSize, 4);
    EXPECT_EQ(workerLoads, 1u);
    EXPECT_NE(workerSerial, programGraph->serial());
    // The program's graph stands: nothing the worker asked reached it.
    EXPECT_EQ(program->pedigree().current(), programGraph);
    EXPECT_EQ(program->pedigree().loadCount(), 1u);
}

TEST_F(HerdCachesTest, TwoHerdsOfOneFileEachKeepTheirOwnGraphEngineAndDictionary)
{
    const std::optional<Herd> first = openHerd();
    const std::optional<Herd> second = openHerd();
    ASSERT_TRUE(first && second);
    // Asked by turns, each loads its graph once.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(first->pedigree().current()->size(), 4);
        EXPECT_EQ(second->pedigree().current()->size(), 4);
    }
    EXPECT_EQ(first->pedigree().loadCount(), 1u);
    EXPECT_EQ(second->pedigree().loadCount(), 1u);
    EXPECT_NE(first->pedigree().current()->serial(), second->pedigree().current()->serial());
    const auto firstEngine = kinship::engine(first->connection());
    const auto secondEngine = kinship::engine(second->connection());
    EXPECT_NE(firstEngine, secondEngine);
    EXPECT_EQ(kinship::engine(first->connection()), firstEngine);
    EXPECT_DOUBLE_EQ(kinship::Kinship(first->connection(), QStringLiteral("2"), QStringLiteral("3")), 0.125);
    EXPECT_DOUBLE_EQ(kinship::Kinship(second->connection(), QStringLiteral("2"), QStringLiteral("3")), 0.125);

    // The second herd's load overtakes nothing of the first's.
    first->animals().load();
    ASSERT_TRUE(loadDictionary(*second));
    ASSERT_TRUE(testwait::until([&first] { return !first->animals().isRunning(); }, "the first herd's dictionary"));
    const std::shared_ptr<const AnimalsDictionary> firstAnimals = first->animals().dictionary();
    const std::shared_ptr<const AnimalsDictionary> secondAnimals = second->animals().dictionary();
    ASSERT_TRUE(firstAnimals && secondAnimals);
    EXPECT_NE(firstAnimals, secondAnimals);
    EXPECT_EQ(firstAnimals->size(), 4);
    EXPECT_EQ(secondAnimals->size(), 4);
}

// Every copy of a herd (the main window's and one built from its parts)
// reaches the same caches.
TEST_F(HerdCachesTest, CopiesOfAHerdShareItsCaches)
{
    const std::optional<Herd> herd = openHerd();
    ASSERT_TRUE(herd);
    const Herd copy(herd->sharedConnection(), herd->sharedUser(), herd->folders());
    EXPECT_EQ(&copy.caches(), &herd->caches());
    EXPECT_EQ(copy.pedigree().current(), herd->pedigree().current());
    EXPECT_EQ(kinship::engine(copy.connection()), kinship::engine(herd->connection()));
    EXPECT_EQ(&copy.animals(), &herd->animals());
}

TEST_F(HerdCachesTest, AHerdOpenedAgainAtTheSamePathNeverServesTheClosedOnesCaches)
{
    std::optional<Herd> closed = openHerd();
    ASSERT_TRUE(closed);
    const std::shared_ptr<const PedigreeGraph> closedGraph = closed->pedigree().current();
    const std::shared_ptr<pedigree::ExactInbreeding> closedEngine = kinship::engine(closed->connection());
    EXPECT_DOUBLE_EQ(kinship::Inbreeding(closed->connection(), QStringLiteral("4")), 0.125);
    ASSERT_TRUE(loadDictionary(*closed));
    const std::shared_ptr<const AnimalsDictionary> closedAnimals = closed->animals().dictionary();
    ASSERT_TRUE(closedAnimals);
    ASSERT_EQ(closedAnimals->size(), 4);

    // The same connection object closed, the file changed meanwhile (the
    // pup's dam now unrelated, a fifth animal) and opened again at the path.
    std::shared_ptr<db::Connection> connection = closed->sharedConnection();
    connection->close();
    EXPECT_TRUE(closed->pedigree().current()->isEmpty()) << "a closed herd serves no graph";
    EXPECT_FALSE(closed->animals().dictionary()) << "a closed herd serves no dictionary";
    {
        db::Connection other;
        ASSERT_TRUE(other.open(path, programSettings::databaseKey()));
        ASSERT_TRUE(other.exec(QStringLiteral("INSERT INTO tree (id, name, fatherId, motherId) VALUES (5, 'Stranger', '', '')")));
        ASSERT_TRUE(other.exec(QStringLiteral("UPDATE tree SET motherId = '5' WHERE id = 4")));
    }
    ASSERT_TRUE(connection->open(path, programSettings::databaseKey()));
    const Herd reopened(connection, std::make_shared<User>(), HerdFolders::under(dir.path()));

    EXPECT_FALSE(reopened.animals().dictionary()) << "the closed herd's dictionary";
    const std::shared_ptr<const PedigreeGraph> graph = reopened.pedigree().current();
    EXPECT_NE(graph, closedGraph);
    EXPECT_NE(graph->serial(), closedGraph->serial());
    EXPECT_EQ(graph->size(), 5);
    const std::shared_ptr<pedigree::ExactInbreeding> engine = kinship::engine(reopened.connection());
    EXPECT_NE(engine, closedEngine);
    EXPECT_EQ(engine->graph().serial(), graph->serial());
    EXPECT_DOUBLE_EQ(kinship::Inbreeding(reopened.connection(), QStringLiteral("4")), 0.0);
    ASSERT_TRUE(loadDictionary(reopened));
    ASSERT_TRUE(reopened.animals().dictionary());
    EXPECT_EQ(reopened.animals().dictionary()->size(), 5);
}

} // namespace
