// The weight chart on the 50,000-animal herd (about 100,000 weighings): every
// weighing read for "All Records", the chart of them drawn, a slider step over
// them, and one animal's chart read and drawn.

#include "benchherd.h"

#include "base/graphics.h"
#include "data/db/dataconnect.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "engine/charts/chartdrawing.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

// The chart as the Weight tab shows it: 703 x 203 pixels at 96 dpi.
QImage canvas()
{
    QImage image(703, 203, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

void draw(QImage& image, const Herd& herd, const charts::ChartState& shown, charts::PointCache& cache)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterGraphics g(painter);
    charts::drawWeightChart(g, herd.sharedConnection(), shown, cache);
}

QStringList weighedAnimals(db::Connection& connection)
{
    QStringList ids;
    const auto rs = dataConnect::GetRecordset(connection,
        QStringLiteral("SELECT DISTINCT nameId FROM weights WHERE nameId <> '' LIMIT 200"));
    if (!rs) return ids;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        ids << dataConnect::GetFieldString(rs.get(), QStringLiteral("nameId"), true);
    return ids;
}

charts::ChartState chartOf(const User& settings, const QString& id, const QString& criteria)
{
    charts::ChartState shown;
    shown.mode = charts::Mode::Weight;
    shown.subject.id = id;
    shown.subject.titleName = QStringLiteral("Subject");
    shown.criteria = criteria;
    shown.span = 425;
    shown.weightMeasure = settings.weightMeasure;
    return shown;
}

// The bench herd and its weighed animals; null (the benchmark skipped) when
// it did not open or has no weighings.
std::shared_ptr<Herd> openHerd(benchmark::State& state, QStringList& animals)
{
    std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd did not open");
        return nullptr;
    }
    animals = weighedAnimals(herd->connection());
    if (animals.isEmpty()) {
        state.SkipWithError("the herd has no weighings");
        return nullptr;
    }
    return herd;
}

void BM_WeightChartAllRecordsRead(benchmark::State& state)
{
    QStringList animals;
    const std::shared_ptr<Herd> herd = openHerd(state, animals);
    if (!herd) return;
    const charts::ChartState shown = chartOf(herd->user(), animals.first(), QStringLiteral("compareAll"));
    charts::PointCache cache;
    int rows = 0;
    for (auto _ : state) {
        cache.clear();
        rows = cache.points(herd->sharedConnection(), shown).rows;
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_WeightChartAllRecordsRead)->Unit(benchmark::kMillisecond);

void BM_WeightChartAllRecordsDrawn(benchmark::State& state)
{
    QStringList animals;
    const std::shared_ptr<Herd> herd = openHerd(state, animals);
    if (!herd) return;
    const charts::ChartState shown = chartOf(herd->user(), animals.first(), QStringLiteral("compareAll"));
    charts::PointCache cache;
    QImage image = canvas();
    draw(image, *herd, shown, cache); // read once
    for (auto _ : state) draw(image, *herd, shown, cache);
    state.counters["rows"] = cache.points(herd->sharedConnection(), shown).rows;
}
BENCHMARK(BM_WeightChartAllRecordsDrawn)->Unit(benchmark::kMillisecond);

// Dragging the slider over the whole life span, one step a drawing.
void BM_WeightChartSliderStep(benchmark::State& state)
{
    QStringList animals;
    const std::shared_ptr<Herd> herd = openHerd(state, animals);
    if (!herd) return;
    charts::ChartState shown = chartOf(herd->user(), animals.first(), QStringLiteral("compareAll"));
    charts::PointCache cache;
    QImage image = canvas();
    draw(image, *herd, shown, cache);
    int step = 0;
    for (auto _ : state) {
        shown.span = 20 + (step++ * 37) % 3650;
        draw(image, *herd, shown, cache);
    }
}
BENCHMARK(BM_WeightChartSliderStep)->Unit(benchmark::kMillisecond);

// A new animal each time: its weighings read and drawn.
void BM_WeightChartOneAnimal(benchmark::State& state)
{
    QStringList animals;
    const std::shared_ptr<Herd> herd = openHerd(state, animals);
    if (!herd) return;
    charts::PointCache cache;
    QImage image = canvas();
    int next = 0;
    for (auto _ : state) {
        const charts::ChartState shown = chartOf(herd->user(), animals.at(next++ % animals.size()), QStringLiteral("current"));
        draw(image, *herd, shown, cache);
    }
}
BENCHMARK(BM_WeightChartOneAnimal)->Unit(benchmark::kMillisecond);

} // namespace
