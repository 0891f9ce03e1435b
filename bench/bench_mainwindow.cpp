// The main window on the 50,000-animal herd: making another animal current and
// reloading the shown section, as picking a name in the search list does.

#include "benchherd.h"

#include "widgets/publicvar.h"
#include "data/lineage/animalsdictionary.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/frmtree.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

void BM_SwitchCurrentAnimal(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    if (!herd.open(benchherd::herdFile())) {
        state.SkipWithError("the herd did not open");
        return;
    }
    frmTree* window = &herd.window();
    QRandomGenerator random(7);
    const int section = static_cast<int>(state.range(0));
    window->chooseTabHeading(section);
    for (auto _ : state) {
        const QString id = QString::number(random.bounded(1, benchherd::herdSize() + 1));
        window->SetCurrentAnimal(id);
        window->RunTabProcess(window->animalSection().tabstripIndividual->caption(window->animalSection().tabstripIndividual->value()));
    }
}
// Sections: 0 Animal, 1 Health, 2 Breeding, 3 Finance.
BENCHMARK(BM_SwitchCurrentAnimal)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
