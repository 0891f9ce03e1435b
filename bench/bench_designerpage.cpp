// The print designer's HTML pedigree page on the generated herd
// (OSTREVANE_BENCH_ANIMALS picks its size): twelve generations without
// pictures, built and written to its file, as the designer's export does.

#include "benchherd.h"

#include "data/db/database.h"
#include "data/certificate/printsettings.h"
#include "widgets/publicvar.h"
#include "engine/describe/render.h"
#include "engine/web/designerpage.h"
#include "engine/web/webpages.h"

#include <QDir>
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

void BM_DesignerPageTwelveGenerations(benchmark::State& state)
{
    benchherd::ProgramHerd herd(false, QString());
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    // The program reads its pedigree graph once per open database, not per page.
    (void)describe::Render::onGuiThread(*herd.herd(), publicVar.frmPrintIsOpen);
    QTemporaryDir folder;
    designerpage::PageRequest request;
    request.subjectId = deepestAnimal(herd.herd()->connection());
    request.generations = 12;
    request.htmlFolder = folder.path();
    request.settings.setDefaultProperties();
    request.details = QStringLiteral("Oakridge Stud\nEmail: ann@example.com");
    request.footerText = QStringLiteral("Created with Velmoran Ostrevane Software");
    const QString path = QDir(folder.path()).filePath(QStringLiteral("page.html"));
    qsizetype chars = 0;
    qsizetype ancestors = 0;
    for (auto _ : state) {
        const designerpage::PageBuild build = designerpage::createHtmlText(*herd.herd(), publicVar.frmPrintIsOpen,
                                                                           herd.herd()->pictures().get(), request);
        if (!build.ok) state.SkipWithError("the page failed");
        if (!web::writeHtmlToFile(path, build.html, QStringLiteral("silent"))) state.SkipWithError("not written");
        chars = build.html.size();
        ancestors = std::count_if(build.tree.cbegin() + 1, build.tree.cend(), [](const QString& id) { return !id.isEmpty(); });
    }
    state.counters["pageChars"] = static_cast<double>(chars);
    state.counters["ancestors"] = static_cast<double>(ancestors);
}
BENCHMARK(BM_DesignerPageTwelveGenerations)->Unit(benchmark::kMillisecond);

} // namespace
