// The animal record window on the 50,000-animal herd: opening it, loading a
// stored animal into it, and a Save of that animal (validation, the row,
// the side records).

#include "benchherd.h"

#include "windows/records/frmaddrecord.h"
#include "data/animals/animal.h"
#include "data/db/dataconnect.h"
#include "widgets/publicvar.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLineEdit>

#include <memory>

namespace {

// Times the animal record window through its three main uses: opening it empty, filling it and
// saving from it. RecordHerd sets up what they share: a quiet message handler, the open herd and
// the id of one animal fit to be saved. Each benchmark checks isOpen() first, as the herd and the
// id are usable only when it is true. The window is shared, so closeWindow() ends it between
// iterations that need a fresh one, and the destructor closes whatever is left.
class RecordHerd {
public:
    RecordHerd() : previous_(messages::setHandler(std::make_unique<benchherd::PrintedMessages>()))
    {
        herd_ = benchherd::openBenchHerd();
        open_ = herd_ != nullptr;
        // An animal set earlier is kept; a new one is made only where there is none.
        if (!publicVar.A) publicVar.A = std::make_shared<Animal>();
        if (open_) {
            // A generated studbook repeats registration numbers; an animal
            // sharing its number would stop the save at the question.
            const auto rs = dataConnect::GetRecordset(herd_->connection(), QStringLiteral(
                "SELECT id FROM tree AS t WHERE fatherId <> '' AND motherId <> '' AND id > 25000 "
                "AND NOT EXISTS (SELECT 1 FROM tree WHERE tag = t.tag AND id <> t.id) ORDER BY id LIMIT 1"));
            // A failed query or one without a match leaves animalId_ empty, which the last line of
            // the constructor turns into "not open".
            if (rs && !rs->eof()) animalId_ = dataConnect::GetFieldString(rs.get(), QStringLiteral("id"));
        }
        open_ = open_ && !animalId_.isEmpty();
    }
    // The window goes first, while the herd and the message handler it may still use are in place.
    // The members are released only after this body.
    ~RecordHerd()
    {
        closeWindow();
        messages::setHandler(std::move(previous_));
    }
    RecordHerd(const RecordHerd&) = delete;
    RecordHerd& operator=(const RecordHerd&) = delete;

    bool isOpen() const { return open_; }
    const QString& animalId() const { return animalId_; }
    const std::shared_ptr<Herd>& herd() const { return herd_; }

    // close() alone may leave the window waiting for deferred deletion, and no event loop runs
    // here to carry it out. Sending those events deletes it at once. With no window open, only the
    // pending deletions are carried out.
    static void closeWindow()
    {
        if (frmAddRecord* window = frmAddRecord::sharedIfOpen()) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    std::unique_ptr<messages::Handler> previous_;
    // Declared before herd_, so this object's hold on the herd is dropped before the folders are.
    benchherd::ProgramFolders folders_;
    std::shared_ptr<Herd> herd_;
    bool open_ = false;
    QString animalId_;
};

void BM_RecordWindowOpen(benchmark::State& state)
{
    RecordHerd herd;
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    for (auto _ : state) {
        frmAddRecord* window = frmAddRecord::openForNewAnimal(herd.herd());
        QCoreApplication::processEvents(); // shown and painted
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        RecordHerd::closeWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecordWindowOpen)->Unit(benchmark::kMillisecond);

void BM_RecordWindowLoad(benchmark::State& state)
{
    RecordHerd herd;
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    // Opened once outside the timing and reused; the destructor of RecordHerd closes it.
    frmAddRecord* window = frmAddRecord::openForNewAnimal(herd.herd());
    for (auto _ : state) {
        window->fillfrmAdd(herd.animalId());
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_RecordWindowLoad)->Unit(benchmark::kMillisecond);

void BM_RecordWindowSave(benchmark::State& state)
{
    RecordHerd herd;
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    // Also numbers the call names: "Bench 0", then "Bench 1" after one good save, so that each
    // save has a changed field to write.
    int saved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        frmAddRecord* window = frmAddRecord::openForEdit(herd.herd(), herd.animalId());
        window->control<QLineEdit>(QStringLiteral("txtCallName"))->setText(QStringLiteral("Bench %1").arg(saved));
        state.ResumeTiming();
        saved += window->promptSave() ? 1 : 0;
        state.PauseTiming();
        RecordHerd::closeWindow();
        state.ResumeTiming();
    }
    // One failed save is enough to reject the run: 9 saved out of 10 iterations reports an error
    // instead of a time.
    if (saved != state.iterations()) state.SkipWithError("a save failed");
}
BENCHMARK(BM_RecordWindowSave)->Unit(benchmark::kMillisecond);

} // namespace
