// Benchmarks on a generated breeder database of 50,000 animals: opening it,
// the animals dictionary, a full animal load and the main search list.
//
// The herd is generated once into the build folder (or $OSTREVANE_BENCH_DB)
// and reused by later runs.

#include "benchherd.h"

#include "base/programsettings.h"
#include "widgets/publicvar.h"
#include "base/messages.h"
#include "data/search/searchlist.h"
#include "data/search/simplesearch.h"
#include "data/animals/animal.h"
#include "data/lineage/animalsdictionary.h"
#include "data/herd/connectdata.h"
#include "data/herd/herd.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/animals/lookups.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using benchherd::herdFile;
using benchherd::herdSize;

// Runs the event loop until the loader has installed its dictionary in `animals`.
bool waitForLoad(loadAnimalsDictionary& loader, const std::shared_ptr<const AnimalsDictionary>& animals)
{
    if (loader.isRunning()) {
        QEventLoop loop;
        QObject::connect(&loader, &loadAnimalsDictionary::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return !loader.isRunning() && animals && animals->size() == herdSize();
}

// The dictionary the plain way: the rows in one query, then the title name
// looked up by id for each row.
AnimalsDictionary plainDictionaryLoad(db::Connection& connection)
{
    AnimalsDictionary dictionary;
    auto rs = dataConnect::GetRecordset(connection, QStringLiteral("SELECT id,name,fatherId,motherid FROM tree ORDER By DOB"));
    for (; rs && !rs->eof(); rs->moveNext()) {
        const QString id = dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true);
        dictionary.insert({id, dataConnect::getName(connection, id, QStringLiteral("titlename"), false),
                           dataConnect::GetFieldString(rs.get(), QStringLiteral("fatherId"), true),
                           dataConnect::GetFieldString(rs.get(), QStringLiteral("motherId"), true)});
    }
    return dictionary;
}

void BM_Connect(benchmark::State& state)
{
    herdFile();
    std::shared_ptr<Herd> herd;
    for (auto _ : state) {
        herd = benchherd::openBenchHerd();
        if (!herd) {
            state.SkipWithError("the herd file did not connect");
            return;
        }
    }
}
BENCHMARK(BM_Connect)->Unit(benchmark::kMillisecond);

// The worker's part alone: its own connection, the one query, the entries.
void BM_DictionaryRead(benchmark::State& state)
{
    const QByteArray key = programSettings::databaseKey();
    const std::atomic<bool> stop{false};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto result = animalsDictionary::readFile(herdFile(), key, stop);
        if (result.dictionary->size() != herdSize()) {
            state.SkipWithError("the dictionary misses animals");
            return;
        }
        bytes = result.dictionary->memoryUse();
    }
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_DictionaryRead)->Unit(benchmark::kMillisecond);

// From the start of a load to the new dictionary installed on this thread.
void BM_DictionaryLoad(benchmark::State& state)
{
    loadAnimalsDictionary loader;
    std::shared_ptr<const AnimalsDictionary> animals;
    for (auto _ : state) {
        loader.LoadAnimalsFromDb(herdFile(), programSettings::databaseKey(), animals);
        if (!waitForLoad(loader, animals)) {
            state.SkipWithError("the load did not install the whole herd");
            return;
        }
    }
}
BENCHMARK(BM_DictionaryLoad)->Unit(benchmark::kMillisecond);

// What opening a file costs before the pedigree views have their dictionary.
void BM_ConnectAndDictionary(benchmark::State& state)
{
    loadAnimalsDictionary loader;
    std::shared_ptr<const AnimalsDictionary> animals;
    std::shared_ptr<Herd> herd;
    for (auto _ : state) {
        herd = benchherd::openBenchHerd();
        if (!herd) {
            state.SkipWithError("the herd file did not connect");
            return;
        }
        loader.LoadAnimalsFromDb(herdFile(), programSettings::databaseKey(), animals);
        if (!waitForLoad(loader, animals)) {
            state.SkipWithError("the load did not install the whole herd");
            return;
        }
    }
}
BENCHMARK(BM_ConnectAndDictionary)->Unit(benchmark::kMillisecond);

// The look-up per row that the single query avoids; also checks that the
// background load gives exactly the same dictionary.
void BM_DictionaryPlainLoad(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    AnimalsDictionary plain;
    for (auto _ : state) plain = plainDictionaryLoad(herd->connection());

    loadAnimalsDictionary loader;
    std::shared_ptr<const AnimalsDictionary> animals;
    loader.LoadAnimalsFromDb(herdFile(), programSettings::databaseKey(), animals);
    if (!waitForLoad(loader, animals) || !(*animals == plain)) {
        state.SkipWithError("the background load differs from the plain load");
        return;
    }
    state.counters["entries"] = double(plain.size());
}
BENCHMARK(BM_DictionaryPlainLoad)->Unit(benchmark::kMillisecond)->Iterations(1);

// Ids spread over the whole herd, so that caching one row helps nothing.
std::vector<QString> spreadIds(int count)
{
    std::vector<QString> ids;
    for (int i = 0; i < count; ++i) ids.push_back(QString::number(1 + (i * 7919) % herdSize()));
    return ids;
}

void BM_FullAnimalLoad(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    const std::vector<QString> ids = spreadIds(1000);
    std::size_t next = 0;
    for (auto _ : state) {
        Animal animal;
        animal.setAnimal(herd->connection(), herd->user(), ids[next], true, herd->pictures().get());
        benchmark::DoNotOptimize(animal.age);
        if (animal.id != ids[next]) {
            state.SkipWithError("an animal did not load");
            return;
        }
        next = (next + 1) % ids.size();
    }
}
BENCHMARK(BM_FullAnimalLoad)->Unit(benchmark::kMillisecond);

void fillSearchList(benchmark::State& state, const lists::SearchRequest& request)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    lists::SearchListModel model;
    for (auto _ : state) lists::FillCavySearchNames(*herd, model, request);
    if (model.rowCount() == 0) {
        state.SkipWithError("the filter found no animal");
        return;
    }
    state.counters["rows"] = double(model.rowCount());
}

void BM_SearchListStatus(benchmark::State& state, const char* title, bool myStockOnly)
{
    lists::SearchRequest request;
    request.searchField = QStringLiteral("Status");
    request.searchValue = QString::fromUtf8(title);
    request.myStockOnly = myStockOnly;
    fillSearchList(state, request);
}
BENCHMARK_CAPTURE(BM_SearchListStatus, my_stock, "My Cavies", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchListStatus, deceased, "Deceased Stock", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchListStatus, all_records, "All Records", false)->Unit(benchmark::kMillisecond);

void BM_SearchListContains(benchmark::State& state, const char* field, const char* text)
{
    lists::SearchRequest request;
    request.searchField = QStringLiteral("Status");
    request.searchValue = QStringLiteral("All Records");
    request.searchField2 = QString::fromUtf8(field);
    request.searchValue2 = QString::fromUtf8(text);
    request.matchMode = 1;
    fillSearchList(state, request);
}
BENCHMARK_CAPTURE(BM_SearchListContains, name_dawn, "Name", "dawn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchListContains, breed_rex, "Breed", "Rex")->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The simple search's query alone (no narrowing): the whole herd, one
// letter, and a text found in few names.
void BM_SimpleSearchQuery(benchmark::State& state, const char* text)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    lists::SimpleSearch search;
    std::size_t rows = 0;
    for (auto _ : state) {
        search.forget();
        rows = search.run(herd->connection(), {QString::fromUtf8(text), false, false, QString()}).size();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK_CAPTURE(BM_SimpleSearchQuery, whole_herd, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimpleSearchQuery, d, "d")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimpleSearchQuery, daw, "daw")->Unit(benchmark::kMillisecond);

// A text typed letter by letter: each narrows the search before.
void BM_SimpleSearchNarrowing(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    lists::SimpleSearch search;
    const QStringList typed = {QString(), QStringLiteral("d"), QStringLiteral("da"), QStringLiteral("daw"),
                               QStringLiteral("dawn")};
    // Written in place, as the main window's list is refilled.
    std::vector<qint64> ids;
    for (auto _ : state) {
        state.PauseTiming();
        search.forget();
        if (!search.run(herd->connection(), {QString(), false, false, QString()}, ids)) {
            state.SkipWithError("the search did not read");
            return;
        }
        state.ResumeTiming();
        for (qsizetype i = 1; i < typed.size(); ++i)
            benchmark::DoNotOptimize(search.run(herd->connection(), {typed[i], false, false, QString()}, ids));
    }
}
BENCHMARK(BM_SimpleSearchNarrowing)->Unit(benchmark::kMillisecond);

} // namespace
