// Saving one animal's record on the 50,000-animal herd with the auto-save
// copy on, the saves a second apart as a user's are: the copy for the next
// action is made in the background after each save, so the save itself waits
// for no copy. The same save with the copy off is the yardstick, and the time
// one whole copy takes (what a save waiting for it would add) is reported
// beside it.

#include "benchherd.h"

#include "base/programsettings.h"
#include "widgets/publicvar.h"
#include "data/herd/connectdata.h"
#include "data/db/dataconnect.h"
#include "data/db/recordset.h"
#include "data/db/undodata.h"
#include "data/db/user.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <optional>

namespace {

using benchherd::herdFile;

// Opens a copy of the herd as the open routine does: the undo copy first,
// and what the opening writes (the indexes an older file lacks) copied
// beside for the first save.
std::shared_ptr<Herd> openHerdCopy(const QString& path, bool autoSave)
{
    QFile::remove(path);
    if (!QFile::copy(herdFile(), path)) return nullptr;
    const std::optional<undoData::FileStamp> asItWas = undoData::fileStamp(path);
    (void)undoData::start(path, true);
    undoData::waitForFinished();
    std::shared_ptr<Herd> herd = benchherd::openHerd(path);
    if (!herd) return nullptr;
    herd->user().autoSave = autoSave ? QStringLiteral("True") : QStringLiteral("False");
    undoData::openingWritten(herd->connection(), herd->user(), asItWas);
    return herd;
}

bool saveNotes(const Herd& herd, const QString& id, const QString& notes)
{
    const auto rs = dataConnect::GetRecordset(herd.connection(), QStringLiteral("SELECT * FROM tree WHERE id = ?"), {id});
    if (!rs || !rs->edit() || !rs->setValue(QStringLiteral("notes"), notes)) return false;
    return dataConnect::UpdateEdits(herd.connection(), herd.user(), rs.get(), false);
}

// The time of one whole copy; none when the copy failed.
std::optional<double> wholeCopyMilliseconds(const QString& path)
{
    QTemporaryDir elsewhere;
    QElapsedTimer timer;
    timer.start();
    QString reason;
    if (undoData::copyWhenNewer(path, elsewhere.path(), programSettings::databaseKey(), &reason)
        != undoData::CopyResult::Copied) {
        std::fprintf(stderr, "the whole copy was not made: %s\n", qPrintable(reason));
        return std::nullopt;
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_SaveOneRecord(benchmark::State& state)
{
    const bool autoSave = state.range(0) != 0;
    benchherd::ProgramFolders folders;
    const QString path = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Herd.qbx"));
    const std::shared_ptr<Herd> herd = openHerdCopy(path, autoSave);
    if (!herd) {
        state.SkipWithError("the herd copy did not open");
        return;
    }
    int saved = 0;
    for (auto _ : state) {
        QThread::sleep(1);  // the user's pace; not counted
        QElapsedTimer timer;
        timer.start();
        const bool ok = saveNotes(*herd, QString::number(1 + (saved * 7919) % benchherd::herdSize()),
                                  QStringLiteral("Weighed %1").arg(saved));
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (!ok) {
            state.SkipWithError("a save failed");
            break;
        }
        ++saved;
    }
    undoData::waitForFinished();
    if (const std::optional<double> copyMs = wholeCopyMilliseconds(path))
        state.counters["whole_copy_ms"] = *copyMs;
    else
        state.SkipWithError("the whole copy was not made");
    benchherd::closeHerd(*herd);
}
BENCHMARK(BM_SaveOneRecord)
    ->ArgName("autosave")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);

} // namespace
