// A pedigree site's collection and index rows on the generated herd
// (OSTREVANE_BENCH_ANIMALS picks its size): every animal read in name order,
// its row made with every text escaped and its link encoded, and the index
// page put together. The pages themselves are not made here.

#include "benchherd.h"

#include "widgets/publicvar.h"
#include "engine/web/collection.h"
#include "engine/web/webpages.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WebSiteCollectionAndIndexRows(benchmark::State& state)
{
    benchherd::ProgramHerd herd(false, QString());
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    qsizetype bytes = 0;
    std::size_t animals = 0;
    for (auto _ : state) {
        const std::vector<web::SiteAnimal> collection =
            web::collectionAnimals(herd.herd()->connection(), web::Collection::All, {});
        QStringList rows;
        rows.reserve(static_cast<qsizetype>(collection.size()));
        for (const web::SiteAnimal& animal : collection)
            rows.append(web::indexRow({animal.titleName(), animal.name, animal.prefix, animal.suffix,
                                       animal.registration}));
        const QString index = web::getIndexHtml(rows, {QStringLiteral("Bench Stud"), QString(), false, {}});
        bytes = index.size();
        animals = collection.size();
        benchmark::DoNotOptimize(index);
    }
    state.counters["animals"] = static_cast<double>(animals);
    state.counters["indexChars"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WebSiteCollectionAndIndexRows)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The read alone, for comparison with the whole.
void BM_WebSiteCollectionOnly(benchmark::State& state)
{
    benchherd::ProgramHerd herd(false, QString());
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    for (auto _ : state) {
        const std::vector<web::SiteAnimal> collection =
            web::collectionAnimals(herd.herd()->connection(), web::Collection::All, {});
        benchmark::DoNotOptimize(collection.data());
    }
}
BENCHMARK(BM_WebSiteCollectionOnly)->Unit(benchmark::kMillisecond);

} // namespace
