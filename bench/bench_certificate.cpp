// The Basic certificate of an animal with five full generations on the
// 50,000-animal herd: into the designer's preview picture (the first render
// of the run, then warm ones) and into its one-page PDF.

#include "benchherd.h"
#include "certificatepages.h"

#include "engine/certificate/certificateoutput.h"
#include "engine/certificate/mastertemplates.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <optional>

namespace {

// Basic's page for the animal, with a half-transparent logo.
certificate::Certificate basicCertificate(const std::shared_ptr<Herd>& herd, const QString& id)
{
    certificate::Certificate c =
        certificatepages::pageFor(herd, certificate::masterTemplateValues(certificate::MasterTemplate::Basic), id);
    QImage logo(400, 300, QImage::Format_ARGB32);
    logo.fill(QColor(30, 60, 120, 200));
    c.logo = logo;
    return c;
}

struct CertificateHerd {
    bool ready = false;
    certificate::Certificate certificate;

    CertificateHerd()
    {
        const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
        if (!herd) return;
        const QString id = certificatepages::fullyPedigreedAnimal(*herd);
        if (id.isEmpty()) return;
        // The page keeps the herd's connection and settings it reads.
        certificate = basicCertificate(herd, id);
        ready = true;
    }
};

CertificateHerd& herd()
{
    static CertificateHerd shared;
    return shared;
}

// The first render of the run: fonts, built-in pictures and the database's
// pages are read for it.
void BM_CertificatePreviewCold(benchmark::State& state)
{
    if (!herd().ready) {
        state.SkipWithError("no fully pedigreed animal in the herd");
        return;
    }
    for (auto _ : state) {
        certificate::RenderResult result;
        benchmark::DoNotOptimize(certificate::renderPreview(herd().certificate, &result));
        if (!result) state.SkipWithError(result.message().toUtf8().constData());
    }
}
BENCHMARK(BM_CertificatePreviewCold)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CertificatePreview(benchmark::State& state)
{
    if (!herd().ready) {
        state.SkipWithError("no fully pedigreed animal in the herd");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(certificate::renderPreview(herd().certificate));
}
BENCHMARK(BM_CertificatePreview)->Unit(benchmark::kMillisecond);

void BM_CertificatePdf(benchmark::State& state)
{
    QTemporaryDir folder;
    if (!herd().ready || !folder.isValid()) {
        state.SkipWithError("no fully pedigreed animal in the herd");
        return;
    }
    const QString path = folder.filePath(QStringLiteral("certificate.pdf"));
    for (auto _ : state) {
        const certificate::OutputResult result = certificate::writeCertificatePdf(herd().certificate, path);
        if (!result) state.SkipWithError(result.error.toUtf8().constData());
    }
}
BENCHMARK(BM_CertificatePdf)->Unit(benchmark::kMillisecond);

} // namespace
