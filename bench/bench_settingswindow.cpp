// The settings window on the 50,000-animal herd: opening it filled from the
// settings record, a Save (check, row 1, reload, close), a species preset
// written into the form, the hover help of every control, and the logo
// chooser storing and showing a logo.

#include "benchherd.h"

#include "data/certificate/logostore.h"
#include "widgets/publicvar.h"
#include "data/settings/speciespresets.h"
#include "widgets/logochooser.h"
#include "windows/settings/frmsettings.h"
#include "windows/settings/settingshelp.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPainter>

#include <memory>

namespace {

// Holds what a settings benchmark needs for one run: a message handler that takes the program's
// messages, the program's folders and the opened herd. The constructor sets them up and the
// destructor undoes them, so a benchmark may return early at any point. A failed opening does not
// throw here but shows as a null herd, which is why callers test isOpen() before anything else.
class SettingsHerd {
public:
    SettingsHerd()
        : previous_(messages::setHandler(std::make_unique<benchherd::PrintedMessages>())),
          herd_(benchherd::openBenchHerd())
    {
    }
    ~SettingsHerd()
    {
        // The window goes first, while the benchmark's handler is still installed, so a message
        // raised by closing it does not reach the previous handler. The herd is released only
        // after this body, when the members are destroyed.
        closeWindow();
        messages::setHandler(std::move(previous_));
    }
    // A copy's destructor would close the shared window and put a handler back a second time.
    SettingsHerd(const SettingsHerd&) = delete;
    SettingsHerd& operator=(const SettingsHerd&) = delete;

    bool isOpen() const { return herd_ != nullptr; }
    // The herd the settings window is handed, as the main window hands its own.
    const std::shared_ptr<Herd>& herd() const { return herd_; }

    static void closeWindow()
    {
        if (frmSettings* window = frmSettings::existing()) window->close();
        // Qt does not carry out deleteLater() requests in a plain processEvents() call made
        // outside their loop level, so they are delivered here by hand. The null receiver means
        // those of all objects, not the settings window's alone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    std::unique_ptr<messages::Handler> previous_;
    // Members are built in the order they are declared: the handler is swapped, then the folders
    // are set up, then the herd is opened. Destruction runs the other way, so the folders outlast
    // the herd. Keep this order.
    benchherd::ProgramFolders folders_;
    std::shared_ptr<Herd> herd_;
};

// Times building, filling and first painting of the window. Closing it is left out of the time,
// and it must happen in each round so that the next one does not start with the window of the
// last.
void BM_SettingsWindowOpen(benchmark::State& state)
{
    SettingsHerd herd;
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    for (auto _ : state) {
        frmSettings* window = frmSettings::instance(herd.herd());
        window->show();
        QCoreApplication::processEvents(); // shown and painted
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        SettingsHerd::closeWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SettingsWindowOpen)->Unit(benchmark::kMillisecond);

// Times cmdSave_Action() alone; opening the window and typing the name are done with the timer
// paused.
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
        frmSettings* window = frmSettings::instance(herd.herd());
        window->show();
        // The number follows the successful saves, so each save after a success has a changed name
        // to write: "Bench 0", then "Bench 1".
        window->txtStud->setText(QStringLiteral("Bench %1").arg(saved));
        state.ResumeTiming();
        window->cmdSave_Action();
        state.PauseTiming();
        // The conditional applies to the whole && expression: a window that still exists and is
        // visible counts 0, a closed or hidden one counts 1. A save that leaves the window open is
        // therefore taken as failed.
        saved += frmSettings::existing() && frmSettings::existing()->isVisible() ? 0 : 1;
        SettingsHerd::closeWindow();
        state.ResumeTiming();
    }
    // One refused save is enough to reject the run: with 50 rounds and 49 closed windows, 49 != 50
    // and no time is reported.
    if (saved != state.iterations()) state.SkipWithError("a save failed");
}
BENCHMARK(BM_SettingsWindowSave)->Unit(benchmark::kMillisecond);

void BM_SettingsAutoFill(benchmark::State& state)
{
    SettingsHerd herd;
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    // One window serves all rounds, and the destructor of SettingsHerd closes it. Only looking up
    // the preset and writing it into the form are timed.
    frmSettings* window = frmSettings::instance(herd.herd());
    window->show();
    const QStringList species = {QStringLiteral("Dog"), QStringLiteral("Bird"), QStringLiteral("Rabbit"),
                                 QStringLiteral("Alpaca")};
    qsizetype turn = 0;
    for (auto _ : state) {
        // Goes round the four species, so consecutive rounds write different presets: turn 3 takes
        // "Alpaca" and turn 4 gives 4 % 4 = 0, "Dog" again.
        const QString name = species.at(turn++ % species.size());
        window->AssignAnimal_fillBoxes(speciesPresets::presetFor(name, QStringLiteral("Canada")));
        benchmark::DoNotOptimize(window->txtCustomName1->text());
    }
}
BENCHMARK(BM_SettingsAutoFill)->Unit(benchmark::kMicrosecond);

// One pass of the pointer over every control with a help.
void BM_SettingsHoverHelp(benchmark::State& state)
{
    SettingsHerd herd;
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    frmSettings* window = frmSettings::instance(herd.herd());
    window->show();
    QStringList controls;
    // The help listed under txtCustomName is asked for through txtCustomName1, the first of the
    // numbered fields. The names are converted before the loop, so that work is not timed.
    for (const settingsHelp::Help& help : settingsHelp::helps())
        controls << (QLatin1String(help.control) == QLatin1String("txtCustomName") ? QStringLiteral("txtCustomName1")
                                                                                    : QString::fromLatin1(help.control));
    for (auto _ : state) {
        for (const QString& control : controls) window->showHoverHelp(control);
        benchmark::DoNotOptimize(window->lblHelp->text());
    }
    // A round covers the whole list, so divide its time by this count for one control: 80 µs with
    // 40 helps would be 2 µs each.
    state.counters["helps"] = static_cast<double>(controls.size());
}
BENCHMARK(BM_SettingsHoverHelp)->Unit(benchmark::kMicrosecond);

QImage benchLogo(int width, int height)
{
    QImage logo(width, height, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the ground must be filled before anything is drawn on
    // it.
    logo.fill(Qt::white);
    QPainter painter(&logo);
    painter.setBrush(Qt::darkBlue);
    // Leaves a margin of 10 pixels on each side: a 2000 x 1000 logo gets an ellipse of 1980 x 980.
    // Both sides must be longer than 20 pixels for the ellipse to have any area.
    painter.drawEllipse(logo.rect().adjusted(10, 10, -10, -10));
    return logo;
}

// "Change Logo" after the dialog: a 2000 x 1000 logo stored as PNG, read
// back and drawn into the well.
void BM_LogoStoreAndShow(benchmark::State& state)
{
    SettingsHerd herd;
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    const QImage logo = benchLogo(2000, 1000);
    logoChooser chooser(heldHerd(herd.herd()));
    for (auto _ : state) {
        if (!logoStore::store(herd.herd()->connection(), herd.herd()->user(), logo)) state.SkipWithError("the logo was not stored");
        chooser.getLogoPic();
    }
    // Takes the logo written by the loop out of the herd's file again. The result is dropped on
    // purpose, as the measurement is already complete.
    static_cast<void>(logoStore::clear(herd.herd()->connection(), herd.herd()->user()));
}
BENCHMARK(BM_LogoStoreAndShow)->Unit(benchmark::kMillisecond);

// A dropped 4000 x 3000 photograph limited to 300 pixels.
void BM_LogoDropScaling(benchmark::State& state)
{
    // Drawn once, outside the timing. At four bytes a pixel it holds 48 million bytes, all of them
    // input to each scaling.
    const QImage photo = benchLogo(4000, 3000);
    for (auto _ : state) benchmark::DoNotOptimize(logoChooser::droppedLogo(photo));
}
BENCHMARK(BM_LogoDropScaling)->Unit(benchmark::kMillisecond);

} // namespace
