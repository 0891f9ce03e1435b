// Importing from another herd's database: the listing of a 50,000-animal
// source (its copy into the Import folder included), and 1,000 animals with
// their ancestors copied into the 50,000-animal herd in one transaction, once
// alone and once with every table of their history.

#include "benchherd.h"
#include "herdgenerator.h"

#include "base/programsettings.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "engine/exchange/databaseimport.h"
#include "engine/exchange/importsource.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

void BM_ImportListing(benchmark::State& state)
{
    const QString source = benchherd::herdFile();
    QTemporaryDir folder;
    const QString importFolder = folder.filePath(QStringLiteral("Import"));
    const QByteArray key = programSettings::databaseKey();
    size_t rows = 0;
    for (auto _ : state) {
        const exchange::SourceCopy copy = exchange::copyIntoImportFolder(source, importFolder, key);
        db::Connection connection;
        if (copy.path.isEmpty() || !exchange::openSource(connection, copy.path, key)) {
            state.SkipWithError("the source did not open");
            return;
        }
        const exchange::SourceListing listing = exchange::listAnimals(connection);
        rows = listing.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["animals"] = static_cast<double>(rows);
}
BENCHMARK(BM_ImportListing)->Unit(benchmark::kMillisecond)->Iterations(3);

// The youngest thousand with both parents: the ones with the longest
// pedigrees. Nothing when the source does not open.
std::optional<std::vector<ImportRecord>> youngestThousand(const QString& source)
{
    db::Connection reading;
    if (!exchange::openSource(reading, source, programSettings::databaseKey())) return std::nullopt;
    std::vector<ImportRecord> records;
    db::Statement chosen = reading.prepare(QStringLiteral(
        "SELECT id, coalesce(prefix, ''), name FROM tree WHERE fatherId <> '' AND motherId <> '' ORDER BY id DESC LIMIT 1000"));
    while (chosen.step() == db::Statement::Step::Row)
        records.push_back({chosen.text(0), chosen.text(1), chosen.text(2), static_cast<qint64>(records.size())});
    return records;
}

void BM_ImportThousandWithAncestors(benchmark::State& state)
{
    const QString source = benchherd::otherHerd();
    benchherd::ProgramHerd herd(true, QStringLiteral("ImportTarget.qbx"));
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    const std::optional<std::vector<ImportRecord>> records = youngestThousand(source);
    if (!records) {
        state.SkipWithError("the source did not open");
        return;
    }
    db::Statement highest = herd.herd()->connection().prepare(QStringLiteral("SELECT max(id) FROM tree"));
    const qint64 before = highest.step() == db::Statement::Step::Row ? highest.integer(0) : 0;
    highest = {};

    int added = 0;
    for (auto _ : state) {
        exchange::DatabaseImport import(herd.herd()->connection(), herd.herd()->user(), source, programSettings::databaseKey(), *records, {});
        if (!import.start()) {
            state.SkipWithError(qPrintable(import.outcome().error));
            return;
        }
        while (import.step(25)) {
        }
        const exchange::ImportOutcome& outcome = import.finish();
        if (outcome.end != exchange::ImportOutcome::End::Imported) {
            state.SkipWithError(qPrintable(outcome.error));
            return;
        }
        added = outcome.added.count(QStringLiteral("tree")) ? outcome.added.at(QStringLiteral("tree")) : 0;
        state.PauseTiming();
        if (!herd.herd()->connection().exec(QStringLiteral("DELETE FROM tree WHERE id > ?"), {before}))
            state.SkipWithError("the imported animals stay");
        state.ResumeTiming();
    }
    state.counters["selected"] = static_cast<double>(records->size());
    state.counters["animals_added"] = added;
}
BENCHMARK(BM_ImportThousandWithAncestors)->Unit(benchmark::kMillisecond)->Iterations(2);

// The tables an import with every table chosen writes to.
const char* const historyTables[] = {"tree",   "breeding", "weights",     "vaccinations", "journal",  "soldStock",
                                     "shows",  "pictures", "expenditure", "print",        "contacts"};

qint64 highestId(db::Connection& connection, const char* table)
{
    db::Statement highest = connection.prepare(QStringLiteral("SELECT coalesce(max(id), 0) FROM %1").arg(QLatin1String(table)));
    return highest.step() == db::Statement::Step::Row ? highest.integer(0) : 0;
}

void BM_ImportThousandWithEveryTable(benchmark::State& state)
{
    const QString source = benchherd::otherHerd();
    benchherd::ProgramHerd herd(true, QStringLiteral("ImportHistoryTarget.qbx"));
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    const std::optional<std::vector<ImportRecord>> records = youngestThousand(source);
    if (!records) {
        state.SkipWithError("the source did not open");
        return;
    }
    std::vector<qint64> before;
    for (const char* table : historyTables) before.push_back(highestId(herd.herd()->connection(), table));

    exchange::ImportOptions options;
    options.choices.ticked.fill(true);
    options.keepSold = true;
    std::map<QString, int> added;
    for (auto _ : state) {
        exchange::DatabaseImport import(herd.herd()->connection(), herd.herd()->user(), source, programSettings::databaseKey(), *records, options);
        if (!import.start()) {
            state.SkipWithError(qPrintable(import.outcome().error));
            return;
        }
        while (import.step(25)) {
        }
        const exchange::ImportOutcome& outcome = import.finish();
        if (outcome.end != exchange::ImportOutcome::End::Imported) {
            state.SkipWithError(qPrintable(outcome.error));
            return;
        }
        added = outcome.added;
        state.PauseTiming();
        for (size_t t = 0; t < std::size(historyTables); ++t)
            if (!herd.herd()->connection().exec(QStringLiteral("DELETE FROM %1 WHERE id > ?").arg(QLatin1String(historyTables[t])),
                                    {before[t]}))
                state.SkipWithError("the imported rows stay");
        state.ResumeTiming();
    }
    state.counters["selected"] = static_cast<double>(records->size());
    for (const auto& [table, rows] : added) state.counters[(table + QStringLiteral("_added")).toStdString()] = rows;
}
BENCHMARK(BM_ImportThousandWithEveryTable)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
