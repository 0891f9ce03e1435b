// The animal text import: a 50,000-line file into an empty database and
// into the 50,000-animal herd (no name clashes), parents linked by name.

#include "benchherd.h"

#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "engine/exchange/csvimport.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Times the import of a generated animal file, either into a herd whose tree table was emptied
// first or into the herd as it is opened. csvFile writes the file once for both benchmarks, and
// runImport opens the herd and prepares the request with the timer stopped, so that preparation
// does not count.
constexpr int lines = 50000;

// Every tenth animal has the two before it as parents.
const QString& csvFile(QTemporaryDir& folder)
{
    // Initialised on the first call only: the folder of that call decides the path and must live
    // as long as the path is used, hence the static folder in runImport. A failure is remembered
    // too, as an empty path.
    static const QString path = [&folder] {
        const QString file = folder.filePath(QStringLiteral("herd.csv"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly)) return QString();
        QByteArray text = "name,sex,Birth Date,sire,dam,colour,notes\r\n";
        for (int i = 0; i < lines; ++i) {
            const QByteArray name = "Csv Animal " + QByteArray::number(i) + " of Elsewhere";
            // For i = 9 the sire is animal 8 and the dam animal 7. Even numbers are male and odd
            // ones female, so the sexes fit, and both parents stand on earlier lines.
            const bool withParents = i % 10 == 9;
            // The quoted colour holds the delimiter, so the reader must honour quotes to keep
            // seven columns.
            text += name + (i % 2 ? ",female," : ",male,") + "2020-03-01,"
                    + (withParents ? "Csv Animal " + QByteArray::number(i - 1) + " of Elsewhere" : QByteArray()) + ","
                    + (withParents ? "Csv Animal " + QByteArray::number(i - 2) + " of Elsewhere" : QByteArray())
                    + ",\"black, tan\",a note\r\n";
        }
        if (out.write(text) != text.size()) return QString();
        return file;
    }();
    return path;
}

void runImport(benchmark::State& state, bool emptyFirst)
{
    static QTemporaryDir folder;
    const QString file = csvFile(folder);
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        benchherd::ProgramHerd herd(true, QStringLiteral("CsvTarget.qbx"));
        if (!herd.isOpen() || file.isEmpty()) {
            state.SkipWithError("the herd or the file is missing");
            return;
        }
        if (emptyFirst && !herd.herd()->connection().exec(QStringLiteral("DELETE FROM tree"))) {
            state.SkipWithError("the herd was not emptied");
            return;
        }
        exchange::CsvImportRequest request;
        request.path = file;
        request.delimiter = QLatin1Char(',');
        request.desktopFolder = folder.filePath(QStringLiteral("Desktop"));
        request.version = QStringLiteral("90000");
        CsvGrid grid;
        state.ResumeTiming();
        added = exchange::importAnimalsCsv(herd.herd()->connection(), herd.herd()->user(), grid, request, {}).added;
        state.PauseTiming();
        // A partial import would give a misleadingly short time, so it is reported as an error.
        if (added != lines) state.SkipWithError("not every line was imported");
        state.ResumeTiming();
    }
    state.counters["added"] = added;
}

void BM_CsvImportIntoEmptyDatabase(benchmark::State& state)
{
    runImport(state, true);
}
BENCHMARK(BM_CsvImportIntoEmptyDatabase)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CsvImportIntoHerd(benchmark::State& state)
{
    runImport(state, false);
}
BENCHMARK(BM_CsvImportIntoHerd)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
