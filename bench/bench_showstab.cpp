// The Shows page on the 50,000-animal herd: one animal's shows, and every
// show, read and put into the list.

#include "benchherd.h"

#include "data/lineage/animalsdictionary.h"
#include "data/db/dataconnect.h"
#include "widgets/publicvar.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/showlist.h"
#include "widgets/controls/recordrowsource.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

// These values do double duty: they are the benchmark's arguments and are passed unchanged to
// FillShowList(), so they must stay equal to the options it knows.
constexpr int animalOption = 2;
constexpr int allOption = 3;

// Animals that were shown, so each fill has rows to read.
QStringList shownAnimals()
{
    QStringList ids;
    const auto rs = dataConnect::GetRecordset(*publicVar.db,
        QStringLiteral("SELECT DISTINCT nameId FROM shows WHERE nameId <> '' LIMIT 200"));
    // A failed query gives the same empty list as a herd without shows; BM_ShowsPage skips the run
    // for either.
    if (!rs) return ids;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        ids << dataConnect::GetFieldString(rs.get(), QStringLiteral("nameId"), true);
    return ids;
}

void BM_ShowsPage(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    if (!herd.open(benchherd::herdFile())) {
        state.SkipWithError("the herd did not open");
        return;
    }
    frmTree* window = &herd.window();
    // Reads through publicVar.db, so it has to come after the herd was opened.
    const QStringList animals = shownAnimals();
    if (animals.isEmpty()) {
        state.SkipWithError("the herd has no shows");
        return;
    }
    const int option = static_cast<int>(state.range(0));
    AnimalSection& section = window->animalSection();
    window->chooseTabHeading(0);
    // The run over every show never chooses an animal in its loop, so one is set here for both
    // variants.
    window->SetCurrentAnimal(animals.first());
    section.tabstripIndividual->setValue(4);
    int next = 0;
    for (auto _ : state) {
        if (option == animalOption) {
            state.PauseTiming();
            // Changing the animal is kept out of the time. With 200 animals, round 201 starts
            // again at the first.
            window->SetCurrentAnimal(animals.at(next++ % animals.size()));
            state.ResumeTiming();
        }
        section.FillShowList(option);
    }
    // The count left by the last fill; for a single animal it is that animal's shows, not a total
    // over the rounds.
    state.counters["rows"] = section.lstShows->rowCount();
}
BENCHMARK(BM_ShowsPage)->Arg(animalOption)->Arg(allOption)->Unit(benchmark::kMillisecond);

// The query and the cells alone, without the list.
void BM_ShowRowsRead(benchmark::State& state)
{
    if (!benchherd::connectHerd()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    showlist::Request request;
    // Kept in a local variable because rows() is given its address in each round.
    const Herd herd = publicVar.herd();
    int rows = 0;
    for (auto _ : state) rows = showlist::rows(&herd, request)->rowCount();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ShowRowsRead)->Unit(benchmark::kMillisecond);

} // namespace
