// The export window's "All records" list of the herd (with the longest wait
// between two turns of the event loop while it fills), its repaint with many
// rows chosen, its CSV file, and an Ahnentafel file twelve generations deep.

#include "benchherd.h"

#include "base/choosers.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "engine/exchange/ahnentafel.h"
#include "windows/exportlist.h"
#include "windows/frmexport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

class FixedChoice final : public choosers::Chooser {
public:
    explicit FixedChoice(QString path) : path_(std::move(path)) {}
    QString chooseFolder(const QString&, const QString&, const QString&) override { return path_; }
    QString chooseOpenFile(const QString&, const QString&, const QString&) override { return path_; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return path_; }

private:
    QString path_;
};

class HeldFiles final : public QObject {
    Q_OBJECT
public:
    HeldFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~HeldFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

public Q_SLOTS:
    void open(const QUrl&) {}
};

// Lists all records and runs the event loop until the list is whole; the
// longest time the loop was kept from its events, in milliseconds.
double listAllRecords(frmExport* exporter)
{
    QElapsedTimer sinceTurn;
    double longest = 0;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        longest = std::max(longest, static_cast<double>(sinceTurn.nsecsElapsed()) / 1e6);
        sinceTurn.restart();
    });
    sinceTurn.start();
    turns.start();
    exporter->chooseRecords(frmExport::AllRecords);
    longest = std::max(longest, static_cast<double>(sinceTurn.nsecsElapsed()) / 1e6);
    sinceTurn.restart();
    while (exporter->filling()) QApplication::processEvents();
    return longest;
}

// The export window shown over the bench herd open in the main window;
// none (the benchmark skipped) when the herd did not open.
frmExport* shownOnHerd(benchherd::MainWindowHerd& herd, benchmark::State& state)
{
    if (!herd.open(benchherd::herdFile())) {
        state.SkipWithError("the herd did not open");
        return nullptr;
    }
    frmExport* exporter = frmExport::shared(herd.herd());
    exporter->show();
    return exporter;
}

void BM_ExportListAllRecords(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    frmExport* exporter = shownOnHerd(herd, state);
    if (!exporter) return;
    double longest = 0;
    for (auto _ : state) longest = std::max(longest, listAllRecords(exporter));
    state.counters["rows"] = exporter->lstExport->rowCount();
    state.counters["longest_wait_ms"] = longest;
    exporter->close();
}
BENCHMARK(BM_ExportListAllRecords)->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_ExportAllRecordsCsv(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    frmExport* exporter = shownOnHerd(herd, state);
    if (!exporter) return;
    listAllRecords(exporter);
    QAbstractItemModel* model = exporter->lstExport->model();
    exporter->lstExport->selectionModel()->select(
        QItemSelection(model->index(0, 0), model->index(model->rowCount() - 1, 0)),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTemporaryDir folder;
    const QString target = QDir(folder.path()).filePath(QStringLiteral("herd.csv"));
    std::unique_ptr<choosers::Chooser> previous = choosers::setChooser(std::make_unique<FixedChoice>(target));
    HeldFiles held;
    for (auto _ : state) exporter->cmdExport_Action();
    state.counters["bytes"] = static_cast<double>(QFileInfo(target).size());
    choosers::setChooser(std::move(previous));
    exporter->close();
}
BENCHMARK(BM_ExportAllRecordsCsv)->Iterations(3)->Unit(benchmark::kMillisecond);

// "All records" with 5,000 rows chosen one by one by Ctrl+clicks (every
// other row of the first 10,000): one repaint of what the list shows, at its
// top (0) or further down among rows not chosen (1), and the last hundred
// clicks (each with the repaint it brings).
void BM_ExportListRepaintFiveThousandChosen(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    frmExport* exporter = shownOnHerd(herd, state);
    if (!exporter) return;
    listAllRecords(exporter);
    RecordList& list = *exporter->lstExport;
    QAbstractItemModel* model = list.model();
    constexpr int clicks = 5000;
    double lastClicks = 0;
    for (int click = 0; click < clicks && 2 * click < model->rowCount(); ++click) {
        const QModelIndex index = model->index(2 * click, 0);
        list.scrollTo(index);
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, list.visualRect(index).center());
        QApplication::processEvents();
        if (click >= clicks - 100) lastClicks += static_cast<double>(timer.nsecsElapsed()) / 1e6 / 100;
    }
    if (state.range(0) == 0) list.scrollToTop();
    else list.scrollTo(model->index(std::min(20000, model->rowCount() - 1), 0), QAbstractItemView::PositionAtTop);
    QApplication::processEvents();
    for (auto _ : state) list.viewport()->repaint();
    state.counters["selected"] = static_cast<double>(list.selectedRows().size());
    state.counters["click_ms"] = lastClicks;
    exporter->close();
}
BENCHMARK(BM_ExportListRepaintFiveThousandChosen)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

// The two halves of that file: reading what the list shows, and making the text.
void BM_ExportAllRecordsCsvParts(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    frmExport* exporter = shownOnHerd(herd, state);
    if (!exporter) return;
    listAllRecords(exporter);
    double reading = 0;
    double text = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const exchange::ShownList shown = Export::shownList(*exporter->lstExport);
        reading += static_cast<double>(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        benchmark::DoNotOptimize(exchange::fileText(shown, exchange::rowsToWrite(shown, exchange::RowChoice::AskForAll),
                                                    exchange::formatFor(QStringLiteral("Comma"),
                                                                        QStringLiteral("Double Quotes"))));
        text += static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }
    state.counters["reading_ms"] = reading / static_cast<double>(state.iterations());
    state.counters["text_ms"] = text / static_cast<double>(state.iterations());
    exporter->close();
}
BENCHMARK(BM_ExportAllRecordsCsvParts)->Iterations(3)->Unit(benchmark::kMillisecond);

// The animal with the most Ahnentafel lines among the herd's latest ones.
void BM_AhnentafelTwelveGenerations(benchmark::State& state)
{
    benchherd::ProgramHerd herd(false, QString());
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    db::Connection& connection = herd.herd()->connection();
    db::Statement latest = connection.prepare(QStringLiteral("SELECT id FROM tree ORDER BY id DESC LIMIT 50"));
    QString deepest;
    size_t most = 0;
    while (latest.step() == db::Statement::Step::Row) {
        const QString id = latest.text(0);
        const size_t lines = exchange::ahnentafelLines(connection, id).size();
        if (lines > most) {
            most = lines;
            deepest = id;
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(exchange::ahnentafelText(exchange::ahnentafelLines(connection, deepest)));
    state.counters["lines"] = static_cast<double>(most);
}
BENCHMARK(BM_AhnentafelTwelveGenerations)->Unit(benchmark::kMillisecond);

} // namespace

#include "bench_export.moc"
