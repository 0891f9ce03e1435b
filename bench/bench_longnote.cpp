// An animal whose note is one paragraph of millions of letters, as a CSV
// file can bring in: how long the window stands still ("longest_gap_ms")
// when the animal is clicked and its Individual tab shows the note, and when
// its record window opens and shows its Notes page, until the box holds the
// whole note (it goes in a slice per turn: "run_ms" is how long that takes).
// Arg: the note's length. Figures are in the closing notes of the issues
// that asked for them.

#include "benchherd.h"
#include "guigap.h"

#include "widgets/controls/tabpanel.h"
#include "widgets/longtext.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/records/frmaddrecord.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTextEdit>

#include <functional>
#include <utility>

namespace {

constexpr int recordNotesPage = 4;

// Ends once the box holds the whole note and the event loop has turned a few
// beats more, so the layout and painting of what it showed count too.
std::function<bool()> onceWhole(std::function<const QTextEdit*()> notesBox)
{
    return [notesBox = std::move(notesBox), turns = 0]() mutable {
        const QTextEdit* box = notesBox();
        if (box && longText::isFilling(*box)) return false;
        return ++turns > 5;
    };
}

// The box holds the note whole (it is longer than `length`: the summary adds to it).
bool holdsWholeNote(const QTextEdit* box, benchmark::State& state)
{
    if (box && longText::text(*box).size() >= state.range(0)) return true;
    state.SkipWithError("the box does not hold the whole note");
    return false;
}

// The bench herd's copy with animal 1's note one paragraph of `length`
// letters, animal 2 as it was: a run without a blank (the slowest to wrap
// where a line may break anywhere, as on the Individual tab) or words (the
// slowest where lines break between words, as in the record window).
enum class Note { Run, Words };

bool openWithLongNote(benchherd::MainWindowHerd& herd, benchmark::State& state, Note note)
{
    const qint64 length = state.range(0);
    const QString name = QStringLiteral("LongNote%1%2").arg(length).arg(note == Note::Run ? "run" : "words");
    const QString text = note == Note::Run ? QStringLiteral("replace(hex(zeroblob(%1)), '0', 'x')").arg(length / 2)
                                           : QStringLiteral("replace(hex(zeroblob(%1)), '00', 'word ')").arg(length / 5);
    if (!herd.openCopy(name.toLatin1().constData(), QStringLiteral("UPDATE tree SET notes = %1 WHERE id = 1").arg(text))) {
        state.SkipWithError("the herd copy did not open");
        return false;
    }
    return true;
}

void showAnimal(frmTree& window, const char* id)
{
    window.SetCurrentAnimal(QString::fromLatin1(id));
    AnimalSection& section = window.animalSection();
    window.RunTabProcess(section.tabstripIndividual->caption(section.tabstripIndividual->value()));
}

void BM_LongNoteAnimalClicked(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    if (!openWithLongNote(herd, state, Note::Run)) return;
    frmTree& window = herd.window();
    window.chooseTabHeading(0);
    window.animalSection().tabstripIndividual->setValue(0);
    guigap::Measured longest;
    for (auto _ : state) {
        state.PauseTiming();
        showAnimal(window, "2");
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const guigap::Measured run = guigap::whileRunning([&window] { showAnimal(window, "1"); },
                                                          onceWhole([&window] { return window.animalSection().lblIndividual; }));
        if (run.longestGapMs > longest.longestGapMs) longest = run;
        if (!holdsWholeNote(window.animalSection().lblIndividual, state)) return;
    }
    guigap::report(state, longest);
}
BENCHMARK(BM_LongNoteAnimalClicked)
    ->ArgName("chars")
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_LongNoteRecordWindow(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    if (!openWithLongNote(herd, state, Note::Words)) return;
    guigap::Measured longest;
    for (auto _ : state) {
        const guigap::Measured run = guigap::whileRunning(
            [&herd] {
                if (frmAddRecord* window = frmAddRecord::openForEdit(herd.herd(), QStringLiteral("1")))
                    window->TabAddRecord->setValue(recordNotesPage);
            },
            onceWhole([]() -> const QTextEdit* {
                const frmAddRecord* window = frmAddRecord::sharedIfOpen();
                return window ? window->txtAwards : nullptr;
            }));
        if (run.longestGapMs > longest.longestGapMs) longest = run;
        frmAddRecord* window = frmAddRecord::sharedIfOpen();
        const bool whole = holdsWholeNote(window ? window->txtAwards : nullptr, state);
        state.PauseTiming();
        if (window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        if (!whole) return;
    }
    guigap::report(state, longest);
}
BENCHMARK(BM_LongNoteRecordWindow)
    ->ArgName("chars")
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
