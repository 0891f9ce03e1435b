// The Table view of the Descendants page on the 50,000-animal herd (or the
// studbook): ten lists of an animal and nine generations of its descendants,
// loaded through the view as the page loads it and painted as the shown page
// paints it, with the pedigree graph loaded once and current since.
//
// Early sire: the sire with the most children among the herd's first
// generation (the graph's first twentieth: the generator breeds twenty
// generations, and the graph's nodes come in pedigree order, founders first).
// His young breed on through every later generation, and through both
// parents of many, so his table is the herd's largest: on the 50,000 herd
// 334,516 rows for 36,724 descendants, on the studbook 3.09 million for
// 370,622. The argument is "View siblings" off (0) or on (1).
//
// Late-born: animals of the last generations with a child or more, each
// load the next of them.

#include "benchherd.h"
#include "data/lineage/herdcaches.h"

#include "data/animals/animal.h"
#include "data/lineage/descendanttable.h"
#include "data/lineage/pedigreegraph.h"
#include "widgets/publicvar.h"
#include "widgets/controls/recordlist.h"
#include "widgets/descendantstable.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>

#include <sys/resource.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The page's size in the main window at the program's usual size.
constexpr QSize pageSize(1002, 560);

// The generator's generations; the first is the herd's founders.
constexpr int herdGenerations = 20;

double peakMegabytes()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

int childrenSired(const PedigreeGraph& graph, int node)
{
    int sired = 0;
    for (const int child : graph.children(node)) sired += graph.sire(child) == node ? 1 : 0;
    return sired;
}

// The sire with the most children among the first generation; -1 for none.
int mostProlificEarlySire(const PedigreeGraph& graph)
{
    const int firstGeneration = std::max(1, graph.size() / herdGenerations);
    int best = -1;
    int most = 0;
    for (int node = 0; node < std::min(graph.size(), firstGeneration); ++node) {
        if (!graph.hasRow(node)) continue;
        const int sired = childrenSired(graph, node);
        if (sired > most) {
            most = sired;
            best = node;
        }
    }
    return best;
}

// Animals of the last two generations that have children, youngest first.
std::vector<QString> lateBornParents(const PedigreeGraph& graph, int count)
{
    const int lastGenerations = graph.size() - 2 * std::max(1, graph.size() / herdGenerations);
    std::vector<QString> ids;
    for (int node = graph.size() - 1; node >= std::max(0, lastGenerations) && static_cast<int>(ids.size()) < count;
         --node) {
        if (graph.hasRow(node) && !graph.children(node).empty()) ids.push_back(graph.id(node));
    }
    return ids;
}

// The animal as the program holds the current one: fully loaded.
std::shared_ptr<Animal> loadedAnimal(const Herd& herd, const QString& id)
{
    auto animal = std::make_shared<Animal>();
    animal->setAnimal(herd.connection(), herd.user(), id, true, herd.pictures().get());
    return animal;
}

// The view in a holder of the page's size (its layout reads its parent's),
// shown, "View siblings" as asked; the current animal restored on leaving.
class ShownTable {
public:
    ShownTable(bool viewSiblings, std::shared_ptr<Herd> herd) : previous_(publicVar.A), view_(&holder_)
    {
        view_.setHerdSource([herd] { return herd; });
        holder_.resize(pageSize);
        view_.setGeometry(QRect(QPoint(0, 0), pageSize));
        holder_.show();
        QApplication::processEvents();
        view_.chkViewSiblings()->setChecked(viewSiblings);
    }
    ~ShownTable() { publicVar.A = previous_; }
    ShownTable(const ShownTable&) = delete;
    ShownTable& operator=(const ShownTable&) = delete;

    // Loads the current animal's table and paints every list.
    void load()
    {
        view_.loadDescendantsTable();
        for (int list = 0; list < DescendantsTable::listCount; ++list)
            view_.lstDescendants(list)->viewport()->repaint();
    }
    const DescendantsTable& view() const { return view_; }

private:
    std::shared_ptr<Animal> previous_;
    QWidget holder_;
    DescendantsTable view_;
};

void countTable(benchmark::State& state, const lineage::DescendantTable* table)
{
    if (!table) return;
    double rows = 0;
    for (int list = 0; list < lineage::descendantLists; ++list) {
        state.counters["rows_" + std::to_string(list)] = table->rowCount(list);
        rows += table->rowCount(list);
    }
    state.counters["rows"] = rows;
    state.counters["unique"] = table->uniqueCount();
}

void BM_DescendantTableEarlySire(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    const auto graph = herd->pedigree().current();
    const int sire = mostProlificEarlySire(*graph);
    if (sire < 0) {
        state.SkipWithError("the first generation sired nothing");
        return;
    }
    const double peakBefore = peakMegabytes();
    ShownTable shown(state.range(0) != 0, herd);
    publicVar.A = loadedAnimal(*herd, graph->id(sire));
    for (auto _ : state) shown.load();
    countTable(state, shown.view().table());
    state.counters["children"] = childrenSired(*graph, sire);
    state.counters["peak_mb_before"] = peakBefore;
    state.counters["peak_mb"] = peakMegabytes();
}
// Three loads: from the second on the lists replace a table of their own size.
BENCHMARK(BM_DescendantTableEarlySire)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_DescendantTableLateBorn(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    const auto graph = herd->pedigree().current();
    const auto ids = lateBornParents(*graph, 50);
    if (ids.empty()) {
        state.SkipWithError("no animal of the last generations has children");
        return;
    }
    std::vector<std::shared_ptr<Animal>> animals;
    for (const QString& id : ids) animals.push_back(loadedAnimal(*herd, id));
    ShownTable shown(state.range(0) != 0, herd);
    std::size_t next = 0;
    double rows = 0;
    double unique = 0;
    for (auto _ : state) {
        publicVar.A = animals[next++ % animals.size()];
        shown.load();
        const lineage::DescendantTable* table = shown.view().table();
        for (int list = 0; table && list < lineage::descendantLists; ++list) rows += table->rowCount(list);
        unique += table ? table->uniqueCount() : 0;
    }
    state.counters["animals"] = double(animals.size());
    state.counters["rows"] = rows / double(state.iterations());
    state.counters["unique"] = unique / double(state.iterations());
}
BENCHMARK(BM_DescendantTableLateBorn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
