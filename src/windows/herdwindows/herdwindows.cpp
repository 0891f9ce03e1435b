#include "windows/herdwindows/herdwindows.h"

#include "data/herd/herd.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace herdwindows {

bool sameOpening(const std::shared_ptr<Herd>& a, const std::shared_ptr<Herd>& b)
{
    if (!a || !b) return !a && !b;
    return a->sharedConnection() == b->sharedConnection();
}

std::shared_ptr<Herd> herdOf(QWidget* window)
{
    const auto* holder = dynamic_cast<const HoldsHerd*>(window);
    return holder ? holder->heldHerd() : nullptr;
}

std::vector<QWidget*> windowsHoldingAHerd()
{
    std::vector<QWidget*> windows;
    // A window closed already (waiting for its deletion, or hidden for good)
    // is no window the user sees: its shared accessor refuses to hand it back.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && herdOf(window)) windows.push_back(window);
    return windows;
}

namespace {

HoldsHerd* holderOf(QWidget* window)
{
    return dynamic_cast<HoldsHerd*>(window);
}

void keepTypingOf(const std::vector<QPointer<QWidget>>& windows)
{
    for (const QPointer<QWidget>& window : windows)
        if (HoldsHerd* holder = holderOf(window.data())) holder->keepTyping();
}

// Asks each window in turn; at a No the ones that let their typing go
// before it keep it after all.
bool everyTypingMayGo(const std::vector<QPointer<QWidget>>& windows)
{
    for (auto asked = windows.begin(); asked != windows.end(); ++asked) {
        HoldsHerd* holder = holderOf(asked->data());
        if (!holder || holder->mayLetGoOfTyping()) continue;
        keepTypingOf(std::vector<QPointer<QWidget>>(windows.begin(), asked));
        return false;
    }
    return true;
}

// The windows on screen that may hold typing, whatever herd they hold.
std::vector<QPointer<QWidget>> windowsOnScreen()
{
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && holderOf(window)) windows.emplace_back(window);
    return windows;
}

std::vector<QPointer<QWidget>> herdWindowsOnScreen()
{
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : windowsHoldingAHerd()) windows.emplace_back(window);
    return windows;
}

// Asks each window, then closes each; false as closeHerdWindows says.
bool askThenClose(const std::vector<QPointer<QWidget>>& windows, std::vector<QPointer<QWidget>>* ending)
{
    // Every question first: a No leaves every window as it stands.
    if (!everyTypingMayGo(windows)) return false;
    for (const QPointer<QWidget>& window : windows) {
        // A window may close others as it closes (a record window its list's).
        if (!window || !window->isVisible() || window->close()) continue;
        if (!ending || !window || window->isVisible()) {
            // The change of file stops: the windows still open keep what
            // they hold as the user's.
            keepTypingOf(windows);
            return false;
        }
        ending->push_back(window);
    }
    return true;
}

// More rounds than windows shown again by one close can need.
constexpr int closeRounds = 4;

} // namespace

bool closeHerdWindows(std::vector<QPointer<QWidget>>* ending)
{
    // A window may show another as it closes (a heat window the calendar it
    // was opened from): that one holds the herd too and goes in the next round.
    for (int round = 0; round < closeRounds; ++round) {
        const std::vector<QPointer<QWidget>> windows = herdWindowsOnScreen();
        if (windows.empty()) break;
        if (!askThenClose(windows, ending)) return false;
    }
    return herdWindowsOnScreen().empty() && (!ending || ending->empty());
}

bool mayLetGoOfEveryTyping()
{
    return everyTypingMayGo(windowsOnScreen());
}

void keepEveryTyping()
{
    keepTypingOf(windowsOnScreen());
}

} // namespace herdwindows
