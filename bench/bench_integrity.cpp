// The whole-database integrity check on the generated herd:
// from the start of the check to the report written into the log.
//
// Shares the cached herd file of the other herd benchmarks.

#include "benchherd.h"

#include "base/programsettings.h"
#include "widgets/publicvar.h"
#include "data/db/database.h"
#include "base/messages.h"
#include "data/herd/connectdata.h"
#include "data/herd/integritycheck.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

namespace {

using benchherd::herdFile;
using benchherd::herdSize;
using benchherd::PrintedMessages;

double peakMegabytes()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_IntegrityCheck(benchmark::State& state)
{
    auto previousHandler = messages::setHandler(std::make_unique<PrintedMessages>());
    QTemporaryDir dataFolder;
    publicVar.VelmoranFolder = dataFolder.path();
    publicVar.backupFolder = dataFolder.filePath(QStringLiteral("Backups"));
    const std::shared_ptr<Herd> herd = benchherd::openHerd(herdFile());
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    integrity::Hooks hooks;
    hooks.openLog = [](const QString&) {};
    hooks.listDuplicates = [](db::Connection&) {};

    const double peakBefore = peakMegabytes();
    qint64 errors = 0;
    int records = 0;
    qsizetype reportSize = 0;
    for (auto _ : state) {
        integrity::CheckRun run(*herd, hooks);
        QEventLoop loop;
        QObject::connect(&run, &integrity::CheckRun::finished, &loop, &QEventLoop::quit);
        run.start();
        if (run.isRunning()) loop.exec();
        errors = run.findings().errorCount;
        records = run.recordsChecked();
        reportSize = run.report().size();
    }
    if (records != herdSize()) state.SkipWithError("not every animal was checked");
    state.counters["records"] = records;
    state.counters["errors"] = double(errors);
    state.counters["reportChars"] = double(reportSize);
    // What the check held at its peak beyond what the process held before (run on its own).
    state.counters["peak_MB_added"] = peakMegabytes() - peakBefore;
    messages::setHandler(std::move(previousHandler));
}
BENCHMARK(BM_IntegrityCheck)->Unit(benchmark::kMillisecond)->Iterations(3);

// The parts of the check: the one read of every animal, and the checks of
// all animals in memory.
void BM_IntegrityReadTree(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openHerd(herdFile());
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    const integrity::ParentWords words{true, QStringLiteral("Sire"), QStringLiteral("Dam")};
    std::size_t bytes = 0;
    for (auto _ : state) {
        integrity::TreeIndex index;
        if (!index.load(herd->connection(), words, QDateTime::currentDateTime()) || index.size() != std::size_t(herdSize())) {
            state.SkipWithError("the tree did not load");
            return;
        }
        bytes = index.memoryUse();
    }
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_IntegrityReadTree)->Unit(benchmark::kMillisecond);

void BM_IntegrityCheckRecords(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openHerd(herdFile());
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    const integrity::ParentWords words{true, QStringLiteral("Sire"), QStringLiteral("Dam")};
    const QDateTime now = QDateTime::currentDateTime();
    integrity::TreeIndex index;
    if (!index.load(herd->connection(), words, now)) {
        state.SkipWithError("the tree did not load");
        return;
    }
    for (auto _ : state) {
        integrity::Findings findings;
        for (std::size_t row = 0; row < index.size(); ++row) integrity::checkRecord(row, index, words, now, findings);
        benchmark::DoNotOptimize(findings.errorCount);
    }
}
BENCHMARK(BM_IntegrityCheckRecords)->Unit(benchmark::kMillisecond);

// The floor under the check's reads: one bare pass over the tree table's
// columns that the check reads, and one over the index by name, stepping
// only.
void BM_IntegrityBarePass(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openHerd(herdFile());
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    const auto pass = [&herd](const char* sql) {
        db::Statement query = herd->connection().prepare(QString::fromLatin1(sql));
        qint64 rows = 0;
        while (query.step() == db::Statement::Step::Row) ++rows;
        return rows;
    };
    qint64 rows = 0;
    for (auto _ : state) {
        rows = pass("SELECT id, dob, fatherId, motherId, sex FROM tree");
        rows += pass("SELECT id, name, tag FROM tree ORDER BY name, id");
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_IntegrityBarePass)->Unit(benchmark::kMillisecond);

} // namespace
