// The record bar's Done on many treatments, and every show row of the herd
// exported to a CSV file, on the 50,000-animal herd.

#include "benchherd.h"

#include "base/choosers.h"
#include "data/db/dataconnect.h"
#include "widgets/publicvar.h"
#include "data/db/recordset.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/recordbar.h"

#include <benchmark/benchmark.h>

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QTemporaryDir>

namespace {

// Times two record bar presses by clicking the real buttons of a main window opened on the herd.
// Both benchmarks use selectEvery to select whole lists, and both set publicVar.activeTab before
// the first click. The treatments run restores its rows outside the timing before each press,
// while the shows run fills and selects its list once. The export would stop at a file dialog and
// then open its result, so FixedChoice answers the first and HeldFiles catches the second.
constexpr int treatments = 1000;
constexpr int allShowsOption = 3;

// Every file choice answered with one path.
class FixedChoice final : public choosers::Chooser {
public:
    // The path is fixed at construction, and the dialog arguments are ignored, so an export can
    // run with nobody at the screen.
    explicit FixedChoice(QString path) : path_(std::move(path)) {}
    QString chooseFolder(const QString&, const QString&, const QString&) override { return path_; }
    QString chooseOpenFile(const QString&, const QString&, const QString&) override { return path_; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return path_; }

private:
    QString path_;
};

// Adds one range from the top left cell to the bottom right one, extended to whole rows. An empty
// model has no such corners, so the selection is left as it was.
void selectEvery(RecordList* list)
{
    const QAbstractItemModel* model = list->model();
    if (model->rowCount() == 0) return;
    const QItemSelection every(model->index(0, 0), model->index(model->rowCount() - 1, model->columnCount() - 1));
    list->selectionModel()->select(every, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Keeps the finished files from the desktop's viewer while it lives.
class HeldFiles final : public QObject {
    Q_OBJECT
public:
    // Qt finds the slot by the name "open", so the string and the slot's name must stay the same.
    HeldFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~HeldFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    int opened = 0;

public Q_SLOTS:
    void open(const QUrl&) { ++opened; }
};

void BM_DoneOnTreatments(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    if (!herd.open(benchherd::herdFile())) {
        state.SkipWithError("the herd did not open");
        return;
    }
    frmTree& window = herd.window();
    std::vector<QStringList> rows;
    const auto rs = dataConnect::GetRecordset(herd.herd()->connection(), QStringLiteral("SELECT id FROM vaccinations LIMIT %1").arg(treatments));
    for (; rs && !rs->eof(); rs->moveNext())
        rows.push_back({dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true)});
    // The query's LIMIT caps the rows at 1000, so passing this test means exactly 1000. A null
    // recordset leaves the vector empty and ends here too.
    if (rows.size() < static_cast<size_t>(treatments)) {
        state.SkipWithError("the herd has too few treatments");
        return;
    }
    RecordList* list = window.healthSection().lstReminders;
    list->setMultiSelect(true);
    publicVar.activeTab = QStringLiteral("Treatments");
    // Flips after each press: Done, Not Done, Done. Each press therefore asks for the opposite of
    // the state requested before it.
    bool done = true;
    int marked = 0;
    for (auto _ : state) {
        // The press refills the list for its option: the rows to mark are
        // put back and selected before each press.
        state.PauseTiming();
        list->setRows(rows);
        selectEvery(list);
        // Counted before the press, because the refill that follows replaces the selected rows.
        marked = static_cast<int>(list->selectedRows().size());
        state.ResumeTiming();
        (done ? window.recordBar().btnGenericDone : window.recordBar().btnGenericNotDone)->click();
        done = !done;
    }
    state.counters["rows"] = marked;
}
BENCHMARK(BM_DoneOnTreatments)->Unit(benchmark::kMillisecond);

void BM_ExportAllShows(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    if (!herd.open(benchherd::herdFile())) {
        state.SkipWithError("the herd did not open");
        return;
    }
    frmTree& window = herd.window();
    AnimalSection& section = window.animalSection();
    section.FillShowList(allShowsOption);
    section.lstShows->setMultiSelect(true);
    selectEvery(section.lstShows);
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("shows.csv"));
    // The earlier chooser is kept and put back after the loop, since the setting is global and
    // outlives this function.
    auto previous = choosers::setChooser(std::make_unique<FixedChoice>(path));
    const HeldFiles held;
    publicVar.activeTab = QStringLiteral("Shows");
    // Each press is answered with the same path, so the size read below belongs to one file
    // however many iterations ran.
    for (auto _ : state) window.recordBar().btnGenericExport->click();
    choosers::setChooser(std::move(previous));
    state.counters["rows"] = section.lstShows->rowCount();
    state.counters["opened"] = held.opened;
    // Must be read before the function returns, as the temporary folder is deleted with its
    // contents then.
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(BM_ExportAllShows)->Unit(benchmark::kMillisecond);

} // namespace

#include "bench_recordbarexport.moc"
