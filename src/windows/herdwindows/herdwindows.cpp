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

bool closeHerdWindows(std::vector<QPointer<QWidget>>* ending)
{
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : windowsHoldingAHerd()) windows.emplace_back(window);
    // Every question first: a No leaves every window as it stands.
    for (const QPointer<QWidget>& window : windows) {
        auto* holder = dynamic_cast<HoldsHerd*>(window.data());
        if (holder && !holder->mayLetGoOfTyping()) return false;
    }
    for (const QPointer<QWidget>& window : windows) {
        // A window may close others as it closes (a record window its list's).
        if (!window || !window->isVisible() || window->close()) continue;
        if (!ending || !window || window->isVisible()) return false;
        ending->push_back(window);
    }
    return !ending || ending->empty();
}

} // namespace herdwindows
