// The lineage lists of the Descendants page on the 50,000-animal herd (or
// the studbook). Ancestors: loading the list for an animal of the last
// generations (the subject and its parents, their names and sexes read in
// one query) and opening its father's row, with the pedigree graph as the
// page finds it: loaded once and current since.
//
// Tree: a rebuild for the herd's most prolific sire, opened by itself up to
// the generations slider, in each view option with a flag chosen, laid out
// and painted as the page shows it. The arguments are the slider's value and
// the view option.

#include "benchherd.h"
#include "data/lineage/herdcaches.h"

#include "data/animals/animal.h"
#include "data/lineage/ancestorsmodel.h"
#include "data/lineage/descendantsmodel.h"
#include "data/lineage/lineagefacts.h"
#include "data/lineage/pedigreegraph.h"
#include "widgets/publicvar.h"
#include "widgets/choiceboxes.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/recordlist.h"
#include "widgets/descendantstreeview.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSlider>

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
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    const auto animals = lateAnimals(*herd->pedigree().current(), 500);
    if (animals.empty()) {
        state.SkipWithError("no animal with two generations recorded");
        return;
    }
    lineage::AncestorsModel model;
    std::size_t next = 0;
    for (auto _ : state) {
        const QString& id = animals[next++ % animals.size()];
        model.load(herd->sharedConnection(), id, id, herd->pedigree().current(), herd->sharedUser());
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_AncestorsLoad)->Unit(benchmark::kMillisecond);

// One opening of the father's row (row 0 after a load); the load is not timed.
void BM_AncestorsExpand(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    const auto animals = lateAnimals(*herd->pedigree().current(), 500);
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
        model.load(herd->sharedConnection(), id, id, herd->pedigree().current(), herd->sharedUser());
        const int before = model.rowCount();
        state.ResumeTiming();
        model.expand(0);
        added += model.rowCount() - before;
    }
    state.counters["rows_added"] = added / double(state.iterations());
}
BENCHMARK(BM_AncestorsExpand)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The sire with the most children, and how many.
std::pair<QString, int> mostProlificSire(const PedigreeGraph& graph)
{
    int best = -1;
    std::size_t most = 0;
    for (int node = 0; node < graph.size(); ++node) {
        if (!graph.hasRow(node)) continue;
        std::size_t sired = 0;
        for (const int child : graph.children(node)) sired += graph.sire(child) == node ? 1 : 0;
        if (sired > most) {
            most = sired;
            best = node;
        }
    }
    return {best >= 0 ? graph.id(best) : QString(), static_cast<int>(most)};
}

// Rows listed and rows opened below a row.
void countRows(const QAbstractItemModel& model, const RecordList& list, const QModelIndex& parent, int& rows,
               int& opened)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        ++rows;
        if (list.isExpanded(index)) ++opened;
        countRows(model, list, index, rows, opened);
    }
}

constexpr int flaggedField = 8;

void BM_DescendantsTreeRebuild(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    const auto [sire, children] = mostProlificSire(*herd->pedigree().current());
    const auto previous = publicVar.A;
    publicVar.A = std::make_shared<Animal>();
    publicVar.A->id = sire;
    publicVar.A->titleName = QStringLiteral("Most Prolific Sire");

    DescendantsTreeview view;
    view.setHerdSource([herd] { return herd; });
    view.resize(1002, 517);
    view.show();
    QApplication::processEvents();
    view.sldDescendantGen->setValue(static_cast<int>(state.range(0)));
    lists::FillFlaggedList(&herd->user(), view.cboDescendantsFlag);
    view.cboDescendantsFlag->setCurrentIndex(flaggedField); // switches to "Name"
    view.cboDescendantsOptions->setCurrentIndex(static_cast<int>(state.range(1)));

    const quint64 loadsBefore = herd->pedigree().loadCount();
    for (auto _ : state) {
        view.LoadDescendants();
        // The list lays the rows out and paints them, as the shown page does.
        view.lstDescendantsTree->viewport()->repaint();
    }
    int rows = 0;
    int opened = 0;
    countRows(view.model(), *view.lstDescendantsTree, {}, rows, opened);
    state.counters["children"] = children;
    state.counters["rows"] = rows;
    state.counters["opened"] = opened;
    state.counters["graph_loads"] = double(herd->pedigree().loadCount() - loadsBefore) / double(state.iterations());
    publicVar.A = previous;
}
// Options 0 to 6: "Date Of Birth", "Name", "COI", "Date Of Birth + COI",
// "Parent", "Color", "Sex".
BENCHMARK(BM_DescendantsTreeRebuild)
    ->ArgsProduct({{20, 50}, {0, 1, 2, 3, 4, 5, 6}})
    ->Unit(benchmark::kMillisecond);

// What the rebuild reads of the sire's children in one call, alone.
void BM_DescendantsTreeChildFacts(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    const auto graph = herd->pedigree().current();
    const int sire = graph->indexOf(mostProlificSire(*graph).first);
    QStringList ids;
    for (const int child : graph->children(sire)) ids << graph->id(child);
    for (auto _ : state) benchmark::DoNotOptimize(lineage::readFacts(herd->connection(), ids, flaggedField));
    state.counters["ids"] = ids.size();
}
BENCHMARK(BM_DescendantsTreeChildFacts)->Unit(benchmark::kMillisecond);

} // namespace
