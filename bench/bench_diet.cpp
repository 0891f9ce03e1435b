// The diet and health notes windows on the 50,000-animal herd: each window
// opened, and one Save of a feeding every day for 200 animals (1,400 rows).

#include "benchherd.h"

#include "base/programsettings.h"
#include "data/animals/animal.h"
#include "data/herd/connectdata.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "data/db/undodata.h"
#include "data/db/user.h"
#include "widgets/animalselectionlist.h"
#include "widgets/controls/basiccontrols.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/tabrecordfills.h"
#include "windows/treatments/frmadddiet.h"
#include "windows/treatments/frmaddhealth.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTextEdit>

#include <memory>
#include <optional>

namespace {

// The herd in the main window, whose registry opens the record windows; a
// copy of it when the benchmark writes. The windows closed when done.
class DietHerd {
public:
    // With writable set, the benchmark's rows go into a copy and the shared herd file stays as it
    // was. QFile::copy does not overwrite, so a file already at that path makes it fail; open_
    // then stays false and the caller sees it through isOpen.
    explicit DietHerd(bool writable)
    {
        QString file = benchherd::herdFile();
        if (writable) {
            const QString copy = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("DietHerd.qbx"));
            if (!QFile::copy(file, copy)) return;
            file = copy;
        }
        open_ = herd_.open(file);
    }
    // Runs before herd_ is destroyed, so the record windows close and the undo work ends while the
    // main window and its herd still exist.
    ~DietHerd()
    {
        if (open_) closeWindows();
        undoData::waitForFinished();
    }
    DietHerd(const DietHerd&) = delete;
    DietHerd& operator=(const DietHerd&) = delete;

    bool isOpen() const { return open_; }
    frmTree& window() const { return herd_.window(); }
    std::shared_ptr<Herd> herd() const { return herd_.herd(); }
    editwindows::EditWindowRegistry& windows() const { return window().editWindows(); }

    void closeWindows() const
    {
        if (frmAddDiet* open = windows().find<frmAddDiet>()) open->close();
        if (frmAddHealth* open = windows().find<frmAddHealth>()) open->close();
        // Deferred deletions otherwise wait for the event loop, and processEvents alone does not
        // deliver them. Sending them here means the next pass opens a new window rather than
        // finding the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    benchherd::MainWindowHerd herd_;
    bool open_ = false;
};

// A stored feeding of the herd's first animal, to open for editing; none
// when it was not stored.
std::optional<QString> addFeeding(db::Connection& connection)
{
    if (!connection.exec(QStringLiteral("INSERT INTO diet (nameId, day, time, feed) VALUES ('1', '3', '07:30', 'Hay')")))
        return std::nullopt;
    // Must follow the insert directly on the same connection, as another insert would change the
    // id.
    return QString::number(connection.lastInsertId());
}

// Argument: adding (0) or editing a stored feeding (1).
void BM_DietWindowOpen(benchmark::State& state)
{
    // Only editing stores a feeding first, so only argument 1 needs the copy.
    DietHerd herd(state.range(0) != 0);
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    // When adding, the optional holds an empty string and so passes the check below; only a failed
    // insert leaves it without a value.
    const std::optional<QString> feeding = state.range(0) ? addFeeding(herd.herd()->connection()) : QString();
    if (!feeding) {
        state.SkipWithError("the feeding was not stored");
        return;
    }
    int listed = 0;
    for (auto _ : state) {
        frmAddDiet* window = state.range(0) ? tabrecordfills::editFeeding(herd.window(), *feeding, 3)
                                            : frmAddDiet::openForAdd(herd.windows());
        QCoreApplication::processEvents(); // shown and painted
        listed = window->SearchList->rowCount();
        // Closing is kept off the clock, so the time covers opening and painting alone.
        state.PauseTiming();
        herd.closeWindows();
        state.ResumeTiming();
    }
    state.counters["listed"] = listed;
}
BENCHMARK(BM_DietWindowOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_HealthNotesWindowOpen(benchmark::State& state)
{
    DietHerd herd(false);
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    // editHealth is given the registry but no animal, so the current animal has to be loaded
    // before the window opens.
    publicVar.A->setAnimal(herd.herd()->connection(), herd.herd()->user(), QStringLiteral("1"), true, herd.herd()->pictures().get());
    int shown = 0;
    for (auto _ : state) {
        frmAddHealth* window = frmAddHealth::editHealth(herd.windows());
        QCoreApplication::processEvents(); // shown and painted
        shown = static_cast<int>(window->txtHealth->toPlainText().size());
        state.PauseTiming();
        herd.closeWindows();
        state.ResumeTiming();
    }
    state.counters["notes chars"] = shown;
}
BENCHMARK(BM_HealthNotesWindowOpen)->Unit(benchmark::kMillisecond);

// Two hundred animals, every day at 07:30: 1,400 rows.
void BM_DietSaveEverydayFor200(benchmark::State& state)
{
    DietHerd herd(true);
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    herd.herd()->user().autoSave = state.range(0) ? QStringLiteral("True") : QStringLiteral("False");
    for (auto _ : state) {
        state.PauseTiming();
        // Undo work left from the previous pass is waited for while the timing is paused, so it
        // does not overlap the save measured next.
        undoData::waitForFinished();
        frmAddDiet* window = frmAddDiet::openForAdd(herd.windows());
        // The selection below takes rows 0 to 199, so a shorter list could not give the 200
        // animals times 7 days that make 1,400 rows.
        if (window->SearchList->rowCount() < 200) {
            state.SkipWithError("fewer than 200 animals of the breeder's own");
            break;
        }
        // The first entry stands for every day, which turns one feeding into seven rows per
        // animal.
        window->cboDay->setCurrentIndex(0);
        window->cboHour->setCurrentText(QStringLiteral("07"));
        window->cboMinutes->setCurrentText(QStringLiteral("30"));
        window->txtDiet->setPlainText(QStringLiteral("Hay"));
        // ClearAndSelect drops any rows the window chose on opening, so exactly these 200 are
        // saved.
        window->SearchList->selectionModel()->select(
            QItemSelection(window->SearchList->model()->index(0, 0), window->SearchList->model()->index(199, 1)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        state.ResumeTiming();
        window->cmdSave->click();
        state.PauseTiming();
        // A save that went through closes the window, so one still registered means the save was
        // refused. This has to be read before closeWindows, after which the window would be gone
        // in either case.
        const bool saved = herd.windows().find<frmAddDiet>() == nullptr;
        herd.closeWindows();
        state.ResumeTiming();
        if (!saved) {
            state.SkipWithError("the feedings were not saved");
            break;
        }
    }
}
// Argument: auto-save off (0) or on (1).
BENCHMARK(BM_DietSaveEverydayFor200)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
