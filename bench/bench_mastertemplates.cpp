// Every master template's certificate of an animal with five full
// generations on the 50,000-animal herd, into the designer's preview picture.

#include "benchherd.h"

#include "data/pedigreegraph.h"
#include "data/publicvar.h"
#include "engine/certificate/certificatepictures.h"
#include "engine/certificate/certificaterenderer.h"
#include "engine/certificate/mastertemplates.h"
#include "engine/certificate/storedtemplates.h"
#include "engine/charts/certificatelabels.h"
#include "engine/charts/chartfill.h"
#include "engine/charts/fivegenerationchart.h"
#include "engine/charts/positionlist.h"
#include "engine/pedigree/familytree.h"

#include <benchmark/benchmark.h>

namespace {

using certificate::MasterTemplate;

// The last animal of the herd whose five generations of ancestors are all recorded.
QString fullyPedigreedAnimal()
{
    const auto graph = pedigreeGraph::current();
    for (int node = graph->size() - 1; node >= 0; --node) {
        if (!graph->hasRow(node) || graph->sire(node) < 0 || graph->dam(node) < 0) continue;
        QStringList boxes;
        Family_Tree::FillFamilyArray(graph->id(node), boxes, 62, QString(), QString(), false, false);
        if (boxes.size() >= 63 && !boxes.mid(0, 63).contains(QString())) return graph->id(node);
    }
    return {};
}

// The page as the designer draws it after the master was applied: the layout
// surface filled for the animal in print mode, the master's layout on it.
certificate::Certificate masterCertificate(MasterTemplate master, const QString& id)
{
    const certificate::TemplateValues values = certificate::masterTemplateValues(master);
    certificate::Certificate page;
    page.settings = certificate::settingsFrom(values);
    const bool wasOpen = publicVar.frmPrintIsOpen;
    publicVar.frmPrintIsOpen = true;
    charts::ChartModel chart(charts::fiveGeneration::items());
    charts::FillOptions options;
    options.view = charts::DetailsOnMouseOver;
    options.printMode = true;
    options.generationTemplates = page.settings.generationTemplates();
    charts::processTree(chart, id, options);
    charts::CertificateTexts texts;
    texts.boldTitle = QStringLiteral("Oakridge Stud");
    texts.name = QStringLiteral("Certificate animal");
    texts.association = QStringLiteral("National Breed Club");
    texts.customDetails[0] = page.settings.otherDetails;
    texts.customDetails[1] = page.settings.otherDetails_1;
    texts.certification = page.settings.signed_;
    texts.plainText = page.settings.plainText;
    charts::fillDetails(chart, texts);
    publicVar.frmPrintIsOpen = wasOpen;
    QString positions = values.objectPositions;
    charts::AssignObjectPosition(chart.items(), positions);
    page.layout = certificate::snapshotOf(chart, QSize(955, 669));
    page.background = certificate::backgroundPicture(page.settings);
    page.animalId = id;
    return page;
}

const QString& herdAnimal()
{
    static const QString id = benchherd::connectHerd() ? fullyPedigreedAnimal() : QString();
    return id;
}

void BM_MasterTemplatePreview(benchmark::State& state)
{
    if (herdAnimal().isEmpty()) {
        state.SkipWithError("no fully pedigreed animal in the herd");
        return;
    }
    const auto master = static_cast<MasterTemplate>(state.range(0));
    const certificate::Certificate page = masterCertificate(master, herdAnimal());
    state.SetLabel(certificate::MasterTemplateNames().name(master).toStdString());
    certificate::renderPreview(page); // pictures and fonts read once before timing
    for (auto _ : state) {
        certificate::RenderResult result;
        benchmark::DoNotOptimize(certificate::renderPreview(page, &result));
        if (!result) state.SkipWithError(result.message().toUtf8().constData());
    }
}
BENCHMARK(BM_MasterTemplatePreview)->DenseRange(0, int(MasterTemplate::FiveGenerationsBox))->Unit(benchmark::kMillisecond);

} // namespace
