// Start-up to the first shown main window: the program is launched, offscreen
// and with a fresh HOME each time, and reports how long it took from entering
// main() until the event loop ran with the window shown. The process launch is
// measured too, as wall time around the whole run.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString programPath()
{
    const QByteArray fromEnv = qgetenv("OSTREVANE_EXE");
    if (!fromEnv.isEmpty()) return QString::fromLocal8Bit(fromEnv);
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../src/ostrevane"));
}

void BM_StartupToFirstWindow(benchmark::State& state)
{
    const QString program = programPath();
    if (!QFileInfo(program).isExecutable()) {
        state.SkipWithError("ostrevane not found; set OSTREVANE_EXE");
        return;
    }
    double insideMs = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess process;
        process.setProcessEnvironment(env);
        state.ResumeTiming();

        process.start(program, {QStringLiteral("--startup-timing")});
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("the program did not start");
            return;
        }
        state.PauseTiming();
        insideMs += process.readAllStandardOutput().trimmed().toLongLong() / 1000.0;
        ++runs;
        state.ResumeTiming();
    }
    if (runs > 0) state.counters["main_to_window_ms"] = insideMs / runs;
}
BENCHMARK(BM_StartupToFirstWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
