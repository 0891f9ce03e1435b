// The tag buttons of the animal record window on the 50,000-animal herd:
// "Next record #" (the last animal's tag, continued) and "Random #" (a
// generated tag tested against every stored tag), pressed on the window;
// and the running number of a numeric tag, which tests the stored tags too.

#include "benchherd.h"

#include "data/animals/animal.h"
#include "widgets/publicvar.h"
#include "data/animals/tagnumbers.h"
#include "data/db/user.h"
#include "windows/records/frmaddrecord.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

class TagHerd {
public:
    TagHerd() : previous_(messages::setHandler(std::make_unique<benchherd::PrintedMessages>()))
    {
        herd_ = benchherd::openBenchHerd();
        open_ = herd_ != nullptr;
        if (!publicVar.A) publicVar.A = std::make_shared<Animal>();
    }
    ~TagHerd()
    {
        // The window's typing goes with it: its question answered No would
        // keep the window, and the next run's new window would not open.
        (void)messages::setHandler(std::make_unique<benchherd::YesMessages>());
        if (frmAddRecord* window = frmAddRecord::sharedIfOpen()) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        messages::setHandler(std::move(previous_));
    }
    TagHerd(const TagHerd&) = delete;
    TagHerd& operator=(const TagHerd&) = delete;

    bool isOpen() const { return open_; }
    const std::shared_ptr<Herd>& herd() const { return herd_; }

    // A new animal's window with a name, prefix and suffix typed; null when
    // it did not open.
    frmAddRecord* typedWindow() const
    {
        frmAddRecord* window = frmAddRecord::openForNewAnimal(herd_);
        if (!window) return nullptr;
        window->control<QLineEdit>(QStringLiteral("txtName"))->setText(QStringLiteral("Bella"));
        window->control<QComboBox>(QStringLiteral("cboPrefix"))->setEditText(QStringLiteral("Oak"));
        window->control<QComboBox>(QStringLiteral("cboSuffix"))->setEditText(QStringLiteral("Jr"));
        QCoreApplication::processEvents();
        return window;
    }

private:
    std::unique_ptr<messages::Handler> previous_;
    benchherd::ProgramFolders folders_;
    std::shared_ptr<Herd> herd_;
    bool open_ = false;
};

void pressRepeatedly(benchmark::State& state, const char* button)
{
    TagHerd herd;
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    frmAddRecord* window = herd.typedWindow();
    if (!window) {
        state.SkipWithError("the record window did not open");
        return;
    }
    auto* pressed = window->control<QPushButton>(QString::fromLatin1(button));
    auto* tag = window->control<QLineEdit>(QStringLiteral("txtTag"));
    for (auto _ : state) {
        pressed->click();
        benchmark::DoNotOptimize(tag->text());
    }
}

void BM_TagNextRecordButton(benchmark::State& state) { pressRepeatedly(state, "btnInsertRecNum"); }
BENCHMARK(BM_TagNextRecordButton)->Unit(benchmark::kMillisecond);

void BM_TagRandomButton(benchmark::State& state) { pressRepeatedly(state, "btnInsertGeneratedNumber"); }
BENCHMARK(BM_TagRandomButton)->Unit(benchmark::kMillisecond);

// The herd's tags have letters; a numeric last tag looks its successor up.
void BM_TagNextOfNumericTag(benchmark::State& state)
{
    TagHerd herd;
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    db::Connection& connection = herd.herd()->connection();
    const auto isTaken = [&connection](const QString& tag) { return tagNumbers::isStoredTag(connection, tag); };
    for (auto _ : state)
        benchmark::DoNotOptimize(tagNumbers::nextRecordTag(QStringLiteral("41200"), isTaken));
}
BENCHMARK(BM_TagNextOfNumericTag)->Unit(benchmark::kMillisecond);

} // namespace
