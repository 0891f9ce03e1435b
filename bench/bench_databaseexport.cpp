// Writing animals into a new database file: all 50,000 animals of the herd
// with their weights and stored pictures (5,000 photos of 40 KB), and a split
// of 5,000 animals with their weights and pictures (the deletes from the herd
// included).

#include "benchherd.h"

#include "base/programsettings.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "engine/exchange/databaseexport.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

namespace {

// Times exchange::DatabaseExport as it fills a new database file, once copying the herd and once
// splitting animals off it. Each benchmark picks its table groups and hands them to runExport,
// which opens a herd, stores the pictures and reads the ids before the timed loop starts. Inside
// the loop only the export's start and finish are on the clock. With the timing paused, the new
// file is opened with the same key it was written with, its rows are counted into the benchmark's
// counters, and it is deleted.
QStringList animalIds(db::Connection& connection, int limit)
{
    QStringList ids;
    db::Statement rows = connection.prepare(QStringLiteral("SELECT id FROM tree ORDER BY id LIMIT ?"));
    if (!rows.bind(1, limit)) return ids;
    while (rows.step() == db::Statement::Step::Row) ids << rows.text(0);
    return ids;
}

// Gives -1 when the query yields no row, so a failed count shows up in the counters apart from the
// 0 of an empty table.
qint64 countOf(db::Connection& connection, const QString& table)
{
    db::Statement count = connection.prepare(QStringLiteral("SELECT count(*) FROM %1").arg(table));
    return count.step() == db::Statement::Step::Row ? count.integer(0) : -1;
}

// Stored pictures for every tenth animal, one photo of some 40 KB each, as a
// breeder who keeps pictures in the file has them.
bool addPictures(db::Connection& connection)
{
    QByteArray photo(40 * 1024, '\0');
    // Varied bytes instead of 40 KB of zeros: the values start 0, 138, 25 (2 * 7919 = 15838, which
    // leaves 25) and go through 0 to 250 once before repeating, as 251 is prime.
    for (int n = 0; n < photo.size(); ++n) photo[n] = static_cast<char>((n * 7919) % 251);
    db::Transaction transaction(connection);
    // One statement stores the same bound photo for each chosen animal; the commit is reached only
    // if the insert succeeded.
    return connection.exec(QStringLiteral("INSERT INTO pictures (nameId, name, pic0, pic0caption) "
                                          "SELECT id, name, ?, 'in the garden' FROM tree WHERE id % 10 = 0"),
                           {photo})
           && transaction.commit();
}

void runExport(benchmark::State& state, bool split, int animals, exchange::TableChoices choices)
{
    benchherd::ProgramHerd herd(true, QStringLiteral("ExportHerd.qbx"));
    // The order matters: addPictures needs the connection, so it runs only once the herd is known
    // to be open.
    if (!herd.isOpen() || !addPictures(herd.herd()->connection())) {
        state.SkipWithError("the herd did not open");
        return;
    }
    db::Connection& connection = herd.herd()->connection();
    const QStringList ids = animalIds(connection, animals);
    const QString target = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Exported.qbx"));
    qint64 written = 0;
    for (auto _ : state) {
        exchange::DatabaseExport run(connection, herd.herd()->user(), {target, ids}, choices, split, programSettings::databaseKey());
        if (!run.start() || !run.finish()) {
            state.SkipWithError(qPrintable(run.error()));
            return;
        }
        written = run.done();
        state.PauseTiming();
        db::Connection result;
        if (!result.open(target, programSettings::databaseKey())) state.SkipWithError("the new file did not open");
        state.counters["tree"] = static_cast<double>(countOf(result, QStringLiteral("tree")));
        state.counters["weights"] = static_cast<double>(countOf(result, QStringLiteral("weights")));
        state.counters["pictures"] = static_cast<double>(countOf(result, QStringLiteral("pictures")));
        // Closed before the file is removed, since some platforms refuse to delete a file that is
        // still open.
        result.close();
        QFile::remove(target);
        state.ResumeTiming();
    }
    state.counters["rows read"] = static_cast<double>(written);
}

void BM_NewDatabaseOfTheWholeHerd(benchmark::State& state)
{
    exchange::TableChoices choices;
    choices.set(exchange::TableGroup::Notes, true);
    choices.set(exchange::TableGroup::Weights, true);
    choices.set(exchange::TableGroup::Pictures, true);
    choices.set(exchange::TableGroup::Settings, true);
    runExport(state, false, benchherd::herdSize(), choices);
}
BENCHMARK(BM_NewDatabaseOfTheWholeHerd)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SplitOfFiveThousand(benchmark::State& state)
{
    exchange::TableChoices choices;
    choices.set(exchange::TableGroup::Weights, true);
    choices.set(exchange::TableGroup::Pictures, true);
    choices.set(exchange::TableGroup::Settings, true);
    // The 5,000 lowest ids go; where ids run without gaps, 500 of them have a picture.
    runExport(state, true, 5000, choices);
}
// One iteration, because the split deletes its animals from the herd while the id list is read
// just once, before the loop.
BENCHMARK(BM_SplitOfFiveThousand)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
