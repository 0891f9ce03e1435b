// The HTML animal report on the generated herd (OSTREVANE_BENCH_ANIMALS picks
// its size): every section for the most prolific sire, written to its file
// without the viewer, and a list of 5,000 rows as one table card.

#include "benchherd.h"

#include "data/animals/animal.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "engine/describe/render.h"
#include "engine/reports/listsource.h"
#include "engine/web/htmlreport.h"
#include "engine/web/reportblocks.h"
#include "engine/web/weboptions.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/reportsource.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The sire of the most offspring: the longest matings and pedigree lists.
QString mostProlificSire(db::Connection& connection)
{
    db::Statement query = connection.prepare(QStringLiteral(
        "SELECT fatherId, COUNT(*) AS n FROM tree WHERE fatherId <> '' GROUP BY fatherId ORDER BY n DESC LIMIT 1"));
    return query.isValid() && query.step() == db::Statement::Step::Row ? query.text(0) : QString();
}

// The web pedigree options with everything on, six generations.
web::WebOptions everyWebOption()
{
    web::WebOptions options;
    options.generations = QStringLiteral("6");
    options.subjectPic = options.genPic = options.studDetails = options.showLogo = true;
    options.subjectDetails = 2;
    options.genDetails = 0;
    options.fields = options.genFields = {QStringLiteral("callname"), QStringLiteral("tag"), QStringLiteral("breed"),
                                          QStringLiteral("color"),    QStringLiteral("dob"), QStringLiteral("coi")};
    return options;
}

void BM_HtmlReportWithEverySection(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    if (!herd.open(benchherd::herdFile())) {
        state.SkipWithError("the herd did not open");
        return;
    }
    // The herd keeps no web options of its own: they are put in for the run
    // and taken out again.
    const bool hadOptions = web::loadWebOptions(herd.herd()->connection()).has_value();
    if (!hadOptions && !web::saveWebOptions(herd.herd()->connection(), herd.herd()->user(), everyWebOption()).isEmpty()) {
        state.SkipWithError("the web options could not be stored");
        return;
    }
    const QString id = mostProlificSire(herd.herd()->connection());
    herd.window().SetCurrentAnimal(id);
    QTemporaryDir html;
    qsizetype chars = 0;
    for (auto _ : state) {
        MainWindowReportSource lists(herd.window());
        const Herd open = *herd.herd();
        describe::Render render = describe::Render::onGuiThread(open, publicVar.frmPrintIsOpen, describe::OutputKind::Html);
        web::HtmlReportSources sources{render, lists, open, publicVar.frmPrintIsOpen, open.pictures().get()};
        const web::HtmlReportOutcome outcome =
            web::createHtmlReport(*publicVar.A, {0, 1, 2, 3, 4, 5, 6, 7, 8}, html.path(), sources);
        if (outcome.written.isEmpty()) state.SkipWithError("the report was not written");
        chars = QFileInfo(outcome.written).size();
    }
    state.counters["bytes"] = static_cast<double>(chars);
    if (!hadOptions) static_cast<void>(herd.herd()->connection().exec(QStringLiteral("DELETE FROM web WHERE layoutName = 'default'")));
}
BENCHMARK(BM_HtmlReportWithEverySection)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HtmlListOf5000Rows(benchmark::State& state)
{
    ListTable list;
    for (const char* heading : {"Id", "Date", "Animal", "Event", "Amount", "Notes"})
        list.columns.push_back({QString::fromLatin1(heading), heading[0] == 'I' ? 0 : 120});
    for (int row = 0; row < 5000; ++row) {
        ListTable::Row r;
        r.cells = {QString::number(row), QStringLiteral("2024-03-%1").arg(row % 28 + 1, 2, 10, QLatin1Char('0')),
                   QStringLiteral("Animal <%1>").arg(row), QStringLiteral("Weighed"), QString::number(row % 97),
                   QStringLiteral("Calm, ate well & was moved to the east paddock")};
        list.rows.push_back(r);
    }
    qsizetype chars = 0;
    for (auto _ : state) {
        const QString card = web::addHtmlList(list, QStringLiteral("Rex - Weight Records"));
        chars = card.size();
        benchmark::DoNotOptimize(card);
    }
    state.counters["chars"] = static_cast<double>(chars);
}
BENCHMARK(BM_HtmlListOf5000Rows)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
