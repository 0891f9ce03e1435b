// Every master template's certificate of an animal with five full
// generations on the 50,000-animal herd, into the designer's preview picture.

#include "benchherd.h"
#include "certificatepages.h"

#include "engine/certificate/certificaterenderer.h"
#include "engine/certificate/mastertemplates.h"

#include <benchmark/benchmark.h>

namespace {

using certificate::MasterTemplate;

// The bench herd, open for the whole run; null when it did not open.
const std::shared_ptr<Herd>& openHerd()
{
    static const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    return herd;
}

const QString& herdAnimal()
{
    static const QString id = openHerd() ? certificatepages::fullyPedigreedAnimal(*openHerd()) : QString();
    return id;
}

void BM_MasterTemplatePreview(benchmark::State& state)
{
    if (herdAnimal().isEmpty()) {
        state.SkipWithError("no fully pedigreed animal in the herd");
        return;
    }
    const auto master = static_cast<MasterTemplate>(state.range(0));
    const certificate::Certificate page =
        certificatepages::pageFor(openHerd(), certificate::masterTemplateValues(master), herdAnimal());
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
