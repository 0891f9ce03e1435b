// The inbreeding calculator on the herd: a test mating of two late-born
// animals until its rows and description stand, opening the window on a
// current animal, the stored list of all animals (filled again in the same
// session, and first after opening the file), and the averages by year.

#include "benchherd.h"
#include "data/lineage/herdcaches.h"

#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/lineage/pedigreegraph.h"
#include "widgets/publicvar.h"
#include "engine/pedigree/herdkinship.h"
#include "windows/calculator/frmcalculator.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <vector>

namespace {

// Late-born animals with both parents recorded, from the end of the herd.
std::vector<QString> lateBorn(const Herd& herd, int count)
{
    const auto graph = herd.pedigree().current();
    std::vector<QString> ids;
    for (int node = graph->size() - 1; node >= 0 && int(ids.size()) < count; --node)
        if (graph->hasRow(node) && graph->sire(node) >= 0 && graph->dam(node) >= 0) ids.push_back(graph->id(node));
    return ids;
}

void closeWindow()
{
    if (frmCalculator* window = frmCalculator::existing()) window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// No current animal: the window opens on the stored list, outside the timing.
frmCalculator* openOnStoredList(const std::shared_ptr<Herd>& herd)
{
    publicVar.A = std::make_shared<Animal>();
    return frmCalculator::shared(herd);
}

void BM_CalculatorTestMating(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not open");
        return;
    }
    const std::vector<QString> late = lateBorn(*herd, 400);
    frmCalculator* window = openOnStoredList(herd);
    std::size_t next = 0;
    double rows = 0;
    for (auto _ : state) {
        const QString& sire = late[next % late.size()];
        const QString& dam = late[(next * 7 + 3) % late.size()];
        ++next;
        window->picName_1->setChosen(QStringLiteral("sire"), sire);
        window->picName_2->setChosen(QStringLiteral("dam"), dam);
        window->cmdCalculateCOI_Action();
        benchmark::DoNotOptimize(window->lblDescription->text().size());
        rows += window->lstCoefficient->rowCount();
    }
    state.counters["rows"] = benchmark::Counter(rows, benchmark::Counter::kAvgIterations);
    closeWindow();
}
BENCHMARK(BM_CalculatorTestMating)->Unit(benchmark::kMillisecond);

void BM_CalculatorOpenOnAnimal(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not open");
        return;
    }
    const std::vector<QString> late = lateBorn(*herd, 50);
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        publicVar.A = std::make_shared<Animal>();
        publicVar.A->setAnimal(herd->connection(), herd->user(), late[next++ % late.size()], true, herd->pictures().get());
        state.ResumeTiming();
        frmCalculator* window = frmCalculator::shared(herd);
        benchmark::DoNotOptimize(window->lblDescription->text().size());
        state.PauseTiming();
        closeWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CalculatorOpenOnAnimal)->Unit(benchmark::kMillisecond);

void BM_CalculatorStoredList(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not open");
        return;
    }
    frmCalculator* window = openOnStoredList(herd);
    for (auto _ : state) {
        window->listStored();
        benchmark::DoNotOptimize(window->lstCoefficient->rowCount());
    }
    state.counters["rows"] = window->lstCoefficient->rowCount();
    closeWindow();
}
BENCHMARK(BM_CalculatorStoredList)->Unit(benchmark::kMillisecond);

// The fill right after the file was opened: the connection's page cache is
// empty, so every page of `tree` is read and decrypted again. The window
// follows the file opened again, as every window follows the open file: it
// is made on the new herd and opens on the stored list, its first fill.
void BM_CalculatorStoredListFirstFill(benchmark::State& state)
{
    std::shared_ptr<Herd> reopened;
    for (auto _ : state) {
        state.PauseTiming();
        closeWindow();
        // Held until the next opening, as the program's open file is.
        reopened = benchherd::openBenchHerd();
        if (!reopened) {
            state.SkipWithError("the herd file did not open again");
            break;
        }
        benchmark::DoNotOptimize(kinship::engine(reopened->connection())->graph().size());
        publicVar.A = std::make_shared<Animal>();
        state.ResumeTiming();
        frmCalculator* window = frmCalculator::shared(reopened);
        benchmark::DoNotOptimize(window->lstCoefficient->rowCount());
    }
    closeWindow();
}
BENCHMARK(BM_CalculatorStoredListFirstFill)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CalculatorAverage(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not open");
        return;
    }
    frmCalculator* window = openOnStoredList(herd);
    for (auto _ : state) {
        window->listAverageCoi();
        benchmark::DoNotOptimize(window->lstCoefficient->rowCount());
    }
    state.counters["years"] = window->lstCoefficient->rowCount();
    closeWindow();
    // The floor: the averages' statement stepped through, its values read
    // and nothing kept.
    QElapsedTimer timer;
    timer.start();
    db::Statement pass = herd->connection().prepare(
        QStringLiteral("SELECT substr(dob, 1, 4), CASE WHEN motherid IN (SELECT motherid FROM breeding) THEN 1 "
                       "WHEN fatherid IN (SELECT fatherid FROM breeding) THEN 1 ELSE 0 END, dob, "
                       "CAST(coi AS REAL) FROM tree"));
    double sum = 0;
    while (pass.step() == db::Statement::Step::Row)
        sum += double(pass.textInPlace(0).size() + pass.integer(1) + pass.textInPlace(2).size()) + pass.real(3);
    benchmark::DoNotOptimize(sum);
    state.counters["bare_pass_ms"] = double(timer.nsecsElapsed()) / 1e6;
}
BENCHMARK(BM_CalculatorAverage)->Unit(benchmark::kMillisecond);

} // namespace

