// The diet and health notes windows on the 50,000-animal herd: each window
// opened, and one Save of a feeding every day for 200 animals (1,400 rows).

#include "benchherd.h"

#include "base/programsettings.h"
#include "data/animal.h"
#include "data/connectdata.h"
#include "data/database.h"
#include "data/publicvar.h"
#include "data/undodata.h"
#include "data/user.h"
#include "widgets/animalselectionlist.h"
#include "widgets/controls/basiccontrols.h"
#include "windows/treatments/frmadddiet.h"
#include "windows/treatments/frmaddhealth.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTextEdit>

#include <memory>

namespace {

// The herd as the program's database; its windows closed when done.
class DietHerd {
public:
    explicit DietHerd(bool writable) : herd_(writable, QStringLiteral("DietHerd.qbx")) {}
    ~DietHerd() { closeWindows(); }
    DietHerd(const DietHerd&) = delete;
    DietHerd& operator=(const DietHerd&) = delete;

    bool isOpen() const { return herd_.isOpen(); }

    static void closeWindows()
    {
        if (frmAddDiet* window = frmAddDiet::sharedIfOpen()) window->close();
        if (frmAddHealth* window = frmAddHealth::sharedIfOpen()) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    benchherd::ProgramHerd herd_;
};

// A stored feeding of the herd's first animal, to open for editing.
QString addFeeding()
{
    publicVar.db->exec(QStringLiteral("INSERT INTO diet (nameId, day, time, feed) VALUES ('1', '3', '07:30', 'Hay')"));
    return QString::number(publicVar.db->lastInsertId());
}

// Argument: adding (0) or editing a stored feeding (1).
void BM_DietWindowOpen(benchmark::State& state)
{
    DietHerd herd(state.range(0) != 0);
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    const QString feeding = state.range(0) ? addFeeding() : QString();
    int listed = 0;
    for (auto _ : state) {
        frmAddDiet* window = state.range(0) ? frmAddDiet::openForEdit(feeding, 3) : frmAddDiet::openForAdd();
        QCoreApplication::processEvents(); // shown and painted
        listed = window->SearchList->rowCount();
        state.PauseTiming();
        DietHerd::closeWindows();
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
    publicVar.A->setAnimal(QStringLiteral("1"), true);
    int shown = 0;
    for (auto _ : state) {
        frmAddHealth* window = frmAddHealth::editHealth();
        QCoreApplication::processEvents(); // shown and painted
        shown = static_cast<int>(window->txtHealth->toPlainText().size());
        state.PauseTiming();
        DietHerd::closeWindows();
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
    publicVar.U->autoSave = state.range(0) ? QStringLiteral("True") : QStringLiteral("False");
    for (auto _ : state) {
        state.PauseTiming();
        undoData::waitForFinished();
        frmAddDiet* window = frmAddDiet::openForAdd();
        if (window->SearchList->rowCount() < 200) {
            state.SkipWithError("fewer than 200 animals of the breeder's own");
            break;
        }
        window->cboDay->setCurrentIndex(0);
        window->cboHour->setCurrentText(QStringLiteral("07"));
        window->cboMinutes->setCurrentText(QStringLiteral("30"));
        window->txtDiet->setPlainText(QStringLiteral("Hay"));
        window->SearchList->selectionModel()->select(
            QItemSelection(window->SearchList->model()->index(0, 0), window->SearchList->model()->index(199, 1)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        state.ResumeTiming();
        window->cmdSave->click();
        state.PauseTiming();
        const bool saved = frmAddDiet::sharedIfOpen() == nullptr;
        DietHerd::closeWindows();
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
