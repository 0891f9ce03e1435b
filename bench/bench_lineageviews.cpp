// The lineage lists of the Descendants page on the 50,000-animal herd (or
// the studbook). Ancestors: loading the list for an animal of the last
// generations (the subject and its parents, their names and sexes read in
// one query) and opening its father's row, with the pedigree graph as the
// page finds it: loaded once and current since.

#include "benchherd.h"

#include "data/lineage/ancestorsmodel.h"
#include "data/pedigreegraph.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Animals whose sire has both parents recorded, spread over the last
// generations of the herd: each load lists both parents and each opening of
// the father adds two rows.
std::vector<QString> lateAnimals(const PedigreeGraph& graph, int count)
{
    const auto full = [&graph](int node) {
        return node >= 0 && graph.hasRow(node) && graph.sire(node) >= 0 && graph.dam(node) >= 0;
    };
    std::vector<QString> ids;
    for (int node = graph.size() - 1; node >= 0 && static_cast<int>(ids.size()) < count * 7; --node) {
        if (full(node) && full(graph.sire(node))) ids.push_back(graph.id(node));
    }
    std::vector<QString> spread;
    for (int i = 0; i < count && !ids.empty(); ++i) spread.push_back(ids[std::size_t(i * 7) % ids.size()]);
    return spread;
}

void BM_AncestorsLoad(benchmark::State& state)
{
    if (!benchherd::connectHerd()) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    const auto animals = lateAnimals(*pedigreeGraph::current(), 500);
    if (animals.empty()) {
        state.SkipWithError("no animal with two generations recorded");
        return;
    }
    lineage::AncestorsModel model;
    std::size_t next = 0;
    for (auto _ : state) {
        const QString& id = animals[next++ % animals.size()];
        model.load(id, id, pedigreeGraph::current());
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_AncestorsLoad)->Unit(benchmark::kMillisecond);

// One opening of the father's row (row 0 after a load); the load is not timed.
void BM_AncestorsExpand(benchmark::State& state)
{
    if (!benchherd::connectHerd()) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    const auto animals = lateAnimals(*pedigreeGraph::current(), 500);
    if (animals.empty()) {
        state.SkipWithError("no animal with two generations recorded");
        return;
    }
    lineage::AncestorsModel model;
    std::size_t next = 0;
    double added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString& id = animals[next++ % animals.size()];
        model.load(id, id, pedigreeGraph::current());
        const int before = model.rowCount();
        state.ResumeTiming();
        model.expand(0);
        added += model.rowCount() - before;
    }
    state.counters["rows_added"] = added / double(state.iterations());
}
BENCHMARK(BM_AncestorsExpand)->Unit(benchmark::kMillisecond);

} // namespace
