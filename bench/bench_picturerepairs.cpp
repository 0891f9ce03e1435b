// The picture commands of the repair window over the generated herd, and the
// opening of the herd as a file of an old version (every upgrade step due).
// The picture commands report the longest time the GUI thread went without
// an event-loop turn while they ran ("longest_gap_ms").

#include "benchherd.h"
#include "data/lineage/herdcaches.h"

#include "base/programsettings.h"
#include "data/lineage/animalsdictionary.h"
#include "data/db/database.h"
#include "data/pictures/displaygraphics.h"
#include "data/pictures/storedphotos.h"
#include "widgets/publicvar.h"
#include "data/db/undodata.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/repair/picturepasses.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace {

namespace passes = repairWindow::picturePasses;

// Runs a pass to its end while a 5 ms timer notes every event-loop turn.
qint64 runMeasuringGaps(const std::function<void(QObject*, passes::Done)>& start, repair::Outcome& outcome)
{
    // Every lambda here captures these locals by reference, so the function may not return before
    // the pass has called its callback; the wait below ensures that.
    QObject owner;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    // The clock's reading at the latest tick. It starts at zero, so the first gap runs from the
    // start of the clock and includes whatever the pass does before the loop turns. Ticks at 5, 10
    // and 48 ms leave a longest gap of 38.
    qint64 last = 0;
    qint64 longest = 0;
    QTimer beat;
    // With a tick due each 5 ms, even an idle loop gives gaps of about 5 ms, so results near that
    // mean the pass hardly held the thread.
    beat.setInterval(5);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    beat.start();
    bool ended = false;
    // The callback may come before `start` returns or later from the loop; `ended` tells the two
    // cases apart.
    start(&owner, [&](repair::Outcome result) {
        outcome = std::move(result);
        ended = true;
        loop.quit();
    });
    longest = std::max(longest, clock.elapsed() - last);  // the synchronous start
    // A pass that has already ended must not enter the loop: quitting a loop that isn't running
    // has no effect, so exec() would then wait for a quit that had already gone by.
    if (!ended) loop.exec();
    // Counts the stretch from the last tick to the end of the pass, which no further tick would
    // note.
    longest = std::max(longest, clock.elapsed() - last);
    return longest;
}

// Only the call that opens the herd is timed; making the file and lowering its stored version
// happen while the timer is paused.
void BM_OpenHerdStoredAtVersion80000(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    for (auto _ : state) {
        state.PauseTiming();
        if (const std::shared_ptr<Herd> open = herd.herd()) open->animals().cancel();
        const QString copy = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Old.qbx"));
        // QFile::copy refuses to overwrite, so the copy of the round before has to go first.
        QFile::remove(copy);
        bool ready = QFile::copy(benchherd::herdFile(), copy);
        if (ready) {
            // This connection lives only in the inner block, so it is destroyed before the timed
            // opening of the same file.
            db::Connection c;
            ready = c.open(copy, programSettings::databaseKey())
                    && c.exec(QStringLiteral("UPDATE settings SET Version = '80000'"));
        }
        if (!ready) {
            state.SkipWithError("the old herd could not be made");
            // Leaves the loop rather than the function, so the waiting and cancelling at the end
            // still run.
            break;
        }
        state.ResumeTiming();
        if (!herd.open(copy)) {
            state.SkipWithError("the herd did not open");
            break;
        }
    }
    state.counters["animals"] = benchherd::herdSize();
    undoData::waitForFinished();
    if (const std::shared_ptr<Herd> open = herd.herd()) open->animals().cancel();
}
// The count is fixed because each round also copies the whole herd file, which costs real time
// though it isn't in the result.
BENCHMARK(BM_OpenHerdStoredAtVersion80000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A stored photo of a usual size, as JPEG; empty when it cannot be made.
QByteArray samplePhoto()
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    // A buffer has no file name to take the format from, so it is named here. Saving fails when Qt
    // has no JPEG writer, and the callers then skip their benchmark.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPEG")) return {};
    return jpeg;
}

// An upper limit: a herd with fewer animals gets one picture for each animal.
constexpr int storedPictures = 5000;

// Stores the photo for each of the first `storedPictures` animals, in one
// transaction; `captioned` names each after its animal.
bool storePhotos(db::Connection& c, const QByteArray& jpeg, bool captioned)
{
    // `stored` carries the first failure onward: once it is false, the remaining inserts and the
    // commit are skipped and the caller gets false.
    bool stored = c.begin();
    db::Statement ids = c.prepare(QStringLiteral("SELECT id FROM tree ORDER BY id LIMIT %1").arg(storedPictures));
    // The ids are read to the end before the first insert, so no query is still being stepped
    // while rows are written.
    QStringList animals;
    while (ids.step() == db::Statement::Step::Row) animals << ids.text(0);
    for (const QString& id : animals)
        stored = stored && c.exec(QStringLiteral("INSERT INTO pictures (nameId, pic0, pic0caption) VALUES (?, ?, ?)"),
                                  {id, jpeg, captioned ? QVariant(QStringLiteral("no ") + id) : QVariant()});
    return stored && c.commit();
}

void BM_CopyAllDatabasePicturesToFile(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    const QByteArray jpeg = samplePhoto();
    if (jpeg.isEmpty()) return state.SkipWithError("no JPEG");
    qint64 longest = 0;
    qint64 compactMs = 0;
    int written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (const std::shared_ptr<Herd> open = herd.herd()) open->animals().cancel();
        if (!herd.openCopy("pictures.qbx")) return state.SkipWithError("the herd did not open");
        const QString folder = displayGraphics::imageFolder(publicVar.VelmoranFolder);
        // Starts from an empty folder, so files left by an earlier round or benchmark can't meet
        // the names this pass writes.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        herd.herd()->buildPictures();
        // The caption keeps the files of animals of one name apart.
        if (!storePhotos(herd.herd()->connection(), jpeg, true)) return state.SkipWithError("the pictures could not be stored");
        state.ResumeTiming();
        repair::Outcome outcome;
        passes::Options options;
        options.herd = herd.herd();
        // Wraps the compaction to time it separately. It runs within the pass, so "compact_ms" is
        // a part of the benchmark's time and not an addition to it; it stays 0 if the pass never
        // calls this.
        options.compact = [&compactMs](db::Connection& connection) {
            QElapsedTimer compacting;
            compacting.start();
            displayGraphics::compact(connection);
            compactMs = compacting.elapsed();
        };
        longest = std::max(longest, runMeasuringGaps(
                                        [&options](QObject* owner, passes::Done done) {
                                            passes::copyStoredToFiles(owner, options, std::move(done));
                                        },
                                        outcome));
        if (outcome.failed()) return state.SkipWithError(outcome.error.toStdString().c_str());
        written = outcome.changed;
    }
    state.counters["pictures"] = written;
    state.counters["compact_ms"] = static_cast<double>(compactMs);
    state.counters["longest_gap_ms"] = static_cast<double>(longest);
    undoData::waitForFinished();
    if (const std::shared_ptr<Herd> open = herd.herd()) open->animals().cancel();
}
BENCHMARK(BM_CopyAllDatabasePicturesToFile)->Unit(benchmark::kMillisecond)->Iterations(1);

// The compaction after the stored pictures went: how often it told how far
// it had come on the way ("reports"), and the largest part of the file it
// wrote between two reports ("largest_step_permille"), beside its time.
void BM_CompactionReportsAsItGoes(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    const QByteArray jpeg = samplePhoto();
    if (jpeg.isEmpty()) return state.SkipWithError("no JPEG");
    int reports = 0;
    qint64 largestStep = 0;
    qint64 compactMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (const std::shared_ptr<Herd> open = herd.herd()) open->animals().cancel();
        if (!herd.openCopy("compaction.qbx")) return state.SkipWithError("the herd did not open");
        db::Connection& c = herd.herd()->connection();
        // Half of them go, as after a copy stopped half-way.
        const bool seeded =
            storePhotos(c, jpeg, false) && c.exec(QStringLiteral("UPDATE pictures SET pic0 = NULL WHERE id % 2 = 0"));
        if (!seeded) return state.SkipWithError("the pictures could not be stored");
        // The compaction gets a connection of its own to the herd's file, opened before timing
        // resumes so that its cost stays out of the result.
        db::Connection worker;
        QByteArray used;
        if (!db::openUnderKeyOrPlain(worker, c.path(), programSettings::databaseKey(), used, false))
            return state.SkipWithError("no worker connection");
        state.ResumeTiming();
        // Atomics let the reports arrive on another thread than the one reading the totals. Each
        // update reads and then stores, which relies on reports coming one at a time.
        std::atomic<int> told{0};
        std::atomic<qint64> last{0};
        std::atomic<qint64> largest{0};
        QElapsedTimer clock;
        clock.start();
        QString error;
        const bool compacted = displayGraphics::compactOn(worker, error, [&](qint64 written, qint64 size) {
            // Progress in thousandths of the file; the lower bound of 1 avoids dividing by zero
            // for a size of 0. With a size of 20,000, reports at 5,000 and 9,000 give 250 and 450,
            // so the steps are 250 and 200. What is written after the last report enters no step.
            const qint64 permille = written * 1000 / std::max<qint64>(size, 1);
            largest.store(std::max(largest.load(), permille - last.load()));
            last.store(permille);
            ++told;
        });
        compactMs = clock.elapsed();
        if (!compacted) return state.SkipWithError(error.toStdString().c_str());
        reports = told.load();
        largestStep = largest.load();
    }
    state.counters["reports"] = reports;
    state.counters["largest_step_permille"] = static_cast<double>(largestStep);
    state.counters["compact_ms"] = static_cast<double>(compactMs);
    undoData::waitForFinished();
    if (const std::shared_ptr<Herd> open = herd.herd()) open->animals().cancel();
}
BENCHMARK(BM_CompactionReportsAsItGoes)->Unit(benchmark::kMillisecond)->Iterations(1);

// Times the renaming over a folder of 50,000 one-byte files; the pass goes by their names, and the
// content is no real picture.
void BM_AddPrefixesToPictureNames(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    qint64 longest = 0;
    int renamed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (const std::shared_ptr<Herd> open = herd.herd()) open->animals().cancel();
        // Every animal gets a prefix, and one old picture file without it.
        if (!herd.openCopy("prefixes.qbx", QStringLiteral("UPDATE tree SET prefix = 'Kel'")))
            return state.SkipWithError("the herd did not open");
        const QString folder = displayGraphics::imageFolder(publicVar.VelmoranFolder);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        // 50,000 files over the herd's names: slots and captions apart.
        db::Statement names = herd.herd()->connection().prepare(QStringLiteral("SELECT DISTINCT name FROM tree"));
        // Animals can share a name, and the file names are built from the name alone, so a
        // repeated name would produce the same files again.
        QStringList distinct;
        while (names.step() == db::Statement::Step::Row) distinct << names.text(0);
        int files = 0;
        // `n` walks through all names once per round, and `files` counts only those really
        // written. With 1,000 names, n = 2,500 gives name 500 in round 2, ending in "(2)[2]".
        // Round 9 returns to slot 0, but its caption 9 keeps the file apart from that of round 0.
        // The check for an empty list also prevents a remainder by zero.
        for (int n = 0; !distinct.isEmpty() && files < 50000; ++n) {
            const QString name = distinct.at(n % distinct.size());
            const int round = n / static_cast<int>(distinct.size());
            QFile file(QDir(folder).filePath(QStringLiteral("%1(%2)[%3].jpg").arg(name).arg(round % 9).arg(round)));
            if (file.open(QIODevice::WriteOnly) && file.write("x", 1) == 1) ++files;
        }
        // Comes after the files are written and closed, so that the folder is complete when the
        // herd's pictures are built.
        herd.herd()->buildPictures();
        state.counters["files"] = files;
        state.ResumeTiming();
        repair::Outcome outcome;
        passes::Options options;
        options.herd = herd.herd();
        longest = std::max(longest, runMeasuringGaps(
                                        [&options](QObject* owner, passes::Done done) {
                                            passes::addPrefixes(owner, options, std::move(done));
                                        },
                                        outcome));
        if (outcome.failed()) return state.SkipWithError(outcome.error.toStdString().c_str());
        // Counted from the folder itself and not from the outcome the pass reports, so the figure
        // shows the files that carry the new prefix on disk.
        renamed = static_cast<int>(QDir(folder).entryList({QStringLiteral("Kel_*")}, QDir::Files).size());
    }
    state.counters["renamed"] = renamed;
    state.counters["longest_gap_ms"] = static_cast<double>(longest);
    // Pending undo work is waited for before `herd` is destroyed at the end of the function.
    undoData::waitForFinished();
    if (const std::shared_ptr<Herd> open = herd.herd()) open->animals().cancel();
}
BENCHMARK(BM_AddPrefixesToPictureNames)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
