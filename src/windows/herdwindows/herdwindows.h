#pragma once
// The windows that work on a herd they were handed, as the main window's one
// change of the open file sees them: before the file changes (open, new,
// close, revert, compress, a file handed over by a second launch) every such
// window goes, asking first where it holds what the user typed and has not
// saved. A user who keeps that typing keeps the file open as it was.
//
// Quitting the program asks every window that holds such typing the same
// way, whatever herd it holds; a user who keeps it keeps the program running.
//
// The record windows, the animal window and the tool windows take this part
// through their bases; a window of none of them that keeps a herd takes it
// too.

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class Herd;
class QWidget;

namespace herdwindows {

class HoldsHerd {
public:
    // The herd the window works on; none when it was opened without a file.
    virtual std::shared_ptr<Herd> heldHerd() const = 0;
    // Asks where the window holds typing the user has not saved whether it
    // may go: true when it holds none or the user lets it go (the window then
    // closes without asking again); false when the user keeps it.
    virtual bool mayLetGoOfTyping() { return true; }
    // The road that asked stopped at another window's No: typing let go
    // above is the user's unsaved typing again, asked about at its close.
    virtual void keepTyping() {}

protected:
    ~HoldsHerd() = default;
};

// Whether `a` and `b` are herds of one opening of a file (copies of a herd
// share its connection), or both none.
bool sameOpening(const std::shared_ptr<Herd>& a, const std::shared_ptr<Herd>& b);

// The herd `window` works on; none for a window that holds none.
std::shared_ptr<Herd> herdOf(QWidget* window);

// The windows on screen that hold a herd (any herd), top-level ones first.
std::vector<QWidget*> windowsHoldingAHerd();

// The change of the open file asks the windows that hold a herd: each asks
// where it holds unsaved typing, and all close through their own close().
// False, with every window left as it was, when the user keeps the typing of
// one; false too when a window refused its close (the windows closed before
// it stay closed). A window that hid itself instead, to close once the work
// it runs is back (the calculator's Update All stopping), goes into
// `ending` when given: the change of file waits for it.
[[nodiscard]] bool closeHerdWindows(std::vector<QPointer<QWidget>>* ending = nullptr);

// Before the program quits: every window on screen that holds typing the
// user has not saved asks whether it may go. False at the first No, with
// every window left holding its typing as before.
[[nodiscard]] bool mayLetGoOfEveryTyping();
// The quitting stopped after all: every window on screen keeps what it
// holds as the user's unsaved typing.
void keepEveryTyping();

} // namespace herdwindows
