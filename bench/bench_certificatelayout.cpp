// The five-generation chart as the certificate layout surface, on the
// 50,000-animal herd: the print-mode fill (every box's template with the
// animal's values put in), the certificate's backdrop, one drag step with
// its repaint, the designer's position list both ways and the page-wide
// layout passes.

#include "benchherd.h"
#include "data/lineage/herdcaches.h"

#include "data/lineage/pedigreegraph.h"
#include "data/certificate/printsettings.h"
#include "widgets/publicvar.h"
#include "engine/charts/certificatelabels.h"
#include "engine/charts/chartfill.h"
#include "engine/charts/chartlayout.h"
#include "engine/charts/fivegenerationchart.h"
#include "engine/charts/positionlist.h"
#include "widgets/ccpedigree.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <vector>

namespace {

// Animals with both parents recorded, spread over the herd.
std::vector<QString> pedigreedAnimals(const PedigreeGraph& graph, int count)
{
    std::vector<QString> ids;
    for (int node = graph.size() - 1; node >= 0 && static_cast<int>(ids.size()) < count; node -= 7) {
        if (graph.hasRow(node) && graph.sire(node) >= 0 && graph.dam(node) >= 0) ids.push_back(graph.id(node));
    }
    return ids;
}

// While the designer is open, for the length of one benchmark.
struct PrintModeOn {
    PrintModeOn() { publicVar.frmPrintIsOpen = true; }
    ~PrintModeOn() { publicVar.frmPrintIsOpen = false; }
};

// A print-mode fill: the ancestor array, then each shown box's generation
// template filled for its animal (two lines per box here).
void BM_CertificateFill(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    const auto animals = pedigreedAnimals(*herd->pedigree().current(), 200);
    PrintSettings settings;
    settings.setDefaultProperties();
    charts::ChartModel chart(charts::fiveGeneration::items());
    charts::FillOptions options;
    options.view = charts::DetailsOnMouseOver;  // no common-ancestor search: the texts alone
    options.printMode = true;
    options.generationTemplates = settings.generationTemplates();
    options.generationTemplates[0] = QStringLiteral("[prefix] [name] [suffix]\n[colour] [dob]");
    options.herd = *herd;
    options.designerOpen = true;
    std::size_t next = 0;
    for (auto _ : state) charts::processTree(chart, herd->connection(), animals[next++ % animals.size()], options);
}
BENCHMARK(BM_CertificateFill)->Unit(benchmark::kMillisecond);

// The backdrop of the arrange window's surface from a scanned A4 background
// and an overlay.
void BM_CertificateBackdrop(benchmark::State& state)
{
    QImage background(2480, 3508, QImage::Format_RGB32);
    background.fill(QColor(240, 230, 200));
    QImage overlay(1240, 1754, QImage::Format_ARGB32);
    overlay.fill(Qt::transparent);
    for (auto _ : state) benchmark::DoNotOptimize(charts::makeBackdrop(QSize(955, 669), background, overlay));
}
BENCHMARK(BM_CertificateBackdrop)->Unit(benchmark::kMillisecond);

// One drag step of a label on the surface and the repaint it asks for, with
// the backdrop and a layout that parks columns far off the page.
void BM_LayoutSurfaceDragStep(benchmark::State& state)
{
    const PrintModeOn printMode;
    ccPedigree surface(ccPedigree::Surface::CertificateLayout, nullptr);
    surface.resize(955, 669);
    QImage background(1200, 1700, QImage::Format_RGB32);
    background.fill(QColor(240, 230, 200));
    surface.FillBackground(background);
    charts::moveLabelsAndBrackets(surface.model(), 3);
    surface.model().item(charts::Family::Box, 40)->place.left = -2147482645;
    const auto send = [&surface](QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, point, surface.mapToGlobal(point), button, held, Qt::NoModifier);
        QApplication::sendEvent(&surface, &event);
    };
    const QPoint grip(310, 30);  // on the name label
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    QImage canvas(955, 669, QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        ++step;
        send(QEvent::MouseMove, grip + QPoint(step % 2, 0), Qt::NoButton, Qt::LeftButton);
        surface.render(&canvas);
    }
    send(QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_LayoutSurfaceDragStep)->Unit(benchmark::kMillisecond);

// What the designer does with the layout at each update and preview: the
// position list read out and applied again.
void BM_PositionListRoundTrip(benchmark::State& state)
{
    charts::ChartModel chart(charts::fiveGeneration::items());
    charts::moveLabelsAndBrackets(chart, 3);
    for (auto _ : state) {
        QString list = charts::getObjectPositions(chart.items());
        charts::AssignObjectPosition(chart.items(), list);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_PositionListRoundTrip)->Unit(benchmark::kMicrosecond);

// One press of a compress button and one parking pass.
void BM_LayoutPasses(benchmark::State& state)
{
    charts::ChartModel chart(charts::fiveGeneration::items());
    charts::moveLabelsAndBrackets(chart, 2);
    for (auto _ : state) {
        charts::compressVertical(chart, 1, 669);
        charts::compressHorizontal(chart, -1, 955);
        charts::showHiddenControls(chart, 669);
    }
}
BENCHMARK(BM_LayoutPasses)->Unit(benchmark::kMicrosecond);

} // namespace
