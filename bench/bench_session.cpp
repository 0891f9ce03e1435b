// A working session on the generated herd in one program: the file opened
// in the main window, a name typed into the search box letter by letter and
// taken back, "All Records" listed, "Update All" run and the integrity check
// run. Reports the memory the process held at its peak (resident set), so run
// it on its own for a figure of one session:
//   ostrevane_bench --benchmark_filter=BM_StudbookSession
// BM_OpenToIdle does the opening alone, until every background load of it has
// ended, and reports the peak and the memory held then; run it on its own too.

#include "benchherd.h"
#include "data/lineage/herdcaches.h"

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

#include <algorithm>

#include <sys/resource.h>
#include <unistd.h>

namespace {

double peakMegabytes()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The resident set now; 0 when it cannot be read.
double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2) return 0;
    return double(fields[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Restarts the count of the peak resident set (VmHWM); false when the
// system does not allow it.
bool restartPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// The peak resident set since the last restartPeak (VmHWM); 0 when it cannot be read.
double peakSinceRestartMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Waits until the opening's background loads have ended: the animals
// dictionary installed, the pedigree graph read and the undo copy made.
void waitForIdle(const Herd& herd)
{
    while (herd.animals().isRunning()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Takes the graph the opening started to read, waiting while it reads.
    (void)herd.pedigree().current();
    undoData::waitForFinished();
    QCoreApplication::processEvents();
}

// The generated herd copied into the data folder under `name`; empty, with
// the benchmark skipped, when it could not be.
QString copiedHerd(benchmark::State& state, const QString& name)
{
    const QString copy = QDir(publicVar.VelmoranFolder).filePath(name);
    if (QFile::copy(benchherd::herdFile(), copy)) return copy;
    state.SkipWithError("the herd could not be copied");
    return QString();
}

void BM_OpenToIdle(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    const QString copy = copiedHerd(state, QStringLiteral("Registry.qbx"));
    if (copy.isEmpty()) return;
    const double before = peakMegabytes();
    for (auto _ : state) {
        if (!herd.open(copy)) {
            state.SkipWithError("the herd did not open");
            return;
        }
        state.counters["peak_MB_open"] = peakMegabytes();
        waitForIdle(*herd.herd());
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["resident_MB_idle"] = residentMegabytes();
    state.counters["peak_MB_before_open"] = before;
    state.counters["animals"] = benchherd::herdSize();
}
BENCHMARK(BM_OpenToIdle)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StudbookSession(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    const QString copy = copiedHerd(state, QStringLiteral("Studbook.qbx"));
    if (copy.isEmpty()) return;
    const double before = peakMegabytes();
    // Restarting the count of the check's own peak restarts the process's too.
    double peakBeforeCheck = 0;
    for (auto _ : state) {
        if (!herd.open(copy)) {
            state.SkipWithError("the herd did not open");
            return;
        }
        state.counters["peak_MB_open"] = peakMegabytes();
        frmTree& window = herd.window();
        // The background loads of the opening end while the user types.
        while (herd.herd()->animals().isRunning()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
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
        const CoiRunResult run = engine.CalculateAllCOI(herd.herd()->connection(), false);
        if (run.end != CoiRunResult::End::Completed) state.SkipWithError("Update All did not complete");

        state.counters["peak_MB_update_all"] = peakMegabytes();
        state.counters["resident_MB_before_check"] = residentMegabytes();
        peakBeforeCheck = peakMegabytes();
        // The check's own peak, apart from the peaks of the steps before it.
        const bool peakRestarted = restartPeak();
        integrity::Hooks hooks;
        hooks.openLog = [](const QString&) {};
        hooks.listDuplicates = [](db::Connection&) {};
        integrity::CheckRun check(*herd.herd(), hooks);
        QEventLoop loop;
        QObject::connect(&check, &integrity::CheckRun::finished, &loop, &QEventLoop::quit);
        check.start();
        if (check.isRunning()) loop.exec();
        if (peakRestarted) state.counters["peak_MB_check"] = peakSinceRestartMegabytes();
        undoData::waitForFinished();
    }
    state.counters["peak_MB"] = std::max(peakBeforeCheck, peakMegabytes());
    state.counters["peak_MB_before_open"] = before;
}
BENCHMARK(BM_StudbookSession)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
