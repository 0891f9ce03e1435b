// The print designer on the 50,000-animal herd: opening it (the lists, the
// Basic template, the layout surface filled and the first preview drawn),
// one control change to its redrawn preview, and one template switch.

#include "benchherd.h"
#include "data/lineage/herdcaches.h"

#include "data/animals/animal.h"
#include "data/lineage/pedigreegraph.h"
#include "widgets/publicvar.h"
#include "windows/printdesigner/frmprint.h"
#include "windows/printdesigner/frmreposition.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

// A young animal of the herd with its parents recorded: a full pedigree.
QString pedigreedAnimal(const Herd& herd)
{
    const PedigreeGraph& graph = *herd.pedigree().current();
    for (int node = graph.size() - 1; node >= 0; --node)
        if (graph.hasRow(node) && graph.sire(node) >= 0 && graph.dam(node) >= 0) return graph.id(node);
    return {};
}

// The herd open, its animal current, messages printed, a data folder of its own.
class DesignerHerd {
public:
    DesignerHerd() : previous_(messages::setHandler(std::make_unique<benchherd::PrintedMessages>()))
    {
        // The data folder first: the herd's folders are the program's at its opening.
        publicVar.VelmoranFolder = folder_.path();
        herd_ = benchherd::openBenchHerd();
        ok_ = herd_ != nullptr;
        if (!ok_) return;
        publicVar.A = std::make_shared<Animal>();
        publicVar.A->setAnimal(herd_->connection(), herd_->user(), pedigreedAnimal(*herd_), true, herd_->pictures().get());
    }
    ~DesignerHerd()
    {
        close();
        if (frmReposition* arrange = designer::frmRepositionIfOpen()) arrange->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        messages::setHandler(std::move(previous_));
    }
    bool ok() const { return ok_; }

    frmPrint* open()
    {
        publicVar.frmPrintIsOpen = true;
        frmPrint* designer = designer::frmPrint(herd_);
        designer->flushPreview();
        return designer;
    }
    void close()
    {
        if (frmPrint* designer = designer::frmPrintIfOpen()) designer->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    std::unique_ptr<messages::Handler> previous_;
    QTemporaryDir folder_;
    std::shared_ptr<Herd> herd_;
    bool ok_ = false;
};

void BM_DesignerOpen(benchmark::State& state)
{
    DesignerHerd herd;
    if (!herd.ok()) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(herd.open());
        state.PauseTiming();
        herd.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DesignerOpen)->Unit(benchmark::kMillisecond);

// A move of the picture size slider to the preview drawn anew.
void BM_DesignerControlChange(benchmark::State& state)
{
    DesignerHerd herd;
    if (!herd.ok()) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    frmPrint* designer = herd.open();
    int size = 100;
    for (auto _ : state) {
        designer->sldPicSize->setValue(size = size == 100 ? 120 : 100);
        designer->flushPreview();
    }
}
BENCHMARK(BM_DesignerControlChange)->Unit(benchmark::kMillisecond);

// A master template chosen to the preview drawn anew.
void BM_DesignerTemplateSwitch(benchmark::State& state)
{
    DesignerHerd herd;
    if (!herd.ok()) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    frmPrint* designer = herd.open();
    bool basic = false;
    for (auto _ : state) {
        designer->makePreset(basic ? QStringLiteral("Basic") : QStringLiteral("5g (Box)"));
        basic = !basic;
        designer->flushPreview();
    }
}
BENCHMARK(BM_DesignerTemplateSwitch)->Unit(benchmark::kMillisecond);

// A drag of the slider: twenty moves, one refill and one redrawn preview.
void BM_DesignerSliderDrag(benchmark::State& state)
{
    DesignerHerd herd;
    if (!herd.ok()) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    frmPrint* designer = herd.open();
    int start = 100;
    for (auto _ : state) {
        start = start == 100 ? 120 : 100;
        for (int step = 0; step < 20; ++step) designer->sldPicSize->setValue(start + step);
        designer->flushPreview();
    }
}
BENCHMARK(BM_DesignerSliderDrag)->Unit(benchmark::kMillisecond);

} // namespace
