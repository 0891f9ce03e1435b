// Benchmarks of the text paths every window takes: the language look-up and
// the stored-text conversion.

#include "widgets/publicvar.h"
#include "base/language.h"
#include "base/languagedictionary.h"
#include "base/validate.h"

#include "base/allocator.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <unistd.h>

namespace {

std::shared_ptr<LanguageDictionary> makeDictionary(int entries)
{
    auto dictionary = std::make_shared<LanguageDictionary>();
    for (int i = 0; i < entries; ++i) {
        dictionary->insert(QStringLiteral("Program text %1").arg(i), QStringLiteral("Texte %1").arg(i));
    }
    return dictionary;
}

void BM_LanguageGl(benchmark::State& state)
{
    publicVar.dictLanguage = makeDictionary(static_cast<int>(state.range(0)));
    const QString hit = QStringLiteral("PROGRAM TEXT 42");
    const QString miss = QStringLiteral("Not translated");
    for (auto _ : state) {
        benchmark::DoNotOptimize(language::gl(hit));
        benchmark::DoNotOptimize(language::gl(miss));
    }
    publicVar.dictLanguage.reset();
}
BENCHMARK(BM_LanguageGl)->Arg(100)->Arg(5000);

void BM_LanguageGe(benchmark::State& state)
{
    publicVar.dictLanguage = makeDictionary(static_cast<int>(state.range(0)));
    const QString substitute = QStringLiteral("texte 4000");
    for (auto _ : state) benchmark::DoNotOptimize(language::ge(substitute));
    publicVar.dictLanguage.reset();
}
BENCHMARK(BM_LanguageGe)->Arg(5000);

void BM_StoredFormRoundTrip(benchmark::State& state)
{
    const QString name = QStringLiteral("Ch. O'Malley's Pride & Joy: 2nd @ Crufts 50%");
    for (auto _ : state) benchmark::DoNotOptimize(validate::rpa(validate::rma(name), false));
}
BENCHMARK(BM_StoredFormRoundTrip);

} // namespace

int main(int argc, char** argv)
{
    // As the program itself does.
    allocator::keepLargeBlocksApart();
    // The main window benchmarks need widgets, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The calendar page view: before the application object, and without the
    // browser's sandbox, which refuses to run as root.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
