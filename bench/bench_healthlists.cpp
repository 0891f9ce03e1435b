// The Health section's lists on the 50,000-animal herd: every treatment
// ("All Records"), every weighing ("Compare with all records"), each filled
// alone and then also shown and painted; the Health section loaded for one
// animal on each of its four pages; and every weighing read without the list.

#include "benchherd.h"

#include "data/db/dataconnect.h"
#include "data/lists/weights.h"
#include "widgets/publicvar.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/weightchart/weightchart.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

constexpr int allTreatments = 5;
constexpr int allWeighings = 1;

// Animals with weighings and treatments, so each load has rows to show.
QStringList treatedAnimals(db::Connection& connection)
{
    QStringList ids;
    const auto rs = dataConnect::GetRecordset(connection, QStringLiteral(
        "SELECT DISTINCT v.nameId FROM vaccinations v JOIN weights w ON w.nameId = v.nameId LIMIT 200"));
    if (!rs) return ids;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        ids << dataConnect::GetFieldString(rs.get(), QStringLiteral("nameId"), true);
    return ids;
}

bool openOnPage(benchmark::State& state, benchherd::MainWindowHerd& herd, int page)
{
    if (!herd.open(benchherd::herdFile())) {
        state.SkipWithError("the herd did not open");
        return false;
    }
    herd.window().chooseTabHeading(1);
    herd.window().healthSection().TabStripHealth->setValue(page);
    QCoreApplication::processEvents();
    return true;
}

// Argument: the fill alone (0), or filled, shown and painted (1).
void BM_TreatmentsAllRecords(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    if (!openOnPage(state, herd, 0)) return;
    HealthSection& health = herd.window().healthSection();
    const bool painted = state.range(0) != 0;
    for (auto _ : state) {
        health.FillVaccinationList(allTreatments);
        if (painted) QCoreApplication::processEvents();
    }
    state.counters["rows"] = health.lstReminders->rowCount();
}
BENCHMARK(BM_TreatmentsAllRecords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The chart compares with all records after the fill; painting it draws
// every weighing of the herd too.
void BM_WeightCompareAllRecords(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    if (!openOnPage(state, herd, 2)) return;
    HealthSection& health = herd.window().healthSection();
    const bool painted = state.range(0) != 0;
    for (auto _ : state) {
        health.fillWeightList(allWeighings);
        if (painted) QCoreApplication::processEvents();
    }
    state.counters["rows"] = health.lstWeight->rowCount();
}
BENCHMARK(BM_WeightCompareAllRecords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Argument: the page (0 Treatments, 1 Diet, 2 Weight, 3 Notes). The animal
// is made current outside the timing; the load and its painting are timed.
void BM_HealthSectionOneAnimal(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    const int page = static_cast<int>(state.range(0));
    if (!openOnPage(state, herd, page)) return;
    const QStringList animals = treatedAnimals(herd.herd()->connection());
    if (animals.isEmpty()) {
        state.SkipWithError("the herd has no treated animals");
        return;
    }
    frmTree& window = herd.window();
    int next = 0;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.SetCurrentAnimal(animals.at(next++ % animals.size()));
        state.ResumeTiming();
        window.healthSection().LoadHealth();
        QCoreApplication::processEvents();
        const HealthSection& health = window.healthSection();
        const RecordList* listed[] = {health.lstReminders, health.lstDiet, health.lstWeight, nullptr};
        rows = listed[page] ? listed[page]->rowCount() : 0;
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_HealthSectionOneAnimal)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The weighings of the whole herd read alone, without the list.
void BM_WeighingsRead(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd did not open");
        return;
    }
    int rows = 0;
    for (auto _ : state)
        rows = lists::weights::weighings(herd->connection(), lists::weights::Filter::All, QString(), QString()).size();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_WeighingsRead)->Unit(benchmark::kMillisecond);

} // namespace
