#include "data/lineage/pedigreegraph.h"
#include "data/lineage/herdcaches.h"

#include "base/programsettings.h"
#include "base/basevar.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <QFile>

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<PedigreeGraph::Row>;

QString idOfParent(const PedigreeGraph& graph, int node, bool sire)
{
    const int parent = sire ? graph.sire(node) : graph.dam(node);
    return parent < 0 ? QString() : graph.id(parent);
}

// Every parent stands before its offspring; what the sweeps rely on.
void expectPedigreeOrder(const PedigreeGraph& graph)
{
    for (int node = 0; node < graph.size(); ++node) {
        EXPECT_LT(graph.sire(node), node) << graph.id(node).toStdString();
        EXPECT_LT(graph.dam(node), node) << graph.id(node).toStdString();
    }
}

TEST(PedigreeGraph, PutsParentsBeforeOffspringAndKeepsTheStoredLinks)
{
    // Offspring listed before their parents, as ids of a file can be.
    const Rows rows{{"5", "3", "4"}, {"3", "1", "2"}, {"4", "1", ""}, {"1", "", ""}, {"2", "Unknown", "unknown"}};
    const auto graph = PedigreeGraph::fromRows(rows);
    ASSERT_EQ(graph->size(), 5);
    expectPedigreeOrder(*graph);
    for (const auto& row : rows) {
        const int node = graph->indexOf(row.id);
        ASSERT_GE(node, 0);
        EXPECT_TRUE(graph->hasRow(node));
        const QString father = row.fatherId.compare("unknown", Qt::CaseInsensitive) == 0 ? QString() : row.fatherId;
        const QString mother = row.motherId.compare("unknown", Qt::CaseInsensitive) == 0 ? QString() : row.motherId;
        EXPECT_EQ(idOfParent(*graph, node, true), father) << row.id.toStdString();
        EXPECT_EQ(idOfParent(*graph, node, false), mother) << row.id.toStdString();
        EXPECT_EQ(graph->fatherId(row.id), father) << row.id.toStdString();
        EXPECT_EQ(graph->motherId(row.id), mother) << row.id.toStdString();
    }
    const auto children = graph->children(graph->indexOf("1"));
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(graph->id(children[0]) + graph->id(children[1]), QStringLiteral("34"));
    EXPECT_EQ(graph->parentId("5", "FATHER"), QStringLiteral("3"));
    EXPECT_EQ(graph->parentId("5", "mother"), QStringLiteral("4"));
    EXPECT_EQ(graph->parentId("5", ""), QStringLiteral("4"));
    EXPECT_EQ(graph->parentId("99", "Father"), QString());
    EXPECT_EQ(graph->fatherId("99"), QString());
    EXPECT_EQ(graph->motherId(""), QString());
    EXPECT_TRUE(graph->cutLinks().empty());
}

// Rows already in pedigree order keep their places; any other order is
// renumbered. Either way each node is found by its id, keeps its stored
// links (but a dropped one) and lists its offspring.
TEST(PedigreeGraph, NumbersTheNodesInPedigreeOrder)
{
    struct Case {
        const char* name;
        Rows rows;
        std::vector<const char*> order;  // the ids node by node, when known
    };
    const std::vector<Case> cases{
        {"parents listed first", {{"1", "", ""}, {"2", "", ""}, {"3", "1", "2"}, {"4", "3", "2"}}, {"1", "2", "3", "4"}},
        {"a parent listed after its offspring", {{"1", "", ""}, {"3", "1", "2"}, {"2", "", ""}}, {"1", "2", "3"}},
        {"a parent without a row", {{"1", "", ""}, {"3", "1", "900"}}, {"1", "900", "3"}},
        {"an own sire among rows in order", {{"1", "", ""}, {"2", "2", "1"}, {"3", "2", "1"}}, {"1", "2", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto graph = PedigreeGraph::fromRows(c.rows);
        ASSERT_EQ(graph->size(), static_cast<int>(c.order.size()));
        expectPedigreeOrder(*graph);
        std::size_t offspring = 0;
        for (int node = 0; node < graph->size(); ++node) {
            EXPECT_EQ(graph->id(node), QLatin1String(c.order[std::size_t(node)]));
            EXPECT_EQ(graph->indexOf(graph->id(node)), node);
            for (const int child : graph->children(node)) {
                EXPECT_TRUE(graph->sire(child) == node || graph->dam(child) == node);
                ++offspring;
            }
        }
        std::size_t links = 0;
        for (const auto& row : c.rows) {
            const bool cut = row.fatherId == row.id;
            EXPECT_EQ(graph->fatherId(row.id), cut ? QString() : row.fatherId) << row.id.toStdString();
            EXPECT_EQ(graph->motherId(row.id), row.motherId) << row.id.toStdString();
            links += (row.fatherId.isEmpty() || cut ? 0 : 1) + (row.motherId.isEmpty() ? 0 : 1);
        }
        EXPECT_EQ(offspring, links);
    }
}

TEST(PedigreeGraph, ParentIdsWithoutARowShareOneFounder)
{
    const auto graph = PedigreeGraph::fromRows({{"1", "900", "901"}, {"2", "900", ""}, {"3", "1", "2"}});
    EXPECT_EQ(graph->size(), 5);
    const int missing = graph->indexOf("900");
    ASSERT_GE(missing, 0);
    EXPECT_FALSE(graph->hasRow(missing));
    EXPECT_EQ(graph->sire(graph->indexOf("1")), missing);
    EXPECT_EQ(graph->sire(graph->indexOf("2")), missing);
    EXPECT_EQ(graph->children(missing).size(), 2u);
    EXPECT_TRUE(graph->isSelfOrDescendant(graph->indexOf("3"), missing));
    EXPECT_FALSE(graph->isSelfOrDescendant(missing, graph->indexOf("3")));
}

TEST(PedigreeGraph, DropsTheLinkThatClosesACycle)
{
    struct Case {
        const char* name;
        Rows rows;
        int cuts;
    };
    const std::vector<Case> cases{
        {"own sire", {{"1", "1", "2"}, {"2", "", ""}}, 1},
        {"own sire and dam", {{"1", "1", "1"}}, 2},
        {"two-animal loop", {{"1", "2", ""}, {"2", "1", ""}}, 1},
        {"loop through three generations", {{"1", "3", "4"}, {"2", "1", "4"}, {"3", "2", "4"}, {"4", "", ""}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto graph = PedigreeGraph::fromRows(c.rows);
        EXPECT_EQ(static_cast<int>(graph->cutLinks().size()), c.cuts);
        expectPedigreeOrder(*graph);
        // The same rows break at the same link.
        const auto again = PedigreeGraph::fromRows(c.rows);
        ASSERT_EQ(again->cutLinks().size(), graph->cutLinks().size());
        for (std::size_t i = 0; i < graph->cutLinks().size(); ++i) {
            EXPECT_EQ(again->cutLinks()[i].childId, graph->cutLinks()[i].childId);
            EXPECT_EQ(again->cutLinks()[i].parentId, graph->cutLinks()[i].parentId);
        }
    }
}

TEST(PedigreeGraph, LogsADroppedLinkWhenLoading)
{
    BaseVarGuard guard;
    TestDatabase database;
    baseVar().VelmoranFolder = database.folder();  // where the error log lives
    // Each dropped link is logged once per program run: an id no other test
    // (or earlier repeat of this one) uses.
    static int repeat = 0;
    const QString id = QString::number(7177 + 1000 * repeat++);
    database.exec("INSERT INTO tree (id, name, fatherId, motherId) VALUES (?, 'Loop', ?, '')", {id.toInt(), id});
    const auto graph = PedigreeGraph::load(database.connection());
    ASSERT_EQ(graph->cutLinks().size(), 1u);
    EXPECT_EQ(graph->parentId(id, "Father"), QString());
    QFile log(Error::logFilePath());
    if (log.open(QIODevice::ReadOnly))
        EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("Animal %1 is recorded as its own ancestor").arg(id)));
    else
        ADD_FAILURE() << "no error log at " << Error::logFilePath().toStdString();
}

// Room for the links is made from the largest id, bounded by the file: ids
// far apart claim no memory for the ids between them.
TEST(PedigreeGraph, LoadsAFileWhoseIdsLieFarApart)
{
    TestDatabase database;
    database.exec("INSERT INTO tree (id, name, fatherId, motherId) VALUES (1, 'Sire', '', '')");
    database.exec("INSERT INTO tree (id, name, fatherId, motherId) VALUES (2, 'Dam', '', '')");
    database.exec("INSERT INTO tree (id, name, fatherId, motherId) VALUES (4000000000000000, 'Pup', '1', '2')");
    bool ok = false;
    const auto graph = PedigreeGraph::read(database.connection(), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(graph->size(), 3);
    EXPECT_EQ(graph->parentId("4000000000000000", "Father"), QStringLiteral("1"));
    EXPECT_EQ(graph->parentId("4000000000000000", "Mother"), QStringLiteral("2"));
    expectPedigreeOrder(*graph);
}

// The graph read from a file equals the one made from the same rows in id
// order, node for node: whether the links come from the index holding all
// three, in one pass or in stretches of ids read side by side (a stretch
// may hold none, and a text the same as or other than an earlier
// stretch's), or, without that index, from each parent column's own index,
// the dam links paired with the sire links once both are in id order (ids
// near together moved into place, ids far apart sorted).
TEST(PedigreeGraph, ReadsTheSameGraphAsItsRowsGiveInIdOrder)
{
    struct Case {
        const char* name;
        qint64 step;     // between neighbouring ids
        int stretches;   // 0: as many as the read chooses
        bool linksIndex; // the index holding the id with both parent columns
    };
    const std::vector<Case> cases{
        {"ids near together", 1, 0, true},
        {"ids far apart", 1000003, 0, true},
        {"in two stretches", 1, 2, true},
        {"in four stretches", 1, 4, true},
        {"ids far apart in three stretches", 1000003, 3, true},
        {"in more stretches than ids", 1, 20, true},
        {"by parent, ids near together", 1, 0, false},
        {"by parent, ids far apart", 1000003, 0, false},
        {"by parent, asked for stretches", 1, 4, false},
    };
    // Stored in a shuffled order, offspring before parents; parents that
    // name no row (a number, a name, a number with a leading zero), the
    // unknown words, empty and NULL parents, an own sire and a loop.
    struct Stored {
        int id;  // times the step
        const char* father;  // "#n": the id n times the step; nullptr: NULL
        const char* mother;
    };
    const std::vector<Stored> stored{
        {9, "#4", "#5"}, {3, "#1", "#2"}, {12, "#9", "#7"}, {1, "", nullptr},   {4, "#3", "Lady Grey"},
        {7, "#3", "#2"}, {2, "unknown", "Unknown"}, {5, "#11", "#2"}, {11, "#5", ""}, {6, "#6", "007"},
        {8, "Lady Grey", "#14"}, {10, "#99", "#12"}, {13, nullptr, nullptr}, {14, "#8", "#8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto idText = [&c](int n) { return QString::number(qint64(n) * c.step); };
        const auto parentText = [&idText](const char* parent) {
            if (!parent) return QString();
            return parent[0] == '#' ? idText(QString::fromLatin1(parent + 1).toInt()) : QString::fromLatin1(parent);
        };
        TestDatabase database;
        const QString linksInOneIndex = QStringLiteral("SELECT id, fatherId, motherId FROM tree INDEXED BY tree_coi");
        // What the case reads from must be there or not.
        ASSERT_TRUE(database.connection().prepare(linksInOneIndex).isValid());
        if (!c.linksIndex) {
            database.exec("DROP INDEX tree_coi");
            ASSERT_FALSE(database.connection().prepare(linksInOneIndex).isValid());
        }
        Rows inIdOrder;
        for (const Stored& row : stored) {
            const QVariant father = row.father ? QVariant(parentText(row.father)) : QVariant();
            const QVariant mother = row.mother ? QVariant(parentText(row.mother)) : QVariant();
            database.exec("INSERT INTO tree (id, name, fatherId, motherId) VALUES (?, 'Animal', ?, ?)",
                          {qint64(row.id) * c.step, father, mother});
        }
        std::vector<Stored> sorted = stored;
        std::sort(sorted.begin(), sorted.end(), [](const Stored& a, const Stored& b) { return a.id < b.id; });
        for (const Stored& row : sorted) inIdOrder.push_back({idText(row.id), parentText(row.father), parentText(row.mother)});

        bool ok = false;
        const auto read = c.stretches > 0 ? PedigreeGraph::read(database.connection(), c.stretches, &ok)
                                          : PedigreeGraph::read(database.connection(), &ok);
        ASSERT_TRUE(ok);
        const auto made = PedigreeGraph::fromRows(inIdOrder);
        ASSERT_EQ(read->size(), made->size());
        for (int node = 0; node < made->size(); ++node) {
            SCOPED_TRACE(made->id(node).toStdString());
            EXPECT_EQ(read->id(node), made->id(node));
            EXPECT_EQ(read->sire(node), made->sire(node));
            EXPECT_EQ(read->dam(node), made->dam(node));
            EXPECT_EQ(read->hasRow(node), made->hasRow(node));
            const auto readChildren = read->children(node);
            const auto madeChildren = made->children(node);
            EXPECT_EQ(std::vector<int>(readChildren.begin(), readChildren.end()),
                      std::vector<int>(madeChildren.begin(), madeChildren.end()));
        }
        ASSERT_EQ(read->cutLinks().size(), made->cutLinks().size());
        // The own sire, the loop of 5 and 11, and both links of 14 to 8, its offspring.
        EXPECT_EQ(read->cutLinks().size(), 4u);
        for (std::size_t i = 0; i < made->cutLinks().size(); ++i) {
            EXPECT_EQ(read->cutLinks()[i].childId, made->cutLinks()[i].childId);
            EXPECT_EQ(read->cutLinks()[i].parentId, made->cutLinks()[i].parentId);
            EXPECT_EQ(read->cutLinks()[i].sire, made->cutLinks()[i].sire);
        }
        EXPECT_EQ(read->fatherId(idText(8)), QStringLiteral("Lady Grey"));
        EXPECT_EQ(read->motherId(idText(6)), QStringLiteral("007"));
        EXPECT_EQ(read->motherId(idText(1)), QString());
        expectPedigreeOrder(*read);
    }
}

// Other connections see nothing of an open transaction: a read asked to go
// in stretches reads what the transaction wrote, on its own connection.
TEST(PedigreeGraph, ReadsWhatAnOpenTransactionWrote)
{
    struct Case {
        const char* name;
        bool programTransaction;  // else a plain BEGIN on the connection
    };
    const std::vector<Case> cases{{"the program's transaction", true}, {"a plain BEGIN", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase database;
        for (int id = 1; id <= 40; ++id)
            database.exec("INSERT INTO tree (id, name, fatherId, motherId) VALUES (?, 'Animal', '', '')", {id});
        std::optional<db::Transaction> transaction;
        if (c.programTransaction) transaction.emplace(database.connection());
        else database.exec("BEGIN");
        database.exec("UPDATE tree SET fatherId = '3', motherId = '4' WHERE id = 37");
        database.exec("INSERT INTO tree (id, name, fatherId, motherId) VALUES (41, 'New', '37', '')");
        bool ok = false;
        const auto graph = PedigreeGraph::read(database.connection(), 4, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(graph->size(), 41);
        EXPECT_EQ(graph->fatherId("37"), QStringLiteral("3"));
        EXPECT_EQ(graph->motherId("37"), QStringLiteral("4"));
        EXPECT_EQ(graph->fatherId("41"), QStringLiteral("37"));
        if (!c.programTransaction) database.exec("ROLLBACK");
    }
}

class PedigreeGraphService : public ::testing::Test {
protected:
    quint64 loadsAfter(const std::function<void()>& change)
    {
        HerdCaches::of(database.connection()).pedigree().current();
        const quint64 before = HerdCaches::of(database.connection()).pedigree().loadCount();
        change();
        HerdCaches::of(database.connection()).pedigree().current();
        return HerdCaches::of(database.connection()).pedigree().loadCount() - before;
    }

    TestDatabase database;
};

TEST_F(PedigreeGraphService, LoadsAgainAfterEveryChangeOfThePedigreeOnly)
{
    database.exec("INSERT INTO tree (id, name, fatherId, motherId) VALUES (1, 'Sire', '', '')");
    database.exec("INSERT INTO tree (id, name, fatherId, motherId) VALUES (2, 'Dam', '', '')");
    database.exec("INSERT INTO tree (id, name, fatherId, motherId) VALUES (3, 'Pup', '1', '')");
    EXPECT_EQ(HerdCaches::of(database.connection()).pedigree().current()->size(), 3);

    struct Case {
        const char* change;
        QString sql;
        quint64 loads;
    };
    const std::vector<Case> cases{
        {"a second call without a change", "SELECT 1", 0},
        {"a stored coefficient", "UPDATE tree SET coi = '0.25' WHERE id = 3", 0},
        {"a name", "UPDATE tree SET name = 'Pup B' WHERE id = 3", 0},
        {"a dam set", "UPDATE tree SET motherId = '2' WHERE id = 3", 1},
        {"a sire set", "UPDATE tree SET fatherId = '2' WHERE id = 3", 1},
        {"an insert", "INSERT INTO tree (id, name) VALUES (4, 'New')", 1},
        {"a delete", "DELETE FROM tree WHERE id = 4", 1},
        {"an id changed", "UPDATE tree SET id = 40 WHERE id = 3", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        EXPECT_EQ(loadsAfter([&] { database.exec(c.sql); }), c.loads);
    }
    const auto graph = HerdCaches::of(database.connection()).pedigree().current();
    EXPECT_EQ(graph->parentId("40", "Father"), QStringLiteral("2"));
    EXPECT_EQ(graph->parentId("40", "Mother"), QStringLiteral("2"));
}

TEST_F(PedigreeGraphService, ARolledBackWriteLeavesNoTrace)
{
    database.exec("INSERT INTO tree (id, name, fatherId) VALUES (1, 'Sire', '')");
    database.exec("INSERT INTO tree (id, name, fatherId) VALUES (2, 'Pup', '')");
    {
        db::Transaction transaction(database.connection());
        database.exec("UPDATE tree SET fatherId = '1' WHERE id = 2");
        EXPECT_EQ(HerdCaches::of(database.connection()).pedigree().current()->parentId("2", "Father"), QStringLiteral("1"));
    }  // rolled back
    EXPECT_EQ(HerdCaches::of(database.connection()).pedigree().current()->parentId("2", "Father"), QString());
}

TEST_F(PedigreeGraphService, SeesWritesOfAnotherConnectionToTheSameFile)
{
    database.exec("INSERT INTO tree (id, name, fatherId) VALUES (1, 'Sire', '')");
    database.exec("INSERT INTO tree (id, name, fatherId) VALUES (2, 'Pup', '')");
    EXPECT_EQ(HerdCaches::of(database.connection()).pedigree().current()->parentId("2", "Father"), QString());
    db::Connection other;
    ASSERT_TRUE(other.open(database.path(), TestDatabase::key));
    ASSERT_TRUE(other.exec("UPDATE tree SET fatherId = '1' WHERE id = 2"));
    other.close();
    EXPECT_EQ(HerdCaches::of(database.connection()).pedigree().current()->parentId("2", "Father"), QStringLiteral("1"));
}

// A worker's own connection writes coefficients or compacts while the herd's
// waits: the graph read before stands, unless something else changed the
// pedigree since the hold was taken.
TEST_F(PedigreeGraphService, AHeldGraphStandsAcrossAWorkersWriteOnly)
{
    database.exec("INSERT INTO tree (id, name, fatherId) VALUES (1, 'Sire', '')");
    database.exec("INSERT INTO tree (id, name, fatherId) VALUES (2, 'Pup', '')");
    struct Case {
        const char* what;
        bool held;
        const char* workerSql;
        const char* herdSqlBetween;  // empty for none
        quint64 loads;
        const char* father;          // of Pup afterwards
    };
    const std::vector<Case> cases{
        {"coefficients, held", true, "UPDATE tree SET coi = '0.5'", "", 0, ""},
        {"a compaction, held", true, "VACUUM", "", 0, ""},
        {"coefficients, not held", false, "UPDATE tree SET coi = '0.25'", "", 1, ""},
        {"a parent set by the herd meanwhile", true, "UPDATE tree SET coi = '0.125'",
         "UPDATE tree SET fatherId = '1' WHERE id = 2", 1, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const quint64 loads = loadsAfter([&] {
            const PedigreeService::Hold hold =
                c.held ? HerdCaches::of(database.connection()).pedigree().holdAcrossWorkerWrite() : PedigreeService::Hold{};
            if (*c.herdSqlBetween) database.exec(QString::fromLatin1(c.herdSqlBetween));
            db::Connection worker;
            ASSERT_TRUE(worker.open(database.path(), TestDatabase::key));
            ASSERT_TRUE(worker.exec(QString::fromLatin1(c.workerSql))) << worker.lastError().toStdString();
            worker.close();
            HerdCaches::of(database.connection()).pedigree().keepAfterWorkerWrite(hold);
        });
        EXPECT_EQ(loads, c.loads);
        EXPECT_EQ(HerdCaches::of(database.connection()).pedigree().current()->parentId("2", "Father"), QLatin1String(c.father));
    }
    // Still watched after a compaction: a parent set later is seen.
    EXPECT_EQ(loadsAfter([&] { database.exec("UPDATE tree SET fatherId = '' WHERE id = 2"); }), 1u);
}

TEST_F(PedigreeGraphService, FollowsTheConnectionAskedFor)
{
    database.exec("INSERT INTO tree (id, name) VALUES (1, 'First file')");
    EXPECT_EQ(HerdCaches::of(database.connection()).pedigree().current()->size(), 1);
    {
        TestDatabase second;
        second.exec("INSERT INTO tree (id, name) VALUES (1, 'a'), (2, 'b')");
        EXPECT_EQ(HerdCaches::of(second.connection()).pedigree().current()->size(), 2);
    }
    EXPECT_EQ(HerdCaches::of(database.connection()).pedigree().current()->size(), 1);
    database.connection().close();
    EXPECT_TRUE(HerdCaches::of(database.connection()).pedigree().current()->isEmpty());
    db::Connection* none = nullptr;  // before any file is opened
    EXPECT_TRUE(currentPedigree(none)->isEmpty());
}

TEST_F(PedigreeGraphService, AnEmptyTableGivesAnEmptyGraph)
{
    EXPECT_TRUE(HerdCaches::of(database.connection()).pedigree().current()->isEmpty());
    EXPECT_EQ(HerdCaches::of(database.connection()).pedigree().current()->parentId("1", "Father"), QString());
}

} // namespace
