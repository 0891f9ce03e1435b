// Branch and box layout pedigree pages on the generated herd
// (OSTREVANE_BENCH_ANIMALS picks its size): one six-generation page with every
// field key and photos from a fresh cache, as the web pedigree window makes a
// single page, and a site of 1,000 pages sharing one cache, written to their
// files.

#include "benchherd.h"

#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "engine/describe/render.h"
#include "engine/web/boxpedigree.h"
#include "engine/web/branchpedigree.h"
#include "engine/web/collection.h"
#include "engine/web/sitebuilder.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// The animal with both parents recorded that was added last: the deepest
// pedigree of a generated herd.
QString deepestAnimal(db::Connection& connection)
{
    db::Statement query = connection.prepare(QStringLiteral(
        "SELECT id FROM tree WHERE fatherId <> '' AND motherId <> '' ORDER BY id DESC LIMIT 1"));
    return query.isValid() && query.step() == db::Statement::Step::Row ? query.text(0) : QString();
}

web::PageOptions everyOption(const QString& id)
{
    web::PageOptions options;
    options.mainId = id;
    options.mainPic = options.genPics = options.showStudDetails = options.showLogo = true;
    options.genNumber = 6;
    options.showNotes = QStringLiteral("short");
    options.includeHeader = true;
    QStringList keys = {"callname", "tag",        "microchip",    "breed",       "color",           "dob",
                        "breederName", "ownerName", "coi",        "dateDeceased", "grouped",        "neutered",
                        "saleDetails", "purchaseDetails", "Age",  "Weight",       "notes"};
    for (int n = 1; n <= 15; ++n) keys << QStringLiteral("customField%1").arg(n);
    options.fields = options.genFields = keys;
    return options;
}

// One page of six generations with every field key, each with a cache of its own.
template <typename Page>
void sixGenerationPage(benchmark::State& state, web::Layout layout)
{
    benchherd::ProgramHerd herd(false, QString());
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    web::PageOptions options = everyOption(deepestAnimal(herd.herd()->connection()));
    if (layout == web::Layout::Box) options.includeHeader.reset();  // the box layout takes twelve options
    // The program reads its pedigree graph once per open database, not per page.
    (void)describe::Render::onGuiThread(*herd.herd(), publicVar.frmPrintIsOpen, describe::OutputKind::Html);
    QTemporaryDir folder;
    qsizetype chars = 0;
    qsizetype ancestors = 0;
    for (auto _ : state) {
        describe::Render render =
            describe::Render::onGuiThread(*herd.herd(), publicVar.frmPrintIsOpen, describe::OutputKind::Html);
        web::PageCache cache;
        web::BuildContext context{render, false, folder.path(), newStopToken(), cache, herd.herd()->pictures().get()};
        Page page(context, options);
        if (!page.run().ok) state.SkipWithError("the page failed");
        chars = page.htmlResult.size();
        ancestors = std::count_if(page.htmlTree.cbegin() + 1, page.htmlTree.cend(),
                                  [](const QString& id) { return !id.isEmpty(); });
        benchmark::DoNotOptimize(page.htmlResult);
    }
    state.counters["pageChars"] = static_cast<double>(chars);
    state.counters["ancestors"] = static_cast<double>(ancestors);
}

// A site of 1,000 pages sharing one cache. state.range(0): 1 gives every
// ancestor every field key, 0 the registration alone.
void thousandSitePages(benchmark::State& state, web::Layout layout)
{
    benchherd::ProgramHerd herd(false, QString());
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    std::vector<web::SiteAnimal> all = web::collectionAnimals(herd.herd()->connection(), web::Collection::All, {});
    if (all.size() > 1000) all.erase(all.begin(), all.end() - 1000);
    web::SiteBuild::PageSettings settings;
    settings.layout = layout;
    settings.options = everyOption(QString());
    if (layout == web::Layout::Box) settings.options.includeHeader.reset();
    if (state.range(0) == 0) settings.options.genFields = {QStringLiteral("tag")};
    // the pedigree graph, read at open
    (void)describe::Render::onGuiThread(*herd.herd(), publicVar.frmPrintIsOpen, describe::OutputKind::Html);
    int pages = 0;
    for (auto _ : state) {
        QTemporaryDir folder;
        describe::Render render =
            describe::Render::onGuiThread(*herd.herd(), publicVar.frmPrintIsOpen, describe::OutputKind::Html);
        web::SiteBuild site(folder.path(), all, render, newStopToken());
        while (!site.atEnd()) site.makeNextPage(settings);
        if (site.failedPages()) state.SkipWithError("a page failed");
        pages = site.done();
    }
    state.counters["pages"] = static_cast<double>(pages);
}

void BM_BranchPageSixGenerationsFreshCache(benchmark::State& state)
{
    sixGenerationPage<web::Branchpedigree>(state, web::Layout::Branch);
}
BENCHMARK(BM_BranchPageSixGenerationsFreshCache)->Unit(benchmark::kMillisecond);

void BM_BranchSiteThousandPagesSharedCache(benchmark::State& state)
{
    thousandSitePages(state, web::Layout::Branch);
}
BENCHMARK(BM_BranchSiteThousandPagesSharedCache)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BoxPageSixGenerationsFreshCache(benchmark::State& state)
{
    sixGenerationPage<web::Boxpedigree>(state, web::Layout::Box);
}
BENCHMARK(BM_BoxPageSixGenerationsFreshCache)->Unit(benchmark::kMillisecond);

void BM_BoxSiteThousandPagesSharedCache(benchmark::State& state)
{
    thousandSitePages(state, web::Layout::Box);
}
BENCHMARK(BM_BoxSiteThousandPagesSharedCache)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
