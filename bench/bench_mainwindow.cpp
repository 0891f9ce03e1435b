// The main window on the 50,000-animal herd: making another animal current and
// reloading the shown section, as picking a name in the search list does.

#include "benchherd.h"

#include "data/publicvar.h"
#include "data/animalsdictionary.h"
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
    auto previous = messages::setHandler(std::make_unique<benchherd::PrintedMessages>());
    const benchherd::ProgramFolders folders;
    frmTree* window = frmTree::instance();
    window->show();
    window->OpenFile(benchherd::herdFile(), true);
    if (publicVar.DataPath.isEmpty()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    QCoreApplication::processEvents();
    QRandomGenerator random(7);
    const int section = static_cast<int>(state.range(0));
    window->chooseTabHeading(section);
    for (auto _ : state) {
        const QString id = QString::number(random.bounded(1, benchherd::herdSize + 1));
        window->SetCurrentAnimal(id);
        window->RunTabProcess(window->animalSection().tabstripIndividual->caption(window->animalSection().tabstripIndividual->value()));
    }
    loadAnimalsDictionary::instance().cancel();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    messages::setHandler(std::move(previous));
}
// Sections: 0 Animal, 1 Health, 2 Breeding, 3 Finance.
BENCHMARK(BM_SwitchCurrentAnimal)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
