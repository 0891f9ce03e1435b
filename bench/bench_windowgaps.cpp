// How long the window stands still during the program's long runs, each
// started as the window starts it on a copy of the herd shown in the main
// window: Update All of the calculator, "Copy all database pictures to file"
// (5,000 stored photos) with its compaction, two repairs over every animal,
// the import of 1,000 animals with their ancestors from another herd, and a
// split of 5,000 animals with their weights and pictures; and the cages
// window opened and switched to its name view; the first save, the first
// test mating and the first click on a list row right after an opening, also
// beside a disk another writer keeps busy. Each reports the
// longest time the GUI thread did not turn its event loop ("longest_gap_ms").

#include "benchherd.h"
#include "busydisk.h"
#include "data/lineage/herdcaches.h"
#include "guigap.h"
#include "herdgenerator.h"

#include "base/choosers.h"
#include "base/guiwait.h"
#include "base/messages.h"
#include "base/programsettings.h"
#include "base/progress.h"
#include "data/lineage/animalsdictionary.h"
#include "engine/pedigree/herdkinship.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/pictures/displaygraphics.h"
#include "data/db/undodata.h"
#include "widgets/frmwait.h"
#include "widgets/publicvar.h"
#include "windows/cages/frmcage.h"
#include "windows/calculator/frmcalculator.h"
#include "windows/frmexport.h"
#include "windows/import/frmimport.h"
#include "windows/import/frmtablechoices.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/searchpane.h"
#include "widgets/controls/recordlist.h"
#include "data/animals/animal.h"
#include "windows/repair/repairoperations.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

using benchherd::YesMessages;

// Every file chooser answers with one file.
class OneFile final : public choosers::Chooser {
public:
    explicit OneFile(QString path) : path_(std::move(path)) {}
    QString chooseFolder(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseOpenFile(const QString&, const QString&, const QString&) override { return path_; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }

private:
    QString path_;
};

// After writes the benchmark made itself: the undo copy for the next
// action is prepared, as after a user's action.
void prepareUndoCopy(const Herd& herd)
{
    undoData::written(herd.connection(), herd.user());
    undoData::waitForFinished();
}

void settle(const benchherd::MainWindowHerd& herd)
{
    undoData::waitForFinished();
    if (const std::shared_ptr<Herd> open = herd.herd()) open->animals().cancel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- Update All

QAction* toolbarItem(frmCalculator& window, const char* name)
{
    for (QAction* item : window.Toolbar11->actions())
        if (item->objectName() == QLatin1String(name)) return item;
    return nullptr;
}

// Arg 0: no record holds a value yet; arg 1: a repeated run.
void BM_WindowGapUpdateAll(benchmark::State& state)
{
    const bool repeated = state.range(0) == 1;
    benchherd::MainWindowHerd herd;
    guigap::Measured longest;
    for (auto _ : state) {
        state.PauseTiming();
        if (!herd.openCopy("updateall.qbx", repeated ? QString() : QStringLiteral("UPDATE tree SET coi = NULL")))
            return state.SkipWithError("the herd did not open");
        QPointer<frmCalculator> window = frmCalculator::shared(herd.herd());
        QAction* updateAll = window ? toolbarItem(*window, "Update All") : nullptr;
        if (!updateAll) return state.SkipWithError("no Update All on the calculator's toolbar");
        if (repeated) {
            window->Toolbar11_Action(updateAll);
            if (!QTest::qWaitFor([&] { return !window || window->cmdCalculateCOI->isEnabled(); }, 30 * 60 * 1000))
                return state.SkipWithError("the first run did not end");
        }
        state.ResumeTiming();
        const guigap::Measured run = guigap::whileRunning([&] { window->Toolbar11_Action(updateAll); },
                                                          [&] { return !window || window->cmdCalculateCOI->isEnabled(); });
        if (!run.ended) return state.SkipWithError("Update All did not end");
        if (run.longestGapMs > longest.longestGapMs) longest = run;
        state.PauseTiming();
        if (window) window->close();
        settle(herd);
        state.ResumeTiming();
    }
    guigap::report(state, longest);
}
BENCHMARK(BM_WindowGapUpdateAll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- the cages window

// Arg 0: the window opened on its cage view; 1: switched to the name view,
// as its button does; each until the view is shown.
void BM_WindowGapCages(benchmark::State& state)
{
    const bool switched = state.range(0) == 1;
    benchherd::ProgramHerd herd(false, QString());
    if (!herd.isOpen()) return state.SkipWithError("the herd did not open");
    guigap::Measured longest;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QPointer<frmCage> cages = switched ? frmCage::shared(herd.herd()) : nullptr;
        if (cages && !QTest::qWaitFor([&] { return !cages->isReading(); }, 10 * 60 * 1000))
            return state.SkipWithError("the cage view was not read");
        state.ResumeTiming();
        const guigap::Measured run = guigap::whileRunning(
            [&] {
                if (switched) {
                    cages->optOrder[1]->click();
                } else {
                    frmCage::showCages(herd.herd());
                    cages = frmCage::sharedIfOpen();
                }
            },
            [&] { return !cages || !cages->isReading(); });
        if (!run.ended || !cages) return state.SkipWithError("the view was not shown");
        if (run.longestGapMs > longest.longestGapMs) longest = run;
        rows = cages->lstCage->rowCount();
        state.PauseTiming();
        cages->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    guigap::report(state, longest);
}
BENCHMARK(BM_WindowGapCages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- the repair window's commands

// What the repair window hands its commands, every question answered Yes.
repairWindow::Services yesServices(const std::shared_ptr<Herd>& herd)
{
    repairWindow::Services services;
    services.herd = herd;
    services.hooks.confirm = [](const QString&, const QString&) { return true; };
    services.hooks.startCopy = [herd] { return dataConnect::startAutoSave(herd->connection(), herd->user(), false); };
    return services;
}

// Runs the repair named as the window runs it: to its end at once, or
// started, the window turning until it hands back its outcome.
guigap::Measured runRepair(const std::shared_ptr<Herd>& herd, const char* name, repair::Outcome& outcome)
{
    const repairWindow::Operation* operation = repairWindow::find(QString::fromLatin1(name));
    if (!operation) return {};
    const repairWindow::Services services = yesServices(herd);
    QObject owner;
    bool ended = false;
    return guigap::whileRunning(
        [&] {
            if (!operation->start) {
                outcome = operation->run(services);
                ended = true;
                return;
            }
            operation->start(services, &owner, [&](repair::Outcome result) {
                outcome = std::move(result);
                ended = true;
            });
        },
        [&] { return ended; });
}

constexpr int storedPictures = 5000;

// 5,000 animals with a photo stored in the file, as a breeder who keeps
// pictures there has them.
bool storePictures(db::Connection& c)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPEG")) return false;
    bool stored = c.begin();
    db::Statement ids = c.prepare(QStringLiteral("SELECT id FROM tree ORDER BY id LIMIT %1").arg(storedPictures));
    QStringList animals;
    while (ids.step() == db::Statement::Step::Row) animals << ids.text(0);
    ids = {};
    for (const QString& id : animals)
        // The caption keeps the files of animals of one name apart.
        stored = stored && c.exec(QStringLiteral("INSERT INTO pictures (nameId, pic0, pic0caption) VALUES (?, ?, ?)"),
                                  {id, jpeg, QStringLiteral("no ") + id});
    return stored && c.commit();
}

void BM_WindowGapCopyAllDatabasePicturesToFile(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    auto previous = messages::setHandler(std::make_unique<YesMessages>());
    guigap::Measured longest;
    int written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!herd.openCopy("picturepass.qbx")) return state.SkipWithError("the herd did not open");
        const QString folder = displayGraphics::imageFolder(publicVar.VelmoranFolder);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        herd.herd()->pictures() = displayGraphics::buildPictureDictionary(folder);
        if (!storePictures(herd.herd()->connection())) return state.SkipWithError("the pictures could not be stored");
        prepareUndoCopy(*herd.herd());
        state.ResumeTiming();
        repair::Outcome outcome;
        const guigap::Measured run = runRepair(herd.herd(), "Copy all database pictures to file", outcome);
        if (!run.ended || outcome.failed()) return state.SkipWithError(qPrintable(outcome.error));
        if (run.longestGapMs > longest.longestGapMs) longest = run;
        written = outcome.changed;
        state.PauseTiming();
        settle(herd);
        state.ResumeTiming();
    }
    state.counters["pictures"] = written;
    guigap::report(state, longest);
    messages::setHandler(std::move(previous));
}
BENCHMARK(BM_WindowGapCopyAllDatabasePicturesToFile)->Unit(benchmark::kMillisecond)->Iterations(1);

// Repairs over every animal of the herd, each with the state it mends.
const struct {
    const char* name;
    std::vector<const char*> before; // SQL on the copy before the run
} repairs[] = {
    // The parents' names written from the links, then every link emptied.
    {"Relink Parents",
     {"UPDATE tree SET ps = coalesce((SELECT p.name FROM tree p WHERE p.id = CAST(tree.fatherId AS INTEGER)), ''), "
      "pd = coalesce((SELECT p.name FROM tree p WHERE p.id = CAST(tree.motherId AS INTEGER)), '')",
      "UPDATE tree SET fatherId = '', motherId = ''"}},
    {"Convert All Names To Upper Case", {}},
};

void BM_WindowGapRepair(benchmark::State& state)
{
    const auto& repair = repairs[state.range(0)];
    state.SetLabel(repair.name);
    benchherd::MainWindowHerd herd;
    auto previous = messages::setHandler(std::make_unique<YesMessages>());
    guigap::Measured longest;
    int changed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!herd.openCopy("repair.qbx")) return state.SkipWithError("the herd did not open");
        for (const char* sql : repair.before)
            if (!herd.herd()->connection().exec(QString::fromLatin1(sql)))
                return state.SkipWithError("the herd could not be prepared");
        prepareUndoCopy(*herd.herd());
        state.ResumeTiming();
        repair::Outcome outcome;
        const guigap::Measured run = runRepair(herd.herd(), repair.name, outcome);
        if (!run.ended || outcome.failed()) return state.SkipWithError(qPrintable(outcome.error));
        if (run.longestGapMs > longest.longestGapMs) longest = run;
        changed = outcome.changed;
        state.PauseTiming();
        settle(herd);
        state.ResumeTiming();
    }
    state.counters["changed"] = changed;
    guigap::report(state, longest);
    messages::setHandler(std::move(previous));
}
BENCHMARK(BM_WindowGapRepair)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- the import

// The youngest thousand of the source with both parents: the longest pedigrees.
QSet<QString> youngestThousand(const QString& source)
{
    db::Connection reading;
    QSet<QString> ids;
    if (!reading.openReadOnly(source, programSettings::databaseKey())) return ids;
    db::Statement chosen = reading.prepare(QStringLiteral(
        "SELECT id FROM tree WHERE fatherId <> '' AND motherId <> '' ORDER BY id DESC LIMIT 1000"));
    while (chosen.step() == db::Statement::Step::Row) ids.insert(chosen.text(0));
    return ids;
}

// Rows next to each other are one range, as a shift-click selects them.
void selectRows(RecordList& list, const std::function<bool(int row)>& chosen)
{
    QItemSelection selection;
    const int rows = list.model()->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (!chosen(row)) continue;
        const int first = row;
        while (row + 1 < rows && chosen(row + 1)) ++row;
        selection.select(list.model()->index(first, 0), list.model()->index(row, 0));
    }
    list.selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The chooser's OK with the boxes given ticked (box numbers as the chooser counts them).
bool confirmChooser(std::initializer_list<int> ticked)
{
    frmTableChoices* chooser = frmTableChoices::openWindow();
    if (!chooser) return false;
    for (const int box : ticked) chooser->chkChoice[static_cast<size_t>(box)]->setChecked(true);
    chooser->cmdOK->click();
    return true;
}

void BM_WindowGapImportThousandWithAncestors(benchmark::State& state)
{
    const QString source = benchherd::otherHerd();
    const QSet<QString> wanted = youngestThousand(source);
    benchherd::MainWindowHerd herd;
    auto previousChooser = choosers::setChooser(std::make_unique<OneFile>(source));
    auto previousLog = frmImport::setLogOpener({});
    guigap::Measured longest;
    for (auto _ : state) {
        state.PauseTiming();
        if (!herd.openCopy("import.qbx")) return state.SkipWithError("the herd did not open");
        publicVar.importFolder = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Import"));
        QPointer<frmImport> window = frmImport::showWindow(herd.window().openHerd());
        window->cmdOpen_Action();
        selectRows(*window->lstImport, [&](int row) { return wanted.contains(window->lstImport->cell(row, 0)); });
        if (window->lstImport->selectedRows().size() != wanted.size())
            return state.SkipWithError("the source's animals are not listed");
        window->cmdImport_Action();
        state.ResumeTiming();
        const guigap::Measured run = guigap::whileRunning([] { (void)confirmChooser({}); },
                                                          [&] { return !window || !window->running(); });
        if (!run.ended) return state.SkipWithError("the import did not end");
        if (run.longestGapMs > longest.longestGapMs) longest = run;
        state.PauseTiming();
        if (frmTableChoices* chooser = frmTableChoices::openWindow()) chooser->close();
        if (window) window->close();
        settle(herd);
        state.ResumeTiming();
    }
    state.counters["selected"] = wanted.size();
    guigap::report(state, longest);
    frmImport::setLogOpener(std::move(previousLog));
    choosers::setChooser(std::move(previousChooser));
}
BENCHMARK(BM_WindowGapImportThousandWithAncestors)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- the split

void BM_WindowGapSplitOfFiveThousand(benchmark::State& state)
{
    constexpr int moved = 5000;
    benchherd::MainWindowHerd herd;
    auto previousAsker = messages::setTextAsker([](const QString&, const QString&) { return QStringLiteral("Split off"); });
    guigap::Measured longest;
    qint64 left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!herd.openCopy("split.qbx")) return state.SkipWithError("the herd did not open");
        const QString target = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Split off.qbx"));
        QFile::remove(target);
        if (!herd.herd()->connection().exec(QStringLiteral("INSERT INTO pictures (nameId, name, pic0, pic0caption) "
                                                           "SELECT id, name, zeroblob(40960), 'in the garden' FROM tree "
                                                           "WHERE id % 10 = 0")))
            return state.SkipWithError("the pictures could not be stored");
        prepareUndoCopy(*herd.herd());
        QPointer<frmExport> window = frmExport::shared(herd.herd());
        window->show();
        window->chooseRecords(frmExport::AllRecords);
        if (!QTest::qWaitFor([&] { return !window->filling(); }, 30 * 60 * 1000))
            return state.SkipWithError("the list did not fill");
        selectRows(*window->lstExport, [](int row) { return row < moved; });
        window->cmdExportSplit_Action();
        state.ResumeTiming();
        // Weights (2), pictures (9) and the settings (10, ticked already) go with them;
        // the split's count of the other groups' rows it would leave behind is
        // taken on the window's thread, and its question answered No (go on as chosen).
        const guigap::Measured run = guigap::whileRunning([] { (void)confirmChooser({2, 9}); },
                                                          [&] { return !window || !window->exporting(); });
        if (!run.ended) return state.SkipWithError("the split did not end");
        if (run.longestGapMs > longest.longestGapMs) longest = run;
        state.PauseTiming();
        db::Statement count = herd.herd()->connection().prepare(QStringLiteral("SELECT count(*) FROM tree"));
        left = count.step() == db::Statement::Step::Row ? count.integer(0) : -1;
        count = {};
        if (window) window->close();
        settle(herd);
        state.ResumeTiming();
    }
    state.counters["animals_left"] = static_cast<double>(left);
    guigap::report(state, longest);
    messages::setTextAsker(std::move(previousAsker));
}
BENCHMARK(BM_WindowGapSplitOfFiveThousand)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- the first actions after an opening

// A sire and a dam of the herd's youngest litter: a mating with long pedigrees.
std::pair<QString, QString> youngestParents(const QString& file)
{
    db::Connection reading;
    if (!reading.openReadOnly(file, programSettings::databaseKey())) return {};
    db::Statement parents = reading.prepare(QStringLiteral(
        "SELECT fatherId, motherId FROM tree WHERE fatherId <> '' AND motherId <> '' ORDER BY id DESC LIMIT 1"));
    if (parents.step() != db::Statement::Step::Row) return {};
    return {parents.text(0), parents.text(1)};
}

// Arg 0: the first save after the opening, while the opening's undo copy is
// still being made beside it; arg 1: the first test mating, while the
// pedigree is still being read beside the opening; arg 2: the first click on
// a row of the search list, while the opening's readers (the dictionary,
// the pedigree) still read. Each right after the main window shows the herd.
// Arg action: 0 the first save, 1 the first test mating, 2 the first click
// on a list row; busy 1: beside a writer that keeps the disk busy; busy 2:
// the same, with the benchmark's writes limited to 25 a second where the
// machine allows (the label says whether they were). Each reports what a
// small synced write took beside it ("synced_write_ms").
void BM_WindowGapFirstActionAfterOpening(benchmark::State& state)
{
    const bool mating = state.range(0) == 1;
    const bool click = state.range(0) == 2;
    const QString folder = QFileInfo(benchherd::herdFile()).absolutePath();
    std::optional<benchdisk::BusyDisk> busy;
    if (state.range(1) > 0) {
        busy.emplace(folder, state.range(1) == 2 ? 25 : 0);
        if (!busy->writing()) return state.SkipWithError("the disk could not be kept busy");
    }
    const auto [sire, dam] = youngestParents(benchherd::herdFile());
    if (mating && (sire.isEmpty() || dam.isEmpty())) return state.SkipWithError("no litter with both parents");
    // The program's wait window, as at start: what the GUI thread waits for
    // is waited for inside it.
    frmWaitReporter::install();
    benchherd::MainWindowHerd herd;
    guigap::Measured longest;
    bool done = true;
    for (auto _ : state) {
        state.PauseTiming();
        settle(herd);
        if (!herd.openCopy(mating ? "firstmating.qbx" : "firstsave.qbx")) return state.SkipWithError("the herd did not open");
        state.ResumeTiming();
        const std::shared_ptr<Herd> open = herd.herd();
        const guigap::Measured run = guigap::whileRunning(
            [&, sire = sire, dam = dam] {
                if (click) {
                    RecordList* list = herd.window().searchPane().lstSearch;
                    done = list->rowCount() > 0;
                    if (!done) return;
                    const QPoint at = list->visualRect(list->model()->index(0, 0)).center();
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
                    done = publicVar.A && !publicVar.A->id.isEmpty();
                } else if (mating)
                    done = kinship::Kinship(open->connection(), sire, dam) >= 0;
                else
                    done = open->connection().exec(
                        QStringLiteral("UPDATE tree SET name = name WHERE id = (SELECT max(id) FROM tree)"));
            },
            [] { return true; });
        if (!done) return state.SkipWithError("the action failed");
        if (run.longestGapMs > longest.longestGapMs) longest = run;
        state.PauseTiming();
        settle(herd);
        state.ResumeTiming();
    }
    guigap::report(state, longest);
    if (busy) busy->report(state);
    else benchdisk::reportQuietDisk(state, folder);
    (void)progress::setReporter(nullptr);
    (void)guiWait::setWaiter(nullptr);
}
BENCHMARK(BM_WindowGapFirstActionAfterOpening)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->ArgNames({"action", "busy"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
