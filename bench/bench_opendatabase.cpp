// Opening the generated herd through the main window, as a click on its
// name does: from the click until the database view is on screen and usable
// (the undo copy, the connection, the picture dictionary, the view and the
// search list; the animals dictionary goes on loading in the background).

#include "benchherd.h"
#include "data/lineage/herdcaches.h"

#include "widgets/publicvar.h"
#include "data/lineage/animalsdictionary.h"
#include "data/db/database.h"
#include "data/db/undodata.h"
#include "windows/mainwindow/frmtree.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void BM_OpenHerdInWindow(benchmark::State& state)
{
    auto previous = messages::setHandler(std::make_unique<benchherd::PrintedMessages>());
    const benchherd::ProgramFolders folders;
    // A copy in the data folder: opened where it lies, and the shared herd
    // file stays as generated.
    const QString herd = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Herd.qbx"));
    if (!QFile::copy(benchherd::herdFile(), herd)) {
        state.SkipWithError("the herd could not be copied");
        return;
    }
    frmTree* window = frmTree::instance();
    window->show();
    QCoreApplication::processEvents();

    for (auto _ : state) {
        window->OpenFile(QStringLiteral("Herd.qbx"), false);
        QCoreApplication::processEvents();
        if (!window->openHerd() || window->openHerd()->path() != herd || window->isOpenPageShown()) {
            state.SkipWithError("the herd did not open");
            break;
        }
        state.PauseTiming();
        // A write between the openings, so that each takes a new undo copy,
        // as a day's first opening does.
        const std::shared_ptr<Herd> open = window->openHerd();
        open->animals().cancel();
        if (!open->connection().exec(QStringLiteral("UPDATE settings SET Breeder = Breeder"))) {
            state.SkipWithError("the herd could not be written between the openings");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["animals"] = benchherd::herdSize();

    undoData::waitForFinished();
    if (const std::shared_ptr<Herd> open = window->openHerd()) open->animals().cancel();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    messages::setHandler(std::move(previous));
}
BENCHMARK(BM_OpenHerdInWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
