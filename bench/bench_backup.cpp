// How long the window stands still ("longest_gap_ms") while whole herd files
// are copied: a backup of the data folder (the open herd, a second copy of it
// and a folder of pictures) into a folder of its own, a Duplicate of the open
// herd, and a herd file dropped on the open page from another folder. The
// copies are made as the main window makes them, the program's wait window
// installed; "run_ms" is how long each takes. Figures are in the closing
// notes of the issues that asked for them.

#include "benchherd.h"
#include "guigap.h"

#include "data/herd/backup.h"
#include "data/herd/herd.h"
#include "widgets/backupdialogs.h"
#include "widgets/frmwait.h"
#include "widgets/publicvar.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/openpage.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

constexpr int pictureCount = 200;
constexpr int pictureBytes = 256 * 1024;

// Pictures of the data folder, new each time so that the backup copies them all.
bool writePictures(const QString& folder, int round)
{
    if (!QDir().mkpath(folder)) return false;
    const QByteArray bytes(pictureBytes, char('a' + round % 26));
    for (int i = 0; i < pictureCount; ++i) {
        QFile file(QDir(folder).filePath(QStringLiteral("picture%1.jpg").arg(i)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
    }
    return true;
}

void BM_BackupDataFolder(benchmark::State& state)
{
    frmWaitReporter::install();
    benchherd::MainWindowHerd herd;
    if (!herd.openCopy("backupherd.qbx")) return state.SkipWithError("the herd did not open");
    // A second database of the data folder, as a breeder keeps an older herd beside.
    const QString second = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("backupsecond.qbx"));
    QFile::remove(second);
    if (!QFile::copy(benchherd::herdFile(), second)) return state.SkipWithError("the second herd was not copied");
    const std::shared_ptr<Herd> open = herd.herd();
    guigap::Measured longest;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!writePictures(open->folders().pictures, round++)) return state.SkipWithError("no pictures written");
        QTemporaryDir into;
        state.ResumeTiming();
        const guigap::Measured run = guigap::whileRunning(
            [&] { backupOptions::backupQuietly(into.path(), backupDialogs::programSources(open.get())); },
            [] { return true; });
        if (run.longestGapMs > longest.longestGapMs) longest = run;
        state.PauseTiming();
        const QString dated = QDir(backupOptions::backupRoot(into.path())).filePath(
            backupOptions::datedFolderName(QDate::currentDate(), 0));
        if (!QFileInfo(QDir(dated).filePath(QStringLiteral("backupherd.qbx"))).isFile())
            return state.SkipWithError("the backup holds no copy of the herd");
        state.ResumeTiming();
    }
    QFile::remove(second);
    guigap::report(state, longest);
}
BENCHMARK(BM_BackupDataFolder)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// A Duplicate of the open herd (Arg 0) or the herd file dropped from another
// folder (Arg 1), each into the data folder.
void BM_CopyWholeHerdFile(benchmark::State& state)
{
    const bool drop = state.range(0) == 1;
    frmWaitReporter::install();
    benchherd::MainWindowHerd herd;
    if (!herd.openCopy("copiedherd.qbx")) return state.SkipWithError("the herd did not open");
    const QString file = herd.herd()->path();
    QTemporaryDir outside;
    const QString dropped = outside.filePath(QStringLiteral("droppedherd.qbx"));
    if (drop && !QFile::copy(benchherd::herdFile(), dropped)) return state.SkipWithError("no file to drop");
    const QString target = QDir(publicVar.VelmoranFolder)
                               .filePath(drop ? QStringLiteral("droppedherd.qbx") : QStringLiteral("copiedherd(1).qbx"));
    guigap::Measured longest;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(target);
        state.ResumeTiming();
        const guigap::Measured run = guigap::whileRunning(
            [&] {
                if (drop)
                    herd.window().openPage().fmeLinks_DropObject({dropped});
                else
                    herd.window().openPage().duplicateDatabase(file);
            },
            [] { return true; });
        if (run.longestGapMs > longest.longestGapMs) longest = run;
        state.PauseTiming();
        if (!QFileInfo(target).isFile()) return state.SkipWithError("no copy was made");
        state.ResumeTiming();
    }
    QFile::remove(target);
    guigap::report(state, longest);
}
BENCHMARK(BM_CopyWholeHerdFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace
