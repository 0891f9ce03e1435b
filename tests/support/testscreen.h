#pragma once
// The screen the widget tests run on. Qt's offscreen platform offers one
// 800 x 800 screen, too small for the main window's design; the tests get a
// screen of the size that OSTREVANE_TEST_SCREEN names ("1024x640"), by default
// 1280 x 800, a common laptop screen that holds every window at its design
// size. Only the plain offscreen platform (asked for, or taken for want of a
// display) is configured; any other platform (a real display, Xvfb) keeps
// its own screens.

#include <QSize>
#include <QTemporaryFile>

namespace testSession {

// The size OSTREVANE_TEST_SCREEN asks for, or 1280 x 800.
QSize requestedScreenSize();

class TestScreen {
public:
    // Before the application exists: points the offscreen platform at a
    // configuration of one screen of the requested size.
    TestScreen();

private:
    QTemporaryFile configuration_;
};

} // namespace testSession
