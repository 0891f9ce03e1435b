// Make Records of the mating window on the 50,000-animal herd: a litter of
// twelve stored as the button stores it (the checks, the mating row, the
// name questions and the young in one transaction), the temporary name
// answered by script. The records are written, so this runs on a copy of
// the herd file.

#include "benchherd.h"
#include "data/lineage/herdcaches.h"

#include "base/messages.h"
#include "data/lineage/animalsdictionary.h"
#include "data/lineage/pedigreegraph.h"
#include "widgets/publicvar.h"
#include "data/db/undodata.h"
#include "widgets/namechooser.h"
#include "windows/breeding/breedingwindow.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/mainwindow/frmtree.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <memory>

namespace {

// Keeps the last message instead of printing it; questions are answered No.
class QuietMessages final : public messages::Handler {
public:
    void show(const QString& text, const QString&, messages::Icon) override { last = text; }
    messages::Answer askYesNo(const QString&, const QString&, messages::Icon) override { return messages::Answer::No; }
    QString last;
};

// A sire and a dam of the middle generations.
std::pair<QString, QString> parentsOfAMiddleAnimal(const Herd& herd)
{
    const auto graph = herd.pedigree().current();
    for (int node = graph->size() / 2; node < graph->size(); ++node) {
        if (graph->hasRow(node) && graph->sire(node) >= 0 && graph->dam(node) >= 0)
            return {graph->id(graph->sire(node)), graph->id(graph->dam(node))};
    }
    return {};
}

void BM_MakeLitterOfTwelve(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    const QString copy = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("LitterHerd.qbx"));
    if (!QFile::copy(benchherd::herdFile(), copy) || !herd.open(copy)) {
        state.SkipWithError("the herd copy did not open");
        return;
    }
    // The user picks the parents long after the file opened: the loads and
    // the copy for undo that the opening starts have ended by then.
    while (herd.herd()->animals().isRunning())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    undoData::waitForFinished();
    const auto [sire, dam] = parentsOfAMiddleAnimal(*herd.herd());
    if (sire.isEmpty()) {
        state.SkipWithError("the herd has no parents");
        return;
    }
    auto owned = std::make_unique<QuietMessages>();
    QuietMessages* quiet = owned.get();
    std::unique_ptr<messages::Handler> previous = messages::setHandler(std::move(owned));
    int litter = 0;
    const messages::TextAsker asker =
        messages::setTextAsker([&litter](const QString&, const QString&) { return QStringLiteral("Bench %1").arg(litter); });
    for (auto _ : state) {
        state.PauseTiming();
        ++litter;
        publicVar.editmode = false;
        auto* window = qobject_cast<breeding::BreedingWindow*>(
            herd.window().editWindows().fresh(QStringLiteral("frmAddBreed")).window);
        if (!window) {
            state.SkipWithError("the mating window did not open");
            break;
        }
        window->registry().get<nameChooser>(QStringLiteral("picFather"))->setChosen(QStringLiteral("Sire"), sire);
        window->registry().get<nameChooser>(QStringLiteral("picMother"))->setChosen(QStringLiteral("Dam"), dam);
        window->registry().get<QLineEdit>(QStringLiteral("TxtBorn"))->setText(QStringLiteral("2024-03-05"));
        window->registry().get<QLineEdit>(QStringLiteral("txtBoarNum"))->setText(QStringLiteral("6"));
        window->registry().get<QLineEdit>(QStringLiteral("txtSowNum"))->setText(QStringLiteral("6"));
        state.ResumeTiming();
        window->makeRecords();
        state.PauseTiming();
        if (!quiet->last.startsWith(QStringLiteral("12 records created"))) {
            state.SkipWithError(qPrintable(QStringLiteral("not stored: ") + quiet->last));
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Nor does the next litter come before the copy for undo that this
        // one started has been made (bench_autosave measures that copy).
        undoData::waitForFinished();
        state.ResumeTiming();
    }
    messages::setTextAsker(asker);
    messages::setHandler(std::move(previous));
}
BENCHMARK(BM_MakeLitterOfTwelve)->Unit(benchmark::kMillisecond);

} // namespace
