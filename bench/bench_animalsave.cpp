// The animal record window's data side on the 50,000-animal herd: loading an
// animal's form, and a Save of an edited animal (validation, the row, the
// sale and purchase records). The saves write, so they run on a copy of the
// herd file.

#include "benchherd.h"
#include "data/lineage/herdcaches.h"

#include "data/records/animalsave.h"
#include "data/herd/connectdata.h"
#include "data/lineage/pedigreegraph.h"
#include "widgets/publicvar.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// The user's Yes to any question a check asks: a timed save never waits.
bool answerYes(const userAnswers::YesNoQuestion&) { return true; }

// A copy of the herd opened, messages printed.
class HerdCopy {
public:
    HerdCopy() : previous_(messages::setHandler(std::make_unique<benchherd::PrintedMessages>()))
    {
        const QString copy = folder_.filePath(QStringLiteral("herd-copy.qbx"));
        if (!QFile::copy(benchherd::herdFile(), copy)) return;
        herd_ = benchherd::openHerd(copy);
    }
    ~HerdCopy() { messages::setHandler(std::move(previous_)); }
    HerdCopy(const HerdCopy&) = delete;
    HerdCopy& operator=(const HerdCopy&) = delete;

    bool isOpen() const { return herd_ != nullptr; }
    const std::shared_ptr<Herd>& herd() const { return herd_; }

private:
    std::unique_ptr<messages::Handler> previous_;
    benchherd::ProgramFolders folders_;
    QTemporaryDir folder_;
    std::shared_ptr<Herd> herd_;
};

// An animal of the middle generations, with both parents.
QString middleAnimal(const Herd& herd)
{
    const auto graph = herd.pedigree().current();
    for (int node = graph->size() / 2; node < graph->size(); ++node) {
        if (graph->hasRow(node) && graph->sire(node) >= 0 && graph->dam(node) >= 0) return graph->id(node);
    }
    return {};
}

void BM_AnimalFormLoad(benchmark::State& state)
{
    HerdCopy herd;
    const QString id = herd.isOpen() ? middleAnimal(*herd.herd()) : QString();
    if (id.isEmpty()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(animalRecord::loadAnimalForm(herd.herd()->connection(), herd.herd()->user(), id));
}
BENCHMARK(BM_AnimalFormLoad)->Unit(benchmark::kMillisecond);

// One Save of an edited animal as the window runs it: the checks (duplicate
// name, tag and microchip searches, the parents against the pedigree), the
// row and the side records. Each save changes the sale price, the notes and
// the groups, so every one writes.
void BM_AnimalSave(benchmark::State& state)
{
    HerdCopy herd;
    const QString id = herd.isOpen() ? middleAnimal(*herd.herd()) : QString();
    if (id.isEmpty()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    const animalRecord::LoadedAnimal loaded = animalRecord::loadAnimalForm(herd.herd()->connection(), herd.herd()->user(), id);
    const animalRecord::ValidationContext context{loaded.id, loaded.oldPrefix, loaded.oldName, loaded.oldSuffix};
    AnimalForm form = loaded.form;
    form.tag = QStringLiteral("BENCH-1");
    form.microchip = QStringLiteral("900000000000001");
    form.sold = true;
    form.dateSold = QStringLiteral("2024-05-01");
    form.purchased = true;
    form.dateBought = QStringLiteral("2023-01-02");
    form.purchasePrice = QStringLiteral("40");
    int saved = 0;
    int round = 0;
    for (auto _ : state) {
        ++round;
        form.soldPrice = QString::number(200 + round % 50);
        form.notes = QStringLiteral("Save %1").arg(round);
        form.groups = round % 2 ? QStringList{QStringLiteral("Show")} : QStringList{};
        if (animalRecord::validate(herd.herd()->connection(), herd.herd()->user(), form, context, answerYes)
            && animalRecord::updateAnimal(herd.herd()->connection(), herd.herd()->user(), {herd.herd()->pictures(), herd.herd()->folders().documents}, form, context, {}, true) == animalRecord::SaveOutcome::Saved)
            ++saved;
    }
    if (saved != round) state.SkipWithError("a save failed");
}
BENCHMARK(BM_AnimalSave)->Unit(benchmark::kMillisecond);

// The insert of a new animal with a sale, after its checks.
void BM_AnimalInsert(benchmark::State& state)
{
    HerdCopy herd;
    const QString parent = herd.isOpen() ? middleAnimal(*herd.herd()) : QString();
    if (parent.isEmpty()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    AnimalForm form = animalRecord::loadAnimalForm(herd.herd()->connection(), herd.herd()->user(), parent).form;
    form.fatherId = parent;
    form.tag.clear();
    form.microchip.clear();
    form.sold = true;
    form.dateSold = QStringLiteral("2024-05-01");
    form.soldPrice = QStringLiteral("250");
    int round = 0;
    int saved = 0;
    for (auto _ : state) {
        form.name = QStringLiteral("Bench pup %1").arg(++round);
        if (animalRecord::validate(herd.herd()->connection(), herd.herd()->user(), form, {}, answerYes) && animalRecord::insertAnimal(herd.herd()->connection(), herd.herd()->user(), form)) ++saved;
    }
    if (saved != round) state.SkipWithError("an insert failed");
}
BENCHMARK(BM_AnimalInsert)->Unit(benchmark::kMillisecond);

} // namespace
