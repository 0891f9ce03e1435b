// The treatment window on the 50,000-animal herd: its animal list on All
// Records, the window opened for adding (its list on My Stock), and one Save
// of a year of weekly treatments for twenty animals (1,040 rows).

#include "benchherd.h"

#include "base/programsettings.h"
#include "data/animals/animal.h"
#include "data/herd/connectdata.h"
#include "widgets/publicvar.h"
#include "data/db/undodata.h"
#include "data/db/user.h"
#include "widgets/animalselectionlist.h"
#include "widgets/controls/basiccontrols.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/treatments/frmaddvaccination.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

// The herd in the main window, whose registry opens the treatment window; a
// copy of it when the benchmark writes. The window closed when done.
class TreatmentHerd {
public:
    explicit TreatmentHerd(bool writable)
    {
        QString file = benchherd::herdFile();
        if (writable) {
            // Saved rows go into a copy, so the shared herd file stays as it was. QFile::copy does
            // not overwrite: if the target exists or cannot be written, open_ stays false and
            // isOpen() tells the benchmark to skip.
            const QString copy = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("TreatmentHerd.qbx"));
            if (!QFile::copy(file, copy)) return;
            file = copy;
        }
        open_ = herd_.open(file);
    }
    ~TreatmentHerd()
    {
        // This body runs before herd_ is destroyed, so the window is closed and the undo work
        // ended while the herd still exists. Without an open herd there is no window to look for.
        if (open_) closeWindow();
        undoData::waitForFinished();
    }
    TreatmentHerd(const TreatmentHerd&) = delete;
    TreatmentHerd& operator=(const TreatmentHerd&) = delete;

    bool isOpen() const { return open_; }
    editwindows::EditWindowRegistry& windows() const { return herd_.window().editWindows(); }
    std::shared_ptr<Herd> herd() const { return herd_.herd(); }

    void closeWindow() const
    {
        if (frmAddVaccination* open = windows().find<frmAddVaccination>()) open->close();
        // Deletions posted with deleteLater are carried out at once instead of waiting for an
        // event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    benchherd::MainWindowHerd herd_;
    bool open_ = false;
};

void BM_TreatmentListAllRecords(benchmark::State& state)
{
    TreatmentHerd herd(false);
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    AnimalSelectionList list(heldHerd(herd.herd()));
    QLabel caption;
    // The list is built outside the loop, so only refill is timed; later rounds refill a list that
    // already holds rows.
    for (auto _ : state) list.refill(false, &caption);
    if (list.rowCount() != benchherd::herdSize()) state.SkipWithError("not every animal is listed");
    state.counters["rows"] = list.rowCount();
}
BENCHMARK(BM_TreatmentListAllRecords)->Unit(benchmark::kMillisecond);

void BM_TreatmentWindowOpen(benchmark::State& state)
{
    TreatmentHerd herd(false);
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    int listed = 0;
    for (auto _ : state) {
        frmAddVaccination* window = frmAddVaccination::openForAdd(herd.windows());
        QCoreApplication::processEvents(); // shown and painted
        // Read while the window exists, since it is closed before the round ends; the counter
        // reports the last round.
        listed = window->SearchList->rowCount();
        state.PauseTiming();
        herd.closeWindow();
        state.ResumeTiming();
    }
    state.counters["listed"] = listed;
}
BENCHMARK(BM_TreatmentWindowOpen)->Unit(benchmark::kMillisecond);

// Twenty animals, every seven days through 2024: 52 dates, 1,040 rows.
void BM_TreatmentSaveWeeklyYear(benchmark::State& state)
{
    TreatmentHerd herd(true);
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    herd.herd()->user().autoSave = state.range(0) ? QStringLiteral("True") : QStringLiteral("False");
    for (auto _ : state) {
        state.PauseTiming();
        // Undo work left by the previous round's Save ends here, untimed, so that it does not
        // overlap this one.
        undoData::waitForFinished();
        frmAddVaccination* window = frmAddVaccination::openForAdd(herd.windows());
        window->txtVacsDate->setText(QStringLiteral("2024-01-01"));
        window->txtVacsEvery->setText(QStringLiteral("7"));
        // The last date is 2024-12-23, 51 steps of 7 days after the first; the next, 2024-12-30,
        // falls past this limit.
        window->txtVacsUntil->setText(QStringLiteral("2024-12-29"));
        window->cboVaccination->setEditText(QStringLiteral("Worming"));
        // Rows 0 to 19 inclusive make the twenty animals. ClearAndSelect drops whatever was
        // selected before, which would change the row count.
        window->SearchList->selectionModel()->select(
            QItemSelection(window->SearchList->model()->index(0, 0), window->SearchList->model()->index(19, 1)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        state.ResumeTiming();
        window->cmdSave->click();
        state.PauseTiming();
        // A Save that succeeds closes the window, so finding none means saved. This must be asked
        // before closeWindow(), after which the answer would be yes even for a refused Save.
        const bool saved = herd.windows().find<frmAddVaccination>() == nullptr;
        herd.closeWindow();
        state.ResumeTiming();
        // SkipWithError only marks the run as failed; the break is what leaves the loop.
        if (!saved) {
            state.SkipWithError("the year was not saved");
            break;
        }
    }
}
// Argument: auto-save off (0) or on (1).
BENCHMARK(BM_TreatmentSaveWeeklyYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
