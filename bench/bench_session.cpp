// A working session on the generated herd in one program: the file opened
// in the main window, a name typed into the search box letter by letter and
// taken back, "All Records" listed, "Update All" run and the integrity check
// run. Reports the memory the process held at its peak (resident set), so run
// it on its own for a figure of one session:
//   ostrevane_bench --benchmark_filter=BM_StudbookSession

#include "benchherd.h"

#include "data/lineage/animalsdictionary.h"
#include "data/herd/integritycheck.h"
#include "data/lineage/pedigreegraph.h"
#include "widgets/publicvar.h"
#include "data/db/undodata.h"
#include "engine/pedigree/inbreedingengine.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/searchpane.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>

#include <sys/resource.h>

namespace {

double peakMegabytes()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_StudbookSession(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    const QString copy = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Studbook.qbx"));
    if (!QFile::copy(benchherd::herdFile(), copy)) {
        state.SkipWithError("the herd could not be copied");
        return;
    }
    const double before = peakMegabytes();
    for (auto _ : state) {
        if (!herd.open(copy)) {
            state.SkipWithError("the herd did not open");
            return;
        }
        state.counters["peak_MB_open"] = peakMegabytes();
        frmTree& window = herd.window();
        // The background loads of the opening end while the user types.
        while (loadAnimalsDictionary::instance().isRunning()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        for (const char* typed : {"d", "da", "daw", "dawn", "daw", "da", "d", ""}) {
            window.searchPane().txtFind->setText(QString::fromLatin1(typed));
            QCoreApplication::processEvents();
        }
        state.counters["peak_MB_typed"] = peakMegabytes();
        window.searchPane().tabSearch->setValue(1);
        ComboBox* field = window.searchPane().cboSearch;
        field->setCurrentIndex(field->findText(QStringLiteral("Status")));
        ComboBox* value = window.searchPane().cboBreed;
        value->showPopup();
        value->hidePopup();
        value->setCurrentIndex(value->findText(QStringLiteral("All Records")));
        QCoreApplication::processEvents();

        state.counters["peak_MB_all_records"] = peakMegabytes();
        inbreedingold engine;
        const CoiRunResult run = engine.CalculateAllCOI(*publicVar.db, false);
        if (run.end != CoiRunResult::End::Completed) state.SkipWithError("Update All did not complete");

        state.counters["peak_MB_update_all"] = peakMegabytes();
        integrity::Hooks hooks;
        hooks.openLog = [](const QString&) {};
        hooks.listDuplicates = [](db::Connection&) {};
        integrity::CheckRun check(publicVar.herd(), hooks);
        QEventLoop loop;
        QObject::connect(&check, &integrity::CheckRun::finished, &loop, &QEventLoop::quit);
        check.start();
        if (check.isRunning()) loop.exec();
        undoData::waitForFinished();
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["peak_MB_before_open"] = before;
}
BENCHMARK(BM_StudbookSession)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
