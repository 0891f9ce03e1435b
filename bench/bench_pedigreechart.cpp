// The five- and six-generation charts on the 50,000-animal herd (or the
// studbook): filling one for an animal (ancestor array, common-ancestor
// search by view, the names of the shown animals in one query) and painting
// it, as the Tree page does. The second argument is the chart's generations.

#include "benchherd.h"
#include "data/lineage/herdcaches.h"

#include "data/lineage/pedigreegraph.h"
#include "widgets/publicvar.h"
#include "engine/charts/chartfill.h"
#include "engine/charts/chartpainter.h"
#include "engine/charts/fivegenerationchart.h"
#include "engine/charts/sixgenerationchart.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <vector>

namespace {

// Animals of the last generations (those with both parents recorded), spread
// over the herd: their charts are full or nearly.
std::vector<QString> lateAnimals(const PedigreeGraph& graph, int count)
{
    std::vector<QString> ids;
    for (int node = graph.size() - 1; node >= 0 && static_cast<int>(ids.size()) < count * 7; --node) {
        if (graph.hasRow(node) && graph.sire(node) >= 0 && graph.dam(node) >= 0) ids.push_back(graph.id(node));
    }
    std::vector<QString> spread;
    for (int i = 0; i < count && !ids.empty(); ++i) spread.push_back(ids[std::size_t(i * 7) % ids.size()]);
    return spread;
}

std::span<const charts::ItemSpec> chartItems(std::int64_t generations)
{
    return generations == 6 ? charts::sixGeneration::items() : charts::fiveGeneration::items();
}

int shownBoxes(const charts::ChartModel& chart)
{
    int shown = 0;
    for (int box = 0; box < chart.boxCount(); ++box) shown += chart.item(charts::Family::Box, box)->visible ? 1 : 0;
    return shown;
}

// Views: 0 "Common Ancestors", 1 "Common Ancestor trees", 4 "Details (on mouse-over)".
void BM_PedigreeChartFill(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    const auto animals = lateAnimals(*herd->pedigree().current(), 500);
    charts::ChartModel chart(chartItems(state.range(1)));
    charts::FillOptions options;
    options.view = static_cast<int>(state.range(0));
    std::size_t next = 0;
    double shown = 0;
    for (auto _ : state) {
        charts::processTree(chart, herd->connection(), animals[next++ % animals.size()], options);
        shown += shownBoxes(chart);
    }
    state.counters["boxes_shown"] = shown / double(state.iterations());
}
BENCHMARK(BM_PedigreeChartFill)->ArgsProduct({{0, 1, 4}, {5, 6}})->Unit(benchmark::kMillisecond);

// One paint of a filled chart at the Tree page's size.
void BM_PedigreeChartPaint(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    const auto animals = lateAnimals(*herd->pedigree().current(), 1);
    charts::ChartModel chart(chartItems(state.range(0)));
    chart.setFontSize(11);
    charts::processTree(chart, herd->connection(), animals.front(), {});
    QImage canvas(1221, 1116, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        charts::paintChart(painter, chart.items(), QApplication::font());
    }
    state.counters["boxes_shown"] = shownBoxes(chart);
}
BENCHMARK(BM_PedigreeChartPaint)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);

} // namespace
