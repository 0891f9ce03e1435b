// The Breeding section's lists on the 50,000-animal herd: every mating, one
// animal's matings, the Pairs page's last twelve months and one parent's
// offspring, and every heat cycle, each read and put into its list.

#include "benchherd.h"

#include "data/db/dataconnect.h"
#include "widgets/publicvar.h"
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/frmtree.h"

#include <benchmark/benchmark.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QSignalBlocker>

namespace {

constexpr int parentOption = 3;
constexpr int allOption = 5;
constexpr int allHeatOption = 1;

// Parents of the herd's litters, so each fill has rows to read.
QStringList parents(db::Connection& connection)
{
    QStringList ids;
    const auto rs = dataConnect::GetRecordset(connection,
        QStringLiteral("SELECT DISTINCT motherId FROM breeding WHERE motherId <> '' LIMIT 200"));
    if (!rs) return ids;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        ids << dataConnect::GetFieldString(rs.get(), QStringLiteral("motherId"), true);
    return ids;
}

// The main window over the herd on the Breeding section's page `page`.
class BreedingHerd {
public:
    explicit BreedingHerd(int page)
    {
        if (!herd_.open(benchherd::herdFile())) return;
        animals_ = parents(herd_.herd()->connection());
        window().chooseTabHeading(2);
        section().TabStripBreeding->setValue(page);
        opened_ = !animals_.isEmpty();
    }
    bool opened() const { return opened_; }
    frmTree& window() const { return herd_.window(); }
    BreedingSection& section() const { return window().breedingSection(); }
    // The next parent, made the current animal.
    void nextAnimal() { window().SetCurrentAnimal(animals_.at(next_++ % animals_.size())); }

private:
    benchherd::MainWindowHerd herd_;
    QStringList animals_;
    int next_ = 0;
    bool opened_ = false;
};

void BM_MatingsPage(benchmark::State& state)
{
    BreedingHerd herd(1);
    if (!herd.opened()) {
        state.SkipWithError("the herd did not open or has no matings");
        return;
    }
    const int option = static_cast<int>(state.range(0));
    BreedingSection& section = herd.section();
    for (auto _ : state) {
        if (option == parentOption) {
            state.PauseTiming();
            herd.nextAnimal();
            state.ResumeTiming();
        }
        section.fillMatingList(option);
    }
    state.counters["rows"] = section.lstMating->rowCount();
}
BENCHMARK(BM_MatingsPage)->Arg(parentOption)->Arg(allOption)->Unit(benchmark::kMillisecond);

// Every mating, and then every cell of the list read, as an export reads it.
void BM_MatingsEveryCell(benchmark::State& state)
{
    BreedingHerd herd(1);
    if (!herd.opened()) {
        state.SkipWithError("the herd did not open or has no matings");
        return;
    }
    BreedingSection& section = herd.section();
    qint64 characters = 0;
    for (auto _ : state) {
        section.fillMatingList(allOption);
        const RecordList* list = section.lstMating;
        for (int row = 0; row < list->rowCount(); ++row)
            for (int column = 0; column < list->columnCount(); ++column) characters += list->cell(row, column).size();
    }
    benchmark::DoNotOptimize(characters);
    state.counters["rows"] = section.lstMating->rowCount();
}
BENCHMARK(BM_MatingsEveryCell)->Unit(benchmark::kMillisecond);

void BM_PairsPage(benchmark::State& state)
{
    BreedingHerd herd(2);
    if (!herd.opened()) {
        state.SkipWithError("the herd did not open or has no matings");
        return;
    }
    const int choice = static_cast<int>(state.range(0));
    BreedingSection& section = herd.section();
    {
        // Every animal, not only those the herd marks as the breeder's own.
        const QSignalBlocker quiet(section.chkLitterBreeder);
        section.chkLitterBreeder->setChecked(false);
        const QSignalBlocker quietChoice(section.optLitterGroup());
        section.optLitter[static_cast<size_t>(choice)]->setChecked(true);
    }
    for (auto _ : state) {
        if (choice == 0) {
            state.PauseTiming();
            herd.nextAnimal();
            state.ResumeTiming();
        }
        section.fillLitterList();
    }
    state.counters["rows"] = section.lstLitters->rowCount();
}
BENCHMARK(BM_PairsPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_HeatPage(benchmark::State& state)
{
    BreedingHerd herd(0);
    if (!herd.opened()) {
        state.SkipWithError("the herd did not open or has no matings");
        return;
    }
    BreedingSection& section = herd.section();
    for (auto _ : state) section.fillHeatList(allHeatOption);
    state.counters["rows"] = section.lstHeat->rowCount();
}
BENCHMARK(BM_HeatPage)->Unit(benchmark::kMillisecond);

} // namespace
