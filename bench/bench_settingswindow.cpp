// The settings window on the 50,000-animal herd: opening it filled from the
// settings record, and a Save (check, row 1, reload, close).

#include "benchherd.h"

#include "windows/settings/frmsettings.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

class SettingsHerd {
public:
    SettingsHerd() : previous_(messages::setHandler(std::make_unique<benchherd::PrintedMessages>()))
    {
        open_ = benchherd::connectHerd();
    }
    ~SettingsHerd()
    {
        closeWindow();
        messages::setHandler(std::move(previous_));
    }
    SettingsHerd(const SettingsHerd&) = delete;
    SettingsHerd& operator=(const SettingsHerd&) = delete;

    bool isOpen() const { return open_; }

    static void closeWindow()
    {
        if (frmSettings* window = frmSettings::existing()) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    std::unique_ptr<messages::Handler> previous_;
    benchherd::ProgramFolders folders_;
    bool open_ = false;
};

void BM_SettingsWindowOpen(benchmark::State& state)
{
    SettingsHerd herd;
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    for (auto _ : state) {
        frmSettings* window = frmSettings::instance();
        window->show();
        QCoreApplication::processEvents(); // shown and painted
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        SettingsHerd::closeWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SettingsWindowOpen)->Unit(benchmark::kMillisecond);

void BM_SettingsWindowSave(benchmark::State& state)
{
    SettingsHerd herd;
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    int saved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        frmSettings* window = frmSettings::instance();
        window->show();
        window->txtStud->setText(QStringLiteral("Bench %1").arg(saved));
        state.ResumeTiming();
        window->cmdSave_Action();
        state.PauseTiming();
        saved += frmSettings::existing() && frmSettings::existing()->isVisible() ? 0 : 1;
        SettingsHerd::closeWindow();
        state.ResumeTiming();
    }
    if (saved != state.iterations()) state.SkipWithError("a save failed");
}
BENCHMARK(BM_SettingsWindowSave)->Unit(benchmark::kMillisecond);

} // namespace
