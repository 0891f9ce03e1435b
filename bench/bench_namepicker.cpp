// The animal picker on the 50,000-animal herd, with the pedigree graph
// loaded: opening it with the likely choices, Show All, a search keystroke
// and the first keystroke right after the opening.

#include "benchherd.h"
#include "data/lineage/herdcaches.h"

#include "data/animals/animal.h"
#include "data/lineage/pedigreegraph.h"
#include "widgets/publicvar.h"
#include "widgets/frmnamepicker.h"
#include "widgets/pickerlistmodel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>

#include <memory>
#include <vector>

namespace {

// The herd open, its graph loaded, and a host
// window with a chooser's two fields.
class PickerHerd {
public:
    PickerHerd()
        : previous_(messages::setHandler(std::make_unique<benchherd::PrintedMessages>())),
          herd_(benchherd::openBenchHerd())
    {
        open_ = herd_ != nullptr;
        if (!publicVar.A) publicVar.A = std::make_shared<Animal>();
        if (open_) open_ = herd_->pedigree().current()->size() >= benchherd::herdSize();
        host_.resize(400, 100);
        host_.show();
    }
    ~PickerHerd()
    {
        if (frmNamePicker* picker = frmNamePicker::current()) picker->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        messages::setHandler(std::move(previous_));
    }
    PickerHerd(const PickerHerd&) = delete;
    PickerHerd& operator=(const PickerHerd&) = delete;

    bool isOpen() const { return open_; }

    // Opens the picker as a father chooser of a record born in mid-2015 does.
    frmNamePicker* openLikelyFathers()
    {
        frmNamePicker* picker = frmNamePicker::instance(herd_, &host_);
        picker->chooseName(&name_, &id_, false, QStringLiteral("male"), QString(),
                           QStringLiteral("_frmAddRecord._wrapper_picFather"),
                           QDateTime(QDate(2015, 6, 1), QTime(0, 0)), QString());
        QCoreApplication::processEvents();  // shown and painted
        return picker;
    }

    // The user reads the list before typing: the first search, which takes
    // the herd read meanwhile (BM_PickerFirstKeystroke times it), is done.
    static void firstSearch(frmNamePicker* picker)
    {
        picker->SelectForList();
        QCoreApplication::processEvents();
    }

private:
    std::unique_ptr<messages::Handler> previous_;
    benchherd::ProgramFolders folders_;
    std::shared_ptr<Herd> herd_;
    bool open_ = false;
    QWidget host_;
    QLineEdit name_{&host_};
    QLineEdit id_{&host_};
};

void BM_PickerOpenLikelyChoices(benchmark::State& state)
{
    PickerHerd herd;
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    qint64 rows = 0;
    for (auto _ : state) {
        frmNamePicker* picker = herd.openLikelyFathers();
        rows += picker->model()->rowCount();
        picker->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["rows"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PickerOpenLikelyChoices)->Unit(benchmark::kMillisecond);

void BM_PickerShowAll(benchmark::State& state)
{
    PickerHerd herd;
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    frmNamePicker* picker = herd.openLikelyFathers();
    PickerHerd::firstSearch(picker);
    qint64 rows = 0;
    for (auto _ : state) {
        picker->showAll();
        QCoreApplication::processEvents();
        rows += picker->model()->rowCount();
    }
    state.counters["rows"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PickerShowAll)->Unit(benchmark::kMillisecond);

// Typing and taking back a search, from one character (the sex alone) to a
// handful of names.
void BM_PickerSearchKeystroke(benchmark::State& state)
{
    PickerHerd herd;
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    frmNamePicker* picker = herd.openLikelyFathers();
    PickerHerd::firstSearch(picker);
    const std::vector<QString> typed = {QStringLiteral("d"), QStringLiteral("da"), QStringLiteral("daw"),
                                        QStringLiteral("dawn"), QStringLiteral("daw"), QStringLiteral("da")};
    std::size_t next = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        picker->txtFind->setText(typed[next]);
        QCoreApplication::processEvents();
        rows += picker->model()->rowCount();
        next = (next + 1) % typed.size();
    }
    state.counters["rows"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PickerSearchKeystroke)->Unit(benchmark::kMillisecond);

// The first keystroke as soon as the likely choices are shown: it waits for
// what is left of the herd's read, which began with the opening.
void BM_PickerFirstKeystroke(benchmark::State& state)
{
    PickerHerd herd;
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        frmNamePicker* picker = herd.openLikelyFathers();
        state.ResumeTiming();
        picker->txtFind->setText(QStringLiteral("d"));
        QCoreApplication::processEvents();
        state.PauseTiming();
        picker->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PickerFirstKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
