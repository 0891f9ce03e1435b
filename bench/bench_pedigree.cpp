// Pedigree arithmetic on the 50,000-animal herd: loading the pedigree graph,
// the exact coefficient of every animal, one test mating, the path listing of
// ten generations, and "Update All" (compute and write every record).
//
// "Update All" writes `tree.coi`, so it runs on a copy of the herd file.

#include "benchherd.h"
#include "data/lineage/herdcaches.h"

#include "base/programsettings.h"
#include "widgets/publicvar.h"
#include "data/herd/connectdata.h"
#include "data/db/database.h"
#include "data/lineage/pedigreegraph.h"
#include "engine/pedigree/inbreedingengine.h"
#include "engine/pedigree/herdkinship.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace {


// Matings of animals of the last generations, spread over the herd.
std::vector<std::pair<int, int>> lateMatings(const PedigreeGraph& graph, int count)
{
    std::vector<int> late;
    for (int node = graph.size() - 1; node >= 0 && late.size() < 4000; --node) {
        if (graph.hasRow(node) && graph.sire(node) >= 0 && graph.dam(node) >= 0) late.push_back(node);
    }
    std::vector<std::pair<int, int>> matings;
    for (int i = 0; i < count && !late.empty(); ++i)
        matings.emplace_back(late[std::size_t(i * 7919) % late.size()], late[std::size_t(i * 104729 + 13) % late.size()]);
    return matings;
}

void BM_PedigreeGraphLoad(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    std::shared_ptr<const PedigreeGraph> graph;
    for (auto _ : state) graph = PedigreeGraph::load(herd->connection());
    state.counters["animals"] = double(graph->size());
    state.counters["cut_links"] = double(graph->cutLinks().size());
    // The floor: the load's own statement stepped through, its values read
    // and nothing kept; beside it the statement it falls back on, which
    // reads the parent columns from their own indexes.
    const auto bare = [&herd](const char* sql, int parents) {
        QElapsedTimer timer;
        timer.start();
        db::Statement pass = herd->connection().prepare(QString::fromLatin1(sql));
        qint64 sum = 0;
        while (pass.step() == db::Statement::Step::Row) {
            sum += pass.integer(0);
            for (int column = 1; column <= parents; ++column) sum += pass.textInPlace(column).size();
        }
        benchmark::DoNotOptimize(sum);
        return double(timer.nsecsElapsed()) / 1e6;
    };
    state.counters["bare_pass_ms"] = bare("SELECT id, fatherId, motherId FROM tree INDEXED BY tree_coi", 2);
    state.counters["by_parent_pass_ms"] =
        bare("SELECT id, fatherId, 0 FROM tree UNION ALL SELECT id, motherId, 1 FROM tree", 1);
}
BENCHMARK(BM_PedigreeGraphLoad)->Unit(benchmark::kMillisecond);

// What a caller pays when the graph is current: the staleness checks only.
void BM_PedigreeGraphCurrent(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    herd->pedigree().current();
    for (auto _ : state) benchmark::DoNotOptimize(herd->pedigree().current());
}
BENCHMARK(BM_PedigreeGraphCurrent)->Unit(benchmark::kMicrosecond);

void BM_PedigreeComputeAll(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    const auto graph = herd->pedigree().current();
    double inbred = 0;
    for (auto _ : state) {
        pedigree::ExactInbreeding exact(graph);
        exact.computeAll();
        inbred = 0;
        for (int node = 0; node < graph->size(); ++node) inbred += exact.inbreeding(node) > 0 ? 1 : 0;
    }
    state.counters["inbred"] = inbred;
}
BENCHMARK(BM_PedigreeComputeAll)->Unit(benchmark::kMillisecond);

// One test mating on a pedigree just loaded: the coefficients of the
// mates' ancestors are computed on the way (arg 0), or were all computed
// before (arg 1). Each mating is one not asked before.
void BM_PedigreeTestMating(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    const bool warm = state.range(0) == 1;
    const auto graph = herd->pedigree().current();
    const auto matings = lateMatings(*graph, 4000);
    auto exact = std::make_unique<pedigree::ExactInbreeding>(graph);
    if (warm) exact->computeAll();
    std::size_t next = 0;
    double inbred = 0;
    for (auto _ : state) {
        const auto [sire, first] = matings[next % matings.size()];
        const int dam = matings[(next / matings.size() + next * 31 + 1) % matings.size()].second;
        ++next;
        const double value = exact->kinship(sire, dam);
        inbred += value > 0 ? 1 : 0;
        if (!warm) {
            state.PauseTiming();
            exact = std::make_unique<pedigree::ExactInbreeding>(graph);
            state.ResumeTiming();
        }
    }
    state.counters["related_share"] = inbred / double(state.iterations());
}
BENCHMARK(BM_PedigreeTestMating)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The calculator's listing of a recorded animal over ten generations.
void BM_PedigreePathListing(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    const auto graph = herd->pedigree().current();
    const auto matings = lateMatings(*graph, 50);
    inbreedingold engine;
    std::size_t next = 0;
    double rows = 0;
    for (auto _ : state) {
        const QString id = graph->id(matings[next].first);
        next = (next + 1) % matings.size();
        engine.findCoefficient(herd->connection(), id, QString(), QString(), 10, true);
        rows += double(engine.pathRows().size());
    }
    state.counters["rows_per_listing"] = rows / double(state.iterations());
}
BENCHMARK(BM_PedigreePathListing)->Unit(benchmark::kMillisecond);

// "Update All" from a pedigree not yet loaded: graph load, every
// coefficient, and the write of every record in one transaction. Arg 0: no
// record holds a value yet; arg 1: a repeated run, the values already stored.
void BM_PedigreeUpdateAll(benchmark::State& state)
{
    const bool repeated = state.range(0) == 1;
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("herd-copy.qbx"));
    if (!QFile::copy(benchherd::herdFile(), copy)) {
        state.SkipWithError("the herd file could not be copied");
        return;
    }
    const std::shared_ptr<Herd> herd = benchherd::openHerd(copy);
    if (!herd) {
        state.SkipWithError("the copy did not connect");
        return;
    }
    inbreedingold engine;
    CoiRunResult result = engine.CalculateAllCOI(herd->connection(), false);
    double computeMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!repeated && !herd->connection().exec(QStringLiteral("UPDATE tree SET coi = NULL")))
            state.SkipWithError("the stored values could not be emptied");
        // What the run meets after a parent was edited.
        herd->pedigree().invalidate();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        kinship::engine(herd->connection())->computeAll();
        computeMs += double(timer.nsecsElapsed()) / 1e6;
        result = engine.CalculateAllCOI(herd->connection(), false);
    }
    if (result.end != CoiRunResult::End::Completed || result.computed != benchherd::herdSize()) {
        state.SkipWithError("the run did not write every record");
        return;
    }
    state.counters["load_and_compute_ms"] = computeMs / double(state.iterations());
    state.counters["inbred"] = double(result.found);
    benchherd::closeHerd(*herd);
}
BENCHMARK(BM_PedigreeUpdateAll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first "Update All" against the floor of the database library itself:
// one UPDATE of every row's coefficient on a copy of the same file whose
// table keeps only the parent indexes, timed in the same run. The run works
// on a copy with every index of the program's (the one of the coefficients
// included, which the run's writes keep up to date) and no stored value.
// The indexes of the table, by name.
QStringList treeIndexes(db::Connection& connection)
{
    QStringList names;
    db::Statement indexes = connection.prepare(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'tree' AND sql IS NOT NULL ORDER BY name"));
    while (indexes.step() == db::Statement::Step::Row) names << indexes.text(0);
    return names;
}

void BM_PedigreeUpdateAllAgainstBareUpdate(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString bare = folder.filePath(QStringLiteral("bare.qbx"));
    const QString run = folder.filePath(QStringLiteral("run.qbx"));
    if (!QFile::copy(benchherd::herdFile(), bare) || !QFile::copy(benchherd::herdFile(), run)) {
        state.SkipWithError("the herd file could not be copied");
        return;
    }
    double bareMs = 0;
    double runMs = 0;
    for (auto _ : state) {
        const std::shared_ptr<Herd> bareHerd = benchherd::openHerd(bare);
        if (!bareHerd) {
            state.SkipWithError("the copy did not connect");
            return;
        }
        db::Connection& bareFile = bareHerd->connection();
        for (const QString& index : treeIndexes(bareFile)) {
            if (index == QLatin1String("tree_fatherId") || index == QLatin1String("tree_motherId")) continue;
            if (!bareFile.exec(QStringLiteral("DROP INDEX ") + index)) state.SkipWithError("an index stayed");
        }
        if (treeIndexes(bareFile) != QStringList{QStringLiteral("tree_fatherId"), QStringLiteral("tree_motherId")})
            state.SkipWithError("the bare copy keeps other indexes than the parents'");
        QElapsedTimer timer;
        timer.start();
        if (!bareFile.exec(QStringLiteral("UPDATE tree SET coi = '0.25'"))) state.SkipWithError("the update failed");
        bareMs += double(timer.nsecsElapsed()) / 1e6;
        benchherd::closeHerd(*bareHerd);

        const std::shared_ptr<Herd> runHerd = benchherd::openHerd(run);
        if (!runHerd || !runHerd->connection().exec(QStringLiteral("UPDATE tree SET coi = NULL"))) {
            state.SkipWithError("the copy did not connect");
            return;
        }
        db::Connection& runFile = runHerd->connection();
        if (treeIndexes(runFile).size() <= 2 || !treeIndexes(runFile).contains(QStringLiteral("tree_coi")))
            state.SkipWithError("the run's copy lacks the program's indexes");
        runHerd->pedigree().invalidate();
        inbreedingold engine;
        timer.restart();
        kinship::engine(runFile)->computeAll();
        const CoiRunResult result = engine.CalculateAllCOI(runFile, false);
        runMs += double(timer.nsecsElapsed()) / 1e6;
        benchherd::closeHerd(*runHerd);
        if (result.end != CoiRunResult::End::Completed) state.SkipWithError("the run did not complete");
    }
    const double iterations = double(state.iterations());
    state.counters["bare_update_ms"] = bareMs / iterations;
    state.counters["update_all_ms"] = runMs / iterations;
    state.counters["ratio"] = bareMs > 0 ? runMs / bareMs : 0;
}
BENCHMARK(BM_PedigreeUpdateAllAgainstBareUpdate)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
